// The one way to put legs into either route and take them out. Whole legs move, so a hold stays with its fix; the
// bottom-of-descent index stays on its leg; the capacity is tested before anything moves; and the slot after the last
// leg, where there is one, reads kEndMark afterwards. After editing the active route, call CommitHoldLegIndex.
#pragma once

#include <optional>

#include "fms/route_leg.h"

namespace corvane {

enum class Route { Active, Modified };  // FlightPlan, mod_route

RouteLeg& route_leg(Route route, int index);
int& route_last(Route route);     // flight_plan_last or mod_route_last
int& route_bod_pos(Route route);  // bod_pos or mod_route_bod_pos
bool route_has_room(Route route, int legs = 1);

// `follower` is one more index that is to stay on its leg, such as &stpos. A value outside the route is left alone.

// Puts `leg`, without a hold, at `index` (0 to last + 1). False, with nothing changed, for another index or a full
// route.
bool insert_leg(Route route, int index, RouteLeg leg, int* follower = nullptr);
bool append_leg(Route route, RouteLeg leg);
// Removes those of the legs `first` to `last` that exist. An index on a removed leg passes to the leg that closes the
// gap, or to the new last leg.
void remove_legs(Route route, int first, int last, int* follower = nullptr);
void remove_leg(Route route, int index, int* follower = nullptr);
// Forgets every leg of the route at once, and the bottom of descent with them. The slots keep what they held.
void empty_route(Route route);
// For code that sets the last index itself.
void mark_route_end(Route route);

// The nearest leg after (`step` 1) or before (-1) `index` that has a position, which a gap or placeholder has not.
std::optional<int> placed_neighbour(Route route, int index, int step);

// New legs; the fields not named have their defaults.
RouteLeg fix_leg(std::string ident, double lat, double lon, std::string type = {}, std::string freq = {});
RouteLeg disco_leg();

// The GNS-XLS renames an airport leg to "RW" and the runway; such an ident is no airport's.
bool is_runway_ident(const std::string& ident);

}  // namespace corvane
