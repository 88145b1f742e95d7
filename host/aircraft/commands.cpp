// The script commands that place the aircraft and furnish its surroundings.
#include "base/text.h"
#include "model.h"

namespace corvane::host::aircraft {
namespace {

constexpr double kLowestRotationSpeed = 80;  // kt

std::vector<GpsWaypoint> gps_waypoints;
GpsData gps_block{sizeof(GpsData)};

// Literal words are not kept and IDENT goes apart, so the indexes count numbers only: in a station
// command 0 is the frequency, 1 and 2 the position.
struct Arguments {
    std::string ident;
    std::vector<double> numbers;

    // Only for numbers that the usage requires, as the index is not checked; match() has made sure
    // of those.
    double operator[](size_t index) const { return numbers[index]; }
    double optional(size_t index, double fallback) const { return index < numbers.size() ? numbers[index] : fallback; }
};

// A command gives null, or what is wrong.
using Problem = const char*;

bool on_earth(Position position) { return std::abs(position.lat) <= 90 && std::abs(position.lon) <= 180; }
constexpr Problem kNotOnEarth = "no such latitude and longitude";

// The heading is magnetic. Motion, brakes and captures are cleared, but the autopilot's modes
// stay; height, speed and gear are left to the caller.
void put_at(Position position, double heading) {
    ac.position = position;
    ac.true_heading = heading + ac.variation;
    ac.vs = ac.pitch = ac.bank = ac.aileron = ac.pilot.vs = ac.pilot.bank = 0;
    ac.spoilers = ac.spoiler_handle = ac.brakes = 0;
    ac.ap.beam_captured = ac.ap.glideslope_captured = 0;
    ac.ap.altitude_captured = ac.ap.pitch_override = false;
}

Problem place_on_ground(const Arguments& given) {
    if (!on_earth({given[0], given[1]})) return kNotOnEarth;
    put_at({given[0], given[1]}, given[2]);
    ac.elevation = std::clamp(given.optional(3, ac.elevation), -2000.0, 30000.0);
    ac.height = ac.ias = 0;
    ac.gear = ac.gear_handle = ac.parking_brake = 1;
    for (Engine& engine : ac.engines) {
        engine.throttle = 0;
        // set_running() takes the spool speeds from the lever, so the throttle is closed first. A
        // stopped engine stays stopped.
        if (engine.running) set_running(engine, true);
    }
    return nullptr;
}

// Level flight at the present speed: the pitch for no climb, and the lever for the N1 that
// n1_for() gives for no acceleration. Stopped engines are started as well.
Problem trim_level() {
    if (ac.on_ground) return "the aircraft is on the ground";
    ac.vs = ac.pilot.vs = 0;
    ac.pitch = ac.ap.pitch_reference = pitch_for(0);
    for (Engine& engine : ac.engines) engine.running = 1;
    const double lever = lever_for_n1(n1_for(0));
    for (Engine& engine : ac.engines) {
        engine.throttle = lever;
        set_running(engine, true);
    }
    return nullptr;
}

Problem place_in_air(const Arguments& given) {
    if (!on_earth({given[0], given[1]})) return kNotOnEarth;
    if (given[3] <= ac.elevation || given[3] > 100000) return "the altitude is not between the ground and 100000 ft";
    if (given[4] < 0 || given[4] > 1000) return "the speed is not between 0 and 1000 kt";
    put_at({given[0], given[1]}, given[2]);
    ac.height = given[3] - ac.elevation;
    ac.ias = given[4];
    ac.gear = ac.gear_handle = ac.parking_brake = ac.flap_angle = ac.flap_detent = 0;
    // trim_level() asks whether the aircraft is on the ground, so the derived values have to match
    // the new height and speed first.
    derive();
    return trim_level();
}

Problem move_aircraft(const Arguments& given) {
    ac.position = moved(ac.position, given[0], given[1]);
    return nullptr;
}

Problem switch_engines(bool running) {
    for (Engine& engine : ac.engines) set_running(engine, running);
    return nullptr;
}

Problem rotate(const Arguments& given) {
    if (!ac.on_ground) return "the aircraft is already in the air";
    if (ac.ias < kLowestRotationSpeed) return "too slow to rotate";
    // Without a number the climb is 1500 ft/min; 50 would become 100, and so would a negative one.
    ac.pilot.vs = std::clamp(given.optional(0, 1500), 100.0, 9900.0);
    ac.ap.pitch_reference = pitch_for(ac.pilot.vs);
    ac.height = 0.01;
    return nullptr;
}

Problem add_station(StationKind kind, const Arguments& given) {
    if (!on_earth({given[1], given[2]})) return kNotOnEarth;
    // Course, elevation and slope default to 0, 0 and 3 where the usage has no such number, as for
    // a VOR.
    stations.push_back({kind,
                        given.ident,
                        given[0],
                        {given[1], given[2]},
                        wrap_360(given.optional(3, 0)),
                        given.optional(4, 0),
                        given.optional(5, 3)});
    return nullptr;
}

Problem add_gps_waypoint(const Arguments& given) {
    const Position position{given[0], given[1]};
    if (!on_earth(position)) return kNotOnEarth;
    GpsWaypoint waypoint{};
    // The whole number fills the upper 32 bits: latitude 45 gives 45 / 360 * 40007000 = 5000875
    // there, and the lower half stays 0.
    waypoint.latitude = std::llround(position.lat / 360 * 40007000) * (int64_t{1} << 32);
    // A full circle is 2^64 here, so 90 degrees east is 2^62 and 90 west is -2^62.
    waypoint.longitude = static_cast<int64_t>(std::ldexp(wrap_180(position.lon) / 360, 64));
    waypoint.altitude_m = given.optional(2, 0) * 0.3048;
    // A longer ident is cut to leave the last element 0, which ends the text.
    std::copy_n(given.ident.begin(), std::min(given.ident.size(), std::size(waypoint.ident) - 1), waypoint.ident);
    gps_waypoints.push_back(waypoint);
    gps_route.push_back(position);
    gps_block.waypoint_count = static_cast<uint32_t>(gps_waypoints.size());
    // The vector may have moved when it grew, so the pointer is taken anew each time.
    gps_block.waypoints = gps_waypoints.data();
    return nullptr;
}

// The usage is also the grammar: lower-case words stand as they are, IDENT is a text, and the rest are numbers.
struct Command {
    std::string_view usage;
    Problem (*run)(const Arguments&);
};

constexpr Command kCommands[] = {
    {"place ground LAT LON HEADING [ELEVATION]", place_on_ground},
    {"place air LAT LON HEADING ALTITUDE IAS", place_in_air},
    {"place offset TRUE_BEARING DISTANCE", move_aircraft},
    {"level", [](const Arguments&) { return trim_level(); }},
    {"engines running", [](const Arguments&) { return switch_engines(true); }},
    {"engines stopped", [](const Arguments&) { return switch_engines(false); }},
    {"rotate [VS]", rotate},
    {"station vor IDENT MHZ LAT LON", [](const Arguments& given) { return add_station(StationKind::Vor, given); }},
    {"station ndb IDENT KHZ LAT LON", [](const Arguments& given) { return add_station(StationKind::Ndb, given); }},
    {"station loc IDENT MHZ LAT LON TRUE_COURSE ELEVATION",
     [](const Arguments& given) { return add_station(StationKind::Localizer, given); }},
    {"station ils IDENT MHZ LAT LON TRUE_COURSE ELEVATION [SLOPE]",
     [](const Arguments& given) { return add_station(StationKind::Ils, given); }},
    {"station clear", [](const Arguments&) { return stations.clear(), Problem{}; }},
    {"gps waypoint IDENT LAT LON [ALTITUDE]", add_gps_waypoint},
    {"gps clear", [](const Arguments&) { return clear_gps_plan(), Problem{}; }},
};

std::string_view name_of(const Command& command) { return command.usage.substr(0, command.usage.find(' ')); }

// A form matches only in full. Words may be missing at the end if the first missing one is in
// brackets: "rotate" alone fits "rotate [VS]", but "place offset 90" fits nothing, as DISTANCE is
// required.
std::optional<Arguments> match(const Command& command, std::span<const std::string> words) {
    const std::vector<std::string_view> pattern = tokens(command.usage, " ");
    if (words.size() > pattern.size()) return std::nullopt;
    if (words.size() < pattern.size() && pattern[words.size()][0] != '[') return std::nullopt;
    Arguments given;
    for (size_t i = 0; i < words.size(); ++i) {
        // In ASCII the capitals and the opening bracket sort before 'a', so [VS] is read as a
        // number and only lower-case words are compared.
        if (pattern[i][0] >= 'a') {
            if (words[i] != pattern[i]) return std::nullopt;
        } else if (pattern[i] == "IDENT") {
            given.ident = words[i];
        } else if (const std::optional<double> number = number_in(words[i])) {
            given.numbers.push_back(*number);
        } else {
            return std::nullopt;
        }
    }
    return given;
}

}  // namespace

void clear_gps_plan() {
    gps_waypoints.clear();
    gps_route.clear();
    gps_next = 0;
    // Also drops the pointer into the cleared vector. The block is overwritten in place, as its
    // address is handed out.
    gps_block = {sizeof(GpsData)};
}

GpsData& gps_data() { return gps_block; }

bool has_command(std::string_view name) { return std::ranges::count(kCommands, name, name_of) > 0; }

std::string run_command(std::span<const std::string> words) {
    std::string usages;
    for (const Command& command : kCommands) {
        if (words.empty() || name_of(command) != words[0]) continue;
        // The first form that fits decides, even if it then reports a problem. Otherwise the
        // usages of that name are collected: "place ground 50" is answered with all three place
        // forms.
        if (const std::optional<Arguments> given = match(command, words)) {
            const Problem problem = command.run(*given);
            derive();
            return problem ? problem : "";
        }
        usages += (usages.empty() ? "expected: " : " | ") + std::string(command.usage);
    }
    return usages.empty() ? "unknown command" : usages;
}

}  // namespace corvane::host::aircraft
