// ERASE: the pending modification is thrown away.
#include <algorithm>

#include "base/number.h"
#include "files/state.h"
#include "fms/airway_legs.h"
#include "fms/guidance_state.h"
#include "fms/holds.h"
#include "fms/procedures.h"
#include "fms/route.h"
#include "fms/route_edit.h"
#include "fms/state.h"
#include "gnlu/state.h"
#include "link/config.h"
#include "navdb/navdb.h"

namespace corvane {
namespace {

// Takes back the copies that CommitSelections made at the last EXEC. The two lists of Exec
// variables must match: a selection added there and not here would survive ERASE.
void RestoreSelections() {
    TmpDepAptId = TmpDestAptId = "";
    TmpDepAptRwyId = kNoSelection;
    SidId = ExecSidId;
    SidTransId = ExecSidTransId;
    DepAptRwyId = ExecDepAptRwyId;
    StarId = ExecStarId;
    StarTransId = ExecStarTransId;
    DestAptRwyId = ExecDestAptRwyId;
    sel_appr_index = exec_sel_appr_index;
    appr_trans_sel_lst_pos = exec_appr_trans_sel_lst_pos;
}

// The modification may have loaded another airport into the block.
void RestoreAirport(const RouteLeg& leg, int block, std::string& id) {
    if (!is_airport(leg) || is_runway_ident(leg.ident) || leg.ident == airport_data[block].ident) return;
    id = leg.ident;
    LoadAirport(id, block);
}

// Reads FlightPlan, which an edit of mod_route leaves alone. It needs DepAptRwyId as
// RestoreSelections put it back, because the runway position is looked up by that ident; without a
// match the position stays as it was.
void RestoreAirports() {
    if (flight_plan_last >= 0) RestoreAirport(FlightPlan[0], kDepartureBlock, DepAptId);
    // A plan with a single leg has only an origin, so index 0 is never taken for the destination
    // as well.
    if (flight_plan_last >= 1) RestoreAirport(FlightPlan[flight_plan_last], kDestinationBlock, DestAptId);
    const AirportData& origin = departure_airport();
    for (int i = 1; i <= origin.rwy_count; ++i)
        if (origin.runways[i].ident == DepAptRwyId) fms_dep_rwy_pos = i;
}

// The lists are rebuilt only for the page on display, but the selection flags are cleared whatever
// page is shown.
void ResetProcedurePages() {
    if (gnlu_page == GnluPageId::Departures) {
        gnlu_dep_subpage = 1;
        BuildSidList(kNoSelection, kNoSelection);
        FilterSidsByRunway(kNoSelection);
    }
    if (gnlu_page == GnluPageId::Arrivals) {
        gnlu_arr_subpage = 1;
        BuildStarList(kNoSelection, kNoSelection);
        FilterStarsByRunway(kNoSelection);
    }
    gnlu_sid_sel_flag = gnlu_sid_trans_sel_flag = gnlu_dep_rwy_sel_flag = 0;
    gnlu_star_sel_flag = gnlu_star_trans_sel_flag = gnlu_dest_rwy_sel_flag = 0;
    gnlu_appr_sel_flag = gnlu_appr_trans_sel_flag = 0;
}

// Speed and Mach are saved and restored as a pair, and one positive value is enough: a saved 290
// with Mach 0 puts back both. Zeroes mean that no edit is pending, so clearing them makes a second
// ERASE leave the speeds alone.
void RestoreSpeed(int& ias, double& mach, double& saved_ias, double& saved_mach) {
    if (saved_ias <= 0 && saved_mach <= 0) return;
    ias = to_int(saved_ias);
    mach = saved_mach;
    saved_ias = saved_mach = 0;
}

void RestoreProfile() {
    RestoreSpeed(climb_ias, climb_mach, saved_climb_ias, saved_climb_mach);
    RestoreSpeed(cruise_ias, cruise_mach, saved_cruise_ias, saved_cruise_mach);
    RestoreSpeed(descent_ias, descent_mach, saved_descent_ias, saved_descent_mach);
    if (saved_cruise_alt > 0) cruise_alt = saved_cruise_alt;
    // The route file's altitude goes too, or the next EXEC would apply it in
    // ActivateModifiedRoute.
    saved_cruise_alt = route_file_cruise_alt = 0;
}

// A state at or beyond kRouteActive falls back to it. Below that, the state is kept or raised to
// kRouteBuilding when the airports are entered, and is kRouteNone otherwise.
void SettleRouteState() {
    if (fms_fpln_active >= kRouteActive)
        fms_fpln_active = kRouteActive;
    else
        fms_fpln_active = RouteAirportsEntered() ? std::max(fms_fpln_active, kRouteBuilding) : kRouteNone;
}

}  // namespace

// The order matters. Selections come before airports, whose runway lookup uses them, and the
// active route is copied before BuildRouteViaList, which derives its rows from mod_route.
void FmsErase() {
    gnlu_hold_mode = kLegsNoPrompt;
    pending_direct_id.clear();
    direct_intercept_latch = 0;
    hold_delete_pending = 0;
    mod_stpos = 0;

    RestoreSelections();
    RestoreAirports();
    ResetProcedurePages();
    RestoreProfile();
    CommitHoldLegIndex();
    CopyActiveToModRoute();
    BuildRouteViaList();
    SettleRouteState();
}

}  // namespace corvane
