// NAVIGATION: the active leg and its guidance values on four sub-pages, and the choice of another leg.
#include "gnsxls/navigation_page.h"

#include <utility>

#include "autoflight/state.h"
#include "fms/executive.h"
#include "fms/guidance_state.h"
#include "fms/magnetic.h"
#include "fms/route.h"
#include "fms/route_edit.h"
#include "gnsxls/page_kit.h"
#include "link/sim_vars.h"

namespace corvane {
namespace {

using namespace gns;

constexpr int kCursorCells = 5;
// At or below this speed the times are drawn as dashes, which also keeps the divisions by ground
// speed away from zero.
constexpr double kSlowestTimedSpeed = 60;  // kt

bool is_open(int line) { return k(line) == 1; }

// ---- Keys

std::optional<int> entered_route_leg() {
    trim_entry();
    // The search includes the origin and the last leg, and the first match wins. The end mark is
    // excluded because an empty plan carries it as the ident of leg 0.
    for (int leg = 0; leg <= flight_plan_last; ++leg)
        if (FlightPlan[leg].ident == gnsxls_entry && gnsxls_entry != kEndMark) return leg;
    return std::nullopt;
}

void enter_from() {
    if (const auto leg = entered_route_leg()) {
        // The leg is stored apart from the entry, which is needed for the TO ident from here on.
        // The fix after FR is offered as TO.
        gnsxls_nav_from_leg = *leg;
        gnsxls_entry = FlightPlan[*leg + 1].ident;
        // FR stays open beside TO. enter_to tells by this that a leg between two fixes is wanted
        // and not a direct course.
        k(kToLine) = 1;
    } else {
        look_up_entry(GnsxlsPageId::Navigation);
        // Emptied only after the lookup, which reads the entry.
        gnsxls_entry = kNoSelection;
    }
}

void fly_direct(int leg) {
    // Set before steer_direct, which takes no leg of its own and works on the active one.
    stpos = leg;
    steer_direct();
}

// Of two fixes with one name, the TO that is already chosen wins.
void fly_from_to(int leg) {
    // If a name stands at legs 3 and 7 and leg 7 is the chosen TO, entered_route_leg finds 3, but
    // the name also fits leg 7 and leg 7 is flown. If another ident was typed, the leg found for
    // it is used.
    const bool chosen_to = gnsxls_entry == FlightPlan[gnsxls_nav_to_leg].ident;
    stpos = chosen_to ? gnsxls_nav_to_leg : leg;
    UpdateActWpt(chosen_to && FlightPlan[gnsxls_nav_from_leg].ident == "DIRECT");
    empty_route(Route::Modified);  // or whatever is left there would replace the active route
    FmsExecute();
}

void enter_to() {
    if (const auto leg = entered_route_leg())
        is_open(kFromLine) ? fly_from_to(*leg) : fly_direct(*leg);
    else
        look_up_entry(GnsxlsPageId::Navigation);
}

// LNAV switched on from here joins the route where it is, so an intercept given up with an earlier LNAV is not taken
// up again; switched off, it ends the intercept as every other way out of LNAV does.
void choose_lnav(bool on) {
    // Confirming the state that already holds changes nothing, so a running lnav_init_mode is not
    // reset by it.
    if (lnav == on) return;
    lnav = on;
    lnav_init_mode = 0;
}

void handle_enter() {
    if (is_open(kEtaAltLine)) {
        gnsxls_nav_eta_alt_mode = gnsxls_nav_eta_alt_mode == kNavShowsEta ? kNavShowsAlt : kNavShowsEta;
    } else if (is_open(kLnavLine)) {
        // Without a choice, ENTER just closes the line and leaves LNAV as it is.
        if (gnsxls_nav_lnav_choice != kLnavNoChoice) choose_lnav(gnsxls_nav_lnav_choice == kLnavChoiceOn);
    } else if (is_open(kToLine)) {
        enter_to();
    } else {
        if (is_open(kFromLine)) enter_from();
        // Leaves without clearing the flags, because enter_from may just have opened the TO line,
        // and clearing would close it and forget the chosen FR.
        return;
    }
    ClearGnsxlsLineFlags();
}

void handle_line_key() {
    // The key is taken out as it is read; left in place, it would toggle the same line again at
    // the next redraw.
    switch (std::exchange(gnsxls_lsk_pressed, GnsxlsLsk::None)) {
        case GnsxlsLsk::L1:
            if (cycle_stage(kFromLine, 1))
                start_editing(flight_plan_last < 1 ? kNoSelection : FlightPlan[gnsxls_nav_from_leg].ident);
            break;
        case GnsxlsLsk::L2:
            // Text typed for FR must not be taken for a TO ident. cycle_stage then closes FR, so
            // the ident entered next is flown direct.
            if (is_open(kFromLine) && !is_open(kToLine)) gnsxls_entry = kNoSelection;
            if (cycle_stage(kToLine, 1)) start_editing();
            break;
        case GnsxlsLsk::R2:
            // An emptied entry lets the open field show the current value, since draw_to_row
            // prefers the entry only when it reads ALT? or ETA?.
            if (cycle_stage(kEtaAltLine, 1)) gnsxls_entry.clear();
            break;
        case GnsxlsLsk::R5:
            // The choice is made anew each time the line is opened on sub-page 1, so an earlier ON
            // or OFF cannot be confirmed by accident.
            if (cycle_stage(kLnavLine, 1) && gnsxls_nav_subpage == 1) gnsxls_nav_lnav_choice = kLnavNoChoice;
            break;
    }
}

// ---- Values

// Unlike has_active_leg(), the origin counts.
bool leg_valid() { return stpos >= 0 && stpos != kNoActiveLeg; }
bool flying_route() { return has_active_leg() && flight_plan_last >= 1; }
bool moving() { return fms_ground_speed > kSlowestTimedSpeed; }
// Call this only when moving() holds, as each caller checks, or the speed may be zero. 30 NM at
// 120 kt gives 15 minutes, and a negative distance counts as 0.
double minutes_for(double distance) { return std::max(distance, 0.0) / fms_ground_speed * 60; }
std::string course_text(double course) { return format("%03.0f", course); }
const char* side_letter(int side) { return side == 1 ? "L" : "R"; }

// "hh:mm.m"
std::string ete_text(double minutes) {
    // Rounding to tenths before splitting lets the minutes carry into the hours: 59.96 minutes
    // becomes 600 tenths and reads 01:00.0, not 00:60.0.
    const int tenths = to_int(std::nearbyint(minutes * 10));
    return format("%02d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
}

std::string eta_or_altitude_text() {
    if (!leg_valid()) return "-----";
    if (gnsxls_nav_eta_alt_mode == kNavShowsEta) return moving() ? eta_text(minutes_for(wpt_dist)) : "-----";
    // The altitude of a leg counts only under an altitude restriction; otherwise dashes are shown.
    return FlightPlan[stpos].Restr == kRestrAltitude ? altitude_text(FlightPlan[stpos].alt) : "-----";
}

double fuel_at_destination() {
    // Distance over speed gives hours, to be multiplied by the flow per hour: 120 NM at 240 kt and
    // 2000 lb/h burn 1000 lb, so 5000 lb on board leave 4000. A shortfall reads 0. Callers check
    // moving() first.
    return std::max(shown_weight(fsv.total_fuel() - dist_to_dest / fms_ground_speed * fsv.fuel_flow_total()), 0.0);
}

// ---- The rows of the leg

void draw_from_row(const Screen& screen) {
    screen.yellow(30, 40, "FR");
    // Once TO is open as well, the entry belongs to TO, so FR is drawn from the stored leg.
    if (is_open(kFromLine))
        screen.field(90, 40, is_open(kToLine) ? FlightPlan[gnsxls_nav_from_leg].ident : gnsxls_entry, kCursorCells);
    else if (is_open(kToLine) && gnsxls_entry != kNoSelection)
        screen.yellow(90, 40, "DIRECT");
    else
        screen.yellow(90, 40, leg_valid() ? from_ident_text() : kNoSelection);
}

void draw_to_row(const Screen& screen) {
    screen.magenta(30, 80, "TO");
    screen.value_or_entry(kMagenta, 90, 80, leg_valid() ? ActWpt[0].ToId : kNoSelection, is_open(kToLine),
                          kCursorCells);
    const bool proposing = gnsxls_entry == "ALT?" || gnsxls_entry == "ETA?";
    if (is_open(kEtaAltLine))
        screen.field(360, 80, proposing ? gnsxls_entry : eta_or_altitude_text(), kCursorCells);
    else
        screen.cyan(360, 80, eta_or_altitude_text());
}

bool next_fix_due() {
    return moving() && stpos >= 1 && stpos < flight_plan_last && std::fmod(minutes_for(wpt_dist), 60) < 1;
}

void draw_next_fix(const Screen& screen) {
    // next_fix_due has made sure that the leg after the active one is within the route and that
    // the ground speed can be divided by.
    const RouteLeg &to = FlightPlan[stpos], &next = FlightPlan[stpos + 1];
    // Measured straight from the aircraft to the next fix, not by way of the TO fix, and the time
    // shown rests on the same distance.
    const double distance = gc_dist(aircraft::lat, aircraft::lon, next.lat, next.lon);
    screen.yellow(30, 120, "NX");
    screen.yellow(90, 120, next.ident);
    screen.cyan(360, 120, eta_text(minutes_for(distance)));
    // The two figures below stand in the DIS and DTK rows of sub-page 1; the other sub-pages use
    // those rows for other values.
    if (gnsxls_nav_subpage != 1) return;
    screen.green(160, 160, format("(%.0f)", distance));
    screen.green(160, 240, format("(%.0f)", gc_magnetic_crs(to.lat, to.lon, next.lat, next.lon)));
}

void draw_leg_rows(const Screen& screen) {
    draw_from_row(screen);
    draw_to_row(screen);
    const int mode = ActWpt[0].vector_mode;
    // The next fix shares its row with the vector mode and takes precedence over it.
    if (next_fix_due()) {
        draw_next_fix(screen);
    } else if (mode == kVectorIntercept || mode == kVectorHeadingSelect) {
        screen.yellow(30, 120, mode == kVectorIntercept ? "INTERCEPT HDG" : "HDG SELECT");
        screen.yellow(400, 120, course_text(hdg_select_value));
    }
}

// ---- The sub-pages

void draw_value(const Screen& screen, int y, std::string_view label, int x, std::string_view value,
                Color color = kGreen) {
    screen.text(color, 30, y, label);
    screen.text(color, x, y, value);
}

void draw_progress(const Screen& screen) {
    draw_value(screen, 160, "DIS", 320, has_active_leg() ? format("%7.1f", wpt_dist) : "-------");
    if (moving() && has_active_leg())
        draw_value(screen, 200, "ETE", 360, ete_text(minutes_for(wpt_dist)), kCyan);
    else
        draw_value(screen, 200, "ETE", 320, "-------", kCyan);
    screen.green(30, 240, "DTK");
    // The course turns yellow while the leg is being intercepted on a heading.
    screen.text(ActWpt[0].vector_mode == kVectorIntercept ? kYellow : kGreen, 400, 240,
                leg_valid() ? course_text(ActWpt[0].mag_course) : "---");
    draw_value(screen, 280, "GS", 400, moving() ? format("%3.0f", fms_ground_speed) : "---");
    draw_value(screen, 320, "WIND", 360,
               wind_speed_sampled > 0 ? format("%03.0f/%-3.0f", wind_dir_mag, wind_speed_sampled) : "---/---");
    screen.white(170, 360, "-AUTO-");
}

// With its tip at (x, y), pointing along the unit step (dx, dy).
void draw_arrow(const Screen& screen, int x, int y, int dx, int dy) {
    // For an upward arrow at (160, 165) with the step (0, -1), the barbs end at (169, 174) and
    // (151, 174) and the shaft at (160, 189), since y grows downwards. The step must be one unit
    // along a single axis for this to give an even head.
    screen.line(kGreen, x, y, x - 9 * (dx + dy), y - 9 * (dy + dx));
    screen.line(kGreen, x, y, x - 9 * (dx - dy), y - 9 * (dy - dx));
    screen.line(kGreen, x, y, x - 24 * dx, y - 24 * dy);
}

// The arrows point the way that the wind blows.
void draw_wind_components(const Screen& screen) {
    // The sign is dropped from the number because the arrow beside it shows the direction. A
    // component of 0 reads as dashes.
    const auto knots_text = [](int knots) { return knots == 0 ? "---" : format("%3d", std::abs(knots)); };
    const int cross = to_int(wind_cross_comp);
    draw_value(screen, 160, "WIND", 170, knots_text(to_int(wind_head_comp)));
    screen.green(370, 160, knots_text(cross));
    if (wind_head_comp < 0) draw_arrow(screen, 160, 165, 0, -1);
    if (wind_head_comp > 1) draw_arrow(screen, 160, 192, 0, 1);
    // The tips differ, but both cross arrows cover the span from 440 to 464: the shaft is 24 long
    // and runs back from the tip.
    if (cross >= 1) draw_arrow(screen, 440, 180, -1, 0);
    if (cross < 0) draw_arrow(screen, 464, 180, 1, 0);
}

void draw_destination_and_errors(const Screen& screen) {
    // Without a route the name is empty, and the labels end at their hyphen.
    const std::string destination = flying_route() ? FlightPlan[flight_plan_last].ident : "";
    // A side of 0 has to be caught here, because side_letter gives R for everything other than 1.
    const char* angle_side = fix_side != 0 && flying_route() ? side_letter(fix_side) : "---";
    const char* track_side = xtk_side != 0 && flying_route() ? side_letter(xtk_side) : "-";
    draw_wind_components(screen);
    draw_value(screen, 200, "ETA-" + destination, 360,
               flying_route() && moving() ? eta_text(minutes_for(dist_to_dest)) : "-----", kCyan);
    draw_value(screen, 240, "FUEL-" + destination, 360, moving() ? format("%5.0f", fuel_at_destination()) : "-----");
    draw_value(screen, 280, "TKE", 340, format("%s %03.0f", angle_side, fix_angle));
    draw_value(screen, 320, "XTK   TRMNL", 340, has_active_leg() ? format("%s %2.2f", track_side, xtk) : "-------");
}

void draw_directions(const Screen& screen) {
    const int variation = to_int(mag_var_used);
    draw_value(screen, 160, "DRIFT", 360,
               has_active_leg() ? format("%s %03.0f", side_letter(hdg_side), hdg_angle) : "  ---");
    // The letter carries the sign, so the number is made positive. A variation of 0 comes out as
    // W.
    draw_value(screen, 200, "VAR", 360, format("%s %3d", variation > 0 ? "E" : "W", std::abs(variation)));
    draw_value(screen, 240, "TAS", 400, sampled_tas > 40 ? format("%3.0f", sampled_tas) : "---");
    draw_value(screen, 280, "HDG", 400, course_text(aircraft::hdg));
    draw_value(screen, 320, "BRG", 400, has_active_leg() ? course_text(wpt_crs) : "---");
    draw_value(screen, 360, "TK", 400, moving() ? course_text(trk_mag) : "---");
}

void draw_present_position(const Screen& screen) {
    const PositionTexts position = position_texts(aircraft::lat, aircraft::lon);
    screen.green(90, 80, "IDENT    ------");
    screen.green(100, 120, "POS");
    screen.green(200, 120, position.lat);
    screen.green(200, 160, position.lon);
    screen.green(30, 280, "VPU");
    screen.yellow(150, 280, "----");
    screen.green(30, 320, "GPS");
    screen.yellow(150, 320, "----");
}

void draw(const Screen& screen) {
    screen.white(90, 0, format("NAVIGATION   %d/%d", gnsxls_nav_subpage, kGnsxlsNavPages));
    // The position sub-page returns before the leg rows are drawn, because it uses the same lines
    // of the screen.
    if (gnsxls_nav_subpage == kGnsxlsNavPages) return draw_present_position(screen);
    draw_leg_rows(screen);
    if (gnsxls_nav_subpage == 1) draw_progress(screen);
    if (gnsxls_nav_subpage == 2) draw_destination_and_errors(screen);
    if (gnsxls_nav_subpage == 3) draw_directions(screen);
}

}  // namespace

void GnsxlsNavigationPage(const DisplaySurface& surface, Canvas& canvas) {
    // The sub-page turns before the keys are handled and the screen is drawn, so both use the new
    // one. ENTER comes before the line keys and thus acts on the line that was open before this
    // redraw.
    turn_page(gnsxls_nav_subpage, kGnsxlsNavPages);
    if (gnsxls_enter_key) handle_enter();
    handle_line_key();
    draw(Screen(surface, canvas));
}

}  // namespace corvane
