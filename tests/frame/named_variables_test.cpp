// The names announced to the host, and the publication of the cockpit's state after a set-up or a restore.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "autoflight/state.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "link/config.h"
#include "link/fake_host.h"
#include "link/named_variables.h"
#include "link/state.h"

namespace corvane {
namespace {

using enum KeyEvent;

class NamedVariables : public FakeHost {
protected:
    static long count_sent(KeyEvent event) { return std::ranges::count(sent, event); }
};

TEST_F(NamedVariables, RegisteredOnceAndReleasedOnce) {
    unregister_named_variables();
    EXPECT_TRUE(released.empty()) << "nothing was registered";

    register_named_variables();
    const std::set<std::string> names(registered.begin(), registered.end());
    EXPECT_EQ(registered.size(), 462u);
    EXPECT_EQ(names.size(), registered.size()) << "each name once";
    for (const char* name : {"annun_main_latmode", "ac1", "cabin_tmp_knob_clicked", "fltdk_tmp_knob_clicked",
                             "tcas_knob_clicked", "vhf2_active_clicked", "859mode", "kv_tms_on", "ofv_pos"}) {
        EXPECT_TRUE(names.contains(name)) << name;
    }
    EXPECT_FALSE(names.contains("cabin_tmp_knob_pos_clicked"));
    register_named_variables();
    EXPECT_EQ(registered.size(), 462u) << "a second registration without a release";

    unregister_named_variables();
    EXPECT_EQ(std::set<std::string>(released.begin(), released.end()), names);
    EXPECT_EQ(released.size(), 462u);
    unregister_named_variables();
    EXPECT_EQ(released.size(), 462u);
}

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
    PublishLvars();
    EXPECT_EQ(named["cont_ign_b_switch"], 1);
    EXPECT_EQ(named["rdmi_needle_one"], 0);
    EXPECT_EQ(named["rdmi_needle_two"], 1);
    EXPECT_EQ(named["loc_armed"], 1);
    EXPECT_EQ(named["gs_armed"], 0);
    EXPECT_EQ(named["irs1_knob"], 2);
    EXPECT_EQ(named["kv_pfd_brt"], 0.25);
    EXPECT_EQ(named["ehsi_rng"], 160);
    EXPECT_EQ(named["autopilot_master_switch"], 1);
    EXPECT_EQ(named["kv_wt_unit"], 1);
    EXPECT_EQ(named["kv_cabin_announcements"], 1);

    WeightUnit = "LBS";
    PublishLvars();
    EXPECT_EQ(named["kv_wt_unit"], 0);
}

TEST_F(NamedVariables, TheHostsLightsWinAndTheBeaconIsToggledToItsSwitch) {
    beacon_lights_switch = 1;
    nav_lights_switch = 1;
    tokens[Token::LogoLights] = 1;
    PublishLvars();
    EXPECT_EQ(count_sent(BeaconLightsToggle), 1);
    // This host does not act on the toggle, so its beacon is still off when it is read back.
    EXPECT_EQ(named["beacon_lights_switch"], 0);
    EXPECT_EQ(nav_lights_switch, 0);
    EXPECT_EQ(named["nav_lights_switch"], 0);
    EXPECT_EQ(logo_lights_switch, 1);

    sent.clear();
    tokens[Token::BeaconLights] = 1;
    beacon_lights_switch = 1;
    PublishLvars();
    EXPECT_EQ(count_sent(BeaconLightsToggle), 0) << "switch and light agree";
}

TEST_F(NamedVariables, WhatPublicationLeavesAloneOrReadsBack) {
    named["pushbacktruck"] = 0.5;
    named["kv_comm1_onoff"] = 1;
    named["kv_tms_on"] = 1;
    comm1_onoff = 0;
    ShowPushBackTruck = 0;
    PublishLvars();
    EXPECT_EQ(named["pushbacktruck"], 0.5);
    EXPECT_EQ(comm1_onoff, 1) << "read back over the restored value";
    EXPECT_EQ(tms_on, 1);

    ShowPushBackTruck = 1;
    irs1 = irs2 = 0;
    PublishLvars();
    EXPECT_EQ(named["pushbacktruck"], 1);
    EXPECT_EQ(irs1 + irs2, 0) << "only the classic series sets the IRS on";
    classic_series = 1;
    PublishLvars();
    EXPECT_EQ(irs1 + irs2, 2);
}

}  // namespace
}  // namespace corvane
