// The FLYOVER field of the waypoint pages, and their insertion into the route that the FPL page shows.
#include "gnsxls/wpt_pages.h"

#include "fms/executive.h"
#include "fms/holds.h"

namespace corvane::gns {

void press_flyover_key() {
    if (cycle_stage(kFlyoverLine, 1)) gnsxls_entry = gnsxls_flyover_text;
}

void enter_on_flyover() {
    gnsxls_flyover_text = gnsxls_flyover_text == "NO" ? "YES" : "NO";
    ClearGnsxlsLineFlags();
}

void draw_choice(const Screen& screen, int y, std::string_view label, std::string_view value, bool editing) {
    screen.white(30, y, label);
    if (editing)
        screen.field(320, y, gnsxls_entry + "?");
    else
        screen.green(320, y, value);
}

void draw_flyover(const Screen& screen, int y) {
    draw_choice(screen, y, "FLYOVER:", gnsxls_flyover_text, flyover_selected());
}

std::optional<int> insert_at_cursor(RouteLeg fix, int* follower) {
    const bool active = shown_route() == Route::Active;
    int index = mod_route_stpos;
    // A plan holding just the end mark is emptied and the index set to 0, whatever the cursor
    // said, so that the fix does not land beside the mark.
    if (active && flight_plan_last <= 0 && FlightPlan[0].ident == kEndMark) {
        empty_route(Route::Active);
        index = 0;
    }
    fix.fly_over = gnsxls_flyover_text == "YES";
    // A full route returns here, before the FLYOVER choice is reset, so the choice survives the
    // failure. After a success it goes back to NO, and the next waypoint does not inherit it.
    if (!insert_leg(shown_route(), index, std::move(fix), active ? follower : nullptr)) return std::nullopt;

    gnsxls_flyover_text = "NO";
    if (active) {
        CommitHoldLegIndex();
        FollowActiveLeg();
    }
    return index;
}

void default_bod_to_last_leg() {
    const Route route = shown_route();
    // Position 0 counts as not set, so a bottom of descent already chosen is kept.
    if (route_bod_pos(route) == 0 && route_last(route) > 0) route_bod_pos(route) = route_last(route);
}

bool insert_own_waypoint(RouteLeg fix) {
    const auto index = insert_at_cursor(std::move(fix), &stpos);
    // Moves the cursor past the new fix, so that the next one is inserted after it. A fix put in
    // at 4 leaves the cursor at 5, or at the last leg if the route ends sooner. A full route
    // leaves the cursor alone, but the page is left in both cases.
    if (index) mod_route_stpos = std::min(*index + 1, route_last(shown_route()));
    gnsxls_page = gnsxls_prev_page;
    ClearGnsxlsLineFlags();
    return index.has_value();
}

}  // namespace corvane::gns
