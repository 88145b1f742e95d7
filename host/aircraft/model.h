// The state of the stand-in's aircraft, in ordinary units. Switches are doubles too (0 or 1), so that the tables of
// events, tokens and script names can point at any field.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "../aircraft.h"
#include "base/number.h"

namespace corvane::host::aircraft {

inline constexpr double kFullTravel = 16383;      // levers, axes, spoilers and the gear handle
inline constexpr double kGearFullTravel = 16384;  // the gear's own extension
inline constexpr double kStandardPressure = 1013.25;
inline constexpr double kPoundsPerGallon = 6.7;
inline constexpr double kWingTankGallons = 1220, kCenterTankGallons = 660;
inline constexpr double kEmptyWeight = 53000;  // lb
inline constexpr double kFeetPerMinutePerKnot = 101.27;
inline constexpr double kFlapDetents[] = {0, 18, 24, 30, 33};  // degrees

struct Position {
    double lat = 0, lon = 0;
};

enum class FuelSelector { Left = 2, Right = 3, Center = 6, LeftToRight = 14, RightToLeft = 15 };

struct Engine {
    double throttle = 0;  // 0 to 16383
    double fuel_valve = 1, fuel_selector = 0, starter = 0, anti_ice = 0, fire = 0;
    double running = 0;
    double n1 = 0, n2 = 0;   // percent
    double crank_left = 0;   // s, generation 9
    double starved_for = 0;  // s
    bool auto_start = false;

    // Derived.
    double corrected_n1 = 0, corrected_n2 = 0;
    double drive = 0;              // the gearbox turns fast enough for a generator or pump
    double egt = 0, oil_temp = 0;  // deg C
    double oil_pressure = 0;       // psi
    double fuel_flow = 0;          // lb/h
};

struct Tank {
    double capacity;   // gallons
    double fuel;       // lb
    double level = 0;  // derived, 0 to 1

    double most_fuel() const { return capacity * kPoundsPerGallon; }
};

enum class StationKind { Vor, Ndb, Localizer, Ils };

struct Station {
    StationKind kind;
    std::string ident;
    double frequency;   // MHz; kHz for an NDB
    Position position;  // of a localizer: the runway's threshold
    double course;      // deg true
    double elevation;   // ft
    double slope;       // deg
};

struct NavReceiver {
    double frequency, standby;  // MHz
    double course = 0;          // deg magnetic

    // Derived.
    char ident[8] = {};
    double signal = 0, has_localizer = 0, has_glideslope = 0, code = 0;
    double dme = 0;                              // NM
    double bearing = 0;                          // deg, relative
    double needle = 0, glideslope_needle = 0;    // positive: fly right, fly down
    double beam_course = 0;                      // deg true, of the localizer or the selected radial
    double right_of_beam = 0;                    // NM
    double above_glideslope = 0, elevation = 0;  // ft
    double slope = 0;                            // deg
};

struct AdfReceiver {
    double frequency;                 // kHz
    double signal = 0, bearing = 90;  // derived; deg, relative
};

struct ComRadio {
    double frequency, standby;  // MHz
};

struct Autopilot {
    double master = 0, flight_director = 0, autothrottle = 0, yaw_damper = 0, gps_drives_nav1 = 0;
    double heading_hold = 0, nav1_hold = 0, altitude_hold = 0, attitude_hold = 0;
    double localizer_hold = 0, approach_hold = 0, back_course_hold = 0;  // at most one is on
    double speed_hold = 0, mach_hold = 0;                                // likewise
    double heading_bug = 0, altitude_target = 0, vs_target = 0, speed_target = 0, mach_target = 0;

    double beam_captured = 0, glideslope_captured = 0;
    bool altitude_captured = false;
    bool pitch_override = false;
    double pitch_reference = 0;                  // deg, nose up
    double pitch_command = 0, bank_command = 0;  // deg, nose up and right
};

// What the script's pilot does while the autopilot is off.
struct Pilot {
    double vs = 0, bank = 0;
    double follow_director = 0, follow_bug = 0, hold_speed = 0;
};

struct Lights {
    double panel = 0, strobe = 0, landing = 0, taxi = 0, beacon = 0, nav = 0, logo = 0, wing = 0, cabin = 0;
};

struct Aircraft {
    std::string title;
    double generation = 10;
    double frozen = 0, paused = 0, slewing = 0, sim_rate = 1;
    double view = 1, sim_active = 1;
    double ticks = 0, simulated_ticks = 0;
    double start_time = 1781524800;  // Unix time at tick 0: 15 June 2026, 12:00 UTC

    double elevation = 0;                       // ft, of the ground below
    double variation = 0;                       // deg, east positive
    double wind_direction = 0, wind_speed = 0;  // deg true, kt
    double isa_deviation = 0, qnh = kStandardPressure;

    Position position;
    double height = 0;  // ft, of the wheels above the ground
    double true_heading = 0;
    double ias = 0, vs = 0;
    double pitch = 0, bank = 0;  // deg, nose up and right
    double touchdown_vs = 0;

    double aileron = 0;                                           // -16383 to 16383, positive rolls left
    double elevator_trim = 0, aileron_trim = 0, rudder_trim = 0;  // radians
    double flap_detent = 0, flap_angle = 0;
    double gear_handle = 1, gear = 1, spoiler_handle = 0, spoilers = 0;  // 0 to 1
    double parking_brake = 1, brakes = 0;                                // 0 to 1

    double battery = 0, alternator = 0, avionics = 0, pitot_heat = 0, wing_anti_ice = 0, structural_deice = 0;
    Lights lights;
    std::array<double, 4> doors{};

    std::array<Engine, 4> engines;
    Tank left_tank{kWingTankGallons, 5000}, right_tank{kWingTankGallons, 5000}, center_tank{kCenterTankGallons, 0};
    double payload = 17000;  // lb

    double altimeter = kStandardPressure;  // hPa
    double decision_height = 0;            // ft
    std::array<ComRadio, 2> com{{{118.0, 119.0}, {120.0, 121.0}}};
    std::array<NavReceiver, 2> nav{{{108.0, 109.0}, {108.2, 109.2}}};
    std::array<AdfReceiver, 2> adf{{{200}, {300}}};
    double transponder = 1200;
    double marker_audio = 0, com2_transmits = 0, adf2_audio = 0;
    double transponder_standby = 0, transponder_ident = 0, controls_lock = 0, hydraulic_lock = 0;  // FSUIPC bytes

    Autopilot ap;
    Pilot pilot;

    // Derived.
    double on_ground = 1, stall_warning = 0, stall_margin = 0;
    double altitude = 0, indicated_altitude = 0;  // ft
    double heading = 0, true_track = 0;           // deg; the heading is magnetic
    double tas = 0, ground_speed = 0, mach = 0, max_speed = 0;
    double sat = 0, tat = 0;  // deg C
    double applied_brakes = 0, fuel = 0, weight = 0;
    double elapsed = 0, unix_time = 0, year = 0, day_of_year = 0, hour = 0, minute = 0, second = 0;
};

inline Aircraft ac;
inline std::vector<Station> stations;

// The host's own GPS flight plan, and the waypoint that NAV 1 hold steers for while the GPS drives it.
inline std::vector<Position> gps_route;
inline size_t gps_next = 0;

// Into [0, 360) and [-180, 180).
inline double wrap_360(double angle) { return std::fmod(std::fmod(angle, 360) + 360, 360); }
inline double wrap_180(double angle) { return wrap_360(angle + 180) - 180; }

inline void move_toward(double& value, double target, double most) { value += std::clamp(target - value, -most, most); }
inline void lag_toward(double& value, double target, double lag, double dt) { value += (target - value) * dt / lag; }

// radios.cpp
struct Range {
    double distance, bearing;  // NM, deg true
};
Range range_to(Position from, Position to);
Position moved(Position from, double bearing, double distance);
void update_receivers(bool keep_needles);

// engines.cpp
void set_running(Engine& engine, bool running);
void step_engines(double dt);
void derive_engine_values();
double lever_for_n1(double n1);

// autopilot.cpp
struct VerticalCommand {
    bool by_pitch;
    double value;  // deg nose up, or ft/min
};
bool autopilot_flies();
double command_bank();
VerticalCommand command_vertical();
void step_autothrottle(double dt);

// flight.cpp
double speed_of_sound();  // kt
double true_per_indicated();
double body_angle();  // between the nose and the flight path
double pitch_for(double vs);
double n1_for(double acceleration);
// Brings every derived value up to date.
void derive();

// commands.cpp
void clear_gps_plan();

// states.cpp
std::optional<double> number_in(std::string_view word);

// readouts.cpp
void release_all_tokens();

}  // namespace corvane::host::aircraft
