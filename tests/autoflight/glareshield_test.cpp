// The glareshield's selectors and windows.
#include "autoflight/glareshield.h"

#include "autoflight/mode_fixture.h"
#include "frame/gauges.h"

namespace corvane::mode_test {
namespace {

std::string window_text(GaugeDef gauge) {
    ElementDef& digits = gauge.elements.at(1);
    digits.value(digits.record);
    return digits.record.text;
}

}  // namespace

TEST_F(Autoflight, SelectorsWrapOrStopAtTheirEnds) {
    const struct {
        const char* variable;
        void (*turn)(int);
        int click;
        double from, to;
    } cases[] = {
        {"hdg_window_val", hdg_knob_inc, 2, 355, 5},
        {"hdg_window_val", hdg_knob_dec, 1, 0, 359},
        {"alt_window_val", alt_knob_inc, 2, 99500, 99900},
        {"alt_window_val", alt_knob_dec, 2, 500, 0},
        {"nav_obs1", crs1_knob_dec, 1, 1, 360},
        {"nav_obs1", crs1_knob_inc, 1, 360, 1},
        {"nav_obs2", crs2_knob_inc, 2, 350, 0},
        {"nav_obs2", crs2_knob_inc, 3, 350, 350},
    };
    for (const auto& test : cases) {
        write_named_var(test.variable, hdg_window_val = alt_window_val = test.from);
        test.turn(test.click);
        EXPECT_EQ(variable(test.variable), test.to) << test.variable << " from " << test.from;
    }
    EXPECT_EQ(take_events(), (Events{{Course1Set, 360}, {Course1Set, 1}, {Course2Set, 0}}));
}

TEST_F(Autoflight, NavSourceKnobCrossesTheReceiversOnceAndRestoresThem) {
    host_words = {{Token::Nav1Frequency, 0x1350}, {Token::Nav2Frequency, 0x0990}};
    write_named_var("nav_obs1", 45);
    write_named_var("nav_obs2", 270);
    ap_nav_knob_click(2);
    EXPECT_TRUE(kvgp_mode);
    take_events();

    ap_nav_knob_click(2);
    EXPECT_EQ(take_events(), (Events{Nav1HoldOff,
                                     AttitudeHoldOn,
                                     AttitudeHoldOn,
                                     {Nav1Set, 0x10990},
                                     {Nav2Set, 0x11350},
                                     {Course2Set, 45},
                                     {Course1Set, 270}}));
    std::swap(host_words[Token::Nav1Frequency], host_words[Token::Nav2Frequency]);
    ap_nav_knob_click(2);  // against the stop
    EXPECT_EQ(take_events(), (Events{{Course2Set, 45}, {Course1Set, 270}}));

    ap_nav_knob_click(1);
    EXPECT_TRUE(was_sent({Nav1Set, 0x11350}) && was_sent({Nav2Set, 0x10990}) && was_sent({Course1Set, 45}));
}

TEST_F(Autoflight, WindowsShowOnlyPoweredAndPilotSelectedTargets) {
    host_tokens = {{Token::SpeedTarget, 95}, {Token::MachTarget, 0.78}, {Token::VerticalSpeedTarget, -800}};
    EXPECT_EQ(window_text(alt_window_gauge()), "");
    emer_dc_powered = 1;
    EXPECT_EQ(window_text(alt_window_gauge()), "05000");
    EXPECT_EQ(window_text(spd_window_gauge()), "095");
    speed_mode_select = kSpeedMach;
    EXPECT_EQ(window_text(spd_window_gauge()), ".78");
    vnav = 1;
    EXPECT_EQ(window_text(spd_window_gauge()), "");
    vs_hold_mode = 1;
    EXPECT_EQ(window_text(vs_window_gauge()), "-0800");
    spd_hold_vs_active = 1;
    EXPECT_EQ(window_text(vs_window_gauge()), "");
}

}  // namespace corvane::mode_test
