// Airways in a route, and the route seen as the VIA/TO rows of the RTE page.
#include "fms/airway_legs.h"

#include "fms/executive.h"
#include "fms/holds.h"
#include "fms/procedures.h"
#include "fms/route.h"
#include "fms/route_edit.h"
#include "navdb/state.h"

namespace corvane {
namespace {

std::string_view ViaText(const RouteLeg& leg) { return leg.via.empty() ? std::string_view("DIRECT") : leg.via; }

bool ContinuesRow(int index) {
    const RouteLeg& leg = mod_route[index];
    return index > 1 && leg.via == ViaText(mod_route[index - 1]) && leg.ident != "THEN";
}

RouteViaRow RowOpenedBy(int index) {
    const RouteLeg& leg = mod_route[index];
    if (leg.via.empty()) return {leg.ident, "DIRECT", "", index};
    return {leg.ident, leg.via, leg.tag, leg.ident == "THEN" ? 0 : 1};
}

// 0 when there is no such row.
int FirstLegOfRow(int row) {
    for (int i = 1; i < mod_route_last; ++i)
        if (!ContinuesRow(i) && --row == 0) return i;
    return 0;
}

// The fixes of a STAR or approach are deleted one at a time.
int LastLegToDelete(int first) {
    if (tag_is(mod_route[first].tag, {"STAR", "APPR"}) || first == mod_route_last - 1) return first;
    int last = first;
    while (last < mod_route_last && ContinuesRow(last + 1)) ++last;
    return last;
}

RouteLeg AirwayLeg(Route route, int candidate) {
    const NavRecord& fix = wpt_candidates[candidate];
    RouteLeg leg = fix_leg(fix.ident, fix.lat, fix.lon, fix.type);
    leg.via = fix.airway;
    if (route == Route::Modified) {
        leg.crs = -999;
        if (airway_exit_index < airway_entry_index) leg.type.clear();
    }
    return leg;
}

// Puts the leg at `index` and leaves the cursor behind it. False when it does not fit.
bool InsertAtCursor(Route route, int index, const RouteLeg& leg) {
    // An airway behind the aircraft does not change the fix being flown to.
    const bool is_behind = route == Route::Active && index < stpos;
    if (!insert_leg(route, index, leg, is_behind ? &stpos : nullptr)) return false;
    mod_route_stpos = index + 1;
    return true;
}

void InsertFixesUpToExit(Route route) {
    const int step = airway_exit_index > airway_entry_index ? 1 : -1;
    int index = mod_route_stpos + 1;
    for (int candidate = airway_entry_index; candidate != airway_exit_index;) {
        candidate += step;
        if (!InsertAtCursor(route, index++, AirwayLeg(route, candidate))) return;
    }
}

bool IsCandidate(int index) { return index >= 1 && index <= wpt_candidates_count; }

}  // namespace

void BuildRouteViaList() {
    const int old_count = route_via_count;
    route_via_count = 0;
    for (int i = 1; i < mod_route_last; ++i) {
        if (ContinuesRow(i)) {
            route_via_rows[route_via_count].to = mod_route[i].ident;
            route_via_rows[route_via_count].leg = i;
        } else {
            route_via_rows[++route_via_count] = RowOpenedBy(i);
        }
    }
    for (RouteViaRow& row : route_via_rows.range(route_via_count + 1, old_count)) row.to = row.via = "";
}

int RemoveProcedureLegs(int row) {
    const int first = FirstLegOfRow(row);
    if (first == 0) return 0;
    const int last = LastLegToDelete(first);
    if (last == mod_route_last) return 0;

    const std::string& via = mod_route[first].via;
    if (!via.empty() && via == SidId) SidId = kNoSelection;
    if (!via.empty() && via == StarId) StarId = kNoSelection;
    remove_legs(Route::Modified, first, last);
    if (fms_fpln_active == kRouteActive) AdvanceFplnState();
    BuildRouteViaList();
    return first;
}

void InsertAirwayLegs() {
    if (!IsCandidate(airway_entry_index) || !IsCandidate(airway_exit_index)) return;
    if (airway_target_mod == 0) {
        InsertFixesUpToExit(Route::Active);
        FollowActiveLeg();
        CommitHoldLegIndex();
    } else if (airway_entry_index != airway_exit_index) {
        // An exit at the entry fix adds nothing: that fix is in the route already.
        if (mod_route.has(mod_route_stpos) && mod_route[mod_route_stpos].ident == kEndMark) --mod_route_stpos;
        InsertFixesUpToExit(Route::Modified);
    }
}

void RemoveAirwayLegs(int leg, std::string airway) {
    if (leg < 0) return;
    while (leg + 1 < mod_route_last && mod_route[leg + 1].via == airway) remove_leg(Route::Modified, leg + 1);
}

}  // namespace corvane
