// The RTE page's entries on its VIA and TO rows.
#include <algorithm>

#include "fms/airway_legs.h"
#include "fms/leg_editing.h"
#include "fms/procedures.h"
#include "fms/route.h"
#include "gnlu/rte_entries.h"
#include "gnlu/screen.h"
#include "navdb/navdb.h"

namespace corvane {
namespace {

bool row_takes_entry(int row) { return mod_route_last >= 0 && route_via_rows.has(row); }

void finish_entry() {
    BuildRouteViaList();
    NoteRouteEdited();
    gnlu_scratchpad.clear();
}

// False unless the airway passes the fix of `leg`.
bool look_up_airway_at(int leg, const std::string& airway) {
    mod_route_stpos = leg;
    LookupAirway("#" + airway);
    return wpt_candidates_count > 0 && airway_entry_index > 0;
}

void insert_airway() {
    airway_target_mod = 1;
    InsertAirwayLegs();
    airway_target_mod = 0;
}

// An airway entered in front of a fix that lies on it ends at that fix.
bool GnluRteMatchCandidate(int row) {
    for (int i = 1; i <= wpt_candidates_count; ++i) {
        if (i == airway_entry_index || wpt_candidates[i].ident != rte_row(row).to) continue;
        airway_exit_index = i;
        RemoveProcedureLegs(row);
        insert_airway();
        return true;
    }
    return false;
}

void enter_airway(int row) {
    mod_route_stpos = FindOrInitRoute(row - 1);
    if (mod_route_stpos == 0 || !look_up_airway_at(mod_route_stpos, gnlu_scratchpad)) return gnlu_invalid_entry();
    if (!GnluRteMatchCandidate(row)) InsertThenLeg(FindOrInitRoute(row));
    finish_entry();
}

// -1 when there is none.
int first_leg_named(const std::string& ident, int from) {
    for (int leg = from; leg <= mod_route_last; ++leg) {
        if (mod_route[leg].ident == ident) return leg;
    }
    return -1;
}

// True when the entry is a later row's fix; the legs up to it are then dropped.
bool shorten_to_later_row(int row) {
    bool is_listed = false;
    for (int later = row; later <= route_via_count; ++later) is_listed |= rte_row(later).to == gnlu_scratchpad;
    const int target = first_leg_named(gnlu_scratchpad, std::max(row, 1));  // the origin is no target
    if (!is_listed || target < 1) return false;
    if (const int leg = first_leg_named(rte_row(row).to, row); leg >= 0) DirectTo(leg, target);
    return true;
}

// Of the airway among the candidates. A refused exit is cleared from the scratchpad too.
bool choose_exit() {
    airway_exit_index = FindCandidateIndex(gnlu_scratchpad);
    if (airway_entry_index > 0 && airway_exit_index > 0 && airway_exit_index != airway_entry_index) return true;
    gnlu_invalid_entry();
    gnlu_scratchpad.clear();
    return false;
}

void fly_airway_to_exit(int row) {
    mod_route_stpos = FindOrInitRoute(row - 1);
    insert_airway();
    RemoveThenLegs();
    finish_entry();
}

void end_pending_airway(int row) {
    // Any fix looked up since the airway was entered has replaced the candidates.
    look_up_airway_at(FindOrInitRoute(row - 1), rte_row(row).via);
    if (choose_exit()) fly_airway_to_exit(row);
}

// Legs inserted from an airway carry its name and no procedure tag; a route file may tag them "AWY".
bool is_airway_row(const RouteViaRow& row) {
    return row.kind == "AWY" || (row.kind.empty() && row.via != "DIRECT" && !row.via.empty());
}

// The airway is flown again from the fix where the route joins it, so that the fixes before the old exit stay. The
// second line of the first sheet also clears a refused exit from the scratchpad.
void change_airway_exit(int row, AirwayExitRule rule) {
    const RouteViaRow airway = rte_row(row);
    const int join = row > 1 ? FindOrInitRoute(row - 1) : 0;
    look_up_airway_at(join, airway.via);
    if (rule == AirwayExitRule::TrimLegs) {
        if (!choose_exit()) return;
    } else {
        airway_exit_index = airway_entry_index > 0 ? FindCandidateIndex(gnlu_scratchpad) : 0;
        if (airway_exit_index == 0 || airway_exit_index == airway_entry_index) return gnlu_invalid_entry();
    }
    RemoveAirwayLegs(join, airway.via);
    mod_route_stpos = join;
    insert_airway();
    finish_entry();
}

void enter_fix(int row) {
    const int matches = gnlu_look_up_entry();
    if (matches == 1) {
        InsertDisco(FindOrInitRoute(row));
        finish_entry();
    } else if (matches > 1) {
        gnlu_open_select_waypoint(GnluPageId::Rte, row);
        gnlu_scratchpad.clear();
    }
}

}  // namespace

const RouteViaRow& rte_row(int row) {
    static const RouteViaRow kBlank;
    return row >= 1 && row <= route_via_count ? route_via_rows[row] : kBlank;
}

void rte_via_key(int row, int first_row_for_airway) {
    if (gnlu_delete_armed()) {
        if (RemoveProcedureLegs(row) == 0) return gnlu_invalid_delete();
        gnlu_scratchpad_msg.clear();
    } else if (gnlu_has_entry()) {
        if (row < first_row_for_airway || !row_takes_entry(row)) return gnlu_invalid_entry();
        enter_airway(row);
    }
}

void rte_to_key(int row, AirwayExitRule rule) {
    if (gnlu_delete_armed()) return gnlu_invalid_delete();
    if (!gnlu_has_entry()) {
        gnlu_scratchpad = rte_row(row).to;
        return;
    }
    if (!row_takes_entry(row) || gnlu_scratchpad == rte_row(row).to) return gnlu_invalid_entry();
    if (shorten_to_later_row(row)) return;

    if (rte_row(row).to == "THEN") {
        end_pending_airway(row);
    } else if (is_airway_row(rte_row(row))) {
        change_airway_exit(row, rule);
    } else {
        enter_fix(row);
    }
}

}  // namespace corvane
