// The route state, and clearing and copying routes.
#include "fms/route.h"

#include "files/files.h"
#include "files/state.h"
#include "fms/guidance_state.h"
#include "fms/holds.h"
#include "fms/route_edit.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "gnsxls/state.h"
#include "link/config.h"
#include "link/state.h"
#include "sound/state.h"

namespace corvane {
namespace {

void LoadPlanFuelWhenParked() {
    // A speed of 5 or more, a setting other than 1, or a plan fuel of 5.0 or less leaves the fuel
    // as it is.
    if (fms_ground_speed >= 5 || LoadFuelonFlightPlanLoad != 1 || route_file_fuel <= 5.0) return;
    LoadTotalFuel(route_file_fuel);
    lowest_total_fuel = route_file_reserve_fuel;
}

void ClearLegs(Route route) {
    RouteLeg cleared;
    cleared.crs = -999;
    // The loop needs the old last index, so empty_route, which sets it to -1, must come after it.
    for (int i = 0; i <= route_last(route); ++i) route_leg(route, i) = cleared;
    empty_route(route);
}

int LegOfViaRow(int row) {
    if (!route_via_rows.has(row)) return 0;
    // Stops short of the last leg. A row that ends there gives 0, and FindOrInitRoute then returns
    // the last leg anyway.
    for (int i = row; i < mod_route_last; ++i)
        if (mod_route[i].ident == route_via_rows[row].to) return i;
    return 0;
}

}  // namespace

void AdvanceFplnState() {
    // Must precede the next line, which overwrites the state tested here. The active leg is noted
    // only when an active route starts to be modified.
    if (fms_fpln_active == kRouteActive) mod_stpos = stpos;
    fms_fpln_active = fms_fpln_active == kRouteModified ? kRouteActive : fms_fpln_active + 1;
    LoadPlanFuelWhenParked();
}

void NoteRouteEdited() {
    // A route already modified is left alone; another step would make it active again.
    if (fms_fpln_active == kRouteNone || fms_fpln_active == kRouteActive) AdvanceFplnState();
}

int RouteAirportsEntered() {
    return DepAptRwyId != kNoSelection && DepAptId != kNoSelection && DestAptId != kNoSelection;
}

void CopyActiveToModRoute() {
    for (int i = 0; i <= flight_plan_last; ++i) {
        mod_route[i] = FlightPlan[i];
        // Cleared in the copy only; the active route keeps its own.
        mod_route[i].ata.clear();
    }
    mod_route_last = flight_plan_last;
    if (mod_route_last >= 0) mark_route_end(Route::Modified);
    // Without an active leg the copy points at leg 1.
    mod_route_stpos = stpos == kNoActiveLeg ? 1 : stpos;
    mod_route_bod_pos = bod_pos;
}

void ClearActiveRoute() {
    ClearLegs(Route::Active);
    DeleteActiveHolds();
    // ClearLegs blanks the legs but writes no end mark, so slot 0 gets it here.
    FlightPlan[0].ident = kEndMark;
    stpos = kNoActiveLeg;

    ActiveWaypoints& active = ActWpt[0];
    active.FrId = active.ToId = "";
    active.fr_lat = active.fr_lon = active.to_lat = active.to_lon = 0;
    fix_side = xtk_side = 0;

    DepAptId = DepAptRwyId = SidId = SidTransId = TmpDepAptId = kNoSelection;
    DestAptId = DestAptRwyId = StarId = StarTransId = TmpDestAptId = kNoSelection;
    ActApprId = ActApprTransId = kNoSelection;
    fms_dep_rwy_pos = fms_dest_rwy_pos = 0;

    takeoff_time_text = landing_time_text = "";
    cruise_alt = 0;
    toc = tod = init_toc = init_tod = 0;
    annuncement_mode = 0;
}

void ClearModRoute() {
    ClearLegs(Route::Modified);
    mod_route_stpos = 0;
    route_via_rows.clear();
    route_via_count = 0;

    ModDepAptId = TmpDepAptRwyId = ModSidId = ModSidTransId = kNoSelection;
    ModDestAptId = ModDestAptRwyId = ModStarId = ModStarTransId = kNoSelection;
    ModApprId = ModApprTransId = kNoSelection;
}

int FindOrInitRoute(int row) {
    if (const int leg = LegOfViaRow(row); leg > 0) return leg;
    if (mod_route_last != 0) return mod_route_last;

    RouteLeg blank_airport = fix_leg("", 0, 0, "APT");
    blank_airport.alt = 0;
    // Slot 0 is overwritten in place and the append adds leg 1, which makes 1 the last index and
    // the value returned.
    mod_route[0] = blank_airport;
    append_leg(Route::Modified, blank_airport);
    return 1;
}

}  // namespace corvane
