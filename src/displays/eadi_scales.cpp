// The right and lower parts of the EADI: vertical speed, beam and track deviation, radio and decision height.
#include <algorithm>

#include "autoflight/state.h"
#include "base/number.h"
#include "base/text.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "displays/eadi.h"
#include "fms/executive.h"
#include "fms/samples.h"
#include "link/sim_vars.h"

namespace corvane {
namespace {

constexpr int kFmsCourse = 3;            // of ehsi_crs_mode
constexpr double kRadioAltRange = 2500;  // ft

// The marks slant toward the pointer's pivot, which lies off the screen.
struct VsMark {
    int y, end_x, end_y;
};
constexpr VsMark kVsMarks[] = {{8, 117, 8},   {16, 117, 16}, {24, 117, 24}, {32, 117, 32}, {40, 123, 34},
                               {58, 126, 47}, {68, 123, 58}, {77, 126, 62}, {85, 123, 73}};

// From the scale's zero, for a rate in ft/min that is not negative.
double vs_distance(double rate) {
    if (rate <= 500) return rate / 100 * 8;
    if (rate <= 1000) return 40 + (rate - 500) * 0.036;
    if (rate <= 1500) return 58 + (rate - 1000) * 0.02;
    if (rate <= 2000) return 68 + (rate - 1500) * 0.018;
    return 77 + (rate - 2000) * 0.016;
}

void draw_vs_readout(const EadiScreen& screen, double rate, int distance) {
    const Color color = rate > 10000 ? screen.red : rate > 6000 ? screen.amber : screen.green;
    const bool climbing = vs_sampled > 0;
    const int top = climbing ? -10 - distance : distance;
    screen.canvas.fill_rectangle(screen.black, {125, top, 15, 10});
    screen.text(11, color, 125, climbing ? top + 1 : top, format("%d", to_int(rate / 100)));
}

void draw_cross_track(const EadiScreen& screen) {
    screen.line(screen.white, -37, 110, 37, 110);
    for (const int x : {-37, 37, 0}) screen.line(screen.white, x, 105, x, 115);
    const TrackErrors errors = ActiveLegTrackErrors();
    const double miles = std::clamp(errors.xtk, 0.0, 5.0);  // centred without an active leg
    const int x = to_int((errors.xtk_side == 1 ? -miles : miles) / 5 * 37);
    screen.canvas.polygon({screen.white, 2}, {{x, 105}, {x + 5, 110}, {x, 115}, {x - 5, 110}});
}

int needle_offset(double needle) { return to_int(needle / 2.54); }

void draw_dot(const EadiScreen& screen, int x, int y) { screen.canvas.ellipse({screen.white, 2}, {x, y, 5, 5}); }

void draw_lateral_scale(const EadiScreen& screen, std::initializer_list<int> dots) {
    for (const int x : dots) draw_dot(screen, x, 113);
    screen.line(screen.white, 0, 113, 0, 119);
}

void draw_vor_deviation(const EadiScreen& screen) {
    draw_lateral_scale(screen, {-52, -27, 23, 48});
    const int x = needle_offset(vor1_needle_sampled);
    screen.canvas.polygon({screen.green, 2}, {{x, 120}, {x + 4, 112}, {x - 4, 112}});
}

void draw_ils_deviation(const EadiScreen& screen) {
    for (const int y : {-52, -27, 23, 48}) draw_dot(screen, 95, y);
    screen.line(screen.white, 95, 0, 101, 0);
    screen.canvas.rectangle({screen.magenta, 2}, {94, needle_offset(fsv.vor1_gs_needle()) - 2, 8, 4});
    draw_lateral_scale(screen, {-52, 48});
    screen.canvas.rectangle({screen.magenta, 2}, {needle_offset(vor1_needle_sampled) - 2, 113, 3, 7});
}

void draw_radio_altitude(const EadiScreen& screen, bool below_minimums) {
    const int step = ra_ft_sampled > 1000 ? 50 : ra_ft_sampled >= 200 ? 10 : 5;
    screen.canvas.fill_rectangle(screen.ground, {-20, 80, 45, 15});
    screen.text(18, below_minimums ? screen.yellow : screen.green, -20, 82,
                format("%d", to_int(ra_ft_sampled / step) * step));
}

void draw_decision_height(const EadiScreen& screen, double height, bool below_minimums) {
    const bool nearing = vs_sampled < 0 && ra_ft_sampled <= height + 50;
    if (below_minimums && airborne_latch == 1) {
        screen.text(15, screen.amber, 120, 100, "DH");
    } else if (nearing ? global_flash_ctr < 8 : height >= ra_ft_sampled) {
        screen.text(12, screen.sky, 125, 100, "DH");  // flashes while still descending onto the minimum
    }
    screen.text(12, screen.sky, 120, 113, format("%3.0f", height));
}

}  // namespace

void draw_eadi_vertical_speed(const EadiScreen& screen) {
    constexpr RectF kTape{115, -95, 25, 190};
    screen.canvas.fill_rectangle(screen.tape, kTape);
    // The labels stand beside the tape, so they come before its clip.
    for (const int side : {-1, 1}) {
        screen.text(11, screen.white, 105, side * 58 - 5, "1");
        screen.text(11, screen.white, 105, side * 77 - 5, "2");
    }
    screen.canvas.clip(kTape);
    screen.line(screen.white, 108, 0, 125, 0);
    for (const VsMark& mark : kVsMarks) {
        for (const int side : {-1, 1}) screen.line(screen.white, 115, side * mark.y, mark.end_x, side * mark.end_y);
    }
    const double rate = std::abs(vs_sampled);
    const int distance = std::min(to_int(vs_distance(rate)), 144);
    screen.line(screen.green, 170, 0, 115, vs_sampled > 0 ? -distance : distance);
    if (rate > 200) draw_vs_readout(screen, rate, std::min(distance, 85));
    screen.canvas.reset_clip();
}

void draw_eadi_deviation(const EadiScreen& screen) {
    if (ehsi_crs_mode == kFmsCourse) return draw_cross_track(screen);
    if (!(fsv.vor1_signal() > 0)) return;
    if (!fsv.vor1_is_localizer()) return draw_vor_deviation(screen);
    if (fsv.vor1_glideslope()) draw_ils_deviation(screen);
}

void draw_eadi_heights(const EadiScreen& screen) {
    const double decision_height = fsv.decision_height();
    const bool below_minimums = decision_height > ra_ft_sampled && ra_ft_sampled > 10;
    const bool in_range = ra_ft_sampled < kRadioAltRange;
    if (irs1 == 1 && irs2 == 1 && ra_ft_sampled >= 0 && in_range) draw_radio_altitude(screen, below_minimums);
    if (in_range || dh_display_timer >= 1) draw_decision_height(screen, decision_height, below_minimums);
}

void draw_eadi_nav_source(const EadiScreen& screen) {
    if (!(fsv.vor1_signal() > 0)) return;
    const bool localizer = fsv.vor1_is_localizer();
    const char* station = !localizer ? "VOR" : fsv.vor1_glideslope() ? "ILS" : "LOC";
    screen.text(14, localizer ? screen.magenta : screen.green, 90, 100,
                format("%s%d", station, split_knob_pos == 2 ? 2 : 1));
}

}  // namespace corvane
