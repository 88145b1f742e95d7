// Reads the fixes of one airway from the airway file, in the order in which the airway passes them.
#include "base/text.h"
#include "fms/state.h"
#include "gnsxls/state.h"
#include "navdb/nav_file.h"
#include "navdb/navdb.h"

namespace corvane {
namespace {

constexpr int kLongestLine = 199;
constexpr int kFixesPerPage = 16;

struct AirwayRequest {
    std::string name;
    std::string entry_fix;
    std::string exit_fix;  // empty when none was named
};

// Steps mod_route_stpos back from an end mark to the fix before it.
std::string take_entry_fix() {
    const auto ident_at = [](const auto& route) {
        if (!route.has(mod_route_stpos)) return std::string();
        if (route[mod_route_stpos].ident == kEndMark && mod_route_stpos > 1) --mod_route_stpos;
        return route[mod_route_stpos].ident;
    };
    return gnsxls_fpl_view == kFplViewActive ? ident_at(FlightPlan) : ident_at(mod_route);
}

AirwayRequest parse_request(std::string_view text, const std::string& entry_fix) {
    if (text.starts_with('#')) text.remove_prefix(1);
    const int plus = position_of(text, "+");
    if (plus < 1) return {std::string(text), entry_fix, ""};
    return {left(text, plus), entry_fix, mid(text, plus + 1)};
}

void add_fix(const AirwayRequest& request, std::string_view ident, double lat, double lon) {
    const int row = ++wpt_candidates_count;
    NavRecord& fix = wpt_candidates[row];
    fix.ident = ident;
    fix.lat = lat;
    fix.lon = lon;
    fix.type.clear();
    fix.airway = request.name;

    if (ident == request.entry_fix) {
        airway_entry_index = row;
        if (request.exit_fix.empty()) airway_exit_index = row;
        airway_subpage = (row + kFixesPerPage - 1) / kFixesPerPage;
        airway_pick = airway_exit_index;
    }
    if (ident == request.exit_fix) airway_exit_index = row;
}

bool both_ends_found() { return airway_entry_index > 0 && airway_exit_index > 0; }

// One name can serve several airways around the world, so the search goes on until it has passed both ends.
void collect_fixes(NavFile& file, const AirwayRequest& request) {
    for (std::string_view line; wpt_candidates_count < kMaxWptCandidates && file.next(line);) {
        const std::string_view airway = fields_of<1>(line)[0];
        if (airway.empty()) continue;
        if (airway == request.name) {
            const auto [name, sequence, fix, lat, lon] = fields_of<5>(line);
            if (!lon.empty()) add_fix(request, fix, parse_double(lat), parse_double(lon));
        } else if (both_ends_found()) {
            return;
        }
    }
}

}  // namespace

void LookupAirway(std::string airway) {
    wpt_candidates_count = 0;
    airway_entry_index = 0;
    airway_exit_index = 0;
    airway_subpage = 1;
    const AirwayRequest request = parse_request(airway, take_entry_fix());

    NavFile file("awys.txt", kLongestLine);
    if (!file) return;
    collect_fixes(file, request);
    airway_name_text = both_ends_found() ? request.name : request.name + " (N/A)";
}

}  // namespace corvane
