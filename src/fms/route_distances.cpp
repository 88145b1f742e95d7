// Distances along the active route: to the destination, the top of climb, and the top and bottom of descent.
#include "fms/guidance_state.h"
#include "fms/magnetic.h"
#include "fms/predictions.h"
#include "fms/route_walk.h"
#include "link/util.h"

namespace corvane {
namespace {

GeoPoint TopOfClimb() { return {toc_lat, toc_lon}; }
GeoPoint TopOfDescent() { return {tod_lat, tod_lon}; }
GeoPoint PathReference() { return {vnav_ref_lat, vnav_ref_lon}; }

// At 1000 or below the cruise altitude counts as not set, and tops and descent path are not
// followed.
bool HasProfile() { return cruise_alt > 1000; }
// A bod_pos outside the route falls back to the last leg: 0 in a route ending at leg 12 gives 12.
int BottomOfDescentLeg() { return bod_pos >= 1 && bod_pos <= flight_plan_last ? bod_pos : flight_plan_last; }
RouteWalk RouteAhead() { return RouteWalk::ahead(present_position(), flight_plan_last); }

// One pass gives the distance to the destination and to the next top, of climb or of descent.
void MeasureAhead() {
    const GeoPoint top = toc == 0 ? TopOfClimb() : TopOfDescent();
    double to_top = 0;
    double to_target = 0;
    // Without a profile the search counts as done from the start, and only the destination is
    // measured.
    bool found = !HasProfile();
    RouteWalk walk = RouteAhead().without_discos();
    while (walk.next()) {
        if (!found) {
            found = walk.contains(top);
            // Until the top is met this holds the distance walked so far, so a top that is never
            // met leaves the length of the whole walk.
            to_top = found ? walk.before + distance_between(walk.from, top) : walk.walked();
        }
        if (walk.leg == bod_pos) to_target = to_top;
    }
    dist_to_dest = walk.before;
    dest_crs = course_between(present_position(), leg_position(flight_plan_last));

    if (!HasProfile()) return;
    // Only the next top has a distance; the other is set to zero.
    dist_to_toc = toc == 0 ? to_top : 0;
    dist_to_tod = toc == 0 ? 0 : to_top;
    vnav_target_dist = toc == 0 ? to_target : 0;
    // Stays zero unless MeasureDescentPath, which runs next, finds the descent begun.
    dist_to_bod = 0;
}

void MeasureDescentPath() {
    // Until the descent begins, a change of route moves its start.
    if (init_toc == 1 && init_tod == 0) StartPathAtTopOfDescent();
    // Comes after the reference may have moved. Walking back from the destination makes the result
    // independent of the aircraft's position.
    if (init_toc == 1) tod_dist_to_dest = RouteWalk::backward(flight_plan_last).distance_to(PathReference());
    if (init_toc == 1 || init_tod == 1)
        tod_to_bod_dist = RouteWalk::backward(BottomOfDescentLeg()).distance_to(PathReference());
    if (init_tod != 1) return;
    dist_to_bod = DistToBottomOfDescent(aircraft::lat, aircraft::lon);
    // Walks back from the aircraft over the legs behind it. In the direct-to slot stpos is no
    // route index, so the last distance is kept.
    if (stpos != kDirectToSlot)
        dist_since_ref = RouteWalk(present_position(), stpos - 1, 0, -1).distance_to(PathReference());
}

void FollowClimb() {
    if (dist_to_dest < dist_to_toc) {
        toc = init_toc = 1;
        StartPathAtTopOfDescent();
    }
    // The target is zero when the walk did not meet the bottom-of-descent leg; the top of climb
    // then takes its place.
    if (vnav_target_dist == 0) vnav_target_dist = dist_to_toc;
}

void FollowCruise() {
    vnav_target_dist = dist_to_tod;
    // Both distances run to the destination: with the top of descent 90 from it, an aircraft at
    // 120 is still in cruise and one at 90 starts down.
    if (dist_to_dest > tod_dist_to_dest) return;
    tod = 1;
    if (init_tod == 0 && init_cruise_alt == cruise_alt) {
        init_tod = 1;
        StartPathAtTopOfDescent();
    }
    cross_at_elev = FlightPlan[BottomOfDescentLeg()].alt;
    // With tod now set, the second pass ends in FollowDescent and does not return here.
    RouteDistances();
}

void FollowDescent() {
    vnav_target_dist = dist_to_bod;
    // A straight line between the two altitudes: from 30000 to 3000 over 90, with 30 flown, gives
    // 21000. The test keeps a path of no length from dividing by zero.
    vnav_path_alt = tod_to_bod_dist > 0
                        ? gnsxls_tod_alt - (gnsxls_tod_alt - cross_at_elev) / tod_to_bod_dist * dist_since_ref
                        : cross_at_elev;
}

int LegContaining(GeoPoint point) {
    RouteWalk walk = RouteAhead();
    return walk.find(point) ? walk.leg : 0;
}

}  // namespace

void RouteDistances() {
    if (!route_is_flown()) return;
    MeasureAhead();
    MeasureDescentPath();
    if (!HasProfile()) return;
    LocateTocTodLegs();
    if (toc == 0)
        FollowClimb();
    else if (tod == 0)
        FollowCruise();
    else
        FollowDescent();
}

double DistTodToDest() {
    if (!route_is_flown() || flight_plan_last < 2) return 0;
    RouteWalk walk = RouteWalk::backward(flight_plan_last);
    // A leg may contain the point by closeness alone, so the course to it must also lie within 10
    // degrees of the leg's course; otherwise the search goes on. If no leg passes, the whole walk
    // is returned and tod_dest_crs is unchanged.
    while (walk.find(TopOfDescent())) {
        if (AngleDiff(course_between(walk.from, walk.to), course_between(walk.from, TopOfDescent())) > 10) continue;
        tod_dest_crs = true_to_magnetic(course_between(TopOfDescent(), leg_position(flight_plan_last)));
        return walk.before + distance_between(walk.from, TopOfDescent());
    }
    return walk.before;
}

void LocateTocTodLegs() {
    if (!route_is_flown() || stpos == kDirectToSlot || stpos < 1) return;
    toc_leg = toc == 0 ? LegContaining(TopOfClimb()) : 0;
    tod_leg = tod == 0 ? LegContaining(TopOfDescent()) : 0;
}

double DistToBottomOfDescent(double lat, double lon) {
    return route_is_flown() ? RouteWalk::ahead({lat, lon}, BottomOfDescentLeg()).total() : 0;
}

void AimVnavAtLeg(int leg) {
    cross_at_elev = FlightPlan[leg].alt;
    bod_lat = FlightPlan[leg].lat;
    bod_lon = FlightPlan[leg].lon;
}

// Copies the position, so a later change of the top of descent does not move the path until this
// is called again.
void StartPathAtTopOfDescent() {
    vnav_ref_lat = tod_lat;
    vnav_ref_lon = tod_lon;
}

}  // namespace corvane
