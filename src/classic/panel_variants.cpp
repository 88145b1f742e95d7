// The classic series' own variants of controls and values that the shared panels and the systems frame use.
#include "autoflight/control_loops.h"
#include "autoflight/state.h"
#include "classic/controls.h"
#include "cockpit/control.h"
#include "cockpit/systems.h"
#include "fms/samples.h"
#include "link/sim_vars.h"

namespace corvane {

int tgt_cabin_alt_knob_area_click(Point, uint32_t flags) {
    if (flags == kMouseLeft) tgt_cabin_alt_knob_click(kLeftClick);
    if (flags == kMouseRight) tgt_cabin_alt_knob_click(kRightClick);
    return 0;
}

double trim_indicator_value() { return -fsv.elevator_trim(); }

// Both pitches are positive nose down.
void step_toward_target_classic() {
    constexpr double kDeadBand = 1;  // deg
    if (pitch_sampled > ap_pitch_hold_val + kDeadBand) {
        send_key_event(KeyEvent::PitchReferenceUp);
    } else if (pitch_sampled < ap_pitch_hold_val - kDeadBand) {
        send_key_event(KeyEvent::PitchReferenceDown);
    }
}

}  // namespace corvane
