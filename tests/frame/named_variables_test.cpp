// The names announced to the host, and the publication of the cockpit's state after a set-up or a restore.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "autoflight/state.h"
#include "base/text.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "fms/samples.h"
#include "gnsxls/state.h"
#include "link/config.h"
#include "link/fake_host.h"
#include "link/named_variables.h"
#include "link/state.h"

namespace corvane {
namespace {

using enum KeyEvent;

// The fake host records what is registered, released, sent and published, and the tests below read
// those records.
class NamedVariables : public FakeHost {
protected:
    // Counts a single kind of event, so a test need not spell out whatever else a publication
    // sends.
    static long count_sent(KeyEvent event) { return std::ranges::count(sent, event); }
};

TEST_F(NamedVariables, RegisteredOnceAndReleasedOnce) {
    // A release before any registration must be harmless, so it is tried while the record is still
    // empty.
    unregister_named_variables();
    EXPECT_TRUE(released.empty()) << "nothing was registered";

    register_named_variables();
    // The set drops duplicates; comparing its size with the list's shows whether a name was
    // registered twice.
    const std::set<std::string> names(registered.begin(), registered.end());
    // The total is fixed on purpose: adding or removing a variable means changing it here and in
    // the three later checks of 462.
    EXPECT_EQ(registered.size(), 462u);
    EXPECT_EQ(names.size(), registered.size()) << "each name once";
    for (const char* name : {"annun_main_latmode", "ac1", "cabin_tmp_knob_clicked", "fltdk_tmp_knob_clicked",
                             "tcas_knob_clicked", "vhf2_active_clicked", "859mode", "kv_tms_on", "ofv_pos"}) {
        EXPECT_TRUE(names.contains(name)) << name;
    }
    // The announced form is cabin_tmp_knob_clicked, without the pos.
    EXPECT_FALSE(names.contains("cabin_tmp_knob_pos_clicked"));
    register_named_variables();
    EXPECT_EQ(registered.size(), 462u) << "a second registration without a release";

    unregister_named_variables();
    // The set shows that the same names came back, and the count below shows that each came back
    // once.
    EXPECT_EQ(std::set<std::string>(released.begin(), released.end()), names);
    EXPECT_EQ(released.size(), 462u);
    unregister_named_variables();
    EXPECT_EQ(released.size(), 462u);
}

// Sets the sources, publishes once and reads the variables. Many published names differ from the
// global behind them, so a renamed variable must be matched by its source and not by its spelling.
TEST_F(NamedVariables, PublicationWritesEachFromItsTrueSource) {
    cont_ign_b_switch = 1;
    irs1_switch = 2;
    pfd_brt_knob = 0.25;
    ehsi_rng = 160;
    ovhd_autopilot_master_switch = 1;
    WeightUnit = "KGS";
    PlayAnnouncements = 1;
    adfvor1_switch = 0, adfvor2_switch = 1;  // the RDMI's needle selectors
    loc_mode = 1, app_mode = 0;              // the localizer armed, the glideslope not
    // Numbered neighbours each hold a value of their own, so that none is published from the other's.
    irs2_switch = 1;
    // The two of a pair get 0 and 1, so a swapped pair fails on both.
    eng2_pump_switch = 0, eng3_pump_switch = 1;
    pack1_switch = 0, pack2_switch = 1;
    eng1_anti_ice_switch = 1, eng2_anti_ice_switch = 2, eng3_anti_ice_switch = 3, eng4_anti_ice_switch = 4;
    eng_air_1_switch = 1, eng_air_2_switch = 2, eng_air_3_switch = 3, eng_air_4_switch = 4;
    n1_set_button1_pos = 1, n1_set_button2_pos = 2, n1_set_button3_pos = 3, n1_set_button4_pos = 4;
    nd_brt_knob = 0.75;
    alt_window_val = 12000, hdg_window_val = 275;
    // The courses are taken from the host's tokens and not from a cockpit global.
    tokens[Token::Nav1Course] = 90, tokens[Token::Nav2Course] = 270;
    LdgCheckList = 1;
    PublishLvars();
    EXPECT_EQ(named["cont_ign_b_switch"], 1);
    // Comes from adfvor1_switch. Its neighbour holds the opposite value, so mixing up the needles
    // would show.
    EXPECT_EQ(named["rdmi_needle_one"], 0);
    EXPECT_EQ(named["rdmi_needle_two"], 1);
    EXPECT_EQ(named["loc_armed"], 1);
    EXPECT_EQ(named["gs_armed"], 0);
    // The switch global is published under a knob name: irs1_switch at 2 arrives as irs1_knob.
    EXPECT_EQ(named["irs1_knob"], 2);
    EXPECT_EQ(named["irs2_knob"], 1);
    EXPECT_EQ(named["eng2_pump_switch"], 0);
    EXPECT_EQ(named["eng3_pump_switch"], 1);
    EXPECT_EQ(named["pack1_switch"], 0);
    EXPECT_EQ(named["pack2_switch"], 1);
    // Each source was given its own number as value. For n = 3, eng_eng3_anti_ice_switch must read
    // 3, and a copy from engine 2 would read 2.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(named[format("eng_eng%d_anti_ice_switch", n)], n);
        EXPECT_EQ(named[format("eng_air_%d_switch", n)], n);
        EXPECT_EQ(named[format("n1_set_button%d", n)], n);
    }
    EXPECT_EQ(named["kv_nd_brt"], 0.75);
    EXPECT_EQ(named["alt_window_val"], 12000);
    EXPECT_EQ(named["hdg_window_val"], 275);
    EXPECT_EQ(named["nav_obs1"], 90);
    EXPECT_EQ(named["nav_obs2"], 270);
    EXPECT_EQ(named["ldg_checklist"], 1);
    EXPECT_EQ(named["kv_pfd_brt"], 0.25);
    EXPECT_EQ(named["ehsi_rng"], 160);
    EXPECT_EQ(named["autopilot_master_switch"], 1);
    EXPECT_EQ(named["kv_wt_unit"], 1);
    EXPECT_EQ(named["kv_cabin_announcements"], 1);

    // The unit is held as text but published as a number: KGS gives 1, LBS gives 0.
    WeightUnit = "LBS";
    PublishLvars();
    EXPECT_EQ(named["kv_wt_unit"], 0);
}

TEST_F(NamedVariables, TheHostsLightsWinAndTheBeaconIsToggledToItsSwitch) {
    // The lights are settled in two directions. For the beacon the host is sent a toggle to match
    // the switch, while the navigation and logo switches take over the host's light.
    beacon_lights_switch = 1;
    nav_lights_switch = 1;
    tokens[Token::LogoLights] = 1;
    PublishLvars();
    EXPECT_EQ(count_sent(BeaconLightsToggle), 1);
    // This host does not act on the toggle, so its beacon is still off when it is read back.
    EXPECT_EQ(named["beacon_lights_switch"], 0);
    // The switch was set to 1 above, but the host's light is off, so both the global and the
    // variable end at 0.
    EXPECT_EQ(nav_lights_switch, 0);
    EXPECT_EQ(named["nav_lights_switch"], 0);
    EXPECT_EQ(logo_lights_switch, 1);
    EXPECT_EQ(named["logo_lights_switch"], 1);

    // Drops the toggle of the first publication, so the count below covers the second one alone.
    sent.clear();
    tokens[Token::BeaconLights] = 1;
    // Set again because the first publication read the beacon back as off.
    beacon_lights_switch = 1;
    PublishLvars();
    EXPECT_EQ(count_sent(BeaconLightsToggle), 0) << "switch and light agree";
}

// Strictly between 500 and 5000 ft and coming down at more than 200 ft/min, unless the landing bugs are set already.
TEST_F(NamedVariables, PublicationSetsTheLandingBugsOnlyOnTheWayDown) {
    // The rows sit on the edges of each limit: 500 and 5000 ft are outside while 4999 is inside,
    // and a descent of exactly 200 ft/min is not enough. In the last row the height and descent
    // qualify, but landing bugs are already set, and the flag goes to takeoff bugs instead of
    // staying.
    const struct {
        double radio_altitude, vertical_speed;
        int bugs_before, bugs;
    } cases[] = {
        {1000, -300, 0, kLandingBugs},
        {500, -300, 0, kTakeoffBugs},
        {4999, -300, 1, kLandingBugs},
        {5000, -300, 0, kTakeoffBugs},
        {1000, -200, 0, kTakeoffBugs},
        {1000, 300, 0, kTakeoffBugs},
        {1000, -300, kLandingBugs, kTakeoffBugs},
    };
    for (const auto& [radio_altitude, vertical_speed, bugs_before, bugs] : cases) {
        // The flag is both input and result, so it must be set anew for each row.
        ra_ft_sampled = radio_altitude, vs_sampled = vertical_speed, set_spd_bugs_flag = bugs_before;
        PublishLvars();
        EXPECT_EQ(set_spd_bugs_flag, bugs) << radio_altitude << " ft, " << vertical_speed << " ft/min";
    }
}

TEST_F(NamedVariables, WhatPublicationLeavesAloneOrReadsBack) {
    // A publication of the truck writes 1, as seen below, so 0.5 can survive only if the variable
    // is not written at all.
    named["pushbacktruck"] = 0.5;
    named["kv_comm1_onoff"] = 1;
    named["kv_comm2_onoff"] = 2;
    named["kv_tms_on"] = 1;
    // The globals start different from the variables, which makes the direction of the copy
    // visible: variable to global, the reverse of the usual publication.
    comm1_onoff = comm2_onoff = 0;
    ShowPushBackTruck = 0;
    PublishLvars();
    EXPECT_EQ(named["pushbacktruck"], 0.5);
    EXPECT_EQ(comm1_onoff, 1) << "read back over the restored value";
    EXPECT_EQ(comm2_onoff, 2);
    EXPECT_EQ(tms_on, 1);

    // With the option on, the same variable is overwritten.
    ShowPushBackTruck = 1;
    irs1 = irs2 = 0;
    PublishLvars();
    EXPECT_EQ(named["pushbacktruck"], 1);
    EXPECT_EQ(irs1 + irs2, 0) << "only the classic series sets the IRS on";
    classic_series = 1;
    PublishLvars();
    // Both must be 1, since they were set to 0 before the earlier publication left them alone.
    EXPECT_EQ(irs1 + irs2, 2);
}

// The simplified cockpit is set up again after each publication; the quick set-up notes the host's empty weight.
TEST_F(NamedVariables, PublicationSetsTheSimplifiedCockpitUpOnlyInItsMode) {
    // The weight serves as a marker: it reaches gnsxls_basic_op_wt only if the quick set-up has
    // run.
    calculated["(A:EMPTY WEIGHT,pounds)"] = 53000;
    lite_mode = 0;
    PublishLvars();
    EXPECT_EQ(named["panel_mode"], 0);
    EXPECT_EQ(gnsxls_basic_op_wt, 0);
    lite_mode = 1;
    PublishLvars();
    EXPECT_EQ(named["panel_mode"], 1);
    EXPECT_EQ(gnsxls_basic_op_wt, 53000);
}

}  // namespace
}  // namespace corvane
