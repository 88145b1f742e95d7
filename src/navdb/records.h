// The records of the navigation database. Positions are degrees, north and east positive. Every table is 1-based with
// its count beside it; entries above the count are stale.
#pragma once

#include <string>

#include "base/table.h"

namespace corvane {

struct GeoPoint {
    double lat = 0;
    double lon = 0;
};

// An airport, navaid or fix. Nearly half a million of these are resident, so a further field is dear.
struct NavRecord {
    std::string ident;
    std::string name;
    double lat = 0;
    double lon = 0;
    std::string type;    // "APT", "V" VOR, "N" other navaid, "I" intersection or airway fix; pilot entries have more
    std::string freq;    // navaids only
    double dist = 0;     // NM from the aircraft, only in lists ranked by distance
    double brg = 0;      // deg from the aircraft, likewise
    std::string airway;  // only in the candidates of an airway lookup
    std::string elev;    // ft, airports only
};

struct RunwayRecord {
    std::string ident;
    double lat = 0;  // threshold
    double lon = 0;
    int length_ft = 0;
    std::string appr_info;  // shown after the name of the chosen approach
    double heading = 0;     // deg magnetic
};

struct ProcLeg {
    std::string transition;  // empty in the common part; a connection leg holds its own ident
    std::string ident;       // the fix, or for a coded leg a text such as "TR095"
    std::string role;        // approaches only: "IAF", "IAF*", "FAF", "MAF", "MAP", "ARC", "HP", "---"
    std::string alt_text;    // ft, possibly with a suffix
    std::string rwy_text;    // the runways that the leg belongs to; "---" or empty for all
    double lat = 0;          // end point
    double lon = 0;
    std::string proc_name;   // approaches only
    std::string trans_mark;  // "*" on a connection leg, where transitions meet the common part
    int fly_over = 0;
};

inline constexpr int kMaxProcLegs = 400;

// A SID, a STAR, one approach to one runway with all its transitions, or a name in the approach table.
struct ProcedureRecord {
    std::string name;        // of a SID or STAR
    std::string parent;      // in appr_transitions: the approach's name
    std::string designator;  // of a SID or STAR; in approaches: the approach's name
    std::string runways;     // joined by ","; empty for all
    int leg_count = 0;
    Table<ProcLeg, kMaxProcLegs + 1> legs;
};

inline constexpr int kMaxRunways = 22;
inline constexpr int kMaxSids = 140;
inline constexpr int kMaxStars = 90;
inline constexpr int kMaxApprTransitions = 140;
inline constexpr int kMaxApproaches = 20;
inline constexpr int kMaxTransListRows = 120;
inline constexpr int kMaxApprTransListRows = 40;
inline constexpr int kMaxProcListRows = 100;

// The departure block uses the SID side, the destination block the STAR and approach side.
struct AirportData {
    double lat = 0;
    double lon = 0;
    double elevation = 0;  // whole ft
    int rwy_count = 0;
    std::string ident;
    int sid_count = 0;
    int star_count = 0;
    int appr_trans_count = 0;
    int appr_count = 0;
    int trans_list_count = 0;
    int sid_list_count = 0;
    int star_list_count = 0;
    int rwy_list_count = 0;
    int appr_trans_list_count = 0;

    // What the files hold.
    Table<RunwayRecord, kMaxRunways + 1> runways;
    Table<ProcedureRecord, kMaxStars + 1> stars;
    Table<ProcedureRecord, kMaxSids + 1> sids;
    Table<ProcedureRecord, kMaxApprTransitions + 1> appr_transitions;

    // What the pages offer to choose from.
    Table<ProcedureRecord, kMaxApproaches + 1> approaches;  // names only, in `designator`
    Table<std::string, kMaxTransListRows + 1> trans_list;   // SID or STAR transitions
    Table<std::string, kMaxApprTransListRows + 1> appr_trans_list;
    Table<std::string, kMaxProcListRows + 1> sid_list;
    Table<std::string, kMaxProcListRows + 1> star_list;
    Table<std::string, kMaxRunways + 1> rwy_list;
};

// One approach as the ARRIVALS page offers it; the two texts are shown joined.
struct ApproachRow {
    std::string name;
    std::string runway;
};

}  // namespace corvane
