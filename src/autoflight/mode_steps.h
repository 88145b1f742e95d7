// Steps that the files of the mode logic share.
#pragma once

namespace corvane {

// Each sets the flag and its named variable.
void set_pitch_hold(int value);
void set_bank_hold(int value);

// Catches the present attitude and has the host hold it, unless pitch hold is inhibited.
void hold_present_pitch();

// Ends the GPS-nav mode, if it is on, and turns the NAV source knob back with it.
void end_kvgp_mode_with_knob();
// Gives the host's NAV 1 hold and its source back to the receiver.
void release_gps_steering();

// Cancels an armed or captured localizer and glideslope.
void cancel_approach_modes();
// A change of the host's vertical mode can drop its localizer or back-course hold.
void resend_beam_holds();

// A lateral mode that ends leaves a heading mode in its place. That must not be heading select when a beam is being
// captured, which it would cancel, nor when all modes are being cleared.
enum class HeadingSelect { MayFollow, StaysOff };
void end_hdg_sel(HeadingSelect next);
void switch_hdg_hold(HeadingSelect next);
void end_lnav(HeadingSelect next);

inline constexpr double kMachChangeoverAlt = 24500;  // ft
// In the descent, and below the changeover.
bool descending_by_ias();
bool ias_allows_speed_on_pitch();
// The host's airspeed or Mach hold, by speed_mode_select.
void send_host_speed_hold();
void release_host_speed_holds();

void play_button_sound(int silent = 0);

}  // namespace corvane
