// Predicted altitude, speed and Mach of each leg: the climb forward from the origin, the descent back from the
// destination, and the cruise between them.
#include <algorithm>

#include "base/number.h"
#include "fms/guidance_state.h"
#include "fms/profile.h"
#include "fms/route_walk.h"
#include "link/config.h"

namespace corvane {
namespace {

double WholeHundreds(double altitude) { return altitude > 1000 ? 100.0 * to_int(altitude / 100) : altitude; }

// A speed that the pilot or a procedure has given stands.
void PredictSpeed(RouteLeg& leg, double speed, double mach) {
    if (has_speed_restriction(leg) && leg.ias != kNoRestriction) return;
    leg.ias = speed;
    leg.pred_mach = mach;
}

void LimitSpeed(RouteLeg& leg, double limit) {
    if (limit <= 0 || leg.ias <= limit) return;
    leg.ias = limit;
    leg.pred_mach = 0;
}

void MakeCruiseLeg(RouteLeg& leg) {
    if (!has_descent_restriction(leg)) leg.alt = init_cruise_alt;
    PredictSpeed(leg, cruise_ias, cruise_mach);
}

// The first leg from `first` to `last` whose restriction is below the cruise altitude; 0 none.
int FirstClimbLimit(int first, int last) {
    for (int i = first; i <= last; ++i)
        if (has_descent_restriction(FlightPlan[i]) && FlightPlan[i].alt < init_cruise_alt) return i;
    return 0;
}

// The aircraft does not speed up only to slow down again for the restriction.
void HoldSpeedUpTo(int restricted) {
    const RouteLeg& leg = FlightPlan[restricted];
    if (leg.Restr != kRestrSpeedAndAltitude || leg.ias <= 50) return;
    for (int i = restricted - 1; i >= 1 && FlightPlan[i].alt_type != kAltAtOrAbove; --i)
        FlightPlan[i].ias = std::min(FlightPlan[i].ias, leg.ias);
}

void MakeClimbLeg(RouteLeg& leg, double altitude) {
    if (leg.Restr == kRestrSpeed || (leg.Restr == kRestrNone && leg.alt_type == kAltAt)) leg.alt = altitude;
    PredictSpeed(leg, climb_ias, climb_mach);
    if (leg.alt < ClbAltRest - 25) LimitSpeed(leg, ClbSpdRest);
}

// Returns the first leg that is not part of the climb.
int PredictClimb(int last_within_climb) {
    const Slope slope = ClimbSlope();
    double altitude = 0;
    for (RouteWalk walk = RouteWalk::forward(flight_plan_last - 1); walk.next();) {
        RouteLeg& leg = FlightPlan[walk.leg];
        if (toc == 1 && walk.leg >= first_leg_ahead()) return walk.leg;
        if (has_descent_restriction(leg)) {
            if (walk.leg > last_within_climb) return walk.leg;
            altitude = leg.alt;
            HoldSpeedUpTo(walk.leg);
        } else {
            altitude = WholeHundreds(altitude + slope.height_over(walk.length));
            if (const int limit = FirstClimbLimit(walk.leg + 1, last_within_climb))
                altitude = std::min(altitude, FlightPlan[limit].alt);
        }
        if (altitude >= init_cruise_alt) return walk.leg;
        if (leg.Restr != kRestrSpeedAndAltitude) MakeClimbLeg(leg, altitude);
    }
    return flight_plan_last;
}

// The nearest altitude restriction before leg `index`, from leg `first` on.
const RouteLeg* RestrictionBefore(int index, int first) {
    for (int i = index - 1; i >= first; --i)
        if (has_descent_restriction(FlightPlan[i])) return &FlightPlan[i];
    return nullptr;
}

// `later_speed` is that of the nearest speed restriction further along; 0 none.
void PredictDescentSpeed(RouteLeg& leg, const RouteLeg* earlier, double later_speed) {
    if (earlier && has_speed_restriction(*earlier) && earlier->ias > 0 &&
        earlier->ias < std::max<double>(leg.ias, descent_ias))
        PredictSpeed(leg, earlier->ias, 0);
    else if (!earlier && later_speed > descent_ias)
        PredictSpeed(leg, later_speed, 0);
    else
        PredictSpeed(leg, descent_ias, descent_mach);
    if (leg.alt <= DescAltRest) LimitSpeed(leg, DescSpdRest);
}

// Returns the first leg of the descent. On a short route it begins where it meets the climb.
int PredictDescent(int climb_end) {
    const Slope slope = DescentSlope();
    double running = LegAltitude(flight_plan_last);
    double later_speed = 0;
    int first = flight_plan_last;
    for (RouteWalk walk = RouteWalk::backward(flight_plan_last); walk.next() && walk.leg >= 1; first = walk.leg) {
        RouteLeg& leg = FlightPlan[walk.leg];
        const bool climbs = walk.leg < climb_end;
        if (has_descent_restriction(leg)) {
            if (climbs || leg.alt >= init_cruise_alt) break;
            running = leg.alt;
            if (leg.ias == kNoRestriction) PredictSpeed(leg, descent_ias, descent_mach);
            if (has_speed_restriction(leg)) later_speed = leg.ias;
            continue;
        }
        running += slope.height_over(walk.length);
        const RouteLeg* earlier = RestrictionBefore(walk.leg, climb_end);
        const double altitude = WholeHundreds(earlier ? std::min(running, earlier->alt) : running);
        if (altitude >= (climbs ? leg.alt : init_cruise_alt)) break;
        leg.alt = altitude;
        PredictDescentSpeed(leg, earlier, later_speed);
    }
    return first;
}

// Once slowed for a restriction, the descent stays slow.
void CapDescentSpeeds(int first) {
    double speed = descent_ias;
    for (RouteLeg& leg : FlightPlan.range(first, flight_plan_last)) {
        if (leg.alt >= init_cruise_alt) continue;
        if (has_speed_restriction(leg) && leg.ias > 0)
            speed = leg.ias;
        else
            leg.ias = std::min(leg.ias, speed);
    }
}

}  // namespace

int LastLegWithinClimb(double climb_distance) {
    int last = std::max(first_leg_ahead() - 1, 0);
    if (toc == 1) return last;
    RouteWalk walk = RouteWalk::ahead(present_position(), flight_plan_last - 1);
    while (walk.next() && to_int(walk.walked()) <= climb_distance)
        if (walk.leg != kDirectToSlot) last = walk.leg;
    return last;
}

int PredictLegs(double climb_distance) {
    if (flight_plan_last < 2) return 0;
    const int last_within_climb = LastLegWithinClimb(climb_distance);
    const int climb_end = PredictClimb(last_within_climb);
    const int descent_start = PredictDescent(climb_end);
    for (RouteLeg& leg : FlightPlan.range(climb_end, descent_start - 1))
        if (!is_gap(leg)) MakeCruiseLeg(leg);
    CapDescentSpeeds(descent_start);
    return FirstClimbLimit(1, last_within_climb);
}

}  // namespace corvane
