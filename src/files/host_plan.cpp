// Turns a plan of the simulator, in its key-value or its XML form, into a route file.
#include "files/host_plan.h"

#include <algorithm>
#include <optional>

#include "base/key_value.h"
#include "base/text.h"
#include "files/folders.h"
#include "files/position_text.h"
#include "platform/files.h"

namespace corvane {
namespace {

constexpr size_t kLongestLine = 998;
constexpr std::string_view kRouteHeader = "[FlightPlan]\n";
constexpr char kDegreeSign = '\xB0';
constexpr char kUtf8Lead = '\xC2';  // before the degree sign in UTF-8
constexpr int kTwoDigits = 99;      // the most that the minutes' or seconds' columns of position text hold

std::string without_blanks(std::string_view text) {
    std::string result(text);
    std::erase_if(result, is_space);
    return result;
}

// The hemisphere letters of one axis, and how far either way a route file holds a position: its reader puts a
// waypoint beyond that at 0.
struct Axis {
    char positive, negative;
    double limit;  // degrees
};

constexpr Axis kLatitude{'N', 'S', 90}, kLongitude{'E', 'W', 360};

bool is_digits(std::string_view text) { return std::ranges::all_of(text, is_digit); }

// Some planners write the letter in lower case.
char hemisphere_letter(std::string_view text) { return char_at(to_upper(left(text, 1)), 0); }

// What comes before the degree mark: the hemisphere letter and the degrees, with the first byte of a UTF-8 degree
// sign when there is one. Planners that write decimal degrees have no letter or no mark, and their positions are
// not guessed at. Degrees beyond the limit could also outgrow the columns of position text and be misread.
bool is_hemisphere_and_degrees(std::string_view text, const Axis& axis) {
    if (text.ends_with(kUtf8Lead)) text.remove_suffix(1);
    const char letter = hemisphere_letter(text);
    return (letter == axis.positive || letter == axis.negative) && text.size() > 1 && is_digits(text.substr(1)) &&
           parse_int(text.substr(1)) <= axis.limit;
}

std::optional<double> signed_angle(double angle, std::string_view text, const Axis& axis) {
    if (angle > axis.limit) return std::nullopt;
    return hemisphere_letter(text) == axis.negative ? -angle : angle;
}

// Without an ident the reader would take the latitude for it, and the longitude for the latitude.
std::string waypoint_line(const std::string& ident, double lat, double lon, const char* type) {
    return format("%-8s %-3.5f %-3.5f  %s\n", ident.empty() ? "WPT" : ident.c_str(), lat, lon, type);
}

// ---- The key-value form: waypoint.1=MID, V, N40* 18.00', E4* 36.00', +000000.00,

struct KeyValuePlan {
    std::string departure;
    bool ident_in_second_field = false;  // some planners begin each waypoint with its region
};

size_t degree_mark(std::string_view field) { return std::min(field.find('*'), field.find(kDegreeSign)); }

// Degrees and decimal minutes, N47* 26.98'; what follows the minutes is not read, and missing minutes are 0.
std::optional<double> decimal_minutes_angle(std::string_view field, const Axis& axis) {
    const std::string text = without_blanks(field);
    const size_t mark = degree_mark(text);
    if (mark == text.npos || !is_hemisphere_and_degrees(left(text, mark), axis)) return std::nullopt;
    const char after_mark = char_at(text, static_cast<int>(mark) + 1);
    if (after_mark != '\0' && after_mark != '\'' && !is_digit(after_mark)) return std::nullopt;
    return signed_angle(parse_int(mid(text, 1)) + parse_double(text.substr(mark + 1)) / 60, text, axis);
}

// The line for the route file; empty when the waypoint has no position.
std::string convert_waypoint_fields(std::string_view value, size_t ident_field) {
    const std::vector<std::string_view> fields = split(value, ',');
    const char* type = "INT";
    // The longitude too must be closed by a comma, which a line that was cut short lacks.
    for (size_t i = ident_field + 1; i + 2 < fields.size(); ++i) {
        const std::string_view field = trim(fields[i]);
        if (equal_ignoring_case(field, "A")) type = "APT";
        if (equal_ignoring_case(field, "V")) type = "VOR";
        if (equal_ignoring_case(field, "N")) type = "NDB";
        if (degree_mark(field) == field.npos) continue;

        const auto lat = decimal_minutes_angle(field, kLatitude),
                   lon = decimal_minutes_angle(fields[i + 1], kLongitude);
        if (!lat || !lon) return {};
        std::string_view name = fields[ident_field];
        const std::string ident(next_token(name, " \t"));
        return waypoint_line(ident, *lat, *lon, type);
    }
    return {};
}

std::string convert_key_value_line(KeyValuePlan& plan, std::string_view line) {
    constexpr int kWaypointKeyLength = length("waypoint.0=");
    if (contains(line, "departure_id=")) {
        plan.departure = without_blanks(mid(line, length("departure_id="), 4));
        std::erase(plan.departure, ',');
    }
    if (contains(line, "waypoint.0")) {
        plan.ident_in_second_field = !without_blanks(mid(line, kWaypointKeyLength)).starts_with(plan.departure);
    }
    if (!contains(line, "waypoint.")) return {};

    const int equals = position_of(line, "=");
    return convert_waypoint_fields(mid(line, equals < 0 ? kWaypointKeyLength : equals + 1), plan.ident_in_second_field);
}

// ---- The XML form, one tag to a line

struct XmlPlan {
    bool in_waypoint = false;
    std::string ident;
    std::string position;    // latitude, longitude and altitude, between commas
    const char* type = "I";  // a waypoint of an unknown type inherits it from the one before
};

struct XmlType {
    const char* name;
    const char* type;
};

constexpr XmlType kXmlTypes[] = {{"Airport", "APT"}, {"Intersection", "INT"}, {"VOR", "VOR"}, {"NDB", "NDB"}};

// What follows `opening`, which the line must hold, up to `closing` or the end.
std::string_view text_between(std::string_view line, std::string_view opening, std::string_view closing) {
    line.remove_prefix(line.find(opening) + opening.size());
    return line.substr(0, line.find(closing));
}

// Degrees, the degree sign, minutes, "'" and seconds, made into position text: N47:26:58. The fraction of a second
// is dropped, and missing minutes or seconds are 0. Empty for a text of any other form, or minutes or seconds too
// long for their columns.
std::string xml_angle_as_dms(std::string_view field, const Axis& axis) {
    const std::string text = without_blanks(field.substr(0, field.find_first_of(".\"")));
    const size_t sign = text.find(kDegreeSign), quote = text.find('\'', sign);
    if (sign == text.npos || !is_hemisphere_and_degrees(left(text, sign), axis)) return {};
    const std::string_view minutes = std::string_view(text).substr(sign + 1, quote - sign - 1);
    std::string_view seconds = quote == text.npos ? "" : std::string_view(text).substr(quote + 1);
    while (seconds.ends_with('\'')) seconds.remove_suffix(1);  // two of them may stand for the seconds sign
    if (!is_digits(minutes) || !is_digits(seconds)) return {};
    if (parse_int(minutes) > kTwoDigits || parse_int(seconds) > kTwoDigits) return {};
    return left(text, 1) + format("%02d:%02d:%02d", parse_int(mid(text, 1)), parse_int(minutes), parse_int(seconds));
}

// The line for the route file; empty when the waypoint has no position.
std::string convert_xml_waypoint(const XmlPlan& plan) {
    const std::vector<std::string_view> fields = split(plan.position, ',');
    if (fields.size() < 2) return {};
    const std::string lat_text = xml_angle_as_dms(fields[0], kLatitude),
                      lon_text = xml_angle_as_dms(fields[1], kLongitude);
    if (lat_text.empty() || lon_text.empty()) return {};
    double lat = 0, lon = 0;
    ParseDmsLatLon(lat_text, lon_text, lat, lon);
    const auto signed_lat = signed_angle(lat, lat_text, kLatitude),
               signed_lon = signed_angle(lon, lon_text, kLongitude);
    if (!signed_lat || !signed_lon) return {};
    return waypoint_line(plan.ident, *signed_lat, *signed_lon, plan.type);
}

std::string read_xml_waypoint_line(XmlPlan& plan, std::string_view line) {
    if (contains(line, "<ATCWaypointType>")) {
        const std::string_view name = text_between(line, "<ATCWaypointType>", "</ATCWaypointType>");
        for (const XmlType& known : kXmlTypes) {
            if (name == known.name) plan.type = known.type;
        }
    }
    if (contains(line, "<WorldPosition>")) plan.position = text_between(line, "<WorldPosition>", "</WorldPosition>");
    if (!contains(line, "</ATCWaypoint>")) return {};
    plan.in_waypoint = false;
    return convert_xml_waypoint(plan);
}

std::string convert_xml_line(XmlPlan& plan, std::string_view line) {
    std::string converted = plan.in_waypoint ? read_xml_waypoint_line(plan, line) : "";
    if (contains(line, "<ATCWaypoint id=")) {
        plan.in_waypoint = true;
        plan.ident = without_blanks(text_between(line, "<ATCWaypoint id=", ">"));
        std::erase(plan.ident, '"');
        plan.position.clear();
    }
    return converted;
}

}  // namespace

int ConvertPlnToRte(const std::string& name) {
    LineReader file(flight_plan_folder() + name);
    if (!file) return kConversionFailed;

    std::string route(kRouteHeader);
    KeyValuePlan key_value_plan;
    XmlPlan xml_plan;
    bool is_xml = false;
    for (std::string_view whole; file.next(whole);) {
        for (const std::string_view line : line_pieces(whole, kLongestLine)) {
            is_xml = is_xml || contains(line, "<DepartureID>");
            route += is_xml ? convert_xml_line(xml_plan, line) : convert_key_value_line(key_value_plan, line);
        }
    }
    // A plan without one waypoint to read is no route, and must not empty the pilot's.
    if (route == kRouteHeader) return kConversionFailed;
    // After a failure the file still holds the plan converted before, which must not pass for this one.
    return save_text_file(flight_plan_folder() + kConvertedPlanName, route) ? 0 : kConversionFailed;
}

}  // namespace corvane
