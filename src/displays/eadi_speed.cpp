// The left side of the EADI: speed tape, limits, trend, bugs and the rolling readout.
#include <algorithm>
#include <array>

#include "autoflight/performance.h"
#include "autoflight/state.h"
#include "base/number.h"
#include "base/text.h"
#include "displays/eadi.h"
#include "fms/samples.h"
#include "link/sim_vars.h"
#include "link/state.h"

namespace corvane {
namespace {

using aircraft::ias;

constexpr double kTapeScale = 2.6, kBugScale = 2.72;  // units a knot
constexpr int kLowestSpeed = 30;                      // kt
constexpr int kTapeReach = 114;                       // a limit bar further from the index is off the tape
constexpr int kBarPitch = 12;

std::array<double, 15> eadi_speed_history{};  // kt, one reading a redraw, newest first

struct SpeedLimits {
    bool shown;               // not near the ground
    double vmo;               // kt
    double minimum, caution;  // kt
};

SpeedLimits speed_limits() {
    const double minimum = CalcRefSpeed() + 5;
    return {ra_ft_sampled > 200, fsv.barber_pole() / 128, minimum, 1.1 * minimum};
}

int bug_y(double speed) { return to_int((ias - speed) * kBugScale); }

void draw_fast_slow(const EadiScreen& screen) {
    screen.text(14, screen.white, -100, -58, "F");
    screen.text(12, screen.white, -100, 58, "S");
    for (const int y : {-40, 40}) screen.line(screen.white, -90, y, -98, y);
    screen.canvas.polygon({screen.white, 2}, {{-91, 0}, {-95, -6}, {-99, 0}, {-95, 6}});
    const double slow_by = ap_spdbug - ias;
    if (std::abs(slow_by) < 50) screen.canvas.rectangle({screen.magenta, 2}, {-100, to_int(slow_by / 1.25) - 4, 12, 8});
}

void draw_scale(const EadiScreen& screen) {
    const int whole = to_int(ias), top = std::max(whole, kLowestSpeed);
    for (int speed = std::max(top - 50, kLowestSpeed); speed <= top + 84; ++speed) {
        if (speed % 10 != 0) continue;
        const double y = (top - speed + (ias - whole)) * kTapeScale;
        screen.line(screen.white, -105, y, -112, y);
        if (speed % 20 == 0) screen.text(14, screen.white, -140, y - 4, format("%03d", speed));
    }
}

// `direction` is -1 up the tape, 1 down.
void draw_red_bars(const EadiScreen& screen, double first_y, int direction, int count) {
    const int first_on_tape = std::max(0, to_int((-direction * first_y - kTapeReach) / kBarPitch));
    for (int bar = first_on_tape; bar < std::min(count, first_on_tape + 21); ++bar) {
        const double y = first_y + direction * kBarPitch * static_cast<double>(bar);
        if (std::abs(y) < kTapeReach) screen.line(screen.red, -99, y, -104, y, 7);
    }
}

int placard_speed(double flaps) {
    const int placard = flaps >= 32 ? 150 : flaps >= 29 ? 170 : flaps >= 23 ? 185 : flaps >= 17 ? 215 : 0;
    return fsv.gear_nose_pos() > 1000 ? std::max(placard, 210) : placard;
}

void draw_high_limits(const EadiScreen& screen, double vmo) {
    const double flaps = fsv.flaps_angle();
    const int placard = placard_speed(flaps);
    if (!(std::abs(vmo - ias) < 140 || placard - ias < 140)) return;
    const int vmo_y = bug_y(vmo), placard_y = bug_y(placard);
    if (flaps >= 18 && placard_y > vmo_y) {
        screen.line(screen.amber, -101, vmo_y + 3, -101, placard_y);
        screen.line(screen.amber, -100, placard_y, -105, placard_y);
    }
    const int bars = to_int((ias + 70 - vmo) / 4.5);
    draw_red_bars(screen, vmo_y, -1, bars < 0 ? 30 : bars);
}

void draw_low_limits(const EadiScreen& screen, const SpeedLimits& limits) {
    if (!(std::abs(limits.minimum - ias) < 140)) return;
    const double minimum_y = (ias - limits.minimum) * kBugScale;
    const int caution_y = bug_y(limits.caution);
    screen.line(screen.amber, -101, minimum_y, -101, caution_y);
    screen.line(screen.amber, -100, caution_y, -104, caution_y);
    draw_red_bars(screen, minimum_y, 1, 30);
}

void draw_index_and_bug(const EadiScreen& screen) {
    screen.line(screen.green, -95, 0, -175, 0);
    const int y = bug_y(ap_spdbug);
    screen.canvas.fill_polygon(screen.cyan, {{-105, y}, {-97, y - 6}, {-97, y + 6}});
}

// Takes a reading. Returns the speed predicted for 180 redraws, or ten seconds, from now.
double draw_trend(const EadiScreen& screen) {
    const double reading = fsv.airspeed();
    const double loss = (eadi_speed_history.back() - eadi_speed_history.front()) / 14 * 180;
    std::shift_right(eadi_speed_history.begin(), eadi_speed_history.end(), 1);
    eadi_speed_history.front() = reading;
    const double tip = loss * kBugScale;
    screen.line(screen.magenta, -108, 0, -108, tip > 50 ? 58 : std::max(-58.0, tip));
    return reading - loss;
}

void draw_v_speeds(const EadiScreen& screen) {
    if (v1 > 0) {
        const int y = bug_y(v1);
        screen.line(screen.magenta, -105, y, -99, y);
        screen.text(14, screen.magenta, -99, y - 4, "1");
    }
    if (vcross > 0) {
        const int y = bug_y(vcross);
        screen.line(screen.white, -105, y, -95, y);
        screen.line(screen.white, -99, y - 4, -99, y + 4);
    }
    if (vdot > 0) {
        const int y = bug_y(vdot);
        screen.line(screen.white, -105, y, -101, y);
        screen.canvas.fill_ellipse(screen.white, {-101, y - 3, 6, 6});
    }
}

Color readout_color(const EadiScreen& screen, const SpeedLimits& limits, double predicted) {
    if (!limits.shown) return screen.green;
    if (ias > limits.vmo || ias < limits.minimum) return screen.red;
    return predicted > limits.vmo || predicted < limits.caution ? screen.amber : screen.green;
}

void draw_drums(const EadiScreen& screen, Color color) {
    const std::string figures = format("%6.2f", std::min(ias, 999.0));
    const auto digit = [&](int place) { return is_digit(figures[place]) ? figures[place] - '0' : 0; };
    const int tens = digit(1), units = digit(2);
    const int offset = 2 * digit(4) - 5;
    for (int step = -2; step <= 2; ++step) {
        screen.text(19, color, -124, offset - 18 * step, format("%d", (units + step + 10) % 10));
    }
    const auto draw_place = [&](int place, int x, bool carrying) {
        if (carrying) screen.text(18, color, x, offset - 18, format("%d", (digit(place) + 1) % 10));
        screen.text(18, color, x, carrying ? offset : -5, mid(figures, place, 1));
    };
    draw_place(1, -134, units == 9);
    draw_place(0, -143, units == 9 && tens == 9);
}

void draw_readout(const EadiScreen& screen, Color color) {
    constexpr RectF kWindow{-140, -16, 28, 32};
    screen.canvas.fill_rectangle(screen.black, kWindow);
    screen.canvas.clip(kWindow);
    ias >= kLowestSpeed ? draw_drums(screen, color) : screen.text(19, screen.white, -143, -8, "---");
    screen.canvas.reset_clip();
}

}  // namespace

void draw_eadi_speed(const EadiScreen& screen) {
    if (classic_series) return draw_fast_slow(screen);
    const SpeedLimits limits = speed_limits();
    screen.canvas.fill_rectangle(screen.tape, {-140, -110, 35, 220});
    screen.line(screen.white, -105, -110, -105, 110);
    screen.canvas.clip({-140, -110, 48, 220});
    draw_scale(screen);
    if (limits.shown) {
        draw_high_limits(screen, limits.vmo);
        draw_low_limits(screen, limits);
    }
    draw_index_and_bug(screen);
    const double predicted = draw_trend(screen);
    draw_v_speeds(screen);
    screen.canvas.reset_clip();
    draw_readout(screen, readout_color(screen, limits, predicted));
}

void draw_eadi_speed_texts(const EadiScreen& screen) {
    screen.text(13, screen.cyan, -90, -110, format("%3.0f", ap_spdbug));
    if (mach_sampled >= 0.4) {
        // Decided after rounding, or Mach 0.9996 would read ".1000".
        const bool subsonic = mach_sampled < 0.9995;
        screen.text(15, screen.green, -142, 115,
                    subsonic ? format("M.%3.0f", mach_sampled * 1000) : format("M%.3f", mach_sampled));
    }
    if (!classic_series && v1 > 0 && ias < v1 + 15.0) screen.text(14, screen.magenta, -140, 97, format("%d", v1));
}

}  // namespace corvane
