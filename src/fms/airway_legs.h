// Airways in a route, and the VIA/TO rows of the RTE page.
#pragma once

#include <string>

namespace corvane {

void BuildRouteViaList();
// Inserts the candidates after airway_entry_index up to airway_exit_index behind leg mod_route_stpos, into the route
// that airway_target_mod names.
void InsertAirwayLegs();
// Removes the legs of `airway` that follow `leg` in mod_route.
void RemoveAirwayLegs(int leg, std::string airway);

}  // namespace corvane
