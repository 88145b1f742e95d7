// The autothrottle's speed hold, thrust hold and TOGA, and the classic series' IAS and MACH buttons.
#include "autoflight/locks.h"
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

// The buttons play their sound, check whether the mode is allowed, then start, switch or end a
// hold according to the flags. start_spd_hold() and start_thrust_hold() each clear the other's
// flag and swap a level change for VS hold. The classic buttons share press_speed_button(), which
// also depends on the simplified panel. Key events follow the flags because send_host_speed_hold()
// reads speed_mode_select.
constexpr double kMinSpeedHoldHeight = 400;  // ft
constexpr int kRestartFrameCounters = 99;    // beyond the last phase, so the executive starts both counters over

void trade_level_change_for_vs_hold() {
    if (!flch) return;
    flch = 0;
    toggle_vs_hold();
}

void trade_vnav_for_vs_hold() {
    if (!vnav) return;
    vnav = 0;
    if (descending_by_ias()) {
        // The lower speed is sent. With an active restriction of 250, a descent speed of 280 gives
        // 250, while 240 stays 240.
        const bool restricted = desc_spd_rest_active && descent_ias > DescSpdRest;
        send_key_event(KeyEvent::AirspeedSet, restricted ? to_int(DescSpdRest) : descent_ias);
    }
    toggle_vs_hold();
}

void start_spd_hold() {
    spd_hold_mode = 1;
    thrust_hold = 0;
    trade_vnav_for_vs_hold();
    trade_level_change_for_vs_hold();
    unlock_throttle();
    // Level change must have ended by now, since the sync does nothing while flch is set. The hold
    // sent next uses its result.
    sync_speed_mode_select();
    send_host_speed_hold();
}

void start_thrust_hold() {
    release_host_speed_holds();
    if (!vnav_armed) vnav = 0;
    thrust_hold = 1;
    spd_hold_mode = 0;
    trade_level_change_for_vs_hold();
    global_flash_2_ctr = kRestartFrameCounters;
}

// A range test, so it relies on the numeric order of the vertical mode constants.
bool has_vertical_mode() { return vert_mode >= kVertVs && vert_mode <= kVertApproach; }

// ---- The classic buttons. `reference` is the button's own: kSpeedIas or kSpeedMach.

KeyEvent hold_off_event(int reference) {
    return reference == kSpeedMach ? KeyEvent::MachHoldOff : KeyEvent::AirspeedHoldOff;
}

// On the simplified panel the host's autothrottle holds the speed.
void press_speed_button_lite(int reference) {
    if (spd_hold_mode && speed_mode_select == reference) {
        if (fsv.at_arm() != 0) send_key_event(KeyEvent::AutothrottleArmToggle);
        send_key_event(hold_off_event(reference));
        spd_hold_mode = 0;
        return;
    }
    if (spd_hold_mode) {
        // The old reference is released here, before speed_mode_select takes the new one.
        send_key_event(hold_off_event(speed_mode_select));
    } else if (fsv.at_arm() == 0) {
        send_key_event(KeyEvent::AutothrottleArmToggle);
    }
    spd_hold_mode = 1;
    speed_mode_select = reference;
    send_host_speed_hold();
}

// The speed is flown on pitch, so the host's hold is switched on only for the moment that selects its reference.
void select_reference(int reference) {
    speed_mode_select = reference;
    if (reference == kSpeedIas) send_key_event(KeyEvent::MachHoldOff);
    send_host_speed_hold();
    send_key_event(hold_off_event(reference));
    if (reference == kSpeedMach) send_key_event(KeyEvent::AttitudeHoldOff);
}

void start_classic_speed_mode(int reference) {
    if (reference == kSpeedIas && !ias_allows_speed_on_pitch()) return;
    spd_hold_mode = 1;
    ap_pitch_hold = 0;
    // Attitude hold goes off before the beam holds are sent again. For Mach, select_reference()
    // itself sends that event last, so the resend has to follow it.
    if (reference == kSpeedIas) {
        send_key_event(KeyEvent::AttitudeHoldOff);
        resend_beam_holds();
        select_reference(reference);
    } else {
        select_reference(reference);
        resend_beam_holds();
    }
}

void end_classic_speed_mode(int reference) {
    spd_hold_mode = vs_hold_mode = flch = alt_hold_mode = 0;
    send_key_event(KeyEvent::AltitudeHoldOff);
    hold_present_pitch();
    if (hdg_sel_mode || (lnav && reference == kSpeedIas)) send_key_event(KeyEvent::HeadingHoldOn);
}

void press_speed_button(int reference, int silent) {
    play_button_sound(silent);
    if (ap_turb_mode) return;
    if (lite_mode) {
        press_speed_button_lite(reference);
    } else if (!spd_hold_mode) {
        // From off, IAS starts the mode, MACH then only changes the reference, and a second MACH
        // ends it.
        start_classic_speed_mode(reference);
    } else if (speed_mode_select != reference) {
        select_reference(reference);
    } else {
        end_classic_speed_mode(reference);
    }
}

}  // namespace

void toggle_spd_hold() {
    // At 400 ft or lower, outside the simplified panel, a request to start falls through and just
    // releases the host's holds.
    if (!spd_hold_mode && (ra_ft_sampled > kMinSpeedHoldHeight || lite_mode)) return start_spd_hold();
    release_host_speed_holds();
    spd_hold_mode = 0;
}

void toggle_thrust_hold() {
    if (!thrust_hold) return start_thrust_hold();
    thrust_hold = 0;
    unlock_throttle();
}

void spd_button(int silent) {
    play_button_sound(silent);
    // Clearing the mode first affects the choice below: at 300 ft with the autopilot off, the
    // button then toggles thrust hold, unless the simplified panel is in use.
    if (ap_master_sampled == 0 && vert_mode > 0 && ra_ft_sampled < kMinSpeedHoldHeight) vert_mode = kVertNone;
    if (classic_series || at_arm_sampled != 1) return;
    has_vertical_mode() || lite_mode ? toggle_spd_hold() : toggle_thrust_hold();
}

void toga_button(int silent) {
    play_button_sound(silent);
    // Thrust hold must be off here, or the toggle at the end would cancel it instead of starting
    // it.
    if (at_arm_sampled != 1 || thrust_hold) return;
    if (spd_hold_mode) toggle_spd_hold();
    go_around_flag = 1;
    // Both are cleared before thrust hold starts, so it finds no level change to trade for VS
    // hold, and VNAV ends even when armed.
    vnav = flch = 0;
    toggle_thrust_hold();
}

void sync_speed_mode_select() {
    if (!flch) speed_mode_select = ap_mach_hold_sampled == 1 ? kSpeedMach : kSpeedIas;
}

void ias_button_classic(int silent) { press_speed_button(kSpeedIas, silent); }

void mach_button_classic(int silent) { press_speed_button(kSpeedMach, silent); }

}  // namespace corvane
