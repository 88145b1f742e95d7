// The lists of stored files, and what the last route file brought with it besides its legs.
#pragma once

#include <string>

#include "base/table.h"
#include "fms/route_leg.h"

namespace corvane {

// 0 is none. Each reading of a route file resets the altitude and the reserve.
inline int route_file_cruise_alt = 0;       // ft; EXEC takes it over
inline double route_file_fuel = 0;          // lb, trip and reserve
inline double route_file_reserve_fuel = 0;  // lb

// The file that LoadFlightPlanPreview read last
inline Table<RouteLeg, 201> preview_route;
inline int preview_route_last = -1;

struct StoredRoute {
    std::string name;  // the file's, with its extension
    std::string origin, destination;
    int last = 0;        // index of the last leg
    int list_index = 0;  // in the filtered list only: the same plan's place in stored_fpl_list
    Table<RouteLeg, 201> legs;
};

// The lists count from 1. The last entry of the full one is "NEW FPL", with the origin "NEXT FPL".
inline Table<StoredRoute, 503> stored_fpl_list;
inline int stored_fpl_count = 0;
inline int stored_fpl_scanned = 0;
inline Table<StoredRoute, 503> stored_fpl_filtered;  // origin, destination and list_index only
inline int stored_fpl_filtered_count = 0;
inline int fpl_list_pages = 0;  // 8 entries each
inline int fpl_list_page = 0;   // the one shown, from 1

struct StoredPanelEntry {
    std::string name;  // upper case, with its extension
    int index = 0;     // its own place in the list
};

inline Table<StoredPanelEntry, 203> stored_pnl_list;
inline int stored_pnl_count = 0;

}  // namespace corvane
