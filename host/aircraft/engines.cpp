// Starting, running and feeding the four engines.
#include "model.h"

namespace corvane::host::aircraft {
namespace {

// Percent. The governor holds the fan at its idle speed over the first part of the lever's travel.
constexpr double kLeverLowN1 = 24.29, kLeverHighN1 = 96.87, kIdleN1 = 29.5;
constexpr double kIdleN2 = 58, kFullN2 = 98, kCrankingN2 = 30, kLightOffN2 = 18, kDriveN2 = 45;
// Late enough for the cockpit to open its own fuel levers first.
constexpr double kAutoStartFuelN2 = 26;
constexpr double kFuelInLines = 10;  // s

// Half travel gives 24.29 + 72.58 / 2 = 60.58; below about 7 percent of travel the idle speed
// wins.
double governed_n1(const Engine& engine) {
    return std::max(kLeverLowN1 + (kLeverHighN1 - kLeverLowN1) * engine.throttle / kFullTravel, kIdleN1);
}

double n2_at(double n1) { return kIdleN2 + (kFullN2 - kIdleN2) * std::max(n1 - kIdleN1, 0.0) / (100 - kIdleN1); }

Tank& feeding_tank(int index) {
    switch (static_cast<FuelSelector>(to_int(ac.engines[index].fuel_selector))) {
        case FuelSelector::Left:
        case FuelSelector::LeftToRight: return ac.left_tank;
        case FuelSelector::Right:
        case FuelSelector::RightToLeft: return ac.right_tank;
        case FuelSelector::Center: return ac.center_tank;
    }
    // A selector value outside the cases feeds from the engine's own side: 1 and 2 left, 3 and 4
    // right.
    return index < 2 ? ac.left_tank : ac.right_tank;
}

void burn(Engine& engine, Tank& tank, double dt) {
    tank.fuel = std::max(tank.fuel - engine.fuel_flow / 3600 * dt, 0.0);
    // Time with an empty tank. The engine runs on for 10 s of it, while a closed fuel valve stops
    // it at once.
    engine.starved_for = tank.fuel > 0 ? 0 : engine.starved_for + dt;
    engine.starter = engine.crank_left = 0;
    engine.auto_start = false;
    if (!engine.fuel_valve || engine.starved_for > kFuelInLines) engine.running = 0;

    // The run-up after light-off: from 18 to 57 at 3 per second takes 13 s. N1 heads for a value
    // that goes with the square of N2, so 29 asks for a quarter of idle, 7.4.
    if (engine.n2 < kIdleN2 - 1) {
        engine.n2 += 3 * dt;
        lag_toward(engine.n1, kIdleN1 * std::pow(engine.n2 / kIdleN2, 2), 1.5, dt);
    } else {
        lag_toward(engine.n1, governed_n1(engine), 1.5, dt);
        lag_toward(engine.n2, n2_at(engine.n1), 0.5, dt);
    }
}

void spin_unlit(Engine& engine, const Tank& tank, double dt) {
    const bool cranking = engine.starter || engine.auto_start || engine.crank_left > 0;
    engine.crank_left = std::max(engine.crank_left - dt, 0.0);
    lag_toward(engine.n2, cranking ? kCrankingN2 : 0, cranking ? 4 : 12, dt);
    lag_toward(engine.n1, engine.n2 / 4, 4, dt);
    if (!cranking) {
        // Friction brings both spools to a real stop.
        move_toward(engine.n2, 0, 0.1 * dt);
        move_toward(engine.n1, 0, 0.1 * dt);
    }
    // 26 lies above light-off, so an automatic start with fuel in the tank lights in the same
    // step. Cranking is not tested below: an engine still above 18 on its way down relights when
    // its valve is opened.
    if (engine.auto_start && engine.n2 >= kAutoStartFuelN2) engine.fuel_valve = 1;
    if (engine.fuel_valve && tank.fuel > 0 && engine.n2 >= kLightOffN2) engine.running = 1;
}

}  // namespace

// The inverse of governed_n1() without its idle floor: 60.58 gives half travel, and 24.29 or less
// a closed lever.
double lever_for_n1(double n1) {
    return std::clamp((n1 - kLeverLowN1) / (kLeverHighN1 - kLeverLowN1), 0.0, 1.0) * kFullTravel;
}

// Skips the start: the spools jump to the speeds for the present throttle, which must be set
// before. Stopping leaves the fuel valve alone, but at an N2 of 0 nothing lights until the engine
// is cranked.
void set_running(Engine& engine, bool running) {
    engine.running = running;
    engine.starter = engine.crank_left = engine.starved_for = 0;
    engine.auto_start = false;
    if (running) engine.fuel_valve = 1;
    engine.n1 = running ? governed_n1(engine) : 0;
    engine.n2 = running ? n2_at(engine.n1) : 0;
}

void step_engines(double dt) {
    for (int i = 0; i < 4; ++i) {
        Engine& engine = ac.engines[i];
        if (engine.running) {
            burn(engine, feeding_tank(i), dt);
        } else {
            spin_unlit(engine, feeding_tank(i), dt);
        }
    }
}

void derive_engine_values() {
    const double correction = std::sqrt((ac.tat + 273.15) / 288.15);
    for (Engine& engine : ac.engines) {
        const double fan = engine.n1 / 100;
        const double core = std::min(engine.n2 / kIdleN2, 1.0);
        engine.corrected_n1 = engine.n1 / correction;
        engine.corrected_n2 = engine.n2 / correction;
        engine.drive = engine.running && engine.n2 > kDriveN2;
        engine.egt = ac.sat + core * (engine.running ? 380 + 260 * fan * fan : 100);
        engine.oil_temp = ac.sat + (85 - ac.sat) * core;
        engine.oil_pressure = 0.9 * engine.n2 * core;
        // 0.5 at 30000 ft, and held at 0.1 from 54000 ft up.
        const double density = std::max(1 - ac.altitude / 60000, 0.1);
        // Per hour, and used by the next burn(). The factor for running makes it 0 in a stopped
        // engine.
        engine.fuel_flow = engine.running * core * (300 + 2300 * fan * fan * fan * density);
    }
}

}  // namespace corvane::host::aircraft
