// The lists from which procedures, runways and transitions are chosen, and the waypoints of a chosen procedure.
#include <algorithm>
#include <span>
#include <utility>

#include "base/text.h"
#include "fms/procedures.h"
#include "gnsxls/state.h"
#include "navdb/state.h"

namespace corvane {
namespace {

using Procedures = std::span<const ProcedureRecord>;

// Sids, Stars and Approaches skip slot 0 and take the airport and its count afresh at each call,
// so a span must not be kept across a change of airport.
Procedures Sids() { return departure_airport().sids.range(1, departure_airport().sid_count); }
Procedures Stars() { return destination_airport().stars.range(1, destination_airport().star_count); }
Procedures Approaches() {
    return destination_airport().appr_transitions.range(1, destination_airport().appr_trans_count);
}
std::span<const ProcLeg> LegsOf(const ProcedureRecord& procedure) {
    return procedure.legs.range(1, procedure.leg_count);
}

// Records count from 1. Null for an index that an earlier airport has left behind.
const ProcedureRecord* RecordAt(Procedures procedures, int index) {
    return index >= 1 && index <= std::ssize(procedures) ? &procedures[index - 1] : nullptr;
}

// Turns a position counted from 0 into a record number counted from 1: a name found third has
// offset 2 and gives 3. `when_absent` lets one caller get 0, which RecordAt turns into null, and
// another keep the number it had.
int IndexOf(Procedures procedures, const std::string& name, int when_absent) {
    const auto found = std::ranges::find(procedures, name, &ProcedureRecord::name);
    return found == procedures.end() ? when_absent : static_cast<int>(found - procedures.begin()) + 1;
}

// False when the list is full.
template <typename T, int N>
bool Append(Table<T, N>& list, int& count, T entry) {
    // The slot is tested before the count rises, so a full list keeps both its entries and its
    // count.
    if (!list.has(count + 1)) return false;
    list[++count] = std::move(entry);
    return true;
}

bool Matches(const std::string& wanted, const std::string& text) { return !is_selected(wanted) || wanted == text; }

// A procedure that names no runway serves all of them. The commas put round both texts make only
// whole entries match: "RW09" is not found in ",RW09L,RW27,".
bool Serves(const ProcedureRecord& procedure, const std::string& runway) {
    return !is_selected(runway) || procedure.runways.empty() ||
           contains("," + procedure.runways + ",", "," + runway + ",");
}

bool IsConnection(const ProcLeg& leg) { return leg.trans_mark == "*"; }

// A runway not chosen yet is none, although its empty text occurs in every other.
bool NamesRunway(const ProcLeg& leg, const std::string& runway) {
    return is_selected(runway) && contains(leg.rwy_text, runway);
}

// `key` is the text of a leg that names a transition. Returns the count.
int ListProcedures(Table<std::string, kMaxProcListRows + 1>& list, Procedures procedures, const std::string& runway,
                   const std::string& transition, std::string ProcLeg::*key) {
    int count = 0;
    for (const ProcedureRecord& procedure : procedures) {
        const auto legs = LegsOf(procedure);
        // With no transition chosen every procedure passes, even one without legs. Otherwise a
        // single leg whose `key` text equals the transition is enough.
        const bool has_transition = !is_selected(transition) || std::ranges::find(legs, transition, key) != legs.end();
        // The result of Append is ignored on purpose of the count alone: once the list is full,
        // further names are dropped and the count stays at the last row.
        if (has_transition && Serves(procedure, runway)) Append(list, count, procedure.name);
    }
    return count;
}

// Rebuilds the airport's one runway list in the order of its runway records, keeping the idents
// that `is_wanted` accepts. Each caller replaces what the one before it listed.
template <typename Test>
void ListRunways(AirportData& airport, Test is_wanted) {
    airport.rwy_list_count = 0;
    for (const RunwayRecord& runway : airport.runways.range(1, airport.rwy_count))
        if (is_wanted(runway.ident)) Append(airport.rwy_list, airport.rwy_list_count, runway.ident);
}

void ListRunwaysOf(AirportData& airport, Procedures procedures, const std::string& name) {
    const ProcedureRecord* procedure = RecordAt(procedures, IndexOf(procedures, name, 0));
    // A name that was not found leaves `procedure` null, and then every runway is listed.
    ListRunways(airport, [&](const std::string& runway) { return !procedure || Serves(*procedure, runway); });
}

// Gathers the distinct transitions of all procedures that match the name and runway, then sorts
// them. A mode other than 0 or 1 offers no leg and so leaves the list empty.
void ListTransitions(AirportData& airport, Procedures procedures, const std::string& name, const std::string& runway,
                     int mode) {
    // The range is taken anew at each use because the count grows during the loop; a span taken
    // once would miss the entries added since, and duplicates would get in.
    const auto listed = [&] { return airport.trans_list.range(1, airport.trans_list_count); };
    airport.trans_list_count = 0;
    for (const ProcedureRecord& procedure : procedures) {
        if (!Matches(name, procedure.name) || !Serves(procedure, runway)) continue;
        for (const ProcLeg& leg : LegsOf(procedure)) {
            const bool offered = mode == 0 || (mode == 1 && !IsConnection(leg));
            if (!offered || leg.transition.empty() || std::ranges::count(listed(), leg.transition) > 0) continue;
            if (!Append(airport.trans_list, airport.trans_list_count, leg.transition)) return;
        }
    }
    std::ranges::sort(listed());
}

// The values go in by position, so their order must follow the fields of ProcWaypointRow.
ProcWaypointRow WaypointOf(const ProcLeg& leg, std::string label, std::string role = {}) {
    return {leg.ident, std::move(role), leg.alt_text, std::move(label), leg.lat, leg.lon, leg.fly_over};
}

// Returns the count.
int ListWaypoints(ProcWaypointList& rows, const ProcedureRecord* procedure, const std::string& name,
                  const std::string& transition, const std::string& runway) {
    // Callers store the result as their row count, so a null record empties the list although the
    // old rows stay in the table.
    if (!procedure) return 0;
    const std::string label = is_selected(transition) ? name + "." + transition : name;
    int count = 0;
    for (const ProcLeg& leg : LegsOf(*procedure)) {
        // Legs without a transition are common to all choices. With no transition chosen, those
        // and the connection legs are what remains.
        const bool on_transition = leg.transition.empty() || leg.transition == transition || IsConnection(leg);
        // A leg binds to a runway only if it names one; an empty text and "---" both mean that it
        // does not.
        const bool for_runway = leg.rwy_text.empty() || leg.rwy_text == "---" || NamesRunway(leg, runway);
        // The first fix is flown to directly.
        if (on_transition && for_runway) Append(rows, count, WaypointOf(leg, count == 0 ? "" : label));
    }
    return count;
}

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> choices) {
    return std::ranges::find(choices, text) != choices.end();
}

// False when the list overflows.
bool ListApproachWaypoints(const ProcedureRecord& approach) {
    for (const ProcLeg& leg : LegsOf(approach)) {
        // The name is compared leg by leg, because the legs carry the approach's name themselves.
        if (leg.proc_name != ApprId || !(leg.rwy_text.empty() || NamesRunway(leg, ApprRwyId))) continue;
        if (IsOneOf(leg.transition, {ApprTransId, "IAF*", "---", "MAP", "FAF", ""}) || IsConnection(leg)) {
            // Roles outside these five are shown as blank.
            const std::string role = IsOneOf(leg.role, {"IAF", "MAP", "FAF", "ARC", "HP"}) ? leg.role : "";
            if (!Append(appr_wpt_rows, appr_wpt_count, WaypointOf(leg, leg.proc_name, role))) return false;
        }
        // Ends this record at its FAF, whether or not that leg was listed. Legs of another
        // approach or runway were skipped above, so their FAF does not end it.
        if (leg.role == "FAF") break;
    }
    return true;
}

void ListApproachesTo(std::string_view runway) {
    const ProcLeg* previous = nullptr;
    for (const ProcedureRecord& approach : Approaches()) {
        // The whole runway text must equal the runway, unlike in Serves, which looks for one entry
        // among several.
        if (approach.runways != runway) continue;
        for (const ProcLeg& leg : LegsOf(approach)) {
            // A run of legs with the same name and runway gives one entry. `previous` outlives the
            // record, so a run that continues into the next record is not listed twice.
            if (!previous || leg.proc_name != previous->proc_name || leg.rwy_text != previous->rwy_text)
                Append(approach_list, approach_list_count, {leg.proc_name, leg.rwy_text});
            previous = &leg;
        }
    }
}

}  // namespace

void BuildSidList(std::string runway, std::string transition) {
    AirportData& airport = departure_airport();
    airport.sid_list_count = ListProcedures(airport.sid_list, Sids(), runway, transition, &ProcLeg::transition);
}

void BuildStarList(std::string runway, std::string transition) {
    AirportData& airport = destination_airport();
    // A STAR's transition is sought among the idents of its legs, where a SID's is sought in their
    // transition field.
    airport.star_list_count = ListProcedures(airport.star_list, Stars(), runway, transition, &ProcLeg::ident);
}

void FilterSidsByRunway(std::string sid) { ListRunwaysOf(departure_airport(), Sids(), sid); }
void FilterStarsByRunway(std::string star) { ListRunwaysOf(destination_airport(), Stars(), star); }

void BuildSidTransitionList(std::string sid, std::string runway, int mode) {
    ListTransitions(departure_airport(), Sids(), sid, runway, mode);
}

void BuildStarTransitionList(std::string star, std::string runway, int mode) {
    ListTransitions(destination_airport(), Stars(), star, runway, mode);
}

void BuildSidWaypointList(std::string name) {
    // The record comes from sel_sid_index and not from `name`, so the index must be set before
    // this call. An index out of range gives no rows.
    sid_wpt_count = ListWaypoints(sid_wpt_rows, RecordAt(Sids(), sel_sid_index), name, SidWptTransId, SidWptRwyId);
}

void BuildStarWaypointList(std::string name) {
    // The runway here is the one chosen for the approach, ApprRwyId.
    star_wpt_count = ListWaypoints(star_wpt_rows, RecordAt(Stars(), sel_star_index), name, StarWptTransId, ApprRwyId);
}

void BuildApproachWaypointList() {
    appr_wpt_count = 0;
    for (const ProcedureRecord& approach : Approaches())
        if (!ListApproachWaypoints(approach)) return;
    // Reached only when every approach fitted; an overflow returns earlier and leaves both panel
    // values as they were.
    gnsxls_apch_wpts_shown = 1;
    gnsxls_proc_row = 1;
}

void BuildStarApproachList() {
    // Cleared before the STAR is looked up, so an index without a record leaves an empty list and
    // not the previous one.
    approach_list_count = 0;
    const ProcedureRecord* star = RecordAt(Stars(), sel_star_index);
    if (!star) return;
    for (const std::string_view runway : split(star->runways, ',')) {
        // An empty entry ends the walk, so a STAR that names no runway lists no approach.
        if (runway.empty()) return;
        ListApproachesTo(runway);
    }
}

void BuildRunwayApproachList(std::string approach, std::string transition) {
    // Joins the runway texts of all matching legs, each after a comma, as in ",RW09L,RW27". The
    // comma lets the circling test below look only at the start of a text.
    std::string served;
    for (const ProcedureRecord& record : Approaches())
        for (const ProcLeg& leg : LegsOf(record))
            if (Matches(approach, leg.proc_name) && Matches(transition, leg.ident)) served += "," + leg.rwy_text;

    // An approach with a letter in place of a runway ends in a circle to any of them.
    const bool circles =
        contains(served, ",A") || contains(served, ",B") || contains(served, ",C") || contains(served, ",D");
    // When no leg matches, `served` is empty and all runways are listed.
    ListRunways(destination_airport(),
                [&](const std::string& runway) { return served.empty() || circles || contains(served, runway); });
}

// A name that is not in the list keeps the index chosen before.
void SelectSidIndex(std::string name) { sel_sid_index = IndexOf(Sids(), name, sel_sid_index); }
void SelectStarIndex(std::string name) { sel_star_index = IndexOf(Stars(), name, sel_star_index); }

int FindArrivalListIndex() {
    const AirportData& airport = destination_airport();
    // Searches the list as last filtered, so a runway that the filter left out gives 0 although
    // the airport has it.
    for (int row = 1; row <= airport.rwy_list_count; ++row)
        if (airport.rwy_list[row] == DestAptRwyId) return row;
    return 0;
}

}  // namespace corvane
