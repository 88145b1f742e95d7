// Puts the waypoints of a chosen SID, STAR or approach into a route, in place of the last one of its kind.
#include <algorithm>
#include <span>

#include "base/text.h"
#include "fms/executive.h"
#include "fms/guidance_state.h"
#include "fms/holds.h"
#include "fms/leg_editing.h"
#include "fms/procedures.h"
#include "fms/route.h"
#include "fms/route_edit.h"
#include "fms/samples.h"
#include "frame/state.h"
#include "gnsxls/state.h"
#include "navdb/state.h"

namespace corvane {
namespace {

using Waypoints = std::span<const ProcWaypointRow>;

constexpr int kLowestApproachAltitude = 100;  // ft; a smaller number is no altitude

// ---- Legs

// A sign counts only behind at least four digits.
int AltitudeSense(const std::string& text) {
    if (position_of(text, "+") >= 4) return kAltAtOrAbove;
    return position_of(text, "-") >= 4 ? kAltAtOrBelow : kAltAt;
}

RouteLeg ProcedureLeg(const ProcWaypointRow& row, const char* tag) {
    RouteLeg leg = fix_leg(row.ident, row.lat, row.lon);
    leg.tag = tag;
    leg.fly_over = row.fly_over;
    return leg;
}

void RestrictAltitude(RouteLeg& leg, const std::string& text) {
    if (parse_int(text) == 0) return;
    leg.alt = parse_int(text);
    leg.alt_type = AltitudeSense(text);
    leg.Restr = leg.alt_type == kAltAtOrAbove ? kRestrNone : kRestrAltitude;
}

void RestrictApproachAltitude(RouteLeg& leg, const std::string& text) {
    if (parse_int(text) < kLowestApproachAltitude) return;
    leg.alt = parse_int(text);
    leg.alt_type = AltitudeSense(text);
    leg.Restr = kRestrSpeedAndAltitude;
}

RouteLeg SidLeg(Route route, const ProcWaypointRow& row) {
    RouteLeg leg = ProcedureLeg(row, "SID");
    leg.via = row.label;
    const int altitude = parse_int(row.alt_text);
    if (route == Route::Active || (altitude >= 1000 && altitude % 100 == 0)) RestrictAltitude(leg, row.alt_text);
    return leg;
}

RouteLeg StarLeg(const ProcWaypointRow& row) {
    RouteLeg leg = ProcedureLeg(row, "STAR");
    leg.via = row.label;
    RestrictAltitude(leg, row.alt_text);
    return leg;
}

RouteLeg ModifiedApproachLeg(const ProcWaypointRow& row) {
    RouteLeg leg = ProcedureLeg(row, "APPR");
    leg.note2 = row.role;
    leg.ias = row.role == "IAF" ? 190 : row.role == "FAF" ? 170 : 180;
    RestrictApproachAltitude(leg, row.alt_text);
    return leg;
}

RouteLeg ActiveApproachLeg(const ProcWaypointRow& row) {
    RouteLeg leg = ProcedureLeg(row, "APPR");
    leg.note2 = row.role;
    if (is_selected(ApprRwyId)) leg.via = row.label + ApprRwyId;
    RestrictAltitude(leg, row.alt_text);
    return leg;
}

RouteLeg AirportLeg(const AirportData& airport, double altitude) {
    RouteLeg leg = fix_leg(airport.ident, airport.lat, airport.lon, "APT");
    leg.alt = altitude;
    return leg;
}

// ---- Either route

bool HasRoomBesideDestination(Route route, int legs = 1) { return route_has_room(route, legs + 1); }

bool IsBlank(const RouteLeg& leg) { return leg.ident.empty() || leg.ident == kEndMark; }

int* ActiveLegIndex(Route route) { return route == Route::Active ? &stpos : nullptr; }

void CutAfter(Route route, int leg) { remove_legs(route, leg + 1, route_last(route)); }

void StartEmptyRouteAtPresentPosition() {
    if (flight_plan_last < 0) append_leg(Route::Active, fix_leg("PPOS", aircraft::lat, aircraft::lon));
}

// A fix that stands twice in a row keeps its later leg.
void MergeJoins(Route route, int first, const char* shared_with, int* follower) {
    for (int k = first; k <= route_last(route); ++k) {
        const RouteLeg& earlier = route_leg(route, k - 1);
        if (route_leg(route, k).ident != earlier.ident) continue;
        if (tag_is(earlier.tag, {shared_with})) route_leg(route, k).tag = "SIDSTAR";
        remove_leg(route, k - 1, follower);
    }
}

// ---- Departure

void RemoveSid(Route route) {
    int end = 0;
    while (end < route_last(route) && tag_is(route_leg(route, end + 1).tag, {"SID"})) ++end;
    remove_legs(route, 1, end);
}

void RewriteOrigin(Route route) {
    if (route_last(route) < 0) append_leg(route, {});
    const AirportData& airport = departure_airport();
    RouteLeg& origin = route_leg(route, 0);
    origin.ident = airport.ident;
    origin.lat = airport.lat;
    origin.lon = airport.lon;
    origin.type = "APT";
    origin.freq.clear();
    if (route == Route::Active) origin.fly_over = 0;
}

void ReplaceSid(Route route) {
    RemoveSid(route);
    if (!route_has_room(route)) return;
    RewriteOrigin(route);
    for (int row = 1; row <= sid_wpt_count; ++row)
        if (!insert_leg(route, row, SidLeg(route, sid_wpt_rows[row]))) break;
    MergeJoins(route, 2, "STAR", nullptr);
    gnsxls_sid_wpts_shown = 0;
}

// ---- Arrival

// On the GNS-XLS mod_route is a stored plan, which has nothing to do with the leg being flown.
bool ModifiesFlownRoute() { return !classic_series && stpos != kNoActiveLeg && stpos != kDirectToSlot; }

bool IsArrivalLeg(const RouteLeg& leg) { return tag_is(leg.tag, {"STAR", "APPR", "STARAPPR"}); }

// The leg before the STAR, approach and destination; never one before `first` - 1.
int LastEnRouteLeg(Route route, int first) {
    int i = route_last(route);
    for (; i >= first; --i) {
        const RouteLeg& leg = route_leg(route, i);
        const bool is_gap_in_arrival = is_disco(leg) && IsArrivalLeg(route_leg(route, i - 1));
        if (!IsArrivalLeg(leg) && !is_airport(leg) && !is_gap_in_arrival) break;
    }
    return i;
}

bool ApproachStartsAt(Route route, int leg) {
    return leg < route_last(route) && tag_is(route_leg(route, leg).tag, {"APPR"});
}

void InsertStarBeforeApproach(Route route, int index) {
    // A gap before the approach stands in for the approach's first fix, which no longer follows it.
    if (star_wpt_count > 0 && is_disco(route_leg(route, index - 1))) route_leg(route, index - 1) = disco_leg();

    const bool has_destination = is_airport(route_leg(route, route_last(route)));
    for (const ProcWaypointRow& row : star_wpt_rows.range(1, star_wpt_count)) {
        if (!route_has_room(route, has_destination ? 1 : 2)) break;
        insert_leg(route, index++, StarLeg(row), ActiveLegIndex(route));
    }
    const RouteLeg destination = AirportLeg(destination_airport(), kNoRestriction);
    if (has_destination)
        route_leg(route, route_last(route)) = destination;
    else
        append_leg(route, destination);
}

void EndRouteWithStar(Route route, int after, double destination_altitude) {
    CutAfter(route, after);
    for (const ProcWaypointRow& row : star_wpt_rows.range(1, star_wpt_count))
        if (HasRoomBesideDestination(route)) append_leg(route, StarLeg(row));
    append_leg(route, AirportLeg(destination_airport(), destination_altitude));
}

void EndModifiedRouteWithStar(int after) {
    const int bottom = mod_route_bod_pos;
    const bool descends_to_end = bottom > 0 && bottom == mod_route_last;
    EndRouteWithStar(Route::Modified, after, descends_to_end ? mod_route[bottom].alt : kNoRestriction);
    mod_route_bod_pos = descends_to_end ? mod_route_last : std::min(bottom, mod_route_last);
}

void EndActiveRouteWithStar(int after) {
    const bool bottom_is_replaced = bod_pos > after;
    const bool descends_to_airport = bod_pos > 0 && bod_pos == flight_plan_last && is_airport(FlightPlan[bod_pos]);
    if (after == 0 && IsBlank(FlightPlan[0]) && star_wpt_count > 0) after = -1;
    EndRouteWithStar(Route::Active, after, descends_to_airport ? cross_at_elev : kNoRestriction);
    if (bottom_is_replaced) bod_pos = flight_plan_last;
}

// Closes the first gap that has the same fix on both sides.
void CloseNeedlessGap(Route route, int first) {
    for (int k = first; k < route_last(route); ++k) {
        const RouteLeg& before = route_leg(route, k - 1);
        const RouteLeg& after = route_leg(route, k + 1);
        const bool same_fix = before.ident == after.ident && before.lat == after.lat && before.lon == after.lon;
        if (same_fix && is_disco(route_leg(route, k))) return remove_legs(route, k - 1, k, ActiveLegIndex(route));
    }
}

// No leg before `first` changes.
void JoinArrival(Route route, int first) {
    MergeJoins(route, first + 1, "SID", ActiveLegIndex(route));
    CloseNeedlessGap(route, first + 1);
    gnsxls_star_wpts_shown = 0;
}

// ---- Approach

int LegBeforeApproach(Route route) {
    int i = route_last(route);
    while (i > 0 && (tag_is(route_leg(route, i).tag, {"APPR"}) || is_airport(route_leg(route, i)))) --i;
    return i;
}

Waypoints ApproachBeforeMissedApproachPoint() {
    const Waypoints rows = appr_wpt_rows.range(1, appr_wpt_count);
    return {rows.begin(), std::ranges::find(rows, "MAP", &ProcWaypointRow::role)};
}

// The gap lies at the fix that follows it, so that the descent is planned across it.
RouteLeg GapBefore(const RouteLeg& fix) {
    RouteLeg gap = disco_leg();
    gap.lat = fix.lat;
    gap.lon = fix.lon;
    gap.ias = fix.ias;
    gap.alt = fix.alt;
    gap.Restr = fix.Restr;
    gap.alt_type = fix.alt_type;
    return gap;
}

void LeadIntoApproach(const ProcWaypointRow& first, bool with_gap) {
    if (mod_route_last < 1) return;
    if (mod_route[mod_route_last].ident == first.ident) {
        if (route_has_room(Route::Modified)) remove_leg(Route::Modified, mod_route_last);
    } else if (with_gap && mod_route_last >= 2 && HasRoomBesideDestination(Route::Modified, 2)) {
        append_leg(Route::Modified, GapBefore(ModifiedApproachLeg(first)));
        NoteRouteEdited();
    }
}

void ShareLegWithApproach(RouteLeg& leg, const ProcWaypointRow& first) {
    if (tag_is(leg.tag, {"SID", "STAR", "SIDSTAR"}))
        join_tag(leg.tag, "APPR");
    else if (!leg.tag.ends_with("APPR"))
        leg.tag = "APPR";
    leg.Restr = kRestrSpeed;
    leg.alt_type = kAltAt;
    RestrictApproachAltitude(leg, first.alt_text);
}

}  // namespace

// The modified route drops all after the origin when none of it is flown, and takes a SID altitude only in whole
// hundreds from 1000 ft up. The active route first makes leg 0 the departure airport, takes every SID altitude, clears
// the origin's fly-over and keeps its active leg on the route.
void InsertDeparture() {
    if (mod_route_stpos == kNoActiveLeg) CutAfter(Route::Modified, 0);
    ReplaceSid(Route::Modified);
}

void InsertDepartureActive() {
    if (flight_plan_last < 0 || !is_airport(FlightPlan[0])) {
        if (flight_plan_last == 0 && IsBlank(FlightPlan[0])) remove_leg(Route::Active, 0);
        if (!insert_leg(Route::Active, 0, AirportLeg(departure_airport(), departure_airport().elevation))) return;
    }
    const bool flies_route = stpos <= flight_plan_last;
    ReplaceSid(Route::Active);
    if (flies_route) stpos = std::min(stpos, flight_plan_last);
    FollowActiveLeg();
    CommitHoldLegIndex();
}

// The modified route, while it is the flown one, keeps the STAR behind the active leg, and a bottom of descent on the
// destination stays there. The active route begins at the present position when empty, moves its active leg back to
// the last en-route leg, lets the STAR take a blank leg 0 and moves its bottom of descent to the destination when the
// replaced legs held it.
void InsertArrival() {
    const int first = ModifiesFlownRoute() ? std::max(std::min(stpos, mod_route_last), 1) : 1;
    const int en_route = LastEnRouteLeg(Route::Modified, first);
    if (ApproachStartsAt(Route::Modified, en_route + 1))
        InsertStarBeforeApproach(Route::Modified, en_route + 1);
    else
        EndModifiedRouteWithStar(en_route);
    JoinArrival(Route::Modified, first);
}

void InsertArrivalActive() {
    StartEmptyRouteAtPresentPosition();
    const int en_route = LastEnRouteLeg(Route::Active, 1);
    if (stpos > en_route && stpos <= flight_plan_last) stpos = en_route;
    if (ApproachStartsAt(Route::Active, en_route + 1))
        InsertStarBeforeApproach(Route::Active, en_route + 1);
    else
        EndActiveRouteWithStar(en_route);
    JoinArrival(Route::Active, 1);
    CommitHoldLegIndex();
}

// The modified route takes the fixes before the missed-approach point, with speeds by their role and altitudes from
// 100 ft up, drops a gap before the old approach and leads in with a gap (join 1) or in place of a repeated fix. The
// active route begins at the present position when empty, takes every fix, shares a repeated first fix (its tag joins
// "APPR"), names its legs' via after the approach and the chosen runway, and moves its active leg back.
void UpdateApproachLegs(int join) {
    int kept = LegBeforeApproach(Route::Modified);
    if (kept > 0 && is_disco(mod_route[kept])) --kept;
    const bool bottom_is_replaced = mod_route_bod_pos > std::max(kept, 0);
    CutAfter(Route::Modified, kept);

    const Waypoints rows = ApproachBeforeMissedApproachPoint();
    if (!rows.empty()) LeadIntoApproach(rows.front(), join == 1);
    for (const ProcWaypointRow& row : rows)
        if (HasRoomBesideDestination(Route::Modified)) append_leg(Route::Modified, ModifiedApproachLeg(row));
    RouteLeg destination = AirportLeg(destination_airport(), destination_airport().elevation);
    destination.crs = -999;
    append_leg(Route::Modified, destination);
    if (bottom_is_replaced) mod_route_bod_pos = mod_route_last;

    if (fms_fpln_active >= kRouteActive && ModifiesFlownRoute() && stpos == flight_plan_last)
        MarkDirectFromPresentPosition();
    gnsxls_apch_wpts_shown = 0;
    NoteRouteEdited();
}

void InsertApproachActive() {
    StartEmptyRouteAtPresentPosition();
    int kept = LegBeforeApproach(Route::Active);
    if (stpos > kept && stpos != kDirectToSlot && stpos != kNoActiveLeg) stpos = kept;
    const bool descends_to_end = bod_pos >= kept;

    Waypoints rows = appr_wpt_rows.range(1, appr_wpt_count);
    const bool starts_route = !tag_is(FlightPlan[0].tag, {"APPR"}) && FlightPlan[0].ident != "PPOS";
    if (flight_plan_last == 0 && !rows.empty() && starts_route) kept = -1;
    CutAfter(Route::Active, kept);

    if (!rows.empty() && kept >= 0 && FlightPlan[kept].ident == rows.front().ident) {
        ShareLegWithApproach(FlightPlan[kept], rows.front());
        rows = rows.subspan(1);
    }
    for (const ProcWaypointRow& row : rows)
        if (HasRoomBesideDestination(Route::Active)) append_leg(Route::Active, ActiveApproachLeg(row));
    append_leg(Route::Active, AirportLeg(destination_airport(), destination_airport().elevation));
    if (descends_to_end) bod_pos = flight_plan_last;

    gnsxls_apch_wpts_shown = 0;
    CommitHoldLegIndex();
}

}  // namespace corvane
