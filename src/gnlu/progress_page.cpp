// The two PROGRESS pages: times and fuel along the route, then wind, temperature and the errors from track and path.
#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "gnlu/figures.h"
#include "gnlu/pages.h"
#include "gnlu/screen.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/util.h"
#include "navdb/great_circle.h"

namespace corvane {
namespace {

// Shows how the flight stands against its route, on two pages. The first turns each distance into
// a time at a chosen speed and that time into the fuel left, and draw_estimate prints the three
// for the active, the next and the last waypoint. toc and init_tod tell the phase of flight, which
// decides the speed used and whether the top of climb or of descent is shown. The second page
// prints sampled wind, speed and track error, and works out the height above or below the descent
// path itself.
constexpr int kPages = 2;
constexpr double kFlyingSpeed = 120;     // kt; below it the ground speed says nothing about the flight
constexpr double kAssumedSpeed = 230;    // kt
constexpr double kSlowestTocSpeed = 80;  // kt

// The mean true airspeed of the legs between the airports; 0 when none of them has a speed.
double planned_tas() {
    double sum = 0;
    int count = 0;
    for (const RouteLeg& leg : FlightPlan.range(1, flight_plan_last - 1)) {
        // A leg without a speed is left out of the count as well, so it does not pull the mean
        // down: 250 and 450 kt with a blank leg between them give 350, not 233.
        if (leg.ias <= 0) continue;
        sum += IasToTas(leg.ias, leg.alt);
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

struct Estimate {
    double distance;  // NM
    FlightTime time;
    double fuel;  // as shown
};

Estimate estimate_for_fix(double distance) {
    // Before the top of climb the plan's mean speed stands in for a ground speed under 120 kt.
    // Once toc is set the ground speed is used, however low.
    const double speed = fms_ground_speed < kFlyingSpeed && toc == 0 ? planned_tas() : fms_ground_speed;
    const FlightTime time = gnlu_flight_time(distance, speed);
    // Without a time the fuel is worked out for a time of 0, but draw_estimate then shows dashes
    // in its place.
    return {distance, time, gnlu_fuel_after(time.value_or(0))};
}

// Before the top of climb a slow or unknown mean speed gives way to a fixed one, so that the destination has a time
// even while parked on a route without speeds.
Estimate estimate_for_destination() {
    const double cruise_speed = fms_ground_speed < kFlyingSpeed ? planned_tas() : fms_ground_speed;
    // gnlu_speed_to_destination is asked only when there is a speed to start from; at 0 the flow
    // factor below stays at 1.
    const double speed = cruise_speed > 0 ? gnlu_speed_to_destination(cruise_speed) : 0;
    // Written as a negation so that a speed that is not a number is caught along with a slow one.
    const bool assumed = toc == 0 && !(speed >= kFlyingSpeed);
    const FlightTime time = gnlu_flight_time(dist_to_dest, assumed ? kAssumedSpeed : speed);
    const double flow_factor = speed > 0 ? gnlu_flow_factor(speed) : 1;
    // Held at 0, so fuel that would run out on the way reads 0.0 and not a negative figure.
    return {dist_to_dest, time, std::max(gnlu_fuel_after(time.value_or(0), flow_factor), 0.0)};
}

void draw_estimate(const GnluScreen& screen, int y, int box_y, const Estimate& estimate) {
    // One decimal under 10 NM, none from there on: 9.4 prints 9.4 and 12.6 prints 13.
    screen.data_right({95, box_y, 65, 25}, format("%.*f", estimate.distance < 10 ? 1 : 0, estimate.distance));
    screen.data(200, y, gnlu_eta_text(estimate.time));
    screen.data_right({305, box_y, 60, 25}, estimate.time ? format("%3.1f", estimate.fuel) : "-.-");
}

std::string ident_text(int leg) { return format("%-5s", FlightPlan[leg].ident.c_str()); }

void draw_passed_waypoint(const GnluScreen& screen) {
    screen.label(25, 26, "F R O M");
    screen.label(115, 26, "A L T");
    screen.label(210, 26, "A T A");
    screen.label(310, 26, "F U E L");
    // The headings stay, but while leg 1 is the active one there is no passed waypoint to put
    // under them.
    if (stpos < 2 || stpos == kNoActiveLeg) return;
    const PassedWaypoint& passed = last_passed_wpt;
    screen.data(10, 43, format("%5s", passed.ident.c_str()));
    screen.data(110, 43, passed.alt >= TransAlt ? format("FL%3.0f", passed.alt / 100) : format("%5.0f", passed.alt));
    screen.data(200, 43, format("%-6s", passed.time.c_str()));
    screen.data_right({305, 50, 60, 25}, format("%3.1f", gnlu_shown_weight(passed.fuel)));
}

void draw_next_waypoint(const GnluScreen& screen) {
    int next = stpos + 1;
    while (next < flight_plan_last && is_disco(FlightPlan[next])) ++next;
    // The destination has a row of its own further down, so it is not shown as the next waypoint.
    if (next >= flight_plan_last) return;
    const RouteLeg &from = FlightPlan[stpos], &to = FlightPlan[next];
    screen.label(10, 118, "  N E X T");
    screen.data(5, 132, ident_text(next));
    // The distance to the active waypoint plus the great circle from there: 12 NM to go and a leg
    // of 30 make 42. A discontinuity skipped above is bridged by that direct line.
    draw_estimate(screen, 132, 137, estimate_for_fix(wpt_dist + gc_dist(from.lat, from.lon, to.lat, to.lon)));
}

void draw_waypoints_ahead(const GnluScreen& screen) {
    screen.label(115, 73, "D T G");
    screen.label(210, 73, "E T A");
    screen.label(310, 73, "F U E L");
    if (flight_plan_last < 1 || stpos == kNoActiveLeg) return;
    screen.label(10, 73, "  T O");
    screen.data(5, 88, ident_text(stpos), kGnluMagenta);
    draw_estimate(screen, 88, 93, estimate_for_fix(wpt_dist));
    draw_next_waypoint(screen);
    screen.data(5, 175, ident_text(flight_plan_last));
    draw_estimate(screen, 175, 182, estimate_for_destination());
}

void draw_top_of_climb_or_descent(const GnluScreen& screen) {
    const bool climbing = toc == 0 && stpos != kNoActiveLeg && fms_ground_speed > kSlowestTocSpeed;
    // Once init_tod is set neither case holds, and the block stays empty for the descent.
    const bool cruising = toc == 1 && init_tod == 0;
    if (!climbing && !cruising) return;
    const double distance = climbing ? dist_to_toc : dist_to_tod;
    const std::string eta = gnlu_eta_text(gnlu_flight_time(distance, fms_ground_speed));
    screen.label(10, 205, climbing ? " T O  T/C" : " T O  T/D");
    screen.data(5, 220, format("%s/%.0f NM", eta.c_str(), distance));
}

void draw_route_progress(const GnluScreen& screen) {
    screen.data(55, 0, fms_fltno + "   PROGRESS");
    draw_passed_waypoint(screen);
    draw_waypoints_ahead(screen);
    draw_top_of_climb_or_descent(screen);
    const double fuel = std::max(fsv.total_fuel(), 0.0);
    screen.label(260, 205, "G W /F U E L");
    screen.data(260, 220, format("%.1f/%.1f", gnlu_shown_weight(fsv.total_weight()), gnlu_shown_weight(fuel)));
}

void draw_wind(const GnluScreen& screen) {
    screen.label(0, 26, wind_head_comp >= 0 ? "  H E A D W I N D" : "  T A I L W I N D");
    screen.data(5, 43, format("%2d KT", std::abs(to_int(wind_head_comp))));
    const int cross = to_int(wind_cross_comp);
    screen.label(250, 26, "C R O S S W I N D");
    screen.data_right({260, 46, 80, 25}, format("%s %3d", cross > 0 ? "R" : "L", std::abs(cross)));
    screen.data(340, 43, "KT");
    screen.label(0, 73, "  W I N D");
    screen.data(0, 88, format("%03.0f\xB0/%3.0f", wind_dir_sampled, wind_speed_sampled));
}

void draw_vertical_deviation(const GnluScreen& screen) {
    if (init_tod != 1) return;
    const double slope = tod_to_bod_dist > 0 ? (gnsxls_tod_alt - cross_at_elev) / tod_to_bod_dist : 0;  // ft/NM
    // The path is a straight line that ends at cross_at_elev. From 35000 ft down to 2000 ft over
    // 110 NM the slope is 300 ft/NM, so with 50 NM to go the path is at 17000 ft, and an aircraft
    // at 17456 ft is 456 ft high.
    const double above_path = indicated_altitude - (slope * dist_to_bod + cross_at_elev);
    if (above_path == 0) return;
    screen.label(280, 118, "V E R T  D E V");
    // The integer division cuts to tens, so 456 prints 450.
    screen.data(260, 135, format("%5d", to_int(std::abs(above_path)) / 10 * 10));
    screen.data(355, 135, above_path > 0 ? "HI" : "LO");
}

void draw_air_data(const GnluScreen& screen) {
    screen.data(50, 0, fms_fltno + "  PROGRESS");
    draw_wind(screen);
    screen.label(240, 73, "S A T / I S A  D E V");
    screen.data(240, 88, format("%2.0f\260c /%-2d\260c", fsv.oat(), to_int(isa_dev)));
    screen.label(0, 118, "  X T K   E R R O R");
    if (stpos != kNoActiveLeg) screen.data(0, 132, format("%s %3.2f NM", xtk_side == 1 ? "R" : "L", xtk));
    draw_vertical_deviation(screen);
    screen.label(335, 160, "T A S");
    screen.data_right({280, 178, 60, 25}, format("%.0f", sampled_tas));
    screen.data(340, 175, "KT");
}

// PREV wins when both keys are waiting.
void turn_page() {
    if (gnlu_prev_key == 1) {
        // Steps back from page 1 to page 2.
        if (--gnlu_progress_subpage < 1) gnlu_progress_subpage = kPages;
    } else {
        gnlu_turn_page(gnlu_progress_subpage, kPages);
    }
}

}  // namespace

void GnluProgressPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    // Turned first, so that the page number and the page below it agree.
    turn_page();
    screen.label(315, 5, format("%d / %d", gnlu_progress_subpage, kPages));
    // Only the id changes here; this page is still drawn to its end, and the index follows at the
    // next refresh.
    if (gnlu_lsk_pressed == GnluLsk::L6) gnlu_page = GnluPageId::InitRefIndex;
    if (gnlu_progress_subpage == 1) draw_route_progress(screen);
    if (gnlu_progress_subpage == 2) draw_air_data(screen);
    screen.scratchpad();
}

}  // namespace corvane
