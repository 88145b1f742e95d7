/*
 * Feeds host key events to KeyEventHandler and checks the three ways it can answer: events sent
 * back to the host, named variables written, and cockpit globals changed. A test first sets what
 * the hook will read, namely tokens for the host's values, calculated for expressions and the
 * globals for the cockpit, then presses a key and compares. Within a test nothing but the list of
 * sent events is cleared between presses, so later expectations often build on earlier presses and
 * the order of the lines matters. Several tests turn on one-shot flags, such as the latch that
 * keeps the hook from answering the echo of its own event.
 */
#include "frame/key_hook.h"

#include <gtest/gtest.h>

#include <cmath>

#include "autoflight/state.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/fake_host.h"
#include "link/state.h"
#include "sound/state.h"

namespace corvane {
namespace {

using enum KeyEvent;

// Adds one helper to the fake host, which supplies tokens, named, sent and the other records used
// below.
class KeyHook : public FakeHost {
protected:
    // What the hook sends in answer.
    static Events press(KeyEvent event) {
        // Emptied first, so the result holds the answers to this event alone. The named variables
        // are left as they are and pile up over several presses.
        sent.clear();
        // The event's value is 0 throughout, so a number such as a heading has to reach the hook
        // from the tokens and not from the event.
        KeyEventHandler(event, 0);
        return sent;
    }
};

TEST_F(KeyHook, LightSwitchesFollowTheHost) {
    tokens = {{Token::StrobeLights, 1}, {Token::PanelLights, 1}, {Token::LandingLights, 1}, {Token::TaxiLights, 1}};
    press(PanelLightsOn);
    // Comparing the whole map also proves that the other three lit lights wrote nothing.
    EXPECT_EQ(named, (decltype(named){{"entry_light_switch", 1}}));

    // The switch is on while the tokens hold no beacon light, so the refresh has to turn it off.
    beacon_lights_switch = 1;
    // The landing and taxi lights are both on in the tokens, and the answer switches the taxi
    // light off.
    EXPECT_EQ(press(AllLightsToggle), Events{TaxiLightsToggle});
    // The map still holds entry_light_switch from the press above, which is one of the eight.
    EXPECT_EQ(named.size(), 8u);
    EXPECT_EQ(named["taxi_landing_lights_switch"], 1);
    EXPECT_EQ(named["strobe_lights_switch"], 1);
    EXPECT_EQ(beacon_lights_switch, 0);

    // Neither landing position has the taxi light on; a light value that is not a number counts as on.
    tokens = {{Token::LandingLights, 0}};
    press(LandingLightsToggle);
    EXPECT_EQ(named["taxi_landing_lights_switch"], 2);
    // NaN compares unequal to 0, so a test against zero takes it as on, while a test for greater
    // than zero would take it as off.
    tokens = {{Token::LandingLights, NAN}, {Token::StrobeLights, NAN}};
    EXPECT_EQ(press(AllLightsToggle), Events{});
    EXPECT_EQ(named["taxi_landing_lights_switch"], 1);
    EXPECT_EQ(named["strobe_lights_switch"], 1);
}

// Each of the host's light events refreshes its own switch from its own light, and no other switch.
TEST_F(KeyHook, EachLightEventRefreshesItsSwitch) {
    // Several events share a switch, so the strobe and panel names appear four times each.
    const struct {
        KeyEvent event;
        const char* name;
        Token light;
    } cases[] = {
        {StrobesToggle, "strobe_lights_switch", Token::StrobeLights},
        {StrobesOn, "strobe_lights_switch", Token::StrobeLights},
        {StrobesOff, "strobe_lights_switch", Token::StrobeLights},
        {StrobesSet, "strobe_lights_switch", Token::StrobeLights},
        {PanelLightsToggle, "entry_light_switch", Token::PanelLights},
        {PanelLightsOn, "entry_light_switch", Token::PanelLights},
        {PanelLightsOff, "entry_light_switch", Token::PanelLights},
        {PanelLightsSet, "entry_light_switch", Token::PanelLights},
        {WingLightsToggle, "wing_lights_switch", Token::WingLights},
        {BeaconLightsToggle, "beacon_lights_switch", Token::BeaconLights},
        {NavLightsToggle, "nav_lights_switch", Token::NavLights},
        {LogoLightsToggle, "logo_lights_switch", Token::LogoLights},
        {CabinLightsToggle, "cabin_emerg_switch", Token::CabinLights},
        {LandingLightsToggle, "taxi_landing_lights_switch", Token::LandingLights},
    };
    for (const auto& [event, name, light] : cases) {
        // Only the light under test is lit. A switch refreshed from another light would come out
        // as 0 and fail.
        tokens = {{light, 1}};
        // Without this the previous row's variable would still be in the map and break the
        // comparison below.
        named.clear();
        press(event);
        EXPECT_EQ(named, (decltype(named){{name, 1}})) << name;
    }
}

// The host's autopilot keys press the glareshield's buttons.
TEST_F(KeyHook, AutopilotKeysPressTheirButtons) {
    press(HeadingHoldToggle);
    EXPECT_EQ(hdg_sel_mode, 1);
    // The panel variant of the key works the same mode, so it undoes the press before it: 1 goes
    // back to 0.
    press(PanelHeadingHoldToggle);
    EXPECT_EQ(hdg_sel_mode, 0);
    press(AltitudeHoldToggle);
    EXPECT_EQ(alt_hold_mode, 1);
    press(PanelAltitudeHoldToggle);
    EXPECT_EQ(alt_hold_mode, 0);
    press(ApproachHoldToggle);
    EXPECT_EQ(app_mode, 1);
    at_arm_sampled = 1;
    press(AirspeedHoldToggle);
    EXPECT_EQ(thrust_hold, 1);
    // Cleared so that the click found below must come from the Mach key and not from an earlier
    // button.
    pending_panel_sound = PanelSoundCode::None;
    press(MachHoldToggle);
    // The airspeed and Mach keys share one mode: the first press raised it to 1, this one drops it
    // to 0.
    EXPECT_EQ(thrust_hold, 0);
    EXPECT_EQ(pending_panel_sound, PanelSoundCode::PushButton);

    classic_series = 1;
    pending_panel_sound = PanelSoundCode::None;
    press(AirspeedHoldToggle);
    EXPECT_EQ(pending_panel_sound, PanelSoundCode::PushButton) << "the classic button only clicks";
    // The arm switch is still sampled as 1, and in the later series the same key took the mode
    // from 0 to 1 above. Here it stays at 0.
    EXPECT_EQ(thrust_hold, 0);
}

// The host's map keys work the EFIS control panel.
TEST_F(KeyHook, MapKeysTurnTheEfisKnobs) {
    press(MapItemsToggle);
    EXPECT_EQ(ehsi_show_airports, 1);
    press(MapSymbolsAToggle);
    EXPECT_EQ(ehsi_show_fixes, 1);
    press(MapSymbolsBToggle);
    EXPECT_EQ(ehsi_show_navaids, 1);
    // Each key turns its knob its own way: the mode knob goes from MAP down to PLAN, the range from 40 up to 80 NM.
    ehsi_mode = kEhsiMap, ehsi_rng = 40;
    press(MapModeDecrease);
    EXPECT_EQ(ehsi_mode, kEhsiPlan);
    press(MapModeIncrease);
    EXPECT_EQ(ehsi_mode, kEhsiMap);
    press(MapRangeIncrease);
    EXPECT_EQ(ehsi_rng, 80);
    press(MapRangeDecrease);
    EXPECT_EQ(ehsi_rng, 40);
}

TEST_F(KeyHook, EventsThatOnlyTakeNoteOfTheHost) {
    // The key is the full text of the expression, so the hook must evaluate it character for
    // character to get 12000.
    calculated["(A:AUTOPILOT ALTITUDE LOCK VAR, feet)"] = 12000;
    EXPECT_EQ(press(AltitudeIncrease), Events{});
    EXPECT_EQ(alt_window_val, 12000);
    // The window has to change in both places: the global and the variable of the same name.
    EXPECT_EQ(named["alt_window_val"], 12000);
    press(ParkingBrakeToggle);
    EXPECT_EQ(pending_panel_sound, PanelSoundCode::ParkingBrake);
    press(EngineAutoStart);
    EXPECT_EQ(autostart_active, 1);

    // Only the classic series turns its course knobs after the host's.
    press(Course1Increase);
    // Still 0, since classic_series has not been set yet.
    EXPECT_EQ(nav_obs_sync_pending, 0);
    classic_series = 1;
    press(Course1Decrease);
    EXPECT_EQ(nav_obs_sync_pending, 1);
}

TEST_F(KeyHook, HeadingWindowIgnoresLnavAndItsOwnEcho) {
    // The bug stands at 123 from the start, so a window that stays at 0 proves that an event was
    // ignored.
    tokens[Token::HeadingBug] = 123;
    lnav = 1;
    press(HeadingBugSet);
    // Lowered again so that the second press can be ignored only because of the echo flag.
    lnav = 0;
    hdg_bug_echo_skip = 1;
    press(HeadingBugSet);
    EXPECT_EQ(hdg_window_val, 0);
    // Asked with contains, because indexing the map would create the entry.
    EXPECT_FALSE(named.contains("hdg_window_val"));
    press(HeadingBugIncrease);
    EXPECT_EQ(hdg_window_val, 123);
    EXPECT_EQ(named["hdg_window_val"], 123);
}

TEST_F(KeyHook, CutOffStopsOnlyRunningEngines) {
    EXPECT_EQ(press(FuelLever2CutOff), Events{Ignition2Off});
    // Lever 2 was cut off by the line above, so its ignition event is missing from the answer.
    EXPECT_EQ(press(FuelLeversCutOff), (Events{Ignition1Off, Ignition3Off, Ignition4Off}));
    press(FuelLever4Open);
    EXPECT_EQ(pending_panel_sound, PanelSoundCode::ThrustLeverIdle);
    EXPECT_EQ(eng4_thrott, kFuelLeverOpen);
    // Lever 1 is already cut off, so no event goes out, yet the lever still makes its sound.
    EXPECT_EQ(press(FuelLever1CutOff), Events{});
    EXPECT_EQ(pending_panel_sound, PanelSoundCode::ThrustLeverCutoff);

    // A lever opens alone, and all that are cut off open together.
    press(FuelLever2Open);
    EXPECT_EQ(eng2_thrott, kFuelLeverOpen);
    EXPECT_EQ(eng1_thrott, kFuelLeverCutOff);
    EXPECT_EQ(eng3_thrott, kFuelLeverCutOff);
    // Levers 1 and 3 are the ones still cut off here; 2 and 4 were opened singly before.
    press(FuelLeversOpen);
    EXPECT_EQ(eng1_thrott, kFuelLeverOpen);
    EXPECT_EQ(eng3_thrott, kFuelLeverOpen);
    EXPECT_EQ(eng4_thrott, kFuelLeverOpen);
}

TEST_F(KeyHook, FlapSounds) {
    using enum PanelSoundCode;
    const struct {
        KeyEvent event;
        // from is the handle position the cockpit remembers, to is the one the host now reports.
        // Equal values mean that the handle did not move, and nothing sounds.
        double from, to, on_ground;
        // The two sounds go to separate pending variables, so one event can start both. Leaving 0
        // for 4096 in the air gives the handle and the howl; going on from 4096 to 8192 gives the
        // handle alone.
        PanelSoundCode handle, howl;
    } cases[] = {
        {FlapsDecrease, 0, 0, 0, None, None},
        {FlapsIncrease, 0, 4096, 0, FlapHandle, FlapHowlDown},
        {FlapsIncrease, 0, 4096, 1, FlapHandle, None},
        {FlapsIncrease, 4096, 8192, 0, FlapHandle, None},
        {FlapsDown, 16384, 16384, 0, None, None},
        {FlapsUp, 4096, 0, 0, FlapHandle, FlapHowlUp},
        {FlapsDecrease, 8192, 4096, 0, FlapHandle, None},
        {FlapsSet, 0, 4096, 0, None, None},
        {FlapsAxisSet, 4096, 8192, 0, FlapHandle, None},
    };
    // One airspeed for all rows, so differences between them come from the event, the positions
    // and the ground flag.
    aircraft::ias = 180;
    for (const auto& [event, from, to, on_ground, handle, howl] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(event) << " from " << from);
        // A row that expects None would otherwise find the sound of the row before.
        pending_flap_sound = pending_panel_sound = None;
        last_flap_handle_pos = from;
        tokens = {{Token::FlapHandle, to}, {Token::OnGround, on_ground}};
        press(event);
        EXPECT_EQ(pending_flap_sound, handle);
        EXPECT_EQ(pending_panel_sound, howl);
        // The position is remembered even when nothing sounds: the FlapsSet row is silent but
        // still ends at 4096.
        EXPECT_EQ(last_flap_handle_pos, to);
    }
}

TEST_F(KeyHook, AutopilotIsRefusedOnceBelow400Feet) {
    ra_ft_sampled = 399;
    // The refusal is the same toggle sent back, which undoes the host's own. That comes in as one
    // more event, and answering it too would start an endless exchange.
    EXPECT_EQ(press(AutopilotToggle), Events{AutopilotToggle});
    EXPECT_EQ(press(AutopilotToggle), Events{}) << "the echo";
    // The limit itself is allowed: 399 is refused, 400 is not.
    ra_ft_sampled = 400;
    EXPECT_EQ(press(AutopilotToggle), Events{});

    // Low down the pilot may still let go of an autopilot that is flying, and the simplified cockpit is not held.
    ra_ft_sampled = 300;
    // Each row sets one condition and leaves the other two at 0, so each must be enough by itself.
    const struct {
        double host_master;
        double sampled_master;
        int lite;
    } let_alone[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const auto& [host_master, sampled_master, lite] : let_alone) {
        press(ParkingBrakeToggle);  // uses the echo latch up
        tokens[Token::ApMaster] = host_master, ap_master_sampled = sampled_master, lite_mode = lite;
        // The label runs the three values together, so a failure in the first row reads 100.
        EXPECT_EQ(press(AutopilotToggle), Events{}) << host_master << sampled_master << lite;
    }
}

TEST_F(KeyHook, SaveIsNotTakenForAnEcho) {
    // Even with this option off, the save still brings the checklist variable back into its
    // global.
    SavePanelStateonFlightSave = 0;
    named["ldg_checklist"] = 1;
    // High enough for the toggle to be accepted; it leaves the latch set all the same.
    ra_ft_sampled = 5000;
    press(AutopilotToggle);
    press(SaveFlight);
    EXPECT_EQ(LdgCheckList, 1);
    ra_ft_sampled = 0;
    EXPECT_EQ(press(AutopilotToggle), Events{AutopilotToggle}) << "the save has used the latch up";
}

TEST_F(KeyHook, OnlyTheClassicSeriesRearmsTheAutothrottle) {
    EXPECT_EQ(press(AutothrottleArmToggle), Events{});
    classic_series = 1;
    EXPECT_EQ(press(AutothrottleArmToggle), Events{AutothrottleArmToggle});
    // Now the host reports the autothrottle as armed, so there is nothing left to send.
    tokens[Token::AutothrottleArmed] = 1;
    EXPECT_EQ(press(AutothrottleArmToggle), Events{});
}

TEST_F(KeyHook, ThrottlesAreLockedAgainOnRequest) {
    press(ThrottleSet);
    // Without a request, a throttle event leaves the link alone.
    EXPECT_TRUE(link_writes.empty());
    throttle_relock_request = 1;
    press(ThrottleSet);
    EXPECT_EQ(link_writes[0x310A], 0x18);
    EXPECT_EQ(throttle_locked, 1);
    EXPECT_EQ(throttle_relock_timer, 8) << "the lock is renewed for eight cycles";
    EXPECT_EQ(throttle_relock_request, 0);

    // Without the link the request still clears, and nothing is locked.
    link_writes.clear();
    // The first half left this at 1, which would hide whether the second half locks anything.
    throttle_locked = 0;
    fsuipc_opens = false;
    throttle_relock_request = 1;
    press(AutopilotToggle);  // the echo latch is still set from the re-lock above
    press(ThrottleSet);
    EXPECT_TRUE(link_writes.empty());
    EXPECT_EQ(throttle_locked, 0);
    // The request is spent even though the lock failed, so a later throttle event does not try
    // again by itself.
    EXPECT_EQ(throttle_relock_request, 0);
}

}  // namespace
}  // namespace corvane
