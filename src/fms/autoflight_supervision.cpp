// Keeps the autoflight modes in step with what the host's autopilot, autothrottle and flight director do.
#include <utility>

#include "autoflight/control_loops.h"
#include "autoflight/modes.h"
#include "autoflight/state.h"
#include "classic/state.h"
#include "cockpit/state.h"
#include "fms/executive_steps.h"
#include "link/sim_vars.h"
#include "link/state.h"

namespace corvane {
namespace {

constexpr int kDisconnectWarningFrames = 18;
constexpr int kCaptureRate = 1800;  // ft/min

// Edge memory for FollowAutothrottleArm. It is refreshed on phase 0 only, once in 18 ticks, so a
// switch flicked off and on between two runs goes unseen.
double previous_at_arm = 0;
double previous_ap_master = 0;
int previous_fd = 0;
bool takeoff_guidance = false;  // the flight director came on on the ground, and no lateral mode has taken over

// Shared condition of both hand-over paths, SuperviseThrustHold on each tick and
// SuperviseEngagement on phase 0. Radio height must be above 400 ft.
bool ThrustHoldMayHandOver() { return thrust_hold == 1 && above_guidance_floor(); }

int EngagedVerticalMode() {
    if (alt_hold_mode == 1) return kVertAltitude;
    if (vs_hold_mode == 1) return kVertVs;
    return app_mode == 1 ? kVertApproach : kVertNone;
}

void FollowAutothrottleArm() {
    // The new sample is stored before either early return, so each edge is acted on once.
    const double before = std::exchange(previous_at_arm, at_arm_sampled);
    if (before == 0 && at_arm_sampled != 0) trp_aux_state = 0;
    if (before != 1 || at_arm_sampled == 1) return;

    // Only one mode is toggled per disconnect: thrust hold is looked at only when speed hold is
    // not engaged.
    if (spd_hold_mode == 1)
        toggle_spd_hold();
    else if (thrust_hold == 1)
        toggle_thrust_hold();
    at_disc_lamp_timer = kDisconnectWarningFrames;
    trp_aux_state = 2;
}

void FollowAutopilotMaster() {
    const double before = std::exchange(previous_ap_master, ap_master_sampled);
    // Master on with neither ap1 nor ap2 set. The off key is sent here, and previous_ap_master
    // already holds 1, so the run that samples 0 goes through the disconnect branch below and
    // clears the modes.
    if (ap_master_sampled == 1 && ap1 == 0 && ap2 == 0 && lite_mode == 0) {
        // It was engaged past the cockpit's buttons.
        send_key_event(KeyEvent::AutopilotOff);
        if (vnav == 1) vnav_armed = 1;
        autoland_mode = kAutolandOff;
    }
    if (before != 0 && ap_master_sampled == 0) {
        clear_ap_modes();
        ap_disc_lamp_timer = kDisconnectWarningFrames;
    }
}

void FlightDirectorWentOff() {
    // With the autopilot still engaged the modes stay, since it goes on flying them without the
    // flight director.
    if (ap_master_sampled == 0) clear_ap_modes();
    // Undoes the AltitudeHoldOn that FlightDirectorCameOn sent. Both flags must be tested before
    // they are cleared below.
    if ((takeoff_guidance || to_pitch_mode) && fsv.on_ground()) send_key_event(KeyEvent::AltitudeHoldOff);
    takeoff_guidance = false;
    to_pitch_mode = 0;
}

void FlightDirectorCameOn() {
    if (lite_mode == 1 || !fsv.on_ground()) return;
    takeoff_guidance = true;
    if (!classic_series) {
        to_pitch_mode = 1;
        to_vs_set = 0;
    }
    send_key_event(KeyEvent::AltitudeHoldOn);
}

// Lateral and vertical guidance end separately: heading select at 500 ft clears takeoff_guidance,
// while to_pitch_mode stays until a vertical mode engages. At 10 ft radio height or lower nothing
// ends.
void EndTakeoffGuidance() {
    if (ra_ft_sampled <= 10) return;
    if (lnav || hdg_sel_mode || hdg_hold_mode || loc_mode || app_mode) takeoff_guidance = false;
    if (vnav || flch || alt_hold_mode || vs_hold_mode || autoland_mode || ap_pitch_hold) to_pitch_mode = 0;
}

}  // namespace

void SuperviseThrustHold() {
    if (thrust_hold == 1) ThrustHold();
    const int mode = EngagedVerticalMode();
    if (!ThrustHoldMayHandOver() || mode == kVertNone) return;
    vert_mode = mode;
    toggle_spd_hold();
}

void SuperviseEngagement() {
    FollowAutothrottleArm();
    FollowAutopilotMaster();
    // A range test, so it relies on the numeric order of the kVert constants from kVertVs to
    // kVertApproach.
    if (!ThrustHoldMayHandOver() || vert_mode < kVertVs || vert_mode > kVertApproach) return;
    if (classic_series)
        SpdButtonClassic(1);
    else
        spd_button(1);
}

void SuperviseFlightDirector() {
    const int fd = fsv.fd_active();
    // previous_fd starts at 0, so a flight director already on at the first run counts as just
    // switched on.
    const int before = std::exchange(previous_fd, fd);
    if (before && !fd) FlightDirectorWentOff();
    if (!before && fd) FlightDirectorCameOn();
    EndTakeoffGuidance();
}

void SuperviseAutopilotModes() {
    if (ap_master_sampled != 1) return;
    if (!classic_series && autoland_mode > kAutolandOff) ProcessAutoland();
    // With 10000 in the window, vertical speed gives way to altitude hold at 9970 as well as at
    // 10030; the direction of flight does not matter.
    if (vs_hold_mode == 1 && lite_mode == 0 && std::abs(indicated_altitude - alt_window_val) < 35)
        toggle_alt_hold(to_int(alt_window_val));
}

// Works within 400 ft of the selected altitude. With 10000 selected, 9700 gives above = -300 and a
// climb at 1800 ft/min, and 10350 gives above = 350 and a descent at the same rate.
void CaptureArmedAltitude() {
    const double above = indicated_altitude - alt_selected_sampled;
    if (alt_arm_state != 1 || std::abs(above) >= 400) return;
    const bool descending = above > 0;
    // Once the host reports altitude hold the keys are not sent again, although this runs on every
    // tick.
    if (althold_sampled == 0) {
        send_key_event(KeyEvent::AttitudeHoldOff);
        send_key_event(KeyEvent::AltitudeHoldOn);
        send_key_event(KeyEvent::VerticalSpeedSet, descending ? -kCaptureRate : kCaptureRate);
        ap_pitch_hold = 0;
        write_named_var("ap_pitch_hold", 0);
        if (!descending) alt_hold_mode = 1;
    }
    if (descending && above < 50) alt_arm_state = 0;
}

}  // namespace corvane
