// Looks one airport up in the airport files: for its runways and procedures, or for its elevation alone.
#include <optional>
#include <vector>

#include "base/text.h"
#include "fms/state.h"
#include "gnsxls/state.h"
#include "navdb/nav_file.h"
#include "navdb/navdb.h"

namespace corvane {
namespace {

constexpr const char* kAirportFiles[] = {"apts.txt", "apts_user.txt"};
constexpr int kLongestLine = 1698;
constexpr int kLongestElevationLine = 1498;
constexpr int kRunwaysPerLine = 20;
constexpr std::string_view kBlanks = " \r";  // a tab belongs to the field in which it stands

struct AirportLine {
    std::string elevation;  // ft
    double lat = 0;
    double lon = 0;
    std::vector<RunwayRecord> runways;
};

// IDENT_LENGTH_LAT_LON_HEADING_INFO, and two more sub-fields that nothing uses.
RunwayRecord parse_runway(std::string_view entry) {
    RunwayRecord runway;
    runway.ident = next_token(entry, "_");
    runway.length_ft = parse_int(next_token(entry, "_"));
    runway.lat = parse_double(next_token(entry, "_"));
    runway.lon = parse_double(next_token(entry, "_"));
    runway.heading = parse_double(next_token(entry, "_"));
    runway.appr_info = next_token(entry, "_");
    return runway;
}

// `rest` is the line after its ident.
AirportLine parse_airport(std::string_view rest) {
    AirportLine airport;
    next_token(rest, kBlanks);  // the name
    airport.elevation = next_token(rest, kBlanks);
    airport.lat = parse_double(next_token(rest, kBlanks));
    airport.lon = parse_double(next_token(rest, kBlanks));
    for (const std::string_view entry : tokens(rest, kBlanks)) {
        if (airport.runways.size() < kRunwaysPerLine) airport.runways.push_back(parse_runway(entry));
    }
    return airport;
}

// The file is read in upper case, so an ident in lower case is never found.
std::optional<AirportLine> find_airport(const char* file_name, const std::string& ident, int longest_line) {
    if (ident.empty()) return std::nullopt;
    NavFile file(file_name, longest_line);
    for (std::string_view line; file.next(line);) {
        const std::string_view first = line.substr(0, line.find_first_of(kBlanks));
        const bool cut_short = first.size() == line.size() && !file.line_ended();
        if (!cut_short && to_upper(first) == ident) return parse_airport(to_upper(line.substr(first.size())));
    }
    return std::nullopt;
}

void fill_block(AirportData& block, const std::string& ident, const AirportLine& airport) {
    block.ident = ident;
    block.lat = airport.lat;
    block.lon = airport.lon;
    block.elevation = parse_int(airport.elevation);
    for (const RunwayRecord& runway : airport.runways) {
        if (block.rwy_count < kMaxRunways) block.runways[++block.rwy_count] = runway;
    }
}

// The route editing inserts the airport's leg from here.
void make_first_candidate(const AirportData& block) {
    gnsxls_wpt_candidate_index = 1;
    NavRecord& candidate = wpt_candidates[1];
    candidate.ident = block.ident;
    candidate.lat = block.lat;
    candidate.lon = block.lon;
    candidate.type = "APT";
    candidate.freq.clear();
}

void end_route_on_ground(const std::string& ident, double elevation) {
    if (!FlightPlan.has(flight_plan_last)) return;
    RouteLeg& leg = FlightPlan[flight_plan_last];
    if (!is_airport(leg) || leg.ident != ident) return;
    leg.alt = elevation;
    leg.ias = kNoRestriction;
    leg.Restr = kRestrNone;
    leg.alt_type = kAltAt;
}

}  // namespace

// A line in the user's file adds its runways to those of the main file and replaces the rest.
bool LoadAirport(std::string ident, int which) {
    AirportData& block = airport_data[which];
    block.rwy_count = 0;
    std::optional<std::string> elevation;
    for (const char* file : kAirportFiles) {
        if (const auto airport = find_airport(file, ident, kLongestLine)) {
            fill_block(block, ident, *airport);
            elevation = airport->elevation;
        }
    }
    if (!elevation) return false;

    last_apt_elev_text = *elevation;
    make_first_candidate(block);
    if (which == kDepartureBlock) {
        FlightPlan[0].alt = parse_double(*elevation);
        LoadSids(ident);
    } else {
        LoadStars(ident);
        LoadApproaches(ident);
    }
    return true;
}

// Unlike LoadAirport, this takes the first file that has the airport.
void SetRouteAirportElevation(std::string ident, int end) {
    for (const char* file : kAirportFiles) {
        const auto airport = find_airport(file, ident, kLongestElevationLine);
        if (!airport) continue;
        last_apt_elev_text = airport->elevation;
        if (end == kRouteOriginEnd) {
            FlightPlan[0].alt = parse_double(airport->elevation);
        } else {
            dest_elev_text = airport->elevation;
            end_route_on_ground(ident, parse_double(airport->elevation));
        }
        return;
    }
}

}  // namespace corvane
