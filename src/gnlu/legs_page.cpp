// The RTE LEGS page: the route leg by leg from the active one on, with a line of its own for each hold.
#include "gnlu/legs_page.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "cockpit/instrument_state.h"
#include "fms/magnetic.h"
#include "fms/route.h"
#include "fms/route_edit.h"
#include "gnlu/pages.h"
#include "gnlu/screen.h"
#include "link/config.h"

namespace corvane {
namespace {

// Lists the legs in sheets of five lines and lets the line keys edit them. The page keeps one
// order: copy the active route on opening, count and turn the pages, build a sheet, let the map
// centre and the line keys act on it, then build the sheet again and draw. Which route is read
// follows fms_fpln_active at the moment of asking, so a key that changes the state also changes
// what is drawn in the same call. gnlu_hold_mode picks the prompts at the bottom.
constexpr double kLowestMachAltitude = 30000;  // ft

bool shows_active_route() { return fms_fpln_active == kRouteActive; }
Route shown_route() { return shows_active_route() ? Route::Active : Route::Modified; }
int shown_last() { return route_last(shown_route()); }
bool in_plan_mode() { return ehsi_mode == kEhsiPlan; }

// A blank leg outside the route.
const RouteLeg& shown_leg(int leg) {
    // Static, since callers go on using the returned reference after the call.
    static const RouteLeg kBlank;
    return leg >= 0 && leg <= shown_last() ? route_leg(shown_route(), leg) : kBlank;
}

// ---- Paging

int top_leg() { return fms_fpln_active == kRouteModified && mod_stpos > 0 ? mod_stpos : active_or_first_leg(); }

int count_pages() {
    if (stpos == kNoActiveLeg) return 1;
    // The +1 counts the destination, whose line shows dashes. Leg 3 to leg 12 with one hold makes
    // 11 lines, and (11 + 4) / 5 gives 3 pages.
    const int lines = shown_last() - top_leg() + 1 + mod_holds_count;
    return std::max((lines + kLegsLines - 1) / kLegsLines, 1);
}

// A hold takes the line after its own leg: leg 4 with a hold gives leg 4, the hold at 4, then leg
// 5. Without the is_hold test the walk would stay on the hold for ever.
LegsLine line_after(LegsLine line) {
    if (!line.is_hold && shown_leg(line.leg).hold_no > 0) return {line.leg, true};
    return {line.leg + 1, false};
}

LegsSheet current_sheet() {
    // Starting one leg early makes the first step land on the top leg, or on the hold of the leg
    // before it if there is one. Page 3 skips ten lines from there.
    LegsLine line = {top_leg() - 1, false};
    for (int skipped = 0; skipped < kLegsLines * (gnlu_legs_subpage - 1); ++skipped) line = line_after(line);
    LegsSheet sheet;
    for (LegsLine& shown : sheet.lines) shown = line = line_after(line);
    return sheet;
}

void follow_page_with_map(int first_leg) {
    const bool page_turned = (gnlu_next_key == 1 && first_leg < shown_last()) || gnlu_prev_key == 1;
    // A centre leg of 0 counts as not yet chosen and is filled in any map mode; otherwise the
    // centre moves here only when a page is turned in plan mode.
    if ((in_plan_mode() && page_turned) || gnlu_map_ctr_leg == 0) gnlu_map_ctr_leg = first_leg;
}

// ---- The legs

void draw_course_and_distance(const GnluScreen& screen, int leg, int y) {
    const RouteLeg& to = shown_leg(leg);
    const RouteLeg& from = shown_leg(placed_neighbour(shown_route(), leg, -1).value_or(0));
    // The active leg is measured from the aircraft, so its distance runs down in flight. Other
    // legs are measured from a placed leg before them, or from leg 0 if there is none.
    const bool is_flown = shows_active_route() && leg == stpos;
    double distance = 0, course = 0;
    gc_dist_crs(is_flown ? aircraft::lat : from.lat, is_flown ? aircraft::lon : from.lon, to.lat, to.lon, distance,
                course);
    // A fixed course counts only on the active or first leg; elsewhere the true course of the
    // great circle is turned into a magnetic one.
    course = leg == active_or_first_leg() && has_fixed_course(to) ? to.crs : true_to_magnetic(course);
    if (shows_active_route()) course = std::min(course, 360.0);
    // Below 0.5 the format would print 000, while north is to read 360: 0.4 becomes 360.4 and
    // prints 360. A negative course is brought up as well, -10 to 350.
    if (course < 0.5) course += 360;
    screen.label(20, y, format("%03.0f\xB0", course));
    screen.label(100, y, format("%5.0f NM", distance));
}

// Empty when the leg has none.
std::string speed_text(const RouteLeg& fix) {
    if (shows_active_route() && fix.pred_mach > 0.1 && fix.alt >= kLowestMachAltitude) {
        return format("%.2f", fix.pred_mach);
    }
    return fix.ias > 0 ? format("%5.0f", fix.ias) : "";
}

std::string altitude_text(const RouteLeg& fix) {
    if (fix.alt <= 0) return "";
    const double altitude = shows_active_route() ? std::trunc(fix.alt / 100) * 100 : fix.alt;
    const char* bound = fix.alt_type == kAltAtOrAbove ? "A" : fix.alt_type == kAltAtOrBelow ? "B" : "";
    // Compared after the cut to hundreds: with TransAlt at 18000, an active leg at 18050 has
    // become 18000, which is not above it, and prints in feet; 18100 prints FL181.
    return altitude > TransAlt ? format("FL%03.0f%s", altitude / 100, bound) : format("%5.0f%s", altitude, bound);
}

// Restrictions are large, predictions medium.
void draw_speed_and_altitude(const GnluScreen& screen, const RouteLeg& fix, int line_y) {
    const std::string speed = speed_text(fix), altitude = altitude_text(fix);
    const int y = speed.empty() && altitude.empty() ? line_y : line_y + 10;
    const bool is_bounded = fix.alt_type > kAltAt;

    if (speed.empty()) {
        screen.sized(kGnluMedium, 215, y, "----");
    } else if (has_speed_restriction(fix) || (is_bounded && !shows_active_route())) {
        screen.data(210, y, speed);
    } else {
        screen.sized(kGnluMedium, 215, y, speed);
    }
    screen.sized(kGnluMedium, 273, y, "/");
    if (altitude.empty()) {
        screen.sized(kGnluMedium, 295, y, "------");
    } else {
        // An altitude with no speed beside it is large whatever its kind.
        const bool is_large = speed.empty() || is_bounded || has_descent_restriction(fix);
        screen.sized(is_large ? kGnluLarge : kGnluMedium, 295, y, altitude);
    }
}

void draw_hold(const GnluScreen& screen, int leg, int y) {
    screen.label(20, y - 15, "H O L D   A T");
    screen.data(0, y, shown_leg(leg).ident);
    screen.label(130, y, "- - - - / - - - - - -");
}

void draw_leg(const GnluScreen& screen, int leg, int y) {
    const RouteLeg& fix = shown_leg(leg);
    if (is_disco(fix)) {
        screen.label(5, y - 14, "T H E N");
        screen.box_prompts(1, y + 5);
        return;
    }
    // Across a discontinuity there is no leg to measure, so the notice takes the place of course
    // and distance. The active or first leg keeps them.
    if (is_disco(shown_leg(leg - 1)) && leg > active_or_first_leg()) {
        screen.label(7, y - 15, ". .  R O U T E  D I S C O N T I N U I T Y  .");
    } else {
        draw_course_and_distance(screen, leg, y - 15);
    }
    screen.data(0, y, fix.ident, shows_active_route() && leg == stpos ? kGnluMagenta : kGnluWhite);
    if (in_plan_mode() && leg == gnlu_map_ctr_leg) screen.data(80, y, "<CTR>");
    draw_speed_and_altitude(screen, fix, y);
}

// Lines stand at 43, 87, 131, 175 and 219. Returning at the destination leaves the rest of the
// sheet empty.
void draw_lines(const GnluScreen& screen, const LegsSheet& sheet) {
    int y = 43;
    for (const LegsLine& line : sheet.lines) {
        // The destination is not listed.
        if (line.leg >= shown_last()) return screen.label(0, y + 7, "- - - - - -");
        line.is_hold ? draw_hold(screen, line.leg, y) : draw_leg(screen, line.leg, y);
        y += 44;
    }
}

// ---- The bottom line

void draw_usual_prompts(const GnluScreen& screen) {
    if (fms_fpln_active == kRouteModified) {
        screen.data(0, 238, in_plan_mode() ? "------------------" : "........................");
    } else {
        screen.label(0, 248, "  R N P / A C T U A L");
        screen.label(0, 263, "  1 . 0 0 / 0 . 0 0 N M");
        in_plan_mode() ? screen.data(180, 238, "------") : screen.data(170, 238, "-------------");
    }

    if (in_plan_mode()) {
        screen.label(290, 248, "M A P  C T R");
        screen.data(250, 263, "    STEP>");
    } else if (fms_fpln_active == kRouteBuilding) {
        screen.data(240, 263, "ACTIVATE>");
    } else if (fms_fpln_active >= kRouteComplete) {
        screen.data(245, 263, "RTE DATA>");
    }
}

void draw_hold_prompts(const GnluScreen& screen) {
    screen.label(0, 248, "- - - - - - - - - H O L D  A T  - - - - - - - - - -");
    // In a modification the line belongs to ERASE.
    if (hold_active == 0 && fms_fpln_active != kRouteModified) screen.box_prompts(5, 268);
    screen.data(260, 263, "   PPOS>");
}

void draw_intercept_prompt(const GnluScreen& screen) {
    screen.label(0, 248, ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . I N T C    C R S");
    const RouteLeg& fix = shown_leg(active_or_first_leg());
    if (has_fixed_course(fix)) {
        screen.data(320, 268, format("%03.0f\xB0", fix.crs));
    } else {
        screen.box_prompts(320, 268, 3);
    }
}

void draw_prompts(const GnluScreen& screen) {
    if (gnlu_hold_mode == kLegsNoPrompt) draw_usual_prompts(screen);
    if (gnlu_hold_mode == kLegsHoldAtPrompt) draw_hold_prompts(screen);
    if (gnlu_hold_mode == kLegsInterceptPrompt && fms_fpln_active >= kRouteComplete) draw_intercept_prompt(screen);
    if (fms_fpln_active == kRouteModified) screen.data(0, 263, "<ERASE");
}

}  // namespace

void GnluRteLegsPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    const bool just_opened = gnlu_legs_key == 1 || gnlu_hold_key == 1;
    // The line keys work on mod_route, so it has to be filled from the active route first. A route
    // being built or modified is left alone, or opening the page would replace what has been
    // entered.
    if (just_opened && (fms_fpln_active == kRouteNone || fms_fpln_active == kRouteActive)) CopyActiveToModRoute();
    gnlu_legs_page_count = count_pages();
    gnlu_turn_page(gnlu_legs_subpage, gnlu_legs_page_count);

    screen.route_status();
    screen.data(92, 0, "RTE    LEGS");
    screen.label(310, 0, format("%2d / %-2d", gnlu_legs_subpage, gnlu_legs_page_count));
    // A line key refers to the legs as they stood when it was pressed, so its sheet is built
    // before any edit.
    const LegsSheet sheet = current_sheet();
    follow_page_with_map(sheet.first_leg());
    legs_act_on_line_key(sheet);
    draw_lines(screen, current_sheet());  // the key may have moved the legs
    draw_prompts(screen);
    screen.scratchpad();
}

}  // namespace corvane
