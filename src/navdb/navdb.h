// Loading and searching the navigation data. A text taken by value may be one that the routine overwrites.
#pragma once

#include <string>
#include <string_view>

#include "navdb/state.h"

namespace corvane {

// Fills the four base tables afresh. Callers see to base_folder first, and call only while apt_count is 0.
void load_navdata();

// Fills kDepartureBlock (with SIDs) or kDestinationBlock (with STARs and approaches), and makes the airport the first
// waypoint candidate. An unknown airport gives false and leaves the block as it was, but without runways.
bool LoadAirport(std::string ident, int which);

// Gives an end of the active route the airport's elevation as its altitude.
inline constexpr int kRouteOriginEnd = 0;
inline constexpr int kRouteDestinationEnd = 1;
void SetRouteAirportElevation(std::string ident, int end);

// Collects the fixes of "[#]AIRWAY[+EXIT]" in wpt_candidates. The entry fix is route leg mod_route_stpos.
void LookupAirway(std::string airway);

// The first row of wpt_candidates with exactly this ident; 0 when there is none.
int FindCandidateIndex(std::string_view name);

// A coarse query scans a whole table; a fine one only narrows what the last coarse one found.
void near_airports_coarse(double lat, double lon);
void near_airports_fine(double lat, double lon);
void near_fixes_coarse(double lat, double lon);
void near_fixes_fine(double lat, double lon);
void near_navaids_coarse(double lat, double lon);
void near_navaids_fine(double lat, double lon);

// Sets nearest_apt_ident from the sampled position of the aircraft.
void FindNearestAirport();

// The block's position, elevation and runways must be in place.
void LoadSids(const std::string& airport);
void LoadStars(const std::string& airport);
void LoadApproaches(const std::string& airport);

// The destination's approach lists; "------" stands for any runway or transition.
void BuildApproachNames(std::string runway);                         // into approach_list
void BuildApproachTransitionList();                                  // into appr_trans_list, for ApprId and ApprRwyId
void BuildApproachList(std::string runway, std::string transition);  // into approaches

}  // namespace corvane
