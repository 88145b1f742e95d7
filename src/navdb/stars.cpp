// Loads the destination's STARs, and lists their transitions on the way.
#include "navdb/great_circle.h"
#include "navdb/leg_codes.h"
#include "navdb/navdb.h"
#include "navdb/procedure_file.h"

namespace corvane {
namespace {

enum Field { kName = 1, kFix, kAltitude, kRunway, kLatitude, kLongitude, kFlyOver };

// An intercept without a position waits for the fix of the next line. It is not in its STAR until then.
struct PendingLeg {
    ProcedureRecord* star;
    ProcLeg leg;
    std::string code;
};

struct StarReading {
    double heading_in = 0;  // magnetic course of the last leg that had a leg before it, in whichever STAR
    std::optional<PendingLeg> pending;
};

void take_texts(ProcLeg& leg, const ProcedureLine& line) {
    leg.alt_text = line[kAltitude];
    leg.rwy_text = line[kRunway];
    leg.fly_over = line.is_fly_over(kFlyOver);
}

void list_transition(const std::string& name) {
    AirportData& airport = destination_airport();
    if (airport.trans_list_count < kMaxTransListRows) airport.trans_list[++airport.trans_list_count] = name;
}

// The first common leg after the transitions is where they join.
void connect_transitions(ProcLeg& leg, const ProcLeg& previous, std::string_view fix) {
    const AirportData& airport = destination_airport();
    const auto listed = airport.trans_list.range(1, airport.trans_list_count);
    if (!leg.transition.empty()) {
        if (std::ranges::find(listed, leg.transition) == listed.end()) list_transition(leg.transition);
    } else if (listed.empty() || (!previous.transition.empty() && previous.trans_mark != "*")) {
        leg.transition = fix;
        leg.trans_mark = "*";
        list_transition(leg.transition);
    }
}

void store_leg(StarReading& reading, ProcedureRecord& star, ProcLeg leg, std::string_view fix) {
    const ProcLeg& previous = last_leg(star);
    if (star.leg_count > 0) {
        reading.heading_in = fmod_pos(gc_crs(previous.lat, previous.lon, leg.lat, leg.lon) - dest_mag_var, 360);
    }
    connect_transitions(leg, previous, fix);
    append_leg(star, leg);
}

// A leg whose end cannot be found is left out.
void store_coded_leg(StarReading& reading, ProcedureRecord& star, ProcLeg leg, const std::string& code,
                     const ProcedureLine& line) {
    const GeoPoint start = end_of(last_leg(star));
    const GeoPoint given = line.has_position(kLatitude) ? line.position(kLatitude) : start;
    const auto end = DecodeStarLegs({code, start, given, reading.heading_in});
    if (!end) return;
    set_end(leg, *end);
    if (const std::string text = leg_text(code); !text.empty()) leg.ident = text;
    store_leg(reading, star, leg, line[kFix]);
}

// A line without a position leaves nothing to intercept.
void complete_pending_leg(StarReading& reading, const ProcedureLine& line) {
    if (reading.pending && line.has_position(kLatitude)) {
        auto& [star, leg, code] = *reading.pending;
        take_texts(leg, line);
        store_coded_leg(reading, *star, leg, code, line);
    }
    reading.pending.reset();
}

// Finds or appends the line's STAR and gives the leg its transition. Null when the table is full.
ProcedureRecord* star_for_leg(const ProcedureLine& line, ProcLeg& leg) {
    AirportData& airport = destination_airport();
    const auto [transition, after_point] = split_at_point(line[kName]);
    const std::string_view name = transition.empty() ? line[kName] : after_point;
    leg.transition = transition;
    if (ProcedureRecord* star = find_procedure(airport.stars, airport.star_count, name)) return star;

    if (transition.empty()) {
        leg.transition = line[kFix];
        leg.trans_mark = "*";
    }
    ProcedureRecord* star = append_procedure(airport.stars, airport.star_count);
    if (star) star->name = name;
    return star;
}

void read_leg(StarReading& reading, ProcedureLine line) {
    ProcLeg leg;
    leg.ident = line[kFix];  // a fix before a code names the leg, unless the code gives a text
    const bool vectors = code_has(line[kFix + 1], "/VT");
    if (line.is_code(kFix + 1)) line.drop(kFix);
    if (line.is_cut_short(kFix, kLatitude)) return;
    complete_pending_leg(reading, line);
    if (vectors) return;

    ProcedureRecord* star = star_for_leg(line, leg);
    if (!star || is_full(*star)) return;
    take_texts(leg, line);
    const std::string fix(line[kFix]);
    if (!line.is_code(kFix) || star->leg_count == 0) {
        set_end(leg, line.position(kLatitude));
        store_leg(reading, *star, leg, fix);
    } else if (!line.has_position(kLatitude) && code_has(fix, "/IC")) {
        reading.pending = {star, leg, fix};
    } else {
        store_coded_leg(reading, *star, leg, fix, line);
    }
}

void read_section(ProcedureSection& section) {
    AirportData& airport = destination_airport();
    StarReading reading;
    for (ProcedureLine line; section.next(line);) {
        if (line.opens_procedure()) {
            reading.pending.reset();
            open_procedure(airport.stars, airport.star_count, line);
        } else if (!line.is_comment()) {
            read_leg(reading, line);
        }
    }
}

}  // namespace

void LoadStars(const std::string& airport) {
    destination_airport().star_count = 0;
    destination_airport().trans_list_count = 0;
    for (const char* file : {"stars.txt", "stars_user.txt"}) {
        ProcedureSection section(file, airport);
        if (section.file_opened()) dest_mag_var = airport_mag_var(destination_airport());
        if (section) return read_section(section);
    }
}

}  // namespace corvane
