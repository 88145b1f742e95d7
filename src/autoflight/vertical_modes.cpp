// Altitude hold, vertical-speed hold, level change and VNAV. The host flies all four with its altitude hold, which
// follows the vertical-speed target until it reaches the altitude target.
#include <algorithm>

#include "autoflight/locks.h"
#include "autoflight/mode_steps.h"
#include "autoflight/modes.h"
#include "autoflight/state.h"
#include "classic/state.h"
#include "cockpit/state.h"
#include "fms/executive.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "sound/state.h"

namespace corvane {
namespace {

// Bounds the rate that command_present_vs() takes over, in climb and descent alike: a present
// -4200 is commanded as -3000.
constexpr double kMaxVsHold = 3000;         // ft/min
constexpr double kLevelFlightVs = 100;      // ft/min
constexpr double kMinLevelChange = 400;     // ft
constexpr double kMaxLevelChangeIas = 300;  // kt
constexpr double kMaxLevelChangeMach = 0.87;

// In the later series, pitch hold is what is left when VS hold goes off. It ends with the next vertical mode.
void end_later_pitch_hold() {
    if (!classic_series) set_pitch_hold(0);
}

void leave_approach() {
    send_key_event(KeyEvent::ApproachHoldOff);
    bloc_mode = 0;
    set_loc_mode(0);
    set_app_mode(0);
}

// ---- Altitude hold

void take_speed_from_vnav() {
    // vnav is cleared even when the function returns early. While VNAV is still armed, speed hold
    // is not started here.
    vnav = 0;
    if (vnav_armed) return;
    spd_hold_mode = 1;
    sync_speed_mode_select();
    send_host_speed_hold();
}

// Used in lite mode, where the altitude set in the host stays the target. Within 200 ft of it
// nothing is sent. At 10,500 ft with 10,000 selected, a commanded rate of 0 or a climb is replaced
// by the default descent, while a descent already commanded keeps its own rate.
void head_for_host_altitude() {
    const double above = indicated_altitude - alt_selected_sampled;
    if (above > 200 && ap_vs_sampled >= 0) send_key_event(KeyEvent::VerticalSpeedSet, -DefaultVerticalSpeed);
    if (above < -200 && ap_vs_sampled <= 0) send_key_event(KeyEvent::VerticalSpeedSet, DefaultVerticalSpeed);
}

// An alt_ft of 0 means the present altitude; another value is sent only while ap_master_sampled is
// 1. Lite mode sends neither an altitude nor a zero rate, and it keeps vs_hold_mode set beside
// alt_hold_mode, which end_alt_hold() undoes.
void start_alt_hold(int alt_ft) {
    if (vnav && ap_master_sampled == 1) take_speed_from_vnav();
    alt_hold_mode = 1;
    vert_mode = kVertAltitude;
    flch = 0;
    end_later_pitch_hold();
    send_key_event(KeyEvent::AttitudeHoldOff);
    send_key_event(KeyEvent::AltitudeHoldOn);
    if (lite_mode) {
        vs_hold_mode = 1;
        head_for_host_altitude();
        return;
    }
    if (alt_ft == 0) {
        send_key_event(KeyEvent::AltitudeSet, to_int(indicated_altitude));
        send_key_event(KeyEvent::VerticalSpeedSet, 0);
    } else if (ap_master_sampled == 1) {
        send_key_event(KeyEvent::AltitudeSet, alt_ft);
    }
    spd_hold_vs_active = vs_hold_mode = 0;
}

void end_alt_hold() {
    send_key_event(KeyEvent::AltitudeHoldOff);
    alt_hold_mode = 0;
    // Cleared only if altitude hold still owns it, so a vertical mode that has taken over since is
    // not wiped out.
    if (vert_mode == kVertAltitude) vert_mode = kVertNone;
    if (lite_mode) spd_hold_vs_active = vs_hold_mode = 0;
}

// Switching on makes the present altitude the host's target before its hold starts. Switching off
// hands over to pitch hold, and heading hold is sent again if the host reports it on.
void toggle_alt_hold_classic() {
    if (!alt_hold_mode) {
        send_key_event(KeyEvent::AltitudeSet, to_int(indicated_altitude));
        send_key_event(KeyEvent::AltitudeHoldOn);
        flch = ap_pitch_hold = 0;
        alt_hold_mode = 1;
        return;
    }
    alt_hold_mode = 0;
    send_key_event(KeyEvent::AltitudeHoldOff);
    hold_present_pitch();
    if (fsv.heading_hold() != 0) send_key_event(KeyEvent::HeadingHoldOn);
}

// ---- Vertical-speed hold

// The present rate is kept, unless it leads away from the window altitude.
void command_present_vs() {
    // A negative product below means that the rate and the height to go have opposite signs.
    // Climbing at 1500 ft/min with the window 2000 ft below gives a zero rate, as does any rate
    // within 100 ft/min of level; the host's altitude target is then left alone.
    const double height_to_go = alt_window_val - indicated_altitude;
    const bool level = std::abs(vs_sampled) <= kLevelFlightVs;
    if (level || vs_sampled * height_to_go < 0) return send_key_event(KeyEvent::VerticalSpeedSet, 0);
    if (height_to_go != 0) send_key_event(KeyEvent::AltitudeSet, to_int(alt_window_val));
    send_key_event(KeyEvent::VerticalSpeedSet, to_int(std::clamp(vs_sampled, -kMaxVsHold, kMaxVsHold)));
}

void start_vs_hold() {
    // This must come before the next line, which clears the two flags tested here.
    if (vnav || flch) toggle_spd_hold();
    vnav = flch = alt_hold_mode = 0;
    set_pitch_hold(0);
    vs_hold_mode = 1;
    vert_mode = kVertVs;
    send_key_event(KeyEvent::AttitudeHoldOff);
    send_key_event(KeyEvent::AltitudeHoldOn);
    command_present_vs();
}

// Sends a zero rate and moves on to pitch hold. vert_mode is reset only if it still shows vertical
// speed.
void end_vs_hold() {
    vs_hold_mode = spd_hold_vs_active = 0;
    if (vert_mode == kVertVs) vert_mode = kVertNone;
    send_key_event(KeyEvent::VerticalSpeedSet, 0);
    set_pitch_hold(1);
}

void toggle_vs_hold_classic() {
    if (vs_hold_mode) {
        vs_hold_mode = 0;
        hold_present_pitch();
        send_key_event(KeyEvent::AltitudeHoldOff);
        return;
    }
    // The altitude target is put out of reach in the direction of flight, so that the host does
    // not level off during the hold: the unreachable altitude in a climb or level flight, 0 in a
    // descent. The rate is taken as it is, without the limit that command_present_vs() applies.
    send_key_event(KeyEvent::AltitudeSet, vs_sampled >= 0 ? kUnreachableAltitude : 0);
    send_key_event(KeyEvent::VerticalSpeedSet, to_int(vs_sampled));
    send_key_event(KeyEvent::AltitudeHoldOn);
    send_key_event(KeyEvent::AttitudeHoldOff);
    vs_hold_mode = 1;
    vert_mode = kVertVs;
    spd_hold_mode = flch = ap_pitch_hold = alt_hold_mode = 0;
    resend_beam_holds();
}

// ---- Level change

bool is_level_change(double target_altitude) {
    return std::abs(target_altitude - indicated_altitude) > kMinLevelChange;
}

// The present speed becomes the target, up to a cap: 320 kt gives 300, Mach 0.89 gives 0.87. Both
// callers have zeroed target_mach by then, so it stays 0 when an airspeed is caught.
void catch_present_speed() {
    if (speed_mode_select == kSpeedMach) {
        target_mach = std::min(mach_sampled, kMaxLevelChangeMach);
        send_key_event(KeyEvent::MachSet, to_int(target_mach * 100));
    } else {
        target_ias = std::min(aircraft::ias, kMaxLevelChangeIas);
        send_key_event(KeyEvent::AirspeedSet, to_int(target_ias));
    }
}

void enter_level_change() {
    catch_present_speed();
    flch = 1;
    vs_hold_mode = alt_hold_mode = vnav = thrust_hold = 0;
    autoland_mode = kAutolandOff;
    thr_hold_pos = 0;
    resend_beam_holds();
}

// The host gets its altitude target with a zero rate, and the speed-hold cycle is put back to its
// start.
void aim_level_change_at(int altitude) {
    send_key_event(KeyEvent::AltitudeSet, altitude);
    send_key_event(KeyEvent::VerticalSpeedSet, 0);
    spd_hold_cycle = kSpdHoldCycleStart;
}

void start_level_change() {
    if (!ias_allows_speed_on_pitch()) return;
    target_mach = 0;
    // The later series needs the autothrottle armed and measures the climb or descent to the
    // window altitude.
    if (lite_mode || at_arm_sampled != 1 || !is_level_change(alt_window_val)) return;
    release_host_speed_holds();
    // Comes before enter_level_change(), because catch_present_speed() there chooses between Mach
    // and airspeed by speed_mode_select.
    sync_speed_mode_select();
    enter_level_change();
    spd_hold_mode = 0;
    end_later_pitch_hold();
    aim_level_change_at(to_int(alt_window_val));
}

void start_level_change_classic() {
    if (!ias_allows_speed_on_pitch()) return;
    target_mach = 0;
    if (lite_mode || !is_level_change(alt_selected_sampled)) return;
    release_host_speed_holds();
    enter_level_change();
    // A localizer or back-course mode without app_mode survives the level change. In the other
    // cases the approach hold is released and its modes cleared.
    if (app_mode || (!loc_mode && !bloc_mode)) {
        leave_approach();
    } else {
        resend_beam_holds();
    }
    // Without an armed altitude the target is out of reach, and the window only gives the
    // direction. At 10,000 ft a window of 12,000 gives the unreachable altitude, and a window of
    // 8,000 gives 0.
    const int open_ended = alt_window_val > indicated_altitude ? kUnreachableAltitude : 0;
    aim_level_change_at(alt_arm_state ? to_int(alt_window_val) : open_ended);
}

// ---- VNAV

void forget_vnav_speeds() {
    // With nothing on record as sent, send_mach() transmits its next value even if it is the same
    // as before, and the cleared vnav_set_spd_flag lets set_vnav_spd() past its distance check.
    vnav_last_set_spd = vnav_mach_sent = kNothingSent;
    vnav_set_spd_flag = desc_spd_rest_active = 0;
    if (!toc) clb_spd_rest_active = 1;
}

// Does nothing in lite mode or without an active leg. The mode flags are settled and the old
// speeds forgotten before ProcessFmsGuidance() runs, so that pass already sees VNAV on. At 10 ft
// radio height or below, speed hold and thrust hold are left as they are.
void start_vnav() {
    if (lite_mode || stpos == kNoActiveLeg) return;
    spd_hold_cycle = kSpdHoldCycleStart;
    vnav = 1;
    alt_hold_mode = vs_hold_mode = spd_hold_vs_active = flch = 0;
    end_later_pitch_hold();
    unlock_throttle();
    send_key_event(KeyEvent::AltitudeHoldOn);
    forget_vnav_speeds();
    vnav_armed = vnav_activate = 1;
    ProcessFmsGuidance();
    if (ra_ft_sampled > 10) spd_hold_mode = thrust_hold = 0;
}

void hand_speed_to_autothrottle() {
    spd_hold_mode = 1;
    sync_speed_mode_select();
    // The target is the planned descent speed in a descent flown by airspeed, otherwise the
    // present airspeed. Mach hold is used only if Mach is selected and the aircraft is at or above
    // the changeover altitude.
    send_key_event(KeyEvent::AirspeedSet, descending_by_ias() ? descent_ias : to_int(aircraft::ias));
    if (speed_mode_select == kSpeedMach && indicated_altitude >= kMachChangeoverAlt) {
        send_key_event(KeyEvent::MachHoldOn);
    } else {
        send_key_event(KeyEvent::MachHoldOff);
        send_key_event(KeyEvent::AirspeedHoldOn);
    }
}

void end_vnav() {
    vnav = 0;
    unlock_throttle();
    // Reads vnav_armed before the next line may clear it: speed is not handed over while VNAV is
    // armed or thrust hold is on.
    if (!thrust_hold && !vnav_armed) hand_speed_to_autothrottle();
    if (!panel_state_latch) vnav_armed = 0;
}

}  // namespace

void toggle_alt_hold(int alt_ft) { alt_hold_mode ? end_alt_hold() : start_alt_hold(alt_ft); }

void alt_button() {
    play_button_sound();
    if (classic_series && ap_turb_mode) return;
    // Ending VNAV first means that start_alt_hold() finds vnav at 0 and does not take the speed
    // over a second time.
    if (vnav) toggle_vnav();
    if (app_mode) leave_approach();
    classic_series ? toggle_alt_hold_classic() : toggle_alt_hold(0);
}

void toggle_vs_hold() { vs_hold_mode ? end_vs_hold() : start_vs_hold(); }

void vs_button() {
    play_button_sound();
    if (lite_mode) return;
    if (!classic_series) {
        toggle_vs_hold();
    } else if (!ap_turb_mode) {
        toggle_vs_hold_classic();
    }
}

// The first press starts level change. A press while it is on goes to vertical-speed hold:
// enter_level_change() cleared vs_hold_mode, so the toggle starts that hold at the present rate.
void lvl_ch_button() {
    pending_panel_sound = PanelSoundCode::PanelClick;
    if (!flch) return start_level_change();
    flch = 0;
    toggle_vs_hold();
}

void lvl_ch_button_classic() {
    pending_panel_sound = PanelSoundCode::PanelClick;
    if (!flch) return start_level_change_classic();
    flch = 0;
    hold_present_pitch();
}

void toggle_vnav() { vnav ? end_vnav() : start_vnav(); }

void vnav_button() {
    if (stpos != kNoActiveLeg || !lite_mode) toggle_vnav();
    play_button_sound();
}

}  // namespace corvane
