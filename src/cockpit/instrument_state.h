// The settings of the instruments, the display controls and the radios. A control's named variable has the name of its
// global unless one is quoted.
#pragma once

#include <string>

namespace corvane {

// EFIS control panel.
inline constexpr int kEhsiFullCompass = 1, kEhsiMap = 2, kEhsiPlan = 3, kEhsiArc = 4;
inline int ehsi_mode = kEhsiMap;
inline double ehsi_rng = 40;      // NM: 10, 20, 40, 80, 160 or 320
inline int ehsi_brg_ptr = 0;      // 0 off, 1 VOR, 2 ADF, 4 waypoint
inline int ehsi_crs_mode = 0;     // 0 off, 1 VOR/LOC, 3 FMS; the configuration can preset it
inline int ehsi_nav_source = 0;   // 0 none, 1 to 3
inline int ehsi_data_select = 0;  // 0 none, 1 ground speed, 2 wind, 3 distance, 4 ETA
inline int ehsi_show_airports = 0, ehsi_show_fixes = 0, ehsi_show_navaids = 0;

// Display brightness, 0 to 1. The displays go dark without power and warm up to their knobs.
inline double pfd_brt_knob = 1, nd_brt_knob = 1;  // "kv_pfd_brt", "kv_nd_brt"
inline double eadi_brightness = 0, ehsi_brightness = 0;
inline int dh_display_timer = 0;  // frames for which the EADI shows the decision height after a change

// Manual N1 references, percent, and the buttons that select them ("n1_set_button1" and so on).
inline double trp_n1_ref1 = 97, trp_n1_ref2 = 97, trp_n1_ref3 = 97, trp_n1_ref4 = 97;
inline int n1_set_button1_pos = 0, n1_set_button2_pos = 0, n1_set_button3_pos = 0, n1_set_button4_pos = 0;

// Landing-mode buttons.
inline int landing_flap_select = 33;  // deg, 24 or 33
inline int sapp_selected = 0;         // steep approach

// 1 left outer, 2 left inner, 3 hottest, 4 right inner, 5 right outer; "brake_temp_annun".
inline int brake_temp_display = 0;

// The clock's elapsed time.
inline constexpr int kChronoReset = 0, kChronoRun = 1, kChronoHold = 2;
inline int chrono_state = kChronoReset;
inline int chrono_hours = 0, chrono_minutes = 0, chrono_seconds = 0;

// RDMI pointers, 0 VOR and 1 ADF; "rdmi_needle_one", "rdmi_needle_two".
inline int adfvor1_switch = 0, adfvor2_switch = 0;

// Inertial reference.
inline int irs1_switch = 1, irs2_switch = 1;        // "irs1_knob", "irs2_knob"
inline int irs1 = 1, irs2 = 1;                      // 1 once aligned
inline int irs1_align_ctr = 0, irs2_align_ctr = 0;  // ticks at a standstill still needed

// Audio panel.
inline int vor_knob = 0;  // 0 off, 1 VOR 1, 2 VOR 2
inline int dme_knob = 0;  // 0 DME 1, 1 off, 2 DME 2
inline int mkr_knob = 0;
inline int adf1_switch = 0, adf2_switch = 0;  // "adf1_knob", "adf2_knob"
inline int vhf2_active = 0;                   // 0 transmits on VHF 1, 1 on VHF 2

// Radio panel.
inline int adf1_knob_pos = 0, adf2_knob_pos = 0;  // mode switches; they too write "adf1_knob" and "adf2_knob"
inline int tcas_knob = 1;                         // 0 standby, 1 transponder on, 2 TCAS on
inline double vsi_tcas_rng = 10;                  // NM
inline int xpdr_ident_ctr = 0;                    // frames of IDENT to go
// What each NAV control head has tuned while the receivers are crossed: "%3.2f" MHz, at most 15 characters.
inline std::string last_nav1_freq, last_nav2_freq;
inline int nav_obs_sync_pending = 0;  // 1 when the host's own controls have changed a course

}  // namespace corvane
