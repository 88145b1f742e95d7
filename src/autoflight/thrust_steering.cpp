// Moves the levers to the thrust rating: for the thrust hold, and while the speed is flown on pitch.
#include "autoflight/thrust_steering.h"

#include <algorithm>

#include "autoflight/control_loops.h"
#include "autoflight/flight_log.h"
#include "autoflight/locks.h"
#include "autoflight/mode_steps.h"
#include "autoflight/state.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/sim_vars.h"

namespace corvane {
namespace {

// Brings engine 1's N1 to the rating in trp_n1_ref by sending lever events to the host. Both entry
// points sort the N1 error into a band: far below the rating the levers advance in steps, close to
// it they are trimmed. The shared global_flash_ctr paces the events and the renewal of the
// throttle lock, so both must be called continually to have their effect.
constexpr int kFullLever = 16383;
constexpr int kTrimUp = 25, kTrimDown = -50;  // lever units
constexpr double kRapidAdvanceShare = 0.55;   // of the lever's target; below it take-off and go-around hurry
constexpr double kNearIdleLever = 10;

enum class Thrust { FarLow, Low, OnRating, High };

struct N1Reading {
    double n1 = fsv.n1_1();
    double error = n1 - (trp_n1_ref - 0.1);  // the aim is just below the rating

    // With a rating of 95 the aim is 94.9: below 94.95 is Low, above 95.1 is High, and the gap
    // between them keeps the levers from hunting. kFarBelowRating must stay under 0.05, or Low
    // could not occur.
    Thrust thrust() const {
        if (error < kFarBelowRating) return Thrust::FarLow;
        if (error < 0.05) return Thrust::Low;
        return error > 0.2 ? Thrust::High : Thrust::OnRating;
    }
};

bool on_lock_phase() { return global_flash_ctr == 0 || global_flash_ctr == 8; }

// The host ignores a lever position while the throttles are locked, but takes steps.
void trim_levers(Thrust thrust, bool needs_unlock) {
    const bool up = thrust == Thrust::Low;
    if (FullThrottleLockThrustMode)
        return send_key_event(up ? KeyEvent::ThrottleIncreaseSmall : KeyEvent::ThrottleDecreaseSmall);
    // The lock comes back when the entry points renew it in phase 0 or 8.
    if (needs_unlock) unlock_throttle();
    // Below 0 lies reverse thrust.
    thr_hold_pos = std::clamp(to_int(fsv.eng1_throttle_lever_pos()) + (up ? kTrimUp : kTrimDown), 0, kFullLever);
    send_key_event(KeyEvent::ThrottleSet, to_int(thr_hold_pos));
}

// True when the levers were moved.
bool advance_levers() {
    // A rating of 95 gives 0.94 * 16383 = 15400. It is stored before the phase check, so it is
    // current even when no event goes out.
    thr_hold_pos = (trp_n1_ref - 1) / 100 * kFullLever;
    if (!on_lock_phase()) return false;
    const double lever = fsv.eng1_throttle_lever_pos();
    // The levers are far enough forward although N1 still lags; advancing further would overshoot
    // once the engine catches up.
    if (lever >= thr_hold_pos) {
        go_around_flag = 0;
        return false;
    }
    // For a target of 15400 the triple steps end at a lever position of 8470.
    const bool hurry = (go_around_flag || fsv.on_ground()) && thr_hold_pos * kRapidAdvanceShare > lever;
    for (int steps = hurry ? 3 : 1; steps > 0; --steps) send_key_event(KeyEvent::ThrottleIncrease);
    return true;
}

double steer_climb_thrust() {
    const N1Reading reading;
    const Thrust thrust = reading.thrust();
    int thr_cnd = 0;
    if (thrust == Thrust::FarLow) {
        if (global_flash_ctr == 8) send_key_event(KeyEvent::ThrottleIncrease);
        thr_cnd = 4;
    } else if (thrust != Thrust::OnRating && global_flash_ctr == 8) {
        trim_levers(thrust, true);
        thr_cnd = thrust == Thrust::Low ? 5 : 6;
    }
    trace(
        "ProcessSpdHold(4) , fsv.n1_1()=%.2f,trp_n1_ref=%.2f , trp_diff=%.2f, thr_cnd=%d,throttle_locked=%d,"
        "global_flash_ctr=%d\n",
        reading.n1, trp_n1_ref, reading.error, thr_cnd, throttle_locked, global_flash_ctr);
    return reading.error;
}

void close_levers() {
    const double lever = fsv.eng1_throttle_lever_pos();
    // Above 10 the lever steps down, from 1 to 10 it is cut to idle, and below 1 nothing is sent,
    // so a closed lever gets no further events.
    if (lever >= 1) send_key_event(lever > kNearIdleLever ? KeyEvent::ThrottleDecrease : KeyEvent::ThrottleCut);
}

}  // namespace

// Returns the N1 error in a climb, otherwise 0. A selected altitude equal to the indicated one
// counts as no climb and closes the levers.
double steer_thrust_for_speed_on_pitch() {
    if (at_arm_sampled != 1 || ap_master_sampled != 1) return 0;
    if (fsv.ap_spd_hold() != 0 || fsv.ap_mach_hold() != 0) release_host_speed_holds();
    if (on_lock_phase()) lock_throttle();
    if (alt_selected_sampled > indicated_altitude) return steer_climb_thrust();
    if (global_flash_ctr == 8) close_levers();
    return 0;
}

void ThrustHold() {
    if (on_lock_phase()) lock_throttle();
    const N1Reading reading;
    const Thrust thrust = reading.thrust();
    int thr_cnd = 0;
    if (thrust == Thrust::FarLow) {
        if (advance_levers()) thr_cnd = 1;
    } else if (thrust != Thrust::OnRating && global_flash_ctr == 0) {
        // Trims only in phase 0, whereas advance_levers acts in phases 0 and 8.
        trim_levers(thrust, throttle_locked == 1);
        thr_cnd = thrust == Thrust::Low ? 2 : 3;
    }

    if (global_flash_ctr != 0) return;
    trace("ThrustHold ------------------\n");
    trace("global_flash_2_ctr = %d\n", global_flash_2_ctr);
    trace("fsv.eng1_throttle_lever_pos() = %.1f\n", fsv.eng1_throttle_lever_pos());
    trace("thr_hold_pos = %.1f\n", thr_hold_pos);
    trace("n1_1=%.2f , trp_diff = %.2f , thr_cnd=%d\n", reading.n1, reading.error, thr_cnd);
}

}  // namespace corvane
