// Copies the flight plan of the host's own GPS into the modified route.
#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "files/state.h"
#include "fms/guidance_state.h"
#include "fms/route.h"
#include "fms/route_edit.h"
#include "fms/state.h"
#include "gnlu/state.h"
#include "gnsxls/state.h"
#include "navdb/great_circle.h"
#include "navdb/navdb.h"
#include "platform/host.h"

namespace corvane {
namespace {

// Units in the upper 32 bits of the latitude: 10001750 / 40007000 * 360 is 90 degrees.
constexpr double kLatitudeUnitsPerCircle = 40007000;
// The full 64-bit range is one circle, so 2 to the power 62 is 90 degrees and negative values lie
// west.
constexpr double kLongitudeUnitsPerCircle = 0x1p64;
constexpr double kGpsFeetPerMetre = 3.2808399;
// Idents are not unique worldwide, so a table entry must also lie this close to the waypoint to
// count as the same fix.
constexpr double kSameFixNm = 5;

// Looked up on the first uplink and kept. While it is null, each further uplink tries again.
const GpsData* gps_route_data = nullptr;

void BindGpsData() {
    ModuleVar variable{};
    bind_module_var(variable, kGpsDataVariable);
    gps_route_data = static_cast<const GpsData*>(variable.pointer);
}

// A character outside the single-byte set becomes "?".
std::string IdentOf(const GpsWaypoint& waypoint) {
    std::string ident;
    // Ends at a zero unit or at the end of the array, so an ident that fills the array needs no
    // terminator.
    for (const char16_t unit : waypoint.ident) {
        if (unit == 0) break;
        ident += unit <= 0xFF ? static_cast<char>(unit) : '?';
    }
    return ident;
}

RouteLeg LegOf(const GpsWaypoint& waypoint) {
    RouteLeg leg = fix_leg(IdentOf(waypoint), (waypoint.latitude >> 32) / kLatitudeUnitsPerCircle * 360,
                           (waypoint.longitude & ~int64_t{0xFFFF}) / kLongitudeUnitsPerCircle * 360);
    // The uplinked legs carry no altitude or speed restriction; the waypoint's altitude only feeds
    // the cruise altitude in CopyWaypoints.
    leg.alt = leg.ias = 0;
    return leg;
}

// The uplinked plan takes the place of every leg, from fresh slots; the bottom-of-descent index is left as it stands.
void CopyWaypoints(const GpsData& gps) {
    // Saved because removing and appending legs may move the index.
    const int bod = mod_route_bod_pos;
    remove_legs(Route::Modified, 0, mod_route_last);
    // Stops at the first leg that does not fit and keeps those before it. The cruise altitude is
    // the highest among the legs copied: 10668 m becomes 35000 ft. It builds on the zero that
    // UplinkGpsRoute stored beforehand.
    for (uint32_t i = 0; i < gps.waypoint_count && append_leg(Route::Modified, LegOf(gps.waypoints[i])); ++i)
        route_file_cruise_alt = std::max(route_file_cruise_alt, to_int(gps.waypoints[i].altitude_m * kGpsFeetPerMetre));
    mod_route_bod_pos = bod;
}

bool IsSameFix(const NavRecord& item, const RouteLeg& leg) {
    return item.ident == leg.ident && gc_dist(item.lat, item.lon, leg.lat, leg.lon) < kSameFixNm;
}

// Compares idents only, without a distance check. An end of the route that is not found keeps the
// type fix_leg gave it.
void MatchAirport(RouteLeg& leg) {
    for (const NavRecord& airport : apt_table.range(1, apt_count)) {
        if (airport.ident != leg.ident) continue;
        leg.type = "APT";
        return;
    }
}

void MatchNavaid(RouteLeg& leg) {
    const auto navaids = navaid_table.range(1, navaid_count);
    auto found = std::find_if(navaids.begin(), navaids.end(), [&](const NavRecord& n) { return IsSameFix(n, leg); });
    if (found == navaids.end()) return;
    // A beacon and a VOR that share name and place are listed together, and the VOR is the one meant.
    const auto next = found + 1;
    // The search stops at the first match, which may be the beacon, so the entry after it is
    // checked too. The frequency is then taken from the same entry as the type.
    if (found->type != "V" && next != navaids.end() && next->type == "V" && IsSameFix(*next, leg)) found = next;
    leg.type = found->type == "V" ? "VOR" : "NDB";
    leg.freq = found->freq;
}

void MatchIntersection(RouteLeg& leg) {
    const auto fixes = int_table.range(1, int_count);
    if (std::any_of(fixes.begin(), fixes.end(), [&](const NavRecord& fix) { return IsSameFix(fix, leg); }))
        leg.type = "INT";
}

// The two ends are matched as airports only. Legs between them start as WPT and keep that type
// when no table has them; with two legs the range is empty.
void MatchGpsWaypoints() {
    MatchAirport(mod_route[0]);
    MatchAirport(mod_route[mod_route_last]);
    for (RouteLeg& leg : mod_route.range(1, mod_route_last - 1)) {
        leg.type = "WPT";
        if (length(leg.ident) <= 5)
            MatchNavaid(leg);
        else
            MatchIntersection(leg);
    }
}

// DepAptId changes at once, and TmpDepAptId also marks the origin as pending for CommitOrigin at
// EXEC. If the first leg did not match an airport, the origin and its selections stay as they
// were.
void TakeOrigin(const RouteLeg& leg) {
    if (!is_airport(leg)) return;
    ModDepAptId = TmpDepAptId = DepAptId = leg.ident;
    SidId = SidTransId = DepAptRwyId = kNoSelection;
    LoadAirport(ModDepAptId, kDepartureBlock);
    ModSidId = ModSidTransId = TmpDepAptRwyId = kNoSelection;
}

void TakeDestination(const RouteLeg& leg) {
    if (!is_airport(leg)) return;
    ModDestAptId = TmpDestAptId = DestAptId = leg.ident;
    StarId = StarTransId = DestAptRwyId = kNoSelection;
    ModStarId = ModStarTransId = ModDestAptRwyId = kNoSelection;
    LoadAirport(ModDestAptId, kDestinationBlock);
}

// In flight FROM belongs to the leg being flown, which stays as it is until EXEC.
void StartFromOrigin() {
    if (stpos != kNoActiveLeg) return;
    ActWpt[0].FrId = mod_route[0].ident;
    ActWpt[0].fr_lat = mod_route[0].lat;
    ActWpt[0].fr_lon = mod_route[0].lon;
}

}  // namespace

// The waypoints must be matched before the ends are taken, because TakeOrigin and TakeDestination
// rely on the airport type set there. mod_route is replaced only after all checks have passed.
void UplinkGpsRoute() {
    route_file_cruise_alt = 0;
    if (!gps_route_data) BindGpsData();
    // The host states the size of its block; a smaller one may lack fields that are read below, so
    // nothing is taken from it.
    if (!gps_route_data || gps_route_data->size < sizeof(GpsData)) return;
    // A route needs an origin and a destination, hence two waypoints at least.
    if (!gps_route_data->waypoints || gps_route_data->waypoint_count < 2) {
        gnlu_scratchpad_msg = "NO ACTIVE GPS RTE";
        return;
    }

    CopyWaypoints(*gps_route_data);
    MatchGpsWaypoints();
    TakeOrigin(mod_route[0]);
    TakeDestination(mod_route[mod_route_last]);
    route_file_reserve_fuel = 0;
    if (fms_fpln_active != kRouteComplete && fms_fpln_active != kRouteModified) AdvanceFplnState();
    StartFromOrigin();

    gnlu_page = GnluPageId::Rte;
    gnlu_rte_subpage = 1;
    gnlu_scratchpad_msg = "RTE UPLINK OK";
    // Cleared so that the actions at top of descent can happen again for the new route.
    pause_at_tod_done = one_x_at_tod_done = 0;
}

}  // namespace corvane
