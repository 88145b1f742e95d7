// Atmosphere, motion and the clock. The aircraft is a point whose speed trades with its climb.
#include <chrono>

#include "model.h"

namespace corvane::host::aircraft {
namespace {

// Advances the one global aircraft in small time steps. step() counts a tick and splits it into
// passes of advance(), which moves surfaces, engines, speed, bank, climb and position in turn and
// then calls derive(). The steps change the primary state, and derive() works out clock, air data,
// track, weights and radio needles from it. Code that sets primary state directly must call
// derive() before the derived fields are read again.
constexpr double kZeroCelsius = 273.15;
constexpr double kFeetPerHectopascal = 27.3;
constexpr double kMaxAirspeed = 300, kMaxMach = 0.73;
constexpr double kIdleLever = 1000;   // below it the pilot is taken to be braking
constexpr double kSinkingSpeed = 70;  // kt; slower than this nothing flies
constexpr double kNeedlesFreezeHeight = 100;

// Kelvin, without isa_deviation, which callers add themselves. The min stops the cooling at 36089
// ft, so the value stays near 216.65 above that.
double standard_temperature() { return 288.15 - 0.0019812 * std::min(ac.altitude, 36089.0); }

double pressure_ratio() {
    // One expression serves both layers: below 36089 ft the exponential is 1, and above it the
    // power term stands still because the temperature does.
    return std::pow(standard_temperature() / 288.15, 5.25588) * std::exp(-std::max(ac.altitude - 36089, 0.0) / 20806);
}

// Thrust, drag and climb are all in kt/s of true airspeed.
double full_thrust() { return 4.5 * std::max(1 - ac.altitude / 70000, 0.05); }

double thrust() {
    double sum = 0;
    // Thrust grows with the square of N1: four running engines at 50 percent give a quarter of
    // full thrust, and one that is not running adds nothing, whatever its N1.
    for (const Engine& engine : ac.engines) sum += engine.running * engine.n1 * engine.n1 / 10000;
    return full_thrust() * sum / 4;
}

double drag_factor() { return 1 + 0.3 * ac.gear + 0.7 * std::pow(ac.flap_angle / 33, 2) + 0.5 * ac.spoilers; }
double parasite_drag() { return 0.8 * std::pow(ac.ias / 250, 2) * drag_factor(); }

double drag_and_climb() {
    // The last term trades speed for height and gives it back in a descent: 2025 ft/min at 200 kt
    // true costs about 1.9 kt/s. The floor of 1 kt avoids dividing by zero at rest.
    return 0.7 * drag_factor() + parasite_drag() + 19.06 * ac.vs / (kFeetPerMinutePerKnot * std::max(ac.tas, 1.0));
}

double ground_acceleration() {
    if (ac.parking_brake) return -6;
    const bool at_idle = std::ranges::all_of(ac.engines, [](const Engine& e) { return e.throttle < kIdleLever; });
    if (at_idle) return -3 - ac.brakes;
    return thrust() - 0.3 - parasite_drag() - 4 * ac.brakes;
}

void step_surfaces(double dt) {
    move_toward(ac.flap_angle, kFlapDetents[to_int(ac.flap_detent)], 2 * dt);
    // On the ground the target is never below the present extension, so raising the handle cannot
    // fold the gear under a standing aircraft.
    move_toward(ac.gear, ac.on_ground ? std::max(ac.gear, ac.gear_handle) : ac.gear_handle, dt / 6);
    move_toward(ac.spoilers, ac.spoiler_handle, dt);
}

void step_speed(double dt) {
    if (ac.pilot.hold_speed) return;
    const double acceleration = ac.on_ground ? ground_acceleration() : thrust() - drag_and_climb();
    // The acceleration is in true airspeed, hence the division. The floor of 0 keeps the brakes
    // from driving a stopped aircraft backwards.
    ac.ias = std::max(ac.ias + acceleration / true_per_indicated() * dt, 0.0);
}

void step_turn(double dt) {
    const double command = command_bank();
    if (ac.on_ground) {
        ac.bank = 0;
        // The nose wheel keeps the centre line during an automatic rollout.
        if (ac.ap.master && ac.ap.beam_captured && ac.ias > 0) ac.true_heading += std::clamp(command, -2.0, 2.0) * dt;
        return;
    }
    if (ac.aileron != 0) {
        ac.bank = std::clamp(ac.bank - ac.aileron * 3 / 4000 * dt, -60.0, 60.0);
    } else {
        const double wanted = autopilot_flies() || ac.pilot.follow_bug ? command : ac.pilot.bank;
        ac.bank += std::clamp((wanted - ac.bank) / 0.7, -7.0, 7.0) * dt;
    }
    // At 25 degrees of bank and 250 kt true this turns about 2 deg/s. The sum may leave the range
    // 0 to 360; derive_track() wraps it.
    ac.true_heading += 1091 * std::tan(radians(ac.bank)) / std::max(ac.tas, kSinkingSpeed) * dt;
}

void touch_down() {
    ac.touchdown_vs = ac.vs;
    ac.height = ac.vs = ac.pilot.vs = ac.pilot.bank = 0;
    // In the air the nose points off the track by the drift angle. derive_track() ignores wind on
    // the ground, so without this line the path would swing by that angle at touchdown.
    ac.true_heading = ac.true_track;
}

void step_climb(double dt) {
    VerticalCommand command = command_vertical();
    if (ac.on_ground) {
        ac.vs = 0;
        lag_toward(ac.pitch, 0, 1.5, dt);
        return;
    }
    if (autopilot_flies()) {
        // Keeps the pilot's target at the current rate, so the climb carries on unchanged when the
        // autopilot lets go.
        ac.pilot.vs = ac.vs;
    } else {
        command = {false, ac.pilot.vs};
    }
    if (ac.ias < kSinkingSpeed) command = {false, -3000};
    if (command.by_pitch) {
        lag_toward(ac.pitch, command.value, 1, dt);
        // The flight path is the pitch less the body angle: 7 degrees nose up with flaps up is a 4
        // degree climb, about 1770 ft/min at 250 kt true.
        ac.vs = kFeetPerMinutePerKnot * ac.tas * std::sin(radians(ac.pitch - body_angle()));
    } else {
        lag_toward(ac.vs, command.value, 3, dt);
        ac.pitch = pitch_for(ac.vs);
    }
    ac.height += ac.vs / 60 * dt;
    if (ac.height <= 0) touch_down();
}

void step_position(double dt) {
    if (ac.ground_speed > 0) ac.position = moved(ac.position, ac.true_track, ac.ground_speed / 3600 * dt);
}

void derive_clock() {
    using namespace std::chrono;
    ac.elapsed = ac.simulated_ticks / kTicksPerSecond;
    ac.unix_time = std::floor(ac.start_time + ac.elapsed);
    const sys_days day{days{to_int(std::floor(ac.unix_time / 86400))}};
    const year this_year = year_month_day{day}.year();
    ac.year = static_cast<int>(this_year);
    // The 1 makes January 1 day 1, so 15 June 2026 is day 166.
    ac.day_of_year = static_cast<double>((day - sys_days{this_year / January / 1}).count() + 1);
    const int second_of_day = to_int(std::fmod(ac.unix_time, 86400));
    ac.hour = second_of_day / 3600;
    ac.minute = second_of_day / 60 % 60;
    ac.second = second_of_day % 60;
}

void derive_air_data() {
    ac.on_ground = ac.height <= 0;
    // The altitude must be set before the lines below, since the temperature, pressure and speed
    // of sound helpers all read it.
    ac.altitude = ac.elevation + ac.height;
    ac.indicated_altitude = ac.altitude + (ac.altimeter - ac.qnh) * kFeetPerHectopascal;
    const double kelvin = standard_temperature() + ac.isa_deviation;
    const double factor = true_per_indicated();
    ac.sat = kelvin - kZeroCelsius;
    ac.tas = ac.ias * factor;
    ac.mach = ac.tas / speed_of_sound();
    ac.tat = kelvin * (1 + 0.2 * ac.mach * ac.mach) - kZeroCelsius;
    // The lower of the two limits, with the Mach limit turned into indicated airspeed so that they
    // compare.
    ac.max_speed = std::min(kMaxAirspeed, kMaxMach * speed_of_sound() / factor);

    const double stall_speed = 125 - ac.flap_angle;
    ac.stall_margin = ac.ias > stall_speed ? 1 - std::pow(stall_speed / ac.ias, 2) : 0;
    ac.stall_warning = !ac.on_ground && ac.ias < stall_speed;
}

// The wheels hold against the wind.
void derive_track() {
    ac.true_heading = wrap_360(ac.true_heading);
    ac.heading = wrap_360(ac.true_heading - ac.variation);
    const double wind = ac.on_ground ? 0 : ac.wind_speed;
    const double wind_angle = radians(ac.wind_direction - ac.true_heading);
    const double ahead = ac.tas - wind * std::cos(wind_angle);
    const double to_the_right = -wind * std::sin(wind_angle);
    ac.ground_speed = std::hypot(ahead, to_the_right);
    ac.true_track = wrap_360(ac.true_heading + degrees(std::atan2(to_the_right, ahead)));
}

void derive_weights() {
    for (Tank* tank : {&ac.left_tank, &ac.right_tank, &ac.center_tank}) tank->level = tank->fuel / tank->most_fuel();
    ac.fuel = ac.left_tank.fuel + ac.right_tank.fuel + ac.center_tank.fuel;
    ac.weight = kEmptyWeight + ac.payload + ac.fuel;
}

void advance(double dt) {
    step_surfaces(dt);
    step_autothrottle(dt);
    step_engines(dt);
    step_speed(dt);
    step_turn(dt);
    step_climb(dt);
    step_position(dt);
    derive();
}

}  // namespace

double speed_of_sound() { return 38.968 * std::sqrt(standard_temperature() + ac.isa_deviation); }

double true_per_indicated() {
    const double temperature_ratio = (standard_temperature() + ac.isa_deviation) / 288.15;
    return std::sqrt(temperature_ratio / pressure_ratio());
}

double body_angle() { return 3 + std::min(ac.flap_angle / 24, 1.0); }

double pitch_for(double vs) {
    const double slope = vs / (kFeetPerMinutePerKnot * std::max(ac.tas, kSinkingSpeed));
    // Inverts the pitch formula in step_climb(). The clamp keeps asin within its domain when the
    // rate is too steep for the speed.
    return degrees(std::asin(std::clamp(slope, -1.0, 1.0))) + body_angle();
}

double n1_for(double acceleration) {
    double running = 0;
    for (const Engine& engine : ac.engines) running += engine.running;
    const double needed = acceleration * true_per_indicated() + drag_and_climb();
    // Solves thrust() for N1. At sea level a need of 1.125 kt/s takes 50 percent on four engines
    // or 70.7 on two. The result can exceed 100, and a negative need gives 0.
    return 100 * std::sqrt(std::max(needed, 0.0) / full_thrust() * 4 / std::max(running, 1.0));
}

void derive() {
    derive_clock();
    derive_air_data();
    derive_track();
    derive_engine_values();
    derive_weights();
    // Over the runway the beams are too narrow to read, so a landing aircraft keeps its last needles.
    update_receivers(ac.height < kNeedlesFreezeHeight && (ac.vs < 0 || ac.ap.beam_captured));
    ac.applied_brakes = std::max(ac.brakes, ac.parking_brake);
}

void reset() {
    ac = {};
    stations.clear();
    clear_gps_plan();
    release_all_tokens();
    derive();
}

void step() {
    ++ac.ticks;
    ac.simulated_ticks += ac.sim_rate;
    if (ac.frozen || ac.paused || ac.slewing) return derive_clock();
    // No pass is longer than one tick, which keeps the lagged steps accurate at high rates: a rate
    // of 4 runs four whole ticks, 0.5 runs one half tick.
    const int passes = to_int(std::ceil(ac.sim_rate));
    for (int pass = 0; pass < passes; ++pass) advance(ac.sim_rate / passes / kTicksPerSecond);
}

}  // namespace corvane::host::aircraft
