// The selectors and switches of the glareshield flight-guidance panel.
#pragma once

namespace corvane {

// `click` is 1 for the small step and 2 for the large one.
void hdg_knob_dec(int click);
void hdg_knob_inc(int click);
void alt_knob_dec(int click);
void alt_knob_inc(int click);
void spd_knob_dec(int click);
void spd_knob_inc(int click);
void crs1_knob_dec(int click);
void crs1_knob_inc(int click);
void crs2_knob_dec(int click);
void crs2_knob_inc(int click);
void vs_knob_dec();
void vs_knob_inc();

// On each update: during a level change, follows the speed window and runs the series' speed-on-pitch loop.
void fly_level_change(void (*hold_speed)());

void fd_switch_click();
void at_arm_button_click();
void ias_mach_toggle_mouse();
// `click` is 1 to turn left and 2 to turn right.
void ap_nav_knob_click(int click);

}  // namespace corvane
