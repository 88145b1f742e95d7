// Engaging and disconnecting the autopilot, and the switches of its control unit.
#include "autoflight/glareshield.h"
#include "autoflight/mode_steps.h"
#include "autoflight/modes.h"
#include "autoflight/state.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "sound/state.h"

namespace corvane {
namespace {

// Handles the clicks that engage and disconnect the autopilot, and those on its turbulence, yaw
// damper, pitch wheel and roll knob controls. The handlers test the host's state, send key events,
// and keep ap1, ap2 and the shared mode flags in step. The three ways to engage share may_engage.
// engage_ap1 and engage_ap2 then supply default vertical and lateral modes, while the control
// unit's button starts attitude holds unless a heading mode is already selected.
constexpr double kMinEngageHeight = 400;  // ft
constexpr int kDisconnectBarSeconds = 3;
constexpr int kPitchWheelFrames = 9;
constexpr int kRollKnobPositions = 7;
constexpr double kRollKnobBank[kRollKnobPositions] = {25, 15, 5, 0, -5, -15, -25};  // deg, positive left

bool autopilot_has_power() { return ovhd_autopilot_master_switch == 1 || lite_mode; }

// The autopilot must be off when this is asked. lite_mode waives both the master switch and the
// 400 ft minimum.
bool may_engage() {
    return autopilot_has_power() && ap_master_sampled == 0 && (lite_mode || ra_ft_sampled > kMinEngageHeight);
}

void disengage_channels() {
    send_key_event(KeyEvent::AutopilotOff);
    send_key_event(KeyEvent::HeadingHoldOff);
    send_key_event(KeyEvent::AltitudeHoldOff);
    ap1 = ap2 = 0;
}

void give_lateral_default() {
    if (!lnav && !hdg_sel_mode) toggle_hdg_hold();
}

void give_vertical_default() {
    // With vnav selected, activation is requested instead of a vertical speed mode, which would
    // compete with it.
    if (vnav) {
        vnav_activate = 1;
    } else if (!flch && !vs_hold_mode) {
        toggle_vs_hold();
    }
}

void start_attitude_holds() {
    if (!flch && !alt_hold_mode && !vs_hold_mode && !PitchHoldInhibit) {
        // The present pitch is captured before the hold is switched on, so the hold starts from a
        // current target.
        hold_present_pitch();
        set_pitch_hold(1);
    }
    if (!app_mode && !loc_mode && !BankHoldInhibit) {
        set_bank_hold(1);
        send_key_event(KeyEvent::AttitudeHoldOn);
        if (flch) send_key_event(KeyEvent::AltitudeHoldOn);
    }
}

void engage_from_control_unit() {
    send_key_event(KeyEvent::AutopilotOn);
    if (lnav || hdg_sel_mode) {
        send_key_event(KeyEvent::HeadingHoldOn);
    } else {
        start_attitude_holds();
    }
    ap1 = 1;
}

void disengage_from_control_unit() {
    if (lite_mode) {
        disengage_channels();
        send_key_event(KeyEvent::AttitudeHoldOff);
    } else {
        send_key_event(KeyEvent::AutopilotOff);
    }
    ap_pitch_hold_val = 0;
    ap_turb_mode = 0;
    set_pitch_hold(0);
    set_bank_hold(0);
}

void clear_selected_modes() {
    // Each call is guarded by its own flag because some of them are toggles: an unguarded
    // toggle_vs_hold would switch the mode on when it was off.
    if (hdg_sel_mode) end_hdg_sel(HeadingSelect::StaysOff);
    if (hdg_hold_mode) switch_hdg_hold(HeadingSelect::StaysOff);
    if (alt_hold_mode) toggle_alt_hold(0);
    if (vs_hold_mode) toggle_vs_hold();
    if (loc_mode) set_loc_mode(0);
    if (app_mode) set_app_mode(0);
}

void start_turb_mode() {
    // The competing vertical, lateral and approach modes are dropped first, so that attitude hold
    // is what remains when it goes on below.
    vs_hold_mode = alt_hold_mode = spd_hold_mode = flch = 0;
    send_key_event(KeyEvent::AltitudeHoldOff);
    hdg_sel_mode = lnav = 0;
    send_key_event(KeyEvent::HeadingHoldOff);
    bloc_mode = 0;
    cancel_approach_modes();
    end_kvgp_mode_with_knob();
    ap_pitch_hold = ap_bank_hold = 1;
    send_key_event(KeyEvent::AttitudeHoldOn);
    ap_turb_mode = 1;
}

}  // namespace

void engage_ap1() {
    if (may_engage()) {
        send_key_event(KeyEvent::AutopilotOn);
        ap1 = 1;
        if (at_arm_sampled == 1 && thrust_hold && !vnav) toggle_spd_hold();
        if (!lite_mode) {
            give_vertical_default();
            give_lateral_default();
        }
    } else if (autopilot_has_power() && ap_master_sampled == 1 && (classic_series || lite_mode)) {
        // With the autopilot already on, a second press disconnects only in the classic series or
        // lite mode. Elsewhere it just makes the button sound.
        disengage_channels();
    }
    play_button_sound();
}

void engage_ap2() {
    if (may_engage()) {
        send_key_event(KeyEvent::AutopilotOn);
        ap2 = 1;
        if (!lite_mode) {
            if (!vnav && !vs_hold_mode) toggle_vs_hold();
            give_lateral_default();
        }
    } else if (ap_master_sampled == 1 && lite_mode) {
        disengage_channels();
    }
    play_button_sound();
}

void ap_engage_button_click() {
    if (ap_master_sampled != 0) {
        disengage_from_control_unit();
    } else if (may_engage()) {
        engage_from_control_unit();
    }
    play_button_sound();
}

void apdisc_bar_click() {
    if (fsv.ap_master() != 0) {
        send_key_event(KeyEvent::AutopilotOff);
        ap1 = ap2 = 0;
        set_loc_capture(0);
    }
    // The bar moves and its timer restarts even when the autopilot was already off. Autoland is
    // stopped in that case too.
    apdisc_bar_timer = kDisconnectBarSeconds;
    autoland_mode = kAutolandOff;
    set_apdisc_bar(1);
    pending_panel_sound = PanelSoundCode::PanelClick;
}

void clear_ap_modes() {
    // While the flight director is on, the selected modes go on driving its bars.
    if (!fsv.fd_active()) clear_selected_modes();
    ap1 = ap2 = lnav = vnav = 0;
    autoland_mode = kAutolandOff;
    vert_mode = kVertNone;
}

void toggle_turb_mode() {
    // Either inhibit blocks the switch in both directions, so a running mode is not switched off
    // here, and there is no click.
    if (BankHoldInhibit == 1 || PitchHoldInhibit == 1) return;
    if (ap_turb_mode) {
        // Only the flag is cleared; the pitch, bank and attitude holds that start_turb_mode set
        // stay on.
        ap_turb_mode = 0;
    } else if (ap_master_sampled == 1) {
        start_turb_mode();
    }
    pending_panel_sound = PanelSoundCode::ToggleClick;
}

void SetBankHoldFromKnob() {
    send_key_event(KeyEvent::WingLevelerOff);
    // Position 1 asks for 25 degrees left, 4 for wings level and 7 for 25 right. A position
    // outside 1 to 7 keeps the previous target.
    if (ap_roll_switch >= 1 && ap_roll_switch <= kRollKnobPositions) ap_bank_target = kRollKnobBank[ap_roll_switch - 1];
    const double error = bank_angle_sampled - ap_bank_target;
    // Within 2 degrees the aileron is proportional to the error: 1.2 degrees gives -1500. Beyond
    // that it is a fixed 4000 against the error, so a 30 degree left bank with a target of 25
    // gives -4000.
    send_key_event(KeyEvent::AileronSet, error > 2 ? -4000 : error < -2 ? 4000 : to_int(-1250 * error));
}

void ap_yd_button_click() {
    ap_yd_annun_mode = ap_yd_annun_mode != 1;
    write_named_var("ap_yd_annun_mode", ap_yd_annun_mode);
    pending_panel_sound = PanelSoundCode::ToggleClick;
}

void ap_pitch_switch_click(int side) {
    if (side == 1 || side == 2) {
        // Side 1 is down. Outside lite mode a click moves the held pitch by one degree and trims
        // the same way; as pitch is positive nose down, subtracting one raises the nose.
        const bool down = side == 1;
        ap_pitch_switch = side;
        if (lite_mode) {
            down ? vs_knob_dec() : vs_knob_inc();
        } else {
            // Rolling the wheel down raises the nose.
            ap_pitch_hold_val += down ? -1 : 1;
            send_key_event(down ? KeyEvent::ElevatorTrimUp : KeyEvent::ElevatorTrimDown);
        }
    }
    // Restarted for any value of side, including one that moves nothing.
    ap_pitch_switch_timer = kPitchWheelFrames;
    write_named_var("ap_pitch_switch", ap_pitch_switch);
}

void ap_roll_switch_click(int side) {
    // The knob stops at 1 and 7 and does not wrap, which keeps it inside the table that
    // SetBankHoldFromKnob reads.
    if (side == 1 && ap_roll_switch > 1) --ap_roll_switch;
    if (side == 2 && ap_roll_switch < kRollKnobPositions) ++ap_roll_switch;
    write_named_var("ap_roll_switch", ap_roll_switch);
}

}  // namespace corvane
