// Small routes along the equator, where a degree of longitude is 60 NM and every course is 090.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"
#include "fms/route.h"
#include "fms/route_edit.h"
#include "fms/state.h"
#include "navdb/state.h"

namespace corvane::equator {

// Leg i lies at longitude 10 + i. The ends are airports, and "DISCO" is a gap.
inline void EnterRoute(std::string_view idents) {
    ClearModRoute();
    for (const std::string_view ident : tokens(idents, " "))
        append_leg(Route::Modified,
                   ident == "DISCO" ? disco_leg() : fix_leg(std::string(ident), 0, 11 + mod_route_last, "I"));
    mod_route[0].type = mod_route[mod_route_last].type = "APT";
    departure_airport().ident = DepAptId = mod_route[0].ident;
    destination_airport().ident = DestAptId = mod_route[mod_route_last].ident;
    fms_fpln_active = kRouteComplete;
}

inline void FlyRoute(std::string_view idents, int active_leg = 1) {
    EnterRoute(idents);
    stpos = active_leg;
    FmsExecute();
    CopyActiveToModRoute();
}

// The idents, with "#" and the number behind a fix that has a hold.
inline std::string Idents(Route route) {
    std::string text;
    for (int i = 0; i <= route_last(route); ++i) {
        const RouteLeg& leg = route_leg(route, i);
        text += (i ? " " : "") + leg.ident + (leg.hold_no ? format("#%d", leg.hold_no) : "");
    }
    return text;
}
inline std::string Active() { return Idents(Route::Active); }
inline std::string Modified() { return Idents(Route::Modified); }

inline NavRecord Item(const char* ident, double lat, double lon, const char* type = "I") {
    NavRecord item;
    item.ident = ident;
    item.lat = lat;
    item.lon = lon;
    item.type = type;
    return item;
}

inline void OfferFix(const char* ident) { wpt_candidates[wpt_candidates_count = 1] = Item(ident, 1, 12); }

}  // namespace corvane::equator
