// The systems model, frame by frame, against a host that holds the values it is given and records what it is sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "autoflight/state.h"
#include "cockpit/instrument_state.h"
#include "cockpit/lamp_state.h"
#include "cockpit/main_panel_controls.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "cockpit/systems.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "link/config.h"
#include "link/state.h"
#include "navdb/state.h"
#include "platform/files.h"
#include "platform/host.h"
#include "sound/state.h"

namespace corvane {
namespace {

std::vector<std::pair<std::string, double>> variables;
std::map<Token, double> host;
std::map<KeyEvent, std::vector<int>> sent;
std::map<std::string, int> writes;

uint32_t look_up(const char* name) {
    const auto found = std::find_if(variables.begin(), variables.end(), [&](auto& v) { return v.first == name; });
    if (found != variables.end()) return static_cast<uint32_t>(found - variables.begin());
    variables.emplace_back(name, 0);
    return static_cast<uint32_t>(variables.size() - 1);
}

class Systems : public testing::Test {
protected:
    void SetUp() override {
        services_.send_key_event = [](KeyEvent event, uint32_t value) { sent[event].push_back(int(value)); };
        services_.read_token = [](ModuleVar* variable) { variable->value.number = host[variable->token]; };
        services_.look_up_named = look_up;
        services_.read_named = [](uint32_t id) { return variables[id].second; };
        services_.write_named = [](uint32_t id, double value) {
            variables[id].second = value;
            ++writes[variables[id].first];
        };
        services_.evaluate = [](const char*, double*, int32_t*, const char**) { return 0; };
        services_.look_up_service = [](const char*) -> const void* { return nullptr; };
        ImportTable.entries[0].services = &services_;
        host[Token::OnGround] = host[Token::BatteryMaster] = 1;
    }
    void TearDown() override { ImportTable.entries[0].services = nullptr; }

    static void run(int frames = 18) {
        for (; frames > 0; --frames) {
            UpdateSystems();
            global_flash_ctr = (global_flash_ctr + 1) % 18;
        }
    }

    // As the 3D cockpit sees them.
    static std::string live_buses() {
        std::string live;
        for (const char* bus : {"ac1", "ac2", "dc1", "dc2", "ess_ac", "ess_dc", "emer_ac", "emer_dc"}) {
            if (read_named_var(bus) == 1) live += (live.empty() ? "" : " ") + std::string(bus);
        }
        return live;
    }

    static void run_on_apu() {
        annun_apu_pwr_available = elec_apu_gen_switch = 1;
        run();
    }

private:
    GaugeServices services_{};
};

constexpr char kAllBuses[] = "ac1 ac2 dc1 dc2 ess_ac ess_dc emer_ac emer_dc";

TEST_F(Systems, EachSourceFeedsItsBuses) {
    elec_stby_inv_switch = 0;
    run();
    EXPECT_EQ(live_buses(), "emer_dc");
    elec_stby_inv_switch = 1;
    run();
    EXPECT_EQ(live_buses(), "emer_ac emer_dc");
    EXPECT_EQ(power_source, kPowerBattery);

    host[Token::Engine3N2] = 60;  // the green system drives the standby generator
    run(35);
    EXPECT_EQ(stby_gen_online, 0);
    run();
    EXPECT_EQ(live_buses(), "ess_ac ess_dc emer_ac emer_dc");
    EXPECT_EQ(stby_inv_online, 0);

    run_on_apu();
    EXPECT_EQ(live_buses(), kAllBuses);
    EXPECT_EQ(stby_gen_online, 0);
    EXPECT_EQ(apu_gen_load, 80);

    host[Token::Engine4N2] = 60;
    run();
    EXPECT_EQ(gen4_load, 40);
    elec_apu_gen_switch = 0;
    run();
    EXPECT_EQ(live_buses(), kAllBuses);
    EXPECT_EQ(gen4_load, 80);
    EXPECT_EQ(power_source, kPowerEngine);
}

// Sources switch on phases 0, 5, 10 and 15 only. AC bus 1 sees generator 4 as it was on the previous pass, and
// the source ranking lags the sources by one pass.
TEST_F(Systems, BusesFollowTheirSourcesOnTheSwitchingPhasesOnly) {
    host[Token::Engine4N2] = 60;
    global_flash_ctr = 1;
    run(4);
    EXPECT_EQ(live_buses(), "");
    EXPECT_EQ(writes["ac2"], 0);
    run(1);
    EXPECT_EQ(live_buses(), "ac2 dc1 dc2 ess_ac ess_dc emer_dc");
    EXPECT_EQ(power_source, kPowerNone);
    run(5);
    EXPECT_EQ(live_buses(), kAllBuses);
    EXPECT_EQ(power_source, kPowerEngine);
    run(36);
    for (const char* bus : {"ac1", "ac2", "dc1", "dc2", "ess_ac", "ess_dc", "emer_ac", "emer_dc"}) {
        EXPECT_EQ(writes[bus], 1) << bus;
    }
}

// The 3D cockpit's LNAV readouts come twice in each 18-frame cycle, on phases 0 and 8.
TEST_F(Systems, LnavReadoutsComeTwiceACycle) {
    global_flash_ctr = 1;
    run(7);
    EXPECT_EQ(writes["lnav_trk"], 0);
    run(1);
    EXPECT_EQ(writes["lnav_trk"], 1);
    run(18);
    EXPECT_EQ(writes["lnav_trk"], 3);
}

// One frame from 12 V, by the meter's source selector and what feeds it.
TEST_F(Systems, DcVoltmeterRisesHoldsOrFallsBySource) {
    const struct {
        int knob, source, ground_power, standby_generator;
        double volts;
    } cases[] = {
        {1, kPowerBattery, 0, 0, 18}, {1, kPowerNone, 0, 0, 6},     {2, kPowerEngine, 1, 1, 6},
        {3, kPowerApu, 0, 0, 18},     {3, kPowerBattery, 0, 0, 12}, {4, kPowerBattery, 0, 0, 12},
        {5, kPowerNone, 1, 0, 18},    {5, kPowerEngine, 0, 0, 6},   {6, kPowerNone, 0, 1, 18},
        {6, kPowerEngine, 0, 0, 12},  {7, kPowerEngine, 1, 1, 6},   {8, kPowerEngine, 1, 1, 6},
        {0, kPowerEngine, 1, 1, 12},  {9, kPowerEngine, 1, 1, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        global_flash_ctr = 1;  // no switching pass
        volt_amp_knob_pos = c.knob;
        power_source = c.source;
        ext_pwr_avail = c.ground_power;
        stby_gen_online = c.standby_generator;
        dc_volts = 12;
        run(1);
        EXPECT_EQ(dc_volts, c.volts);
    }
}

// One frame from 100 V and 350 Hz: the needles climb 5.75 V and 16 Hz on a live source and fall as much on one that
// is not. Engine 1's generator is on position 2, the inverter on 4, the standby generator on 6 and engine 4's on 8;
// positions 3 and 7 show nothing.
TEST_F(Systems, AcMetersShowTheGeneratorTheirSelectorPicks) {
    elec_gen1_switch = elec_gen4_switch = 1;
    const struct {
        int knob;
        int drive1, drive4, inverter, standby;
        double volts, hertz;
    } cases[] = {
        {8, 0, 1, 0, 0, 105.75, 366}, {2, 0, 1, 0, 0, 94.25, 334},  {2, 1, 0, 0, 0, 105.75, 366},
        {8, 1, 0, 0, 0, 94.25, 334},  {4, 0, 0, 1, 0, 105.75, 366}, {4, 1, 1, 0, 1, 94.25, 334},
        {6, 0, 0, 0, 1, 105.75, 366}, {6, 1, 1, 1, 0, 94.25, 334},  {3, 1, 1, 1, 1, 94.25, 334},
        {7, 1, 1, 1, 1, 94.25, 334},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        host[Token::Engine1Drive] = c.drive1;
        host[Token::Engine4Drive] = c.drive4;
        stby_inv_online = c.inverter;
        stby_gen_online = c.standby;
        elec_gen_knob_pos = c.knob;
        ac_volts = 100, ac_freq = 350;
        global_flash_ctr = 1;
        run(1);
        EXPECT_EQ(ac_volts, c.volts);
        EXPECT_EQ(ac_freq, c.hertz);
    }
}

// The rectifiers' ammeters climb a quarter amp a frame to 30 A while either AC bus is powered, trembling there, and
// fall back without.
TEST_F(Systems, RectifierAmmetersFollowTheAcBuses) {
    global_flash_ctr = 1;  // no switching pass
    ac2_powered = 1;
    tr1_amps = 29.75;
    for (const auto& [ac, amps] : {std::pair{1, 30.0}, {1, 29.75}, {1, 30.0}, {0, 29.75}, {0, 29.5}}) {
        ac2_powered = ac;
        run(1);
        EXPECT_EQ(tr1_amps, amps);
        EXPECT_EQ(tr2_amps, amps);
    }
}

TEST_F(Systems, GeneratorCutsInAndDropsOutAtDifferentSpeeds) {
    const struct {
        double n2;
        int position, online;
    } steps[] = {{39.9, 1, 0}, {40, 1, 1}, {25, 1, 1}, {24.9, 1, 0}, {60, 2, 0}, {60, 1, 1}, {60, 2, 1}, {60, 0, 0}};
    for (const auto& step : steps) {
        host[Token::Engine1N2] = step.n2;
        elec_gen1_switch = step.position;
        run();
        EXPECT_EQ(ac2_powered, step.online) << step.n2 << " " << step.position;
    }
}

TEST_F(Systems, GroundPowerAndItsSoundsGoWithTheParkingBrake) {
    host[Token::ParkingBrake] = 32767;
    init_done = ext_pwr_avail = elec_ext_ac_switch = gpu_startup_playing = 1;
    elec_gen_knob_pos = 5;
    run(60);
    EXPECT_EQ(live_buses(), kAllBuses);
    EXPECT_EQ(ac_volts, 115);
    EXPECT_EQ(ac_freq, 400);
    EXPECT_EQ(dc_volts, 30);
    EXPECT_EQ(batt_amps, 12);
    EXPECT_EQ(efis_powered, 1);

    eadi_brightness = packs_sound_playing = 1;
    host[Token::ParkingBrake] = 0;
    run();
    EXPECT_EQ(live_buses(), "emer_ac emer_dc");
    EXPECT_EQ(eadi_brightness, 0);
    EXPECT_EQ(gpu_startup_playing, 0);
    EXPECT_EQ(packs_sound_playing, 0);
}

// The ground power unit stays only while the aircraft stands on the ground with its parking brake set.
TEST_F(Systems, GroundPowerIsLostOnLiftOff) {
    host[Token::ParkingBrake] = 32767;
    ext_pwr_avail = 1;
    run();
    EXPECT_EQ(ext_pwr_avail, 1);
    host[Token::OnGround] = 0;
    run();
    EXPECT_EQ(ext_pwr_avail, 0);
}

// The host's pitot heat is switched on from the essential DC bus only while the probe heat switch asks for it. This
// host never takes the event, so it comes on each of the four switching passes of a cycle.
TEST_F(Systems, PitotHeatFollowsItsSwitch) {
    run_on_apu();
    for (const auto& [position, events] : {std::pair{0, 0u}, {1, 4u}}) {
        aux_heat_switch = position;
        sent.clear();
        run();
        EXPECT_EQ(sent[KeyEvent::PitotHeatOn].size(), events);
    }
}

// The host's alternator is switched on once a cycle while its battery is on, and its battery follows the panel's
// switch on each switching pass (this host never takes either event).
TEST_F(Systems, HostAlternatorAndBatteryFollowThePanel) {
    run();
    EXPECT_EQ(sent[KeyEvent::MasterAlternatorToggle].size(), 1u);
    EXPECT_TRUE(sent[KeyEvent::MasterBatteryToggle].empty());
    host[Token::AlternatorMaster] = 1;
    elec_batt_switch = 0;
    sent.clear();
    run();
    EXPECT_TRUE(sent[KeyEvent::MasterAlternatorToggle].empty());
    EXPECT_EQ(sent[KeyEvent::MasterBatteryToggle].size(), 4u);
}

TEST_F(Systems, PacksFallSilentWithoutAcPower) {
    run_on_apu();
    packs_sound_playing = 1;
    run();
    EXPECT_EQ(packs_sound_playing, 1);
    elec_apu_gen_switch = 0;
    run();
    EXPECT_EQ(pack1_on, 1);
    EXPECT_EQ(packs_sound_playing, 0);
}

// Engines 1 and 2 feed pack 1 and engines 3 and 4 pack 2, each above 28 % corrected N1. The recirculation valve
// cannot stay open unless both packs run.
TEST_F(Systems, EachPackTakesTheAirOfItsOwnSide) {
    host[Token::Engine1N2] = 60;  // generator 1 powers the buses
    eng_air_1_switch = eng_air_2_switch = eng_air_3_switch = eng_air_4_switch = cabin_air_switch = 1;
    apu_air_switch = 0;
    const Token kN1[] = {Token::Engine1CorrectedN1, Token::Engine2CorrectedN1, Token::Engine3CorrectedN1,
                         Token::Engine4CorrectedN1};
    const struct {
        const char* turning;
        int pack1, pack2, recirculation_lamp;
    } cases[] = {{"1000", 1, 0, 1}, {"0100", 1, 0, 1}, {"0010", 0, 1, 1}, {"0001", 0, 1, 1}, {"1001", 1, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turning);
        for (int engine = 0; engine < 4; ++engine) host[kN1[engine]] = c.turning[engine] == '1' ? 60 : 0;
        run(36);
        EXPECT_EQ(pack1_on, c.pack1);
        EXPECT_EQ(pack2_on, c.pack2);
        UpdateAnnunciators();
        EXPECT_EQ(read_named_var("annun_recirc_vlv"), c.recirculation_lamp);
    }
}

// On power-up the fans wait for the power-up sound; coming back into the cockpit they are heard at once.
TEST_F(Systems, CoolingFansFollowThePowerUpSound) {
    annun_apu_pwr_available = elec_apu_gen_switch = 1;
    run(1);
    EXPECT_EQ(pending_panel_sound, PanelSoundCode::AcPowerOn);
    run(9);
    EXPECT_EQ(flightdeck_sound_started, 0);
    run(1);
    EXPECT_EQ(flightdeck_sound_started, 1);

    elec_apu_gen_switch = 0;
    run(18);
    EXPECT_EQ(flightdeck_sound_started, 0);

    elec_apu_gen_switch = cooling_sound_request = 1;
    pending_panel_sound = PanelSoundCode::None;
    global_flash_ctr = 0;
    run(1);
    EXPECT_EQ(flightdeck_sound_started, 1);
    EXPECT_EQ(cooling_sound_request, 0);
    EXPECT_EQ(pending_panel_sound, PanelSoundCode::None);
}

TEST_F(Systems, StarterEventsSuitTheHostGeneration) {
    for (const auto& [generation, events] : {std::pair{9, 7u}, {10, 1u}}) {
        simver = generation;
        sent.clear();
        eng2_start_state = kStartCranking;
        host[Token::Engine2CorrectedN2] = 24.9;
        run(7);
        host[Token::Engine2CorrectedN2] = 25;
        run(7);
        EXPECT_EQ(sent[KeyEvent::Starter2Toggle].size(), events);
        EXPECT_EQ(eng2_start_state, kStartLit);
        host[Token::Engine2CorrectedN2] = 50;
        run(1);
        EXPECT_EQ(eng2_start_state, kStartIdle);
    }
}

TEST_F(Systems, AutoStartOpensOnlyTheLeversThatWaitAtLightOff) {
    autostart_active = 1;
    eng1_thrott = eng3_thrott = kFuelLeverCutOff;
    for (auto [engine, n2] : {std::pair{Token::Engine1CorrectedN2, 22.0},
                              {Token::Engine2CorrectedN2, 22.0},
                              {Token::Engine3CorrectedN2, 20.9},
                              {Token::Engine4CorrectedN2, 25.0}}) {
        host[engine] = n2;
    }
    run();
    EXPECT_EQ(sent[KeyEvent::FuelLever1Open].size(), 1u);
    EXPECT_EQ(eng1_thrott, kFuelLeverOpen);
    EXPECT_TRUE(sent[KeyEvent::FuelLever2Open].empty());  // already open
    EXPECT_TRUE(sent[KeyEvent::FuelLever3Open].empty());  // not yet lit
    EXPECT_EQ(eng3_thrott, kFuelLeverCutOff);

    for (Token engine : {Token::Engine1CorrectedN2, Token::Engine2CorrectedN2, Token::Engine3CorrectedN2}) {
        host[engine] = 31;
    }
    host[Token::Engine4CorrectedN2] = 30;
    run();
    EXPECT_EQ(autostart_active, 1);
    host[Token::Engine4CorrectedN2] = 30.1;
    run();
    EXPECT_EQ(autostart_active, 0);
    EXPECT_EQ(eng3_thrott, kFuelLeverCutOff);  // it went past light-off between two passes
}

// Each engine's start works its own fuel lever at light-off and its own starter, and ends at 50 % corrected N2.
TEST_F(Systems, EachEngineStartsOnItsOwnLeverAndStarter) {
    const Token kN2[] = {Token::Engine1CorrectedN2, Token::Engine2CorrectedN2, Token::Engine3CorrectedN2,
                         Token::Engine4CorrectedN2};
    const KeyEvent kLeverOpen[] = {KeyEvent::FuelLever1Open, KeyEvent::FuelLever2Open, KeyEvent::FuelLever3Open,
                                   KeyEvent::FuelLever4Open};
    const KeyEvent kStarter[] = {KeyEvent::Starter1Toggle, KeyEvent::Starter2Toggle, KeyEvent::Starter3Toggle,
                                 KeyEvent::Starter4Toggle};
    int* const kLever[] = {&eng1_thrott, &eng2_thrott, &eng3_thrott, &eng4_thrott};
    int* const kStart[] = {&eng1_start_state, &eng2_start_state, &eng3_start_state, &eng4_start_state};
    simver = 10;
    for (int engine = 0; engine < 4; ++engine) {
        SCOPED_TRACE(engine + 1);
        autostart_active = 1;
        for (int other = 0; other < 4; ++other) *kLever[other] = kFuelLeverCutOff;
        *kStart[engine] = kStartCranking;
        host[kN2[engine]] = 22;
        sent.clear();
        run();
        host[kN2[engine]] = 25;
        run(1);
        for (int other = 0; other < 4; ++other) {
            EXPECT_EQ(*kLever[other], other == engine ? kFuelLeverOpen : kFuelLeverCutOff);
            EXPECT_EQ(sent[kLeverOpen[other]].size(), other == engine ? 1u : 0u);
            EXPECT_EQ(sent[kStarter[other]].size(), other == engine ? 1u : 0u);
        }
        EXPECT_EQ(*kStart[engine], kStartLit);
        host[kN2[engine]] = 50;
        run(1);
        EXPECT_EQ(*kStart[engine], kStartIdle);
        host[kN2[engine]] = 0;
    }
}

TEST_F(Systems, ApuPeaksAndSettlesEvenAfterAQuickRestart) {
    for (int start = 0; start < 2; ++start) {
        double hottest = 0;
        for (int frame = 0; frame < 600; ++frame) {
            run(1);
            hottest = std::max(hottest, apu_egt);
        }
        EXPECT_GE(hottest, 580);
        EXPECT_NEAR(apu_egt, 399.6, 0.4);
        EXPECT_NEAR(apu_rpm, 100.1, 0.1);
        const double rpm = apu_rpm, egt = apu_egt;
        apu_start_switch = 0;
        run(1);
        EXPECT_DOUBLE_EQ(apu_rpm, rpm - 10);  // it runs down 10 % and 100 deg C a frame
        EXPECT_DOUBLE_EQ(apu_egt, egt - 100);
        apu_start_switch = 1;
    }
}

TEST_F(Systems, FuelPanelChoosesTheTanks) {
    const struct {
        int crossfeed, transfer, on_ground;
        const char* pumps;
        double left, centre, right;  // lb
        int left_engines, right_engines, code;
        int transfer_lamp;  // lit on the feed codes 1, 6 and 202
    } cases[] = {
        {0, 0, 1, "0000", 90, 0, 90, 6, 6, 6, 1},    {0, 1, 0, "1111", 90, 6, 90, 6, 6, 6, 1},
        {0, 1, 1, "1111", 90, 90, 90, 2, 3, 2, 0},   {0, 1, 0, "0100", 90, 4, 90, 2, 14, 2, 0},
        {0, 2, 0, "0011", 90, 90, 90, 15, 3, 15, 0}, {0, 2, 0, "0001", 90, 90, 90, 2, 3, 2, 0},
        {0, 2, 0, "1111", 90, 0, 1, 2, 14, 222, 0},  {0, 2, 0, "1111", 1, 0, 90, 15, 3, 115, 0},
        {1, 1, 1, "1111", 90, 90, 90, 2, 3, 2, 0},   {1, 0, 1, "1111", 90, 90, 90, 6, 6, 6, 1},
        {1, 0, 0, "1111", 90, 4, 90, 2, 3, 202, 1},  {1, 1, 0, "1111", 90, 4, 90, 2, 3, 2002, 0},
    };
    host[Token::FuelWeightPerGallon] = 1;
    host[Token::TankLeftMainLevel] = host[Token::TankCenterLevel] = host[Token::TankRightMainLevel] = 8388608;
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        fuel_xfeed_switch = c.crossfeed;
        fuel_ctr_tank_xfer_switch = c.transfer;
        fuel_l_outer_pump_feed_switch = c.pumps[0] - '0';
        fuel_l_inner_pump_feed_switch = c.pumps[1] - '0';
        fuel_r_inner_pump_feed_switch = c.pumps[2] - '0';
        fuel_r_outer_pump_feed_switch = c.pumps[3] - '0';
        host[Token::OnGround] = c.on_ground;
        host[Token::TankLeftMainCapacity] = c.left;
        host[Token::TankCenterCapacity] = c.centre;
        host[Token::TankRightMainCapacity] = c.right;
        sent.clear();
        run();
        EXPECT_EQ(sent[KeyEvent::FuelSelector1Set], std::vector{c.left_engines});
        EXPECT_EQ(sent[KeyEvent::FuelSelector2Set], std::vector{c.left_engines});
        EXPECT_EQ(sent[KeyEvent::FuelSelector3Set], std::vector{c.right_engines});
        EXPECT_EQ(sent[KeyEvent::FuelSelector4Set], std::vector{c.right_engines});
        EXPECT_EQ(fuel_xfer_state, c.code);
        UpdateAnnunciators();
        EXPECT_EQ(read_named_var("annun_fuel_xfer_l_tank"), c.transfer_lamp);
    }
}

TEST_F(Systems, LowFuelPressureLightsAfterItsDelayAndCallsTheCaution) {
    fuel3_lo_delay = 3;
    caution_acknowledged = 1;
    run(2);
    EXPECT_EQ(mws_annun_fuel3_lo, 0);
    EXPECT_EQ(caution_acknowledged, 1);
    run(1);
    EXPECT_EQ(read_named_var("mws_annun_fuel3_lo"), 1);
    EXPECT_EQ(caution_acknowledged, 0);
    EXPECT_EQ(mws_annun_fuel2_lo, 0);
}

// A pump left running in its dry tank shows low pressure, unless the centre tank can still feed its engine.
TEST_F(Systems, PumpRunningDryShowsLowPressure) {
    host[Token::FuelWeightPerGallon] = 1;
    host[Token::TankCenterLevel] = 8388608;  // a full centre tank; the main tanks are empty
    const struct {
        int pump, transfer;
        double centre;  // lb
        int lit;
    } cases[] = {{1, 2, 100, 1}, {1, 1, 100, 0}, {1, 1, 0, 1}, {0, 2, 0, 0}};
    for (const auto& c : cases) {
        fuel_l_outer_pump_feed_switch = c.pump;
        fuel_ctr_tank_xfer_switch = c.transfer;
        host[Token::TankCenterCapacity] = c.centre;
        UpdateAnnunciators();
        EXPECT_EQ(read_named_var("annun_fuel_l_out_lo"), c.lit) << c.pump << " " << c.transfer << " " << c.centre;
    }
}

TEST_F(Systems, TransferUnitHoldsGreenOnlyWhileYellowDrivesIt) {
    run_on_apu();
    run(120);
    EXPECT_EQ(yellow_hyd_press_val, 36 * 88);
    EXPECT_EQ(green_hyd_press_val, 73 * 36);
    ac_pump_switch = 2;
    run(120);
    EXPECT_EQ(yellow_hyd_press_val, 0);
    EXPECT_EQ(green_hyd_press_val, 0);
}

// With the flight-data log on, each step that the green system loses is traced: 88 psi without its pump, and 36 more
// bled off while its pump switch is off.
TEST_F(Systems, GreenPressureLossesAreLogged) {
    const std::string path = testing::TempDir() + "corvane-green-log.txt";
    ASSERT_TRUE(log_file.open(path));
    LogFlightData = 1;
    eng3_pump_switch = ptu_switch = 0;
    green_hyd_press_val = 1000;
    global_flash_ctr = 1;
    run(1);
    log_file.close();
    std::string text = read_binary_file(path).value_or("");
    std::erase(text, '\r');
    EXPECT_EQ(text, "#2 green_hyd_press_val = 912\n#3 green_hyd_press_val = 876\n");
}

TEST_F(Systems, SpoilersDeployOnceOnLandingAndStowAtTaxiSpeed) {
    fms_ground_speed = 110;
    run();
    EXPECT_TRUE(sent[KeyEvent::SpoilersOn].empty());  // a take-off roll
    host[Token::OnGround] = 0;
    ra_ft_sampled = 1200;
    run();
    host[Token::OnGround] = 1;
    ra_ft_sampled = 0;
    run();
    EXPECT_EQ(sent[KeyEvent::SpoilersOn].size(), 1u);
    host[Token::SpoilerLeft] = host[Token::SpoilerRight] = 16383;
    run();
    EXPECT_TRUE(sent[KeyEvent::SpoilersOff].empty());
    fms_ground_speed = 14;
    run();
    EXPECT_EQ(sent[KeyEvent::SpoilersOff].size(), 1u);
    EXPECT_EQ(airborne_latch, 0);

    // Deployed again, they stow as the two inner levers go past 6000 (of 16383) for a go-around.
    host[Token::OnGround] = 0;
    ra_ft_sampled = 1200;
    run();
    host[Token::OnGround] = 1;
    host[Token::SpoilerLeft] = host[Token::SpoilerRight] = 0;
    ra_ft_sampled = 0;
    fms_ground_speed = 110;
    run();
    EXPECT_EQ(sent[KeyEvent::SpoilersOn].size(), 2u);
    host[Token::Engine1Throttle] = host[Token::Engine2Throttle] = 6001;
    run();
    EXPECT_EQ(sent[KeyEvent::SpoilersOff].size(), 2u);
}

// Half-way, nose up, and down and locked (8000, 0 and 16000 of 16383): the lamps show each gear by itself.
TEST_F(Systems, EachGearLampFollowsItsOwnGear) {
    host[Token::GearLeft] = 8000;
    host[Token::GearNose] = 0;
    host[Token::GearRight] = 16000;
    run(19);  // the battery's bus, then the lamps' phase
    EXPECT_EQ(read_named_var("annun_left_gear"), 1);
    EXPECT_EQ(read_named_var("annun_nose_gear"), 0);
    EXPECT_EQ(read_named_var("annun_right_gear"), 2);
}

TEST_F(Systems, BrakesHeatBySideAndKeepTheirHeatThroughTheTest) {
    host[Token::StaticAirTemp] = 15;
    host[Token::LeftBrake] = 32767;
    brake_heat_l_inner = 0.018;
    fms_ground_speed = 100;
    for (int step = 0; step < 450; ++step) BrakeTemperature(1), BrakeTemperature(2);
    run();
    EXPECT_NEAR(brake_temp_l_outer, 735, 0.01);
    EXPECT_EQ(brake_temp_r_inner, 15);
    EXPECT_EQ(read_named_var("annun_ovht_brake_left_outer"), 0);
    EXPECT_EQ(read_named_var("annun_ovht_brake_left_inner"), 1);  // 825

    fms_ground_speed = 0;
    brake_test_saved_l = std::exchange(brake_temp_l_outer, 50);
    brake_test_saved_r = std::exchange(brake_temp_r_inner, 50);
    brake_test_state = 1;
    run();
    EXPECT_EQ(read_named_var("annun_ovht_brake_right_outer"), 1);  // cold, but lit by the test
    double highest = 0;
    for (int step = 0; step < 1000 && brake_test_state; ++step) {
        highest = std::max(highest, BrakeTemperature(1));
        BrakeTemperature(2);
    }
    EXPECT_GT(highest, 3000);
    EXPECT_EQ(brake_test_state, 0);
    EXPECT_NEAR(brake_temp_l_outer, 735, 0.01);
    EXPECT_GT(brake_temp_l_inner, 780);

    // The right side's shown wheel is the one that the test takes below the outside air; its other wheel, at 800,
    // only cools 0.046 a step until then.
    brake_temp_r_outer = 800;
    brake_test_saved_l = std::exchange(brake_temp_l_outer, 50);
    brake_test_saved_r = std::exchange(brake_temp_r_inner, 50);
    brake_test_state = 1;
    for (int step = 0; step < 1000 && brake_test_state; ++step) BrakeTemperature(1), BrakeTemperature(2);
    EXPECT_EQ(brake_test_state, 0);
    EXPECT_GT(brake_temp_r_outer, 750);
}

// In automatic the fans run on the ground only: a wheel above the outside air cools 0.046 deg C a step there and
// 0.031 in flight.
TEST_F(Systems, AutomaticBrakeFansCoolOnlyOnTheGround) {
    brake_fans_switch = 3;
    host[Token::StaticAirTemp] = 15;
    for (const auto& [on_ground, cooling] : {std::pair{0, 0.031}, {1, 0.046}}) {
        host[Token::OnGround] = on_ground;
        run();
        brake_temp_l_outer = brake_temp_l_inner = 115;
        BrakeTemperature(1);
        EXPECT_DOUBLE_EQ(brake_temp_l_outer, 115 - cooling) << on_ground;
        EXPECT_DOUBLE_EQ(brake_temp_l_inner, 115 - cooling) << on_ground;
    }
}

TEST_F(Systems, CabinFollowsItsScheduleWithinTheRateLimits) {
    const struct {
        double field, altitude, cabin;
        int on_ground;
        double target, rate;
    } cases[] = {{0, 17500, 0, 0, 4000, 525},
                 {0, 35000, 7900, 0, 8000, 262.5},
                 {1000, 1000, 5000, 0, 1000, -325},
                 {1000, 1000, 0, 1, 1000, 0},
                 {35000, 35050, 8000, 0, 8000, 0}};
    for (const auto& c : cases) {
        landing_field_alt = c.field;
        indicated_altitude = c.altitude;
        cabin_alt = c.cabin;
        host[Token::OnGround] = c.on_ground;
        UpdateCabinPressure();
        EXPECT_DOUBLE_EQ(cabin_alt_target, c.target);
        EXPECT_DOUBLE_EQ(cabin_rate, c.rate);
    }
    // The landing field is set in hundreds of feet up to 8000 ft, once the first click has shown it.
    landing_field_alt = 7900;
    for (int click = 0; click < 3; ++click) ldg_alt_knob_click(2);
    EXPECT_EQ(landing_field_alt, 8000);

    classic_series = 1;
    tgt_cabin_alt_knob_click(1);
    UpdateCabinPressure();
    EXPECT_EQ(cabin_alt_target, 7900);
}

TEST_F(Systems, DuctRunsHotUntilTheZoneIsWarm) {
    cabin_temp_target = 27;
    run(800);
    EXPECT_NEAR(cabin_duct_temp, 45, 0.11);
    run(300);
    EXPECT_EQ(cabin_temp, 27);
    EXPECT_EQ(cabin_duct_temp, 27);
    EXPECT_EQ(flt_deck_duct_temp, 22.7);
    flt_deck_temp_target = 18;  // a colder flight deck runs its duct down to 16 C, 0.1 C a frame
    run(100);
    EXPECT_NEAR(flt_deck_duct_temp, 16, 0.11);
}

TEST_F(Systems, SpringLoadedSwitchesReturnInThe3dCockpitToo) {
    elec_ext_ac_switch = eng_srm_switch = flt_deck_warmcool_switch = cabin_warmcool_switch = 0;
    ext_ac_return_timer = srm_return_timer = flt_deck_warmcool_return_timer = cabin_warmcool_return_timer = 18;
    for (const auto& [frames, position] : {std::pair{17, 0}, {1, 2}}) {
        run(frames);
        for (auto name :
             {"elec_ext_ac_switch", "eng_srm_switch", "flt_deck_warmcool_switch", "cabin_warmcool_switch"}) {
            EXPECT_EQ(read_named_var(name), position) << name;
        }
    }
}

TEST_F(Systems, TakeoffCalloutsNeedFlapsAndAcceleration) {
    vr = 120;
    const auto roll = [](double knots_per_frame) {
        for (int frame = 0; frame < 50; ++frame) {
            host[Token::Airspeed] = aircraft::ias += knots_per_frame;
            run(1);
        }
        return to_callout_mode;
    };
    EXPECT_EQ(roll(1), 0);
    EXPECT_NEAR(t_gsp_diff_avg, 1, 0.001);
    roll(0);
    host[Token::FlapAngle] = 18;
    EXPECT_EQ(roll(0), 0);
    EXPECT_EQ(roll(0.2), 1);
    EXPECT_EQ(roll(-1), 0);  // rejected

    // Once airborne the mode is kept until a steep descent or 250 kt.
    EXPECT_EQ(roll(1), 1);
    ra_ft_sampled = 400;
    vs_sampled = -1501;
    EXPECT_EQ(roll(0), 0);
    ra_ft_sampled = vs_sampled = 0;
    EXPECT_EQ(roll(1), 1);
    ra_ft_sampled = 400;
    EXPECT_EQ(roll(0), 1);
    EXPECT_EQ(roll(4), 0);  // from 110 kt to 310 kt
}

TEST_F(Systems, LandingChecklistStartsLinedUpWithTheRunway) {
    LdgCheckList = fms_dest_rwy_pos = 1;
    destination_airport().runways[1].heading = 80;
    host[Token::OnGround] = 0;
    ra_ft_sampled = 1200;
    aircraft::lon = -4.0 / 60;  // 4 NM west of the threshold
    mag_var_used = -10;
    run();
    EXPECT_EQ(ldg_checklist_mode, 0);
    mag_var_used = 10;
    run();
    EXPECT_EQ(ldg_checklist_mode, 1);
    ra_ft_sampled = 2100;
    run();
    EXPECT_EQ(ldg_checklist_mode, 0);
    ra_ft_sampled = 1200;
    aircraft::lon = -6.0 / 60;  // lined up, but beyond 5 NM
    run();
    EXPECT_EQ(ldg_checklist_mode, 0);
}

TEST_F(Systems, CalloutPhaseWaitsForTheFirstClimb) {
    host[Token::ElapsedSeconds] = connect_time + 20;
    const struct {
        bool on_ground;
        double height, vs;  // ft, ft/min
        int phase;
    } steps[] = {
        {true, 0, 0, -1},      {false, 500, 1500, -1}, {false, 1301, 1500, 2}, {false, 500, 1500, 2},
        {true, 0, 0, 0},       {false, 29, 1500, 0},   {false, 30, 300, 0},    {false, 30, 301, 1},
        {false, 1300, 301, 1}, {false, 1400, 0, 2},
    };
    for (const auto& step : steps) {
        host[Token::OnGround] = step.on_ground;
        ra_ft_sampled = step.height, vs_sampled = step.vs;
        run();
        EXPECT_EQ(callout_phase, step.phase) << step.height << " ft at " << step.vs << " ft/min";
    }
}

TEST_F(Systems, ExteriorSoundsAreMuffledOnlyInAClosedCockpit) {
    const struct {
        double first_officer, captain;
        int view, level;
    } cases[] = {
        {0, 0, 2, kVolumeStateQuiet}, {1, 0, 2, kVolumeStateLoud},   {0, 0, 3, kVolumeStateLoud},
        {0, 0, 2, kVolumeStateQuiet}, {0, 0.5, 2, kVolumeStateLoud}, {-1, 0, 2, kVolumeStateLoud},
        {0, 0, 2, kVolumeStateQuiet}, {-1, 0, 2, kVolumeStateQuiet},
    };
    for (const auto& c : cases) {
        write_named_var("kv_fo_window", c.first_officer);
        write_named_var("kv_cpt_window", c.captain);
        view_mode = c.view;
        run();
        EXPECT_EQ(gpu_volume_state, c.level) << c.first_officer << " " << c.captain << " " << c.view;
        EXPECT_EQ(apu_volume_state, c.level);
    }
}

// The panel mode aligns the inertial units and has all three take-off speeds worked out, not V2 alone.
TEST_F(Systems, PanelModeWorksOutTheTakeoffSpeeds) {
    QuickCockpitSetup();
    EXPECT_GT(v1, 0);
    EXPECT_GT(vr, 0);
    EXPECT_GT(v2, 0);
}

TEST_F(Systems, OptionsFollowTheir3dCockpitVariables) {
    const int style = FlightDirectorType;
    write_named_var("fd_style", style == 0);
    run();
    EXPECT_EQ(FlightDirectorType, style) << "before the first set-up";
    init_done = 1;
    LdgCheckList = 1, ldg_checklist_mode = 5;
    run();
    EXPECT_EQ(FlightDirectorType, style == 0);
    EXPECT_EQ(LdgCheckList, 0);
    EXPECT_EQ(ldg_checklist_mode, 0);
    write_named_var("ldg_checklist", 1);
    run();
    EXPECT_EQ(LdgCheckList, 1);
}

// Engines 1 and 2 warn below 18 psi, engine 3 below 19 and engine 4 below 20 (the host gives lb per sq ft).
TEST_F(Systems, OilPressureWarningsHaveAPressureEach) {
    run();  // the battery powers the panel
    const Token kOil[] = {Token::Engine1OilPressure, Token::Engine2OilPressure, Token::Engine3OilPressure,
                          Token::Engine4OilPressure};
    const struct {
        double psi;
        const char* lit;
    } cases[] = {{17.9, "1111"}, {18, "0011"}, {19, "0001"}, {20, "0000"}};
    for (const auto& c : cases) {
        for (Token engine : kOil) host[engine] = c.psi * 144;
        UpdateAnnunciators();
        for (int engine = 1; engine <= 4; ++engine) {
            EXPECT_EQ(read_named_var(("mws_annun_oil" + std::to_string(engine) + "_lo").c_str()),
                      c.lit[engine - 1] - '0')
                << c.psi << " psi, engine " << engine;
        }
    }
}

// Any one thrust lever beyond 9800 (of 16383) arms the take-off configuration warning; here the flaps are up.
TEST_F(Systems, AnyThrustLeverArmsTheConfigurationWarning) {
    run();
    const Token kLevers[] = {Token::Engine1Throttle, Token::Engine2Throttle, Token::Engine3Throttle,
                             Token::Engine4Throttle};
    for (Token advanced : kLevers) {
        for (Token lever : kLevers) host[lever] = lever == advanced ? 9801 : 9800;
        UpdateAnnunciators();
        EXPECT_EQ(read_named_var("mws_annun_config"), 1) << static_cast<int>(advanced);
    }
    host[Token::Engine4Throttle] = 9800;
    UpdateAnnunciators();
    EXPECT_EQ(read_named_var("mws_annun_config"), 0);
}

// Ground power, like the APU, gives the starters power once the start master is on.
TEST_F(Systems, GroundPowerLightsTheStartPowerLampWithTheStartMaster) {
    host[Token::ParkingBrake] = 32767;
    ext_pwr_avail = elec_ext_ac_switch = 1;
    apu_start_switch = 0;
    run();
    for (const int master : {0, 1}) {
        eng_start_master_switch = master;
        UpdateAnnunciators();
        EXPECT_EQ(read_named_var("annun_start_pwr_on"), master);
    }
}

// After a landing the lift-spoiler reminder burns above 33 kt and below 90 kt, and the flare lamp only from the
// flare on; each light over the glareshield follows its own switch.
TEST_F(Systems, LandingAndGlareshieldLightsWatchTheirOwnCues) {
    run();
    airborne_latch = 1;
    for (const auto& [knots, lit] : {std::pair{33.0, 0}, {33.1, 1}, {89.9, 1}, {90.0, 0}}) {
        fms_ground_speed = knots;
        UpdateAnnunciators();
        EXPECT_EQ(read_named_var("annun_glareshield_lifsplr"), lit) << knots;
    }
    for (const auto& [mode, flare] : {std::pair{2, 0}, {3, 1}}) {  // below 1500 ft, then in the flare
        autoland_mode = mode;
        UpdateAnnunciators();
        EXPECT_EQ(read_named_var("annun_glareshield_flare"), flare);
    }
    for (const auto& [autothrottle, flight_director] : {std::pair{1, 0}, {0, 1}}) {
        host[Token::AutothrottleArmed] = autothrottle;
        host[Token::FlightDirectorOn] = flight_director;
        UpdateAnnunciators();
        EXPECT_EQ(read_named_var("at_light"), autothrottle);
        EXPECT_EQ(read_named_var("ma_light"), flight_director);
    }
}

// The disconnect and ground-proximity lamps burn while their own count-downs run, each by itself.
TEST_F(Systems, AlertLampsBurnWhileTheirCountDownsRun) {
    run();
    const std::pair<int*, const char*> lamps[] = {{&ap_disc_lamp_timer, "annun_flt_ap"},
                                                  {&at_disc_lamp_timer, "annun_flt_at"},
                                                  {&pull_up_lamp_count, "annun_glareshield_pull_up"},
                                                  {&gpws_lamp_count, "annun_glareshield_grndprox"}};
    for (const auto& [count_down, lit] : lamps) {
        *count_down = 18;
        UpdateAnnunciators();
        *count_down = 0;
        for (const auto& [other, lamp] : lamps) EXPECT_EQ(read_named_var(lamp), lamp == lit) << lit << " " << lamp;
    }
}

// Each engine's anti-ice switch lights that engine's valve lamp, and its intake lamp while the engine is below 53 %.
TEST_F(Systems, EachAntiIceSwitchLightsItsOwnEngine) {
    run();
    int* const kSwitch[] = {&eng1_anti_ice_switch, &eng2_anti_ice_switch, &eng3_anti_ice_switch, &eng4_anti_ice_switch};
    for (Token n2 :
         {Token::Engine1CorrectedN2, Token::Engine2CorrectedN2, Token::Engine3CorrectedN2, Token::Engine4CorrectedN2}) {
        host[n2] = 50;
    }
    for (int engine = 1; engine <= 4; ++engine) {
        *kSwitch[engine - 1] = 1;
        UpdateAnnunciators();
        *kSwitch[engine - 1] = 0;
        for (int other = 1; other <= 4; ++other) {
            const std::string number = std::to_string(other);
            EXPECT_EQ(read_named_var(("annun_ice_eng" + number + "_vlv").c_str()), other == engine) << engine;
            EXPECT_EQ(read_named_var(("annun_ice_intake" + number + "_lo").c_str()), other == engine) << engine;
        }
    }
}

// With its anti-ice on, an intake reads low until its engine turns 53 % corrected N2.
TEST_F(Systems, IntakeLampWaitsForItsEngineToHeatIt) {
    run();
    eng1_anti_ice_switch = 1;
    for (const auto& [n2, lit] : {std::pair{52.9, 1}, {53.0, 0}}) {
        host[Token::Engine1CorrectedN2] = n2;
        UpdateAnnunciators();
        EXPECT_EQ(read_named_var("annun_ice_intake1_lo"), lit) << n2;
    }
}

// The red getter chimes for each warning item that lights unacknowledged: the oil chime wins over the
// configuration chime when both come at once (30 psi is a healthy oil pressure, 4320 lb per sq ft).
TEST_F(Systems, MasterWarningChimesForEachNewItem) {
    run();
    const Token kOil[] = {Token::Engine1OilPressure, Token::Engine2OilPressure, Token::Engine3OilPressure,
                          Token::Engine4OilPressure};
    const auto set_oil = [&](const char* failing) {
        for (int engine = 0; engine < 4; ++engine) host[kOil[engine]] = failing[engine] == '1' ? 0 : 4320;
    };
    const auto pass = [] {
        chime_code = ChimeCode::None;
        UpdateAnnunciators();
        return chime_code;
    };
    set_oil("1000");
    EXPECT_EQ(pass(), ChimeCode::Triple);
    attngettr_red_button_click();
    EXPECT_EQ(pass(), ChimeCode::None);
    set_oil("1100");  // engine 2's warning was not acknowledged with engine 1's
    EXPECT_EQ(pass(), ChimeCode::Triple);
    attngettr_red_button_click();
    host[Token::Engine1Throttle] = 9801;  // with the flaps up
    EXPECT_EQ(pass(), ChimeCode::Config);

    set_oil("0000");
    host[Token::Engine1Throttle] = 0;
    EXPECT_EQ(pass(), ChimeCode::None);
    set_oil("1000");
    host[Token::Engine1Throttle] = 9801;
    EXPECT_EQ(pass(), ChimeCode::Triple);
}

// On the ground the centre panel warns of the air valves of engines 1 to 3 only, and of the screens when both are
// left cold.
TEST_F(Systems, CentrePanelLampsWatchTheirSwitches) {
    eng_air_1_switch = eng_air_2_switch = eng_air_3_switch = 0;
    eng_air_4_switch = r_screen_heat_switch = 1;
    l_screen_heat_switch = 0;
    UpdateAnnunciators();
    EXPECT_EQ(read_named_var("csp_annun_air_sel_on_gnd"), 0);
    EXPECT_EQ(read_named_var("csp_annun_scrnheat_off"), 0);
    eng_air_3_switch = 1;
    r_screen_heat_switch = 0;
    UpdateAnnunciators();
    EXPECT_EQ(read_named_var("csp_annun_air_sel_on_gnd"), 1);
    EXPECT_EQ(read_named_var("csp_annun_scrnheat_off"), 1);

    // Any one switch of a lamp's group lights it.
    const struct {
        int* position;
        int lighting;
        const char* lamp;
    } switches[] = {
        {&auto_splr_switch, 0, "csp_annun_autosplr"},
        {&fuel_l_common_feed_switch, 0, "csp_annun_fuel_feed_open"},
        {&fuel_r_common_feed_switch, 0, "csp_annun_fuel_feed_open"},
        {&fuel_xfeed_switch, 0, "csp_annun_fuel_feed_open"},
        {&eng1_anti_ice_switch, 1, "csp_annun_eng_ign_a_ice_on"},
        {&eng2_anti_ice_switch, 1, "csp_annun_eng_ign_a_ice_on"},
        {&eng3_anti_ice_switch, 1, "csp_annun_eng_ign_a_ice_on"},
        {&eng4_anti_ice_switch, 1, "csp_annun_eng_ign_a_ice_on"},
        {&inner_wing_anti_ice_switch, 1, "csp_annun_wingtail_a_ice_on"},
        {&tail_anti_ice_switch, 1, "csp_annun_wingtail_a_ice_on"},
        {&outer_wing_anti_ice_switch, 1, "csp_annun_wingtail_a_ice_on"},
    };
    for (const auto& row : switches) {
        SCOPED_TRACE(&row - switches);
        *row.position = row.lighting;
        UpdateAnnunciators();
        EXPECT_EQ(read_named_var(row.lamp), 1);
        *row.position = 1 - row.lighting;
        UpdateAnnunciators();
        EXPECT_EQ(read_named_var(row.lamp), 0);
    }
}

// Deployed on the ground, each lift spoiler lamp wants its own hydraulic system above 200 psi.
TEST_F(Systems, LiftSpoilerLampsNeedTheirOwnHydraulics) {
    run();
    host[Token::SpoilerLeft] = host[Token::SpoilerRight] = 16383;
    yellow_hyd_press_val = 3000, green_hyd_press_val = 0;
    UpdateAnnunciators();
    EXPECT_EQ(read_named_var("annun_flt_splr_y"), 1);
    EXPECT_EQ(read_named_var("annun_flt_splr_g"), 0);
    emer_dc_powered = 0;  // and they are dark without DC power
    UpdateAnnunciators();
    EXPECT_EQ(read_named_var("annun_flt_splr_y"), 0);
}

// Each probe heater left off, the anti-skid switched off and each engine's intake below its heat call the
// ice-protection caution.
TEST_F(Systems, IceProtectionCautionWatchesItsLamps) {
    run_on_apu();
    const struct {
        int* position;
        int calling;
    } switches[] = {
        {&l_pitot_heat_switch, 0},  {&r_pitot_heat_switch, 0},  {&aux_heat_switch, 0},      {&antiskid_switch, 2},
        {&eng1_anti_ice_switch, 1}, {&eng2_anti_ice_switch, 1}, {&eng3_anti_ice_switch, 1}, {&eng4_anti_ice_switch, 1},
    };
    for (const auto& row : switches) {
        SCOPED_TRACE(&row - switches);
        const int normal = std::exchange(*row.position, row.calling);
        UpdateAnnunciators();
        EXPECT_EQ(read_named_var("mws_annun_ice_prot"), 1);
        *row.position = normal;
        UpdateAnnunciators();
        EXPECT_EQ(read_named_var("mws_annun_ice_prot"), 0);
    }
}

// A pack valve on the move calls the air-conditioning caution on the battery alone.
TEST_F(Systems, AirConditioningCautionNeedsOnlyTheBattery) {
    run();
    pack1_transit = 20;
    UpdateAnnunciators();
    EXPECT_EQ(read_named_var("mws_annun_air_cond"), 1);
}

// Each valve's lamp burns while that valve, and no other, is on the move.
TEST_F(Systems, EachValveLampWatchesItsOwnValve) {
    run();  // the battery lights the engine air valves' lamps
    const std::pair<int*, const char*> valves[] = {
        {&eng2_pump_transit, "annun_hyd_eng2_vlv"},
        {&eng3_pump_transit, "annun_hyd_eng3_vlv"},
        {&ptu_transit, "annun_hyd_ptu_vlv"},
        {&l_outer_wing_ai_transit, "annun_ice_l_out_vlv"},
        {&r_outer_wing_ai_transit, "annun_ice_r_out_vlv"},
        {&l_inner_wing_ai_transit, "annun_ice_l_in_vlv"},
        {&r_inner_wing_ai_transit, "annun_ice_r_in_vlv"},
        {&tail_ai_1_transit, "annun_ice_tail_vlv1"},
        {&tail_ai_2_transit, "annun_ice_tail_vlv2"},
        {&ram_air_transit, "annun_ram_air_vlv"},
        {&fuel_xfeed_transit, "annun_fuel_xfeed"},
        {&fuel_l_feed_transit, "annun_fuel_l_feed_vlv"},
        {&fuel_r_feed_transit, "annun_fuel_r_feed_vlv"},
        {&pack1_transit, "annun_pack1_vlv"},
        {&pack2_transit, "annun_pack2_vlv"},
        {&eng_air_1_transit, "annun_air_eng1_vlv"},
        {&eng_air_2_transit, "annun_air_eng2_vlv"},
        {&eng_air_3_transit, "annun_air_eng3_vlv"},
        {&eng_air_4_transit, "annun_air_eng4_vlv"},
    };
    for (const auto& [transit, lit] : valves) {
        *transit = 20;
        UpdateAnnunciators();
        *transit = 0;
        for (const auto& [other, lamp] : valves) EXPECT_EQ(read_named_var(lamp), lamp == lit) << lit << " " << lamp;
    }
}

// Any one of the fuel panel's lamps calls the fuel caution: here from tanks of 5000 lb with every pump running.
TEST_F(Systems, FuelCautionWatchesEveryFuelLamp) {
    host[Token::FuelWeightPerGallon] = 1;
    host[Token::TankLeftMainLevel] = host[Token::TankRightMainLevel] = 8388608;
    const auto tank = [](Token capacity) { return [capacity](bool low) { host[capacity] = low ? 1000 : 5000; }; };
    const auto moving = [](int& transit) { return [&transit](bool lit) { transit = lit ? 20 : 0; }; };
    const auto other_standby_off = [](int& position) { return [&position](bool lit) { position = lit ? 0 : 1; }; };
    const std::pair<const char*, std::function<void(bool)>> lamps[] = {
        {"annun_fuel_l_feed_lo", tank(Token::TankLeftMainCapacity)},
        {"annun_fuel_r_feed_lo", tank(Token::TankRightMainCapacity)},
        {"annun_fuel_xfeed", moving(fuel_xfeed_transit)},
        {"annun_fuel_l_out_lo", moving(fuel_l_outer_transit)},
        {"annun_fuel_l_in_lo", moving(fuel_l_inner_transit)},
        {"annun_fuel_r_in_lo", moving(fuel_r_inner_transit)},
        {"annun_fuel_r_out_lo", moving(fuel_r_outer_transit)},
        {"annun_fuel_l_stdby", other_standby_off(fuel_r_stdby_pump_switch)},
        {"annun_fuel_r_stdby", other_standby_off(fuel_l_stdby_pump_switch)},
    };
    for (const auto& [lamp, light] : lamps) light(false);
    run();
    for (const auto& [lamp, light] : lamps) {
        light(true);
        UpdateAnnunciators();
        EXPECT_EQ(read_named_var(lamp), 1) << lamp;
        EXPECT_EQ(read_named_var("mws_annun_fuel"), 1) << lamp;
        light(false);
        UpdateAnnunciators();
        EXPECT_EQ(read_named_var("mws_annun_fuel"), 0) << lamp;
    }
}

// With its own switch off, a standby pump's lamp still burns while its valve moves, as long as the other pump is off.
TEST_F(Systems, StandbyPumpLampBurnsWhileItsValveMoves) {
    fuel_l_stdby_pump_switch = fuel_r_stdby_pump_switch = 0;
    fuel_r_stdby_transit = 20;
    UpdateAnnunciators();
    EXPECT_EQ(read_named_var("annun_fuel_r_stdby"), 1);
    EXPECT_EQ(read_named_var("annun_fuel_l_stdby"), 0);
}

// With its button on, a manual N1 reference steps a percent a click and stops at 99 % and at 0 %; with it off, the
// knob does nothing.
TEST_F(Systems, ManualN1ReferenceStopsAt99And0) {
    n1_set_button1_pos = 0;
    trp_n1_ref1 = 50;
    n1set1_inc(1);
    EXPECT_EQ(trp_n1_ref1, 50);
    n1_set_button1_pos = 1;
    trp_n1_ref1 = 98;
    n1set1_inc(1);
    n1set1_inc(1);
    EXPECT_EQ(trp_n1_ref1, 99);
    trp_n1_ref1 = 1;
    n1set1_dec(1);
    n1set1_dec(1);
    EXPECT_EQ(trp_n1_ref1, 0);
}

}  // namespace
}  // namespace corvane
