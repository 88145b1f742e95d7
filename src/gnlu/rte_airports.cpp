// The RTE page's entries that set the ends of the route: origin, destination, runway and company route.
#include "autoflight/state.h"
#include "base/text.h"
#include "files/files.h"
#include "files/state.h"
#include "fms/airway_legs.h"
#include "fms/guidance_state.h"
#include "fms/leg_editing.h"
#include "fms/magnetic.h"
#include "fms/route.h"
#include "fms/route_edit.h"
#include "gnlu/rte_entries.h"
#include "gnlu/screen.h"
#include "navdb/navdb.h"

namespace corvane {
namespace {

// A mistyped ident must not cost the airport that is still in the route its runways.
bool load_entered_airport(int block) {
    // The count is saved before LoadAirport runs and put back if it fails. The scratchpad keeps
    // the entry, and the false return lets the callers stop before they touch the route.
    const int runways = airport_data[block].rwy_count;
    if (LoadAirport(gnlu_scratchpad, block)) return true;
    airport_data[block].rwy_count = runways;
    gnlu_not_in_database();
    return false;
}

// Of the airport just loaded.
RouteLeg airport_leg(const AirportData& airport) {
    RouteLeg leg = fix_leg(airport.ident, airport.lat, airport.lon, "APT");
    // The elevation comes from a shared text and not from `airport`, so this must run before
    // another airport is loaded.
    leg.alt = parse_double(last_apt_elev_text);
    leg.crs = -999;
    return leg;
}

// For a route that is not active yet. It writes straight to FlightPlan and then copies that to the
// pending route. With flight_plan_last at 0 the destination goes to leg 1; with 5 and an origin in
// leg 0 it replaces leg 5.
void set_first_destination(const RouteLeg& destination) {
    if (flight_plan_last < 1 && mod_route_last >= 0) FlightPlan[0] = mod_route[0];  // a loaded plan keeps its origin
    if (flight_plan_last < 1 || FlightPlan[0].ident.empty()) flight_plan_last = 1;
    if (stpos == kNoActiveLeg) stpos = 1;
    bod_pos = flight_plan_last;
    FlightPlan[flight_plan_last] = destination;
    if (lnav_init_mode == 1) lnav_init_mode = 0;

    ActiveWaypoints& active = ActWpt[0];
    active.to_lat = FlightPlan[stpos].lat;
    active.to_lon = FlightPlan[stpos].lon;
    // Fills wpt_dist and wpt_crs from the aircraft to the leg at stpos. The course is then turned
    // to magnetic in place, so the order of these two lines matters.
    gc_dist_crs(aircraft::lat, aircraft::lon, active.to_lat, active.to_lon, wpt_dist, wpt_crs);
    wpt_crs = true_to_magnetic(wpt_crs);

    CopyActiveToModRoute();
    DestAptId = gnlu_scratchpad;
    DestAptRwyId = StarId = kNoSelection;
}

// For an active or modified route: only the pending copy and TmpDestAptId change, and DestAptId
// stays.
void divert_to(const RouteLeg& destination) {
    // A route already modified is not copied again, as that would overwrite its pending edits.
    if (fms_fpln_active == kRouteActive) {
        CopyActiveToModRoute();
        // Walks back from the leg before the destination and stops at the first one not tagged
        // STAR. Going downwards, a deletion does not shift the legs still to be checked.
        for (int leg = mod_route_last - 1; leg >= 1 && tag_is(mod_route[leg].tag, {"STAR"}); --leg) DeleteLeg(leg, 1);
    }
    // Read after the deletions, so that the old destination's present place is the one
    // overwritten.
    mod_route[mod_route_last] = destination;
    TmpDestAptId = gnlu_scratchpad;
    NoteRouteEdited();
}

// A name that starts with the entry wins over an airport pair, and the first match in list order
// is taken. An empty entry would match the first plan.
const StoredRoute* find_company_route(const std::string& entry) {
    const auto plans = stored_fpl_list.range(1, stored_fpl_count);
    for (const StoredRoute& plan : plans) {
        if (plan.name.starts_with(entry)) return &plan;
    }
    if (length(entry) < 4) return nullptr;
    for (const StoredRoute& plan : plans) {
        // An entry such as KSEAKLAX is split into origin KSEA and destination KLAX.
        if (plan.origin == left(entry, 4) && plan.destination == mid(entry, 4, 4)) return &plan;
    }
    return nullptr;
}

int find_departure_runway(const std::string& ident) {
    const AirportData& origin = departure_airport();
    for (int i = 1; i <= origin.rwy_count; ++i) {
        if (origin.runways[i].ident == ident) return i;
    }
    // Runways count from 1, which leaves 0 free for "not found".
    return 0;
}

}  // namespace

void rte_enter_origin() {
    // Loading comes first, so a refused ident leaves both routes as they were.
    if (!load_entered_airport(kDepartureBlock)) return;
    ClearActiveRoute();
    ClearModRoute();
    FlightPlan[0] = airport_leg(departure_airport());
    // Leg 0 is the origin; leg 1 is the place that set_first_destination fills.
    flight_plan_last = 1;
    CopyActiveToModRoute();
    BuildRouteViaList();

    TmpDepAptId = DepAptId = gnlu_scratchpad;
    if (fms_fpln_active == kRouteActive) AdvanceFplnState();
    gnlu_scratchpad.clear();

    SidWptRwyId = kNoSelection;  // the other selections went with the active route
    // GnluRtePage raises this to kRouteBuilding on a later draw, once RouteAirportsEntered()
    // holds.
    fms_fpln_active = kRouteNone;
    gnlu_sid_sel_flag = gnlu_sid_trans_sel_flag = gnlu_dep_rwy_sel_flag = 0;
    gnlu_star_sel_flag = gnlu_star_trans_sel_flag = gnlu_dest_rwy_sel_flag = 0;
    gnlu_appr_sel_flag = gnlu_appr_trans_sel_flag = 0;
}

void rte_enter_destination() {
    // With no leg after the origin, divert_to would write the destination over leg 0. Below
    // kRouteActive no such check is needed, as set_first_destination makes room itself.
    if (fms_fpln_active == kRouteActive && flight_plan_last < 1) return gnlu_invalid_entry();
    if (fms_fpln_active == kRouteModified && mod_route_last < 1) return gnlu_invalid_entry();
    if (!load_entered_airport(kDestinationBlock)) return;

    const RouteLeg destination = airport_leg(destination_airport());
    if (fms_fpln_active < kRouteActive) {
        set_first_destination(destination);
    } else {
        divert_to(destination);
    }
    BuildRouteViaList();
    gnlu_scratchpad.clear();
    // These choices belonged to the previous destination.
    gnlu_dest_rwy_sel_flag = gnlu_appr_sel_flag = gnlu_appr_trans_sel_flag = gnlu_star_trans_sel_flag = 0;
    sel_appr_index = appr_trans_sel_lst_pos = 0;
}

void rte_enter_company_route() {
    const StoredRoute* plan = find_company_route(gnlu_scratchpad);
    if (!plan) return gnlu_not_in_database();
    // The entry is kept as typed, while the plan is loaded by its full name: the entry may be only
    // the start of it, or an airport pair.
    gnlu_coroute = gnlu_scratchpad;
    LoadFlightPlan(plan->name);
    if (mod_route_last > 1) BuildRouteViaList();
    // Over an active or modified route the loaded plan counts as a modification, which L6 can
    // erase. Otherwise it waits for ACTIVATE.
    fms_fpln_active = fms_fpln_active >= kRouteActive ? kRouteModified : kRouteBuilding;
    gnlu_scratchpad.clear();
}

void rte_enter_runway() {
    // Without an origin there are no runways to search; the key does nothing and the entry stays.
    if (!is_selected(DepAptId)) return;
    const int runway = find_departure_runway(gnlu_scratchpad);
    if (runway == 0) return gnlu_not_in_database();

    if (DepAptRwyId == kNoSelection) {
        gnlu_dep_rwy_sel_flag = 1;
        SidWptRwyId = gnlu_scratchpad;
        TmpDepAptRwyId = kNoSelection;
    } else {
        // Keeps the previous runway, so it must come before DepAptRwyId is overwritten below.
        SidWptRwyId = DepAptRwyId;
        // EXEC commits the pending runway, so a second thought must replace it too.
        if (fms_fpln_active == kRouteActive || is_selected(TmpDepAptRwyId)) TmpDepAptRwyId = gnlu_scratchpad;
        // The state moves on only after the test above, which has to see kRouteActive.
        if (fms_fpln_active == kRouteActive) AdvanceFplnState();
    }
    DepAptRwyId = gnlu_scratchpad;
    fms_dep_rwy_pos = runway;
    gnlu_scratchpad.clear();
}

}  // namespace corvane
