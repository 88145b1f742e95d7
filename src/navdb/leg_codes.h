// Coded legs, such as "/RT/T180/IC090": a course flown until an altitude, a distance or an intercept. The loaders give
// each an end point, so that the rest of the system sees only fixes. Courses and headings are magnetic.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "navdb/records.h"

namespace corvane {

struct CodedLeg {
    std::string code;
    GeoPoint start;
    GeoPoint given;         // the station of a distance, or a fix on the course to intercept
    double heading_in = 0;  // flown before the leg; approaches do not use it
};

// Whether a part such as "/UA" stands anywhere after the code's first character.
bool code_has(std::string_view code, std::string_view part);

// "TR095" for "/RT/T095/UD5". Empty when the code's course letter is none of `letters`.
std::string leg_text(std::string_view code, std::string_view letters = "THC");

// The leg's end point, if it has one. `climb` is the height in ft of an until-altitude leg's end above the airport.
std::optional<GeoPoint> DecodeSidLegs(const CodedLeg& leg, double climb);
std::optional<GeoPoint> DecodeStarLegs(const CodedLeg& leg);
// A procedure turn first appends its two outer points to the approach.
std::optional<GeoPoint> DecodeApproachLegs(const CodedLeg& leg, ProcedureRecord& approach,
                                           const std::string& transition);

// Where the next leg starts when its code turns on to a track after a fly-over fix; other codes leave it as it is.
void displace_after_fly_over(CodedLeg& leg);

}  // namespace corvane
