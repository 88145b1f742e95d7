// The GNLU's page, keys and scratchpad, and the page state that the route logic, the map and the files also use.
#pragma once

#include <array>
#include <string>

#include "base/table.h"

namespace corvane {

// Values of gnlu_page; panel-state files keep them. Any other value draws nothing.
namespace GnluPageId {
enum : int {
    StoredFlightPlans = 1,
    PerfInit = 3,
    RteLegs = 6,
    SelectWaypoint = 9,
    Departures = 10,
    Arrivals = 11,
    ApproachRef = 12,
    Vnav = 15,
    Rte = 22,
    InitRefIndex = 23,
    DepArrIndex = 24,
    Ident = 25,
    PosInit = 26,
    TakeoffRef = 27,
    RefNavData = 28,
    Progress = 33,
    FixInfo = 37,
    RteHold = 39,
    NavRadio = 50,
    StoredPanels = 53,
    AnnStatus = 55,
};
}

// Values of gnlu_lsk_pressed.
namespace GnluLsk {
enum : int { None, L1, L2, L3, L4, L5, L6, R1, R2, R3, R4, R5, R6 };
}

inline int gnlu_page = GnluPageId::Ident;

// The bottom line. The GNS-XLS shows the message too.
inline std::string gnlu_scratchpad;
inline std::string gnlu_scratchpad_msg;  // shown in place of the scratchpad while it is not empty

// One-shot keys: set by the keyboard, cleared when a page has been drawn.
inline int gnlu_lsk_pressed = GnluLsk::None;
inline int gnlu_prev_key = 0, gnlu_next_key = 0;
inline int gnlu_legs_key = 0, gnlu_hold_key = 0, gnlu_rte_key = 0;

// Sub-pages, from 1
inline constexpr int kVnavClimbPage = 1, kVnavCruisePage = 2, kVnavDescentPage = 3;
inline int gnlu_vnav_subpage = kVnavClimbPage;
inline int gnlu_progress_subpage = 1, gnlu_perf_subpage = 1, gnlu_rte_subpage = 1, gnlu_legs_subpage = 1;
inline int gnlu_fix_subpage = 1;
inline int gnlu_hold_subpage = 1;     // the place in mod_holds of the hold shown
inline int gnlu_hold_page_count = 0;  // kept by AddHold and DeleteHold
inline int gnlu_dep_subpage = 1, gnlu_arr_subpage = 1;

// RTE
inline std::string gnlu_coroute = "----------";
inline std::string fms_fltno;

// RTE LEGS; a leg of 0 is none
inline constexpr int kLegsNoPrompt = 0, kLegsInterceptPrompt = 1, kLegsHoldAtPrompt = 2;
inline int gnlu_hold_mode = kLegsNoPrompt;  // a direct-to opens the intercept prompt
inline int gnlu_intc_leg = 0;               // chosen for an intercept course
inline int gnlu_hold_leg = 0;               // chosen for a new hold
inline int gnlu_map_ctr_leg = 0;            // at the centre of the EHSI's plan mode

// SELECT WAYPOINT
inline int gnlu_selwpt_subpage = 1;
inline int gnlu_select_wpt_return_page = 0;  // the page that asked
inline int gnlu_sel_wpt_leg = 0;             // the leg or RTE row that the choice is for; below 1 none
inline int hold_fix_candidate = 0;           // the candidate chosen as the fix of a new hold

// DEPARTURES and ARRIVALS: 1 once chosen. The SID and STAR flags are 2 when the page was opened again after that.
inline int gnlu_sid_sel_flag = 0, gnlu_sid_trans_sel_flag = 0, gnlu_dep_rwy_sel_flag = 0;
inline int gnlu_star_sel_flag = 0, gnlu_star_trans_sel_flag = 0, gnlu_dest_rwy_sel_flag = 0;
inline int gnlu_appr_sel_flag = 0, gnlu_appr_trans_sel_flag = 0;
inline int sel_appr_index = 0;          // row of the chosen approach, from 1
inline int appr_trans_sel_lst_pos = 0;  // row of the chosen approach transition, from 1

// PERF INIT; only the pages read these
inline constexpr double kNoTemperature = -999;
inline int crz_wind_dir = 0, crz_wind_spd = 0;  // deg, kt
inline double isa_dev = 30;                     // deg C, at cruise altitude
inline double tc_oat = -30;                     // deg C, at the top of climb

// FIX INFO
struct FixRadialDistance {
    double radial = 0;    // deg magnetic; 0 not set
    double distance = 0;  // NM; 0 not set
};

struct FixInfoEntry {
    std::string ident;        // empty: no fix
    double lat = 0, lon = 0;  // deg
    std::string type;         // "V", "N" or another
    std::array<FixRadialDistance, 3> pairs{};
};

inline Table<FixInfoEntry, 3> fix_info;  // 1 and 2, one for each sub-page

// The reference fix of REF NAV DATA
inline constexpr char kNoRefWpt[] = "----";  // ident before the first lookup
inline std::string ref_wpt_ident, ref_wpt_type, ref_wpt_freq, ref_wpt_elev;
inline double ref_wpt_lat = 0, ref_wpt_lon = 0;  // deg

// Only the panel state reads these two
inline int ldg_flaps = 0;  // deg; EXEC copies LdgFlaps here
inline int cost_index = 0;

}  // namespace corvane
