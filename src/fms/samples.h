// What the flight-management executive samples from the host, and the frame phases that it counts.
#pragma once

namespace corvane {

inline double fms_last_tick = -999;  // host tick of the last run
inline int fms_run_count = 0;        // held at 2500
inline int global_flash_ctr = 0;     // frame phase, 0 to 17
inline int global_flash_2_ctr = 0;   // frame phase, 0 to 35

// ---- On every call

inline double fms_ground_speed = 0;    // kt
inline double indicated_altitude = 0;  // ft

namespace aircraft {
inline double ias = 0;  // kt, smoothed
inline double lat = 0;  // deg; this and all below once per run
inline double lon = 0;  // deg
inline double hdg = 0;  // deg magnetic
}  // namespace aircraft

// ---- On every run

inline double true_heading_sampled = 0;  // deg
inline double trk_mag = 0;               // deg magnetic, heading less drift
inline double pitch_sampled = 0;         // deg, positive nose down
inline double pitch_rate_sampled = 0;    // deg since the previous run
inline double bank_angle_sampled = 0;    // deg
inline double vs_sampled = 0;            // ft/min
inline double mach_sampled = 0;
inline double ra_ft_sampled = 0;  // ft, radio altitude less 5

inline double fd_pitch_sampled = 0;      // deg, the host's flight director
inline double fd_bank_sampled = 0;       // deg
inline double alt_selected_sampled = 0;  // ft, the host autopilot's targets
inline double ap_vs_sampled = 0;         // ft/min
inline double heading_bug_sampled = 0;   // deg magnetic
inline double ap_mach_hold_sampled = 0;  // 1.0 on

inline double vor1_obs_sampled = 0;      // deg
inline double vor1_needle_sampled = 0;   // -127 to 127
inline double vor1_bearing_sampled = 0;  // deg, relative
inline double gs1_needle_sampled = 0;    // NAV 1 glideslope, -127 to 127
inline double vor2_obs_sampled = 0;
inline double vor2_needle_sampled = 0;
inline double vor2_bearing_sampled = 0;

inline double wind_speed_sampled = 0;  // kt
inline double wind_dir_sampled = 0;    // deg true
inline double wind_dir_mag = 0;        // deg magnetic
inline double wind_head_comp = 0;      // kt, head wind positive
inline double wind_cross_comp = 0;     // kt, from the right positive
inline double sampled_tas = 0;         // kt, ground speed plus head wind; 0 at 25 kt or less

// ---- On phases 0 and 8; the flags are 1 when on

inline double ap_master_sampled = 0;
inline double at_arm_sampled = 0;
inline double ap_spd_hold_sampled = 0;
inline double althold_sampled = 0;
inline int heading_hold_sampled = 0;
inline double sim_rate_sampled = 0;  // 1 is real time

// ---- On phases 0, 4, 8 and 12

inline double adf_signal_sampled = 0;
inline double adf_needle_sampled = 0;     // deg, relative
inline double dme1_distance_sampled = 0;  // NM

// ---- On phase 0

inline int host_avionics_master = 0;
inline double mag_var_used = 0;  // deg, east positive: magnetic = true - mag_var_used
inline double sampled_utc_hour = 0;
inline double sampled_utc_minute = 0;

}  // namespace corvane
