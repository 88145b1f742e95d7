// NAV RADIO, which tunes the two VOR receivers, and REF NAV DATA, which looks up a fix.
#include <algorithm>

#include "base/text.h"
#include "fms/waypoint_entry.h"
#include "gnlu/figures.h"
#include "gnlu/pages.h"
#include "gnlu/screen.h"
#include "link/sim_vars.h"
#include "link/util.h"
#include "platform/host.h"

namespace corvane {
namespace {

// Tunes the radios and looks up a waypoint from what is typed into gnlu_scratchpad. On NAV RADIO a
// line key turns the text into a frequency or a radial and sends it to the simulator as a key
// event; the figures drawn are read back from the simulator, not from the entry. On REF NAV DATA
// the entry is looked up, and the page draws the ref_wpt values that hold the waypoint found.
std::string padded_with_zeros(std::string_view word, int width) {
    return std::string(word) + std::string(std::max(width - length(word), 0), '0');
}

// In 10 kHz. The entry is read by its columns: whatever stands fourth counts as the point.
int entered_frequency() {
    // "113.25" splits into 113 and 25 and gives 11325; "110.5" has its 5 padded to 50 and gives
    // 11050; a bare "113" gives 11300.
    const std::string text = left(gnlu_scratchpad, 3) + " " + mid(gnlu_scratchpad, 4);
    std::string_view rest = text;
    const std::string megahertz = padded_with_zeros(next_token(rest, " "), 3);
    return parse_int(megahertz + padded_with_zeros(next_token(rest, " "), 2));
}

void tune(KeyEvent event) {
    const int frequency = entered_frequency();
    // An entry that comes to 0 sends nothing, but the scratchpad is emptied either way.
    if (frequency > 0) send_key_event(event, static_cast<int>(ConvertBase(frequency, 10, 16)));
    gnlu_scratchpad.clear();
}

void set_radial(KeyEvent event) {
    // Text that does not start with a digit selects radial 0.
    send_key_event(event, is_digit(gnlu_scratchpad[0]) ? parse_int(gnlu_scratchpad) : 0);
    gnlu_scratchpad.clear();
}

void act_on_radio_key() {
    if (!gnlu_has_entry()) return;
    switch (gnlu_lsk_pressed) {
        case GnluLsk::L1: return tune(KeyEvent::Nav1Set);
        case GnluLsk::R1: return tune(KeyEvent::Nav2Set);
        case GnluLsk::L2: return set_radial(KeyEvent::Course1Set);
        case GnluLsk::R2: return set_radial(KeyEvent::Course2Set);
        case GnluLsk::L6: return tune(KeyEvent::Nav1StandbySet);
        case GnluLsk::R6: return tune(KeyEvent::Nav2StandbySet);
    }
}

// Without a signal the ident is left blank, whatever the token holds.
std::string station_ident(Token ident, double signal) { return signal > 0 ? read_token_text(ident) : ""; }

void look_up_reference_fix() {
    if (!gnlu_has_entry()) return;
    const int candidates = gnlu_look_up_entry();
    // Without a match the scratchpad is not cleared here. One match is taken at once; several open
    // the select page, which is handed the id of this one.
    if (candidates < 1) return;
    if (candidates == 1) {
        CopyCandidateToRefWpt(1);
    } else {
        gnlu_open_select_waypoint(GnluPageId::RefNavData);
    }
    gnlu_scratchpad.clear();
}

void draw_reference_position(const GnluScreen& screen) {
    if (ref_wpt_ident == kNoRefWpt) return;
    const PositionTexts position = gnlu_position_texts(ref_wpt_lat, ref_wpt_lon);
    screen.label(0, 73, " L A T I T U D E");
    screen.data(0, 88, position.lat);
    screen.label(265, 73, "L O N G I T U D E");
    screen.data(260, 88, position.lon);
    if (ref_wpt_type != "APT") return;
    screen.label(265, 118, "E L E V A T I O N");
    screen.data(260, 142, format("%6s FT", ref_wpt_elev.c_str()));
}

}  // namespace

void GnluNavRadioPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    act_on_radio_key();
    const std::string left_ident = station_ident(Token::Nav1Ident, fsv.vor1_signal());
    const std::string right_ident = station_ident(Token::Nav2Ident, fsv.vor2_signal());
    screen.data(120, 0, "NAV RADIO");
    screen.label(0, 26, "  V O R  L");
    screen.data(5, 43, format("%3.2f %5s", fsv.nav1_freq(), left_ident.c_str()));
    screen.label(300, 26, "V O R  R");
    screen.data(200, 43, format("%5s  %3.2f", right_ident.c_str(), fsv.nav2_freq()));

    screen.label(135, 73, "R A D I A L");
    screen.data(120, 88, format("%03.0f", fsv.vor1_obs()));
    screen.data(190, 88, format("%03.0f", fsv.vor2_obs()));

    screen.label(120, 220, "P R E S E L E C T");
    screen.label(0, 245, "- - - - - - - - - - - - - - - - - - - - - - - - -");
    screen.data(5, 255, format("%3.2f", fsv.nav1_stby_freq()));
    screen.data(280, 255, format("%3.2f", fsv.nav2_stby_freq()));
    screen.scratchpad();
}

void GnluRefNavDataPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    screen.data(5, 0, "   REF NAV DATA");
    screen.label(0, 26, "  I D E N T");
    screen.data(5, 43, ref_wpt_ident);
    screen.label(330, 26, "  F R E Q");
    screen.data(310, 43, format("%6s", ref_wpt_freq.c_str()));
    draw_reference_position(screen);
    screen.label(0, 248, "- - - - - - - - - - - - -");
    screen.data(5, 253, "< INDEX");

    // Handled after the drawing, so a new waypoint appears at the next refresh, while the
    // scratchpad below already shows the emptied entry.
    if (gnlu_lsk_pressed == GnluLsk::L1) look_up_reference_fix();
    if (gnlu_lsk_pressed == GnluLsk::L6) gnlu_page = GnluPageId::InitRefIndex;
    screen.scratchpad();
}

}  // namespace corvane
