// The thrust rating panel: its N1 limit and its controls. Its gauge is in thrust_rating_gauge.cpp.
#include "autoflight/thrust_rating.h"

#include <algorithm>

#include "autoflight/performance.h"
#include "autoflight/state.h"
#include "cockpit/control.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "fms/samples.h"
#include "link/sim_vars.h"

namespace corvane {
namespace {

constexpr double kMaxN1 = 97;  // %

// % N1 at an altitude `h` in ft and a temperature `t` in deg C: the lower of a cold-day and a hot-day line.
double rated_n1(double h, double t) {
    switch (trp_n1_mode) {
        case kRatingTakeoffMax: return std::min(h * 0.0050041 + 91.7 + t * 0.16833, 99.4 - t * 0.165);
        case kRatingTakeoffReduced:
            return std::min(h * 0.0045119 + 88.9 + t * 0.165, (h * -2.817e-05 - 0.04333) * t + h * 0.0007383 + 93.1);
        case kRatingContinuous:
            return std::min(h * 0.0003157 + 98.71 - t * 0.17667, h * 0.0019685 + 88.1 + t * 0.15857);
        default: return std::min(95.3 - t * 0.19, h * 0.0019685 + 84.6 + t * 0.15429);
    }
}

double anti_ice_penalty() {
    const bool engines = eng1_anti_ice_switch == 1 || eng2_anti_ice_switch == 1 || eng3_anti_ice_switch == 1 ||
                         eng4_anti_ice_switch == 1;
    const bool airframe =
        outer_wing_anti_ice_switch == 1 || inner_wing_anti_ice_switch == 1 || tail_anti_ice_switch == 1;
    return (engines ? 2.5 : 0) + (airframe ? 2.0 : 0);
}

// A value that is already beyond a stop can only be turned back.
template <typename Value>
Value stepped(Value value, int step, Value lowest, Value highest) {
    return std::clamp(value + step, std::min(value, lowest), std::max(value, highest));
}

// The first turn only brings up the starting value.
int turn_speed(int& speed, int step, int start, int lowest, int highest) {
    return speed = speed == 0 ? start : stepped(speed, step, lowest, highest);
}

void turn_inner_knob(int step) {
    switch (trp_knob_pos) {
        case kTrpTemperature:
            trp_assumed_temp =
                trp_assumed_temp == kNoAssumedTemp ? fsv.sat() : stepped(trp_assumed_temp, step, -50.0, 50.0);
            break;
        case kTrpV1: v1 = turn_speed(trp_v1, step, 100, 80, 220); break;
        case kTrpVcross: vr = turn_speed(vcross, step, 120, 80, 200); break;
        case kTrpVdot: turn_speed(vdot, step, 140, 100, 320); break;
        default: break;
    }
    CalcVspeedsForFlap(to_flaps, 1);
}

void turn_outer_knob(int click) {
    turn_bounded(trp_knob_pos, click, kTrpN1Limit, kTrpVdot);
    write_named_var("trp_knob_pos", trp_knob_pos);
}

}  // namespace

void update_trp_n1_ref() {
    if (trp_n1_mode < kRatingTakeoffMax || trp_n1_mode > kRatingClimbNormal) return;
    // The assumed temperature is unset until the cockpit's first set-up.
    const double temperature = trp_assumed_temp == kNoAssumedTemp ? fsv.sat() : trp_assumed_temp;
    double n1 = rated_n1(indicated_altitude, temperature) - anti_ice_penalty();
    if (trp_n1_mode == kRatingClimbMax) n1 += 1.9;
    trp_n1_ref = std::min(n1, kMaxN1);
}

void trp_otr_knob_dec() { turn_outer_knob(kLeftClick); }
void trp_otr_knob_inc() { turn_outer_knob(kRightClick); }
void trp_inr_knob_dec() { turn_inner_knob(-1); }
void trp_inr_knob_inc() { turn_inner_knob(1); }

void trp_mode_1_2_toggle() {
    trp_n1_mode = trp_n1_mode == kRatingTakeoffMax ? kRatingTakeoffReduced : kRatingTakeoffMax;
}

void trp_mode_3_select() {
    if (!fsv.on_ground()) trp_n1_mode = kRatingContinuous;
}

void trp_mode_4_5_toggle() {
    if (!fsv.on_ground()) trp_n1_mode = trp_n1_mode == kRatingClimbMax ? kRatingClimbNormal : kRatingClimbMax;
}

void trp_aux_toggle() {
    if (trp_aux_state > 0) trp_aux_state = trp_aux_state == 1 ? 2 : 1;
}

}  // namespace corvane
