// ACTIVE FPL: the leg being flown and those after it, each with a time, a distance or an altitude.
#include "fms/samples.h"
#include "gnsxls/fpl_page.h"
#include "navdb/great_circle.h"

namespace corvane::gns {
namespace {

constexpr int kValueX = 300;
constexpr double kSlowestTimedSpeed = 50;  // kt

bool active_leg_heads_page() { return has_active_leg() && gnsxls_fpl_subpage == 1; }
bool flying_outside_route() { return stpos > flight_plan_last; }
bool column_shows_time() { return gnsxls_fpl_column == kFplColumnEte || gnsxls_fpl_column == kFplColumnEta; }

// NM from the fix before it or, for the active leg, from the aircraft.
double leg_length(int index) {
    const RouteLeg& leg = FlightPlan[index];
    // The active leg is measured from the aircraft, so its length shrinks in flight and no earlier
    // fix is needed.
    if (index == stpos) return gc_dist(aircraft::lat, aircraft::lon, leg.lat, leg.lon);
    const auto before = placed_neighbour(Route::Active, index, -1);
    // A leg without a placed fix before it, or one that is_disco() accepts, counts as 0 and so
    // adds nothing to the distances and times of later legs.
    if (!before || is_disco(leg)) return 0;
    return gc_dist(FlightPlan[*before].lat, FlightPlan[*before].lon, leg.lat, leg.lon);
}

double distance_along_route(int index) {
    // Starts with what remains of the active leg and adds the legs after it. With stpos 3 and
    // index 5 that is aircraft to 3, plus legs 4 and 5. For the active leg itself the loop does
    // not run.
    double distance = leg_length(stpos);
    for (int i = stpos + 1; i <= index; ++i) distance += leg_length(i);
    return distance;
}

std::string time_text(int index) {
    // Also keeps the division below away from a speed of zero. Exactly 50 kt still gives dashes.
    if (fms_ground_speed <= kSlowestTimedSpeed) return "------";
    // NM divided by knots gives hours, times 60 gives minutes: 30 NM at 120 kt is 15.
    return ete_or_eta_text(distance_along_route(index) / fms_ground_speed * 60);
}

// Flying to a point outside the route, only that point has a time.
void draw_value(const Screen& screen, int index, int y) {
    // A leg in a time column that gets no time, because the aircraft flies to the direct-to slot,
    // falls through both tests and shows its altitude.
    const bool active = index == stpos;
    if (column_shows_time() && (active || stpos != kDirectToSlot))
        screen.cyan(kValueX, y, time_text(index));
    else if (gnsxls_fpl_column == kFplColumnDis)
        screen.green(kValueX, y, format("%4.0f", leg_length(index)));
    else
        screen.text(index == flight_plan_last && !active ? kYellow : kCyan, kValueX, y,
                    altitude_text(FlightPlan[index].alt));
}

void draw_active_leg(const Screen& screen) {
    const RouteLeg& leg = FlightPlan[stpos];
    screen.yellow(30, 40, "FR");
    screen.value_or_entry(kYellow, 96, 40, from_ident_text(), fpl_row_selected(1), 6);
    screen.magenta(30, 80, leg.hold_no > 0 ? "HP" : "TO ");
    screen.value_or_entry(kMagenta, 96, 80, leg.ident, fpl_row_selected(2), 6);
    if (flying_outside_route()) screen.green(96, 120, "------");
    // For a point outside the route the value stands beside the row of dashes, otherwise beside
    // the TO fix.
    draw_value(screen, stpos, flying_outside_route() ? 120 : 80);
}

void draw_leg(const Screen& screen, int index, int y) {
    const RouteLeg& leg = FlightPlan[index];
    if (index >= 1 && tag_is(leg.tag, {"APPR"})) screen.white(30, y, leg.note2);
    screen.green(fpl_ident_x(leg), y, leg.ident);
    if (leg.hold_no > 0) screen.white(30, y, "HP");
    if (index >= 1 && leg.fly_over == 1) screen.magenta(240, y, "F");
    // The end mark sits at flight_plan_last + 1 and has no value, nor has the origin. Without an
    // active leg there is nothing to measure from, so the column stays empty.
    if (index >= 1 && index <= flight_plan_last && has_active_leg()) draw_value(screen, index, y);
}

void draw_row(const Screen& screen, int row, int index) {
    const int y = row * kRowHeight;
    // The typed text replaces the leg in its row. Both conditions are needed, because a row can
    // stay selected when editing has ended.
    const bool editing = gnsxls_entry_mode == 1 && row == selected_fpl_row();
    const bool deleting = editing && gnsxls_fpl_clear_request == 1;
    if (editing)
        screen.field(fpl_ident_x(FlightPlan[index]), y, gnsxls_entry, std::max(6, length(gnsxls_entry)));
    else
        draw_leg(screen, index, y);
    if (deleting)
        screen.yellow(230, y, "DELETE?");
    else if (index == 0 && (stpos == -1 || flying_outside_route()))
        draw_route_end(screen, Route::Active, y);
}

void draw_column_choice(const Screen& screen) {
    const std::string label = gnsxls_fpl_column == kFplColumnEte   ? "ETE"
                              : gnsxls_fpl_column == kFplColumnEta ? "ETA"
                              : gnsxls_fpl_column == kFplColumnDis ? "DIS"
                                                                   : "ALT";
    // The question mark shows that the column differs from the saved one, which ENTER would
    // replace.
    if (column_choice_open())
        screen.field(380, 320, gnsxls_fpl_column == gnsxls_fpl_column_saved ? label : label + "?");
    else
        screen.white(380, 320, label);
}

// The legs, the end mark, and the rows of the active leg.
int row_count() {
    if (flight_plan_last < 1) return 1;
    if (!has_active_leg()) return flight_plan_last + 2;
    // With flight_plan_last 5 and stpos 3 the rows are FR, TO, legs 4 and 5 and the end mark: 5 -
    // 3 + 3 = 5. For a direct-to they are FR, TO, dashes, legs 0 to 5 and the end mark: 10.
    return stpos == kDirectToSlot ? flight_plan_last + 5 : flight_plan_last - stpos + 3;
}

}  // namespace

void count_active_fpl_pages() {
    gnsxls_fpl_pages = page_count(row_count(), kFplRows);
    gnsxls_fpl_subpage = std::clamp(gnsxls_fpl_subpage, 1, gnsxls_fpl_pages);  // the list shrinks as legs are flown
}

int first_active_fpl_leg(int subpage) {
    const int rows_before = (subpage - 1) * kFplRows;
    if (!has_active_leg()) return rows_before;
    // The three rows of the direct leg push the list down: sub-page 1 has legs 0 to 2 in rows 4 to
    // 6, so sub-page 2 starts at 6 - 3 = 3.
    if (stpos == kDirectToSlot) return std::max(rows_before - 3, 0);
    // Row 1 stands for the fix before the active one. With stpos 3, sub-page 1 starts at leg 2,
    // which puts leg 3 in row 2 and leg 4 in row 3; sub-page 2 starts at leg 8.
    return flying_outside_route() ? 0 : rows_before + stpos - 1;
}

std::optional<int> active_fpl_leg_in_row(int row) {
    int leg = first_active_fpl_leg(gnsxls_fpl_subpage) + row - 1;
    int top_row = 1, bottom_row = kFplRows;
    if (active_leg_heads_page() && flying_outside_route()) {
        top_row = 4;
        // Below FR, TO and the dashes the route is listed from its origin: row 4 is leg 0. Outside
        // the direct-to slot one more row is allowed, row 7, which has no line key stage.
        leg = row - top_row;
        if (stpos != kDirectToSlot) ++bottom_row;
    } else if (active_leg_heads_page()) {
        // Rows 1 and 2 are FR and TO, drawn by draw_active_leg(), so the list proper starts in row
        // 3.
        top_row = 3;
    } else if (stpos == kNoActiveLeg && flight_plan_last < 1) {
        return std::nullopt;
    }
    // One leg beyond the last is accepted because the end mark is listed there, and that is where
    // the next fix is typed.
    if (row < top_row || row > bottom_row || leg > flight_plan_last + 1) return std::nullopt;
    return leg;
}

void draw_active_fpl(const Screen& screen) {
    screen.white(90, 0, format("ACTIVE FPL   %d/%d", gnsxls_fpl_subpage, gnsxls_fpl_pages));
    if (active_leg_heads_page()) draw_active_leg(screen);
    // Goes one row past kFplRows for the extra row that active_fpl_leg_in_row() can grant.
    for (int row = 1; row <= kFplRows + 1; ++row)
        if (const auto leg = active_fpl_leg_in_row(row)) draw_row(screen, row, *leg);
    screen.prompt(280, 280, gnsxls_fpl_save_panel ? "SAVE PNL" : "SAVE FPL", save_offered());
    draw_column_choice(screen);
    draw_route_prompts(screen);
}

}  // namespace corvane::gns
