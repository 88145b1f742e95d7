// The aircraft-systems model and the annunciator logic, with the few controls that act on the model directly.
#pragma once

namespace corvane {

// Once a frame, in this order; the annunciators only after the first cockpit set-up.
void ProcessClicks();
void UpdateSystems();
void UpdateAnnunciators();

// Every eighteenth frame.
void UpdateCabinPressure();
// 1 lowers and 2 raises by 100 ft.
void ldg_alt_knob_click(int click);
void tgt_cabin_alt_knob_click(int click);

// Advances the brake temperatures of side 1 (left) or 2 (right) by one step and returns the side's value, deg C.
double BrakeTemperature(int side);
void brake_left_outer_button_click();
void brake_left_inner_button_click();
void brake_max_button_click();
void brake_right_inner_button_click();
void brake_right_outer_button_click();

// Enter and leave the simplified panel mode.
void QuickCockpitSetup();
void QuickCockpitReset();

}  // namespace corvane
