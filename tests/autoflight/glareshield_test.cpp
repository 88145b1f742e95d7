// The glareshield's selectors and windows.
#include "autoflight/glareshield.h"

#include "autoflight/mode_fixture.h"
#include "link/gauges.h"

namespace corvane::mode_test {
namespace {

// Runs the value callback of the gauge's second element on that element's own record and returns
// the text it leaves there. The gauge is taken by value, so the callback works on a copy that ends
// with the call; at() throws if the element is missing.
std::string window_text(GaugeDef gauge) {
    ElementDef& digits = gauge.elements.at(1);
    digits.value(digits.record);
    return digits.record.text;
}

}  // namespace

// The LVL CH gauge flies the speed on pitch three times a cycle, with the speed bug as its target.
TEST_F(Autoflight, LevelChangeHoldsTheBugSpeedAtPhases0_8And12) {
    // Static, so that the lambda below can reach it without a capture.
    static std::vector<int> phases;
    flch = 1;
    ap_spdbug = 235;
    for (int phase = 0; phase < 18; ++phase) {
        global_flash_ctr = phase;
        fly_level_change([] { phases.push_back(global_flash_ctr); });
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 8, 12}));
    EXPECT_EQ(target_ias, 235);
}

// Click 1 is the fine step and click 2 the coarse one, ten times as large: 1 and 10 degrees, 100
// and 1000 ft. So 355 + 10 wraps to 5, while 99500 + 1000 stops at 99900 and 500 - 1000 at 0. A
// course stepped down from 1 reads 360, yet 350 + 10 gives 0. Click 3 changes nothing.
TEST_F(Autoflight, SelectorsWrapOrStopAtTheirEnds) {
    const struct {
        const char* variable;
        void (*turn)(int);
        int click;
        double from, to;
    } cases[] = {
        {"hdg_window_val", hdg_knob_inc, 2, 355, 5},
        {"hdg_window_val", hdg_knob_dec, 1, 0, 359},
        {"hdg_window_val", hdg_knob_inc, 1, 359, 0},  // the window reads 000, never 360
        {"alt_window_val", alt_knob_inc, 2, 99500, 99900},
        {"alt_window_val", alt_knob_dec, 2, 500, 0},
        {"nav_obs1", crs1_knob_dec, 1, 1, 360},
        {"nav_obs1", crs1_knob_inc, 1, 360, 1},
        {"nav_obs2", crs2_knob_inc, 2, 350, 0},
        {"nav_obs2", crs2_knob_inc, 3, 350, 350},
    };
    for (const auto& test : cases) {
        // The start value goes to the named variable and to both window globals, so one loop
        // serves every selector.
        write_named_var(test.variable, hdg_window_val = alt_window_val = test.from);
        test.turn(test.click);
        EXPECT_EQ(variable(test.variable), test.to) << test.variable << " from " << test.from;
    }
    // Only the course knobs send here; the heading and altitude rows move their windows alone, and
    // click 3 adds no event.
    EXPECT_EQ(take_events(), (Events{{Course1Set, 360}, {Course1Set, 1}, {Course2Set, 0}}));
}

TEST_F(Autoflight, NavSourceKnobCrossesTheReceiversOnceAndRestoresThem) {
    host_words = {{Token::Nav1Frequency, 0x1350}, {Token::Nav2Frequency, 0x0990}};
    write_named_var("nav_obs1", 45);
    write_named_var("nav_obs2", 270);
    ap_nav_knob_click(2);
    EXPECT_TRUE(kvgp_mode);
    take_events();

    // The second click leaves the GPS steering and crosses the receivers: each gets the other's
    // frequency word, with 0x10000 added, and the other's course.
    ap_nav_knob_click(2);
    EXPECT_EQ(take_events(), (Events{Nav1HoldOff,
                                     AttitudeHoldOn,
                                     AttitudeHoldOn,
                                     {Nav1Set, 0x10990},
                                     {Nav2Set, 0x11350},
                                     {Course2Set, 45},
                                     {Course1Set, 270}}));
    // The recording host never acts on an event, so the test swaps the frequencies itself, as if
    // the two set events had been carried out.
    std::swap(host_words[Token::Nav1Frequency], host_words[Token::Nav2Frequency]);
    ap_nav_knob_click(2);  // against the stop
    // The courses are sent again but no frequency is; another frequency swap here would undo the
    // crossing.
    EXPECT_EQ(take_events(), (Events{{Course2Set, 45}, {Course1Set, 270}}));

    ap_nav_knob_click(1);
    EXPECT_TRUE(was_sent({Nav1Set, 0x11350}) && was_sent({Nav2Set, 0x10990}) && was_sent({Course1Set, 45}));
}

TEST_F(Autoflight, WindowsShowOnlyPoweredAndPilotSelectedTargets) {
    host_tokens = {{Token::SpeedTarget, 95}, {Token::MachTarget, 0.78}, {Token::VerticalSpeedTarget, -800}};
    EXPECT_EQ(window_text(alt_window_gauge()), "");
    emer_dc_powered = 1;
    // The 5000 ft come from the fixture's SetUp, padded to five digits.
    EXPECT_EQ(window_text(alt_window_gauge()), "05000");
    EXPECT_EQ(window_text(spd_window_gauge()), "095");
    speed_mode_select = kSpeedMach;
    EXPECT_EQ(window_text(spd_window_gauge()), ".78");
    vnav = 1;
    EXPECT_EQ(window_text(spd_window_gauge()), "");
    vs_hold_mode = 1;
    EXPECT_EQ(window_text(vs_window_gauge()), "-0800");
    // The window blanks although vs_hold_mode is still on, because the vertical speed is no longer
    // the pilot's own selection.
    spd_hold_vs_active = 1;
    EXPECT_EQ(window_text(vs_window_gauge()), "");
}

TEST_F(Autoflight, SelectorsSendOnlyWhatTheSelectedModeTakes) {
    // Recorded events do not change this token, so each airspeed click starts from 985 again: 985
    // + 10 = 995 wraps to 5, and 985 - 10 gives 975. Fine clicks send a plain increase or
    // decrease, and so does the coarse Mach click.
    host_tokens[Token::SpeedTarget] = 985;
    spd_knob_inc(2);  // a set event past 990 wraps round
    spd_knob_inc(1);
    spd_knob_dec(2);
    speed_mode_select = kSpeedMach;
    spd_knob_dec(2);
    spd_knob_inc(1);
    EXPECT_EQ(take_events(),
              (Events{{AirspeedSet, 5}, AirspeedIncrease, {AirspeedSet, 975}, MachDecrease, MachIncrease}));

    hdg_window_val = 90;
    hdg_knob_inc(1);
    EXPECT_EQ(take_events(), Events{});
    hdg_sel_mode = 1;
    hdg_knob_inc(2);
    EXPECT_EQ(take_events(), (Events{{HeadingBugSet, 101}}));
    EXPECT_EQ(variable("hdg_window_val"), 101);

    // In the simplified panel the altitude knob also drives the host; the climb or descent starts only while the
    // host's own target lies beyond 200 ft and its vertical speed does not already point there.
    DefaultVerticalSpeed = 1500;
    // Outside the simplified panel the window goes from 5000 to 4000 ft without an event, which is
    // why the next click sends 3900.
    alt_knob_dec(2);
    EXPECT_EQ(take_events(), Events{});
    lite_mode = 1;
    alt_knob_dec(1);
    // The host's target is now 2000 ft below the aircraft, so the 3800 ft click also starts a
    // descent at the default rate, as -1500. Once that rate is set, the click to 3700 sends the
    // altitude alone.
    alt_selected_sampled = 3000;
    alt_knob_dec(1);
    ap_vs_sampled = -1500;
    alt_knob_dec(1);
    EXPECT_EQ(take_events(),
              (Events{{AltitudeSet, 3900}, {AltitudeSet, 3800}, {VerticalSpeedSet, -1500}, {AltitudeSet, 3700}}));
    // With the target 3000 ft above, a climb at 500 ft/min already points there and the first
    // click sends nothing; from level flight the second one starts the climb.
    alt_selected_sampled = 8000;
    ap_vs_sampled = 500;
    alt_knob_inc(1);
    ap_vs_sampled = 0;
    alt_knob_inc(1);
    EXPECT_EQ(take_events(), (Events{{VerticalSpeedSet, 1500}}));
}

TEST_F(Autoflight, IasMachToggleLeavesNoHostSpeedHoldWithoutTheAutothrottle) {
    ias_mach_toggle_mouse();
    EXPECT_EQ(speed_mode_select, kSpeedMach);
    EXPECT_EQ(take_events(), (Events{MachHoldOn, AirspeedHoldOff}));
    target_mach = 0.78;
    // With the autothrottle armed the new hold stays on: no hold-off event follows, unlike in the
    // first press.
    at_arm_sampled = 1;
    ias_mach_toggle_mouse();
    EXPECT_EQ(speed_mode_select, kSpeedIas);
    EXPECT_EQ(target_mach, 0);
    EXPECT_EQ(take_events(), (Events{AirspeedHoldOn}));
}

}  // namespace corvane::mode_test
