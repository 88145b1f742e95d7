// The yellow and green hydraulic systems with their power transfer unit, the ground spoilers and the gear lamps.
#include <algorithm>

#include "base/text.h"
#include "cockpit/lamp_state.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "cockpit/systems_steps.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"

namespace corvane::systems {
namespace {

// A pump still adds a whole step just below its limit, so pressure can settle above that limit:
// from empty, 36 steps of 88 give 3168 psi and the 37th gives 3256, past 3200.
constexpr double kPumpStep = 88, kPtuStep = 36;                       // psi per frame
constexpr double kEnginePumpPressure = 3200, kAcPumpPressure = 3100;  // psi
constexpr double kPtuDrivePressure = 2500;                            // psi, yellow
constexpr double kPtuLowest = 2600, kPtuHighest = 2700;               // psi, green
constexpr double kResidualPressure = 30;                              // psi

constexpr int kSpoilersDisarmed = 0, kSpoilersArmed = 1, kSpoilersDeployed = 2;
constexpr double kFullyExtended = 16000;  // of 16383, for spoilers and gear
constexpr double kAirborneHeight = 1000;  // ft

void lose_pressure(double& pressure, double loss) { pressure = std::max(pressure - loss, 0.0); }

// The mark tells the two callers apart in the flight log: 2 for the loss when no pump feeds green,
// 3 for the bleed.
void lose_green_pressure(double loss, int log_mark) {
    lose_pressure(green_hyd_press_val, loss);
    if (LogFlightData == 1) log_file.write(format("#%d green_hyd_press_val = %.0f\n", log_mark, green_hyd_press_val));
}

void run_yellow_system(bool engine2_turning) {
    const bool engine_pump = engine2_turning && eng2_pump_switch == 1;
    // Switch positions 0 and 1 both run the AC pump, provided AC bus 1 is powered.
    const bool ac_pump = ac1_powered && (ac_pump_switch == 0 || ac_pump_switch == 1);
    // With both pumps running the higher limit decides. With the AC pump alone, pressure above
    // 3100 psi is neither raised nor lowered.
    if ((engine_pump && yellow_hyd_press_val < kEnginePumpPressure) ||
        (ac_pump && yellow_hyd_press_val < kAcPumpPressure)) {
        yellow_hyd_press_val += kPumpStep;
    }
    if (!engine_pump && !ac_pump) lose_pressure(yellow_hyd_press_val, kPumpStep);
}

// While the yellow system does not drive the transfer unit. True when green is left to run down in this frame.
bool bleed_green_system(bool engine3_turning) {
    // With the pump switch on and anti-ice reported, nothing is lost and the answer is false,
    // which lets the caller go on to the transfer.
    if (eng3_pump_switch != 0 && fsv.eng3_anti_ice() != 0) return false;
    const bool undriven = eng3_pump_switch == 0 || (ptu_switch == 1 && !engine3_turning);
    // The last step can pass the residual pressure and end at zero: 31 psi less 36 is held at 0.
    // At 30 psi or below this branch takes nothing more.
    if (undriven && green_hyd_press_val > kResidualPressure) {
        lose_green_pressure(kPtuStep, 3);
        return true;
    }
    // Any pressure left still counts as running down, even when this frame took nothing off, so
    // the caller skips the transfer.
    return green_hyd_press_val > 0;
}

void transfer_power_to_green() {
    // Between 2600 and 2700 psi nothing changes. The band is wider than one step of 36, so green
    // settles instead of hunting: from empty it stops at 2628, and from 3256 it comes down to
    // 2680.
    if (green_hyd_press_val < kPtuLowest) {
        green_hyd_press_val += kPtuStep;
    } else if (green_hyd_press_val > kPtuHighest) {
        green_hyd_press_val -= kPtuStep;
    }
}

void run_green_system(bool engine2_turning, bool engine3_turning) {
    const bool engine_pump = engine3_turning && eng3_pump_switch == 1;
    if (engine_pump && green_hyd_press_val < kEnginePumpPressure) green_hyd_press_val += kPumpStep;

    if (ptu_switch == 0) {
        // With the transfer unit off both losses can fall in one frame. If the engine 3 pump
        // switch is also 0, 1000 psi drops to 912 here and to 876 in the bleed.
        if (!engine_pump && green_hyd_press_val > 0) lose_green_pressure(kPumpStep, 2);
        bleed_green_system(engine3_turning);
    } else if (ptu_switch == 1) {
        // The call on the right changes green pressure, so its place behind the yellow test
        // matters: at 2500 psi or more the bleed must not run.
        if (yellow_hyd_press_val < kPtuDrivePressure && bleed_green_system(engine3_turning)) return;
        // A running engine pump keeps the transfer out, which would otherwise pull green back
        // towards 2700 psi. Without engine 2, yellow must reach 3100 psi; between 2500 and 3100
        // green holds.
        if (!engine_pump && (engine2_turning || yellow_hyd_press_val >= kAcPumpPressure)) transfer_power_to_green();
    }
}

bool spoilers_should_retract() {
    const bool extended = fsv.spoiler_left_pos() > kFullyExtended && fsv.spoiler_right_pos() > kFullyExtended;
    const bool roll_out_over = (fsv.on_ground() && fms_ground_speed < 15) || ra_ft_sampled > 15;
    const bool going_around = fsv.throttle_lever_pos(1) > 6000 && fsv.throttle_lever_pos(2) > 6000;
    // Advancing both levers retracts the spoilers even while they are still moving out; the other
    // reasons wait until both sides are fully extended.
    return (extended && roll_out_over) || going_around;
}

bool spoilers_should_deploy() {
    constexpr int kAntiskidOff = 2;
    constexpr double kClosed = 1000;  // of 16383
    // The 50 knots needed here lie well above the 15 at which they retract, so slowing down cannot
    // set off another deployment.
    return antiskid_switch != kAntiskidOff && fms_ground_speed > 50 && fsv.on_ground() &&
           fsv.spoiler_left_pos() < kClosed && fsv.spoiler_right_pos() < kClosed &&
           fsv.throttle_lever_pos(1) < kClosed && fsv.throttle_lever_pos(2) < kClosed;
}

void light_gear_lamp(const char* name, int& lamp, double extension) {
    constexpr int kInTransit = 1, kDownAndLocked = 2;
    // Starting from 0 leaves the lamp dark without emergency DC power or with the gear fully up.
    // An extension of 8000 gives 1, and 16000 gives 2.
    lamp = 0;
    if (emer_dc_powered && extension > 0) lamp = extension >= kFullyExtended ? kDownAndLocked : kInTransit;
    write_named_var(name, lamp);
}

}  // namespace

void run_hydraulics() {
    const bool engine2_turning = fsv.n2(2) >= kDriveCutInN2;
    // Yellow goes first because the transfer to green depends on the yellow pressure of this same
    // frame.
    run_yellow_system(engine2_turning);
    run_green_system(engine2_turning, fsv.n2(3) >= kDriveCutInN2);
}

void run_automatic_spoilers() {
    if (auto_splr_switch != 1) return;
    // The flag runs from disarmed to armed to deployed and back. After a retraction, arming again
    // takes a height above 1000 ft, so the spoilers deploy at most once per landing.
    if (arm_spoiler_flag == kSpoilersDisarmed && ra_ft_sampled > kAirborneHeight) {
        arm_spoiler_flag = kSpoilersArmed;
    } else if (arm_spoiler_flag == kSpoilersDeployed && spoilers_should_retract()) {
        send_key_event(KeyEvent::SpoilersOff);
        arm_spoiler_flag = kSpoilersDisarmed;
    }
    if (arm_spoiler_flag == kSpoilersArmed && spoilers_should_deploy()) {
        send_key_event(KeyEvent::SpoilersOn);
        arm_spoiler_flag = kSpoilersDeployed;
    }
}

void update_airborne_latch() {
    // Between the two conditions the latch keeps its value: at 500 ft it is still 0 in the climb
    // but 1 in the approach.
    if (ra_ft_sampled > kAirborneHeight) airborne_latch = 1;
    if (fsv.on_ground() && fms_ground_speed < 20) airborne_latch = 0;
}

void light_gear_lamps() {
    light_gear_lamp("annun_left_gear", annun_left_gear, fsv.gear_l_pos());
    light_gear_lamp("annun_nose_gear", annun_nose_gear, fsv.gear_nose_pos());
    light_gear_lamp("annun_right_gear", annun_right_gear, fsv.gear_r_pos());
}

}  // namespace corvane::systems
