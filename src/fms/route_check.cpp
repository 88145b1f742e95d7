// The route's own rules: indexes within their routes, fixes at real positions, holds on the legs that carry them.
#include "fms/route_check.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "fms/route_edit.h"
#include "fms/state.h"

namespace corvane {
namespace {

const char* route_name(Route route) { return route == Route::Active ? "FlightPlan" : "mod_route"; }

bool is_position(double lat, double lon) {
    return std::isfinite(lat) && std::isfinite(lon) && std::fabs(lat) <= 90 && std::fabs(lon) <= 360;
}

std::string broken_leg_rule(Route route) {
    const int last = route_last(route);
    const int capacity = route == Route::Active ? max_active_route_legs : max_route_legs;
    if (last < -1 || last > capacity) return format("%s ends at leg %d", route_name(route), last);
    for (int i = 0; i <= last; ++i) {
        const RouteLeg& leg = route_leg(route, i);
        if (!is_position(leg.lat, leg.lon))
            return format("%s leg %d (%s) lies at %g %g", route_name(route), i, leg.ident.c_str(), leg.lat, leg.lon);
        if (leg.hold_no < 0 || leg.hold_no > mod_holds_count)
            return format("%s leg %d carries hold %d of %d", route_name(route), i, leg.hold_no, mod_holds_count);
    }
    const int bod = route_bod_pos(route);
    if (bod < 0 || bod > std::max(last, 0))
        return format("%s has its bottom of descent at leg %d", route_name(route), bod);
    return {};
}

std::string broken_active_leg_rule() {
    // Before the first EXEC the active leg already names the first fix to come.
    const bool on_route = stpos >= 0 && stpos <= std::max(flight_plan_last, 1);
    if (!on_route && stpos != kNoActiveLeg && stpos != kDirectToSlot)
        return format("the active leg %d lies outside a route of %d legs", stpos, flight_plan_last + 1);
    // The pages' cursor also points into the active route, and the GNS-XLS parks it on a slot of its own.
    if (!FlightPlan.has(mod_route_stpos) && mod_route_stpos != kNoActiveLeg)
        return format("the pages' cursor is on leg %d", mod_route_stpos);
    return {};
}

// An executed hold names the active leg that carries its number; a pending one may still move with an edit.
std::string broken_hold_rule() {
    if (mod_holds_count < 0 || mod_holds_count > kMaxHolds) return format("%d holds are listed", mod_holds_count);
    if (hold_target < 0 || hold_target > 4) return format("the hold's target corner is %d", hold_target);
    for (int number = 1; number <= mod_holds_count; ++number) {
        const HoldRecord& hold = mod_holds[number];
        for (const HoldPoint& point : hold.points)
            if (!is_position(point.lat, point.lon))
                return format("hold %d (%s) has a corner at %g %g", number, hold.ident.c_str(), point.lat, point.lon);
        if (hold.pending_leg > 0) continue;
        if (hold.leg < 0 || hold.leg > flight_plan_last || FlightPlan[hold.leg].hold_no != number)
            return format("hold %d (%s) names leg %d of %d, which carries %s", number, hold.ident.c_str(), hold.leg,
                          flight_plan_last + 1,
                          FlightPlan.has(hold.leg) ? format("%s with hold %d", FlightPlan[hold.leg].ident.c_str(),
                                                            FlightPlan[hold.leg].hold_no)
                                                         .c_str()
                                                   : "nothing");
    }
    return {};
}

}  // namespace

std::string BrokenRouteRule() {
    for (const Route route : {Route::Active, Route::Modified})
        if (std::string broken = broken_leg_rule(route); !broken.empty()) return broken;
    if (std::string broken = broken_active_leg_rule(); !broken.empty()) return broken;
    return broken_hold_rule();
}

}  // namespace corvane
