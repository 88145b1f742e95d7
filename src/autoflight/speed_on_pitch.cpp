// Speed on pitch: holds a speed by commanding the host's vertical speed, and hands over near the target altitude.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "autoflight/control_loops.h"
#include "autoflight/flight_log.h"
#include "autoflight/locks.h"
#include "autoflight/mode_steps.h"
#include "autoflight/modes.h"
#include "autoflight/speed_history.h"
#include "autoflight/state.h"
#include "autoflight/thrust_steering.h"
#include "classic/state.h"
#include "fms/samples.h"
#include "frame/sim_vars.h"
#include "frame/state.h"

namespace corvane {
namespace {

// Heights from the target altitude, ft
constexpr double kArrivedGap = 90, kHandOverGap = 500, kGentleClimbGap = 700, kGentleDescentGap = 500;
constexpr double kAltHoldGap = 35;
// Vertical speeds, ft/min
constexpr double kMinClimb = 100, kMaxVs = 8500, kGentleVs = 1800, kHandOverVs = 700;
// Speeds, kt
constexpr double kAimAboveTarget = 0.5, kMinTargetIas = 160, kMaxTargetIas = 320, kMaxTargetIasHigh = 300;
constexpr double kHighAltitude = 30000;  // ft
constexpr double kHighDragFlaps = 17;    // deg
// The host's target altitudes for a classic climb or descent with no altitude armed.
constexpr int kOpenClimbAlt = 99000, kOpenDescentAlt = 0;

constexpr int kHistory = 16;  // samples in ias_lst

double last_tick = -1;

struct Speed {
    double ias;
    double error;  // kt, either way
    double trend;  // kt per call, positive accelerating

    bool fast() const { return ias > target_ias + kAimAboveTarget; }
};

// What a rule adds to the present vertical speed, and the rule's code for the log.
struct Correction {
    double change;
    int code;
    int boosted_code = 0;
};

constexpr int kDivingOffSpeed = 402, kDivingOffSpeedWithFlaps = 1402;
constexpr int kClimbCancelled = 601;

double altitude_gap() { return std::abs(alt_selected_sampled - indicated_altitude); }
bool target_above() { return alt_selected_sampled > indicated_altitude; }

// The trend counts in calls, so a second call within a tick would halve it.
bool begin_call() {
    if (altitude_gap() < kArrivedGap || pause_latch == 1 || slew_latch == 1) return false;
    const double tick = fsv.tick18();
    return std::exchange(last_tick, tick) != tick;
}

Speed sample_speed() {
    const double ias = fsv.airspeed();
    spd_hold_error = std::abs(ias - (target_ias + kAimAboveTarget));

    for (int i = 0; i < kHistory; ++i)
        if (ias_lst[i] == 0) ias_lst[i] = ias;  // never filled
    const double lost = push_ias_history(ias);
    for (int i = kHistory; i > 0; --i) trace("*** LST- ias_lst[%d] =%.4f\n", i, ias_lst[i - 1]);
    trace("*** TOT- ias_diff_tot =%.4f  t_gsp_diff_avg=%.4f\n\n", lost, t_gsp_diff_avg);
    return {ias, spd_hold_error, t_gsp_diff_avg};
}

void settle_target_speed() {
    const double limit = indicated_altitude < kHighAltitude ? kMaxTargetIas : kMaxTargetIasHigh;
    if (target_mach <= 0) {
        target_ias = std::clamp(target_ias, kMinTargetIas, limit);
        return;
    }
    const double equivalent = mach_sampled > 0 ? aircraft::ias / mach_sampled * ap_mach_bug : NAN;
    if (std::isfinite(equivalent)) {
        target_ias = equivalent;
        send_key_event(KeyEvent::AirspeedSet, to_int(target_ias));
    }
    if (target_ias > limit) {
        target_ias = limit;
        send_key_event(KeyEvent::AirspeedSet, to_int(target_ias));
    }
}

void send_vs(double vs) {
    if (!std::isfinite(vs)) return;
    spd_hold_vs = vs;
    send_key_event(KeyEvent::VerticalSpeedSet, to_int(vs));
}

// A steep trend overrides the tables.
std::optional<Correction> steep_trend_correction(const Speed& speed) {
    const bool flaps = fsv.flaps_angle() >= kHighDragFlaps;
    const double far_limit = flaps ? 3.2 : 1.6, near_limit = flaps ? 1.6 : 0.6;
    if (speed.error > 15 && speed.trend > far_limit) return Correction{1200, flaps ? 1399 : 399};
    if (speed.error > 15 && speed.trend < -far_limit) return Correction{-1200, flaps ? 1400 : 400};
    if (speed.error <= 12 && speed.trend > near_limit) return Correction{1000, flaps ? 1401 : 401};
    if (speed.error <= 15 && speed.trend < -near_limit)
        return Correction{-1000, flaps ? kDivingOffSpeedWithFlaps : kDivingOffSpeed};
    return {};
}

// It is flown only when it leads toward the target altitude.
void send_steep_correction(Correction correction) {
    if ((correction.change > 0) != target_above()) return;
    g_vs_chg = correction.code;
    send_vs(vs_sampled + correction.change);
}

// ---- The proportional tables. The first row whose error band, side of the target speed and trend band all hold
// decides; a row adds base + gain x |trend| to the present vertical speed, and where a trend band allows no negative
// trend, |trend| is the trend itself. `kRest` is what the rows above it leave, a value that is not a number included.

struct Band {
    double low, high;
    bool low_closed = false, high_closed = false, rest = false;

    constexpr bool holds(double value) const {
        if (rest) return true;
        return (low_closed ? value >= low : value > low) && (high_closed ? value <= high : value < high);
    }
};

constexpr double kEndless = std::numeric_limits<double>::infinity();
constexpr Band above(double low) { return {low, kEndless, false, true}; }
constexpr Band below(double high) { return {-kEndless, high, true, false}; }
constexpr Band between(double low, double high) { return {low, high}; }
constexpr Band over_up_to(double low, double high) { return {low, high, false, true}; }
constexpr Band from_below(double low, double high) { return {low, high, true, false}; }
constexpr Band kRest{.low = -kEndless, .high = kEndless, .rest = true};

enum class Side { Fast, Slow, Either };

struct Rule {
    Band error;
    Side side;
    Band trend;
    double base, gain;  // ft/min, and ft/min per kt per call
    int code;
    int boosted_code = 0;  // the code of the boosted climb, on the two rows that may be boosted
};

using enum Side;

// The error is the speed error less 0.5 kt.
constexpr Rule kClimbRules[] = {
    {above(8), Fast, above(-0.3), 200, 1875, 31},
    {above(8), Fast, below(-0.4), -100, -1250, 32},
    {above(8), Fast, kRest, 0, 0, 33},
    {above(8), Slow, below(0), -300, -2250, 34},
    {above(8), Slow, from_below(0, 0.3), -100, -1250, 34},
    {above(8), Slow, above(0.4), 100, 1250, 35},
    {above(8), Slow, kRest, 0, 0, 36},
    {over_up_to(0.75, 8), Fast, above(-0.05), 200, 1875, 1, 101},
    {over_up_to(0.75, 8), Fast, below(-0.15), -100, -1875, 2},
    {over_up_to(0.75, 8), Fast, kRest, 0, 0, 3},
    {over_up_to(0.75, 8), Slow, below(0), -400, -2500, 4},
    {over_up_to(0.75, 8), Slow, from_below(0, 0.05), -100, -1875, 4},
    {over_up_to(0.75, 8), Slow, above(0.15), 100, 1875, 5},
    {over_up_to(0.75, 8), Slow, kRest, 0, 0, 6},
    {kRest, Either, below(-0.01), -300, -2500, 7},  // an error of 0.75 kt or less
    {kRest, Either, above(0.01), 100, 1875, 8, 808},
    {kRest, Either, kRest, 0, 0, 9},
};

// The error is the speed error itself. `slowing_gain` is how hard the nose goes down when the aircraft is a little slow
// and still slowing, where the series differ.
constexpr std::array<Rule, 16> descent_rules(double slowing_gain) {
    return {{
        {above(8), Fast, above(-0.3), 300, 1875, 311},
        {above(8), Fast, below(-0.4), -300, -1875, 312},
        {above(8), Fast, kRest, 0, 0, 313},
        {above(8), Slow, below(0.3), -300, -1875, 314},
        {above(8), Slow, above(0.4), 300, 1875, 315},
        {above(8), Slow, kRest, 0, 0, 316},
        {between(0.75, 8), Fast, above(-0.05), 100, 1875, 11},
        {between(0.75, 8), Fast, below(-0.15), -100, -1875, 12},
        {between(0.75, 8), Fast, kRest, 0, 0, 13},
        {between(0.75, 8), Slow, below(0), -600, -slowing_gain, 14},
        {between(0.75, 8), Slow, from_below(0, 0.05), -100, -1875, 14},
        {between(0.75, 8), Slow, above(0.15), 100, 1875, 15},
        {between(0.75, 8), Slow, kRest, 0, 0, 16},
        {kRest, Either, below(-0.02), -100, -1875, 17},  // an error of 0.75 kt or less, or of 8 kt exactly
        {kRest, Either, above(0.02), 100, 1875, 18},
        {kRest, Either, kRest, 0, 0, 19},
    }};
}

constexpr auto kDescentRules = descent_rules(10000), kClassicDescentRules = descent_rules(1875);

// Every table ends in a row that always holds. A row that keeps the vertical speed adds nothing, whatever the trend.
Correction correction(std::span<const Rule> rules, double error, const Speed& speed) {
    for (const Rule& rule : rules) {
        const bool side = rule.side == Either || (rule.side == Fast) == speed.fast();
        if (!rule.error.holds(error) || !side || !rule.trend.holds(speed.trend)) continue;
        return {rule.gain == 0 ? rule.base : rule.base + rule.gain * std::abs(speed.trend), rule.code,
                rule.boosted_code};
    }
    return {0, 0};
}

Correction climb_correction(const Speed& speed) { return correction(kClimbRules, speed.error - 0.5, speed); }

// While the engines are still spooling up to climb thrust, the nose is raised ahead of the speed that they will bring.
Correction boosted(Correction correction, const Speed& speed, double n1_error) {
    if (!correction.boosted_code) return correction;
    const double max_nose_up = 9 - 0.05 * std::max(speed.ias - 200, 0.0);
    const bool due = n1_error < kFarBelowRating && speed.trend > 0.025 && pitch_sampled > -max_nose_up &&
                     fsv.flaps_angle() == 0 && fsv.eng2_throttle_lever_pos() > 6000;
    if (!due) return correction;
    return {correction.change + 2800 - 20 * std::max(speed.ias - 190, 0.0), correction.boosted_code};
}

double corrected_vs(Correction correction) {
    g_vs_chg = correction.code;
    return vs_sampled + correction.change;
}

void send_climb(double vs) { send_vs(std::min(vs, altitude_gap() < kGentleClimbGap ? kGentleVs : kMaxVs)); }
void send_descent(double vs) { send_vs(std::max(vs, altitude_gap() < kGentleDescentGap ? -kGentleVs : -kMaxVs)); }

void forget_climb_above_target() {
    if (indicated_altitude <= alt_selected_sampled || spd_hold_vs <= 0) return;
    spd_hold_vs = 0;
    g_vs_chg = kClimbCancelled;
}

// VS hold takes its rate from vs_sampled, so that is overwritten too.
void ease_vs_for_hand_over() {
    if (std::abs(spd_hold_vs) <= kHandOverVs) return;
    // The log marks a climb's hand-over 7 and a descent's 8.
    send_vs(std::copysign(kHandOverVs, spd_hold_vs));
    trace("#%d KEY_AP_VS_VAR_SET_ENGLISH - %.0f", spd_hold_vs > 0 ? 7 : 8, spd_hold_vs);
    vs_sampled = spd_hold_vs;
}

enum class Autothrottle { TakesOver, Absent };

void hand_over(Autothrottle autothrottle) {
    ease_vs_for_hand_over();
    if (!flch) {
        unlock_throttle();
        sync_speed_mode_select();
        return send_host_speed_hold();
    }
    flch = vs_hold_mode = spd_hold_mode = 0;
    spd_hold_vs_active = 1;
    if (autothrottle == Autothrottle::TakesOver) toggle_spd_hold();
    if (std::abs(indicated_altitude - alt_window_val) <= kAltHoldGap) {
        toggle_alt_hold(to_int(alt_window_val));
    } else {
        toggle_vs_hold();
    }
}

void end_call(bool captures, Autothrottle autothrottle) {
    forget_climb_above_target();
    if (captures && altitude_gap() < kHandOverGap) {
        hand_over(autothrottle);
    } else if (fsv.althold() == 0) {
        // The host flies a vertical speed only under its altitude hold.
        send_key_event(KeyEvent::AltitudeHoldOn);
    }
    if (++spd_hold_cycle > 17) spd_hold_cycle = 0;
}

// ---- The classic series. With no altitude armed the speed comes first, and the host's target is moved out of the way.

void move_host_target(int altitude) {
    send_key_event(KeyEvent::AltitudeSet, altitude);
    alt_selected_sampled = altitude;
}

void climb_classic(const Speed& speed) {
    const double vs = corrected_vs(climb_correction(speed));
    if (alt_arm_state == 1) return send_climb(std::max(vs, kMinClimb));
    if (vs < -50) move_host_target(kOpenDescentAlt);
    send_climb(vs);
}

void descend_classic(const Speed& speed) {
    const double vs = corrected_vs(correction(kClassicDescentRules, speed.error, speed));
    if (vs != 0 && alt_arm_state == 0) {
        const double window_above = alt_window_val - indicated_altitude;
        if (window_above != 100) move_host_target(window_above > 100 ? kOpenClimbAlt : kOpenDescentAlt);
        send_vs(std::max(vs, -kMaxVs));
    } else {
        send_descent(vs);
    }
    trace("#6B KEY_AP_VS_VAR_SET_ENGLISH - %.0f (g_vs_chg=%d)\n", spd_hold_vs, g_vs_chg);
}

}  // namespace

double push_ias_history(double ias) {
    const double lost = ias_lst[kHistory - 1] - ias_lst[0];
    for (int i = kHistory - 1; i > 0; --i) ias_lst[i] = ias_lst[i - 1];
    ias_lst[0] = ias;
    t_gsp_diff_avg = -lost / 14;
    return lost;
}

void ProcessSpdHold() {
    if (!begin_call()) return;
    const double n1_error = steer_thrust_for_speed_on_pitch();
    const Speed speed = sample_speed();
    settle_target_speed();
    trace("PROCSPD *** - diff=%.4f , t_gsp_diff_avg=%3.4f  flaps=%.1f, APALT=%.0f\n\n", speed.error, speed.trend,
          fsv.flaps_angle(), alt_selected_sampled);

    g_vs_chg = 0;
    if (const auto steep = steep_trend_correction(speed)) {
        send_steep_correction(*steep);
    } else if (target_above()) {
        send_climb(std::max(corrected_vs(boosted(climb_correction(speed), speed, n1_error)), kMinClimb));
        trace("#5 KEY_AP_VS_VAR_SET_ENGLISH - %.0f\n", spd_hold_vs);
    } else {
        send_descent(corrected_vs(correction(kDescentRules, speed.error, speed)));
        trace("#6A KEY_AP_VS_VAR_SET_ENGLISH - %.0f (g_vs_chg=%d)\n", spd_hold_vs, g_vs_chg);
    }
    end_call(true, Autothrottle::TakesOver);
}

void ProcessSpdHoldClassic() {
    if (!begin_call()) return;
    const Speed speed = sample_speed();
    settle_target_speed();
    trace("PROCSPD *** - diff=%.4f , t_gsp_diff_avg=%3.4f  flaps=%.1f, APALT=%.0f, fl_ias=%.0f, target_ias=%.0f\n\n",
          speed.error, speed.trend, fsv.flaps_angle(), alt_selected_sampled, speed.ias, target_ias);

    g_vs_chg = 0;
    if (const auto steep = steep_trend_correction(speed)) {
        send_steep_correction(*steep);
        if (steep->code == kDivingOffSpeed || steep->code == kDivingOffSpeedWithFlaps)
            send_vs(target_above() ? std::max(spd_hold_vs, 0.0) : std::min(spd_hold_vs, 0.0));
    } else if (target_above()) {
        climb_classic(speed);
    } else {
        descend_classic(speed);
    }
    end_call(alt_arm_state == 1, Autothrottle::Absent);
}

}  // namespace corvane
