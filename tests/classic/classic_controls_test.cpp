// The classic panels' small routines, one call at a time: the altitude arm, the speed button, the pitch hold step,
// the brake readout and the ADF window's redraw flag.
#include "autoflight/control_loops.h"
#include "autoflight/mode_fixture.h"
#include "autoflight/modes.h"
#include "classic/controls.h"
#include "classic/state.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "displays/state.h"
#include "link/gauges.h"
#include "sound/state.h"

namespace corvane::mode_test {
namespace {

TEST_F(Autoflight, AltArmSendsTheWindowOrMovesTheTargetOutOfTheWay) {
    const struct {
        int vs_hold, level_change;
        double window, altitude;
        Events disarming;
    } cases[] = {
        {0, 1, 9000, 5000, {{AltitudeSet, 99000}}},  // climbing to the window
        {1, 0, 3000, 5000, {{AltitudeSet, 0}}},      // descending to it
        {1, 0, 5050, 5000, {{AltitudeSet, 0}}},      // less than 100 ft above it
        {0, 0, 9000, 5000, {}},                      // no climb or descent to keep going
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.window);
        alt_arm_state = 0;
        vs_hold_mode = test.vs_hold;
        flch = test.level_change;
        alt_window_val = test.window + 0.7;
        indicated_altitude = test.altitude;
        alt_arm_toggle();
        EXPECT_EQ(alt_arm_state, 1);
        EXPECT_EQ(take_events(), (Events{{AltitudeSet, static_cast<int>(test.window)}}));
        alt_arm_toggle();
        EXPECT_EQ(alt_arm_state, 0);
        EXPECT_EQ(take_events(), test.disarming);
    }
}

TEST_F(Autoflight, SpeedButtonDropsTheVerticalModeNearTheGroundWithTheAutopilotOff) {
    const struct {
        int autopilot;
        double radio_altitude;
        int mode_after;
    } cases[] = {{0, 300, kVertNone}, {0, 500, kVertVs}, {1, 300, kVertVs}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.radio_altitude);
        set_autopilot(test.autopilot);
        ra_ft_sampled = test.radio_altitude;
        vert_mode = kVertVs;
        pending_panel_sound = PanelSoundCode::None;
        EXPECT_EQ(SpdButtonClassic(0), static_cast<int>(PanelSoundCode::PushButton));
        EXPECT_EQ(vert_mode, test.mode_after);
    }
    pending_panel_sound = PanelSoundCode::None;
    EXPECT_EQ(SpdButtonClassic(1), static_cast<int>(PanelSoundCode::None));
}

TEST_F(Autoflight, PitchHoldStepsOnlyOutsideItsOneDegreeBand) {
    const struct {
        double pitch;
        Events step;
    } cases[] = {{3.5, {PitchReferenceUp}}, {2.9, {}}, {1.1, {}}, {0.5, {PitchReferenceDown}}};
    ap_pitch_hold_val = 2;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.pitch);
        pitch_sampled = test.pitch;
        step_toward_target_classic();
        EXPECT_EQ(take_events(), test.step);
    }
}

// The trim pointers read the host's elevator trim with its sign turned: a trim of -0.2 shows at +0.2.
TEST_F(Autoflight, TrimPointerTurnsTheHostsSign) {
    for (const double trim : {-0.2, 0.1}) {
        host_tokens[Token::ElevatorTrim] = trim;
        EXPECT_DOUBLE_EQ(trim_indicator_value(), -trim) << trim;
    }
}

// The temperature needles put 900 degrees of turbine gas temperature at 635 on their dial: 600 reads 423.33. The
// left needle of each instance shows its odd engine, the right one its even engine.
TEST_F(Autoflight, TemperatureNeedlesScaleEachEnginesTurbineGasTemperature) {
    const Token tokens[] = {Token::Engine1Tgt, Token::Engine2Tgt, Token::Engine3Tgt, Token::Engine4Tgt};
    const double celsius[] = {600, 450, 720, 360};
    for (int i = 0; i < 4; ++i) host_tokens[tokens[i]] = celsius[i] * 1.8 + 491.69;  // deg Rankine
    const struct {
        int side;
        double left, right;
    } cases[] = {{1, 423.3333333, 317.5}, {2, 508, 254}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.side);
        eicas_side = test.side;
        EXPECT_NEAR(eicas_temp_value_b(), test.left, 1e-6);
        EXPECT_NEAR(eicas_temp_value_a(), test.right, 1e-6);
    }
}

TEST(ClassicBrakeReadout, ShowsTheSelectedBrakeOrTheHottestWhilePowered) {
    const GaugeDef gauge = classic_brake_temp_gauge();
    const ElementDef& readout = gauge.elements.at(1);
    brake_temp_l_outer = 120;
    brake_temp_l_inner = 340;
    brake_temp_r_inner = 95.4;
    brake_temp_r_outer = 60;
    const struct {
        int selection, powered;
        const char* text;
    } cases[] = {{1, 1, "0120"}, {2, 1, "0340"}, {3, 1, "0340"}, {4, 1, "0095"},
                 {5, 1, "0060"}, {0, 1, "0000"}, {3, 0, ""}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.selection);
        brake_temp_display = test.selection;
        ess_ac_powered = test.powered;
        Element window = readout.record;
        readout.value(window);
        EXPECT_STREQ(window.text, test.text);
    }
    // The hottest may be any wheel, the right outer one included.
    brake_temp_r_outer = 400;
    brake_temp_display = 3;
    ess_ac_powered = 1;
    Element window = readout.record;
    readout.value(window);
    EXPECT_STREQ(window.text, "0400");
}

// A drum's strip holds the ten digits, 0 at the top, in 388 pixels: each digit rolls it 38.8 pixels up.
TEST(ClassicAdfWindow, EveryDrumRollsItsStripOneDigitAtATime) {
    int drums = 0;
    for (const GaugeDef& gauge : {classic_adf1_window_gauge(), classic_adf2_window_gauge(), classic_radio_gauge()}) {
        for (const ElementDef& element : gauge.elements) {
            if (element.name.find("_digit_") == std::string::npos) continue;
            ++drums;
            EXPECT_DOUBLE_EQ(element.record.pixels_per_unit, -38.8) << gauge.name << " " << element.name;
        }
    }
    EXPECT_EQ(drums, 20);
}

TEST(ClassicAdfWindow, ClearsTheLastScreensRedrawFlagOnlyWhenThereIsOne) {
    GaugeDef gauge = classic_adf1_window_gauge();
    GaugeHeader header{};
    last_drawn_screen = nullptr;
    gauge.callback(header, GaugeService::PreDraw);

    Element screen{};
    screen.image_flags = kImageOnScreen | kImageHidden;
    last_drawn_screen = &screen;
    gauge.callback(header, GaugeService::PreUpdate);
    EXPECT_EQ(screen.image_flags, kImageOnScreen | kImageHidden);
    gauge.callback(header, GaugeService::PreDraw);
    EXPECT_EQ(screen.image_flags, kImageHidden);
    last_drawn_screen = nullptr;
}

}  // namespace
}  // namespace corvane::mode_test
