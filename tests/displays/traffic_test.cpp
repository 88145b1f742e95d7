// Traffic symbols and their labels, and the classic dial's autopilot bug. The aircraft heads east at 0 N 0 E,
// 8000 ft; a mile is five units at the first range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "displays/render.h"
#include "fms/samples.h"
#include "link/state.h"

namespace corvane {
namespace {

struct Mark {
    std::string text;
    Color color;
    double x, y;  // of its first point
};
std::vector<Mark> marks;

void redraw() {
    const auto record = [](StandInSurface*, const DrawnMark* mark) {
        marks.push_back({mark->text ? mark->text : "", mark->color, mark->points[0], mark->points[1]});
    };
    StandInSurface context{nullptr, {74, 74}, record, nullptr};
    DisplaySurface surface{};
    marks.clear();
    render_vsi_tcas(surface, &context, context.size, true);
}

// (x, y) from the own aircraft, which the traffic view puts at (37, 60).
bool has(std::string_view text, Color color, double x, double y, double origin_y = 60) {
    return std::ranges::any_of(marks, [&](const Mark& m) {
        return m.text == text && m.color == color && std::hypot(m.x - 37 - x, m.y - origin_y - y) < 0.5;
    });
}

TEST(Traffic, IsLabelledByRelativeHeightAndThreat) {
    constexpr Color kWhite = 0xFFDEE6E9;
    ess_ac_powered = 1;
    ehsi_brightness = 1;
    true_heading_sampled = 90;
    indicated_altitude = 8000;
    tcas_knob = 2;
    tcas_traffic_count = 1;
    redraw();  // a count without records

    TcasTarget records[3];
    TcasTarget& target = records[1];
    target.longitude = 4.0 / 60;
    records[2] = {.latitude = 2.0 / 60, .altitude = 8500};  // beyond the count: never drawn
    tcas_traffic = records;
    const struct {
        double above;
        int threat;
        const char* label;
        Color color;
        double x, y;
    } cases[] = {
        {-250, 2, "-02", 0xFFF10101, -10, -14}, {-99, 1, "00", 0xFFE9B73E, -4, -36}, {150, 0, "+01", kWhite, -4, -36}};
    for (const auto& c : cases) {
        target.altitude = 8000 + c.above;
        target.threat_level = c.threat;
        redraw();
        EXPECT_TRUE(has(c.label, c.color, c.x, c.y)) << c.label;
        EXPECT_FALSE(has("+05", kWhite, -14, -16));
    }

    // The arrow's tip stands 5 units above the symbol when climbing, 5 below when descending, where its shaft runs
    // from 8 units below to 2 below, 12 to the right.
    const struct {
        int rate;
        bool climbing, descending;
    } trends[] = {{100, false, false}, {101, true, false}, {-100, false, false}, {-101, false, true}};
    for (const auto& t : trends) {
        target.vertical_speed = t.rate;
        redraw();
        EXPECT_EQ(has("", kWhite, 10, -25), t.climbing) << t.rate;
        EXPECT_EQ(has("", kWhite, 10, -15), t.descending) << t.rate;
        EXPECT_EQ(has("", kWhite, 12, -12), t.descending) << t.rate;
    }

    tcas_knob = 1;
    redraw();
    EXPECT_FALSE(has("+01", kWhite, -4, -36));
}

// The bug points from the dial's centre (37, 37) at 1000 ft/min: 70 degrees up from nine o'clock, its first corner
// 31 units out.
TEST(Traffic, ClassicDialShowsTheAutopilotRateOnlyInLiteMode) {
    constexpr Color kMagenta = 0xFFFF13D5;
    ess_ac_powered = 1;
    tcas_knob = 0;
    classic_series = 1;
    ap_vs_sampled = 1000;
    const double x = -31 * std::sin(std::numbers::pi / 9), y = -31 * std::cos(std::numbers::pi / 9);
    for (const int mode : {0, 1}) {
        lite_mode = mode;
        redraw();
        EXPECT_EQ(has("", kMagenta, x, y, 37), mode == 1) << "lite mode " << mode;
    }
    classic_series = lite_mode = 0;
}

// The classic dial's ticks start 26 units out from its centre (37, 37): every 7 degrees from 160 left of straight up
// to 20 left, straight up and down, and every 8 degrees from 19 right to 163 right but for 91.
TEST(Traffic, ClassicDialTicksStandWhereTheScaleWantsThem) {
    ess_ac_powered = 1;
    tcas_knob = 0;
    classic_series = 1;
    redraw();
    std::vector<int> rotations{0, 180};
    for (int rotation = -160; rotation <= -20; rotation += 7) rotations.push_back(rotation);
    for (int rotation = 19; rotation <= 163; rotation += 8)
        if (rotation != 91) rotations.push_back(rotation);
    for (const int rotation : rotations) {
        const double angle = rotation * std::numbers::pi / 180;
        EXPECT_TRUE(has("", 0xFFDEE6E9, 26 * std::sin(angle), -26 * std::cos(angle), 37)) << rotation;
    }
    classic_series = 0;
}

}  // namespace
}  // namespace corvane
