// The autopilot's and autothrottle's mode logic: what each button does, and the toggles behind the buttons.
#pragma once

namespace corvane {

// Engagement
void engage_ap1();
void engage_ap2();
void ap_engage_button_click();
void apdisc_bar_click();
void set_apdisc_bar(int value);
void clear_ap_modes();

// The autopilot control unit. `side` is 1 for down or left, 2 for up or right.
void ap_yd_button_click();
void ap_pitch_switch_click(int side);
void ap_roll_switch_click(int side);
void toggle_turb_mode();
void SetBankHoldFromKnob();

// Lateral modes
void hdg_button();
void toggle_hdg_sel();
void toggle_hdg_hold();
void lnav_button();
void toggle_lnav();
void vor_loc_button();
void app_button();
void toggle_bloc_mode();
void kvgp_button_click();
void toggle_kvgp_mode();
// Does nothing unless the GPS-nav mode is on.
void end_kvgp_mode();

// These four flags have named variables, so whoever changes one does it here.
void set_loc_mode(int value);
void set_app_mode(int value);
void set_loc_capture(int value);
void set_gs_capture(int value);

// Vertical modes
inline constexpr int kUnreachableAltitude = 99000;  // ft; as a target it lets a climb go on without a capture
void alt_button();
// `alt_ft` is the altitude to hold; 0 holds the present one.
void toggle_alt_hold(int alt_ft);
void vs_button();
void toggle_vs_hold();
void lvl_ch_button();
void lvl_ch_button_classic();
void vnav_button();
void toggle_vnav();

// Speed and thrust modes. The button's sound plays when `silent` is 0.
void spd_button(int silent);
void toga_button(int silent);
void ias_button_classic(int silent);
void mach_button_classic(int silent);
// The classic autopilot panel's stand-in for spd_button(), which the panel defines. Returns the pending panel sound's
// code.
int SpdButtonClassic(int quiet);
void toggle_spd_hold();
void toggle_thrust_hold();
void sync_speed_mode_select();

}  // namespace corvane
