// The DHSET panel: the decision-height knob and the brightness knobs of the EADI and the EHSI.
#include <algorithm>

#include "cockpit/control.h"
#include "cockpit/instrument_state.h"
#include "cockpit/main_panel_controls.h"
#include "link/gauges.h"
#include "link/sim_vars.h"

namespace corvane {
namespace {

constexpr double kHighestDecisionHeight = 990;  // ft
constexpr int kDecisionHeightShownFrames = 54;
constexpr double kBrightnessStep = 0.1;

void step_decision_height(KeyEvent step) {
    send_key_event(step);
    dh_display_timer = kDecisionHeightShownFrames;
}

void turn_dh_knob(int click) { click == kLeftClick ? kv_dh_dec() : kv_dh_inc(); }

// The display follows at once, even while it is still warming up. The knob adds its steps as they come, so ten
// clicks down from full leave a trace of light that the eleventh takes away; stored panel states hold such values.
void turn_brightness_knob(const char* name, double& knob, double& brightness, int click) {
    if (click == kLeftClick && knob > 0) knob -= kBrightnessStep;
    if (click == kRightClick && knob < 1) knob += kBrightnessStep;
    brightness = knob = std::clamp(knob, 0.0, 1.0);
    write_named_var(name, knob);
}

}  // namespace

void kv_dh_dec() {
    if (fsv.decision_height() > 0) step_decision_height(KeyEvent::DecisionHeightDecrease);
}

void kv_dh_inc() {
    if (fsv.decision_height() < kHighestDecisionHeight) step_decision_height(KeyEvent::DecisionHeightIncrease);
}

void kv_pfd_brt_click(int click) { turn_brightness_knob("kv_pfd_brt", pfd_brt_knob, eadi_brightness, click); }
void kv_nd_brt_click(int click) { turn_brightness_knob("kv_nd_brt", nd_brt_knob, ehsi_brightness, click); }

GaugeDef dhset_gauge() {
    constexpr Box kPanel{0, 0, 126, 48}, kDecisionHeight{14, 6, 30, 30}, kEadi{54, 17, 24, 24}, kEhsi{91, 19, 24, 24};
    constexpr NeedleScale kDimToBright{0, 1, -135, 135};
    return {
        .name = "DHSET",
        .width_mm = 312,
        .size = {kPanel.width, kPanel.height},
        .elements =
            {
                element::image("background", kPanel),
                element::needle("pfd_brt_knob", kEadi, kDimToBright, [] { return pfd_brt_knob; }),
                element::needle("nd_brt_knob", kEhsi, kDimToBright, [] { return nd_brt_knob; }),
            },
        .areas =
            {
                area::repeating(area::control("kv_dh", kDecisionHeight, turn_dh_knob)),
                area::repeating(area::control("kv_pfd_brt", kEadi, kv_pfd_brt_click)),
                area::repeating(area::control("kv_nd_brt", kEhsi, kv_nd_brt_click)),
            },
    };
}

}  // namespace corvane
