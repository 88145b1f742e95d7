// Brake temperatures, their indicator's test and selector, the fans and the overheat lamps.
#include "cockpit/control.h"
#include "cockpit/instrument_state.h"
#include "cockpit/lamp_state.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "cockpit/systems.h"
#include "cockpit/systems_steps.h"
#include "fms/samples.h"
#include "link/sim_vars.h"

namespace corvane {
namespace {

// A named constant rather than a bare number, because BrakeSide holds references and needs an
// object that lives as long as the program.
constexpr double kBrakeHeatLeftOuter = 0.016;
constexpr double kOverheat = 750;  // deg C

// The indicator shows one wheel for the whole side.
struct BrakeSide {
    // This is the live wheel temperature and also the needle's value: the indicator test writes
    // over it and puts it back from `before_test` at the end.
    double& shown;
    const double& shown_heat;
    double& other;
    const double& other_heat;
    const double& before_test;
};

// The left side shows its outer wheel and the right side its inner one.
constexpr BrakeSide kLeftSide = {brake_temp_l_outer, kBrakeHeatLeftOuter, brake_temp_l_inner, brake_heat_l_inner,
                                 brake_test_saved_l};
constexpr BrakeSide kRightSide = {brake_temp_r_inner, brake_heat_r_inner, brake_temp_r_outer, brake_heat_r_outer,
                                  brake_test_saved_r};

// `braking` runs from 0 to 1.
void heat_or_cool(const BrakeSide& side, double braking) {
    const double outside = fsv.sat();
    // The first call starts both wheels at the outside air temperature. Testing the shown wheel is
    // enough, since the two are set together.
    if (side.shown == kBrakeTempUnset) side.shown = side.other = outside;

    if (fsv.on_ground() && braking > 0.1 && fms_ground_speed > 2) {
        // Heat grows with speed and braking on each call. At a ground speed of 20 and half
        // braking, the left outer wheel gains 20 * 0.5 * 0.016 = 0.16 degrees.
        side.shown += fms_ground_speed * braking * side.shown_heat;
        side.other += fms_ground_speed * braking * side.other_heat;
    } else if (side.shown > outside) {
        // The shown wheel alone decides whether both cool, by a fixed amount per call that depends
        // on the fans.
        side.shown -= brake_cooling_coeff;
        side.other -= brake_cooling_coeff;
    } else {
        side.shown = outside;
        // The test drives the shown wheel below the air; the other one keeps its heat.
        if (brake_test_state == 0) side.other = outside;
    }
}

// Both sides share one sequence: the first to reach a limit moves it on.
void step_indicator_test(const BrakeSide& side) {
    constexpr int kIdle = 0, kSweepUp = 1, kSweepDown = 2, kLowRange = 3, kReturn = 4;
    // The steps below change the value that heat_or_cool has just left, so heating and cooling
    // also affect the pace of the sweep.
    double& value = side.shown;
    switch (brake_test_state) {
        case kSweepUp:
            value += 10;
            if (value > 3000) brake_test_state = kSweepDown;
            break;
        case kSweepDown:
            value -= 21;
            if (value < 50) {
                value = 0;
                brake_test_state = kLowRange;
            }
            break;
        case kLowRange:
            value += 4;
            if (value > 48) {
                value = -300;
                brake_test_state = kReturn;
            }
            break;
        case kReturn:
            value += 4;
            if (value > side.before_test) {
                // Both readings are restored here, whichever side ends the test, because the
                // shared state goes idle and the other side would otherwise stay in the middle of
                // its sweep.
                brake_temp_l_outer = brake_test_saved_l;
                brake_temp_r_inner = brake_test_saved_r;
                brake_test_state = kIdle;
            }
            break;
        default: break;
    }
}

// Selections run from 1 for left outer, through 3 for the hottest, to 5 for right outer.
void select_brake_display(int selection) {
    brake_temp_display = selection;
    publish_control("brake_temp_annun", brake_temp_display, PanelSoundCode::PanelClick);
}

void light_overheat_lamp(const char* name, int& lamp, double temperature) {
    // Exactly 750 degrees leaves the lamp dark. A running test lights it whatever the temperature.
    const int lit = temperature > kOverheat || brake_test_state > 0;
    // The variable is written on a change only, not on each pass.
    if (lit == lamp) return;
    lamp = lit;
    write_named_var(name, lamp);
}

}  // namespace

// Not a plain read: each call moves the heating and any running test on by one step, so how often
// it is called sets their pace. Side 1 is left and any other number is right.
double BrakeTemperature(int side) {
    const BrakeSide& brakes = side == 1 ? kLeftSide : kRightSide;
    heat_or_cool(brakes, (side == 1 ? fsv.left_brake() : fsv.right_brake()) / 32767);
    // The test runs after the heating so that its value is the one returned.
    step_indicator_test(brakes);
    return brakes.shown;
}

void brake_left_outer_button_click() { select_brake_display(1); }
void brake_left_inner_button_click() { select_brake_display(2); }
void brake_max_button_click() { select_brake_display(3); }
void brake_right_inner_button_click() { select_brake_display(4); }
void brake_right_outer_button_click() { select_brake_display(5); }

void systems::run_automatic_brake_fans() {
    constexpr int kFansAutomatic = 3;
    // In the other switch positions the cooling rate is left as it stands.
    if (brake_fans_switch != kFansAutomatic) return;
    brake_cooling_coeff = fsv.on_ground() ? kBrakeCoolingFansOn : kBrakeCoolingFansOff;
}

void systems::light_brake_overheat_lamps() {
    light_overheat_lamp("annun_ovht_brake_left_outer", annun_ovht_brake_left_outer, brake_temp_l_outer);
    light_overheat_lamp("annun_ovht_brake_left_inner", annun_ovht_brake_left_inner, brake_temp_l_inner);
    light_overheat_lamp("annun_ovht_brake_right_inner", annun_ovht_brake_right_inner, brake_temp_r_inner);
    light_overheat_lamp("annun_ovht_brake_right_outer", annun_ovht_brake_right_outer, brake_temp_r_outer);
}

}  // namespace corvane
