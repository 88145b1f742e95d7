// The GNSXLS gauge: bezel, screen and keyboard.
#include "cockpit/state.h"
#include "displays/display_frame.h"
#include "files/files.h"
#include "files/state.h"
#include "fms/executive.h"
#include "fms/state.h"
#include "gnsxls/gnsxls.h"
#include "gnsxls/keys.h"
#include "link/config.h"
#include "link/gauges.h"
#include "link/util.h"
#include "navdb/navdb.h"
#include "platform/host.h"

namespace corvane {
namespace {

// Describes the gauge to the host: its images, its screen rectangle, its mouse boxes and the
// callback that drives it. On Connect the callback loads the shared data and sets the first page,
// on PreUpdate it runs the guidance, and on PreDraw it redraws the screen through render_gnsxls.
// The mouse boxes hold no state of their own and just pass presses on to the key functions.
constexpr int kPopupWindow = 5004;

DisplaySurface gnsxls_surface{};
bool gnsxls_started = false;

void start_unit() {
    fill_base_folder();
    // Each load is skipped if its data is already there, so repeated Connect calls do not read the
    // files again.
    if (!config_read) ReadConfigFile();
    if (apt_count == 0) load_navdata();
    if (!stored_fpl_scanned) scan_flight_plan_files();
    // Without this guard a later Connect would throw the user back to the first page of the stored
    // list.
    if (gnsxls_started) return;
    gnsxls_page = GnsxlsPageId::Fpl;
    gnsxls_fpl_view = kFplViewStored;
    gnsxls_fpl_subpage = gnsxls_fpl_list_subpage = 1;
    airway_target_mod = 0;
    gnsxls_started = true;
}

void gnsxls_gauge_callback(GaugeHeader& gauge, GaugeService service) {
    // Guidance runs on the update service and not in the redraw, so it does not depend on the
    // refresh limit inside render_gnsxls.
    if (service == GaugeService::PreUpdate) ProcessFmsGuidance();
    if (service == GaugeService::Connect) start_unit();
    if (service == GaugeService::PreDraw) {
        apply_show_rules(gauge);
        redraw_display(gauge,
                       [](DeviceContext context, PixelSize size) { render_gnsxls(gnsxls_surface, context, size); });
    }
    // Called for every service, including those handled above.
    serve_graphics(service);
}

// The lit image is either shown or not: any non-zero value of the variable counts as lit, provided
// the supply is there.
bool bezel_is_lit() { return emer_dc_powered && read_named_var("kv_fwdconsole_lit_text") != 0; }

int gnsxls_key_onoff(Point, uint32_t flags) {
    if (flags & kMouseLeftRelease)
        GnsxlsPowerKeyRelease();
    else
        GnsxlsPowerKeyPress();
    return 0;
}

// Boxes are x, y, width and height in the pixels of the 540 by 432 background, so NAV covers x 51
// to 91.
constexpr struct {
    const char* name;
    Box box;
    void (*press)();
} kFunctionKeys[] = {
    {"NAV", {51, 8, 40, 20}, gnsxls_key_nav},        {"VNAV", {94, 8, 40, 20}, gnsxls_key_vnav},
    {"AFIS", {140, 8, 40, 20}, gnsxls_key_afis},     {"FPL", {183, 8, 40, 20}, gnsxls_key_fpl},
    {"PANELS", {314, 8, 40, 20}, gnsxls_key_panels}, {"PLAN", {358, 8, 40, 20}, gnsxls_key_plan},
    {"HDG", {402, 8, 40, 20}, gnsxls_key_hdg},       {"TUNE", {446, 8, 40, 20}, gnsxls_key_tune},
    {"HOLD", {427, 46, 40, 20}, gnsxls_key_hold},    {"PREV", {14, 138, 30, 38}, gnsxls_key_prev},
    {"NEXT", {14, 181, 30, 38}, gnsxls_key_next},    {"DIRECT", {14, 226, 30, 38}, gnsxls_key_direct},
    {"ENTER", {234, 302, 65, 32}, gnsxls_key_enter}, {"CLR", {428, 256, 36, 30}, gnsxls_key_clear},
};

void add_line_keys(std::vector<MouseArea>& areas) {
    // The rows are not evenly spaced, hence a table instead of a fixed step.
    constexpr int kRowY[] = {67, 110, 152, 196, 240};
    for (int row = 0; row < 5; ++row) {
        const std::string number = std::to_string(row + 1);
        const int y = kRowY[row];
        // row is captured by value because the handler outlives the loop. Row 2 gives the name L3
        // and the key L1 + 2, which is the same key.
        areas.push_back(area::button("L" + number, {63, y, 30, 30}, [row] { gnsxls_key_line(GnsxlsLsk::L1 + row); }));
        areas.push_back(area::button("R" + number, {390, y, 30, 30}, [row] { gnsxls_key_line(GnsxlsLsk::R1 + row); }));
    }
}

// A blank in `characters` leaves its column free.
void add_character_row(std::vector<MouseArea>& areas, std::string_view characters, const int* columns, int y,
                       int width) {
    for (const char c : characters) {
        // The column is taken before the blank is tested, so a blank uses one up. In "ABCD  EFGH"
        // the E is the seventh character and lands at 314. `columns` carries no length and must
        // hold at least as many entries as there are characters.
        const int x = *columns++;
        if (c == ' ') continue;
        // Only the area's name is spelled out; the key function still receives the character
        // itself.
        const std::string name = c == '*' ? "STAR" : c == '#' ? "HASH" : std::string(1, c);
        const Box box = c == 'D' ? Box{x, y, 30, 30} : Box{x, y, width, 36};
        areas.push_back(area::button(name, box, [c] { gnsxls_key_character(c); }));
    }
}

std::vector<MouseArea> key_areas() {
    constexpr int kLetterColumns[] = {41, 86, 131, 177, 223, 268, 314, 361, 406, 454};
    constexpr int kDigitColumns[] = {428, 462, 498};

    std::vector<MouseArea> areas;
    for (const auto& key : kFunctionKeys) areas.push_back(area::button(key.name, key.box, key.press));
    // Written out in full because it also needs the release: letting go of the key early calls off
    // the switching off.
    areas.push_back({"ONOFF", {227, 8, 40, 20}, Cursor::Hand, kMouseLeft | kMouseLeftRelease, gnsxls_key_onoff});
    add_line_keys(areas);
    // The two blanks make room for the ENTER key, which lies between D and E.
    add_character_row(areas, "ABCD  EFGH", kLetterColumns, 302, 40);
    add_character_row(areas, "IJKLMNOPQR", kLetterColumns, 346, 40);
    add_character_row(areas, "STUVWXYZ*", kLetterColumns, 387, 40);
    add_character_row(areas, "123", kDigitColumns, 84, 30);
    add_character_row(areas, "456", kDigitColumns, 130, 30);
    add_character_row(areas, "789", kDigitColumns, 174, 30);
    add_character_row(areas, "#0", kDigitColumns, 218, 30);
    // Lies inside the screen rectangle, clear of the keys.
    areas.push_back(area::popup("popup", {179, 114, 90, 90}, [] { return kPopupWindow; }));
    return areas;
}

}  // namespace

GaugeDef gnsxls_gauge() {
    return {"GNSXLS",
            313,
            {540, 432},
            {
                element::image("background", {0, 0, 540, 432}),
                element::drawing("screen", {95, 48, 293, 237}),
                element::image("lit_bezel", {36, 296, 464, 132}, bezel_is_lit),
            },
            key_areas(),
            gnsxls_gauge_callback};
}

}  // namespace corvane
