// Route files: saving the active route, and reading one for the list or into the modified route.
#include <algorithm>
#include <cmath>
#include <optional>

#include "base/key_value.h"
#include "base/text.h"
#include "files/files.h"
#include "files/folders.h"
#include "files/host_plan.h"
#include "files/state.h"
#include "fms/route.h"
#include "fms/route_edit.h"
#include "fms/state.h"
#include "gnlu/state.h"
#include "gnsxls/state.h"
#include "navdb/navdb.h"
#include "platform/files.h"

namespace corvane {
namespace {

// Puts a route into text, one leg to a line, and reads such text back through one parser,
// read_route, into the preview or the modified route. A load runs in a fixed order: the file fills
// mod_route and the planned figures, advance_route_state picks the flight plan state from the
// cruise altitude, and only then are the end airports taken over, as take_destination looks at
// that state. Saving writes legs only; the keys for altitude and fuel are just read.
constexpr char kHeader[] = "[FlightPlan]";
constexpr char kNoFrequency[] = "---";
constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t kLongestPreviewLine = 498, kLongestRouteLine = 1498;
constexpr int kLowestPlannedCruiseAlt = 1000;  // ft

// ---- Writing

const char* stored_type(const RouteLeg& leg) {
    for (const char* type : {"APT", "VOR", "NDB", "INT"}) {
        if (leg.type == type) return type;
    }
    return "WPT";
}

// Fields are told apart by their order alone, so none may be missing before one that is there.
std::string leg_line(const RouteLeg& leg) {
    // A tag without a via is dropped, or the reader would take it for the via.
    return format("%-16s %-2.5f  %-3.5f  %-3s %-6s %-7s %-s\n", leg.ident.empty() ? kNoSelection : leg.ident.c_str(),
                  leg.lat, leg.lon, stored_type(leg), leg.freq.empty() ? kNoFrequency : leg.freq.c_str(),
                  leg.via.c_str(), leg.via.empty() ? "" : leg.tag.c_str());
}

// ---- Reading

// The route file to read for this name, which for a plan of the simulator is made first. None when that fails.
std::optional<std::string> route_file_path(const std::string& name) {
    if (!contains(to_upper(name), ".PLN")) return flight_plan_folder() + name;
    if (ConvertPlnToRte(name) == kConversionFailed) return std::nullopt;
    return flight_plan_folder() + kConvertedPlanName;
}

// A number that is no place on earth counts as unreadable.
double parse_angle(std::string_view text, double limit) {
    const double angle = parse_double(text);
    return std::abs(angle) <= limit ? angle : 0;
}

void read_leg_line(std::string_view line, RouteLeg& slot) {
    // Starts from a blank leg, so that fields the line lacks do not keep what an earlier route
    // left in the slot; note1 alone is carried over.
    RouteLeg leg;
    leg.ident = next_token(line, kBlanks);
    leg.lat = parse_angle(next_token(line, kBlanks), 90);
    leg.lon = parse_angle(next_token(line, kBlanks), 360);
    leg.type = next_token(line, kBlanks);
    leg.freq = next_token(line, kBlanks);
    if (leg.freq == kNoFrequency) leg.freq.clear();
    leg.via = next_token(line, kBlanks);
    leg.tag = next_token(line, kBlanks);
    leg.note1 = std::move(slot.note1);
    slot = std::move(leg);
}

// Trip and reserve fuel add up, while Fuel replaces the sum so far: 12000 and 3000 give 15000, and
// a later Fuel of 16000 makes it 16000 with the reserve still 3000.
void read_key_line(std::string_view line) {
    constexpr std::string_view kSeparators = "= \t\r\v\f";
    const std::string_view key = next_token(line, kSeparators);
    const std::string_view value = next_token(line, kSeparators);
    if (equal_ignoring_case(key, "CruiseAlt")) {
        route_file_cruise_alt = parse_int(value);
    } else if (equal_ignoring_case(key, "TripFuel")) {
        route_file_fuel += parse_double(value);
    } else if (equal_ignoring_case(key, "ResvFuel")) {
        route_file_reserve_fuel = parse_double(value);
        route_file_fuel += route_file_reserve_fuel;
    } else if (equal_ignoring_case(key, "Fuel")) {
        route_file_fuel = parse_double(value);
    }
}

enum class Reading { Preview, WithKeys };

// Appends the file's legs. True when it has the header.
bool read_route(LineReader& file, Reading reading, Table<RouteLeg, 201>& legs, int& last) {
    const size_t longest_line = reading == Reading::Preview ? kLongestPreviewLine : kLongestRouteLine;
    bool in_legs = false;
    for (std::string_view whole; file.next(whole);) {
        // The mark would cling to the first word, and a header on that line would not be
        // recognised.
        if (whole.starts_with(kByteOrderMark)) whole.remove_prefix(kByteOrderMark.size());
        for (const std::string_view line : line_pieces(whole, longest_line)) {
            // Checked before the index is raised, so reading stops at max_route_legs and the
            // remaining lines are dropped.
            if (last >= max_route_legs) return true;
            // next_token eats from its argument; line itself must stay whole for the readers
            // below.
            std::string_view rest = line;
            const std::string_view first = next_token(rest, kBlanks);
            if (first.empty() || first.starts_with(';')) continue;

            // A fix named FUEL must not have its latitude put into the tanks.
            if (reading == Reading::WithKeys && (!in_legs || contains(line, "="))) read_key_line(line);
            if (in_legs) {
                read_leg_line(line, legs[++last]);
            } else {
                in_legs = equal_ignoring_case(first, kHeader);
            }
        }
    }
    return in_legs;
}

// The fuel total is not reset here: read_modified_route zeroes it once its file is open, so a
// preview leaves it alone.
void forget_planned_figures() {
    route_file_cruise_alt = 0;
    route_file_reserve_fuel = 0;
}

// ---- Loading into the modified route

void start_new_plan() {
    empty_route(Route::Modified);
    mark_route_end(Route::Modified);
    mod_route[1].ident.clear();
    mod_route_stpos = 0;
}

void read_modified_route(const std::string& path) {
    empty_route(Route::Modified);
    LineReader file(path);
    if (!file) return;

    // Only now that the file is open: one that cannot be read empties the modified route but
    // leaves the active one.
    ClearActiveRoute();
    route_file_fuel = 0;
    if (read_route(file, Reading::WithKeys, mod_route, mod_route_last)) mod_stpos = 1;
    if (mod_route_last >= 1) mod_route_stpos = 1;
    mark_route_end(Route::Modified);
}

// A plan that brings its cruise altitude needs only EXEC; one without is a route still being built.
void advance_route_state() {
    // Sets the state from which AdvanceFplnState is to step on. With 35000 ft and no route yet
    // that is kRouteBuilding; with no altitude it is kRouteNone, whatever it was before. In the
    // state kRouteModified a plan with its altitude returns early, so stpos stays as well.
    if (fms_fpln_active == kRouteNone) {
        if (route_file_cruise_alt > kLowestPlannedCruiseAlt) fms_fpln_active = kRouteBuilding;
    } else if (route_file_cruise_alt < kLowestPlannedCruiseAlt) {
        fms_fpln_active = kRouteNone;
    } else if (fms_fpln_active != kRouteBuilding && fms_fpln_active != kRouteActive) {
        return;
    }
    AdvanceFplnState();
    stpos = 1;
}

void take_origin(const RouteLeg& origin) {
    ModDepAptId = TmpDepAptId = DepAptId = origin.ident;
    SidId = SidTransId = DepAptRwyId = kNoSelection;
    LoadAirport(origin.ident, kDepartureBlock);
    ModSidId = ModSidTransId = TmpDepAptRwyId = kNoSelection;
}

void take_destination(RouteLeg& destination) {
    const bool waits_for_exec = gnlu_page == GnluPageId::StoredFlightPlans && fms_fpln_active == kRouteModified;
    ModDestAptId = destination.ident;
    // While a modified route picked on that page is pending, DestAptId keeps the old destination
    // and only ModDestAptId has the new one.
    if (!waits_for_exec) DestAptId = destination.ident;
    if (fms_fpln_active != kRouteActive) TmpDestAptId = destination.ident;

    StarId = StarTransId = DestAptRwyId = kNoSelection;
    ModStarId = ModStarTransId = ModDestAptRwyId = kNoSelection;
    // For an unknown airport the elevation text is still another airport's.
    destination.alt = LoadAirport(destination.ident, kDestinationBlock) ? parse_double(last_apt_elev_text) : 0;
}

}  // namespace

int SaveFlightPlan(std::string name) {
    if (!is_plain_file_name(name)) return 0;
    const auto legs = FlightPlan.range(0, flight_plan_last);
    std::string text = std::string(kHeader) + '\n';
    for (const RouteLeg& leg : legs) text += leg_line(leg);
    if (!save_text_file(flight_plan_folder() + name, text)) return 0;

    // Only after a successful write do the active legs take the types as filed: APT, VOR, NDB and
    // INT stay, and everything else becomes WPT.
    for (RouteLeg& leg : legs) leg.type = stored_type(leg);
    return 1;
}

void LoadFlightPlanPreview(std::string name) {
    forget_planned_figures();
    const auto path = route_file_path(name);
    if (!path) return;
    // Reset only once there is a path: when a conversion fails, the preview before it is still
    // there, legs and count.
    preview_route_last = -1;
    LineReader file(*path);
    read_route(file, Reading::Preview, preview_route, preview_route_last);
}

void LoadFlightPlan(std::string name) {
    forget_planned_figures();
    if (name == "NEXT FPL") return start_new_plan();
    const auto path = route_file_path(name);
    if (!path) return;

    read_modified_route(*path);
    advance_route_state();
    // With fewer than two legs there is no separate origin and destination to take.
    if (mod_route_last < 1) return;
    if (is_airport(mod_route[0])) take_origin(mod_route[0]);
    if (is_airport(mod_route[mod_route_last])) take_destination(mod_route[mod_route_last]);
}

}  // namespace corvane
