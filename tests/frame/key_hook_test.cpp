#include "frame/key_hook.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "autoflight/state.h"
#include "cockpit/switch_state.h"
#include "fms/samples.h"
#include "frame/config.h"
#include "frame/state.h"
#include "platform/host.h"
#include "sound/state.h"

namespace corvane {
namespace {

using enum KeyEvent;
using Events = std::vector<KeyEvent>;

// Just enough of a host: it answers reads and records the rest.
class KeyHook : public testing::Test {
protected:
    static inline std::map<Token, double> tokens;
    static inline std::map<std::string, double> named;
    static inline std::map<uint32_t, int> link_writes;

    KeyHook() {
        services_.send_key_event = [](KeyEvent event, uint32_t) { sent_.push_back(event); };
        services_.read_token = [](ModuleVar* variable) { variable->value.number = tokens[variable->token]; };
        services_.look_up_named = [](const char* name) -> uint32_t {
            names_.push_back(name);
            return names_.size() - 1;
        };
        services_.read_named = [](uint32_t id) { return named[names_[id]]; };
        services_.write_named = [](uint32_t id, double value) { named[names_[id]] = value; };
        services_.look_up_service = [](const char*) -> const void* { return &link_; };
        link_.open = [](uint32_t) { return 1; };
        link_.write = [](uint32_t offset, uint32_t, const void* source) {
            link_writes[offset] = *static_cast<const uint8_t*>(source);
            return 1;
        };
        link_.process = [] { return 1; };
        link_.close = [] {};
        ImportTable.entries[0].services = &services_;
    }

    // What the hook sends in answer.
    static Events press(KeyEvent event) {
        sent_.clear();
        KeyEventHandler(event, 0);
        return sent_;
    }

private:
    static inline GaugeServices services_{};
    static inline FsuipcService link_{};
    static inline std::vector<std::string> names_;
    static inline Events sent_;
};

TEST_F(KeyHook, LightSwitchesFollowTheHost) {
    tokens = {{Token::StrobeLights, 1}, {Token::PanelLights, 1}, {Token::LandingLights, 1}, {Token::TaxiLights, 1}};
    press(PanelLightsOn);
    EXPECT_EQ(named, (decltype(named){{"entry_light_switch", 1}}));

    beacon_lights_switch = 1;
    EXPECT_EQ(press(AllLightsToggle), Events{TaxiLightsToggle});
    EXPECT_EQ(named.size(), 8u);
    EXPECT_EQ(named["taxi_landing_lights_switch"], 1);
    EXPECT_EQ(named["strobe_lights_switch"], 1);
    EXPECT_EQ(beacon_lights_switch, 0);
}

TEST_F(KeyHook, HeadingWindowIgnoresLnavAndItsOwnEcho) {
    tokens[Token::HeadingBug] = 123;
    lnav = 1;
    press(HeadingBugSet);
    lnav = 0;
    hdg_bug_echo_skip = 1;
    press(HeadingBugSet);
    EXPECT_EQ(hdg_window_val, 0);
    press(HeadingBugIncrease);
    EXPECT_EQ(hdg_window_val, 123);
}

TEST_F(KeyHook, CutOffStopsOnlyRunningEngines) {
    EXPECT_EQ(press(FuelLever2CutOff), Events{Ignition2Off});
    EXPECT_EQ(press(FuelLeversCutOff), (Events{Ignition1Off, Ignition3Off, Ignition4Off}));
    press(FuelLever4Open);
    EXPECT_EQ(pending_panel_sound, PanelSoundCode::ThrustLeverIdle);
    EXPECT_EQ(eng4_thrott, kFuelLeverOpen);
    EXPECT_EQ(press(FuelLever1CutOff), Events{});
    EXPECT_EQ(pending_panel_sound, PanelSoundCode::ThrustLeverCutoff);
}

TEST_F(KeyHook, FlapSounds) {
    using enum PanelSoundCode;
    const struct {
        KeyEvent event;
        double from, to, on_ground;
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
    aircraft::ias = 180;
    for (const auto& [event, from, to, on_ground, handle, howl] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(event) << " from " << from);
        pending_flap_sound = pending_panel_sound = None;
        last_flap_handle_pos = from;
        tokens = {{Token::FlapHandle, to}, {Token::OnGround, on_ground}};
        press(event);
        EXPECT_EQ(pending_flap_sound, handle);
        EXPECT_EQ(pending_panel_sound, howl);
        EXPECT_EQ(last_flap_handle_pos, to);
    }
}

TEST_F(KeyHook, AutopilotIsRefusedOnceBelow400Feet) {
    ra_ft_sampled = 399;
    EXPECT_EQ(press(AutopilotToggle), Events{AutopilotToggle});
    EXPECT_EQ(press(AutopilotToggle), Events{}) << "the echo";
    ra_ft_sampled = 400;
    EXPECT_EQ(press(AutopilotToggle), Events{});
}

TEST_F(KeyHook, SaveIsNotTakenForAnEcho) {
    SavePanelStateonFlightSave = 0;
    named["ldg_checklist"] = 1;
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
    tokens[Token::AutothrottleArmed] = 1;
    EXPECT_EQ(press(AutothrottleArmToggle), Events{});
}

TEST_F(KeyHook, ThrottlesAreLockedAgainOnRequest) {
    press(ThrottleSet);
    EXPECT_TRUE(link_writes.empty());
    throttle_relock_request = 1;
    press(ThrottleSet);
    EXPECT_EQ(link_writes[0x310A], 0x18);
    EXPECT_EQ(throttle_locked, 1);
    EXPECT_EQ(throttle_relock_request, 0);
}

}  // namespace
}  // namespace corvane
