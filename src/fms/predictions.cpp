// Places the top of climb and the top of descent on the active route.
#include "fms/predictions.h"

#include <algorithm>

#include "autoflight/state.h"
#include "fms/guidance_state.h"
#include "fms/profile.h"
#include "fms/route_walk.h"
#include "gnlu/state.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/util.h"

namespace corvane {
namespace {

constexpr double kHeavyWeightLb = 194000;
constexpr double kHeavyAnglePenalty = 0.25;  // deg
constexpr double kReferenceAltitudeFt = 30000;

// One degree is 100 ft per NM. The rate is in whole hundreds, and never 0, whatever angle was configured.
Slope SlopeAt(double angle, double tas) {
    return {100.0 * std::max(1, to_int((angle * 100 * tas / 60 + 50) / 100)), tas};
}

void SetTopOfClimb(GeoPoint point) {
    toc_lat = point.lat;
    toc_lon = point.lon;
}

void SetTopOfDescent(GeoPoint point) {
    tod_lat = point.lat;
    tod_lon = point.lon;
}

struct ClimbSurvey {
    int leg = 0;           // that holds the top of climb; 0 none
    bool limited = false;  // a restriction ahead levels the climb off
};

// Looks for the top of climb on the legs before `first_ahead`, and for a climb limit from there on.
ClimbSurvey SurveyClimb(int first_ahead, double climb_to_go) {
    ClimbSurvey survey;
    int distance = 0;
    for (RouteWalk walk = RouteWalk::forward(flight_plan_last); walk.next();) {
        distance = to_int(distance + walk.length);
        if (walk.leg < first_ahead) {
            if (survey.leg == 0 && walk.contains({toc_lat, toc_lon})) survey.leg = toc_stpos = walk.leg;
            continue;
        }
        const RouteLeg& leg = FlightPlan[walk.leg];
        if (walk.leg == flight_plan_last || leg.alt >= cruise_alt) break;
        if (!has_descent_restriction(leg)) continue;
        // Where no fix lies in the cruise, the first restriction met can be the arrival's.
        if (distance > toc_climb_dist && walk.leg > LastLegWithinClimb(climb_to_go)) break;

        survey.limited = true;
        if (distance < toc_climb_dist) SetTopOfClimb(walk.to);
        if (survey.leg == 0) {
            survey.leg = toc_stpos = walk.leg;
            AimVnavAtLeg(walk.leg);
        }
        break;
    }
    return survey;
}

void RestartDescentAtActiveLeg() {
    tod_stpos = stpos;
    tod = 0;
    cruise_alt = to_int(FlightPlan[stpos].alt);
    if (gnlu_page == kOldClimbPage || gnlu_page == kOldDescentPage) gnlu_page = kOldCruisePage;
    RouteDistances();
}

// The earliest restriction of the descent from `altitude`, else the destination.
int DescentEndLeg(int first, double altitude) {
    int end = flight_plan_last;
    for (int i = flight_plan_last - 1; i >= first && i > LastClimbLeg() && FlightPlan[i].alt < altitude; --i)
        if (has_descent_restriction(FlightPlan[i])) end = i;
    return end;
}

// The point `distance` before leg `end`; behind the aircraft when the route ahead is too short.
GeoPoint PointBefore(int end, double distance) {
    int leg_behind = std::clamp(first_leg_ahead() - 1, 0, end);
    while (leg_behind > 0 && is_gap(FlightPlan[leg_behind])) --leg_behind;
    RouteWalk walk = RouteWalk::backward(end, leg_behind);
    if (walk.reach(distance)) return walk.point_at(distance);

    RouteWalk ahead = RouteWalk::ahead(present_position(), flight_plan_last);
    ahead.next();
    return point_from(walk.to, course_between(ahead.from, ahead.to) + 180, distance - walk.before);
}

void PlaceTopOfClimbFromOrigin(double distance) {
    toc_climb_dist = to_int(distance);
    toc_stpos = 0;
    RouteWalk walk = RouteWalk::forward(flight_plan_last);
    if (!walk.reach(distance)) return;
    SetTopOfClimb(walk.point_at(distance));
    toc_stpos = walk.leg - 1;
}

void PlaceTopOfDescentFromDestination(double distance) {
    RouteWalk walk = RouteWalk::backward(flight_plan_last);
    if (walk.reach(distance)) SetTopOfDescent(walk.point_at(distance));
}

}  // namespace

Slope ClimbSlope() {
    const bool heavy = fsv.total_fuel() + zero_fuel_weight >= kHeavyWeightLb;
    return SlopeAt(heavy ? climb_fpa - kHeavyAnglePenalty : climb_fpa, climb_tas_ref);
}

Slope DescentSlope() {
    const Slope slope = SlopeAt(descent_fpa, descent_tas_ref);
    tod_rod = slope.rate;
    return slope;
}

double LegAltitude(int leg) { return FlightPlan[leg].alt == kNoRestriction ? 0 : FlightPlan[leg].alt; }

// An edit in cruise can shorten the route and leave toc_stpos on a leg that is still ahead.
int LastClimbLeg() { return toc == 1 ? std::min(toc_stpos, first_leg_ahead() - 1) : toc_stpos; }

int PredictToc(int mode) {
    if (!route_is_flown()) return 0;
    const double distance = ClimbSlope().distance_for(cruise_alt - indicated_altitude);
    const ClimbSurvey survey = SurveyClimb(first_leg_ahead() + mode, distance);
    if (survey.limited) return survey.leg;

    RouteWalk walk = RouteWalk::ahead(present_position(), flight_plan_last);
    if (!walk.reach(distance)) return survey.leg;
    SetTopOfClimb(walk.point_at(distance));
    bod_lat = toc_lat;
    bod_lon = toc_lon;
    const int leg = walk.leg == kDirectToSlot ? 0 : walk.leg;
    if (mode == 0) toc_stpos = std::max(leg - 1, 0);
    return leg;
}

void PredictTod(int reinit) {
    if (!route_is_flown()) return;
    if (reinit == 1) RestartDescentAtActiveLeg();
    const double altitude = reinit != 1 && toc == 1 ? indicated_altitude : cruise_alt;
    const int end = DescentEndLeg(first_leg_ahead() + (reinit == 1), altitude);
    SetTopOfDescent(PointBefore(end, DescentSlope().distance_for(altitude - LegAltitude(end))));
    if (init_tod == 0) gnsxls_tod_alt = cruise_alt;
    tod_dist_to_dest = DistTodToDest();
}

void predict_route(int cruise_altitude, int fill) {
    if (!route_is_flown()) return;
    climb_tas_ref = IasToTas(climb_ias, kReferenceAltitudeFt);
    descent_tas_ref = IasToTas(descent_ias, kReferenceAltitudeFt);
    const double climb_distance = ClimbSlope().distance_for(cruise_altitude - indicated_altitude);
    if (toc == 0) PlaceTopOfClimbFromOrigin(climb_distance);
    PlaceTopOfDescentFromDestination(DescentSlope().distance_for(cruise_altitude - LegAltitude(bod_pos)));

    FlightPlan[0].alt = 0;
    if (fill != 1) {
        toc = tod = 0;
        return;
    }
    const int limit = PredictLegs(climb_distance);
    if (toc == 1 || limit == 0) return;
    SetTopOfClimb(leg_position(limit));
    toc_stpos = limit;
}

}  // namespace corvane
