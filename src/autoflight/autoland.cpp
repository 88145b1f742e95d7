// Autoland. The host flies the beams down to the flare; from there the pitch is flown in single steps.
#include "autoflight/control_loops.h"
#include "autoflight/flight_log.h"
#include "autoflight/modes.h"
#include "autoflight/state.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/sim_vars.h"

namespace corvane {
namespace {

// Runs one autoland state per call of ProcessAutoland, from armed through approach and flare to
// the roll-out, and moves autoland_mode on by at most one state. The states compare sampled
// height, attitude, sink rate and speed with limits and answer with key events. They also leave
// codes in autoland_cmd and autoland_pitch_cmd, which the flight log prints at the end of the
// call. Sampled pitch and pitch rate are positive nose down, which decides the sign of the tests.
constexpr double kApproachHeight = 1500;             // ft
constexpr double kFlareHeightPerPound = 0.00067;     // ft
constexpr double kTouchdownHeight = 5;               // ft
constexpr double kLeastSink = 400, kMostSink = 700;  // ft/min
constexpr double kNoseRising = -0.025;               // deg per run
constexpr double kNoseDownPitch = 0.5;               // deg
constexpr double kAttitudeReleaseSpeed = 50;         // kt over the ground
constexpr int kRolloutVs = -1000, kRolloutTrim = -12000;

// Values of autoland_cmd.
constexpr int kBeganApproach = 1, kBeganFlare = 2, kRetarded = 8, kBeganRollout = 9, kReleasedAttitude = 11,
              kEnded = 14;

struct PitchStep {
    KeyEvent event;
    int pitch_cmd, cmd;  // for the log
};

constexpr PitchStep kDownForAttitude{KeyEvent::PitchReferenceDown, 1, 4};
constexpr PitchStep kUpForAttitude{KeyEvent::PitchReferenceUp, 2, 5};
constexpr PitchStep kDownForSink{KeyEvent::PitchReferenceDown, 3, 6};
constexpr PitchStep kUpForSink{KeyEvent::PitchReferenceUp, 4, 7};
constexpr PitchStep kDerotate{KeyEvent::PitchReferenceDown, 5, 10};

void step_pitch(const PitchStep& step) {
    send_key_event(step.event);
    autoland_pitch_cmd = step.pitch_cmd;
    autoland_cmd = step.cmd;
}

void enter(int mode, int cmd) {
    autoland_mode = mode;
    autoland_cmd = cmd;
}

void await_approach() {
    autoland_retard_done = 0;
    if (ra_ft_sampled < kApproachHeight) {
        enter(kAutolandApproach, kBeganApproach);
        // Fixed once, on entering the approach, so fuel burnt later does not move the flare. A
        // weight of 500,000 lb gives 335 ft.
        app_flare_radio_height = fsv.total_weight() * kFlareHeightPerPound;
    }
}

void await_flare() {
    if (ra_ft_sampled < app_flare_radio_height) enter(kAutolandFlare, kBeganFlare);
}

// The attitude comes before the sink rate. A nose that is already rising fast is checked, or it would overshoot.
void fly_flare_pitch() {
    // Signs are turned so that nose up and descent are positive: a pitch of -3 and a vertical
    // speed of -650 become 3 and 650. With the attitude inside its band and the sink between 400
    // and 700, no step is sent.
    const double nose_up = -pitch_sampled, sink = -vs_sampled;
    const bool rising = pitch_rate_sampled < kNoseRising;
    if (nose_up > app_pitch_max) {
        step_pitch(kDownForAttitude);
    } else if (nose_up < app_pitch_min) {
        step_pitch(rising ? kDownForAttitude : kUpForAttitude);
    } else if (sink < kLeastSink) {
        step_pitch(kDownForSink);
    } else if (sink > kMostSink) {
        step_pitch(rising ? kDownForSink : kUpForSink);
    }
}

void retard_throttles() {
    send_key_event(KeyEvent::AirspeedHoldOff);
    trace("KEY_AP_AIRSPEED_OFF: #3\n");
    // Both modes are dropped along with the cut, since either could bring the levers forward
    // again.
    spd_hold_mode = thrust_hold = 0;
    send_key_event(KeyEvent::ThrottleCut);
    // Latches the retard so that later flare runs do not repeat it; await_approach clears it for
    // the next landing.
    autoland_retard_done = 1;
    autoland_cmd = kRetarded;
}

void flare() {
    fly_flare_pitch();
    if (ra_ft_sampled < app_thrust_idle_alt && !autoland_retard_done) retard_throttles();
    // Tested last, so the roll-out code replaces a pitch or retard code set in the same run.
    if (ra_ft_sampled <= kTouchdownHeight) enter(kAutolandRollout, kBeganRollout);
}

void hold_nose_down() {
    send_key_event(KeyEvent::VerticalSpeedSet, kRolloutVs);
    trace("#9 KEY_AP_VS_VAR_SET_ENGLISH - %d", kRolloutVs);
    send_key_event(KeyEvent::ElevatorTrimSet, kRolloutTrim);
}

void end_autoland() {
    enter(kAutolandOff, kEnded);
    set_app_mode(0);
    set_loc_mode(0);
    set_gs_capture(0);
    set_loc_capture(0);
    send_key_event(KeyEvent::AutopilotOff);
    send_key_event(KeyEvent::ApproachHoldOff);
    // The event is a toggle, so it is sent only while armed; otherwise it would arm the
    // autothrottle.
    if (fsv.at_arm() != 0) send_key_event(KeyEvent::AutothrottleArmToggle);
}

void roll_out() {
    // Steps the nose down until it is half a degree below level.
    if (pitch_sampled < kNoseDownPitch) step_pitch(kDerotate);
    if (fsv.on_ground()) hold_nose_down();
    if (ap_master_sampled == 1 && fms_ground_speed < kAttitudeReleaseSpeed) {
        send_key_event(KeyEvent::AttitudeHoldOff);
        autoland_cmd = kReleasedAttitude;
    }
    if (aircraft::ias < AutoLandApDiscSpd) end_autoland();
}

}  // namespace

void ProcessAutoland() {
    // Cleared first, so a run without a pitch step logs 0.
    autoland_pitch_cmd = 0;
    switch (autoland_mode) {
        case kAutolandArmed: await_approach(); break;
        case kAutolandApproach: await_flare(); break;
        case kAutolandFlare: flare(); break;
        case kAutolandRollout: roll_out(); break;
    }
    write_flight_log();
}

}  // namespace corvane
