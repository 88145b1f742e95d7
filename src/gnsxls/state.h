// The GNS-XLS's page, keys and power state, and the page state that the route logic and the files also use.
// The later series writes these too, and never shows them.
#pragma once

#include <string>

#include "base/table.h"

namespace corvane {

// Values of gnsxls_page; panel-state files keep them. Any other value draws nothing.
namespace GnsxlsPageId {
enum : int {
    SelfTest = 0,  // also the turning-off screen
    Fpl = 1,
    Direct = 7,
    DatabaseWpt = 8,
    Navigation = 9,
    Departure = 10,
    Arrival = 11,
    Apch = 12,
    Airway = 13,
    SaveActiveFpl = 14,
    Vnav = 15,
    VnavData = 16,
    HoldingPattern = 18,
    Plan = 19,
    PilotEnteredWpt = 20,
    OffsetWpt = 21,
    Initialization = 48,
    Afis = 50,
    HeadingVector = 51,
    Tune = 52,
    SavedPanelsList = 53,
    SavePanelState = 54,
};
}

// Values of gnsxls_lsk_pressed.
namespace GnsxlsLsk {
enum : int { None = 0, L1 = 1, L2, L3, L4, L5, R1 = 7, R2, R3, R4, R5 };
}

inline int gnsxls_page = GnsxlsPageId::SelfTest;
inline int gnsxls_prev_page = GnsxlsPageId::SelfTest;  // the page to come back to

// Keys. The four one-shots are cleared after each drawn page, the rest by ClearGnsxlsLineFlags.
inline int gnsxls_enter_key = 0, gnsxls_clear_key = 0, gnsxls_prev_key = 0, gnsxls_next_key = 0;
inline int gnsxls_lsk_pressed = GnsxlsLsk::None;
inline Table<int, 11>
    gnsxls_line_stage;           // 1 to 10, as each page assigns them: 0 idle, 1 chosen, 2 confirmed or editing
inline int gnsxls_proc_row = 1;  // highlighted row of DEPARTURE, ARRIVAL and APCH

// The entry line
inline std::string gnsxls_entry;
inline int gnsxls_entry_mode = 0;   // 1 while a field is being edited
inline int gnsxls_entry_fresh = 1;  // 1: it holds an offered value, which the first character typed replaces

// Power
inline constexpr int kGnsxlsOff = 0, kGnsxlsOn = 1, kGnsxlsSelfTest = 2;
inline constexpr int kGnsxlsNoScreen = 0, kGnsxlsSelfTestScreen = 1, kGnsxlsTurningOffScreen = 3;
inline int gnsxls_mode = kGnsxlsOff;
inline int gnsxls_on_press = kGnsxlsNoScreen;  // what page 0 shows
inline int gns_st_cnt = 0;                     // ticks of the self test; 0 idle
inline int gnsxls_off_cnt = 0;                 // ticks for which the power key has been held; 0 idle
inline int fms_initialization = 0;             // 1 once INITIALIZATION is confirmed; the page keys wait for it

// FPL
inline constexpr int kFplViewActive = 1, kFplViewStored = 2, kFplViewCompanyRoutes = 3;
inline int gnsxls_fpl_view = 0;

// DATABASE WPT
inline int gnsxls_wpt_candidate_index = 0;  // the chosen row of wpt_candidates

// AIRWAY, primed by LookupAirway
inline std::string airway_name_text;  // ends in " (N/A)" when the lookup failed
inline int airway_subpage = 0;        // from 1, 16 fixes each
inline int airway_pick = 0;           // the marked row

// DEPARTURE, ARRIVAL and APCH: 1 while the page lists the chosen procedure's waypoints
inline int gnsxls_sid_wpts_shown = 0, gnsxls_star_wpts_shown = 0, gnsxls_apch_wpts_shown = 0;

// The approach of the active route, and the selections of the modified route; "------" is none
inline std::string ActApprId, ActApprTransId;
inline std::string ModDepAptId = "------", ModDestAptId = "------";
inline std::string ModSidId, ModSidTransId;
inline std::string ModStarId, ModStarTransId, ModDestAptRwyId;
inline std::string ModApprId, ModApprTransId;

// HOLDING PATTERN: the committed entries, from which AddHold makes the hold in the classic series
inline std::string hold_inbound_text = "   ";  // deg magnetic
inline std::string hold_time_text = " . ";     // min
inline std::string hold_dist_text = "  . ";    // NM
inline int hold_turn_dir = 1;                  // 1 right, 2 left
inline int hold_leg_kind = 1;                  // 1 timed, 2 by distance

// PLAN
inline double gnsxls_basic_op_wt = 0, gnsxls_payload = 0;  // lb

}  // namespace corvane
