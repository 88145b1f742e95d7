// TUNE: COMM 1, NAV 1 with its station, the transponder and the ADF.
#include "gnsxls/tune_page.h"

#include "cockpit/radio_controls.h"
#include "fms/samples.h"
#include "frame/sim_vars.h"
#include "gnsxls/page_kit.h"

namespace corvane {
namespace {

using namespace gns;

// Lets the pilot tune four radios through fields that share one set of key handling. A RadioField
// joins the line stage that means open, the radio to set and the value offered for editing. At
// each drawing the page first turns the sub-page, then lets the keys act on that sub-page's
// fields, and then draws, so a press shows at once. The text being typed is in the shared
// gnsxls_entry, and ENTER sends it to the radio of the open field.
struct RadioField {
    LineStage open_at;  // the line of its key, and that line's stage while the field is open
    TunedRadio radio;
    std::string (*offered)();

    bool open() const { return is_set(open_at); }
};

constexpr RadioField kComm{kCommPresetOpen, TunedRadio::Com1, [] { return std::string(kNoSelection); }};
// NAV and XPDR have the same line and stage. They stay apart because handle_keys gets just the
// fields of the sub-page shown.
constexpr RadioField kNav{kNavFreqOpen, TunedRadio::Nav1, [] { return format("%3.2f", fsv.nav1_freq()); }};
constexpr RadioField kXpdr{kXpdrCodeOpen, TunedRadio::Transponder, [] { return format("%4.0f", fsv.xpdr_code()); }};
constexpr RadioField kAdf{kAdfFreqOpen, TunedRadio::Adf, [] { return format("%3.1f", fsv.adf_frequency()); }};

void turn_subpage() {
    if (!gnsxls_prev_key && !gnsxls_next_key) return;
    gnsxls_tune_subpage = (gnsxls_prev_key ? previous_page : next_page)(gnsxls_tune_subpage, kTuneXpdrAdfPage);
    // Without this, an open NAV FREQ would turn up as an open XPDR on the next sub-page. COMM's
    // stage is set afterwards, or it would be cleared too.
    ClearGnsxlsLineFlags();
    if (gnsxls_tune_subpage == kTuneCommPage) set_stage(kComm.open_at);
}

void handle_line_key(const RadioField& field) {
    const int line = field.open_at.line;
    if (line_of_key(gnsxls_lsk_pressed) != line) return;
    set_only_stage(line, k(line) ? 0 : field.open_at.stage);
    // Reads the stage just set: the press that opens a field loads its offered value, and the one
    // that closes it leaves the entry alone.
    if (field.open()) start_editing(field.offered());
}

void handle_enter(const RadioField& field) {
    // An entry that reads as 0 is not sent, and the field stays open.
    if (!gnsxls_enter_key || !field.open() || parse_double(gnsxls_entry) == 0) return;
    set_nav_freq_from_fms(gnsxls_entry, field.radio);
    ClearGnsxlsLineFlags();
}

void handle_keys(std::initializer_list<RadioField> fields) {
    // Line keys are settled for all the fields before ENTER is looked at, so ENTER goes to the
    // field that is open after the press.
    for (const RadioField& field : fields) handle_line_key(field);
    for (const RadioField& field : fields) handle_enter(field);
}

void draw_comm(const Screen& screen) {
    screen.green(30, 80, "COMM");
    screen.cyan(50, 120, "ACTIVE");
    screen.cyan(375, 120, format("%3.2f", fsv.com_freq()));
    screen.green(50, 160, "PRESET");
    screen.value_or_entry(kGreen, 375, 160, kNoSelection, k(kComm.open_at.line) != 0, 5);
    screen.white(470, 175, ">");
}

void draw_nav(const Screen& screen) {
    const double signal = fsv.vor1_signal(), distance = fsv.dme1_distance();
    screen.green(30, 80, "NAV");
    // A negative signal shows nothing here, 0 shows dashes, and a positive one shows the station's
    // ident.
    if (signal >= 0) screen.green(400, 80, signal == 0 ? "----" : read_token_text(Token::Nav1Ident));
    screen.cyan(50, 120, "FREQ");
    screen.value_or_entry(kCyan, 375, 120, kNav.offered(), kNav.open(), 5);

    const std::string range = signal != 0 && distance > 0 ? format("%4.1f", distance) : "-----";
    screen.green(50, 160, "RANGE");
    // Aligns the right edge at 465 with 15 units to a character: "12.3" starts at 405 and "-----"
    // at 390.
    screen.green(465 - 15 * length(range), 160, range);

    double bearing = fsv.vor1_bearing() + aircraft::hdg;
    // The bearing is relative to the nose until the heading is added: 350 + 20 = 370 becomes 010.
    // One subtraction is enough while both are below 360.
    if (bearing >= 360) bearing -= 360;
    screen.green(50, 200, "BRG");
    screen.green(410, 200, signal == 0 ? "-----" : format("%03.0f", bearing));
}

void draw_xpdr_and_adf(const Screen& screen) {
    screen.green(30, 80, "XPDR");
    screen.value_or_entry(kCyan, 375, 120, format("%3.0f", fsv.xpdr_code()), kXpdr.open(), 5);
    screen.green(30, 200, "ADF");
    screen.value_or_entry(kCyan, 375, 200, kAdf.offered(), kAdf.open(), 5);
}

}  // namespace

void GnsxlsTunePage(const DisplaySurface& surface, Canvas& canvas) {
    const Screen screen(surface, canvas);
    turn_subpage();
    screen.white(100, 0, format("TUNE  %d/3", gnsxls_tune_subpage));
    if (gnsxls_tune_subpage == kTuneCommPage) {
        handle_keys({kComm});
        draw_comm(screen);
    } else if (gnsxls_tune_subpage == kTuneNavPage) {
        handle_keys({kNav});
        draw_nav(screen);
    } else {
        handle_keys({kXpdr, kAdf});
        draw_xpdr_and_adf(screen);
    }
}

}  // namespace corvane
