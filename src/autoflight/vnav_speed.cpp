// VNAV's speed for each phase of flight, and the throttle steps that hold it in the descent.
#include <algorithm>
#include <cmath>

#include "autoflight/control_loops.h"
#include "autoflight/flight_log.h"
#include "autoflight/locks.h"
#include "autoflight/mode_steps.h"
#include "autoflight/speed_history.h"
#include "autoflight/state.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "gnlu/state.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "navdb/great_circle.h"

namespace corvane {
namespace {

// Serves two checks: set_vnav_spd() leaves an already sent speed alone while the active leg is at
// least this far away, and fly_cruise() takes up a leg's speed once the bod_pos leg is nearer than
// this.
constexpr double kSpeedGateNm = 35;
constexpr double kSlowDownNm = 10;                                    // before a crossing
constexpr double kNoCrossingNm = 999;                                 // beyond every threshold
constexpr double kDescentMachAlt = 30000;                             // ft
// Near the target altitude the host's own speed hold takes over: in a climb from 400 ft below the
// crossing altitude, in a descent within 300 ft either side of the selected one.
constexpr double kClimbHandOverGap = 400, kDescentHandOverGap = 300;  // ft
constexpr double kSpoilersOut = 1000;

constexpr char kDragRequired[] = "DRAG REQUIRED";
constexpr double kDragMessageSeconds = 60;
constexpr double kDragMargin = 10;  // kt
constexpr int kDragLookAheadCalls = 1080;

// ---- The descent's throttle steps

enum class Lever { Stay, Up, Down };

struct ThrottleStep {
    Lever lever;
    int code;  // for the log
};

// Away from the target speed the levers seek a trend of `closing_trend` toward it.
struct SpeedBand {
    double closing_trend;  // kt per call
    // Log codes, named for the side of the target speed (fast above, slow below) and the lever
    // movement. They reach only the trace, and their sign steers nothing.
    int fast_down, fast_up, fast_steady, slow_up, slow_down, slow_steady;
};

// Used for errors above 12 kt, from 6 to 12 kt, and above 1.5 but below 6 kt, in this order. The
// further off the speed, the quicker the closing trend that is sought.
constexpr SpeedBand kFarOff{0.35, 41, 42, 40, 43, 44, -44};
constexpr SpeedBand kWellOff{0.04, 1, 2, -2, 3, 4, -4};
constexpr SpeedBand kALittleOff{0.03, 5, 6, -6, 7, 8, -8};

ThrottleStep step_on_speed(double trend) {
    if (trend < -0.01) return {Lever::Up, 9};
    if (trend > 0.01) return {Lever::Down, 10};
    if (trend < -0.005) return {Lever::Up, 11};
    if (trend > 0.005) return {Lever::Down, 12};
    return {Lever::Stay, -12};
}

ThrottleStep choose_throttle_step() {
    const double excess = aircraft::ias - fsv.ap_spd_hold_var(), error = std::abs(excess), trend = t_gsp_diff_avg;
    if (error <= 1.5) return step_on_speed(trend);

    const bool far_off = error > 12;
    const SpeedBand& band = far_off ? kFarOff : error >= 6 ? kWellOff : kALittleOff;
    // Below the target the signs turn round: the speed should rise at the closing trend, so a
    // slower rise adds thrust and a quicker one takes it off.
    if (excess < 0) {
        if (trend < band.closing_trend) return {Lever::Up, band.slow_up};
        if (trend > band.closing_trend) return {Lever::Down, band.slow_down};
        return {Lever::Stay, band.slow_steady};
    }
    if (trend > -band.closing_trend) return {Lever::Down, band.fast_down};
    if (!(trend < -band.closing_trend)) return {Lever::Stay, band.fast_steady};
    // No thrust against the airbrake.
    if (far_off && std::max(fsv.spoiler_left_pos(), fsv.spoiler_right_pos()) >= kSpoilersOut) return {Lever::Stay, 0};
    return {Lever::Up, band.fast_up};
}

int step_throttles() {
    const ThrottleStep step = choose_throttle_step();
    if (step.lever == Lever::Up) send_key_event(KeyEvent::ThrottleIncreaseSmall);
    // Engine 1's lever stands for them all. No decrease is sent once it is at 0 or below.
    if (step.lever == Lever::Down && fsv.eng1_throttle_lever_pos() > 0) send_key_event(KeyEvent::ThrottleDecreaseSmall);
    return step.code;
}

// The host's airspeed and Mach holds are switched off because they would work the same levers as
// the steps here.
void take_throttles_from_host() {
    if (fsv.ap_spd_hold() != 0) {
        send_key_event(KeyEvent::AirspeedHoldOff);
        trace("KEY_AP_AIRSPEED_OFF: #2\n");
    }
    if (fsv.ap_mach_hold() != 0) send_key_event(KeyEvent::MachHoldOff);
    if (global_flash_2_ctr == 0) lock_throttle_for_descent();
}

constexpr int kSpeedTypeIas = 1;

// Only an airspeed is ever held; the throttles step only for that speed type.
void ProcessVnavDescentSpdHold(int speed_type) {
    if (pause_latch == 1 || slew_latch == 1) return;
    const double above = indicated_altitude - alt_selected_sampled;
    trace("ProcessVnavDescentSpdHold()-1 , plane_alt=%.1f, apalt==%.1f,diff=%.1f\n", indicated_altitude,
          alt_selected_sampled, above);
    trace("ProcessVnavDescentSpdHold()-2 , plane_alt=%.1f, apalt==%.1f,diff=%.1f\n", indicated_altitude,
          alt_selected_sampled, std::abs(above));
    // With 10,000 ft selected, the host holds the speed at 10,299 ft and the lever steps hold it
    // at 10,300. The early return also keeps these calls out of the speed history.
    if (std::abs(above) < kDescentHandOverGap) {
        if (fsv.ap_spd_hold() == 0) send_key_event(KeyEvent::AirspeedHoldOn);
        return;
    }

    take_throttles_from_host();
    trace("ProcessVnavDescentSpdHold() ------------------\n");
    trace("global_flash_2_ctr = %d\n", global_flash_2_ctr);
    trace("global_flash_ctr = %d\n", global_flash_ctr);
    trace("fsv.eng1_throttle_lever_pos() = %.1f\n", fsv.eng1_throttle_lever_pos());
    trace("thr_hold_pos = %.1f,spdtype=%d\n", thr_hold_pos, speed_type);
    trace("throttle_locked = %d\n", throttle_locked);

    push_ias_history(fsv.airspeed());
    // The speed history gets a sample on each call that comes this far, but the levers move only
    // at two counts of global_flash_ctr, which leaves the engines time to respond between steps.
    const bool step_phase = global_flash_ctr == 0 || global_flash_ctr == 8;
    const int code = step_phase && speed_type == kSpeedTypeIas ? step_throttles() : 0;
    trace("ProcessVnavDescentSpdHold()-2 ------------------\n");
    trace("v_vs_chg = %d\n", code);
}

// ---- The crossing ahead

bool speed_limit_altitude_comes_first() { return indicated_altitude > DescAltRest && DescAltRest >= cross_at_elev; }

// NM flown before the altitude is reached at the present rate.
double range_to_altitude(double altitude) {
    // From 14,000 ft to 10,000 at 2000 ft/min takes 2 minutes, which at 300 kt is 10 NM. The
    // rate's sign is dropped, and a zero rate returns kNoCrossingNm instead of dividing by zero.
    const int rate = std::abs(to_int(vs_sampled));
    return rate == 0 ? kNoCrossingNm : (indicated_altitude - altitude) / rate * (fms_ground_speed / 60);
}

bool descending_to_crossing() {
    const bool by_ias =
        indicated_altitude < kMachChangeoverAlt || (cross_at_elev >= kMachChangeoverAlt && init_tod == 1);
    return vnav == 1 && tod == 1 && by_ias && indicated_altitude > std::min(cross_at_elev, DescAltRest) + 300;
}

// Asks for drag only if the aircraft is more than 10 kt fast now and the trend will not cure it.
// With 250 kt sent the limit is 260: at 265 kt and a trend of -0.01 the look-ahead gives 265 -
// 10.8 = 254.2, so no message.
bool drag_needed() {
    const double limit = vnav_last_set_spd + kDragMargin;
    return l_cross_at_range < kSlowDownNm && aircraft::ias > limit &&
           aircraft::ias + t_gsp_diff_avg * kDragLookAheadCalls > limit;
}

// A minute on and a minute off, for as long as drag is needed.
void update_drag_message() {
    const double now = fsv.elapsed_seconds();
    if (now - drag_msg_time <= kDragMessageSeconds) return;
    // The scratchpad itself records whether the message is up. Any other text there counts as not
    // shown and is replaced when drag is needed.
    const bool shown = gnlu_scratchpad_msg == kDragRequired;
    if (!shown && !drag_needed()) return;
    gnlu_scratchpad_msg = shown ? "" : kDragRequired;
    drag_msg_time = to_int(now);
}

void watch_drag() {
    if (!descending_to_crossing()) {
        l_cross_at_range = kNoCrossingNm;
        return;
    }
    l_cross_at_elev = speed_limit_altitude_comes_first() ? DescAltRest : cross_at_elev;
    l_cross_at_range = range_to_altitude(l_cross_at_elev);
    if (FmcDispDragReqMsg == 1) update_drag_message();
}

// ---- Speeds by phase

void send_speed(double ias) {
    send_key_event(KeyEvent::AirspeedSet, to_int(ias));
    vnav_last_set_spd = ias;
}

void send_mach(double mach) {
    if (mach == vnav_mach_sent) return;
    // 0.58 x 100 falls just short of 58.
    send_key_event(KeyEvent::MachSet, to_int(mach * 100 + 1e-6));
    vnav_mach_sent = mach;
}

// The keys go out only if the last sample shows the hold off, so a hold already running is not
// disturbed on every pass.
void have_host_hold_ias() {
    if (ap_spd_hold_sampled != 0) return;
    send_key_event(KeyEvent::MachHoldOff);
    send_key_event(KeyEvent::AirspeedHoldOn);
}

void have_host_hold_mach(const char* log_line = "") {
    if (ap_mach_hold_sampled != 0) return;
    send_key_event(KeyEvent::AirspeedHoldOff);
    trace("%s", log_line);
    send_key_event(KeyEvent::MachHoldOn);
}

bool above_changeover() { return indicated_altitude >= kMachChangeoverAlt; }

double distance_to(const RouteLeg& leg) { return gc_dist(aircraft::lat, aircraft::lon, leg.lat, leg.lon); }

// Null when no leg restricts the climb speed.
const RouteLeg* climb_speed_leg() {
    if (wpt_dist >= 0 && has_speed_restriction(FlightPlan[stpos])) return &FlightPlan[stpos];
    const RouteLeg& ahead = FlightPlan[bod_pos];
    return has_speed_restriction(ahead) && ahead.ias > 50 && dist_to_toc >= distance_to(ahead) ? &ahead : nullptr;
}

void choose_climb_speed() {
    const RouteLeg* leg = climb_speed_leg();
    // With a limit of 250 kt below 10,000 ft and a climb speed of 290, 250 is sent until 9,975 ft.
    // A leg speed of 210 is already below the limit and is sent as it stands.
    if (indicated_altitude < ClbAltRest - 25 && (leg ? leg->ias : climb_ias) > ClbSpdRest) {
        send_speed(ClbSpdRest);
        clb_spd_rest_active = 1;
    } else if (leg) {
        send_speed(leg->ias);
    } else if (init_toc == 0) {
        above_changeover() ? send_mach(climb_mach) : send_speed(climb_ias);
    }
}

// The speed is chosen first, because the target_ias set further down is the value that
// send_speed() recorded. Close to the crossing altitude the host holds the speed; lower down
// ProcessSpdHold() flies it.
void fly_climb() {
    choose_climb_speed();
    if (indicated_altitude >= cross_at_elev - kClimbHandOverGap)
        return above_changeover() ? have_host_hold_mach("KEY_AP_AIRSPEED_OFF: #5\n") : have_host_hold_ias();

    if (above_changeover()) {
        target_mach = climb_mach;
    } else {
        target_mach = 0;
        // A step climb sends no speed of its own; it keeps the one that the executive set.
        if (vnav_last_set_spd != kNothingSent) target_ias = vnav_last_set_spd;
    }
    ProcessSpdHold();
}

void fly_cruise() {
    const RouteLeg& leg = FlightPlan[stpos];
    if (distance_to(FlightPlan[bod_pos]) < kSpeedGateNm && has_speed_restriction(leg)) return send_speed(leg.ias);

    // A commanded descent of 100 ft/min or more is flown by airspeed, even above the changeover
    // altitude.
    const bool descending = fsv.ap_vs_hold_var() <= -100;
    if (above_changeover() && !descending) {
        have_host_hold_mach();
        send_mach(cruise_mach);
    } else {
        have_host_hold_ias();
        send_speed(cruise_ias);
    }
}

// The aircraft does not speed up again after a restriction.
void keep_descent_speed_below(double ias) {
    // With 280 kt planned, a 250 kt leg lowers both the descent and the cruise speed to 250; a 290
    // kt leg changes neither.
    if (descent_ias > ias) descent_ias = cruise_ias = to_int(ias);
}

void descend_at(double ias) {
    send_speed(ias);
    ProcessVnavDescentSpdHold(kSpeedTypeIas);
}

// The first case that applies wins: the leg's speed near its crossing, the speed limit near or
// below its altitude, the descent Mach from 30,000 ft up, then the descent airspeed. Only the Mach
// case leaves the speed to the host without calling ProcessVnavDescentSpdHold().
void fly_descent() {
    const bool limit_first = speed_limit_altitude_comes_first();
    l_cross_at_elev = limit_first ? DescAltRest : cross_at_elev;
    l_cross_at_range = limit_first ? range_to_altitude(DescAltRest) : vnav_target_dist;
    const bool limit_near = l_cross_at_range < kSlowDownNm && DescAltRest >= cross_at_elev;

    const RouteLeg& leg = FlightPlan[stpos];
    if (wpt_dist > 0 && l_cross_at_range <= kSlowDownNm && l_cross_at_elev == cross_at_elev &&
        has_speed_restriction(leg)) {
        // Where both apply, the lower of the leg's speed and the limit is flown. The limit does
        // not alter descent_ias, but a leg's speed does.
        if (limit_near && leg.ias > DescSpdRest) return descend_at(DescSpdRest);
        keep_descent_speed_below(leg.ias);
        return descend_at(leg.ias);
    }
    if (descent_ias > DescSpdRest && (limit_near || indicated_altitude < DescAltRest)) return descend_at(DescSpdRest);
    if (indicated_altitude >= kDescentMachAlt) {
        send_mach(descent_mach);
        return have_host_hold_mach("KEY_AP_AIRSPEED_OFF: #4\n");
    }
    const RouteLeg& bottom = FlightPlan[bod_pos];
    // The ranges are equal when the crossing, not the speed-limit altitude, was taken as the next
    // one above, since the value was copied.
    if (l_cross_at_range == vnav_target_dist && vnav_target_dist < kSlowDownNm && has_speed_restriction(bottom))
        keep_descent_speed_below(bottom.ias);
    descend_at(descent_ias);
}

void fly_phase_speed() {
    RouteLeg& leg = FlightPlan[stpos];
    // The default is written into the flight plan itself, so later passes find it there as the
    // leg's speed.
    if (stpos == flight_plan_last && leg.ias == kNoRestriction) leg.ias = std::min<double>(descent_ias, DescSpdRest);
    if (leg.alt == kNoRestriction || leg.ias == kNoRestriction) return;

    if (tod == 1 || init_tod == 1) {
        fly_descent();
    } else if (toc != 0) {
        fly_cruise();
    } else {
        fly_climb();
    }
}

}  // namespace

void set_vnav_spd() {
    watch_drag();
    // Once a speed has been sent, a leg 40 NM away is left alone unless vnav_activate or the panel
    // asks for a new pass. forget_vnav_speeds() and ActivateVnav() also reopen the way by clearing
    // the flag.
    if (wpt_dist >= kSpeedGateNm && !vnav_activate && vnav_set_spd_flag && !panel_vnav_activate) return;

    if (FlightPlan.has(stpos) && vnav == 1 && fms_fpln_active >= kRouteActive) {
        // With both counters at 0, a descent pass started from the panel can lock the throttles
        // and make its first lever step at once.
        if (panel_vnav_activate) global_flash_ctr = global_flash_2_ctr = 0;
        fly_phase_speed();
        vnav_set_spd_flag = 1;
    }
    panel_vnav_activate = 0;
}

}  // namespace corvane
