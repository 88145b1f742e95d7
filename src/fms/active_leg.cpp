// The active leg's FROM and TO, and where the aircraft is in relation to it.
#include <algorithm>
#include <cmath>

#include "fms/executive.h"
#include "fms/guidance_state.h"
#include "fms/magnetic.h"
#include "fms/state.h"
#include "link/util.h"

namespace corvane {
namespace {

constexpr double kGateHalfWidthNm = 22;
constexpr int kAnticlockwise = 1, kClockwise = 2;

int SideOf(double reference, double bearing) {
    int side, difference;
    AngleDiffDir(reference, bearing, side, difference);
    return side;
}

bool LiesBehind(double course, double bearing) { return std::abs(std::remainder(bearing - course, 360)) > 90; }

double BearingTo(double lat, double lon) { return gc_magnetic_crs(aircraft::lat, aircraft::lon, lat, lon); }

}  // namespace

// The fix is the middle of a gate across the leg. It is passed when it lies behind on one side and a gate post lies
// behind on the other.
int ActiveWptPassed() {
    const ActiveWaypoints& leg = ActWpt[0];
    // Not active_leg_crs, which after a direct-to is still the old leg's for some ticks.
    const double course = gc_magnetic_crs(leg.fr_lat, leg.fr_lon, leg.to_lat, leg.to_lon);
    const double to_fix = BearingTo(leg.to_lat, leg.to_lon);
    if (!LiesBehind(course, to_fix)) return 0;

    const int fix_lies = SideOf(course, to_fix);
    double post_lat, post_lon;
    gc_point(leg.to_lat, leg.to_lon, fmod_pos(course + (fix_lies == kClockwise ? -90 : 90), 360), kGateHalfWidthNm,
             post_lat, post_lon);
    const double to_post = BearingTo(post_lat, post_lon);
    return SideOf(course, to_post) != fix_lies && LiesBehind(course, to_post);
}

void UpdateActWpt(int direct) {
    if (!FlightPlan.has(stpos)) return;
    ActiveWaypoints& leg = ActWpt[0];
    const RouteLeg& to = FlightPlan[stpos];
    leg.ToId = to.ident;
    leg.to_lat = to.lat;
    leg.to_lon = to.lon;

    const bool along_route = stpos > 0 && direct != 1;
    if (along_route) leg.vector_mode = 0;
    if (along_route && !is_disco(FlightPlan[stpos - 1])) {
        const RouteLeg& from = FlightPlan[stpos - 1];
        leg.FrId = from.ident;
        leg.fr_lat = from.lat;
        leg.fr_lon = from.lon;
    } else {
        leg.FrId = "DIRECT";
        leg.fr_lat = aircraft::lat;
        leg.fr_lon = aircraft::lon;
    }
    leg.mag_course = gc_magnetic_crs(leg.fr_lat, leg.fr_lon, leg.to_lat, leg.to_lon);
}

void FollowActiveLeg() {
    if (stpos < 1 || stpos > flight_plan_last || FlightPlan[stpos].ident == ActWpt[0].ToId) return;
    UpdateActWpt(0);
    wpt_dist = 999;  // so that the new fix does not count as reached
}

TrackErrors ActiveLegTrackErrors(int mode) {
    TrackErrors errors;
    if (stpos == kNoActiveLeg || stpos < 1) return errors;
    const ActiveWaypoints& leg = ActWpt[0];
    double to_go, bearing, length, course;
    gc_dist_crs(aircraft::lat, aircraft::lon, leg.to_lat, leg.to_lon, to_go, bearing);
    gc_dist_crs(leg.fr_lat, leg.fr_lon, leg.to_lat, leg.to_lon, length, course);

    // The point of the leg that is as far from the fix as the aircraft stands in for the abeam point.
    double abeam_lat, abeam_lon, offset, offset_course;
    gc_point(leg.fr_lat, leg.fr_lon, course, length - to_go, abeam_lat, abeam_lon);
    gc_dist_crs(abeam_lat, abeam_lon, aircraft::lat, aircraft::lon, offset, offset_course);
    errors.xtk = std::min(offset, mode == kWideCrossTrack ? 125.0 : 5.0);
    errors.xtk_side = SideOf(course, offset_course) == kAnticlockwise ? 2 : 1;

    errors.fix_angle = std::abs(bearing - course);
    errors.fix_side = SideOf(bearing, course);

    const double magnetic_course = true_to_magnetic(course);
    errors.hdg_angle = std::abs(aircraft::hdg - magnetic_course);
    errors.hdg_side = SideOf(aircraft::hdg, magnetic_course);
    return errors;
}

}  // namespace corvane
