// The cockpit's controls, worked through their 3D-cockpit requests against a host that only records.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "autoflight/state.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "cockpit/systems.h"
#include "fms/samples.h"
#include "link/config.h"
#include "platform/host.h"
#include "sound/state.h"

namespace corvane {
namespace {

using enum KeyEvent;
using Events = std::vector<KeyEvent>;

// A variable's id is its index here, so entries are only ever added and an id stays good for the
// whole run.
std::vector<std::pair<std::string, double>> variables;
// Tokens that no test has set read as 0. Values stay from one test to the next, as nothing here
// empties the map.
std::map<Token, double> host_values;
Events events;

// Finds the id of a name and adds the name with value 0 when it is new, so that the panel code and
// a test that use the same name meet in the same entry.
uint32_t look_up(const char* name) {
    for (uint32_t id = 0; id < variables.size(); ++id) {
        if (variables[id].first == name) return id;
    }
    variables.emplace_back(name, 0);
    return static_cast<uint32_t>(variables.size() - 1);
}

// Replaces the host by callbacks that work on the three globals above; evaluation and service
// look-ups give nothing. The table is a member, so TearDown has to clear the import entry, which
// would otherwise point at a dead object.
class OverheadControls : public testing::Test {
protected:
    void SetUp() override {
        services_.send_key_event = [](KeyEvent event, uint32_t) { events.push_back(event); };
        services_.read_token = [](ModuleVar* variable) { variable->value.number = host_values[variable->token]; };
        services_.look_up_named = look_up;
        services_.read_named = [](uint32_t id) { return variables[id].second; };
        services_.write_named = [](uint32_t id, double value) { variables[id].second = value; };
        services_.evaluate = [](const char*, double*, int32_t*, const char**) { return 0; };
        services_.look_up_service = [](const char*) -> const void* { return nullptr; };
        ImportTable.entries[0].services = &services_;
    }
    void TearDown() override { ImportTable.entries[0].services = nullptr; }

    // The key events that the click sends.
    static Events click(const std::string& control, double value = 1) {
        const std::string request = control + "_clicked";
        events.clear();
        write_named_var(request.c_str(), value);
        // The glareshield knobs apart, requests are taken only in certain phases of
        // global_flash_ctr, such as 0 and 5. The counter has to stand on one of them, or the
        // request stays set and the check below fails.
        ProcessClicks();
        EXPECT_EQ(read_named_var(request.c_str()), 0) << request;
        return events;
    }

private:
    GaugeServices services_{};
};

// Each digit in clicks is one request value, and the digit at the same place in positions is where
// the control stands afterwards. Positions need not lie in numerical order: the start switch runs
// 1, 2, 0, 3, 4 and stops at both ends, while the generator knob goes round from 1 to 8.
TEST_F(OverheadControls, StepThroughTheirPositions) {
    const struct {
        const char *control, *variable, *clicks, *positions;
    } cases[] = {
        {"elec_batt_switch", "elec_batt_switch", "123", "010"},
        {"elec_gen1_switch", "elec_gen1_switch", "1112223", "2010211"},
        {"elec_gen_knob", "elec_gen_knob", "2211", "8781"},
        {"elec_ext_ac_switch", "elec_ext_ac_switch", "211", "100"},
        {"eng_start_switch", "eng_start_switch", "11122222", "21120344"},
        {"brake_fans_switch", "brake_fans_switch", "211122", "310013"},
        {"cabin_tmp_knob", "cabin_tmp_knob_pos", "222221", "678998"},
        {"cabin_warmcool_switch", "cabin_warmcool_switch", "312", "201"},
        {"fgc_select_switch", "fgc_select_switch", "11", "21"},
        {"taxi_landing_lights_switch", "taxi_landing_lights_switch", "111222333", "012102010"},
    };
    for (const auto& c : cases) {
        std::string seen;
        for (const char* next = c.clicks; *next; ++next) {
            click(c.control, *next - '0');
            seen += std::to_string(static_cast<int>(read_named_var(c.variable)));
        }
        EXPECT_EQ(seen, c.positions) << c.control;
    }
    // The last click in the table left the cabin temperature knob at 8, which is 26.5; position 9,
    // the end, gives 27.0.
    EXPECT_EQ(cabin_temp_target, 26.5);
    click("cabin_tmp_knob", 2);  // the warm end of the scale
    EXPECT_EQ(cabin_temp_target, 27.0);
    // The fans last went from off to on, which cools the brakes at 0.046; the automatic position keeps that.
    EXPECT_EQ(brake_cooling_coeff, 0.046);
}

// Each knob dims its own display: the first the EADI, the second the EHSI, by a tenth a click.
TEST_F(OverheadControls, BrightnessKnobsDimTheirOwnDisplay) {
    global_flash_ctr = 0;
    // Knobs and displays all start at full, so one click must show as 0.9 and two as 0.8.
    pfd_brt_knob = nd_brt_knob = eadi_brightness = ehsi_brightness = 1.0;
    click("kv_nd_brt", 1);
    click("kv_pfd_brt", 1);
    click("kv_pfd_brt", 1);
    EXPECT_DOUBLE_EQ(eadi_brightness, 0.8);
    EXPECT_DOUBLE_EQ(ehsi_brightness, 0.9);
}

TEST_F(OverheadControls, RequestWaitsForAPollingPhase) {
    write_named_var("elec_batt_switch_clicked", 1);
    // Counts 1 to 4 must leave the request waiting. The loop ends with the counter at 5, the phase
    // in which the next call acts on it.
    for (global_flash_ctr = 1; global_flash_ctr < 5; ++global_flash_ctr) ProcessClicks();
    EXPECT_EQ(elec_batt_switch, 1);
    ProcessClicks();
    EXPECT_EQ(elec_batt_switch, 0);
    EXPECT_EQ(pending_panel_sound, PanelSoundCode::ToggleClick);

    // The glareshield knobs are read on every frame, between the phases too.
    write_named_var("hdg_window_val", hdg_window_val = 100);
    write_named_var("hdg_knob_clicked", 2);
    // With no recent turn the window moves by 1, to 101; after a recent one it would move by 10.
    hdg_knob_fast_ctr = 0;
    global_flash_ctr = 6;
    ProcessClicks();
    EXPECT_EQ(hdg_window_val, 101);
}

TEST_F(OverheadControls, EveryRequestIsClearedWhateverItHolds) {
    // This first call makes the panel look up its request names, which enters them in variables.
    ProcessClicks();
    std::vector<std::string> controls;
    // The names are copied out first, because a click may add a variable, and a vector that grows
    // can invalidate the iterators of a running loop.
    for (const auto& [name, value] : variables) {
        if (name.ends_with("_clicked")) controls.push_back(name.substr(0, name.size() - 8));
    }
    ASSERT_EQ(controls.size(), 150u);
    cabin_tmp_knob_pos = 500;
    eng_start_switch_pos = -7;
    for (const std::string& control : controls) {
        // click itself checks that the request is 0 afterwards. A NaN left in place would fail
        // that check too, as it equals nothing.
        for (double value : {double(NAN), 1e300, -1.0, 0.5, 5.0}) click(control, value);
    }
}

TEST_F(OverheadControls, StarterNeedsAcPowerTheMasterAndAStoppedEngine) {
    simver = 10;
    // Position 3 selects engine 3. The first two attempts fail for want of the master switch and
    // then of AC power, which the battery does not give; with both in place the starter event goes
    // out.
    eng_start_switch_pos = 3;
    power_source = kPowerApu;
    EXPECT_EQ(click("eng_srm_switch"), Events{});
    click("eng_start_master_switch");
    power_source = kPowerBattery;
    EXPECT_EQ(click("eng_srm_switch"), Events{});
    EXPECT_EQ(eng3_start_state, kStartIdle);
    power_source = kPowerApu;
    EXPECT_EQ(click("eng_srm_switch"), Events{Starter3Toggle});
    EXPECT_EQ(eng3_start_state, kStartCranking);

    // One step on from 3 is 4, so engine 4 is chosen. With simver 9 it goes to cranking just the
    // same, but no key event is sent to the host.
    simver = 9;
    click("eng_start_switch", 2);
    EXPECT_EQ(click("eng_srm_switch"), Events{});
    EXPECT_EQ(eng4_start_state, kStartCranking);
}

TEST_F(OverheadControls, HostTogglesAreSentOnlyWhenTheHostDiffers) {
    // The host already has the beacon on, so switching on sends nothing; switching off then
    // differs from the host and sends the toggle.
    host_values[Token::BeaconLights] = 1;
    EXPECT_EQ(click("beacon_lights_switch"), Events{});
    EXPECT_EQ(click("beacon_lights_switch"), Events{BeaconLightsToggle});

    // Off and on again within one cycle of the frame counter.
    host_values[Token::AvionicsMaster] = 1;
    EXPECT_EQ(click("avionics_master_switch"), Events{AvionicsMasterToggle});
    host_values[Token::AvionicsMaster] = 0;
    EXPECT_EQ(click("avionics_master_switch"), Events{AvionicsMasterToggle});

    host_values[Token::TaxiLights] = 1;
    EXPECT_EQ(click("taxi_landing_lights_switch", 2), (Events{LandingLightsOn, TaxiLightsToggle}));
    EXPECT_EQ(click("tail_anti_ice_switch"), Events{StructuralDeiceToggle});
    host_values[Token::StructuralDeice] = 1;
    EXPECT_EQ(click("tail_anti_ice_switch"), Events{StructuralDeiceToggle});
    // The host still reports the deicing on, which is what this third click asks for.
    EXPECT_EQ(click("tail_anti_ice_switch"), Events{});

    // The strobes and the entry light have an event for each way.
    strobe_lights_switch = entry_light_switch = 0;
    EXPECT_EQ(click("strobe_lights_switch"), Events{StrobesOn});
    EXPECT_EQ(click("strobe_lights_switch"), Events{StrobesOff});
    EXPECT_EQ(click("entry_light_switch"), Events{PanelLightsOn});
    EXPECT_EQ(click("entry_light_switch"), Events{PanelLightsOff});
}

TEST_F(OverheadControls, PitotHeatGoesOffWithTheLastHeater) {
    // All three heaters start on and share one pitot heat in the host. It goes off when the third
    // heater does and comes on again with the left one, as the auxiliary heater has no power here.
    EXPECT_EQ(click("aux_heat_switch"), Events{});
    EXPECT_EQ(click("l_pitot_heat_switch"), Events{});
    EXPECT_EQ(click("r_pitot_heat_switch"), Events{PitotHeatOff});
    EXPECT_EQ(click("aux_heat_switch"), Events{});  // no essential DC
    EXPECT_EQ(click("l_pitot_heat_switch"), Events{PitotHeatOn});
}

TEST_F(OverheadControls, ApuSwitchedOffEndsWhicheverSoundItMakes) {
    // With neither sound playing there is nothing to end. A running value of 2 counts as much as
    // 1.
    const struct { int starting, running, shutdown; } cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}, {0, 2, 1}};
    for (const auto& c : cases) {
        apu_start_switch = 1;
        apu_shutdown_request = 0;
        apu_startup_playing = c.starting;
        sound_playing_apu_running = c.running;
        click("apu_start_switch");
        EXPECT_EQ(apu_shutdown_request, c.shutdown) << c.starting << c.running;
    }
}

TEST_F(OverheadControls, ApuStartSoundOnlyFromRest) {
    const struct {
        double rpm;
        int running, request;
    } cases[] = {{0, 0, 1}, {0.99, 0, 1}, {1.0, 0, 0}, {0, 1, 0}};
    // The limit is an apu_rpm of 1, itself excluded: 0.99 still counts as rest. A running sound
    // blocks the request even at 0.
    for (const auto& c : cases) {
        apu_start_switch = 0;
        apu_start_request = 0;
        apu_rpm = c.rpm;
        sound_playing_apu_running = c.running;
        click("apu_start_switch");
        EXPECT_EQ(apu_start_request, c.request) << c.rpm << " " << c.running;
    }
}

// Each switch moves its own valves. Without any power only the cross-feed, APU air and tail valves are seen to move.
TEST_F(OverheadControls, ValvesMoveWithoutPowerOnlyWhereTheyNeedNone) {
    // A valve that starts to move has its counter set to 20. A control with two rows, such as the
    // tail anti-ice switch, moves two valves at once.
    const struct {
        const char* control;
        int& transit;
        int unpowered;
    } cases[] = {
        {"fuel_xfeed_switch", fuel_xfeed_transit, 20},
        {"apu_air_switch", apu_air_transit, 20},
        {"tail_anti_ice_switch", tail_ai_1_transit, 20},
        {"tail_anti_ice_switch", tail_ai_2_transit, 20},
        {"outer_wing_anti_ice_switch", l_outer_wing_ai_transit, 0},
        {"outer_wing_anti_ice_switch", r_outer_wing_ai_transit, 0},
        {"inner_wing_anti_ice_switch", l_inner_wing_ai_transit, 0},
        {"inner_wing_anti_ice_switch", r_inner_wing_ai_transit, 0},
        {"fuel_l_outer_pump_feed_switch", fuel_l_outer_transit, 0},
        {"fuel_l_inner_pump_feed_switch", fuel_l_inner_transit, 0},
        {"fuel_r_inner_pump_feed_switch", fuel_r_inner_transit, 0},
        {"fuel_r_outer_pump_feed_switch", fuel_r_outer_transit, 0},
        {"fuel_l_stdby_pump_switch", fuel_l_stdby_transit, 0},
        {"fuel_r_stdby_pump_switch", fuel_r_stdby_transit, 0},
        {"fuel_l_common_feed_switch", fuel_l_feed_transit, 0},
        {"fuel_r_common_feed_switch", fuel_r_feed_transit, 0},
        {"eng_air_1_switch", eng_air_1_transit, 0},
        {"eng_air_2_switch", eng_air_2_transit, 0},
        {"eng_air_3_switch", eng_air_3_transit, 0},
        {"eng_air_4_switch", eng_air_4_transit, 0},
        {"cabin_air_switch", cabin_air_transit, 0},
        {"pack1_switch", pack1_transit, 0},
        {"pack2_switch", pack2_transit, 0},
        {"ram_air_switch", ram_air_transit, 0},
        {"ptu_switch", ptu_transit, 0},
        {"eng2_pump_switch", eng2_pump_transit, 0},
        {"eng3_pump_switch", eng3_pump_transit, 0},
    };
    for (const auto& c : cases) {
        power_source = kPowerNone;
        // From 0, a valve that does not move stays at 0 and a moving one shows 20.
        c.transit = 0;
        click(c.control);
        EXPECT_EQ(c.transit, c.unpowered) << c.control;
        power_source = kPowerBattery;
        // A counter that is already running is set to 20 again, not left at 3 or added to.
        c.transit = 3;
        click(c.control);
        EXPECT_EQ(c.transit, 20) << c.control;
    }
}

TEST_F(OverheadControls, GroundPowerNeedsTheParkingBrakeAndCanLeaveWhileStarting) {
    host_values[Token::OnGround] = 1;
    click("ext_power_avail");
    EXPECT_EQ(ext_pwr_avail, 0);
    host_values[Token::ParkingBrake] = 32767;
    click("ext_power_avail");
    EXPECT_EQ(ext_pwr_avail, 1);
    EXPECT_EQ(gpu_start_request, 1);
    // The unit is still in its start-up sound; taking it away must ask for the shutdown all the
    // same.
    gpu_startup_playing = 1;
    click("ext_power_avail");
    EXPECT_EQ(ext_pwr_avail, 0);
    EXPECT_EQ(gpu_shutdown_request, 1);
}

// Arming the emergency lights lights them only when the essential DC bus cannot.
TEST_F(OverheadControls, EmergencyLightsSwitchOnlyWhenTheyMustChange) {
    // Value 2 steps down and 1 or 7 steps up, round the positions 0, 1 and 2: from 0, value 2
    // leads to 2 and 7 leads to 1. Position 1 turns the lights on even with the bus powered; 2 is
    // the armed position. A stored 5 is off the switch and stays.
    const struct {
        int from, click, ess_dc, to;
        Events sent;
    } cases[] = {
        {0, 2, 1, 2, {}},
        {0, 2, 0, 2, {PanelLightsOn}},
        {0, 1, 1, 1, {PanelLightsOn}},
        {0, 7, 1, 1, {PanelLightsOn}},
        {1, 1, 1, 2, {}},
        {1, 1, 0, 2, {PanelLightsOn}},
        {1, 2, 1, 0, {PanelLightsOff}},
        {2, 2, 1, 1, {PanelLightsOn}},
        {2, 1, 0, 0, {PanelLightsOff}},
        {5, 1, 0, 5, {}},
    };
    for (const auto& c : cases) {
        flt_deck_emerg_lts_switch = c.from;
        ess_dc_powered = c.ess_dc;
        EXPECT_EQ(click("flt_deck_emerg_lts_switch", c.click), c.sent) << c.from << " " << c.click;
        EXPECT_EQ(read_named_var("flt_deck_emerg_lts_switch"), c.to) << c.from << " " << c.click;
        EXPECT_EQ(pending_panel_sound, PanelSoundCode::ToggleClick);
    }
}

// The sign cues the cabin announcement that waits for it, in flight only; the chime comes on every click.
TEST_F(OverheadControls, SeatBeltSignCuesTheWaitingAnnouncement) {
    // Switching on at step 7 cues 2 and switching off at step 6 cues 1; the other pairings cue
    // nothing. Flight begins above 1000 ft: 1000.5 counts, 1000 does not.
    const struct {
        int from;
        double radio_altitude;
        int step, cue;
    } cases[] = {
        {0, 500, 7, 0}, {0, 1000.5, 7, 2}, {0, 5000, 6, 0}, {1, 5000, 6, 1}, {1, 5000, 7, 0}, {1, 1000, 6, 0},
    };
    for (const auto& c : cases) {
        fasten_seat_belts_switch = c.from;
        ra_ft_sampled = c.radio_altitude;
        annuncement_mode = c.step;
        seatbelt_announce_request = crew_callout_hold = chime_timer = 0;
        click("fasten_seat_belts_switch");
        EXPECT_EQ(seatbelt_announce_request, c.cue) << c.from << " " << c.radio_altitude << " " << c.step;
        // The hold of 50 comes with each switching on, in flight or not, and never with switching
        // off.
        EXPECT_EQ(crew_callout_hold, c.from == 0 ? 50 : 0);
        EXPECT_EQ(chime_timer, 9);
        EXPECT_EQ(read_named_var("fasten_seat_belts_switch"), 1 - c.from);
    }
}

TEST_F(OverheadControls, TurnOffLightsAndWipers) {
    simver = 9;
    pending_panel_sound = PanelSoundCode::None;
    // With simver 9 this switch does nothing and makes no sound, but its request is still cleared.
    click("kv_light_rwyturnoff");
    EXPECT_EQ(rwy_exit_lts_switch, 0);
    EXPECT_EQ(pending_panel_sound, PanelSoundCode::None);
    simver = 10;
    click("kv_light_rwyturnoff");
    EXPECT_EQ(read_named_var("kv_light_rwyturnoff"), 1);

    // From 2, value 1 goes round to 0 and value 2 steps back to 1.
    for (const auto& [click_value, to] : {std::pair{1, 0}, std::pair{2, 1}}) {
        l_screen_wiper_switch = 2;
        click("l_screen_wiper_switch", click_value);
        EXPECT_EQ(read_named_var("l_screen_wiper_switch"), to);
    }
}

TEST_F(OverheadControls, RequestValueChoosesTheHandlerAndItsArgument) {
    // Each row writes its own starting position through the pointer, so the rows do not build on
    // each other.
    const struct {
        const char* control;
        double value;
        int* position;
        int from, to;
    } cases[] = {
        {"vor_knob", 1, &vor_knob, 0, 1},  // one request, two handlers
        {"vor_knob", 7, &vor_knob, 0, 2},
        {"dme_knob", 2, &dme_knob, 0, 2},
        {"kv_flood", 1, &flood_knob_switch, 3, 2},  // anything but a left click is a right one
        {"kv_flood", 9, &flood_knob_switch, 3, 4},
        {"tcas_knob", 1, &tcas_knob, 1, 0},  // the value itself is the click
        {"tcas_knob", 2, &tcas_knob, 1, 2},
        {"tcas_knob", 3, &tcas_knob, 1, 1},
        {"n1set1", 2, &n1_set_button1_pos, 0, 0},  // a right turn, not a press
        {"n1set1", 3, &n1_set_button1_pos, 0, 1},
        {"irs1_knob", 5, &irs1_switch, 1, 0},  // a button takes any value
        {"adf2_knob", 2, &adf2_knob_pos, 0, 1},
        // Rows whose controls have no 2D twin in the later series.
        {"brake_left_inner_button", 1, &brake_temp_display, 0, 2},
        {"brake_max_button", 1, &brake_temp_display, 0, 3},
        {"brake_right_inner_button", 1, &brake_temp_display, 0, 4},
        {"brake_right_outer_button", 1, &brake_temp_display, 0, 5},
        {"ap_yd_button", 2, &ap_yd_annun_mode, 0, 1},
        {"ap_roll_switch", 2, &ap_roll_switch, 4, 5},
        {"ap_pitch_switch", 2, &ap_pitch_switch, 0, 2},
        {"tms_to_button", 2, &set_spd_bugs_flag, 0, 1},  // the take-off bugs whatever the value
        {"tms_desc_button", 1, &set_spd_bugs_flag, 0, 2},
    };
    global_flash_ctr = 0;
    for (const auto& c : cases) {
        *c.position = c.from;
        click(c.control, c.value);
        EXPECT_EQ(*c.position, c.to) << c.control << " with " << c.value;
    }

    split_knob_pos = 0;
    EXPECT_EQ(click("nav1_radio_swap"), Events{Nav1Swap});
    EXPECT_EQ(click("nav2_radio_swap"), Events{Nav2Swap});

    // Each engine's knob sets its own reference.
    double* const kReferences[] = {&trp_n1_ref1, &trp_n1_ref2, &trp_n1_ref3, &trp_n1_ref4};
    n1_set_button1_pos = n1_set_button2_pos = n1_set_button3_pos = n1_set_button4_pos = 1;
    for (int engine = 0; engine < 4; ++engine) {
        // All four start again at 50, so a knob that touched another engine's reference would
        // show. One turn left gives 49, and two turns right from there give 51.
        for (double* reference : kReferences) *reference = 50;
        const std::string knob = "n1set" + std::to_string(engine + 1);
        click(knob, 1);
        EXPECT_EQ(*kReferences[engine], 49) << knob;
        click(knob, 2);
        click(knob, 2);
        for (int other = 0; other < 4; ++other) EXPECT_EQ(*kReferences[other], other == engine ? 51 : 50) << knob;
    }
}

TEST_F(OverheadControls, KnobTakesTheLargeStepWhenTurnedInTheFrameBefore) {
    // Values 1 and 2 turn down and up by 1, or by 10 while the counter is above 0. Values 3, 4 and
    // 5 move by 10 even without an earlier turn: 3 down, 4 and 5 up.
    const struct {
        double value;
        int fast_turn_frames;
        double to;
    } cases[] = {{1, 0, 99}, {1, 1, 90}, {2, 0, 101}, {2, 1, 110}, {3, 0, 90}, {4, 0, 110}, {5, 0, 110}};
    for (const auto& c : cases) {
        write_named_var("hdg_window_val", hdg_window_val = 100);
        hdg_knob_fast_ctr = c.fast_turn_frames;
        click("hdg_knob", c.value);
        EXPECT_EQ(hdg_window_val, c.to) << c.value << " after " << c.fast_turn_frames;
        // Any turn sets the counter to 2, which is what makes a turn in the next frame a fast one.
        EXPECT_EQ(hdg_knob_fast_ctr, 2);
    }

    // A course knob has no use for other values, but they still count as a turn.
    write_named_var("nav_obs1", 100);
    crs1_knob_fast_ctr = 0;
    EXPECT_EQ(click("crs1_knob", 5), Events{});
    EXPECT_EQ(read_named_var("nav_obs1"), 100);
    EXPECT_EQ(crs1_knob_fast_ctr, 2);
}

TEST_F(OverheadControls, AnnouncementSwitchIsFollowedNotCleared) {
    // This variable holds a state, not a request. It is copied to PlayAnnouncements at counts 10
    // and 15 but not at 11, and it keeps its value afterwards.
    global_flash_ctr = 10;
    PlayAnnouncements = 1;
    write_named_var("kv_cabin_announcements", 0);
    ProcessClicks();
    EXPECT_EQ(PlayAnnouncements, 0);
    EXPECT_EQ(read_named_var("kv_cabin_announcements"), 0);
    write_named_var("kv_cabin_announcements", 1);
    global_flash_ctr = 11;
    ProcessClicks();
    EXPECT_EQ(PlayAnnouncements, 0);
    global_flash_ctr = 15;
    ProcessClicks();
    EXPECT_EQ(PlayAnnouncements, 1);
    EXPECT_EQ(read_named_var("kv_cabin_announcements"), 1);
}

}  // namespace
}  // namespace corvane
