// SIDs, STARs and approaches: the lists to choose from, the choice, and insertion into a route. An argument of
// kNoSelection matches all. Texts go by value, since callers pass entries of the lists being rebuilt.
#pragma once

#include <string>

#include "fms/state.h"
#include "navdb/records.h"

namespace corvane {

void BuildSidList(std::string runway, std::string transition);
void BuildStarList(std::string runway, std::string transition);
// These two list the runways that the procedure serves.
void FilterSidsByRunway(std::string sid);
void FilterStarsByRunway(std::string star);
// `mode` 1 leaves out connection legs.
void BuildSidTransitionList(std::string sid, std::string runway, int mode);
void BuildStarTransitionList(std::string star, std::string runway, int mode);
// `name` labels the rows; the GNS-XLS passes the choice that it has not stored yet.
void BuildSidWaypointList(std::string name = SidId);
void BuildStarWaypointList(std::string name = StarId);
void BuildApproachWaypointList();
void BuildStarApproachList();
void BuildRunwayApproachList(std::string approach, std::string transition);

// 0 when the airport has no such runway.
int RunwayIndex(const AirportData& airport, const std::string& ident);
void SelectSidIndex(std::string name);
void SelectStarIndex(std::string name);
// The row of DestAptRwyId in the arrival runway list; 0 when absent.
int FindArrivalListIndex();
// `mode` 0 chooses the list's `row`, 1 keeps the procedure and applies its new transition or runway.
void SelectSid(int row, int mode);
void SelectStar(int row, int mode);
// These two choose a runway.
void SelectDepartureItem(int row);
void SelectArrivalItem(int row);
// Opens the DEPARTURES page with fresh lists.
void ResetDepartureSelection();

// Into mod_route, from the waypoint lists.
void InsertDeparture();
void InsertArrival();
// `join` 1 puts a discontinuity where the route and the approach do not meet.
void UpdateApproachLegs(int join);
// Removes the legs of an RTE page row. Returns the index of the first, 0 when nothing was removed.
int RemoveProcedureLegs(int row);

// Into FlightPlan, at once.
void InsertDepartureActive();
void InsertArrivalActive();
void InsertApproachActive();

}  // namespace corvane
