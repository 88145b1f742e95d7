// Loads the destination's approaches, and builds the lists from which the pilot chooses one.
#include "fms/state.h"
#include "navdb/leg_codes.h"
#include "navdb/navdb.h"
#include "navdb/procedure_file.h"

namespace corvane {
namespace {

// Positions that hold once read_leg has dropped the fix in front of a code, which moves the code
// and the fields after it one place down. Fields 9 and 10 are not read here.
enum Field { kRunway = 1, kName, kFix, kRole, kAltitude, kLatitude, kLongitude, kTransition, kFlyOver = 11 };

constexpr std::string_view kAny = "------";

// Rows count from 1, so the count is also the number of the last row. A span taken before an
// append does not cover the new row.
std::span<ProcedureRecord> approach_records() {
    return destination_airport().appr_transitions.range(1, destination_airport().appr_trans_count);
}

// While loading, this table gathers the distinct names; BuildApproachList later empties it and
// refills it with the names that fit a choice.
std::span<ProcedureRecord> approach_names() {
    return destination_airport().approaches.range(1, destination_airport().appr_count);
}

// False when the table is full.
bool append_approach_name(std::string_view name) {
    ProcedureRecord* entry = append_procedure(destination_airport().approaches, destination_airport().appr_count);
    if (entry) entry->designator = name;
    return entry != nullptr;
}

// The order of the two tests matters: a name already present succeeds even when the table is full,
// and a new one is appended once.
bool enter_approach_name(std::string_view name) {
    const auto same = [&](const ProcedureRecord& entry) { return equal_ignoring_case(entry.designator, name); };
    return std::ranges::any_of(approach_names(), same) || append_approach_name(name);
}

// The record of the line's runway and approach; null when there is no room for it or for its name.
ProcedureRecord* approach_for_leg(const ProcedureLine& line) {
    // One to three dashes become an empty runway, which the transition list and BuildApproachList
    // accept for whatever runway is chosen.
    const bool no_runway = line[kRunway] == "-" || line[kRunway] == "--" || line[kRunway] == "---";
    const std::string_view runway = no_runway ? "" : line[kRunway];
    // The search runs over all records, so the legs of one approach need not stand together in the
    // file.
    for (ProcedureRecord& record : approach_records()) {
        if (record.runways == runway && record.parent == line[kName]) return &record;
    }
    AirportData& airport = destination_airport();
    // Room for the record is tested before the name is entered, so a full record table leaves no
    // name without a record. The append below has no null test of its own and relies on this one.
    if (airport.appr_trans_count == kMaxApprTransitions || !enter_approach_name(line[kName])) return nullptr;
    ProcedureRecord* record = append_procedure(airport.appr_transitions, airport.appr_trans_count);
    record->runways = runway;
    record->parent = line[kName];
    return record;
}

// Empty for the final part, which every transition shares.
std::string_view transition_of(const ProcedureLine& line) {
    // The upper-case copy serves the comparisons alone; a view of it would dangle after the
    // return. Role "iaf" with transition "---" and fix "ABCDE" gives "ABCDE".
    const std::string role = to_upper(line[kRole]);
    if (role == "FAF" || role == "MAF" || role == "MAP") return "";
    if (!line[kTransition].empty() && !line[kTransition].starts_with('-')) return line[kTransition];
    if (role == "IAF") return line[kFix];
    return role == "---" ? "" : line[kRole];
}

bool is_repeat_or_vectors(ProcedureRecord* current, const ProcedureLine& line) {
    // Until the record of the previous leg holds two legs, nothing is skipped, not even a code
    // with "/VT".
    if (!current || current->leg_count <= 1) return false;
    const ProcLeg& last = last_leg(*current);
    return (line[kFix] == last.ident && line[kTransition] == last.role) || code_has(line[kFix], "/VT");
}

// Later legs begin where the one before ended, which keeps the path unbroken; the other two
// choices serve a record's first leg.
GeoPoint start_of_coded_leg(ProcedureRecord& approach, const ProcedureLine& line) {
    if (approach.leg_count > 0) return end_of(last_leg(approach));
    if (line.has_position(kLatitude)) return line.position(kLatitude);
    return {destination_airport().lat, destination_airport().lon};
}

// A leg whose end cannot be found stays, and ends where it starts.
void lay_out_coded_leg(ProcedureRecord& approach, const ProcedureLine& line, ProcLeg& leg) {
    // The start is taken before decoding, because a procedure turn appends its own points to the
    // approach and last_leg would then give one of those.
    const CodedLeg coded = {leg.ident, start_of_coded_leg(approach, line), line.position(kLatitude)};
    set_end(leg, DecodeApproachLegs(coded, approach, leg.transition).value_or(coded.start));
    if (const std::string text = leg_text(coded.code, "TH"); !text.empty()) leg.ident = text;
}

// `current` is the record into which the last leg went.
void read_leg(ProcedureRecord*& current, ProcedureLine line) {
    // Dropping the fix brings the code into kFix. The line is a copy, so the caller's own stays
    // whole.
    if (line.is_code(kFix + 1)) line.drop(kFix);
    if (line.is_cut_short(kFix, kLatitude) || is_repeat_or_vectors(current, line)) return;
    ProcedureRecord* approach = approach_for_leg(line);
    // Without room just this line is lost: `current` stays as it was, and later lines of records
    // that exist still load.
    if (!approach) return;
    current = approach;
    if (line.is_code(kFix + 1)) line.drop(kFix);

    ProcLeg leg;
    leg.transition = transition_of(line);
    leg.ident = line[kFix];
    leg.role = line[kRole];
    leg.alt_text = line[kAltitude];
    leg.rwy_text = approach->runways;
    leg.proc_name = approach->parent;
    leg.fly_over = line.is_fly_over(kFlyOver);
    set_end(leg, line.position(kLatitude));
    // The position set above then serves as the code's reference point, and the decoded end
    // replaces it. The leg is appended last, so the points of a procedure turn come before it.
    if (line.is_code(kFix)) lay_out_coded_leg(*approach, line, leg);
    append_leg(*approach, leg);
}

bool belongs_to_chosen_approach(const ProcLeg& leg) {
    return (ApprId == kAny || leg.proc_name == ApprId) &&
           (ApprRwyId == kAny || leg.rwy_text.empty() || contains(leg.rwy_text, ApprRwyId));
}

}  // namespace

void LoadApproaches(const std::string& airport) {
    AirportData& block = destination_airport();
    block.appr_trans_count = block.appr_count = block.appr_trans_list_count = 0;
    ProcedureSection section("apps.txt", airport);
    // This must come before the first line is read, since coded legs turn magnetic courses into
    // true ones with dest_mag_var. If the file does not open, the old value stays.
    if (section.file_opened()) dest_mag_var = airport_mag_var(block);
    ProcedureRecord* current = nullptr;
    for (ProcedureLine line; section.next(line);) {
        if (!line.is_comment()) read_leg(current, line);
    }
    BuildApproachNames(std::string(kAny));
}

// All legs of a record carry its name and runway, and no two records have both alike: a record is a row.
void BuildApproachNames(std::string runway) {
    approach_list_count = 0;
    for (const ProcedureRecord& record : approach_records()) {
        if (approach_list_count == kMaxApproachListRows) return;
        if (runway == kAny || record.runways == runway) {
            approach_list[++approach_list_count] = {record.parent, record.runways};
        }
    }
}

void BuildApproachTransitionList() {
    auto& list = destination_airport().appr_trans_list;
    int& count = destination_airport().appr_trans_list_count;
    count = 0;
    for (const ProcedureRecord& record : approach_records()) {
        for (const ProcLeg& leg : record.legs.range(1, record.leg_count)) {
            if (count == kMaxApprTransListRows) return;
            if (leg.transition.empty() || !belongs_to_chosen_approach(leg)) continue;
            // The range ends at the current count, so rows left from an earlier build do not pass
            // for duplicates.
            if (std::ranges::count(list.range(1, count), leg.transition) == 0) list[++count] = leg.transition;
        }
    }
}

// The names can be rebuilt for another choice at any time, because the legs keep them. One fitting
// leg is enough to list an approach. Legs of the shared final part have an empty transition and so
// do not fit a named one.
void BuildApproachList(std::string runway, std::string transition) {
    destination_airport().appr_count = 0;
    for (const ProcedureRecord& record : approach_records()) {
        for (const ProcLeg& leg : record.legs.range(1, record.leg_count)) {
            if (runway != kAny && !leg.rwy_text.empty() && leg.rwy_text != runway) continue;
            if (transition != kAny && leg.transition != transition) continue;
            if (std::ranges::count(approach_names(), leg.proc_name, &ProcedureRecord::designator) > 0) continue;
            if (!append_approach_name(leg.proc_name)) return;
        }
    }
}

}  // namespace corvane
