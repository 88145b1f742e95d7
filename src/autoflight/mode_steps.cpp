// The mode flags that have named variables, and the small steps that many modes take.
#include "autoflight/mode_steps.h"

#include "autoflight/modes.h"
#include "autoflight/state.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "sound/state.h"

namespace corvane {

// The setters store a flag and publish the same value in one expression. The longer steps pair
// such flags with key events that bring the host's own holds into line. Those that end a mode test
// its flag first and send nothing when it is off, except release_gps_steering(), which leaves that
// test to its callers.
void set_loc_mode(int value) { write_named_var("loc_armed", loc_mode = value); }
void set_app_mode(int value) { write_named_var("gs_armed", app_mode = value); }
void set_loc_capture(int value) { write_named_var("loc_capture", loc_capture = value); }
void set_gs_capture(int value) { write_named_var("gs_capture", gs_capture = value); }
void set_pitch_hold(int value) { write_named_var("ap_pitch_hold", ap_pitch_hold = value); }
void set_bank_hold(int value) { write_named_var("ap_bank_hold", ap_bank_hold = value); }
void set_apdisc_bar(int value) { write_named_var("apdisc_bar", apdisc_bar = value); }

void hold_present_pitch() {
    // When inhibited, an earlier hold and its pitch value stay as they were.
    if (PitchHoldInhibit) return;
    ap_pitch_hold_val = pitch_sampled;
    ap_pitch_hold = 1;
    send_key_event(KeyEvent::AttitudeHoldOn);
}

void release_gps_steering() {
    kvgp_mode = 0;
    send_key_event(KeyEvent::Nav1HoldOff);
    // The event is a toggle, so sending it while the receiver already drives NAV 1 would switch to
    // GPS instead.
    if (fsv.gps_drives_nav1()) send_key_event(KeyEvent::GpsDrivesNav1Toggle);
}

void end_kvgp_mode() {
    if (kvgp_mode) release_gps_steering();
}

void end_kvgp_mode_with_knob() {
    // Without this test the knob would be turned to 0 even when the mode was not on.
    if (!kvgp_mode) return;
    release_gps_steering();
    split_knob_pos = 0;
    write_named_var("ap_nav_knob", split_knob_pos);
}

void cancel_approach_modes() {
    if (!loc_mode && !app_mode) return;
    send_key_event(KeyEvent::LocalizerHoldOff);
    send_key_event(KeyEvent::BackCourseHoldOff);
    send_key_event(KeyEvent::Nav1HoldOff);
    set_loc_capture(0);
    send_key_event(KeyEvent::ApproachHoldOff);
    set_gs_capture(0);
    set_loc_mode(0);
    set_app_mode(0);
}

void resend_beam_holds() {
    if (loc_mode) send_key_event(KeyEvent::LocalizerHoldOn);
    if (bloc_mode) send_key_event(KeyEvent::BackCourseHoldOn);
}

// Exactly 24500 ft counts as above the changeover.
bool descending_by_ias() { return (tod || init_tod) && indicated_altitude < kMachChangeoverAlt; }

bool ias_allows_speed_on_pitch() {
    return aircraft::ias >= IasHoldMinIasEngage && aircraft::ias <= IasHoldMaxIasEngage;
}

void send_host_speed_hold() {
    send_key_event(speed_mode_select == kSpeedMach ? KeyEvent::MachHoldOn : KeyEvent::AirspeedHoldOn);
}

void release_host_speed_holds() {
    // Both are released, so the result does not depend on speed_mode_select still naming the hold
    // that was sent.
    send_key_event(KeyEvent::AirspeedHoldOff);
    send_key_event(KeyEvent::MachHoldOff);
}

void play_button_sound(int silent) {
    if (!silent) pending_panel_sound = PanelSoundCode::PushButton;
}

}  // namespace corvane
