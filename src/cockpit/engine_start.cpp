// The engines' start sequence, on top of the host's engine model, and the APU.
#include <algorithm>

#include "cockpit/control.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "cockpit/systems_steps.h"
#include "link/config.h"
#include "link/sim_vars.h"

namespace corvane::systems {
namespace {

// Corrected N2, percent.
constexpr double kLightOffN2 = 21, kStarterCutOutN2 = 25, kAutostartDoneN2 = 30, kStartDoneN2 = 50;

constexpr double kApuPeakEgt = 580, kApuRunningEgt = 400;  // deg C
// Remembers from frame to frame that the start peak is past. Switching the APU off clears it, so
// that the next start climbs to the peak again.
bool apu_egt_peaked = false;

// The state and the lever are references to the globals, so a change made through a constexpr
// entry of the table still reaches the cockpit's own variables.
struct Engine {
    int number;
    int& start_state;
    int& fuel_lever;
    KeyEvent starter, open_fuel;
};

constexpr Engine kEngines[kEngineCount] = {
    {1, eng1_start_state, eng1_thrott, KeyEvent::Starter1Toggle, KeyEvent::FuelLever1Open},
    {2, eng2_start_state, eng2_thrott, KeyEvent::Starter2Toggle, KeyEvent::FuelLever2Open},
    {3, eng3_start_state, eng3_thrott, KeyEvent::Starter3Toggle, KeyEvent::FuelLever3Open},
    {4, eng4_start_state, eng4_thrott, KeyEvent::Starter4Toggle, KeyEvent::FuelLever4Open},
};

// Host generation 9 cranks for as long as the event keeps coming; in generation 10 the event toggles the starter.
void sequence_start(const Engine& engine) {
    if (engine.start_state == kStartIdle) return;
    const double n2 = fsv.cn2(engine.number);
    if (engine.start_state == kStartCranking) {
        const bool cut_out = n2 >= kStarterCutOutN2;
        if (cut_out) engine.start_state = kStartLit;
        // While cranking, generation 9 gets the event on each pass and generation 10 gets none. On
        // the pass that reaches 25 percent this turns round: generation 9 stops getting it and
        // generation 10 gets it once, to toggle the starter off.
        if (simver == (cut_out ? 10 : 9)) send_key_event(engine.starter);
    }
    if (engine.start_state == kStartLit && n2 >= kStartDoneN2) engine.start_state = kStartIdle;
}

// Percent per frame.
double apu_acceleration() {
    if (apu_rpm < 1) return 0.05;
    if (apu_rpm < 22) return 1;
    if (apu_rpm < 50) return 0.25;
    return apu_rpm < 100 ? 0.15 : 0;
}

// From cold the temperature climbs by 3 a frame and passes 580 after 194 frames, at 582. One frame
// then only sets the flag, and after that it sinks by 0.65 a frame to about 400.
void follow_apu_start_temperature() {
    if (apu_egt_peaked) {
        if (apu_egt > kApuRunningEgt) apu_egt -= 0.65;
    } else if (apu_egt < kApuPeakEgt) {
        apu_egt += 3;
    } else {
        apu_egt_peaked = true;
    }
}

}  // namespace

void return_start_switch() {
    if (!count_down(srm_return_timer)) return;
    eng_srm_switch = 2;
    publish_control("eng_srm_switch", eng_srm_switch, PanelSoundCode::ToggleClick);
}

void sequence_engine_starts() {
    for (int index = kEngineCount - 1; index >= 0; --index) sequence_start(kEngines[index]);
}

void open_fuel_levers_at_light_off() {
    if (autostart_active != 1) return;
    bool all_started = true;
    for (const Engine& engine : kEngines) {
        const double n2 = fsv.cn2(engine.number);
        // The lever's own position is part of the test and is set below, so the event goes out
        // once for each engine although N2 stays between 21 and 25 for many frames.
        if (n2 >= kLightOffN2 && n2 < kStarterCutOutN2 && engine.fuel_lever == kFuelLeverCutOff) {
            send_key_event(engine.open_fuel);
            engine.fuel_lever = kFuelLeverOpen;
        }
        all_started = all_started && n2 > kAutostartDoneN2;
    }
    // Autostart ends only when all four engines are above 30 percent on the same pass, so one slow
    // engine keeps it active.
    if (all_started) autostart_active = 0;
}

void run_apu() {
    if (apu_start_switch == 0) {
        apu_egt_peaked = false;
        apu_egt = std::max(apu_egt - 100, 0.0);
        apu_rpm = std::max(apu_rpm - 10, 0.0);
    } else if (apu_start_switch == 1 && power_source >= kPowerBattery) {
        apu_rpm += apu_acceleration();
        follow_apu_start_temperature();
    }
}

}  // namespace corvane::systems
