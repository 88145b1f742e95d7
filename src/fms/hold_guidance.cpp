// Flies the first hold: a box of four corners, each left early so that the turns round it into a racetrack.
#include <algorithm>

#include "autoflight/state.h"
#include "base/number.h"
#include "fms/guidance_state.h"
#include "fms/holds.h"
#include "fms/magnetic.h"
#include "fms/state.h"
#include "link/util.h"
#include "platform/host.h"

namespace corvane {
namespace {

constexpr double kSlowestHoldingSpeed = 150;  // kt
constexpr double kAimAheadNm = 1.0;

// All sides of the box are fractions of this length, in NM.
double PatternScale(const HoldRecord& hold) { return hold.leg_dist * 1.5; }

void PlaceCorners(HoldRecord& hold) {
    constexpr struct {
        const char* name;
        double side;  // that leads to the corner
    } kCorners[] = {{"Xwind", 0.2}, {"Dwind", 0.5}, {"Base", 0.75}, {"Final", 0.5}};

    double course = magnetic_to_true(hold.inbound);
    for (int i = 1; i <= 4; ++i) {
        const HoldPoint& from = hold.points[i - 1];
        HoldPoint& corner = hold.points[i];
        gc_point(from.lat, from.lon, course, kCorners[i - 1].side * PatternScale(hold), corner.lat, corner.lon);
        course = fmod_pos(course + (hold.turn == kHoldTurnRight ? 90 : -90), 360);
        corner.name = kCorners[i - 1].name;
        corner.course = course;
    }
}

double DistanceTo(const HoldPoint& point) { return gc_dist(aircraft::lat, aircraft::lon, point.lat, point.lon); }

bool FixReached(const HoldRecord& hold) {
    return DistanceTo(hold.points[0]) <= std::max(0.25 * PatternScale(hold), sequencing_dist);
}

// A corner that lies behind or far off counts as reached too, so that an entry from any side finds the pattern.
bool CornerReached(const HoldRecord& hold) {
    const HoldPoint& from = hold.points[hold_prev];
    const HoldPoint& corner = hold.points[hold_target];
    double distance, course;
    gc_dist_crs(aircraft::lat, aircraft::lon, corner.lat, corner.lon, distance, course);
    return distance <= 0.25 * PatternScale(hold) ||
           distance > 2.5 * gc_dist(from.lat, from.lon, corner.lat, corner.lon) || AngleDiff(course, from.course) > 90;
}

void TurnToNextCorner() {
    hold_target = hold_target % 4 + 1;
    hold_prev = hold_target == 1 ? 4 : hold_target - 1;
}

void SteerAlongSide(const HoldRecord& hold) {
    const HoldPoint& from = hold.points[hold_prev];
    const HoldPoint& corner = hold.points[hold_target];
    double length, course, aim_lat, aim_lon;
    gc_dist_crs(from.lat, from.lon, corner.lat, corner.lon, length, course);
    gc_point(from.lat, from.lon, course, length - DistanceTo(corner) + kAimAheadNm, aim_lat, aim_lon);

    const int heading = to_int(gc_magnetic_crs(aircraft::lat, aircraft::lon, aim_lat, aim_lon));
    if (heading == last_sent_heading) return;
    send_key_event(KeyEvent::HeadingBugSet, heading);
    last_sent_heading = heading;
}

}  // namespace

void FlyHold() {
    HoldRecord& hold = mod_holds[1];
    if (hold.timed == kHoldByTime)
        hold.leg_dist = std::max(fms_ground_speed, kSlowestHoldingSpeed) / 60 * hold.leg_time;
    if (lnav != 1) return;
    PlaceCorners(hold);

    if (hold.leg > stpos) {
        // Other fixes come first: the route merely passes near, or a direct-to has been put in front of the hold.
        hold_target = 0;
        return;
    }
    if (hold_target == 0) {
        if (!FixReached(hold)) return;
        hold_active = 1;
        hold_exit = kHoldExitNone;
        TurnToNextCorner();
    } else if (CornerReached(hold)) {
        if (hold_exit == kHoldExitRequested && hold_target == 1) hold_exit = kHoldExitLeaving;
        if (hold_exit == kHoldExitLeaving) {
            hold_active = 0;
            DeleteHoldRecord(1, kHoldQuietly);
            return;
        }
        TurnToNextCorner();
    }
    if (hold_active == 1) SteerAlongSide(hold);
}

}  // namespace corvane
