/*
 * Drives the cockpit's radio and TCAS controls through their click handlers and typed entry, and
 * checks what each call leaves behind. State lives in shared globals, so the tests set knobs,
 * texts and host words first, call a handler, then compare globals, named variables and whatever
 * was sent. Taking the events or bytes also empties their record, so an expectation covers only
 * what was sent since the previous one.
 */
#include "cockpit/radio_controls.h"

#include <gtest/gtest.h>

#include "autoflight/mode_fixture.h"
#include "cockpit/control.h"
#include "cockpit/instrument_state.h"
#include "link/state.h"

namespace corvane {
namespace {

using namespace mode_test;

class RadioControls : public Autoflight {};

// Series 0 steps through 10, 20 and 40, series 1 through 3, 5 and 10, each stopping at its ends. A
// range foreign to the current series goes to that series' lowest value in either direction: 40 in
// series 1 becomes 3.
TEST(TcasRange, StepsWithinItsSeriesAndRecoversFromTheOthers) {
    const struct {
        int classic;
        double from, raised, lowered;
    } cases[] = {{0, 10, 20, 10}, {0, 20, 40, 10}, {0, 40, 40, 20}, {0, 5, 10, 10},
                 {1, 3, 5, 3},    {1, 5, 10, 3},   {1, 10, 10, 5},  {1, 40, 40, 3}};
    for (const auto& c : cases) {
        classic_series = c.classic;
        vsi_tcas_rng = c.from;
        tcas_rng_incr_click();
        EXPECT_EQ(vsi_tcas_rng, c.raised) << c.classic << " " << c.from;
        // The raise has already moved the range, so the start value is put back before lowering.
        vsi_tcas_rng = c.from;
        tcas_rng_decr_click();
        EXPECT_EQ(vsi_tcas_rng, c.lowered) << c.classic << " " << c.from;
    }
}

// The host takes frequencies and codes as their decimal digits read as hexadecimal ones.
TEST_F(RadioControls, TypedEntryTunesOnlyTheRadioItIsFor) {
    const struct {
        const char* text;
        TunedRadio radio;
        Events tuned;
    } cases[] = {
        {"118.3", TunedRadio::Com1, {{Com1Set, 0x11830}}},
        {"113.50", TunedRadio::Nav1, {{Nav1Set, 0x11350}}},  // and not the ADF to 113
        {"350", TunedRadio::Nav1, {{Nav1Set, 0x35000}}},
        {"109.1", TunedRadio::Nav2, {{Nav2Set, 0x10910}}},
        {" 350.5", TunedRadio::Adf, {{Adf1Set, 0x350}}},  // and not NAV 1
        {"7700", TunedRadio::Transponder, {{TransponderSet, 0x7700}}},
        {"", TunedRadio::Com1, {}},
        {"0", TunedRadio::Nav2, {}},
        {"ADF", TunedRadio::Adf, {}},
        {"7700", static_cast<TunedRadio>(4), {}},
    };
    // Text that yields no number, a zero, or a radio value without a case must send nothing at
    // all, not a zero frequency.
    for (const auto& c : cases) {
        set_nav_freq_from_fms(c.text, c.radio);
        EXPECT_EQ(take_events(), c.tuned) << '"' << c.text << '"';
    }
}

TEST_F(RadioControls, NavTransferWhileCrossedTradesTheFrequencyTexts) {
    // The host words leave out the leading 1 of the frequency: 0x1030 stands for 110.30 and goes
    // out as 0x11030.
    host_words = {{Token::Nav1Standby, 0x1030}, {Token::Nav2Standby, 0x1680}};
    split_knob_pos = 1;
    nav1_radio_swap_click();
    EXPECT_EQ(take_events(), Events{Nav1Swap});

    // Crossed, head 1 sends its standby to NAV 2 and refills that standby from its stored text,
    // which then takes the frequency sent: 113.45 gives way to 110.30.
    split_knob_pos = 2;
    last_nav1_freq = "113.45";
    // Cleared so that the click expected below can only come from this swap.
    pending_panel_sound = PanelSoundCode::None;
    nav1_radio_swap_click();
    EXPECT_EQ(take_events(), (Events{{Nav2Set, 0x11030}, {Nav1StandbySet, 0x11345}}));
    EXPECT_EQ(last_nav1_freq, "110.30");
    EXPECT_EQ(pending_panel_sound, PanelSoundCode::ToggleClick);

    // Nothing was tuned through this head yet.
    last_nav2_freq = "";
    pending_panel_sound = PanelSoundCode::None;
    nav2_radio_swap_click();
    EXPECT_EQ(take_events(), (Events{{Nav1Set, 0x11680}, {Nav2StandbySet, 0}}));
    EXPECT_EQ(last_nav2_freq, "116.80");
    EXPECT_EQ(pending_panel_sound, PanelSoundCode::ToggleClick);
}

// The 3D cockpit turns each ADF mode switch by its named variable; only the second one clicks.
TEST_F(RadioControls, AdfModeSwitchesMoveTheirKnobs) {
    adf1_knob_pos = adf2_knob_pos = 0;
    pending_panel_sound = PanelSoundCode::None;
    adf1_knob_click();
    EXPECT_EQ(variable("adf1_knob"), 1);
    // Must be checked before the second switch is turned, which sets the sound.
    EXPECT_EQ(pending_panel_sound, PanelSoundCode::None);
    adf2_knob_click();
    EXPECT_EQ(variable("adf2_knob"), 1);
    EXPECT_EQ(pending_panel_sound, PanelSoundCode::SwitchClick);
}

TEST_F(RadioControls, TcasKnobTellsTheNetworkOfStandbyEvenWithoutMoving) {
    tcas_knob = 0;
    // Already at its lower stop, the knob stays at 0 but still sends the standby byte, 1; out of
    // standby the byte is 0.
    tcas_knob_click(kLeftClick);
    EXPECT_EQ(tcas_knob, 0);
    EXPECT_EQ(variable("859mode"), 0);
    EXPECT_EQ(take_bytes(), (Bytes{{0x7B91, 1}}));

    tcas_knob = 2;
    tcas_knob_click(kRightClick);
    EXPECT_EQ(variable("tcas_knob"), 2);
    EXPECT_EQ(variable("859mode"), 1);
    EXPECT_EQ(take_bytes(), (Bytes{{0x7B91, 0}}));

    // With the link down the knob still moves, from 2 to 1, but no byte is sent.
    link_up = false;
    tcas_knob_click(kLeftClick);
    EXPECT_EQ(variable("tcas_knob"), 1);
    EXPECT_EQ(take_bytes(), Bytes{});
    link_up = true;
}

}  // namespace
}  // namespace corvane
