// DIRECT: straight to a leg of the route, to a typed fix or, from the last sub-page, to one of the closest airports.
#include <array>
#include <optional>

#include "fms/guidance_state.h"
#include "fms/holds.h"
#include "fms/magnetic.h"
#include "fms/route.h"
#include "gnlu/state.h"
#include "gnsxls/page_kit.h"
#include "navdb/navdb.h"

namespace corvane {
namespace {

using namespace gns;

constexpr int kRows = 9, kLegsPerPage = 2 * kRows;
constexpr int kNoLeg = 208;  // in mod_route_stpos
constexpr double kCoarseRenewalNm = 200, kTableRenewalNm = 50;

struct CloseAirport {
    std::string ident;  // empty when fewer were found
    GeoPoint position;
    double distance = 9999;  // NM, when the table was built
    double bearing = 9999;   // deg magnetic
};

std::array<CloseAirport, kRows> closest_airports;  // nearest first
std::optional<GeoPoint> closest_airports_ref;      // where the table was built
bool closest_airports_shown = false;               // by the last redraw

double distance_to(GeoPoint point) { return gc_dist(aircraft::lat, aircraft::lon, point.lat, point.lon); }

// ---- The closest airports

void rebuild_closest_airports() {
    near_airports_fine(aircraft::lat, aircraft::lon);
    closest_airports_ref = {aircraft::lat, aircraft::lon};
    closest_airports = {};
    for (const NavRecord& airport : near_airports.range(1, near_airports_count)) {
        double distance, course;
        gc_dist_crs(aircraft::lat, aircraft::lon, airport.lat, airport.lon, distance, course);
        if (distance >= closest_airports.back().distance) continue;
        closest_airports.back() = {airport.ident, {airport.lat, airport.lon}, distance, true_to_magnetic(course)};
        for (int row = kRows - 1; row > 0 && distance < closest_airports[row - 1].distance; --row)
            std::swap(closest_airports[row], closest_airports[row - 1]);
    }
}

void renew_closest_airports() {
    if (distance_to(near_apt_candidates_ref) > kCoarseRenewalNm) near_airports_coarse(aircraft::lat, aircraft::lon);
    if (!closest_airports_ref || distance_to(*closest_airports_ref) > kTableRenewalNm) rebuild_closest_airports();
}

// Leaves only the origin; without one, the route starts here.
void cut_route_to_origin() {
    remove_legs(Route::Active, 1, flight_plan_last);
    if (flight_plan_last == 0 && FlightPlan[0].ident != kEndMark) return;
    FlightPlan[0] = fix_leg("DIRECT", aircraft::lat, aircraft::lon, "WPT");
    flight_plan_last = 0;
}

void divert_to(const CloseAirport& airport) {
    cut_route_to_origin();
    append_leg(Route::Active, fix_leg(airport.ident, airport.position.lat, airport.position.lon, "APT"));
    stpos = bod_pos = flight_plan_last;
    CommitHoldLegIndex();
    steer_direct();

    DestAptId = airport.ident;
    LoadAirport(DestAptId, kDestinationBlock);
    SetRouteAirportElevation(DestAptId, kRouteDestinationEnd);
    bod_lat = airport.position.lat;
    bod_lon = airport.position.lon;
    cross_at_elev = FlightPlan[bod_pos].alt;

    ClearGnsxlsLineFlags();
    gnsxls_page = GnsxlsPageId::Fpl;
    gnsxls_fpl_view = kFplViewActive;
}

void enter_on_closest_airports() {
    for (const CloseAirport& airport : closest_airports)
        if (!airport.ident.empty() && airport.ident == gnsxls_entry) return divert_to(airport);
}

// Each left key serves two rows, the last one only one.
void pick_closest_airport(int key) {
    gnsxls_lsk_pressed = GnsxlsLsk::None;
    if (key > GnsxlsLsk::L5) return;
    const int stage = k(key) + 1, row = 2 * (key - 1) + stage - 1;
    if (stage > 2 || row >= kRows) {
        k(key) = 0;
        return;
    }
    set_only_stage(key, stage);
    gnsxls_entry = closest_airports[row].ident;
}

void draw_closest_airports(const Screen& screen) {
    screen.white(70, 0, format("DIR CLOSEST ARP %d/%d", gnsxls_direct_subpage, gnsxls_direct_pages));
    for (int row = 0; row < kRows; ++row) {
        const CloseAirport& airport = closest_airports[row];
        const int y = (row + 1) * kRowHeight;
        const std::string place = format("%03.0f/%4.0f", airport.bearing, airport.distance);
        if (is_set(stage_of_row_pair(line_of_key(GnsxlsLsk::L1), row))) {
            screen.field(120, y, gnsxls_entry, 6);
            screen.green(304, y, place);
        } else {
            screen.green(120, y, format("%-8s %s", airport.ident.c_str(), place.c_str()));
        }
    }
    for (int key = GnsxlsLsk::L1; key <= GnsxlsLsk::L5; ++key) screen.marker(key, "<");
}

// ---- The legs. Slots count from 0, down the left column and then the right.

// A target outside the route, and the dashes under it, come before the legs.
int heading_slots() { return stpos == kDirectToSlot ? 2 : 0; }
bool outside_target_shown() { return stpos == kDirectToSlot && gnsxls_direct_subpage == 1; }
int leg_in_slot(int slot) { return (gnsxls_direct_subpage - 1) * kLegsPerPage + slot - heading_slots(); }

bool can_fly_to(int leg) {
    if (leg == kDirectToSlot) return stpos == kDirectToSlot;
    return leg >= 0 && leg <= flight_plan_last && FlightPlan[leg].ident != kEndMark;
}

void fly_to_selected_leg() {
    if (!can_fly_to(mod_route_stpos)) return;
    stpos = mod_route_stpos;
    choose_vnav_target(std::min(stpos, flight_plan_last));
    renew_vertical_profile();
    steer_direct();
    gnsxls_page = GnsxlsPageId::Navigation;
    ClearGnsxlsLineFlags();
}

// DATABASE WPT has put the fix into a copy of the route.
void execute_pending_direct() {
    pending_direct_id = "DIRECT";
    direct_intercept_latch = 1;
    if (stpos == kDirectToSlot) stpos = 1;
    FmsExecute();
    gnsxls_page = GnsxlsPageId::Fpl;
    ClearGnsxlsLineFlags();
}

void enter_on_legs() {
    if (gnlu_hold_mode == kLegsHoldAtPrompt) return;
    if (gnlu_hold_mode == kLegsInterceptPrompt)
        execute_pending_direct();
    else if (gnsxls_entry_fresh == 1)
        fly_to_selected_leg();
    else
        look_up_entry(GnsxlsPageId::Direct);
}

// The top key of a side serves one row, each of the others two. Choosing a leg leaves the other lines' stages as
// they were, so a key pressed again after another one goes on to its second row.
void pick_leg(int key) {
    const int line = line_of_key(key), place = (line - 1) % 5;
    if (key == GnsxlsLsk::R1 && k(line) == 2) return;
    int stage = k(line) + 1;
    if (key == GnsxlsLsk::L2 && outside_target_shown()) ++stage;  // past the dashes

    const int slot = kRows * ((line - 1) / 5) + (place == 0 ? 0 : 2 * place + stage - 2);
    const int leg = slot == 0 && outside_target_shown() ? kDirectToSlot : leg_in_slot(slot);
    if (stage > (place == 0 ? 1 : 2) || (leg > flight_plan_last && !can_fly_to(leg))) {
        ClearGnsxlsLineFlags();
        mod_route_stpos = kNoLeg;
        return;
    }
    gnsxls_lsk_pressed = GnsxlsLsk::None;
    k(line) = stage;
    mod_route_stpos = leg;
    start_editing(FlightPlan[leg].ident);
}

void draw_outside_target(const Screen& screen) {
    screen.magenta(30, 40, "TO ");
    screen.value_or_entry(kMagenta, 96, 40, FlightPlan[kDirectToSlot].ident, mod_route_stpos == kDirectToSlot, 6);
    screen.green(96, 80, "------");
}

void draw_leg(const Screen& screen, int slot, int leg) {
    const int y = (slot % kRows + 1) * kRowHeight;
    const bool left_column = slot < kRows, selected = leg == mod_route_stpos;
    if (selected) screen.magenta(left_column ? 30 : 240, y, "TO ");
    screen.value_or_entry(kGreen, left_column ? 90 : 310, y, FlightPlan[leg].ident, selected, length(gnsxls_entry));
}

void draw_legs(const Screen& screen) {
    screen.white(90, 0, format("DIRECT %d/%d", gnsxls_direct_subpage, gnsxls_direct_pages));
    if (outside_target_shown()) draw_outside_target(screen);
    std::array<bool, kRows> row_used{};
    for (int slot = outside_target_shown() ? heading_slots() : 0; slot < kLegsPerPage; ++slot) {
        const int leg = leg_in_slot(slot);
        if (leg > flight_plan_last + 1) break;
        draw_leg(screen, slot, leg);
        row_used[slot % kRows] = true;
        if (FlightPlan[leg].ident == kEndMark) break;
    }
    for (int place = 0; place < 5; ++place)
        if (row_used[std::max(2 * place - 1, 0)]) screen.marker(GnsxlsLsk::L1 + place, "<");
}

void count_pages() {
    gnsxls_direct_pages = page_count(flight_plan_last + 1 + heading_slots(), kLegsPerPage) + 1;
    gnsxls_direct_subpage = std::clamp(gnsxls_direct_subpage, 1, gnsxls_direct_pages);
    closest_airports_shown = gnsxls_direct_subpage == gnsxls_direct_pages;
}

}  // namespace

void GnsxlsDirectPage(const DisplaySurface& surface, Canvas& canvas) {
    // A stage left from the legs would put a fix's name on an airport's row.
    if (turn_page(gnsxls_direct_subpage, gnsxls_direct_pages) && gnsxls_direct_subpage == gnsxls_direct_pages)
        ClearGnsxlsLineFlags();
    if (gnsxls_enter_key) closest_airports_shown ? enter_on_closest_airports() : enter_on_legs();
    count_pages();

    const Screen screen(surface, canvas);
    const int key = gnsxls_lsk_pressed;
    if (closest_airports_shown) {
        renew_closest_airports();
        if (key != GnsxlsLsk::None) pick_closest_airport(key);
        draw_closest_airports(screen);
    } else {
        if (FlightPlan[flight_plan_last + 1].ident != kEndMark) mark_route_end(Route::Active);
        if (key != GnsxlsLsk::None) pick_leg(key);
        draw_legs(screen);
    }
}

}  // namespace corvane
