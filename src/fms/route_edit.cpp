/*
 * Gives both routes one set of edits, with the Route argument choosing the table, its last index
 * and its bottom-of-descent position. Inserting and removing shift the legs, carry that position
 * and a caller's optional follower along, and then rewrite the end mark after the last leg. The
 * last index is the state they share: it is -1 for an empty route, and positions are adjusted
 * against its old value.
 */
#include "fms/route_edit.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "fms/state.h"

namespace corvane {
namespace {

std::span<RouteLeg> slots(Route route, int first, int last) {
    return route == Route::Active ? FlightPlan.range(first, last) : mod_route.range(first, last);
}

// Inserting at 3 in a route that ends at 8 moves 5 to 6. Positions before 3 stay, and so do those
// beyond 8, which are not legs.
void follow_insertion(int& position, int index, int old_last) {
    if (position >= index && position <= old_last) ++position;
}

void follow_removal(int& position, int first, int count, int old_last) {
    if (position < first || position > old_last) return;
    const int new_last = std::max(old_last - count, 0);
    // Removing legs 3 to 5 of a route that ends at 8 takes position 7 to 4, and position 4 to 3,
    // the first leg after the gap. If the tail itself was removed, the position falls back to the
    // new last leg.
    position = std::min(std::max(position - count, first), new_last);
}

}  // namespace

RouteLeg& route_leg(Route route, int index) { return route == Route::Active ? FlightPlan[index] : mod_route[index]; }
int& route_last(Route route) { return route == Route::Active ? flight_plan_last : mod_route_last; }
int& route_bod_pos(Route route) { return route == Route::Active ? bod_pos : mod_route_bod_pos; }

bool route_has_room(Route route, int legs) {
    return route_last(route) + legs <= (route == Route::Active ? max_active_route_legs : max_route_legs);
}

bool insert_leg(Route route, int index, RouteLeg leg, int* follower) {
    int& last = route_last(route);
    // An index of last + 1 is allowed and appends.
    if (index < 0 || index > last + 1 || !route_has_room(route)) return false;

    const auto moved = slots(route, index, last + 1);
    // Moves from the back because the ranges overlap. The slot of the old end mark takes the last
    // leg.
    std::move_backward(moved.begin(), moved.end() - 1, moved.end());
    // A leg copied from elsewhere must not bring its hold number along.
    leg.hold_no = 0;
    moved.front() = std::move(leg);

    // Zero means that no bottom of descent is set, and an insertion at 0 must not turn it into leg
    // 1.
    if (route_bod_pos(route) > 0) follow_insertion(route_bod_pos(route), index, last);
    if (follower) follow_insertion(*follower, index, last);
    ++last;
    mark_route_end(route);
    return true;
}

bool append_leg(Route route, RouteLeg leg) { return insert_leg(route, route_last(route) + 1, std::move(leg)); }

void remove_legs(Route route, int first, int last, int* follower) {
    const int old_last = route_last(route);
    first = std::max(first, 0);
    const int count = std::min(last, old_last) - first + 1;
    if (count < 1) return;

    const auto moved = slots(route, first, old_last);
    const auto freed = std::move(moved.begin() + count, moved.end(), moved.begin());
    // Blanks the slots left over at the end, so no old leg remains behind the new last one.
    std::fill(freed, moved.end(), RouteLeg());

    follow_removal(route_bod_pos(route), first, count, old_last);
    if (follower) follow_removal(*follower, first, count, old_last);
    route_last(route) -= count;
    mark_route_end(route);
}

void remove_leg(Route route, int index, int* follower) { remove_legs(route, index, index, follower); }

void empty_route(Route route) {
    route_last(route) = -1;
    route_bod_pos(route) = 0;
}

void mark_route_end(Route route) {
    const int slot = route_last(route) + 1;
    // A full table may have no slot after its last leg; the mark is then left out.
    if (route == Route::Active ? FlightPlan.has(slot) : mod_route.has(slot))
        route_leg(route, slot) = fix_leg(kEndMark, 0, 0);
}

std::optional<int> placed_neighbour(Route route, int index, int step) {
    for (int i = index + step; i >= 0 && i <= route_last(route); i += step) {
        const RouteLeg& leg = route_leg(route, i);
        const bool is_gap = is_disco(leg) || leg.ident == "THEN";
        // A gap at 0/0 has no position and is passed over, but one that was given coordinates
        // counts as a neighbour.
        if (!is_gap || leg.lat != 0 || leg.lon != 0) return i;
    }
    return std::nullopt;
}

RouteLeg fix_leg(std::string ident, double lat, double lon, std::string type, std::string freq) {
    RouteLeg leg;
    leg.ident = std::move(ident);
    leg.lat = lat;
    leg.lon = lon;
    leg.type = std::move(type);
    leg.freq = std::move(freq);
    return leg;
}

RouteLeg disco_leg() { return fix_leg("DISCO", 0, 0); }

// The digit keeps out fixes whose names merely start with RW: "RW09L" passes, "RWXYZ" does not.
bool is_runway_ident(const std::string& ident) { return ident.starts_with("RW") && is_digit(char_at(ident, 2)); }

}  // namespace corvane
