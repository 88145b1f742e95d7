// The GNS-XLS's page, keys and power state, and what its pages share with each other, the keyboard, the route logic
// and the files. The later series writes some of these too, and never shows them. Sub-pages count from 1.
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
// 1 to 10, as each page assigns them: 0 idle, 1 chosen, 2 confirmed or editing
inline Table<int, 11> gnsxls_line_stage;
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

// INITIALIZATION
inline double init_pos_lat = 0, init_pos_lon = 0;  // deg; a latitude of 0 is no position

// FPL
inline constexpr int kFplViewActive = 1, kFplViewStored = 2, kFplViewCompanyRoutes = 3;
inline int gnsxls_fpl_view = 0;
inline int gnsxls_fpl_subpage = 1, gnsxls_fpl_pages = 1;  // ACTIVE FPL
inline int gnsxls_fpl_list_subpage = 1;                   // FLIGHT PLAN LIST
inline int gnsxls_fpl_plan_subpage = 1;                   // the open stored plan
inline constexpr int kFplColumnEte = 1, kFplColumnEta = 2, kFplColumnDis = 3, kFplColumnAlt = 4;
inline int gnsxls_fpl_column = kFplColumnEte;        // what the value column shows
inline int gnsxls_fpl_column_saved = kFplColumnEte;  // the choice last confirmed
inline int gnsxls_fpl_clear_request = 0;             // 1: "DELETE?" is armed on the selected leg

// The file names offered for saving, without their extensions
inline std::string default_fpl_name, default_panel_name;

// SAVED PANELS LIST
inline constexpr int kSavedPanelsPerPage = 8;
inline int gnsxls_panels_subpage = 1, gnsxls_panels_pages = 1;

// DIRECT; the last sub-page lists the closest airports
inline int gnsxls_direct_subpage = 1, gnsxls_direct_pages = 2;

// NAVIGATION
inline constexpr int kGnsxlsNavPages = 4;
inline int gnsxls_nav_subpage = 1;
inline constexpr int kNavShowsEta = 1, kNavShowsAlt = 2;
inline int gnsxls_nav_eta_alt_mode = kNavShowsEta;  // right field of the TO row
inline constexpr int kLnavNoChoice = 0, kLnavChoiceOn = 1, kLnavChoiceOff = 2;
inline int gnsxls_nav_lnav_choice = kLnavNoChoice;
inline int gnsxls_nav_from_leg = 0, gnsxls_nav_to_leg = 1;  // in FlightPlan

// HEADING VECTOR
inline constexpr int kVectorCancelled = 1, kVectorIntercept = 2, kVectorHeadingSelect = 3;  // ActWpt's vector_mode
inline double hdg_select_value = -1;  // deg magnetic; below 0 none
inline double intercept_course = -1;  // deg magnetic; -1 none
inline int intercept_pending = 0;     // 1: a point is computed and "OK? ENTER" offered; -1 once it is used
inline int intercept_failed = 0;      // 1: "NO COURSE INTERCEPT"
inline constexpr int kHdgvecCancel = 0, kHdgvecHdgSelect = 1, kHdgvecIntercept = 2;
inline int gnsxls_hdgvec_selection = kHdgvecCancel;  // the action being chosen
inline std::string gnsxls_hdgvec_suffix;             // "?" once CLR has stepped it
inline int gnsxls_hdgvec_to_leg = 0;                 // in FlightPlan
inline std::string gnsxls_hdgvec_to_ident;

// VNAV
inline int gnsxls_vnav_subpage = 1, gnsxls_vnav_pages = 2;

// TUNE
inline constexpr int kTuneCommPage = 1, kTuneNavPage = 2, kTuneXpdrAdfPage = 3;
inline int gnsxls_tune_subpage = kTuneCommPage;

// DATABASE WPT
inline int gnsxls_wpt_candidate_index = 0;  // the chosen row of wpt_candidates
inline int gnsxls_dbwpt_subpage = 0;        // the number in the title
inline std::string gnsxls_flyover_text;     // "YES", "NO" or empty; on the two pages below too

// OFFSET WPT, primed by the FPL page. Dashes are none; an `_edit` is the field while it is typed.
inline std::string offset_base_ident;
inline int gnsxls_offset_index = 0;                     // the row of wpt_candidates shown
inline std::string offset_brg_text, offset_brg_edit;    // deg magnetic
inline std::string offset_dist_text, offset_dist_edit;  // NM
inline std::string offset_lat_text, offset_lon_text;

// PILOT ENTERED WPT, primed by the FPL page
inline std::string pilot_wpt_name;
inline std::string pilot_wpt_lat_text, pilot_wpt_lon_text;  // dashes until begun
inline double pilot_wpt_lat = 0, pilot_wpt_lon = 0;         // deg; 0 not entered

// AIRWAY, primed by LookupAirway
inline std::string airway_name_text;  // ends in " (N/A)" when the lookup failed
inline int airway_subpage = 0;        // from 1, 16 fixes each
inline int airway_pick = 0;           // the marked row

// DEPARTURE, ARRIVAL and APCH: 1 while the page lists the chosen procedure's waypoints
inline int gnsxls_sid_wpts_shown = 0, gnsxls_star_wpts_shown = 0, gnsxls_apch_wpts_shown = 0;
inline int gnsxls_dep_list_page = 1, gnsxls_arr_list_page = 1, gnsxls_apch_list_page = 1;
inline int gnsxls_apt_not_found = 0;  // 1 after an airport entry that failed
inline int gnsxls_appr_index = 0;     // highlighted row of the approach list
inline int sel_appr_trans_index = 0;  // and of the approach transition list
// The working choice of procedure; those of runway, transition and approach are in fms/state.h.
inline std::string SelSidId = "------", SelStarId = "------";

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
// The fields while they are typed
inline std::string hold_inbound_edit = "   ", hold_time_edit = " . ", hold_dist_edit = "  . ";
inline int hold_exit_choice = 1;  // 1 MANUAL, 2 AUTO
// Both of the last two show "OK? ENTER"; the HOLD key sets the last for a leg that has a hold.
inline constexpr int kHoldNotOffered = 0, kHoldOffered = 1, kHoldExists = 2;
inline int hold_confirm = kHoldNotOffered;

// PLAN
inline constexpr int kGnsxlsPlanPages = 10;
inline int gnsxls_plan_subpage = 1;
inline double gnsxls_basic_op_wt = 0, gnsxls_payload = 0;  // lb

}  // namespace corvane
