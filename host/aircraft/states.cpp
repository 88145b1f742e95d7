// The aircraft's state by name, as scripts set and expect it.
#include <chrono>
#include <cstdio>

#include "base/text.h"
#include "model.h"

namespace corvane::host::aircraft {
namespace {

// Lets scripts set the aircraft's state by name and read it back. set_state hands a name and its
// text to store, which treats the title, date and time itself and has the rest read as numbers;
// set_number then looks the name up in kStates, failing that in kEngineStates, checks the limits
// and writes to the shared `ac`. Where a value follows from others, its setter changes those
// instead, and derive() runs after each accepted write. state() reads through the same two tables
// and changes nothing.
constexpr double kHuge = 1e12;

// A value outside its limits is refused. A state without limits is read-only.
struct State {
    std::string_view name;
    double* value;
    // Both limits are themselves allowed. Equal limits, as when both are left out, mark the state
    // as read-only.
    double low = 0, high = 0;
    // Runs in place of the plain store, so it must write the value itself or change what the value
    // follows from.
    void (*set)(double) = nullptr;  // where storing the value is not enough
};

// Heights below the ground become 0. A captured altitude no longer holds after the jump, and at
// height 0 both the vertical speed and the one the pilot flies are zeroed.
void set_height(double feet) {
    ac.height = std::max(feet, 0.0);
    ac.ap.altitude_captured = false;
    if (ac.height == 0) ac.vs = ac.pilot.vs = 0;
}

// Only the height is written: 5000 ft over an elevation of 1200 gives a height of 3800, and an
// altitude below the ground gives 0.
void set_altitude(double feet) { set_height(feet - ac.elevation); }

// In the air the altitude stays, as far as the ground allows.
void set_elevation(double feet) {
    // At an altitude of 3000, raising the ground from 1000 to 1400 cuts the height from 2000 to
    // 1600; ground at 3500 leaves 0. On the ground the height is not touched.
    if (!ac.on_ground) ac.height = std::max(ac.altitude - feet, 0.0);
    ac.elevation = feet;
}

// The pilot's vertical speed is set along with the aircraft's. In the air the pitch and the
// autopilot's reference move to the pitch that belongs to it; on the ground the pitch stays.
void set_vs(double vs) {
    ac.vs = ac.pilot.vs = vs;
    if (!ac.on_ground) ac.pitch = ac.ap.pitch_reference = pitch_for(vs);
}

// Solves the wind triangle backwards, from ground speed to indicated airspeed, since `ias` is the
// speed that gets stored. At 400 knots with 50 from dead ahead the angle is 0, so the true
// airspeed is 450 before the division. On the ground the wind is left out.
void set_ground_speed(double knots) {
    const double wind = ac.on_ground ? 0 : ac.wind_speed;
    const double angle = radians(ac.wind_direction - ac.true_heading);
    // The part of the ground speed along the heading: 50 knots with 30 of crosswind leaves the
    // root of 2500 - 900, which is 40. A crosswind stronger than the ground speed would put a
    // negative number under the root, hence the 0.
    const double ahead = std::sqrt(std::max(knots * knots - std::pow(wind * std::sin(angle), 2), 0.0));
    // A tailwind makes the cosine negative and can outweigh `ahead`; the airspeed then stops at 0.
    ac.ias = std::max(ahead + wind * std::cos(angle), 0.0) / true_per_indicated();
}

// Mach times the speed of sound is true airspeed, so it is converted to indicated before it is
// stored.
void set_mach(double mach) { ac.ias = mach * speed_of_sound() / true_per_indicated(); }

void set_flaps(double angle) {
    ac.flap_angle = angle;
    // Takes the detent nearest to the angle. Halfway between two, the earlier one in the list
    // wins, as min_element returns the first of equals.
    const auto* detent = std::ranges::min_element(kFlapDetents, {}, [=](double at) { return std::abs(at - angle); });
    // The detent is kept as an index into kFlapDetents, not as an angle.
    ac.flap_detent = static_cast<double>(detent - kFlapDetents);
}

// A capture belongs to the old target, so it is dropped with it.
void set_altitude_target(double feet) {
    ac.ap.altitude_target = feet;
    ac.ap.altitude_captured = false;
}

// The wings first, then the centre tank.
void set_fuel(double pounds) {
    // Each wing takes half, up to what the left tank holds. If that were 30000 pounds, 50000 would
    // go in as 25000 a side with none in the centre, and 70000 as 30000 a side with 10000 in the
    // centre.
    ac.left_tank.fuel = ac.right_tank.fuel = std::min(pounds / 2, ac.left_tank.most_fuel());
    ac.center_tank.fuel = pounds - 2 * ac.left_tank.fuel;
}

// Moves the start, not the clock: for a time of 1000 with 12.7 seconds elapsed the start becomes
// 988, and the 12 whole seconds since then make up the rest.
void set_unix_time(double seconds) { ac.start_time = seconds - std::floor(ac.elapsed); }

// In pounds, like the fuel in the tanks. They serve as limits below, so that `fuel` can't ask for
// more than the three tanks hold.
constexpr double kWingFuel = kWingTankGallons * kPoundsPerGallon, kCenterFuel = kCenterTankGallons * kPoundsPerGallon;

// Each row points straight into `ac`. The first match wins and hides an engine state of the same
// name, so names must be unique. A row without a setter stores any number within its limits,
// fractions included, even where the range is 0 to 1. Some setters work through another value: for
// `sat`, asking for 4 degrees when it is 10 lowers the ISA deviation by 6.
constexpr State kStates[] = {
    {"generation", &ac.generation, 9, 10},
    {"frozen", &ac.frozen, 0, 1},
    {"paused", &ac.paused, 0, 1},
    {"slewing", &ac.slewing, 0, 1},
    {"sim_rate", &ac.sim_rate, 0.25, 128},
    {"view", &ac.view, 0, 255},
    {"sim_active", &ac.sim_active, 0, 255},
    {"elapsed", &ac.elapsed},
    {"unix_time", &ac.unix_time, 0, kHuge, set_unix_time},

    {"elevation", &ac.elevation, -2000, 30000, set_elevation},
    {"variation", &ac.variation, -180, 180},
    {"wind_direction", &ac.wind_direction, 0, 360},
    {"wind_speed", &ac.wind_speed, 0, 300},
    {"isa_deviation", &ac.isa_deviation, -100, 100},
    {"qnh", &ac.qnh, 850, 1100},
    {"sat", &ac.sat, -100, 100, [](double celsius) { ac.isa_deviation += celsius - ac.sat; }},
    {"tat", &ac.tat},

    {"lat", &ac.position.lat, -90, 90},
    {"lon", &ac.position.lon, -180, 180},
    {"altitude", &ac.altitude, -2000, 100000, set_altitude},
    {"alt", &ac.altitude, -2000, 100000, set_altitude},
    {"height", &ac.height, 0, 100000, set_height},
    {"indicated_altitude", &ac.indicated_altitude},
    {"on_ground", &ac.on_ground},
    {"heading", &ac.heading, 0, 360, [](double magnetic) { ac.true_heading = magnetic + ac.variation; }},
    {"true_heading", &ac.true_heading, 0, 360},
    {"true_track", &ac.true_track},
    {"ias", &ac.ias, 0, 1000},
    {"tas", &ac.tas},
    {"mach", &ac.mach, 0, 2, set_mach},
    {"ground_speed", &ac.ground_speed, 0, 1000, set_ground_speed},
    {"gs", &ac.ground_speed, 0, 1000, set_ground_speed},
    {"vs", &ac.vs, -30000, 30000, set_vs},
    {"pitch", &ac.pitch, -90, 90, [](double angle) { ac.pitch = ac.ap.pitch_reference = angle; }},
    {"bank", &ac.bank, -180, 180, [](double angle) { ac.bank = ac.pilot.bank = angle; }},
    {"touchdown_vs", &ac.touchdown_vs},
    {"stall_warning", &ac.stall_warning},
    {"follow_director", &ac.pilot.follow_director, 0, 1},
    {"follow_bug", &ac.pilot.follow_bug, 0, 1},
    {"hold_speed", &ac.pilot.hold_speed, 0, 1},

    {"flaps", &ac.flap_angle, 0, 33, set_flaps},
    {"flap_detent", &ac.flap_detent, 0, 4, [](double detent) { ac.flap_detent = std::round(detent); }},
    {"gear", &ac.gear, 0, 1, [](double down) { ac.gear_handle = std::round(ac.gear = down); }},
    {"gear_handle", &ac.gear_handle, 0, 1},
    {"spoilers", &ac.spoilers, 0, 1, [](double out) { ac.spoilers = ac.spoiler_handle = out; }},
    {"spoiler_handle", &ac.spoiler_handle, 0, 1},
    {"brakes", &ac.brakes, 0, 1},
    {"parking_brake", &ac.parking_brake, 0, 1},
    {"aileron", &ac.aileron, -kFullTravel, kFullTravel},
    {"elevator_trim", &ac.elevator_trim, -1, 1},
    {"aileron_trim", &ac.aileron_trim, -1, 1},
    {"rudder_trim", &ac.rudder_trim, -1, 1},
    {"controls_lock", &ac.controls_lock},
    {"hydraulic_lock", &ac.hydraulic_lock},

    {"battery", &ac.battery, 0, 1},
    {"alternator", &ac.alternator, 0, 1},
    {"avionics", &ac.avionics, 0, 1},
    {"pitot_heat", &ac.pitot_heat, 0, 1},
    {"wing_anti_ice", &ac.wing_anti_ice, 0, 1},
    {"structural_deice", &ac.structural_deice, 0, 1},
    {"panel_lights", &ac.lights.panel, 0, 1},
    {"strobe_lights", &ac.lights.strobe, 0, 1},
    {"landing_lights", &ac.lights.landing, 0, 1},
    {"taxi_lights", &ac.lights.taxi, 0, 1},
    {"beacon_lights", &ac.lights.beacon, 0, 1},
    {"nav_lights", &ac.lights.nav, 0, 1},
    {"logo_lights", &ac.lights.logo, 0, 1},
    {"wing_lights", &ac.lights.wing, 0, 1},
    {"cabin_lights", &ac.lights.cabin, 0, 1},
    {"door0", &ac.doors[0], 0, 1},
    {"door1", &ac.doors[1], 0, 1},
    {"door2", &ac.doors[2], 0, 1},
    {"door3", &ac.doors[3], 0, 1},

    {"fuel", &ac.fuel, 0, 2 * kWingFuel + kCenterFuel, set_fuel},
    {"fuel_left", &ac.left_tank.fuel, 0, kWingFuel},
    {"fuel_right", &ac.right_tank.fuel, 0, kWingFuel},
    {"fuel_center", &ac.center_tank.fuel, 0, kCenterFuel},
    {"payload", &ac.payload, 0, 100000},
    {"weight", &ac.weight},

    {"ap_master", &ac.ap.master, 0, 1},
    {"flight_director", &ac.ap.flight_director, 0, 1},
    {"autothrottle", &ac.ap.autothrottle, 0, 1},
    {"yaw_damper", &ac.ap.yaw_damper, 0, 1},
    {"gps_drives_nav1", &ac.ap.gps_drives_nav1, 0, 1},
    {"heading_hold", &ac.ap.heading_hold, 0, 1},
    {"nav1_hold", &ac.ap.nav1_hold, 0, 1},
    {"altitude_hold", &ac.ap.altitude_hold, 0, 1},
    {"attitude_hold", &ac.ap.attitude_hold, 0, 1},
    {"localizer_hold", &ac.ap.localizer_hold, 0, 1},
    {"approach_hold", &ac.ap.approach_hold, 0, 1},
    {"back_course_hold", &ac.ap.back_course_hold, 0, 1},
    {"speed_hold", &ac.ap.speed_hold, 0, 1},
    {"mach_hold", &ac.ap.mach_hold, 0, 1},
    {"heading_bug", &ac.ap.heading_bug, 0, 360},
    {"altitude_target", &ac.ap.altitude_target, -2000, 99000, set_altitude_target},
    {"vs_target", &ac.ap.vs_target, -9900, 9900},
    {"speed_target", &ac.ap.speed_target, 0, 990},
    {"mach_target", &ac.ap.mach_target, 0, 0.99},
    {"beam_captured", &ac.ap.beam_captured},
    {"glideslope_captured", &ac.ap.glideslope_captured},

    {"altimeter", &ac.altimeter, 850, 1100},
    {"decision_height", &ac.decision_height, 0, 9990},
    {"com1", &ac.com[0].frequency, 100, 199.99},
    {"com1_standby", &ac.com[0].standby, 100, 199.99},
    {"com2", &ac.com[1].frequency, 100, 199.99},
    {"com2_standby", &ac.com[1].standby, 100, 199.99},
    {"nav1", &ac.nav[0].frequency, 100, 199.99},
    {"nav1_standby", &ac.nav[0].standby, 100, 199.99},
    {"nav2", &ac.nav[1].frequency, 100, 199.99},
    {"nav2_standby", &ac.nav[1].standby, 100, 199.99},
    {"adf1", &ac.adf[0].frequency, 0, 1999.9},
    {"adf2", &ac.adf[1].frequency, 0, 1999.9},
    {"course1", &ac.nav[0].course, 0, 360},
    {"course2", &ac.nav[1].course, 0, 360},
    {"nav1_needle", &ac.nav[0].needle},
    {"nav2_needle", &ac.nav[1].needle},
    {"glideslope_needle", &ac.nav[0].glideslope_needle},
    {"right_of_beam", &ac.nav[0].right_of_beam},
    {"dme1", &ac.nav[0].dme},
    {"dme2", &ac.nav[1].dme},
    {"transponder", &ac.transponder, 0, 7777},
    {"transponder_standby", &ac.transponder_standby},
    {"transponder_ident", &ac.transponder_ident, 0, 1},
    {"marker_audio", &ac.marker_audio, 0, 1},
    {"adf2_audio", &ac.adf2_audio, 0, 1},
    {"com2_transmits", &ac.com2_transmits, 0, 1},
};

// "n1_3" is engine 3's. Plain "n1" sets all four and reads the first.
struct EngineState {
    std::string_view name;
    // A pointer to the member, so that one row serves all the engines.
    double Engine::*value;
    // The low limit is 0 for each engine state.
    double high = 0;  // 0 for read-only
};

// No name here may end in an underscore and a digit from 1 to 4, because find_engine_state cuts
// that ending off before it searches.
constexpr EngineState kEngineStates[] = {
    {"running", &Engine::running, 1},
    {"throttle", &Engine::throttle, kFullTravel},
    {"n1", &Engine::n1, 120},
    {"n2", &Engine::n2, 120},
    {"fuel_valve", &Engine::fuel_valve, 1},
    {"fuel_selector", &Engine::fuel_selector, 15},
    {"starter", &Engine::starter, 1},
    {"anti_ice", &Engine::anti_ice, 1},
    {"fire", &Engine::fire, 1},
    {"egt", &Engine::egt},
    {"oil_pressure", &Engine::oil_pressure},
    {"fuel_flow", &Engine::fuel_flow},
};

const State* find_state(std::string_view name) {
    const State* found = std::ranges::find(kStates, name, &State::name);
    return found == std::end(kStates) ? nullptr : found;
}

// Also narrows `engines` to those that the name means.
const EngineState* find_engine_state(std::string_view name, std::span<Engine>& engines) {
    // For "n1_3" the number is 3, so the span shrinks to the engine at index 2 and "n1" is looked
    // up. Plain "n1" also ends in a digit, but no underscore precedes it, so all engines stay.
    // "n1_5" is kept whole and matches no row.
    const int number = char_at(name, length(name) - 1) - '0';
    if (char_at(name, length(name) - 2) == '_' && number >= 1 && number <= 4) {
        engines = engines.subspan(number - 1, 1);
        name.remove_suffix(2);
    }
    const EngineState* found = std::ranges::find(kEngineStates, name, &EngineState::name);
    return found == std::end(kEngineStates) ? nullptr : found;
}

bool set_number(std::string_view name, double value) {
    if (const State* item = find_state(name)) {
        // A name found here is settled here: a refused value is not tried on the engines.
        if (item->low == item->high || value < item->low || value > item->high) return false;
        if (item->set) {
            item->set(value);
        } else {
            *item->value = value;
        }
        return true;
    }
    std::span<Engine> engines = ac.engines;
    const EngineState* item = find_engine_state(name, engines);
    // Checked before the loop, so a refused value leaves every engine as it was.
    if (!item || item->high == 0 || value < 0 || value > item->high) return false;
    for (Engine& engine : engines) {
        engine.*item->value = value;
        // Starting or stopping takes more than the field, so set_running follows the store. Any
        // value but 0 counts as running.
        if (item->value == &Engine::running) set_running(engine, value != 0);
    }
    return true;
}

bool set_date(const std::string& text) {
    using namespace std::chrono;
    int y = 0, m = 0, d = 0;
    // All three numbers are needed, in the order year, month, day.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3) return false;
    const year_month_day date = year{y} / m / d;
    // ok() refuses days that the calendar lacks, such as 30 February. Years before 1970 would give
    // a negative time.
    if (y < 1970 || !date.ok()) return false;
    // Only the day changes. 1970-01-03 is day 2, so with a time of day of 3600 seconds the result
    // is 172800 + 3600 = 176400.
    set_unix_time(86400.0 * sys_days{date}.time_since_epoch().count() + std::fmod(ac.unix_time, 86400));
    return true;
}

bool set_time(const std::string& text) {
    unsigned hour = 0, minute = 0, second = 0;
    // Two numbers are enough: "12:30" leaves the seconds at 0.
    if (std::sscanf(text.c_str(), "%2u:%2u:%2u", &hour, &minute, &second) < 2) return false;
    if (hour > 23 || minute > 59 || second > 59) return false;
    // Keeps the day and replaces the time within it. From 100000, which lies in day 1, "12:30"
    // gives 86400 + 45000 = 131400.
    set_unix_time(std::floor(ac.unix_time / 86400) * 86400 + hour * 3600 + minute * 60 + second);
    return true;
}

// These three names take text and are dealt with before the tables. For the rest, an unknown name,
// a word that is no number and a value out of limits all return false.
bool store(std::string_view name, std::string_view value) {
    if (name == "title") {
        ac.title = value;
        return true;
    }
    if (name == "date") return set_date(std::string(value));
    if (name == "time") return set_time(std::string(value));
    const std::optional<double> number = number_in(value);
    return number && set_number(name, *number);
}

}  // namespace

// The whole word must be a number: "12ft" stops strtod early and is refused, as are an empty word,
// "nan", "inf" and numbers too large for a double. The copy gives strtod the terminator that a
// string_view need not have.
std::optional<double> number_in(std::string_view word) {
    const std::string text(word);
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(number)) return std::nullopt;
    return number;
}

// A refused value changes nothing and skips derive(). After an accepted one derive() must run,
// since setters such as set_mach write only what the named value follows from.
bool set_state(std::string_view name, std::string_view value) {
    if (!store(name, value)) return false;
    derive();
    return true;
}

// Covers the numeric states only, so the title, date and time give nullopt. Read-only states can
// be read here like the others.
std::optional<double> state(std::string_view name) {
    if (const State* item = find_state(name)) return *item->value;
    std::span<Engine> engines = ac.engines;
    if (const EngineState* item = find_engine_state(name, engines)) return engines[0].*item->value;
    return std::nullopt;
}

}  // namespace corvane::host::aircraft
