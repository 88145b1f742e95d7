// Walks along the active route, segment by segment, for the predictions. A discontinuity without a position is left
// out: the segment runs from the leg before it straight to the leg after it.
#pragma once

#include <cmath>

#include "fms/samples.h"
#include "fms/state.h"
#include "navdb/great_circle.h"
#include "navdb/records.h"

namespace corvane {

inline bool route_is_flown() { return stpos != kNoActiveLeg && flight_plan_last >= 0; }
// A direct-to outside the route has all of the route still ahead of it.
inline int first_leg_ahead() { return stpos == kDirectToSlot ? 0 : stpos; }

inline bool is_gap(const RouteLeg& leg) { return leg.lat == 0 && leg.lon == 0 && is_disco(leg); }
inline GeoPoint leg_position(int leg) { return {FlightPlan[leg].lat, FlightPlan[leg].lon}; }
inline GeoPoint present_position() { return {aircraft::lat, aircraft::lon}; }
inline double distance_between(GeoPoint a, GeoPoint b) { return gc_dist(a.lat, a.lon, b.lat, b.lon); }
inline double course_between(GeoPoint a, GeoPoint b) { return gc_crs(a.lat, a.lon, b.lat, b.lon); }

inline GeoPoint point_from(GeoPoint start, double course, double distance) {
    GeoPoint point;
    gc_point(start.lat, start.lon, course, distance, point.lat, point.lon);
    return point;
}

// Stands on one segment at a time: `for (auto walk = RouteWalk::forward(last); walk.next();)`.
class RouteWalk {
public:
    // From `start` through the legs `first` to `last`, in steps of 1 or -1.
    RouteWalk(GeoPoint start, int first, int last, int step) : to(start), next_(first), last_(last), step_(step) {}

    // From the origin to leg `last`.
    static RouteWalk forward(int last) { return from_leg(0, last, 1); }
    // From leg `first` back to leg `last`.
    static RouteWalk backward(int first, int last = 0) { return from_leg(first, last, -1); }
    // From `start` through the active leg to leg `last`.
    static RouteWalk ahead(GeoPoint start, int last) {
        RouteWalk walk(start, first_leg_ahead(), last, 1);
        walk.via_direct_slot_ = stpos == kDirectToSlot;
        return walk;
    }

    // The same walk, leaving out the discontinuities that have a position too.
    RouteWalk without_discos() const {
        RouteWalk walk = *this;
        walk.skips_all_discos_ = true;
        return walk;
    }

    // Moves on to the next segment. At the end it gives false, with `before` the length of the whole walk.
    bool next() {
        before += length;
        length = 0;
        from = to;
        if (via_direct_slot_) {
            via_direct_slot_ = false;
            leg = kDirectToSlot;
        } else {
            while (in_range() && skips(FlightPlan[next_])) next_ += step_;
            if (!in_range()) return false;
            leg = next_;
            next_ += step_;
        }
        to = leg_position(leg);
        length = distance_between(from, to);
        return true;
    }

    double walked() const { return before + length; }
    // A point counts as on the segment when it is no further from its start than its end is.
    bool contains(GeoPoint point) const {
        const double reach = length + kRoundingNm;
        return std::abs(point.lat - from.lat) * 60 <= reach && distance_between(from, point) <= reach;
    }
    // The point of this segment at which the walk is `distance` long.
    GeoPoint point_at(double distance) const { return point_from(from, course_between(from, to), distance - before); }

    // Both walk on to the segment they look for, and give false when there is none.
    bool find(GeoPoint point) {
        while (next())
            if (contains(point)) return true;
        return false;
    }
    bool reach(double distance) {
        while (next())
            if (walked() >= distance) return true;
        return false;
    }
    // Both in NM. A point that is on no segment is as far as the whole walk is long.
    double distance_to(GeoPoint point) { return find(point) ? before + distance_between(from, point) : before; }
    double total() {
        while (next()) continue;
        return before;
    }

    int leg = 0;  // at which the segment ends
    GeoPoint from, to;
    double length = 0;  // NM
    double before = 0;  // NM walked up to `from`

private:
    static constexpr double kRoundingNm = 0.001;

    static RouteWalk from_leg(int first, int last, int step) {
        while (first != last && is_gap(FlightPlan[first])) first += step;
        return {leg_position(first), first + step, last, step};
    }
    bool in_range() const { return (last_ - next_) * step_ >= 0; }
    bool skips(const RouteLeg& candidate) const { return skips_all_discos_ ? is_disco(candidate) : is_gap(candidate); }

    int next_, last_, step_;
    bool via_direct_slot_ = false;
    bool skips_all_discos_ = false;
};

}  // namespace corvane
