// Loads the departure airport's SIDs.
#include "navdb/leg_codes.h"
#include "navdb/navdb.h"
#include "navdb/procedure_file.h"

namespace corvane {
namespace {

enum Field { kName = 1, kFix, kAltitude, kRunway, kLatitude, kLongitude, kFlyOver };

struct SidReading {
    ProcedureRecord* current = nullptr;  // the SID of the last leg line
    GeoPoint reference;                  // where the next coded leg starts
    double heading = 0;                  // of the runway last chosen; legs do not change it
    std::string runway;                  // the runway text last met
    std::string previous_runway;         // the same, before the present line
};

bool is_for_all_runways(std::string_view text) { return text.empty() || text == "---"; }

void start_at_first_runway(SidReading& reading, auto matches) {
    const AirportData& airport = departure_airport();
    for (const RunwayRecord& runway : airport.runways.range(1, airport.rwy_count)) {
        if (!matches(runway.ident)) continue;
        reading.reference = {runway.lat, runway.lon};
        reading.heading = runway.heading;
        return;
    }
}

void start_at_runway(SidReading& reading, std::string_view ident) {
    reading.runway = ident;
    start_at_first_runway(reading, [&](const std::string& runway) { return runway == ident; });
}

// "27B" stands for both parallels; a list of runways stands for its first.
// The runway text itself stays as written, so that the next climb can tell whether it is flown from the same runway.
void start_at_runway_of_climb(SidReading& reading, const ProcedureRecord& sid) {
    std::string text = reading.runway;
    if (is_for_all_runways(text)) text = sid.runways;
    if (const int comma = position_of(text, ","); comma > 1) text.resize(comma);
    const bool any_parallel = char_at(text, 2) == 'B' || length(text) >= 5;
    start_at_first_runway(reading, [&](const std::string& runway) {
        return runway == text || (any_parallel && left(runway, 2) == left(text, 2));
    });
}

// A climb continues the legs before it while it is flown from the same runway, and starts at that runway's threshold
// otherwise. Other codes without a position of their own continue the last leg.
void find_start_of_coded_leg(SidReading& reading, ProcedureRecord& sid, const ProcedureLine& line) {
    const bool has_legs = sid.leg_count > 0;
    if (code_has(line[kFix], "/UA")) {
        reading.runway = line[kRunway];
        if (has_legs && reading.runway == reading.previous_runway)
            reading.reference = end_of(last_leg(sid));
        else
            start_at_runway_of_climb(reading, sid);
    } else if (has_legs && !line.has_position(kLatitude) && !code_has(line[kFix], "/VT")) {
        reading.reference = end_of(last_leg(sid));
    }
}

// False when the code gives no leg.
bool lay_out_coded_leg(SidReading& reading, ProcedureRecord& sid, const ProcedureLine& line, ProcLeg& leg) {
    const std::string code(line[kFix]);
    find_start_of_coded_leg(reading, sid, line);
    if (code_has(code, "/VT")) return false;

    const GeoPoint given = line.has_position(kLatitude) ? line.position(kLatitude) : reading.reference;
    CodedLeg coded = {code, reading.reference, given, reading.heading};
    if (last_leg(sid).fly_over) displace_after_fly_over(coded);
    const int altitude = code_has(code, "/UA") ? parse_int(line[kAltitude]) : -1;
    const auto end = DecodeSidLegs(coded, altitude - departure_airport().elevation);
    if (!end) return false;

    set_end(leg, *end);
    if (const std::string text = leg_text(code); !text.empty()) leg.ident = text;
    if (code_has(code, "/UD")) leg.fly_over = 1;
    return true;
}

// The common part ends at the last leg so far, unless that belongs to a transition.
void mark_connection(ProcedureRecord& sid) {
    ProcLeg& leg = last_leg(sid);
    if (sid.leg_count == 0 || !leg.transition.empty()) return;
    leg.transition = leg.ident;
    leg.trans_mark = "*";
}

void end_part_at_comment(ProcedureRecord& sid) {
    for (const ProcLeg& leg : sid.legs.range(1, sid.leg_count)) {
        if (!leg.transition.empty()) return;
    }
    mark_connection(sid);
}

// Null when the table has no room for a further SID.
ProcedureRecord* sid_for_leg(SidReading& reading, std::string_view name, std::string_view runway) {
    AirportData& airport = departure_airport();
    if (ProcedureRecord* sid = find_procedure(airport.sids, airport.sid_count, name)) {
        reading.runway = runway;
        if (sid->leg_count == 0) start_at_runway(reading, length(runway) > 4 ? runway.substr(0, 3) : runway);
        return sid;
    }
    ProcedureRecord* sid = append_procedure(airport.sids, airport.sid_count);
    if (sid) sid->name = name;
    return sid;
}

void drop_fix_before_code(SidReading& reading, ProcedureLine& line) {
    if (!line.is_code(kFix + 1)) return;
    const std::string_view fix = line[kFix];
    line.drop(kFix);
    if (fix.starts_with("RW") && (length(fix) == 4 || length(fix) == 5)) reading.reference = line.position(kLatitude);
}

void read_leg(SidReading& reading, ProcedureLine line) {
    if (line[kFix].empty() || line[kFix] == "---") return;
    drop_fix_before_code(reading, line);
    if (line.is_cut_short(kFix, kLatitude)) return;
    reading.previous_runway = reading.runway;

    const auto [name, transition] = split_at_point(line[kName]);
    reading.current = sid_for_leg(reading, name.empty() ? line[kName] : name, line[kRunway]);
    if (!reading.current || is_full(*reading.current)) return;
    ProcedureRecord& sid = *reading.current;

    ProcLeg leg;
    leg.transition = transition;
    leg.ident = line[kFix];
    leg.alt_text = line[kAltitude];
    leg.rwy_text = line[kRunway];
    leg.fly_over = line.is_fly_over(kFlyOver);
    set_end(leg, line.position(kLatitude));
    if (line.is_code(kFix) && !lay_out_coded_leg(reading, sid, line, leg)) return;

    reading.reference = end_of(leg);
    if (!transition.empty()) mark_connection(sid);
    append_leg(sid, leg);
}

void read_section(ProcedureSection& section) {
    AirportData& airport = departure_airport();
    SidReading reading;
    for (ProcedureLine line; section.next(line);) {
        if (line.is_comment()) {
            if (reading.current) end_part_at_comment(*reading.current);
        } else if (line.opens_procedure()) {
            open_procedure(airport.sids, airport.sid_count, line);
            start_at_runway(reading, line[kRunway]);
        } else {
            read_leg(reading, line);
        }
    }
    for (ProcedureRecord& sid : airport.sids.range(1, airport.sid_count)) mark_connection(sid);
}

}  // namespace

void LoadSids(const std::string& airport) {
    departure_airport().sid_count = 0;
    departure_airport().trans_list_count = 0;
    for (const char* file : {"sids.txt", "sids_user.txt"}) {
        ProcedureSection section(file, airport);
        if (section.file_opened()) dep_mag_var = airport_mag_var(departure_airport());
        if (section) return read_section(section);
    }
}

}  // namespace corvane
