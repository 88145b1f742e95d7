// The cabin's pressure altitude and the two knobs that set it.
#include <algorithm>

#include "cockpit/control.h"
#include "cockpit/state.h"
#include "cockpit/systems.h"
#include "fms/samples.h"
#include "link/sim_vars.h"
#include "link/state.h"

namespace corvane {
namespace {

constexpr double kCeiling = 35000, kCabinAtCeiling = 8000;  // ft
constexpr double kPsiPerFoot = 0.000276753;
constexpr double kFastestDescent = -325, kFastestClimb = 525;  // ft/min
constexpr double kKnobStep = 100;                              // ft

// A straight line from the field to the ceiling. A flight loaded in the air takes its altitude for the field's.
double scheduled_cabin_altitude() {
    if (landing_field_alt >= kCeiling) return kCabinAtCeiling;
    return landing_field_alt + (kCabinAtCeiling - landing_field_alt) * (indicated_altitude - landing_field_alt) /
                                   (kCeiling - landing_field_alt);
}

}  // namespace

void UpdateCabinPressure() {
    const bool on_ground = fsv.on_ground();
    if (!classic_series) cabin_alt_target = scheduled_cabin_altitude();
    diff_press = (indicated_altitude - cabin_alt_target) * kPsiPerFoot;
    cabin_rate = std::clamp((cabin_alt_target - cabin_alt) * 2.625, kFastestDescent, on_ground ? 0 : kFastestClimb);
    cabin_alt += cabin_rate / 60;
    // The valve starts to close with take-off power.
    ofv_pos = on_ground && fsv.throttle_lever_pos(1) < 8000 ? 100 : cabin_rate * 0.036 + 20;
}

// The first click only brings the value into the window.
void ldg_alt_knob_click(int click) {
    constexpr int kShownFrames = 40;
    constexpr double kHighestField = 8000;
    if (ldg_alt_display_timer > 0) {
        if (click == kLeftClick) landing_field_alt -= kKnobStep;
        if (click == kRightClick) landing_field_alt += kKnobStep;
        landing_field_alt = std::clamp(landing_field_alt, 0.0, kHighestField);
    }
    ldg_alt_display_timer = kShownFrames;
}

void tgt_cabin_alt_knob_click(int click) {
    if (click == kLeftClick && cabin_alt_target >= -1900) cabin_alt_target -= kKnobStep;
    if (click == kRightClick && cabin_alt_target < 14000) cabin_alt_target += kKnobStep;
}

}  // namespace corvane
