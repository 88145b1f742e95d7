// The three VNAV pages, CLB, CRZ and PATH DES: target speeds, restrictions and the pauses along the route.
#include <utility>

#include "base/number.h"
#include "base/text.h"
#include "files/state.h"
#include "fms/guidance_state.h"
#include "fms/route.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "gnlu/figures.h"
#include "gnlu/pages.h"
#include "gnlu/screen.h"
#include "link/config.h"
#include "navdb/great_circle.h"

namespace corvane {
namespace {

// Draws the three VNAV pages and takes the line keys pressed on them. GnluVnavPage turns the
// sub-page first; the chosen page then lets its key handler change the shared state before it
// draws, so an accepted entry shows on the same pass. Entries parsed here come from
// gnlu_scratchpad and are range checked before they reach the globals. Cruise altitude and target
// speeds finish in accept_route_entry, which can advance the flight plan state, while restrictions
// and the pause options do not go through it.
constexpr int kSlowestIas = 50, kFastestIas = 500;  // kt
constexpr double kSlowestMach = 0.4, kFastestMach = 1.2, kFastestClimbMach = 1.4;
constexpr double kLowestRestriction = 1000;  // ft
constexpr double kSlowestEtaSpeed = 60;      // kt
constexpr char kSeparator[] = "-----------------------------";

// Finishes an entry that changes the route. Only an active route is advanced, so a second entry
// made while the plan is already modified does not advance it again.
void accept_route_entry() {
    if (fms_fpln_active == kRouteActive) AdvanceFplnState();
    gnlu_scratchpad.clear();
}

void enter_cruise_alt() {
    if (!gnlu_has_entry()) return;
    const double value = gnlu_entered_altitude();
    if (value <= 0 || value >= 99999) return gnlu_invalid_entry();
    gnlu_set_cruise_alt(value);
    // Read from cruise_alt after the setter has run, not from the typed value, so the two stay
    // equal.
    route_file_cruise_alt = cruise_alt;
    accept_route_entry();
}

// "280", "/.70" or "280/.70".
void enter_speed(int& ias, double& saved_ias, double& mach, double& saved_mach, double fastest_mach) {
    if (!gnlu_has_entry()) return;
    // Positions count from 0 and are negative for no slash. "280" has none, so speed only; "/.70"
    // gives 0, so Mach only; "280/.70" gives 3, so both.
    const int slash = position_of(gnlu_scratchpad, "/");
    const bool has_ias = slash != 0, has_mach = slash >= 0;
    const int new_ias = parse_int(gnlu_scratchpad);
    // Parsed whether or not a Mach number was typed. For "280" the text from position 0 is read
    // and new_mach becomes 280, which has_mach keeps from being used.
    const double new_mach = parse_double(mid(gnlu_scratchpad, slash + 1));
    if (!has_ias) gnlu_scratchpad.erase(0, 1);
    // Both checks come before either store, so "280/1.50" is refused whole and the old speed
    // stays.
    if (has_ias && (new_ias < kSlowestIas || new_ias > kFastestIas)) return gnlu_invalid_entry();
    if (has_mach && (new_mach < kSlowestMach || new_mach > fastest_mach)) return gnlu_invalid_entry();
    // std::exchange returns the old value, so the saved figure is the one in force before this
    // entry. A half that was not typed keeps both its current and its saved value.
    if (has_ias) saved_ias = std::exchange(ias, new_ias);
    if (has_mach) saved_mach = std::exchange(mach, new_mach);
    accept_route_entry();
}

// "250/10000".
void enter_restriction(double& speed, double& altitude) {
    if (!gnlu_has_entry()) return;
    const int slash = position_of(gnlu_scratchpad, "/");
    // Refuses a missing slash, whose position is negative, and a speed of fewer than three
    // characters: "90/5000" has its slash at 2. In "250/10000" it is at 3, which leaves 250 before
    // it and 10000 from position 4 on.
    if (slash < 3) return gnlu_invalid_entry();
    const int new_speed = parse_int(left(gnlu_scratchpad, slash));
    const double new_altitude = parse_double(mid(gnlu_scratchpad, slash + 1));
    if (new_speed < kSlowestIas || new_altitude < kLowestRestriction) return gnlu_invalid_entry();
    speed = new_speed;
    altitude = new_altitude;
    gnlu_scratchpad.clear();
}

// Flips armed between 0 and 1 while the option is offered. Callers pass the variable whose name
// starts with Arm as the offer, and the other one as the armed state. Arming also resets done, so
// a mark from an earlier time does not carry over; disarming leaves it alone.
void toggle_option(int offered, int& armed, int& done) {
    if (offered != 1) return;
    armed = !armed;
    if (armed) done = 0;
}

// Has the same condition as the prompt in draw_footer, so L6 does nothing while no ERASE prompt is
// shown.
void erase() {
    if (fms_fpln_active == kRouteModified) FmsErase();
}

bool has_active_leg() { return stpos != kNoActiveLeg; }
// Between loading a plan and its EXEC there is an active leg but no active route.
bool has_destination() { return has_active_leg() && flight_plan_last >= 0; }

void draw_cruise_alt(const GnluScreen& screen) {
    const std::string altitude = gnlu_cruise_alt_text();
    if (altitude.empty()) return screen.box_prompts(5, 48);
    screen.data(5, 43, altitude);
}

void draw_target_speed(const GnluScreen& screen, int ias, double mach) {
    // Whole hundredths let both sides of the point be printed as integers: 1.05 becomes 105, then
    // 1 and 05.
    const int hundredths = to_int(mach * 100 + 1e-6);  // 0.58 is stored a hair below
    screen.label(0, 73, "  T G T    S P D");
    screen.data(5, 88, format("%3d / %d.%02d", ias, hundredths / 100, hundredths % 100));
}

void draw_restriction(const GnluScreen& screen, double speed, double altitude) {
    screen.label(0, 118, "  S P D / R E S T");
    if (altitude > kLowestRestriction && speed > kSlowestIas)
        screen.data(5, 132, format("%3.0f / %-5.0f", speed, altitude));
}

void draw_footer(const GnluScreen& screen, std::string_view erase_prompt) {
    if (fms_fpln_active == kRouteModified) screen.data(5, 253, erase_prompt);
    screen.scratchpad();
}

// ---- CLB

void act_on_climb_key() {
    switch (gnlu_lsk_pressed) {
        case GnluLsk::L1: return enter_cruise_alt();
        case GnluLsk::L2:
            return enter_speed(climb_ias, saved_climb_ias, climb_mach, saved_climb_mach, kFastestClimbMach);
        case GnluLsk::L3: return enter_restriction(ClbSpdRest, ClbAltRest);
        case GnluLsk::L6: return erase();
        case GnluLsk::R3: return gnlu_enter_trans_alt();
    }
}

// Shows the leg at bod_pos only while toc is 0 and that leg is nearer to the aircraft than the top
// of climb. Ground speed must be above 60 kt, which also keeps the division below away from zero.
void draw_restriction_before_toc(const GnluScreen& screen) {
    if (toc != 0 || fms_ground_speed <= kSlowestEtaSpeed || !has_active_leg()) return;
    const RouteLeg& leg = FlightPlan[bod_pos];
    // In nautical miles, so dividing by knots gives hours: 40 NM at 240 kt is a sixth of an hour,
    // or 10 minutes.
    const double distance = gc_dist(aircraft::lat, aircraft::lon, leg.lat, leg.lon);
    if (gc_dist(aircraft::lat, aircraft::lon, toc_lat, toc_lon) <= distance) return;
    screen.label(200, 22, format("A T  %6s", leg.ident.c_str()));
    screen.data(200, 33, format("%-5.2f", leg.alt));
    screen.label(200, 55, format("T O   %6s", leg.ident.c_str()));
    // The unit does not compute tenths.
    screen.data(150, 66, format("%s.6Z/%.0f NM", gnlu_utc_after(distance / fms_ground_speed).c_str(), distance));
}

void GnluVnavClbPage(const GnluScreen& screen) {
    screen.data(150, 0, "CLB");
    screen.label(340, 5, "1 / 3");
    act_on_climb_key();
    screen.label(0, 26, "  C R Z    A L T");
    draw_cruise_alt(screen);
    draw_restriction_before_toc(screen);
    screen.label(0, 73, "  S E L    S P D");
    screen.data(5, 88, format("%3d / %.2f", climb_ias, climb_mach));
    draw_restriction(screen, ClbSpdRest, ClbAltRest);
    screen.dashes(0, 220, "--------------");
    screen.dashes(0, 240, kSeparator);
    draw_footer(screen, "< ERASE");
}

// ---- CRZ

void act_on_cruise_key() {
    switch (gnlu_lsk_pressed) {
        case GnluLsk::L1: return enter_cruise_alt();
        case GnluLsk::L2:
            return enter_speed(cruise_ias, saved_cruise_ias, cruise_mach, saved_cruise_mach, kFastestMach);
        case GnluLsk::L4: return toggle_option(ArmPauseAtTod, PauseAtTod, pause_at_tod_done);
        case GnluLsk::L5: return toggle_option(Arm1xAtTod, one_x_at_tod, one_x_at_tod_done);
        case GnluLsk::L6: return erase();
    }
}

void draw_top_of_descent(const GnluScreen& screen) {
    if (toc != 1 || init_tod != 0) return;
    const std::string eta = gnlu_eta_text(gnlu_flight_time(dist_to_tod, fms_ground_speed));
    screen.label(275, 26, "T O  T/D");
    screen.data(235, 43, format("%s/%.0f NM", eta.c_str(), dist_to_tod));
}

void draw_wind(const GnluScreen& screen) {
    screen.label(230, 118, "A C T U A L    W I N D");
    // The escape \xB0 is the degree sign in Latin-1. It takes in every hexadecimal digit that
    // follows, so the next character in the string must not be one.
    if (wind_speed_sampled <= 0) return screen.data(255, 132, "---\xB0 / ---");
    screen.data(255, 132, format("%03.0f\xB0/%3.0f", wind_dir_sampled, wind_speed_sampled));
}

void draw_destination(const GnluScreen& screen) {
    if (!has_destination() || fms_ground_speed <= kSlowestEtaSpeed) return;
    const double speed = gnlu_speed_to_destination(fms_ground_speed);
    const FlightTime time = gnlu_flight_time(dist_to_dest, speed);
    // time may be empty, so it is tested before it is dereferenced. The fuel then reads "-.-", and
    // gnlu_eta_text is handed the empty time.
    const std::string fuel = time ? format("%3.1f", gnlu_fuel_after(*time, gnlu_flow_factor(speed))) : "-.-";
    screen.label(235, 160, format("%4s  E T A / F U E L", FlightPlan[flight_plan_last].ident.c_str()));
    screen.data(250, 175, gnlu_eta_text(time) + " / " + fuel);
}

// Nothing is drawn unless the option is offered, the same condition under which toggle_option
// accepts its key.
void draw_option(const GnluScreen& screen, int y, std::string_view name, int offered, int armed) {
    if (offered != 1) return;
    screen.label(0, y, name);
    if (armed == 1) screen.data(5, y + 15, "ARMED");
}

void GnluVnavCrzPage(const GnluScreen& screen) {
    screen.data(200, 0, "CRZ");
    screen.label(340, 5, "2 / 3");
    act_on_cruise_key();
    screen.label(0, 26, "  C R Z   A L T ");
    draw_cruise_alt(screen);
    draw_top_of_descent(screen);
    draw_target_speed(screen, cruise_ias, cruise_mach);
    draw_wind(screen);
    draw_destination(screen);
    draw_option(screen, 160, "P A U S E @ T O D", ArmPauseAtTod, PauseAtTod);
    draw_option(screen, 205, "1X @ T O D", Arm1xAtTod, one_x_at_tod);
    screen.dashes(0, 240, kSeparator);
    draw_footer(screen, "< ERASE");
}

// ---- PATH DES

void act_on_descent_key() {
    switch (gnlu_lsk_pressed) {
        case GnluLsk::L2:
            return enter_speed(descent_ias, saved_descent_ias, descent_mach, saved_descent_mach, kFastestMach);
        case GnluLsk::L3: return enter_restriction(DescSpdRest, DescAltRest);
        case GnluLsk::L6: return erase();
        case GnluLsk::R5: return toggle_option(ArmPauseAtDistFromDest, PauseAtDistFromDest, pause_at_dist_done);
    }
}

void draw_end_of_descent(const GnluScreen& screen) {
    screen.label(0, 26, "  E / D    A L T");
    if (!has_active_leg()) return;
    const RouteLeg& leg = FlightPlan[bod_pos];
    screen.data(0, 43, format("%5.0f", leg.alt));
    screen.label(300, 26, format("A T  %-6s", leg.ident.c_str()));
    screen.data(290, 43, format("%5.0f", leg.alt));
}

void draw_pause_before_destination(const GnluScreen& screen) {
    // flight_plan_last can be negative without a destination, and the next line uses it as an
    // index, so this test must stay ahead of it.
    if (!has_destination() || ArmPauseAtDistFromDest != 1) return;
    const char* destination = FlightPlan[flight_plan_last].ident.c_str();
    const char* state = PauseAtDistFromDest == 1 ? "ON" : "OFF";
    screen.data(30, 220, format("PAUSE %d NM From (%s)(%s)", pause_dist_nm, destination, state));
}

void GnluVnavPathDesPage(const GnluScreen& screen) {
    screen.data(5, 0, "     PATH  DES");
    screen.label(340, 5, "3 / 3");
    act_on_descent_key();
    draw_end_of_descent(screen);
    draw_target_speed(screen, descent_ias, descent_mach);
    draw_restriction(screen, DescSpdRest, DescAltRest);
    draw_pause_before_destination(screen);
    draw_footer(screen, "<ERASE");
}

}  // namespace

void GnluVnavPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    gnlu_turn_page(gnlu_vnav_subpage, kVnavDescentPage);
    switch (gnlu_vnav_subpage) {
        case kVnavClimbPage: return GnluVnavClbPage(screen);
        case kVnavCruisePage: return GnluVnavCrzPage(screen);
        case kVnavDescentPage: return GnluVnavPathDesPage(screen);
    }
}

}  // namespace corvane
