// Heading select and hold, VOR/LOC, approach, back course and the GPS-nav mode.
#include "autoflight/mode_steps.h"
#include "autoflight/modes.h"
#include "autoflight/state.h"
#include "cockpit/state.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"

namespace corvane {
namespace {

// Switches the lateral modes by changing the mode flags and sending the host the matching key
// events. The button functions read a flag to decide between arming and disarming, and starting a
// mode clears the flags of its rivals one by one, so a new mode must be added to those lists by
// hand. The heading functions call one another, and their HeadingSelect argument decides whether
// ending one mode may bring heading select back. While ap_turb_mode is set, the VOR/LOC, approach
// and back-course buttons only make their sound.
void start_hdg_sel() {
    hdg_sel_mode = 1;
    hdg_hold_mode = lnav = ap_turb_mode = 0;
    set_bank_hold(0);
    send_key_event(KeyEvent::HeadingHoldOn);
    send_key_event(KeyEvent::HeadingBugSet, to_int(hdg_window_val));
    bloc_mode = 0;
    cancel_approach_modes();
    end_kvgp_mode();
}

// Bank hold is taken only if no approach, localizer or back-course hold of the host is in charge
// of the lateral axis.
void fall_back_to_bank_hold() {
    if (fsv.app_hold() != 0 || fsv.loc_hold() || fsv.ap_bc_hold() != 0 || BankHoldInhibit) return;
    set_bank_hold(1);
    send_key_event(KeyEvent::AttitudeHoldOn);
    if (fsv.althold() != 0) send_key_event(KeyEvent::AltitudeHoldOn);
}

void start_hdg_hold() {
    hdg_hold_mode = 1;
    hdg_sel_mode = lnav = 0;
    send_key_event(KeyEvent::HeadingHoldOn);
    // Set first, because the key hook may hear the event before the call returns.
    hdg_bug_echo_skip = 1;
    // The bug goes to the present heading, while hdg_window_val keeps the pilot's selection for a
    // later heading select.
    send_key_event(KeyEvent::HeadingBugSet, to_int(aircraft::hdg));
    set_bank_hold(0);
    end_kvgp_mode();
}

void follow_with_hdg_sel(HeadingSelect next) {
    if (next == HeadingSelect::MayFollow) {
        toggle_hdg_sel();
    } else {
        hdg_hold_mode = 0;
        send_key_event(KeyEvent::HeadingHoldOff);
    }
}

void end_hdg_hold(HeadingSelect next) {
    hdg_hold_mode = 0;
    // Only the flag is cleared in this case. The host's heading hold stays on, because LNAV steers
    // through it.
    if (fsv.ap_master() != 0 || lnav) return;
    if (!classic_series) {
        follow_with_hdg_sel(next);
    } else if (!BankHoldInhibit) {
        send_key_event(KeyEvent::HeadingHoldOff);
        set_bank_hold(1);
    }
}

void arm_vor_loc() {
    set_loc_mode(1);
    bloc_mode = 0;
    // In the classic series approach mode may stay set beside VOR/LOC, which is the case
    // disarm_vor_loc provides for.
    if (!classic_series) set_app_mode(0);
    end_kvgp_mode_with_knob();
    send_key_event(KeyEvent::LocalizerHoldOn);
    autoland_mode = kAutolandOff;
}

void disarm_vor_loc() {
    set_loc_mode(0);
    send_key_event(KeyEvent::LocalizerHoldOff);
    // Asked for after the localizer hold is released, so that an approach that is still armed
    // keeps its host hold.
    if (app_mode) send_key_event(KeyEvent::ApproachHoldOn);
    send_key_event(KeyEvent::Nav1HoldOff);
    send_key_event(KeyEvent::BackCourseHoldOff);
    set_loc_capture(0);
}

void arm_approach() {
    set_app_mode(1);
    if (kvgp_mode) {
        kvgp_mode = 0;
        // The event is a toggle, so it is sent only if GPS really drives NAV 1. Otherwise it would
        // switch GPS steering on.
        if (fsv.gps_drives_nav1()) send_key_event(KeyEvent::GpsDrivesNav1Toggle);
    }
    send_key_event(KeyEvent::Nav1HoldOff);
    send_key_event(KeyEvent::ApproachHoldOn);
    // One engaged autopilot is enough to engage both and arm autoland. With neither engaged, or on
    // the simplified panel, only the approach mode is armed.
    if (lite_mode || (!ap1 && !ap2)) return;
    ap1 = ap2 = 1;
    autoland_mode = kAutolandArmed;
    autoland_spoiler_flag = 0;
}

void disarm_approach() {
    set_app_mode(0);
    set_loc_mode(0);
    // Leaves a vertical mode other than the approach's own untouched.
    if (vert_mode == kVertApproach) vert_mode = kVertNone;
    send_key_event(KeyEvent::ApproachHoldOff);
    set_gs_capture(0);
    set_loc_capture(0);
}

void arm_back_course() {
    bloc_mode = 1;
    set_loc_mode(0);
    set_app_mode(0);
    send_key_event(KeyEvent::Nav1HoldOff);
    end_kvgp_mode_with_knob();
    send_key_event(KeyEvent::LocalizerHoldOff);
    send_key_event(KeyEvent::BackCourseHoldOn);
    autoland_mode = kAutolandOff;
}

void disarm_back_course() {
    bloc_mode = 0;
    send_key_event(KeyEvent::BackCourseHoldOff);
    send_key_event(KeyEvent::ApproachHoldOff);
}

}  // namespace

void end_hdg_sel(HeadingSelect next) {
    // Cleared before anything else, because on the simplified panel the call below can reach
    // toggle_hdg_sel, which would come back here if the flag were still set.
    hdg_sel_mode = 0;
    if (classic_series) {
        send_key_event(KeyEvent::HeadingHoldOff);
        fall_back_to_bank_hold();
    } else if (ap_master_sampled != 1) {
        send_key_event(KeyEvent::HeadingHoldOff);
    } else if (!lnav) {
        switch_hdg_hold(next);
    }
}

// On the full panel this is a true toggle, so a caller that wants heading hold off must check
// hdg_hold_mode first.
void switch_hdg_hold(HeadingSelect next) {
    if (lite_mode) {
        follow_with_hdg_sel(next);  // the simplified panel has only the one heading mode
    } else if (hdg_hold_mode) {
        end_hdg_hold(next);
    } else {
        start_hdg_hold();
    }
}

void toggle_hdg_sel() { hdg_sel_mode ? end_hdg_sel(HeadingSelect::MayFollow) : start_hdg_sel(); }

void toggle_hdg_hold() { switch_hdg_hold(HeadingSelect::MayFollow); }

void hdg_button() {
    // Must come before the toggle, because start_hdg_sel sends hdg_window_val to the host as the
    // bug. A press that ends heading select leaves the window alone.
    if (!hdg_sel_mode && SetHdgBugToAcHdgOnButtonPress == 1) hdg_window_val = aircraft::hdg;
    toggle_hdg_sel();
    play_button_sound();
}

void vor_loc_button() {
    if (!ap_turb_mode) loc_mode ? disarm_vor_loc() : arm_vor_loc();
    play_button_sound();
}

void app_button() {
    if (!ap_turb_mode) app_mode ? disarm_approach() : arm_approach();
    play_button_sound();
}

void toggle_bloc_mode() {
    if (!ap_turb_mode) bloc_mode ? disarm_back_course() : arm_back_course();
    play_button_sound();
}

void toggle_kvgp_mode() {
    if (kvgp_mode) {
        // With the autopilot on, heading hold is toggled before GPS steering is released.
        if (ap_master_sampled == 1 && !lite_mode) toggle_hdg_hold();
        release_gps_steering();
    } else {
        send_key_event(KeyEvent::Nav1HoldOn);
        if (!fsv.gps_drives_nav1()) send_key_event(KeyEvent::GpsDrivesNav1Toggle);
        kvgp_mode = 1;
    }
}

void kvgp_button_click() {
    toggle_kvgp_mode();
    play_button_sound();
}

}  // namespace corvane
