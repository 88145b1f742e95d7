// The geometry of coded legs.
#include "navdb/leg_codes.h"

#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "link/util.h"
#include "navdb/great_circle.h"
#include "navdb/procedure_file.h"
#include "navdb/state.h"

namespace corvane {
namespace {

// The sign of the change of heading.
constexpr int kRight = 1;
constexpr int kLeft = -1;
constexpr int kNoTurn = 0;

// A code taken apart: "/RT/T180/IC090" gives turn 1, letter 'T', course "180" and ending "IC090".
struct LegCode {
    int turn = kNoTurn;
    char letter = 0;     // 'T' track, 'H' heading, 'C' course
    std::string course;  // what follows the letter
    std::string ending;  // "UA3000", "UD12", "IC090" or anything else

    // A letter outside `letters` gives course 0, the same as a real course of north.
    double course_for(std::string_view letters) const {
        return letters.find(letter) != letters.npos ? parse_double(course) : 0;
    }
    bool ends(std::string_view kind) const { return ending.starts_with(kind); }
    // Skips the two letters of the kind: "UD12" gives 12 and "IC090" gives 90.
    double ending_value() const { return parse_double(mid(ending, 2)); }
};

LegCode parse_code(std::string_view text) {
    LegCode code;
    code.turn = text.starts_with("/RT") ? kRight : text.starts_with("/LT") ? kLeft : kNoTurn;
    // Skips "/RT/" or "/LT/", or else the single leading slash. From "/LT/H270/IC090" the rest is
    // "H270/IC090", cut at its slash; without a slash the ending stays empty.
    const std::string rest = mid(text, code.turn == kNoTurn ? 1 : 4);
    const int slash = position_of(rest, "/");
    const std::string course_part = slash < 0 ? rest : left(rest, slash);
    code.letter = char_at(course_part, 0);
    code.course = mid(course_part, 1);
    if (slash >= 0) code.ending = mid(rest, slash + 1);
    return code;
}

double normal_course(double course) { return fmod_pos(course, 360); }

GeoPoint point_at(GeoPoint from, double true_course, double dist) {
    GeoPoint point;
    gc_point(from.lat, from.lon, true_course, dist, point.lat, point.lon);
    return point;
}

// A magnetic course flown from a point.
struct Ray {
    GeoPoint from;
    double course;
    double variation;

    // East variation is positive, so magnetic 95 with variation -5 is true 90. The sum can leave
    // the range of 0 to 360, which the sines in gc_point do not mind; leads_to brings it back into
    // range.
    double true_course() const { return course + variation; }
    GeoPoint at(double dist) const { return point_at(from, true_course(), dist); }
    bool leads_to(GeoPoint point) const {
        return AngleDiff(gc_crs(from.lat, from.lon, point.lat, point.lon), normal_course(true_course())) < 2;
    }
};

std::optional<GeoPoint> point_at_distance(const Ray& leg, GeoPoint station, double wanted) {
    constexpr double kStep = 0.1;  // NM
    constexpr int kSteps = 500;
    // Tries points from 0.1 to 49.9 NM along the leg and takes the first that fits. A step changes
    // the distance to the station by no more than 0.1 NM, so the tolerance of one step keeps the
    // search from jumping over the match. With the station at the start and 5.05 wanted, the point
    // at 5.0 is returned.
    for (int step = 1; step < kSteps; ++step) {
        const GeoPoint point = leg.at(step * kStep);
        if (std::abs(gc_dist(point.lat, point.lon, station.lat, station.lon) - wanted) < kStep) return point;
    }
    return std::nullopt;
}

// Where the leg meets the line that leaves `fix` on `fix_course`, ahead of both.
std::optional<GeoPoint> crossing(const Ray& leg, GeoPoint fix, double fix_course) {
    const Ray line = {fix, normal_course(fix_course), leg.variation};
    // GcIntersection accepts a crossing only within a quarter circle of its first point, so a
    // crossing too far from one start may still be found from the other.
    for (const auto& [first, second] : {std::pair(leg, line), std::pair(line, leg)}) {
        GeoPoint point;
        if (GcIntersection(first.from.lat, first.from.lon, first.true_course(), second.from.lat, second.from.lon,
                           second.true_course(), point.lat, point.lon) == kNoIntersection) {
            continue;
        }
        if (leg.leads_to(point)) return point;
    }
    return std::nullopt;
}

// Degrees turned in the given direction, in [0, 360). From 350 to 20 a right turn is 30 and a left
// turn 330; without a turn the result is 0.
double turn_angle(int turn, double heading_in, double course) { return normal_course(turn * (course - heading_in)); }

// An estimate, in NM, of how far a turn carries the aircraft.
double turn_chord(double angle) {
    constexpr double kDegreesPerNm = 72;
    // The four pieces meet at their limits: about 1.77 NM at 90 and 270 degrees, 2.5 at 180, and 0
    // at both 0 and 360.
    if (angle <= 90) return std::hypot(angle, angle) / kDegreesPerNm;
    if (angle <= 180) return std::hypot(angle, 180 - angle) / kDegreesPerNm;
    if (angle <= 270) return std::hypot(360 - angle, angle - 180) / kDegreesPerNm;
    return std::hypot(360 - angle, 360 - angle) / kDegreesPerNm;
}

std::optional<GeoPoint> end_of_climb(Ray leg, int turn, double heading_in, double climb) {
    constexpr double kClimbRate = 1500;         // ft/min
    constexpr double kNmPerMinute = 3.1666667;  // 190 kt
    constexpr double kShortestLeg = 0.2;        // NM
    // A climb of 3000 ft takes 2 minutes, or 6.33 NM.
    double dist = climb / kClimbRate * kNmPerMinute;
    if (turn != kNoTurn) {
        const double angle = turn_angle(turn, heading_in, leg.course);
        const double chord = turn_chord(angle);
        // The chord points along the mean of the headings before and after the turn: 45 for a
        // right turn from 0 to 90. The straight part starts at its far end.
        leg.from = point_at(leg.from, normal_course(leg.course - turn * angle / 2) + leg.variation, chord);
        // The aircraft climbs during the turn too. In the example of 3000 ft and 90 degrees, 6.33
        // less 1.77 leaves about 4.57 NM.
        dist -= chord;
    }
    // Also catches a climb of zero or less, and one completed within the turn.
    if (dist <= kShortestLeg) return std::nullopt;
    return leg.at(dist);
}

// The course is met before its fix or, failing that, beyond it.
std::optional<GeoPoint> end_of_intercept(const Ray& ray, const LegCode& code, const CodedLeg& leg) {
    constexpr double kNmPerDegreeOfTurn = 0.0194444;  // 7 NM for a full circle
    const double inbound = code.ending_value();
    // The reverse of the inbound course leads from the fix back over the part flown before it.
    const auto point = crossing(ray, leg.given, inbound + 180);
    if (!point) return crossing(ray, leg.given, inbound);
    if (code.turn == kNoTurn) return point;
    // A turn of 90 degrees moves the end 1.75 NM along the inbound course. A crossing beyond the
    // fix gets no such allowance.
    const double overshoot = turn_angle(code.turn, leg.heading_in, ray.course) * kNmPerDegreeOfTurn;
    return point_at(*point, inbound + ray.variation, overshoot);
}

// The endings that SIDs and STARs have in common.
std::optional<GeoPoint> end_of_leg(const Ray& ray, const LegCode& code, const CodedLeg& leg) {
    // A distance not found ends the leg at the station, so this kind has an end in every case; the
    // other two may have none.
    if (code.ends("UD")) return point_at_distance(ray, leg.given, code.ending_value()).value_or(leg.given);
    if (code.ends("IC")) return end_of_intercept(ray, code, leg);
    return crossing(ray, leg.given, 0);
}

// Out against the final heading, then across; gives the point from which that heading is flown. The two headings are
// laid out as true courses.
GeoPoint append_procedure_turn(const LegCode& code, GeoPoint start, ProcedureRecord& approach,
                               const std::string& transition) {
    constexpr double kOutboundNm = 3.0;
    constexpr double kAcrossNm = 1.5;
    // The added points carry the transition, runway and name of the leg that calls for them, so
    // the lists treat them alike.
    ProcLeg leg = {.transition = transition, .rwy_text = approach.runways, .proc_name = approach.parent};

    const double outbound = normal_course(code.course_for("H") + 180);
    leg.ident = "PT" + (code.letter == 'H' ? code.course : "");
    set_end(leg, point_at(start, outbound, kOutboundNm));
    append_leg(approach, leg);

    // Square to the outbound course, on the side of the turn: 180 outbound with a right turn gives
    // 270 and the ident "PT270".
    const double across = normal_course(outbound + code.turn * 90);
    leg.ident = format("PT%03.0f", across);
    set_end(leg, point_at(end_of(leg), across, kAcrossNm));
    append_leg(approach, leg);
    return end_of(leg);
}

}  // namespace

bool code_has(std::string_view code, std::string_view part) { return position_of(code, part, 1) > 0; }

std::string leg_text(std::string_view code, std::string_view letters) {
    const int at = code.starts_with("/RT/") || code.starts_with("/LT/") ? 4 : 1;
    const char letter = char_at(code, at);
    if (letters.find(letter) == letters.npos) return "";
    // Takes three characters after the letter, so it counts on courses written with three digits.
    return (letter == 'T' ? "TR" : letter == 'H' ? "HD" : "CR") + mid(code, at + 1, 3);
}

void displace_after_fly_over(CodedLeg& leg) {
    const LegCode code = parse_code(leg.code);
    if (code.turn == kNoTurn || code.letter != 'T') return;
    const double turn_radius = 26400 / (11.29 * std::tan(radians(25))) / 6076.12;  // NM at 162.5 kt and 25 deg of bank
    const double track = parse_double(left(code.course, 3));
    // An angle difference of 90 moves the start straight on along the old heading, one of 180
    // square to it on the side of the turn. The old heading is needed here, so it is replaced
    // last.
    const double course = leg.heading_in + code.turn * (AngleDiff(track, leg.heading_in) - 90);
    leg.start = point_at(leg.start, course, 4 * turn_radius);
    leg.heading_in = track;
}

std::optional<GeoPoint> DecodeSidLegs(const CodedLeg& leg, double climb) {
    const LegCode code = parse_code(leg.code);
    const Ray ray = {leg.start, code.course_for("THC"), dep_mag_var};
    // The altitude in the code is not read; the caller supplies the height to climb. Of the three
    // decoders this one alone handles "UA".
    if (code.ends("UA")) return end_of_climb(ray, code.turn, leg.heading_in, climb);
    return end_of_leg(ray, code, leg);
}

std::optional<GeoPoint> DecodeStarLegs(const CodedLeg& leg) {
    const LegCode code = parse_code(leg.code);
    return end_of_leg({leg.start, code.course_for("THC"), dest_mag_var}, code, leg);
}

std::optional<GeoPoint> DecodeApproachLegs(const CodedLeg& leg, ProcedureRecord& approach,
                                           const std::string& transition) {
    const LegCode code = parse_code(leg.code);
    Ray ray = {leg.start, code.course_for("TH"), dest_mag_var};

    // Before a plain track or heading the direction of turn means nothing.
    if (code.turn != kNoTurn && leg_text(leg.code, "TH").empty()) {
        // The leg now starts where the turn ends. The turn's points stay in the approach even if
        // no end is found below.
        ray.from = append_procedure_turn(code, leg.start, approach, transition);
        ray.course = code.course_for("H");
    }

    // Unlike end_of_leg, this gives no station as a substitute, so a miss leaves the choice of an
    // end to the caller.
    if (code.ends("UD")) return point_at_distance(ray, leg.given, code.ending_value());
    const bool intercepts = code.ends("IC");
    // An intercept is sought before its fix and then beyond it. Other endings are tried as a line
    // due magnetic north from the fix, then as a course of their own: "045" is tried on 0 and then
    // on 45.
    if (const auto point = crossing(ray, leg.given, intercepts ? code.ending_value() + 180 : 0)) return point;
    return crossing(ray, leg.given, intercepts ? code.ending_value() : parse_double(code.ending));
}

}  // namespace corvane
