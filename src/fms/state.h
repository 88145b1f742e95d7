// The two routes, the route state and the selections that go with them. The executive's samples are in samples.h, its
// results in guidance_state.h.
#pragma once

#include <string>
#include <string_view>

#include "base/table.h"
#include "fms/route_leg.h"

namespace corvane {

// ---- Routes. Leg 0 is the origin.

inline constexpr int max_route_legs = 200;         // highest index of the last leg of mod_route
inline constexpr int max_active_route_legs = 200;  // the same for FlightPlan
inline constexpr int kNoActiveLeg = 999;           // value of stpos
// The GNS-XLS keeps a direct leg between points outside the route in the last two slots of FlightPlan.
inline constexpr int kDirectFromSlot = 210;
inline constexpr int kDirectToSlot = 211;
inline constexpr char kEndMark[] = "******";  // ident of the slot after the last leg

inline Table<RouteLeg, 212> FlightPlan;  // the active route
inline int flight_plan_last = -1;        // index of the last leg; -1 empty
inline int stpos = kNoActiveLeg;         // the leg being flown to, or kNoActiveLeg, or kDirectToSlot
inline int bod_pos = 0;                  // the bottom-of-descent leg; 0 none

inline Table<RouteLeg, 201> mod_route;  // the route being edited
inline int mod_route_last = -1;
inline int mod_route_stpos = 0;  // its active leg; also the pages' cursor leg
inline int mod_route_bod_pos = 0;
inline int mod_stpos = 0;  // stpos when the modification began; 0 after ERASE

// Values of fms_fpln_active.
inline constexpr int kRouteNone = 0;
inline constexpr int kRouteBuilding = 1;
inline constexpr int kRouteComplete = 2;  // waits for its first EXEC
inline constexpr int kRouteActive = 3;
inline constexpr int kRouteModified = 4;  // active, with a modification pending
inline int fms_fpln_active = kRouteNone;

// ---- Airports, runways and procedures

inline constexpr char kNoSelection[] = "------";
// Several selections start empty or are emptied by EXEC, which means none too.
constexpr bool is_selected(std::string_view id) { return !id.empty() && id != kNoSelection; }

inline std::string DepAptId = kNoSelection;
inline std::string DepAptRwyId = kNoSelection;
inline std::string SidId;
inline std::string SidTransId;
inline std::string DestAptId = kNoSelection;
inline std::string DestAptRwyId = kNoSelection;
inline std::string StarId;
inline std::string StarTransId;
inline int fms_dep_rwy_pos = 0;   // index in the departure airport's runways; 0 none
inline int fms_dest_rwy_pos = 0;  // the same at the destination

// Choices that wait for EXEC.
inline std::string TmpDepAptId;
inline std::string TmpDestAptId;
inline std::string TmpDepAptRwyId;

// The working choices, for which the procedure lists are built.
inline std::string SidWptRwyId;
inline std::string SidWptTransId;
inline std::string StarWptTransId;
inline std::string ApprId;
inline std::string ApprRwyId;  // the STAR's runway too
inline std::string ApprTransId;
inline int sel_sid_index = 0;   // record in the departure airport's SIDs, from 1
inline int sel_star_index = 0;  // record in the destination's STARs, from 1

// What the last EXEC committed; ERASE goes back to it.
inline std::string ExecSidId;
inline std::string ExecSidTransId;
inline std::string ExecDepAptRwyId;
inline std::string ExecStarId;
inline std::string ExecStarTransId;
inline std::string ExecDestAptRwyId;
inline int exec_sel_appr_index = 0;
inline int exec_appr_trans_sel_lst_pos = 0;

// One waypoint of a chosen procedure.
struct ProcWaypointRow {
    std::string ident;
    std::string role;      // "IAF", "FAF", "MAP", "ARC", "HP" or empty
    std::string alt_text;  // ft, then "+" at or above or "-" at or below
    std::string label;     // becomes the leg's via
    double lat = 0;
    double lon = 0;
    int fly_over = 0;
};

inline constexpr int kMaxProcWaypoints = 80;
using ProcWaypointList = Table<ProcWaypointRow, kMaxProcWaypoints + 1>;  // from 1
inline ProcWaypointList sid_wpt_rows;
inline int sid_wpt_count = 0;
inline ProcWaypointList star_wpt_rows;
inline int star_wpt_count = 0;
inline ProcWaypointList appr_wpt_rows;
inline int appr_wpt_count = 0;

// ---- Airways and the rows of the RTE page

struct RouteViaRow {
    std::string to;    // ident of the row's last leg
    std::string via;   // airway, procedure or "DIRECT"
    std::string kind;  // tag of the row's first leg
    int leg = 0;       // index of the TO leg; 1 for an airway or procedure of one leg, 0 for "THEN"
};

inline Table<RouteViaRow, 201> route_via_rows;  // from 1
inline int route_via_count = 0;

inline int airway_target_mod = 0;  // 1 edits go to mod_route (GNS-XLS: a stored plan is open), 0 to FlightPlan

// ---- Waypoint entries and the pending direct-to

inline std::string wpt_entry_text;   // what ParseWaypointEntry reads
inline double pbd_bearing = -1;      // deg, of a place-bearing entry; -1 none
inline double pbd_bearing2 = -1;     // deg, second bearing of a place-bearing/place-bearing entry; -1 none
inline int pbd_distance = 0;         // NM, of a place-bearing/distance entry; 0 none
inline double along_track_dist = 0;  // NM after (positive) or before the fix; 0 none

inline std::string pending_direct_id;  // "DIRECT" while a direct-to waits for EXEC
inline double direct_from_lat = 0;     // where it starts
inline double direct_from_lon = 0;
inline int direct_intercept_latch = 0;  // 1: EXEC allows for the turn onto the direct course

// ---- Holds. A hold belongs to the leg that carries its number in hold_no.

struct HoldPoint {
    double lat = 0;
    double lon = 0;
    std::string name;
    double course = 0;  // deg true, flown from this point on
};

inline constexpr int kHoldTurnRight = 1;
inline constexpr int kHoldTurnLeft = 2;
inline constexpr int kHoldByTime = 1;
inline constexpr int kHoldByDistance = 2;

struct HoldRecord {
    std::string ident;
    int leg = 0;          // index of the fix in FlightPlan; of a hold not yet executed, in mod_route
    int pending_leg = 0;  // above 0 until the hold is executed
    int turn = 0;         // kHoldTurnRight, anything else left
    double leg_dist = 0;  // NM
    double leg_time = 0;  // min
    double inbound = 0;   // deg magnetic
    int timed = 0;        // kHoldByTime or kHoldByDistance
    HoldPoint points[5];  // the fix, then the four corners
};

inline constexpr int kMaxHolds = 10;
inline Table<HoldRecord, kMaxHolds + 1> mod_holds;  // from 1, sorted by leg
inline int mod_holds_count = 0;

// Values of hold_exit.
inline constexpr int kHoldExitNone = 0;
inline constexpr int kHoldExitManual = 1;
inline constexpr int kHoldExitRequested = 2;  // "AUTO" on the GNS-XLS
inline constexpr int kHoldExitLeaving = 3;
inline constexpr int kHoldExitDone = 4;  // the flown hold is gone; the executive sequences and clears this

inline int hold_active = 0;  // 1 once a hold is armed
inline int hold_target = 0;  // the corner flown to, 1 to 4; 0 before entry
inline int hold_prev = 0;    // the corner before it
inline int hold_exit = kHoldExitManual;
inline int hold_delete_pending = 0;  // leg of the hold that the next EXEC deletes; 0 none

}  // namespace corvane
