// The drawing and entry helpers of the GNLU's pages.
#include "gnlu/screen.h"

#include "base/number.h"
#include "base/text.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "fms/waypoint_entry.h"
#include "link/config.h"
#include "navdb/state.h"

namespace corvane {

void GnluDrawEntryBox(Canvas& canvas, double x, double y, int cells) {
    // Each character takes 17 units: five cells fill x + 2 to x + 87. A change of the large font
    // size needs a new width here.
    const double right_edge = x + 2 + 17 * cells;
    canvas.fill_polygon(kGnluWhite, {{x + 2, y + 2}, {right_edge, y + 2}, {right_edge, y + 25}, {x + 2, y + 25}});
}

GnluScreen::GnluScreen(const DisplaySurface& surface, Canvas& page_canvas) : canvas(page_canvas) {
    canvas.set_design_space(surface, kGnluWidth, kGnluHeight);
}

void GnluScreen::data(double x, double y, std::string_view text, Color color) const {
    sized(kGnluLarge, x, y, text, color);
}

void GnluScreen::label(double x, double y, std::string_view text) const { sized(kGnluSmall, x, y, text); }

void GnluScreen::sized(double size, double x, double y, std::string_view text, Color color) const {
    canvas.text({gnlu_display_font, size}, color, x, y, text);
}

void GnluScreen::data_right(const RectF& box, std::string_view text, Color color) const {
    canvas.text_right({gnlu_display_font, kGnluLarge}, color, box, text);
}

void GnluScreen::dashes(double x, double y, std::string_view text) const {
    canvas.text({"Courier New", kGnluLarge}, kGnluWhite, x, y, text);
}

void GnluScreen::box_prompts(double x, double y, int cells) const {
    constexpr Pen kPen{kGnluWhite, 2};
    canvas.rectangle(kPen, {x, y, 20 * cells, 15});
    // The outline already has the outer edges, so five cells need only four dividers, at 20, 40,
    // 60 and 80.
    for (int cell = 1; cell < cells; ++cell) canvas.line(kPen, x + 20 * cell, y, x + 20 * cell, y + 15);
}

void GnluScreen::route_status(double x) const {
    if (fms_fpln_active >= kRouteActive) data(x, 0, fms_fpln_active == kRouteActive ? "ACT" : "MOD");
}

void GnluScreen::scratchpad() const {
    // A message only hides the entry. The text stays in gnlu_scratchpad and shows again when the
    // message is cleared.
    data(0, 280, gnlu_scratchpad_msg.empty() ? gnlu_scratchpad : gnlu_scratchpad_msg);
}

int gnlu_left_line() {
    // L1 to L6 have the values 1 to 6, so the key is its own line number. This depends on the
    // order in GnluLsk.
    return gnlu_lsk_pressed >= GnluLsk::L1 && gnlu_lsk_pressed <= GnluLsk::L6 ? gnlu_lsk_pressed : 0;
}

int gnlu_right_line() {
    return gnlu_lsk_pressed >= GnluLsk::R1 && gnlu_lsk_pressed <= GnluLsk::R6 ? gnlu_lsk_pressed - GnluLsk::L6 : 0;
}

void gnlu_turn_page(int& page, int count) {
    // The page moves only if the key is down, since && stops before the decrement otherwise. From
    // page 1 it drops to 0 and wraps to the last.
    if (gnlu_prev_key == 1 && --page < 1) page = count;
    if (gnlu_next_key == 1 && ++page > count) page = 1;
}

void gnlu_turn_page_reversed(int& page, int count) {
    if (gnlu_prev_key == 1 && ++page > count) page = 1;
    if (gnlu_next_key == 1 && --page < 1) page = count;
}

std::string gnlu_utc_after(double hours) {
    // At 23:30 with 1.5 hours to go, 24.5 * 60 + 30 is 1500 minutes: hour 25 wraps to 1 and the
    // result is "0100". The sum must not be negative, as % would keep the sign.
    const int minutes = to_int((sampled_utc_hour + hours) * 60 + sampled_utc_minute);
    return format("%02d%02d", minutes / 60 % 24, minutes % 60);
}

// The result stays in the shared candidate list, where the next lookup replaces it. The scratchpad
// is left for the caller to clear.
int gnlu_look_up_entry() {
    wpt_entry_text = gnlu_scratchpad;
    ParseWaypointEntry(kSearchAll);
    if (wpt_candidates_count < 1) gnlu_not_in_database();
    return wpt_candidates_count;
}

// The page reads the shared candidates, so the lookup has to come just before this call. The two
// values stored here tell it where the choice goes.
void gnlu_open_select_waypoint(int return_page, int leg) {
    gnlu_select_wpt_return_page = return_page;
    gnlu_sel_wpt_leg = leg;
    gnlu_selwpt_subpage = 1;
    gnlu_page = GnluPageId::SelectWaypoint;
}

}  // namespace corvane
