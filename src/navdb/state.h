// The navigation tables and the lists drawn from them. All are 1-based: entries 1 to the count are valid.
#pragma once

#include <string>

#include "base/table.h"
#include "navdb/records.h"

namespace corvane {

// The base tables, written by load_navdata() alone.
inline constexpr int kMaxAirports = 20000;
inline constexpr int kMaxNavaids = 30000;
inline constexpr int kMaxIntersections = 280000;
inline constexpr int kMaxAirwayFixes = 150000;
inline Table<NavRecord, 25002> apt_table;
inline int apt_count = 0;  // 0 until the data is loaded
inline Table<NavRecord, kMaxNavaids + 2> navaid_table;
inline int navaid_count = 0;
inline Table<NavRecord, kMaxIntersections + 2> int_table;
inline int int_count = 0;
inline Table<NavRecord, kMaxAirwayFixes + 2> awy_table;  // for the map; a fix stands once for each of its airways
inline int awy_count = 0;

// The items that match a pilot's entry, or the fixes of one airway.
inline constexpr int kMaxWptCandidates = 250;
inline Table<NavRecord, kMaxWptCandidates + 1> wpt_candidates;
inline int wpt_candidates_count = 0;
inline int airway_entry_index = 0;  // the candidate at which the route joins the airway; 0 none
inline int airway_exit_index = 0;   // the one at which it leaves; 0 none; the entry when no exit was named

// What lies around the aircraft, in table order. Each `_ref` is the point for which its list was built.
inline constexpr GeoPoint kNeverBuilt = {-999, -999};  // as a position this is 81N 81E
inline Table<NavRecord, 3001> near_apt_candidates;     // within 600 NM
inline int near_apt_candidates_count = 0;
inline GeoPoint near_apt_candidates_ref = kNeverBuilt;
inline Table<NavRecord, 1001> near_airports;  // within 180 NM
inline int near_airports_count = 0;
inline GeoPoint near_airports_ref = kNeverBuilt;
inline Table<NavRecord, 3001> near_fix_candidates;  // within 600 NM
inline int near_fix_candidates_count = 0;
inline GeoPoint near_fix_candidates_ref = kNeverBuilt;
inline Table<NavRecord, 5001> near_fixes;  // within 200 NM
inline int near_fixes_count = 0;
inline GeoPoint near_fixes_ref = kNeverBuilt;
inline Table<NavRecord, 3001> near_navaid_candidates;  // within 600 NM
inline int near_navaid_candidates_count = 0;
inline GeoPoint near_navaid_candidates_ref = kNeverBuilt;
inline Table<NavRecord, 1001> near_navaids;  // within 320 NM
inline int near_navaids_count = 0;
inline GeoPoint near_navaids_ref = kNeverBuilt;
inline std::string nearest_apt_ident = "------";

// The two airports of the flight. A block is only ever overwritten, never cleared.
inline constexpr int kDepartureBlock = 1;
inline constexpr int kDestinationBlock = 2;
inline Table<AirportData, 3> airport_data;
inline AirportData& departure_airport() { return airport_data[kDepartureBlock]; }
inline AirportData& destination_airport() { return airport_data[kDestinationBlock]; }

inline std::string last_apt_elev_text;  // ft, of the airport last found in the airport files
inline std::string dest_elev_text;      // ft, of the destination of the route last executed
inline double dep_mag_var = 0;          // deg, east positive; set with the SIDs
inline double dest_mag_var = 0;         // deg, east positive; set with the STARs and approaches

// The approaches offered on the ARRIVALS page: all of the destination's, or those that fit a runway or a STAR.
inline constexpr int kMaxApproachListRows = 50;
inline Table<ApproachRow, kMaxApproachListRows + 1> approach_list;
inline int approach_list_count = 0;

}  // namespace corvane
