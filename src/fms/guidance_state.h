// What the executive and the predictions work out: the active leg, the vertical profile and the flight log.
#pragma once

#include <string>

#include "base/table.h"

namespace corvane {

// ---- The active leg

struct ActiveWaypoints {
    std::string FrId;  // the previous leg's ident, or "DIRECT"
    double fr_lat = 0;
    double fr_lon = 0;
    std::string ToId;
    double to_lat = 0;
    double to_lon = 0;
    double mag_course = 0;  // deg, FROM to TO
    int vector_mode = 0;    // GNS-XLS: 0 leg, 1 intercept cancelled, 2 intercept heading, 3 heading select
    double vector_hdg = 0;  // deg magnetic
};

inline Table<ActiveWaypoints, 3> ActWpt;  // only [0] is used

inline double wpt_dist = 0;         // NM to the active fix; -1 once it counts as passed
inline double wpt_crs = 0;          // deg magnetic, aircraft to active fix (published as "lnav_brg")
inline double active_leg_dist = 0;  // NM, FROM to TO
inline double active_leg_crs = 0;   // deg magnetic, FROM to TO (published as "lnav_trk")
inline double next_leg_dist = 0;    // NM, renewed within 10 NM of the active fix
inline double next_leg_crs = 0;     // deg magnetic
inline double commanded_crs = 0;    // deg magnetic, what LNAV steers
inline int last_sent_heading = 0;   // deg, the heading bug that LNAV or a hold sent last
inline double sequencing_dist = 0;  // NM before the fix at which the next leg becomes active

// The executive's last ActiveLegTrackErrors; see TrackErrors.
inline int fix_side = 0;
inline double fix_angle = 0;
inline int xtk_side = 0;
inline double xtk = 0;
inline int hdg_side = 0;
inline double hdg_angle = 0;

// ---- The vertical profile

inline int cruise_alt = 0;       // ft; 0 none
inline int init_cruise_alt = 0;  // ft, the cruise altitude before the first descent

// The values before the last entry on a GNLU page, which ERASE restores and EXEC forgets; 0 none.
inline int saved_cruise_alt = 0;
inline double saved_climb_ias = 0, saved_cruise_ias = 0, saved_descent_ias = 0;
inline double saved_climb_mach = 0, saved_cruise_mach = 0, saved_descent_mach = 0;

inline int toc = 0;       // 1 once the top of climb is passed
inline int init_toc = 0;  // 1 once the first one is
inline double toc_lat = 0;
inline double toc_lon = 0;
inline int toc_stpos = 0;
inline int toc_leg = 0;         // first leg from the active one whose segment holds it; 0 none
inline int toc_climb_dist = 0;  // NM from the origin

inline int tod = 0;       // 1 once the top of descent is passed
inline int init_tod = 0;  // 1 once the first one is
inline double tod_lat = 0;
inline double tod_lon = 0;
inline int tod_stpos = 0;
inline int tod_leg = 0;
inline double tod_rod = 0;  // ft/min, planned rate of descent

// The descent path starts here: at the top of descent, later at the last restriction passed.
inline double vnav_ref_lat = 0;
inline double vnav_ref_lon = 0;
inline double gnsxls_tod_alt = 0;  // ft

// The VNAV target.
inline double bod_lat = 0;
inline double bod_lon = 0;
inline double cross_at_elev = 0;  // ft

// Distances in NM along the route.
inline double dist_to_dest = 0;
inline double dist_to_toc = 0;
inline double dist_to_tod = 0;
inline double dist_to_bod = 0;
inline double vnav_target_dist = 0;  // to the top of climb, top of descent or bottom of descent, whichever is next
inline double tod_dist_to_dest = 0;  // from the reference point
inline double tod_to_bod_dist = 0;   // from the reference point
inline double dist_since_ref = 0;

inline double dest_crs = 0;       // deg true, aircraft direct to the destination
inline double tod_dest_crs = 0;   // deg magnetic, top of descent direct to the destination
inline double vnav_path_alt = 0;  // ft, the descent path at present position

// ---- The flight log

inline constexpr int kFlightBeforeTakeoff = 0;
inline constexpr int kFlightAirborne = 1;
inline constexpr int kFlightLanded = 2;
inline int flight_phase = kFlightBeforeTakeoff;

inline std::string takeoff_time_text;  // "hh:mm" UTC
inline std::string landing_time_text;
inline double takeoff_utc_hour = 0;
inline double takeoff_utc_minute = 0;

struct PassedWaypoint {
    std::string ident;
    double alt = 0;    // ft
    std::string time;  // "hhmmZ"
    double fuel = 0;   // lb
};

inline PassedWaypoint last_passed_wpt;

// 1 once the executive has paused the host or slowed it down; arming the option on its VNAV page clears it.
inline int pause_at_tod_done = 0, one_x_at_tod_done = 0, pause_at_dist_done = 0;

}  // namespace corvane
