// What the selectors and switches of the glareshield do.
#include "autoflight/glareshield.h"

#include <algorithm>

#include "autoflight/mode_steps.h"
#include "autoflight/modes.h"
#include "autoflight/state.h"
#include "base/text.h"
#include "cockpit/instrument_state.h"
#include "cockpit/radio_controls.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/util.h"
#include "sound/state.h"

namespace corvane {
namespace {

// Turns clicks on the glareshield into window values, key events and named variables. The heading,
// altitude and course knobs share steps_of and then a turn function that keeps the value in range.
// The speed and vertical speed knobs store nothing here and send the change to the host. The nav
// knob chooses between normal receivers, GPS steering and crossed receivers. send_course depends
// on its position, so both courses are sent again after a click on it.
constexpr double kMaxWindowAltitude = 99900;  // ft
constexpr double kSpeedWrap = 990;            // kt
constexpr int kFastTurnFrames = 5;
constexpr int kNavKnobGps = 1, kNavKnobCrossed = 2;

// Click 1 is a step of one and click 2 a step of ten. Another value gives 0, which leaves the
// heading and altitude windows as they were.
int steps_of(int click) { return click == 1 ? 1 : click == 2 ? 10 : 0; }

void turn_heading(int degrees) {
    hdg_window_val += degrees;
    // One correction is enough because a step is at most 10: 355 + 10 becomes 5, and 3 - 10
    // becomes 353.
    if (hdg_window_val < 0) hdg_window_val += 360;
    if (hdg_window_val >= 360) hdg_window_val -= 360;
    // Outside these modes the window is only a preselection, and the host's heading bug stays
    // where it is.
    if (hdg_sel_mode || lite_mode) send_key_event(KeyEvent::HeadingBugSet, to_int(hdg_window_val));
    write_named_var("hdg_window_val", hdg_window_val);
}

void turn_altitude(int hundreds) {
    // The step counts hundreds of feet, so 10 is 1,000 ft. From 99,500 a large step up stops at
    // 99,900.
    alt_window_val = std::clamp(alt_window_val + hundreds * 100, 0.0, kMaxWindowAltitude);
    write_named_var("alt_window_val", alt_window_val);
}

// With the receivers crossed, each course selector serves the other receiver.
void send_course(int selector, double course) {
    // The two tests must agree. Selector 1 serves receiver 1 while uncrossed, and selector 2
    // serves it when crossed.
    const bool nav1 = (selector == 1) == (split_knob_pos < kNavKnobCrossed);
    send_key_event(nav1 ? KeyEvent::Course1Set : KeyEvent::Course2Set, to_int(course));
}

const char* course_variable(int selector) { return selector == 1 ? "nav_obs1" : "nav_obs2"; }

// Courses run from 1 to 360, except that the large step up reaches 0.
void turn_course(int selector, int degrees) {
    double course = read_named_var(course_variable(selector)) + degrees;
    // Stepping down, 1 - 1 gives 360 and 5 - 10 gives 355. Stepping up, 360 + 1 gives 1 and 350 +
    // 10 gives 0.
    if (degrees < 0 && course <= 0) course += 360;
    if ((degrees == 1 && course > 360) || (degrees == 10 && course >= 360)) course -= 360;
    if (degrees != 0) send_course(selector, course);
    write_named_var(course_variable(selector), course);
}

void tune_receivers(const std::string& nav1, const std::string& nav2) {
    send_key_event(KeyEvent::Nav1Set, nav_frequency_code(nav1));
    send_key_event(KeyEvent::Nav2Set, nav_frequency_code(nav2));
}

void cross_receivers() {
    // Both frequencies are saved before either receiver is tuned. The saved pair also lets
    // ap_nav_knob_click undo the swap.
    last_nav1_freq = nav_frequency_text(fsv.nav1_freq());
    last_nav2_freq = nav_frequency_text(fsv.nav2_freq());
    tune_receivers(last_nav2_freq, last_nav1_freq);
}

void select_gps_source() {
    lnav = bloc_mode = ap_turb_mode = hdg_sel_mode = 0;
    set_loc_mode(0);
    set_app_mode(0);
    set_loc_capture(0);
    set_gs_capture(0);
    set_bank_hold(0);
    send_key_event(KeyEvent::Nav1HoldOn);
    // The event is a toggle, so it is sent only when the GPS is not yet driving the receiver.
    if (!fsv.gps_drives_nav1()) send_key_event(KeyEvent::GpsDrivesNav1Toggle);
    kvgp_mode = 1;
}

void leave_gps_source() {
    // This also runs when the knob is clicked against its end stop, where no GPS steering is
    // active and the holds must not be touched.
    if (!kvgp_mode) return;
    release_gps_steering();
    if (!PitchHoldInhibit) {
        hold_present_pitch();
        set_pitch_hold(1);
    }
    if (!BankHoldInhibit) {
        send_key_event(KeyEvent::AttitudeHoldOn);
        set_bank_hold(1);
    }
}

}  // namespace

void hdg_knob_dec(int click) { turn_heading(-steps_of(click)); }
void hdg_knob_inc(int click) { turn_heading(steps_of(click)); }

void alt_knob_dec(int click) {
    turn_altitude(-steps_of(click));
    if (!lite_mode) return;
    send_key_event(KeyEvent::AltitudeSet, to_int(alt_window_val));
    // A descent already under way keeps its rate; the default is for level or climbing flight. At
    // 10,000 ft a selected 9,700 qualifies, but 9,800 does not, as the gap must exceed 200 ft.
    if (DefaultVerticalSpeed > 0 && indicated_altitude - 200 > alt_selected_sampled && ap_vs_sampled >= 0)
        send_key_event(KeyEvent::VerticalSpeedSet, -DefaultVerticalSpeed);
}

void alt_knob_inc(int click) {
    turn_altitude(steps_of(click));
    if (lite_mode && DefaultVerticalSpeed > 0 && alt_selected_sampled > indicated_altitude + 200 && ap_vs_sampled <= 0)
        send_key_event(KeyEvent::VerticalSpeedSet, DefaultVerticalSpeed);
}

void spd_knob_dec(int click) {
    if (speed_mode_select == kSpeedMach) {
        // A Mach click sends one decrease whatever its size.
        send_key_event(KeyEvent::MachDecrease);
    } else if (click == 1) {
        send_key_event(KeyEvent::AirspeedDecrease);
    } else if (click == 2) {
        send_key_event(KeyEvent::AirspeedSet, to_int(fsv.ap_spd_hold_var() - 10));
    }
}

void spd_knob_inc(int click) {
    if (speed_mode_select == kSpeedMach) {
        send_key_event(KeyEvent::MachIncrease);
    } else if (click == 1) {
        send_key_event(KeyEvent::AirspeedIncrease);
    } else if (click == 2) {
        const double target = fsv.ap_spd_hold_var() + 10;
        // The target wraps at 990, so 985 + 10 becomes 5.
        send_key_event(KeyEvent::AirspeedSet, to_int(target >= kSpeedWrap ? target - kSpeedWrap : target));
    }
}

void vs_knob_dec() { send_key_event(KeyEvent::VerticalSpeedDecrease); }
void vs_knob_inc() { send_key_event(KeyEvent::VerticalSpeedIncrease); }

void crs1_knob_dec(int click) {
    turn_course(1, -steps_of(click));
    crs1_knob_fast_ctr = kFastTurnFrames;
}

void crs1_knob_inc(int click) { turn_course(1, steps_of(click)); }
void crs2_knob_dec(int click) { turn_course(2, -steps_of(click)); }
void crs2_knob_inc(int click) { turn_course(2, steps_of(click)); }

// Refreshes the target from the bug on each run while flch is set, but calls hold_speed only at
// counts 0, 8 and 12. The caller supplies the loop that flies the speed.
void fly_level_change(void (*hold_speed)()) {
    if (!flch) return;
    if (global_flash_ctr == 0) sync_speed_mode_select();
    if (speed_mode_select == kSpeedMach) {
        target_mach = ap_mach_bug;
    } else {
        target_ias = ap_spdbug;
    }
    if (global_flash_ctr == 0 || global_flash_ctr == 8 || global_flash_ctr == 12) hold_speed();
}

void fd_switch_click() {
    send_key_event(KeyEvent::FlightDirectorToggle);
    pending_panel_sound = PanelSoundCode::SwitchClick;
}

void at_arm_button_click() {
    send_key_event(KeyEvent::AutothrottleArmToggle);
    pending_panel_sound = PanelSoundCode::SwitchClick;
}

void ias_mach_toggle_mouse() {
    speed_mode_select = speed_mode_select == kSpeedMach ? kSpeedIas : kSpeedMach;
    send_host_speed_hold();
    // Sent after the new mode's speed hold, so that with the autothrottle disarmed the hold does
    // not stay on.
    if (at_arm_sampled == 0) send_key_event(KeyEvent::AirspeedHoldOff);
    if (speed_mode_select == kSpeedIas) target_mach = 0;
}

void ap_nav_knob_click(int click) {
    // Taken before the knob moves, because both the swap and its undoing depend on where it came
    // from.
    const bool was_crossed = split_knob_pos == kNavKnobCrossed;
    if (click == 1 && split_knob_pos > 0) --split_knob_pos;
    if (click == 2 && split_knob_pos < kNavKnobCrossed) ++split_knob_pos;

    if (split_knob_pos == kNavKnobGps) {
        select_gps_source();
        // The knob moves one position at a time, so leaving crossed passes through GPS, and
        // restoring the frequencies here is enough.
        if (was_crossed) tune_receivers(last_nav1_freq, last_nav2_freq);
    } else {
        leave_gps_source();
        // Without the second test, another click at the end stop would swap the receivers back.
        if (split_knob_pos == kNavKnobCrossed && !was_crossed) cross_receivers();
    }
    write_named_var("ap_nav_knob", split_knob_pos);
    // Must follow the knob's move, since send_course picks the receiver from the new position.
    for (const int selector : {1, 2}) send_course(selector, read_named_var(course_variable(selector)));
}

}  // namespace corvane
