// VNAV DATA: cruise altitude, transition level and default flight-path angle. ENTER walks the three in turn.
#include <algorithm>

#include "fms/guidance_state.h"
#include "fms/route.h"
#include "fms/route_edit.h"
#include "fms/route_walk.h"
#include "frame/config.h"
#include "gnsxls/vnav_page.h"
#include "platform/host.h"

namespace corvane {
namespace {

using namespace gns;

// Edits three descent and cruise settings through the entry line, one open field at a time. The
// stages of two lines tell which field is open; ENTER stores that field in take_entry and opens
// the next, and after the angle it goes to the VNAV page. R2 and R3 open and close the fields
// without storing anything. A cruise altitude below the limit here is stored but does not start a
// new calculation.
constexpr int kLowestCruiseAlt = 1000;  // ft

double gnsxls_default_fpa = 3.0;  // deg

// With no modified route to copy over the active one, EXEC only renews the predictions.
void execute_profile() {
    empty_route(Route::Modified);
    FmsExecute();
}

void edit_altitude(int stage, std::string offered) {
    set_only_stage(kAltitudesLine, stage);
    start_editing(std::move(offered));
}

// The keyboard has no point, so the angle is typed as its units and tenths.
void edit_angle() {
    set_only_stage(kAngleLine, 1);
    start_editing(format("%.1f", gnsxls_default_fpa));
    // The point goes after start_editing has filled the entry: 3.0 is offered as "30", which
    // typed_angle_text turns back into "3.0".
    std::erase(gnsxls_entry, '.');
}

std::string typed_angle_text() { return left(gnsxls_entry, 1) + "." + mid(gnsxls_entry, 1, 1); }

void take_entry() {
    // The branches exclude one another, so the stage that one ENTER opens waits for the next
    // ENTER.
    if (k(kAltitudesLine) == kCruiseAltStage) {
        cruise_alt = parse_int(gnsxls_entry);
        if (cruise_alt >= kLowestCruiseAlt) {
            // The old top of climb and top of descent belong to the previous cruise altitude, so
            // they are cleared before the profile is executed.
            toc = tod = 0;
            execute_profile();
        }
        edit_altitude(kTransLevelStage, format("%d", TransAlt));
    } else if (k(kAltitudesLine) == kTransLevelStage) {
        TransAlt = parse_int(gnsxls_entry);
        edit_angle();
    } else if (k(kAngleLine) == 1) {
        // An empty entry keeps the angle as it was. "75" reads as 7.5 and is held to 6.0, and "00"
        // is raised to 0.1.
        if (!gnsxls_entry.empty()) gnsxls_default_fpa = std::clamp(parse_double(typed_angle_text()), 0.1, 6.0);
        // A new transition level is not executed when it is entered; it waits for this call at the
        // end of the walk.
        if (cruise_alt >= kLowestCruiseAlt) execute_profile();
        gnsxls_page = GnsxlsPageId::Vnav;
        gnsxls_vnav_subpage = 1;
    }
}

void handle_line_keys() {
    if (gnsxls_lsk_pressed == GnsxlsLsk::R2) {
        // R2 goes from closed to cruise altitude, to transition level, and back to closed.
        if (k(kAltitudesLine) == 0)
            edit_altitude(kCruiseAltStage, format("%6d", cruise_alt));
        else if (k(kAltitudesLine) == kCruiseAltStage)
            edit_altitude(kTransLevelStage, format("%6d", TransAlt));
        else
            k(kAltitudesLine) = 0;
    } else if (gnsxls_lsk_pressed == GnsxlsLsk::R3) {
        if (k(kAngleLine) == 0)
            edit_angle();
        else
            k(kAngleLine) = 0;
    }
    // Takes the key, so that one press does not step the field again at the next drawing.
    gnsxls_lsk_pressed = GnsxlsLsk::None;
}

std::string angle_field_text() {
    if (gnsxls_entry.empty()) return " . ";
    return length(gnsxls_entry) == 1 ? "." + gnsxls_entry : typed_angle_text();
}

void draw_settings(const Screen& screen) {
    screen.cyan(30, 80, "CRUISE ALT");
    screen.value_or_entry(kCyan, 340, 80, cruise_alt == 0 ? "------" : format("%6d", cruise_alt),
                          k(kAltitudesLine) == kCruiseAltStage, 6);
    screen.cyan(30, 120, "TRANS LEVEL");
    screen.value_or_entry(kCyan, 340, 120, format("%6d", TransAlt), k(kAltitudesLine) == kTransLevelStage, 5);
    screen.green(30, 160, "DEFAULT FPA");
    if (k(kAngleLine) == 1)
        screen.field(400, 160, angle_field_text(), 3);
    else
        screen.green(400, 160, gnsxls_default_fpa > 0 ? format("%2.1f", gnsxls_default_fpa) : "---");
}

void draw_readouts(const Screen& screen) {
    screen.cyan(30, 240, "PRESEL ALT");
    screen.cyan(360, 240, format("%-5d", evaluate_integer("(L:AltSelAlt, enum)")));
    const bool has_top = has_active_leg() && cruise_alt != 0;
    screen.green(30, 280, "RANGE (NM)");
    screen.green(360, 280,
                 has_top ? format("%4.1f", distance_between(present_position(), {toc_lat, toc_lon})) : "-----");
    // The speed limit keeps the division away from zero. A distance of 20 at a speed of 240 gives
    // 20 / 240 * 60 = 5 minutes.
    const bool closing = fms_ground_speed > 50 && vnav_target_dist > 0;
    screen.cyan(30, 320, "ETE");
    screen.cyan(360, 320, closing ? ete_or_eta_text(vnav_target_dist / fms_ground_speed * 60) : "------");
}

}  // namespace

void GnsxlsVnavDataPage(const DisplaySurface& surface, Canvas& canvas) {
    const Screen screen(surface, canvas);
    // ENTER comes before the line keys, so it stores the field that was open before a press
    // handled in the same drawing.
    if (gnsxls_enter_key) take_entry();
    gnsxls_vnav_pages = page_count(flight_plan_last, kVnavRowsPerPage) + 1;
    handle_line_keys();
    // Units and tenths are two characters, so more typing is cut off before the field is drawn.
    if (k(kAngleLine) == 1) gnsxls_entry = left(gnsxls_entry, 2);
    screen.white(90, 0, "VNAV  DATA 1/1");
    draw_settings(screen);
    draw_readouts(screen);
}

}  // namespace corvane
