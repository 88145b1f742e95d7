// Guidance work that needs no per-tick precision: beam capture, alerts, readouts and the classic attitude holds.
#include "autoflight/guidance_frame.h"

#include <algorithm>

#include "autoflight/control_loops.h"
#include "autoflight/locks.h"
#include "autoflight/mode_annunciators.h"
#include "autoflight/mode_steps.h"
#include "autoflight/modes.h"
#include "autoflight/performance.h"
#include "autoflight/state.h"
#include "classic/state.h"
#include "cockpit/state.h"
#include "fms/executive.h"
#include "fms/guidance_state.h"
#include "fms/route.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"

namespace corvane {
namespace {

// Keeps the autopilot's mode flags and the host's holds in line with each other as the sampled
// flight state changes. Flags are changed directly or through the mode functions, and the host is
// told by key events. The localizer is handled before the glideslope, because glideslope capture
// requires loc_capture. The phase-0 capture and capture_approach_beams share the capture flags, so
// a beam taken by one is passed over by the other. The classic series adds steps of its own for
// attitude holds, landing bugs and annunciators.
constexpr double kFullLever = 16383;
constexpr double kControlsLockDelay = 100;  // s after connect, for the hydraulics to come up
constexpr double kSpeedBugsDelay = 20;      // s after connect

// Needle deflections, of 127 full scale
constexpr double kLocalizerCapture = 55, kAnyBeamCapture = 45, kLocalizerLost = 60;
// Each loss limit lies beyond its capture limit, so a needle near the edge does not switch the
// capture on and off. At 32 the glideslope is neither newly captured nor lost.
constexpr double kGlideslopeCapture = 30, kGlideslopeLost = 35;
constexpr double kFullScaleNeedle = 127, kFullScaleXtk = 5;  // NM

// Nothing resets this, so set_initial_speed_bugs acts once. After a start in the air it waits for
// the first time on the ground.
bool initial_speed_bugs_set = false;

double seconds_since_connect() { return fsv.elapsed_seconds() - connect_time; }

void steer_classic_attitude_holds() {
    if (ap_master_sampled == 0) return;
    if (ap_bank_hold || hdg_sel_mode) SetBankHoldFromKnob();
    if (ap_pitch_hold) step_toward_target_classic();
}

void predict_thrust_lever() {
    kv_n1_ref = read_named_var("kv_n1ref");
    // Scales the lever to a fraction of full travel, so that 16383 gives 1.
    const double lever = fsv.eng1_throttle_lever_pos() / kFullLever;
    tms_thr_pred = PredictThrottlePos(kv_n1_ref, mach_sampled, indicated_altitude, lever);
    write_named_var("tms_thr_pred", tms_thr_pred);
}

// The ground test comes last and wins over the height test. In between, airborne at 2000 ft or
// less, the mode keeps its last value.
void follow_takeoff_mode() {
    if (ra_ft_sampled > 2000) takeoff_mode = 0;
    if (fsv.on_ground()) takeoff_mode = 1;
}

void follow_altitude_alert_band() {
    if (ra_ft_sampled <= 500) return;
    const double gap = std::abs(indicated_altitude - alt_selected_sampled);
    // A gap of 300 or of 30 clears the band and a gap of 150 sets it. At exactly 50 neither branch
    // applies and the band stays as it was, as it does at or below 500 ft radio altitude.
    if (gap < 50 || gap > 250 || (classic_series && !alt_arm_state)) {
        alt_alert_band = 0;
    } else if (gap > 50) {
        alt_alert_band = 1;
    }
}

void hand_over_takeoff_pitch() {
    if (!to_pitch_mode) return;
    if (!to_vs_set) SetToVS();
    if (alt_selected_sampled == 0) send_key_event(KeyEvent::AltitudeHoldOn);
}

bool has_classic_vertical_mode() { return vs_hold_mode || alt_hold_mode || spd_hold_mode || flch; }

// With the autopilot off, the flight director holds the attitude in each axis that has no other mode.
void follow_flight_director_holds() {
    if (ap_master_sampled != 0) return;
    // With the flight director off as well, nothing is left to follow the attitude holds, so both
    // are dropped.
    if (!fsv.fd_active()) {
        if (ap_pitch_hold) set_pitch_hold(0);
        if (ap_bank_hold) set_bank_hold(0);
        return;
    }
    if (!ap_pitch_hold && !app_mode && !has_classic_vertical_mode() && !PitchHoldInhibit) {
        hold_present_pitch();
        set_pitch_hold(1);
    }
    // Unlike the pitch hold above, an inhibited bank hold is not skipped but explicitly set to 0.
    if (!ap_bank_hold && !lnav && !heading_hold_sampled && !app_mode && !loc_mode) set_bank_hold(!BankHoldInhibit);
}

// Not before the set-up, which may restore the mode that the hold belongs to.
void release_unused_altitude_hold() {
    if (init_done != 1) return;
    if (!alt_arm_state && althold_sampled == 1 && !has_classic_vertical_mode())
        send_key_event(KeyEvent::AltitudeHoldOff);
}

// Approach takes precedence over localizer. The request is repeated on each pass until the host
// reports the hold, which also restores a hold that the host has dropped.
void keep_host_beam_holds_on() {
    if (fsv.app_hold() != 0) return;
    if (app_mode) {
        send_key_event(KeyEvent::ApproachHoldOn);
    } else if (loc_mode && !fsv.loc_hold()) {
        send_key_event(KeyEvent::LocalizerHoldOn);
    }
}

// StaysOff matters on the simplified panel, where MayFollow would make follow_with_hdg_sel switch
// heading select straight back on.
void leave_heading_modes() {
    if (hdg_hold_mode) switch_hdg_hold(HeadingSelect::StaysOff);
    if (hdg_sel_mode) end_hdg_sel(HeadingSelect::StaysOff);
}

void follow_localizer() {
    if (!loc_mode && !app_mode) return;
    const double deflection = std::abs(vor1_needle_sampled);
    if (!loc_capture && fsv.vor1_is_localizer() && deflection <= kLocalizerCapture) {
        if (lnav && !ap_turb_mode) end_lnav(HeadingSelect::StaysOff);
        // Must follow end_lnav, which goes through switch_hdg_hold and can itself start heading
        // hold.
        leave_heading_modes();
        // In the classic series, ending LNAV or heading select can fall back to bank hold, so the
        // flag is cleared after both.
        ap_bank_hold = 0;
        set_loc_capture(1);
    }
    if (loc_capture && deflection > kLocalizerLost) set_loc_capture(0);
}

// The vor1_glideslope test is needed because a needle without a signal rests at centre and would
// pass the deflection test.
bool glideslope_in_reach() {
    return app_mode && !gs_capture && loc_capture && fsv.vor1_is_localizer() && fsv.vor1_glideslope() &&
           std::abs(gs1_needle_sampled) <= kGlideslopeCapture;
}

// Both toggles are guarded by their own flags, so they can only switch a mode off here.
void leave_vertical_modes() {
    if (vnav) toggle_vnav();
    if (vs_hold_mode) toggle_vs_hold();
    alt_hold_mode = 0;
}

void trade_host_attitude_hold_for_approach() {
    send_key_event(KeyEvent::AttitudeHoldOff);
    send_key_event(KeyEvent::ApproachHoldOn);
}

void follow_glideslope() {
    // This path also waits until the host reports both its approach and its glideslope hold.
    // capture_approach_beams does not.
    if (glideslope_in_reach() && fsv.app_hold() != 0 && fsv.gs_hold() != 0) {
        leave_vertical_modes();
        if (ap_pitch_hold) {
            set_pitch_hold(0);
            trade_host_attitude_hold_for_approach();
        }
        // An existing vertical mode is left in charge. disarm_approach likewise clears vert_mode
        // only if it is kVertApproach.
        if (vert_mode == kVertNone) vert_mode = kVertApproach;
        set_gs_capture(1);
    }
    if (gs_capture && std::abs(gs1_needle_sampled) > kGlideslopeLost) set_gs_capture(0);
}

// The host's target does not follow the window in altitude hold, which would start a climb or descent.
void follow_altitude_window() {
    const bool follows = classic_series ? alt_arm_state || lite_mode : flch || vs_hold_mode;
    // The event is sent only while the two altitudes differ, not on each pass.
    if (follows && alt_selected_sampled != alt_window_val)
        send_key_event(KeyEvent::AltitudeSet, to_int(alt_window_val));
}

void follow_landing_bugs() {
    const bool descending_to_land = ra_ft_sampled > 500 && ra_ft_sampled < 5000 && vs_sampled < -200;
    if (descending_to_land && set_spd_bugs_flag < kLandingBugs) SetSpdBugs(kLandingBugs);
    // Above 6000 ft the flag is cleared for the next descent. Between 5000 and 6000 ft nothing
    // changes, and below 500 ft the reset cannot set the bugs again, since descending_to_land
    // needs more than 500 ft.
    if (ra_ft_sampled > 6000 || (set_spd_bugs_flag == kLandingBugs && ra_ft_sampled < 500)) set_spd_bugs_flag = 0;
}

}  // namespace

void update_guidance_inputs() {
    if (classic_series) steer_classic_attitude_holds();
    predict_thrust_lever();
    kvgp_mode = fsv.gps_drives_nav1() != 0;
    if (power_source == kPowerNone && stpos >= 0 && stpos != kNoActiveLeg) ClearActiveRoute();
}

void update_guidance_modes() {
    // V2 follows the speed bug only on the ground, so it keeps its last value after lift-off.
    if (!classic_series && trp_v1 != 0 && fsv.on_ground()) v2 = to_int(ap_spdbug);
    follow_takeoff_mode();
    if (!lite_mode && seconds_since_connect() > kControlsLockDelay) update_controls_lock();
    follow_altitude_alert_band();
    hand_over_takeoff_pitch();
    if (!classic_series) return;
    follow_flight_director_holds();
    release_unused_altitude_hold();
}

void update_guidance_capture() {
    // Comes first because follow_glideslope needs the host's approach hold, which is requested
    // here.
    keep_host_beam_holds_on();
    follow_localizer();
    follow_glideslope();
    follow_altitude_window();
    if (!classic_series) return;
    follow_landing_bugs();
    // Published last, so the annunciators include any capture made in this pass.
    publish_mode_annunciators();
}

void set_initial_speed_bugs() {
    if (initial_speed_bugs_set || seconds_since_connect() <= kSpeedBugsDelay || !fsv.on_ground()) return;
    initial_speed_bugs_set = true;
    SetSpdBugs(kTakeoffBugs);
}

void publish_lnav_readouts() {
    // A track of 999 marks that there is no active leg. The other readouts are not written and
    // keep their last values.
    if (stpos == kNoActiveLeg) return write_named_var("lnav_trk", 999);
    write_named_var("lnav_trk", active_leg_crs);
    write_named_var("lnav_brg", wpt_crs);
    const TrackErrors errors = ActiveLegTrackErrors();
    const double leg_to_the_right = errors.xtk_side == 1 ? -errors.xtk : errors.xtk;
    // Cross-track error becomes needle deflection: 2.5 NM gives 63.5, negative when xtk_side is 1,
    // and anything beyond 5 NM stays at full scale, 127.
    lnav_cdi = std::clamp(leg_to_the_right, -kFullScaleXtk, kFullScaleXtk) / kFullScaleXtk * kFullScaleNeedle;
    write_named_var("lnav_cdi", lnav_cdi);
    write_named_var("lnav_dist", wpt_dist);
}

// Runs more often than the phase-0 capture and asks less: any NAV 1 signal will do, whatever the host's holds.
// Out of reach the needle rests at centre, so without a signal there is no beam to capture.
void capture_approach_beams() {
    if (!loc_mode && !app_mode) return;
    if (!loc_capture && fsv.vor1_signal() > 0 && std::abs(vor1_needle_sampled) <= kAnyBeamCapture) {
        leave_heading_modes();
        set_loc_capture(1);
    }
    // loc_capture may have been set just above, so both beams can be captured in one call.
    if (glideslope_in_reach()) {
        leave_vertical_modes();
        if (ap_pitch_hold) set_pitch_hold(0);
        set_gs_capture(1);
        trade_host_attitude_hold_for_approach();
    }
}

void count_down_throttle_relock() {
    // Acting only on phase 0 makes the timer count cycles of global_flash_ctr, not frames.
    if (throttle_relock_timer <= 0 || global_flash_ctr != 0) return;
    const bool ran_out = --throttle_relock_timer == 0;
    if (thrust_hold || (vnav && ap_master_sampled == 1)) {
        lock_throttle();
        if (ran_out) lock_throttle();
    } else {
        // Once no mode needs the lock, the rest of the count is dropped, so that it cannot lock
        // the throttle under a mode engaged later.
        throttle_relock_timer = 0;
    }
}

}  // namespace corvane
