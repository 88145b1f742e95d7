// The route state, and committing, erasing, clearing and copying routes.
#pragma once

namespace corvane {

// Steps the route state 0, 1, 2, 3, 4 and back to 3. On the ground it also loads the plan's fuel, when so configured.
void AdvanceFplnState();
// AdvanceFplnState in state 0 or 3 only: what most edits do.
void NoteRouteEdited();
// 1 when origin, departure runway and destination are all set.
int RouteAirportsEntered();

void CopyActiveToModRoute();
void ClearActiveRoute();
void ClearModRoute();
// The mod_route leg of RTE page row `row`, else the last leg. A route of only an origin becomes two blank airports.
int FindOrInitRoute(int row);

void FmsExecute();
void FmsErase();

// Copies the host's GPS flight plan into mod_route.
void UplinkGpsRoute();

}  // namespace corvane
