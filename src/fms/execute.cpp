// EXEC: the modified route becomes the active one.
#include "autoflight/performance.h"
#include "autoflight/state.h"
#include "cockpit/state.h"
#include "files/state.h"
#include "fms/guidance_state.h"
#include "fms/holds.h"
#include "fms/magnetic.h"
#include "fms/predictions.h"
#include "fms/route.h"
#include "fms/route_edit.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "fms/waypoint_entry.h"
#include "gnlu/state.h"
#include "gnsxls/state.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "link/util.h"
#include "navdb/navdb.h"
#include "sound/state.h"

namespace corvane {
namespace {

// Twenty seconds in hours, so that a ground speed in knots gives NM: 360 kt gives 2 NM.
constexpr double kDirectTurnLeadHours = 20.0 / 3600;
// Extra length of the course line beyond the aircraft's distance from the fix, which places the
// line's start farther from the fix than the aircraft is.
constexpr double kInterceptLineLeadNm = 25;

// Zeroing the saved speeds makes the edits final, since RestoreSpeed ignores a pair of zeroes. The
// cruise altitude comparison must be made before saved_cruise_alt is cleared: 33000 saved and
// 35000 entered resets toc, while 0 means that no edit was made.
void AcceptProfileEdits() {
    saved_climb_ias = saved_cruise_ias = saved_descent_ias = 0;
    saved_climb_mach = saved_cruise_mach = saved_descent_mach = 0;
    // A higher cruise altitude means a new climb.
    if (saved_cruise_alt > 0 && saved_cruise_alt < cruise_alt) toc = 0;
    saved_cruise_alt = 0;
}

// A pending departure runway is moved into DepAptRwyId first, so that the Exec copies, which ERASE
// falls back on, include it.
void CommitSelections() {
    if (is_selected(TmpDepAptRwyId)) {
        DepAptRwyId = TmpDepAptRwyId;
        gnlu_dep_rwy_sel_flag = 1;
        TmpDepAptRwyId = SidWptRwyId = kNoSelection;
    }
    ExecSidId = SidId;
    ExecSidTransId = SidTransId;
    ExecDepAptRwyId = DepAptRwyId;
    ExecStarId = StarId;
    ExecStarTransId = StarTransId;
    ExecDestAptRwyId = DestAptRwyId;
    exec_sel_appr_index = sel_appr_index;
    exec_appr_trans_sel_lst_pos = appr_trans_sel_lst_pos;
}

void CommitLegs() {
    // With no earlier index the last leg serves. ChooseVnavTarget picks a new one later, but only
    // if PredictProfile gets that far.
    bod_pos = bod_pos == 0 ? mod_route_last : mod_route_bod_pos;
    for (int i = 0; i <= mod_route_last; ++i) {
        // The predicted Mach stays with the slot, not with the fix: whatever leg moves into slot 4
        // takes over the value slot 4 had.
        const double predicted_mach = FlightPlan[i].pred_mach;
        FlightPlan[i] = mod_route[i];
        FlightPlan[i].pred_mach = predicted_mach;
    }
    flight_plan_last = mod_route_last;
    mark_route_end(Route::Active);
    CommitHoldLegIndex();
}

// Brings stpos into the new plan: no active leg becomes 1, and 11 in a plan that ends at 8 becomes
// 8, while kDirectToSlot is let through. The result is at least 1, which SetActiveWaypoints needs
// to read the leg before it.
void ChooseActiveLeg() {
    if (stpos == kNoActiveLeg || stpos < 1) stpos = 1;
    if (stpos > flight_plan_last && stpos != kDirectToSlot) stpos = flight_plan_last;
    // The bound keeps the step inside the plan, so a discontinuity in the last slot is not
    // skipped.
    if (stpos < flight_plan_last && is_disco(FlightPlan[stpos])) ++stpos;
}

double CourseToActiveFix(GeoPoint from) {
    return gc_magnetic_crs(from.lat, from.lon, ActWpt[0].to_lat, ActWpt[0].to_lon);
}

// The course is worked out to ActWpt[0].to_lat and to_lon, so the TO fix must be filled in before
// this is called.
void SetFrom(const std::string& ident, GeoPoint from) {
    ActWpt[0].FrId = ident;
    ActWpt[0].fr_lat = from.lat;
    ActWpt[0].fr_lon = from.lon;
    ActWpt[0].mag_course = CourseToActiveFix(from);
}

// The INTC CRS prompt stores a point on the course line; a leg that got its course in another way has none.
GeoPoint InterceptLineStart(const RouteLeg& leg) {
    GeoPoint start = {direct_from_lat, direct_from_lon};
    if (start.lat != 0 || start.lon != 0) return start;
    // With the aircraft 40 NM from the fix, the line starts 65 NM out on the reciprocal of the
    // leg's course.
    const double length = gc_dist(aircraft::lat, aircraft::lon, leg.lat, leg.lon) + kInterceptLineLeadNm;
    gc_point(leg.lat, leg.lon, magnetic_to_true(leg.crs + 180), length, start.lat, start.lon);
    return start;
}

// Two ways to begin. With the intercept latch set and more than 10 degrees to turn, FROM is
// projected ahead of the aircraft; otherwise it is the stored point and the course is the one from
// present position.
void StartDirectTo() {
    const double course = CourseToActiveFix({aircraft::lat, aircraft::lon});
    const int turn = AngleDiff(aircraft::hdg, course);
    // Half the turn gives the mean heading while turning. On heading 090 with course 150 and
    // TurnDirection 1, the point lies on heading 120, at 360 kt 2 NM ahead.
    if (direct_intercept_latch == 1 && turn > 10) {
        // The leg starts about where the turn will end.
        const double half_turn = TurnDirection(aircraft::hdg, course) == 1 ? turn / 2.0 : -turn / 2.0;
        GeoPoint ahead;
        gc_point(aircraft::lat, aircraft::lon, magnetic_to_true(aircraft::hdg + half_turn),
                 fms_ground_speed * kDirectTurnLeadHours, ahead.lat, ahead.lon);
        SetFrom("DIRECT", ahead);
    } else {
        SetFrom("DIRECT", {direct_from_lat, direct_from_lon});
        // SetFrom has just computed the course from the stored point, so it is replaced here by
        // the one from the aircraft.
        ActWpt[0].mag_course = course;
    }
    // Both zero means no stored point, which is how InterceptLineStart tells that it must build
    // one.
    direct_from_lat = direct_from_lon = 0;
}

// TO is filled first because every FROM case computes a course to it. A fixed course wins over a
// pending direct-to. When neither applies and FROM already reads DIRECT, it is left alone, so an
// EXEC during a direct-to does not shift its starting point.
void SetActiveWaypoints() {
    const RouteLeg& to = FlightPlan[stpos];
    const RouteLeg& from = FlightPlan[stpos - 1];
    ActWpt[0].ToId = to.ident;
    ActWpt[0].to_lat = to.lat;
    ActWpt[0].to_lon = to.lon;

    if (has_fixed_course(to)) {
        SetFrom("DIRECT", InterceptLineStart(to));
        pending_direct_id.clear();
    } else if (pending_direct_id == "DIRECT") {
        StartDirectTo();
        pending_direct_id.clear();
    } else if (ActWpt[0].FrId != "DIRECT") {
        // A discontinuity is no place to fly from, so the leg starts at the aircraft.
        if (is_disco(from))
            SetFrom("DIRECT", {aircraft::lat, aircraft::lon});
        else
            SetFrom(from.ident, {from.lat, from.lon});
    }
    // Cleared last, because StartDirectTo reads it.
    direct_intercept_latch = 0;
}

void ResetFlightLogWhenParked() {
    if (!fsv.on_ground() || fms_ground_speed >= 5) return;
    flight_phase = kFlightBeforeTakeoff;
    takeoff_time_text = landing_time_text = "";
}

// The airport at one end of the route: the leg's own ident, unless the leg is named for a runway of the known one.
std::string AirportOf(const RouteLeg& leg, const std::string& known) {
    return is_runway_ident(leg.ident) ? known : leg.ident;
}

// Handles three cases in turn: first activation, a pending destination in a modified route, and a
// last leg that names another airport than DestAptId. Only the third loads the airport and drops
// the arrival selections. A last leg named for a runway compares equal and never gets there.
void CommitDestination() {
    const RouteLeg& leg = FlightPlan[flight_plan_last];
    if (!is_airport(leg)) return;
    if (fms_fpln_active < kRouteActive) {
        SetRouteAirportElevation(AirportOf(leg, DestAptId), kRouteDestinationEnd);
        ClearFixInfo(0);
    }
    if (fms_fpln_active == kRouteModified && is_selected(TmpDestAptId)) {
        DestAptId = TmpDestAptId;
        TmpDestAptId.clear();
        SetRouteAirportElevation(AirportOf(leg, DestAptId), kRouteDestinationEnd);
    }
    if (AirportOf(leg, DestAptId) == DestAptId) return;

    DestAptId = leg.ident;
    LoadAirport(DestAptId, kDestinationBlock);
    StarId = StarTransId = DestAptRwyId = kNoSelection;
    ModDestAptId = ModStarId = ModStarTransId = ModDestAptRwyId = kNoSelection;
}

void CommitOrigin() {
    const RouteLeg& leg = FlightPlan[0];
    if (!is_airport(leg)) return;
    if (fms_fpln_active < kRouteActive) {
        SetRouteAirportElevation(AirportOf(leg, DepAptId), kRouteOriginEnd);
        ClearFixInfo(0);
    }
    if (is_selected(TmpDepAptId)) {
        DepAptId = TmpDepAptId;
        TmpDepAptId.clear();
        if (fms_fpln_active == kRouteActive) SetRouteAirportElevation(AirportOf(leg, DepAptId), kRouteOriginEnd);
    }
    // Past this point the first leg names an airport other than DepAptId, so selections, speeds
    // and holds all start afresh.
    if (AirportOf(leg, DepAptId) == DepAptId) return;

    // Another origin is another flight.
    DepAptId = leg.ident;
    LoadAirport(DepAptId, kDepartureBlock);
    SidId = SidTransId = DepAptRwyId = TmpDepAptRwyId = kNoSelection;
    ModDepAptId = ModSidId = ModSidTransId = kNoSelection;
    climb_ias = climb_ias_default;
    cruise_ias = cruise_ias_default;
    descent_ias = descent_ias_default;
    while (mod_holds_count > 0) DeleteHoldRecord(1, kHoldQuietly);
}

// CommitLegs comes first, since the steps after it read FlightPlan, and stpos must be settled
// before the waypoints are taken from it.
void ActivateModifiedRoute() {
    CommitLegs();
    ChooseActiveLeg();
    SetActiveWaypoints();
    ResetFlightLogWhenParked();
    CommitDestination();
    CommitOrigin();
    // Set only now because CommitDestination and CommitOrigin test the state from before EXEC to
    // recognise a first activation.
    fms_fpln_active = kRouteActive;
    // Positive when a loaded plan brought an altitude, as UplinkGpsRoute does.
    if (route_file_cruise_alt > 0) cruise_alt = route_file_cruise_alt;
}

// Searches from the active leg onward and falls back to the last leg, so the caller always gets an
// index to aim at.
int FirstDescentRestriction() {
    for (int i = stpos; i < flight_plan_last; ++i)
        if (has_descent_restriction(FlightPlan[i])) return i;
    return flight_plan_last;
}

// Starts from the top of climb at cruise altitude as the target. While toc is 0 a restriction
// replaces it only if its leg comes before the index PredictToc returns; afterwards the
// restriction or the last leg is always the target.
void ChooseVnavTarget() {
    cross_at_elev = cruise_alt;
    bod_lat = toc_lat;
    bod_lon = toc_lon;
    bod_pos = FirstDescentRestriction();
    if (toc == 0) {
        if (bod_pos < PredictToc(1)) AimVnavAtLeg(bod_pos);
        return;
    }
    PredictTod(0);
    AimVnavAtLeg(bod_pos);
    if (bod_pos == flight_plan_last && is_airport(FlightPlan[bod_pos]) && vnav == 1) cross_at_elev += 200;
}

// An altitude of 999 or less counts as not entered. init_cruise_alt follows cruise_alt until
// init_tod is set, even with no active leg, which is why it is stored before the second return.
void PredictProfile() {
    if (cruise_alt <= 999) return;
    if (init_tod == 0) init_cruise_alt = cruise_alt;
    if (stpos == kNoActiveLeg || flight_plan_last < 0) return;
    predict_route(cruise_alt, 1);
    if (toc == 0) PredictToc(0);
    PredictTod(0);
    RouteDistances();
    LocateTocTodLegs();
    ChooseVnavTarget();
}

void PrepareForDeparture() {
    if (fms_fpln_active != kRouteActive || !fsv.on_ground()) return;
    if (stpos != kNoActiveLeg && annuncement_mode == 0) annuncement_mode = 1;
    SetSpdBugs(kTakeoffBugs);
}

}  // namespace

// Edits and selections are committed before the route. Predictions follow, as they need the new
// legs and cruise altitude, and PrepareForDeparture comes last because it tests the new state.
void FmsExecute() {
    hold_delete_pending = 0;  // the hold itself goes with the commit, since no leg carries it any more
    AcceptProfileEdits();
    if (stpos != kNoActiveLeg) gnlu_map_ctr_leg = stpos;
    gnlu_hold_mode = kLegsNoPrompt;
    CommitSelections();
    // Must precede the activation, which sets the state to kRouteActive.
    if (fms_fpln_active < kRouteActive) vnav_prev_set_vs = kNothingSent;

    // Fewer than two legs make no route: FlightPlan stays as it is, and only the classic series is
    // still marked active.
    if (mod_route_last >= 1)
        ActivateModifiedRoute();
    else if (classic_series)
        fms_fpln_active = kRouteActive;

    if (fsv.on_ground() && (AutoCalcToVSpeeds == 1 || lite_mode == 1)) CalcVspeedsForFlap(to_flaps, 0);
    PredictProfile();
    // Already applied by ActivateModifiedRoute; if kept, the next EXEC would overwrite a cruise
    // altitude entered since.
    route_file_cruise_alt = 0;
    wpt_dist = 999;  // so that the new active fix does not count as reached
    PrepareForDeparture();
}

}  // namespace corvane
