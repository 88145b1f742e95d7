// Route files, panel states and fuel. Names are taken by value, since a load may rewrite the list they came from.
#pragma once

#include <string>

namespace corvane {

// Route files and host plans (".PLN") in Tessivar\flightplans; the name includes its extension.
int SaveFlightPlan(std::string name);          // the active route; 1 when written
void LoadFlightPlan(std::string name);         // into mod_route; "NEXT FPL" empties it
void LoadFlightPlanPreview(std::string name);  // into preview_route

// The lists of files/state.h
int scan_flight_plan_files();                  // returns 1
void FilterStoredFplList(std::string origin);  // "------" takes all
void scan_panel_state_files();

// Panel states in Tessivar\PanelStates\KV317. Both report on the message line.
// No extension. "lastsaved" is LastSavedPanelState; an empty name is made from the route and the date.
void SavePanelState(std::string name);
// With the extension. Empty is the last saved state, taken only where the aircraft was saved. 1 when applied.
int LoadPanelState(std::string name);

// Both fill the tanks and report on the message line.
void LoadFuelFile();
void LoadTotalFuel(double pounds);

}  // namespace corvane
