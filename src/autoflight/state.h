// State of the autopilot, flight director, autothrottle and performance logic. Flags are 0 or 1.
#pragma once

#include <string>

#include "base/table.h"

namespace corvane {

// Autopilot engagement
inline int ap1 = 0;
inline int ap2 = 0;
inline int apdisc_bar = 0;          // the disconnect bar is down
inline int apdisc_bar_timer = 0;    // s until it springs back
inline int ap_disc_lamp_timer = 0;  // frames of warning left after the autopilot dropped out
inline int at_disc_lamp_timer = 0;  // the same for the autothrottle

// Glareshield selectors
inline double hdg_window_val = 0;  // deg
inline double alt_window_val = 0;  // ft
inline double ap_spdbug = 0;       // kt; the executive samples it from the host
inline double ap_mach_bug = 0;     // Mach; likewise
inline double crs_dir = 0;         // deg; only carried by the panel state
inline int hold_mode = 0;          // only read from a panel state
inline int split_knob_pos = 0;     // NAV source knob: 0 NAV 1, 1 GPS, 2 receivers crossed

// Lateral modes
inline int hdg_sel_mode = 0;       // fly the heading window
inline int hdg_hold_mode = 0;      // fly the heading that was caught at engagement
inline int hdg_bug_echo_skip = 0;  // the next heading-bug event is our own
inline int lnav = 0;
inline int loc_mode = 0;   // VOR/LOC armed, front course
inline int bloc_mode = 0;  // back course
inline int app_mode = 0;
inline int loc_capture = 0;
inline int gs_capture = 0;
inline int kvgp_mode = 0;  // the host's GPS steers

// LNAV intercept of the active leg
inline int lnav_init_mode = 0;    // 1 while it is being flown
inline double lnav_init_lat = 0;  // deg, where it began
inline double lnav_init_lon = 0;
inline double lnav_join_trk_lat = 0;  // deg, where it joins the leg
inline double lnav_join_trk_lon = 0;
inline double lnav_join_trk = 0;       // deg magnetic, the heading flown
inline double lnav_join_true_crs = 0;  // deg true, from the start to the join point
inline double lnav_join_dist = 0;      // NM, from the start to the join point
inline double lnav_cdi = 0;            // -127..127 for 5 NM either side

// Attitude holds and the autopilot control unit
inline int ap_pitch_hold = 0;
inline double ap_pitch_hold_val = 0;  // deg, positive nose down
inline int ap_bank_hold = 0;
inline double ap_bank_target = 0;  // deg, positive left
inline int ap_turb_mode = 0;
inline int ap_yd_annun_mode = 1;
inline int ap_pitch_switch = 0;        // 0 centre, 1 down, 2 up
inline int ap_pitch_switch_timer = 0;  // frames until it centres
inline int ap_roll_switch = 4;         // 1 full left .. 4 centre .. 7 full right

// Vertical modes
inline constexpr int kVertNone = 0, kVertVs = 1, kVertAltitude = 2, kVertApproach = 3;
inline int vert_mode = kVertNone;  // as the autothrottle sees it; VNAV counts as VS
inline int alt_hold_mode = 0;
inline int vs_hold_mode = 0;
inline int flch = 0;                // level change
inline int spd_hold_vs_active = 0;  // a level change has handed over to VS or altitude hold
inline int alt_alert_band = 0;      // 50 to 250 ft from the selected altitude
inline int takeoff_mode = 0;        // from the ground up to 2000 ft radio altitude
inline int to_pitch_mode = 0;       // the flight director commands the take-off pitch
inline int to_vs_set = 0;           // the take-off climb rate has been sent

// Speed and thrust modes
inline constexpr int kSpeedIas = 0, kSpeedMach = 1;
inline int speed_mode_select = kSpeedIas;
inline int spd_hold_mode = 0;
inline int thrust_hold = 0;
inline int go_around_flag = 0;      // from TOGA until the levers reach their position
inline double thr_hold_pos = 0;     // commanded lever position, 0..16383
inline int retard_annun = 0;        // "RETARD" is shown
inline int retard_annun_timer = 0;  // frames; the systems model lowers it and then clears retard_annun

// Speed on pitch
inline constexpr int kSpdHoldCycleStart = 21;
inline double target_ias = 0;      // kt
inline double target_mach = 0;     // 0 when the target is an IAS
inline double spd_hold_vs = 0;     // ft/min, last computed
inline double spd_hold_error = 0;  // kt, last computed; for the log
inline int g_vs_chg = 0;           // which rule computed spd_hold_vs; for the log
inline int spd_hold_cycle = 0;     // calls, 0..17
inline Table<double, 16> ias_lst;  // kt, newest first
inline double t_gsp_diff_avg = 0;  // kt per sample, positive accelerating; the systems model writes it too

// VNAV
inline constexpr int kNothingSent = -999;
inline int vnav = 0;
inline int vnav_armed = 0;
inline int vnav_activate = 0;        // has been activated since load
inline int panel_vnav_activate = 0;  // a panel state has just restored it
inline int vnav_set_spd_flag = 0;    // the speed for this stretch has been set
inline int clb_spd_rest_active = 0;
inline int desc_spd_rest_active = 0;
inline double vnav_last_set_spd = kNothingSent;  // kt
inline double vnav_mach_sent = kNothingSent;
inline double l_cross_at_elev = 0;   // ft, the crossing that the descent aims at
inline double l_cross_at_range = 0;  // NM to it
inline int drag_msg_time = 0;        // s, when "DRAG REQUIRED" last came or went
inline double vnav_req_fpm = 0;      // ft/min of descent needed
inline int vnav_set_vs = 0;          // ft/min, negative down
inline int vnav_prev_set_vs = 0;     // ft/min, last sent

// Autoland
inline constexpr int kAutolandOff = 0, kAutolandArmed = 1, kAutolandApproach = 2, kAutolandFlare = 3,
                     kAutolandRollout = 4;
inline int autoland_mode = kAutolandOff;
inline int autoland_spoiler_flag = 0;
inline int autoland_retard_done = 0;
inline int autoland_cmd = 0;        // last action; for the log
inline int autoland_pitch_cmd = 0;  // pitch step of this run; for the log

// Locks on the pilot's axes
inline int throttle_locked = 0;
inline int throttle_relock_timer = 0;    // frame cycles for which the lock is renewed
inline int throttle_relock_request = 0;  // the key hook locks again at the next throttle-set event

// Flight-data log
inline int route_logged = 0;
inline int wpt_passed_flag = 0;

// Take-off and landing speeds, kt; 0 when not set
inline int v1 = 0;
inline int vr = 0;
inline int v2 = 0;
inline int vref = 0;
inline int vcross = 0;
inline int vdot = 0;
inline int to_flaps = 0;  // deg: 18, 24 or 30
inline constexpr int kTakeoffBugs = 1, kLandingBugs = 2;
inline int set_spd_bugs_flag = 0;    // the bugs last set, 0 none
inline double zero_fuel_weight = 0;  // lb

// Thrust rating panel and thrust management
inline int trp_n1_mode = 1;             // 1 TO MAX, 2 TO REDU, 3 MCT, 4 CLB MAX, 5 CLB NRM
inline int trp_knob_pos = 1;            // 1 N1 limit, 2 assumed temperature, 3 V1, 4 vcross, 5 vdot
inline double trp_assumed_temp = -999;  // deg C; -999 when not set
inline double trp_n1_ref = 0;           // % N1
inline int trp_v1 = 0;                  // kt; 0 when not set
inline int trp_aux_state = 0;           // 0 dark, 1 and 2 the indicator's two images
inline double kv_n1_ref = 0;            // % N1, as set in the 3D cockpit
inline double tms_thr_pred = 0;         // lever position that should give it, 0 idle .. 1 full

}  // namespace corvane
