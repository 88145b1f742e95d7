// One leg of a route: the fix flown to, how it is reached, and its restrictions.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr double kNoRestriction = -999;  // RouteLeg::alt and RouteLeg::ias

// Values of RouteLeg::Restr.
inline constexpr int kRestrNone = 0;  // also an altitude that binds the climb only
inline constexpr int kRestrAltitude = 1;
inline constexpr int kRestrSpeed = 2;
inline constexpr int kRestrSpeedAndAltitude = 3;

// Values of RouteLeg::alt_type.
inline constexpr int kAltAt = 0;
inline constexpr int kAltAtOrAbove = 1;
inline constexpr int kAltAtOrBelow = 2;

struct RouteLeg {
    std::string ident;  // or "DISCO" (discontinuity), "THEN" (placeholder row), "******" (end mark)
    double lat = 0;     // deg, north positive
    double lon = 0;     // deg, east positive
    std::string type;   // "APT", "V", "N", "I", "O", "WPT", "VOR", "NDB", "INT", "OAWY"; empty on procedure legs
    std::string via;    // airway, procedure or "DIRECT"
    std::string tag;    // "SID", "STAR", "APPR", or several of them joined where procedures meet
    std::string note1;  // runway of an airport leg, else free text
    std::string note2;  // role of an approach fix
    std::string ata;    // time over the fix, "hh:mm" UTC
    double alt = kNoRestriction;  // ft, restriction or prediction
    double ias = kNoRestriction;  // kt, restriction or prediction
    double crs = -1;              // deg, fixed intercept course; -1 or below is none
    int fly_over = 0;
    int Restr = kRestrNone;
    int alt_type = kAltAt;
    int hold_no = 0;       // place in mod_holds of the hold at this fix; 0 none
    std::string freq;      // a navaid's frequency
    double pred_mach = 0;  // 0 when the leg is flown on its speed restriction
};

// A procedure tag names its procedures in the order SID, STAR, APPR, and reads as a whole: "SIDSTAR" is neither
// "SID" nor "STAR".
inline bool tag_is(std::string_view tag, std::initializer_list<std::string_view> tags) {
    return std::ranges::find(tags, tag) != tags.end();
}
// A leg where a later procedure begins takes it into its tag: "STAR" and "APPR" make "STARAPPR".
inline void join_tag(std::string& tag, std::string_view later) { tag += later; }

inline bool is_disco(const RouteLeg& leg) { return leg.ident == "DISCO"; }
inline bool is_airport(const RouteLeg& leg) { return leg.type == "APT"; }
inline bool has_fixed_course(const RouteLeg& leg) { return leg.crs > -1; }
// Such a leg is a candidate for the bottom of descent.
inline bool has_descent_restriction(const RouteLeg& leg) {
    return leg.Restr == kRestrAltitude || leg.Restr == kRestrSpeedAndAltitude;
}
inline bool has_speed_restriction(const RouteLeg& leg) {
    return leg.Restr == kRestrSpeed || leg.Restr == kRestrSpeedAndAltitude;
}

}  // namespace corvane
