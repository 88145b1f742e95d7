// What the mode buttons change and what they send to the host.
#include "autoflight/mode_fixture.h"
#include "classic/state.h"
#include "cockpit/switch_state.h"
#include "fms/executive.h"
#include "fms/guidance_state.h"
#include "fms/state.h"
#include "gnlu/state.h"

namespace corvane::mode_test {

TEST_F(Autoflight, EngagesOnlyAbove400FeetWithItsMasterSwitchAndThenHoldsVsAndHeading) {
    ra_ft_sampled = 400;
    engage_ap1();
    ra_ft_sampled = 401;
    ovhd_autopilot_master_switch = 0;
    engage_ap1();
    EXPECT_EQ(take_events(), Events{});

    ovhd_autopilot_master_switch = 1;
    kvgp_mode = 1;  // heading hold takes the roll from the GPS steering
    engage_ap1();
    EXPECT_EQ(take_events(), (Events{AutopilotOn,
                                     AttitudeHoldOff,
                                     AltitudeHoldOn,
                                     {VerticalSpeedSet, 0},
                                     HeadingHoldOn,
                                     {HeadingBugSet, 90},
                                     Nav1HoldOff}));
    EXPECT_TRUE(ap1 && vs_hold_mode && hdg_hold_mode && !kvgp_mode);
}

// The vertical default of an engage: AP 1 leaves VNAV and level change flying, AP 2 only VNAV, and its VS hold takes
// the level change's speed over to the autothrottle. AP 1 also turns the take-off thrust hold into speed hold, unless
// VNAV is to fly the climb, and it activates the VNAV that it leaves flying.
TEST_F(Autoflight, EachChannelGivesItsOwnVerticalDefault) {
    const struct {
        void (*engage)();
        int vnav, flch, thrust, then_vs_hold, then_flch, then_spd_hold, then_thrust;
    } cases[] = {
        {engage_ap1, 0, 1, 0, 0, 1, 0, 0}, {engage_ap2, 0, 1, 0, 1, 0, 1, 0}, {engage_ap1, 1, 0, 1, 0, 0, 0, 1},
        {engage_ap1, 0, 0, 1, 1, 0, 1, 0}, {engage_ap2, 0, 0, 1, 1, 0, 0, 1},
    };
    ovhd_autopilot_master_switch = at_arm_sampled = 1;
    ra_ft_sampled = 1500;
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << (test.engage == engage_ap1 ? "AP 1" : "AP 2") << " vnav " << test.vnav
                                        << " flch " << test.flch);
        set_autopilot(0);
        vs_hold_mode = spd_hold_mode = hdg_hold_mode = vnav_activate = 0;
        vnav = test.vnav;
        flch = test.flch;
        thrust_hold = test.thrust;
        test.engage();
        EXPECT_EQ(vs_hold_mode, test.then_vs_hold);
        EXPECT_EQ(flch, test.then_flch);
        EXPECT_EQ(spd_hold_mode, test.then_spd_hold);
        EXPECT_EQ(thrust_hold, test.then_thrust);
        EXPECT_EQ(vnav, test.vnav);
        EXPECT_EQ(vnav_activate, test.engage == engage_ap1 && test.vnav);
    }
}

// The engage button holds the present pitch, and the bank only while no localizer is armed to take the roll.
TEST_F(Autoflight, EngageButtonHoldsTheBankOnlyWithoutALocalizerArmed) {
    ovhd_autopilot_master_switch = 1;
    pitch_sampled = -3;
    for (const int armed : {1, 0}) {
        set_autopilot(0);
        ap_bank_hold = ap_pitch_hold = 0;
        set_loc_mode(armed);
        ap_engage_button_click();
        EXPECT_EQ(ap_bank_hold, !armed) << armed;
        EXPECT_EQ(variable("ap_pitch_hold"), 1);
        EXPECT_EQ(ap_pitch_hold_val, -3);
        const Events expected =
            armed ? Events{AutopilotOn, AttitudeHoldOn} : Events{AutopilotOn, AttitudeHoldOn, AttitudeHoldOn};
        EXPECT_EQ(take_events(), expected) << armed;
    }

    // With a heading selected, the host's heading hold takes the roll, and the pitch is not held.
    set_autopilot(0);
    set_loc_mode(0);
    ap_bank_hold = ap_pitch_hold = 0;
    hdg_sel_mode = 1;
    ap_engage_button_click();
    EXPECT_EQ(take_events(), (Events{AutopilotOn, HeadingHoldOn}));
    EXPECT_FALSE(ap_bank_hold || ap_pitch_hold);
    hdg_sel_mode = 0;

    // A level change flies its speed on pitch, so only the bank is held, and the host keeps its altitude hold.
    set_autopilot(0);
    set_loc_mode(0);
    ap_pitch_hold = 0;
    flch = 1;
    take_events();
    ap_engage_button_click();
    EXPECT_EQ(take_events(), (Events{AutopilotOn, AttitudeHoldOn, AltitudeHoldOn}));
    EXPECT_FALSE(ap_pitch_hold);
}

TEST_F(Autoflight, ADisconnectKeepsTheSelectedModesOnlyForTheFlightDirector) {
    ap1 = hdg_hold_mode = vs_hold_mode = app_mode = vnav = 1;
    vert_mode = kVertVs;
    autoland_mode = kAutolandArmed;
    host_tokens[Token::FlightDirectorOn] = 1;
    clear_ap_modes();
    EXPECT_TRUE(hdg_hold_mode && vs_hold_mode && app_mode);
    EXPECT_FALSE(ap1 || vnav || vert_mode || autoland_mode);

    host_tokens[Token::FlightDirectorOn] = 0;
    clear_ap_modes();
    EXPECT_FALSE(hdg_hold_mode || hdg_sel_mode || vs_hold_mode || app_mode);
    EXPECT_EQ(take_events(), (Events{HeadingHoldOff, {VerticalSpeedSet, 0}}));
}

TEST_F(Autoflight, ApproachArmsAutolandAndHeadingSelectCancelsIt) {
    // Either channel alone arms it, and takes the other one along.
    for (int* engaged : {&ap2, &ap1}) {
        ap1 = ap2 = 0;
        set_app_mode(0);
        autoland_mode = kAutolandOff;
        autoland_spoiler_flag = 1;
        *engaged = 1;
        app_button();
        EXPECT_TRUE(ap1 && ap2 && autoland_mode == kAutolandArmed) << (engaged == &ap1 ? "AP 1" : "AP 2");
        EXPECT_EQ(autoland_spoiler_flag, 0);
    }
    EXPECT_EQ(variable("gs_armed"), 1);
    set_loc_capture(1);
    set_gs_capture(1);
    take_events();

    hdg_window_val = 123.7;
    bloc_mode = 1;
    // It ends the other lateral modes too: LNAV, heading hold, the GPS steering, a held bank and turbulence mode.
    lnav = hdg_hold_mode = kvgp_mode = ap_turb_mode = ap_bank_hold = 1;
    hdg_button();
    EXPECT_EQ(take_events(), (Events{HeadingHoldOn,
                                     {HeadingBugSet, 123},
                                     LocalizerHoldOff,
                                     BackCourseHoldOff,
                                     Nav1HoldOff,
                                     ApproachHoldOff,
                                     Nav1HoldOff}));
    for (const char* name : {"gs_armed", "loc_armed", "loc_capture", "gs_capture", "ap_bank_hold"})
        EXPECT_EQ(variable(name), 0) << name;
    EXPECT_FALSE(bloc_mode || lnav || hdg_hold_mode || kvgp_mode || ap_turb_mode);
}

// In the later series VOR/LOC and APP exclude each other; the classic series keeps the approach armed. Both end an
// armed autoland.
TEST_F(Autoflight, VorLocEndsAnArmedApproachOnlyInTheLaterSeries) {
    for (const int classic : {0, 1}) {
        classic_series = classic;
        set_loc_mode(0);
        set_app_mode(1);
        autoland_mode = kAutolandArmed;
        vor_loc_button();
        EXPECT_EQ(autoland_mode, kAutolandOff) << classic;
        EXPECT_EQ(variable("loc_armed"), 1) << classic;
        EXPECT_EQ(variable("gs_armed"), classic) << classic;
    }

    // Off again, the classic VOR/LOC hands the beam back to the approach that is still armed.
    take_events();
    vor_loc_button();
    EXPECT_EQ(take_events(), (Events{LocalizerHoldOff, ApproachHoldOn, Nav1HoldOff, BackCourseHoldOff}));
    EXPECT_EQ(variable("gs_armed"), 1);
}

// APP off leaves the autothrottle no approach to fly, but any other vertical mode, and drops both beams.
TEST_F(Autoflight, ApproachOffEndsOnlyTheApproachAsAVerticalMode) {
    for (const int vertical : {kVertApproach, kVertAltitude}) {
        set_app_mode(1);
        set_loc_capture(1);
        set_gs_capture(1);
        vert_mode = vertical;
        app_button();
        EXPECT_EQ(vert_mode, vertical == kVertApproach ? kVertNone : vertical);
        EXPECT_EQ(variable("loc_capture"), 0);
        EXPECT_EQ(variable("gs_capture"), 0);
    }
}

// With the autopilot engaged, HDG SEL off leaves heading hold on the present heading; without it, no heading mode.
TEST_F(Autoflight, HeadingSelectOffLeavesTheAutopilotInHeadingHold) {
    const struct {
        int engaged;
        Events expected;
    } cases[] = {{1, {HeadingHoldOn, {HeadingBugSet, 90}}}, {0, {HeadingHoldOff}}};
    for (const auto& test : cases) {
        set_autopilot(test.engaged);
        hdg_sel_mode = 1;
        hdg_hold_mode = 0;
        hdg_button();
        EXPECT_FALSE(hdg_sel_mode);
        EXPECT_EQ(hdg_hold_mode, test.engaged);
        EXPECT_EQ(take_events(), test.expected) << test.engaged;
    }

    // The option that brings the bug to the present heading does so only as heading select starts.
    SetHdgBugToAcHdgOnButtonPress = 1;
    hdg_window_val = 200;
    hdg_button();
    EXPECT_TRUE(hdg_sel_mode && hdg_window_val == 90);
    hdg_window_val = 200;
    hdg_button();
    EXPECT_TRUE(!hdg_sel_mode && hdg_window_val == 200);
}

// With the autopilot off, heading hold gives way to heading select for the flight director, unless LNAV steers. The
// classic series holds the bank instead.
TEST_F(Autoflight, HeadingHoldOffHandsTheBarsToHeadingSelectUnlessLnavSteers) {
    for (const int steering : {0, 1}) {
        hdg_sel_mode = 0;
        lnav = steering;
        hdg_hold_mode = 1;
        toggle_hdg_hold();
        EXPECT_FALSE(hdg_hold_mode);
        EXPECT_EQ(hdg_sel_mode, !steering) << steering;
        EXPECT_EQ(lnav, steering) << steering;
    }

    classic_series = 1;
    lnav = hdg_sel_mode = 0;
    hdg_hold_mode = 1;
    take_events();
    toggle_hdg_hold();
    EXPECT_FALSE(hdg_hold_mode || hdg_sel_mode);
    EXPECT_EQ(variable("ap_bank_hold"), 1);
    EXPECT_EQ(take_events(), Events{HeadingHoldOff});
}

// In the classic series HDG SEL off holds the bank, and gives the host its altitude hold again where that was on.
TEST_F(Autoflight, ClassicHeadingSelectOffHoldsTheBank) {
    classic_series = 1;
    for (const int holding : {0, 1}) {
        hdg_sel_mode = 1;
        ap_bank_hold = 0;
        host_tokens[Token::AltitudeHold] = holding;
        hdg_button();
        EXPECT_EQ(variable("ap_bank_hold"), 1);
        Events expected{HeadingHoldOff, AttitudeHoldOn};
        if (holding) expected.push_back(AltitudeHoldOn);
        EXPECT_EQ(take_events(), expected) << holding;
    }
}

// GPS NAV has the host let the GPS drive NAV 1, unless it does already.
TEST_F(Autoflight, GpsNavHandsNav1ToTheGpsOnlyWhenItIsNotThere) {
    for (const int driving : {0, 1}) {
        kvgp_mode = 0;
        host_tokens[Token::GpsDrivesNav1] = driving;
        kvgp_button_click();
        EXPECT_TRUE(kvgp_mode);
        const Events expected = driving ? Events{Nav1HoldOn} : Events{Nav1HoldOn, GpsDrivesNav1Toggle};
        EXPECT_EQ(take_events(), expected) << driving;
    }

    // Off, it leaves the autopilot in heading hold on the present heading; the flight director alone keeps no mode.
    for (const int engaged : {0, 1}) {
        kvgp_mode = 1;
        hdg_hold_mode = 0;
        set_autopilot(engaged);
        kvgp_button_click();
        EXPECT_FALSE(kvgp_mode);
        EXPECT_EQ(hdg_hold_mode, engaged);
        EXPECT_EQ(was_sent({HeadingBugSet, 90}), engaged == 1);
        EXPECT_TRUE(was_sent(Nav1HoldOff));
        take_events();
    }

    // APP takes NAV 1 back from the GPS for the approach.
    kvgp_mode = 1;
    host_tokens[Token::GpsDrivesNav1] = 1;
    app_button();
    EXPECT_FALSE(kvgp_mode);
    EXPECT_EQ(take_events(), (Events{GpsDrivesNav1Toggle, Nav1HoldOff, ApproachHoldOn}));
}

// BLOC takes the beam from the localizer and the approach; off again, it ends both host holds.
TEST_F(Autoflight, BackCourseReplacesTheLocalizerAndEndsBothHolds) {
    classic_series = 1;
    set_loc_mode(1);
    toggle_bloc_mode();
    EXPECT_TRUE(bloc_mode && !loc_mode && !app_mode);
    EXPECT_EQ(take_events(), (Events{Nav1HoldOff, LocalizerHoldOff, BackCourseHoldOn}));
    toggle_bloc_mode();
    EXPECT_FALSE(bloc_mode);
    EXPECT_EQ(take_events(), (Events{BackCourseHoldOff, ApproachHoldOff}));

    // VOR/LOC in turn takes the beam back from the back course.
    toggle_bloc_mode();
    vor_loc_button();
    EXPECT_TRUE(loc_mode && !bloc_mode);
}

// Each press ends what it must of VOR/LOC armed, APP armed, localizer capture and glideslope capture, and publishes
// what it ends.
TEST_F(Autoflight, WhateverEndsABeamModePublishesIt) {
    set_autopilot(1);
    alt_selected_sampled = 9000;
    const struct {
        void (*press)();
        std::vector<int> then;
    } presses[] = {
        {vor_loc_button, {0, 1, 0, 1}},   {app_button, {0, 0, 0, 0}}, {apdisc_bar_click, {1, 1, 0, 1}},
        {toggle_bloc_mode, {0, 0, 1, 1}}, {alt_button, {0, 0, 1, 1}}, {lvl_ch_button_classic, {0, 0, 1, 1}},
    };
    int button = 0;
    for (const auto& test : presses) {
        for (const auto set : {set_loc_mode, set_app_mode, set_loc_capture, set_gs_capture}) set(1);
        bloc_mode = 0;
        test.press();
        const std::vector<int> flags{loc_mode, app_mode, loc_capture, gs_capture};
        std::vector<int> published;
        for (const char* name : {"loc_armed", "gs_armed", "loc_capture", "gs_capture"})
            published.push_back(variable(name));
        EXPECT_EQ(flags, test.then) << button;
        EXPECT_EQ(published, flags) << button;
        ++button;
    }

    // ALT and the classic level change take the approach from the host's approach hold too, and end a back course.
    for (const auto press : {alt_button, lvl_ch_button_classic}) {
        set_app_mode(1);
        bloc_mode = 1;
        flch = 0;
        take_events();
        press();
        EXPECT_TRUE(was_sent(ApproachHoldOff));
        EXPECT_FALSE(bloc_mode);
    }
}

// The disconnect bar ends an armed autoland along with the autopilot.
TEST_F(Autoflight, TheDisconnectBarEndsAutoland) {
    set_autopilot(1);
    ap1 = 1;
    autoland_mode = kAutolandArmed;
    apdisc_bar_click();
    EXPECT_EQ(autoland_mode, kAutolandOff);
    EXPECT_FALSE(ap1 || ap2);
    EXPECT_EQ(variable("apdisc_bar"), 1);
    EXPECT_EQ(take_events(), Events{AutopilotOff});
}

// LNAV off leaves heading hold on the present heading, and in the classic series the bank held as well.
TEST_F(Autoflight, LnavOffLeavesHeadingHoldAndInTheClassicSeriesBankHold) {
    for (const int classic : {0, 1}) {
        classic_series = classic;
        lnav = 1;
        hdg_hold_mode = 0;
        ap_bank_hold = 0;
        take_events();
        lnav_button();
        EXPECT_TRUE(!lnav && hdg_hold_mode);
        EXPECT_EQ(variable("ap_bank_hold"), classic);
        Events expected{HeadingHoldOff, HeadingHoldOn, {HeadingBugSet, 90}};
        if (classic) expected.push_back(AttitudeHoldOn);
        EXPECT_EQ(take_events(), expected) << classic;
    }
}

TEST_F(Autoflight, ThePitchHoldThatVsLeavesEndsWithAltitudeHoldOrVnav) {
    stpos = 1;
    for (const auto press : {alt_button, vnav_button}) {
        vs_hold_mode = 1;
        vs_button();
        EXPECT_EQ(variable("ap_pitch_hold"), 1);
        press();
        EXPECT_EQ(variable("ap_pitch_hold"), 0);
    }
}

// The active leg runs east along the equator from longitude 10 to 11.
TEST_F(Autoflight, LnavGoesDirectInterceptsOrRefuses) {
    lnav_button();
    EXPECT_FALSE(lnav);
    EXPECT_EQ(gnlu_scratchpad_msg, "");

    enum Outcome { Direct, Intercept, Refused };
    const struct {
        double nm_north, heading, variation;
        Outcome outcome;
    } cases[] = {
        {1, 135, 0, Direct},      // near the leg
        {4, 92, 0, Direct},       // between the leg's course and the bearing to the fix
        {4, 135, 0, Intercept},   // joins 4 NM further east
        {4, 135, 10, Intercept},  // the same in magnetic terms
        {4, 85, 0, Refused},      // drifting away: the lines never cross
        {4, 185, 0, Refused},     // 95 degrees off the course
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.heading);
        stpos = flight_plan_last = 1;
        FlightPlan[0].ident = ActWpt[0].FrId = "WEST";
        FlightPlan[0].lon = ActWpt[0].fr_lon = 10;
        FlightPlan[1].lon = ActWpt[0].to_lon = 11;
        ActWpt[0].fr_lat = 0;
        aircraft::lat = test.nm_north / 60;
        aircraft::lon = 10.2;
        mag_var_used = test.variation;
        aircraft::hdg = test.heading - test.variation;
        active_leg_crs = 90 - test.variation;
        wpt_crs = active_leg_crs + test.nm_north * 1.19;  // 48 NM to go
        wpt_dist = 48;
        lnav = 0;
        gnlu_scratchpad_msg.clear();
        // Flown from heading select with VOR/LOC armed, the GPS steering, and a broken-off intercept left behind.
        hdg_sel_mode = kvgp_mode = lnav_init_mode = 1;
        set_loc_mode(1);

        lnav_button();
        EXPECT_EQ(lnav, test.outcome != Refused);
        EXPECT_EQ(gnlu_scratchpad_msg, test.outcome == Refused ? "NOT ON INTERCEPT HEADING" : "");
        EXPECT_EQ(ActWpt[0].FrId, test.outcome == Direct ? "DIRECT" : "WEST");
        EXPECT_FALSE(kvgp_mode);
        EXPECT_EQ(variable("ap_nav_knob"), 0);
        // Only going direct ends them at once; an intercept flies the heading until it joins.
        EXPECT_EQ(hdg_sel_mode, test.outcome != Direct);
        EXPECT_EQ(variable("loc_armed"), test.outcome != Direct);
        EXPECT_EQ(lnav_init_mode, test.outcome != Direct);
        if (test.outcome != Intercept) continue;
        EXPECT_EQ(lnav_init_mode, 1);
        EXPECT_NEAR(lnav_join_trk_lon, 10.2 + 4.0 / 60, 0.001);
        EXPECT_NEAR(lnav_join_dist, 5.657, 0.01);
        EXPECT_NEAR(lnav_join_true_crs, 135, 0.1);
    }
}

TEST_F(Autoflight, VsHoldKeepsThePresentRateOnlyTowardTheWindow) {
    const struct {
        double vs, window;
        Events expected;
    } cases[] = {
        {50, 9000, {{VerticalSpeedSet, 0}}},
        {1500, 2000, {{VerticalSpeedSet, 0}}},
        {1500.9, 9000, {{AltitudeSet, 9000}, {VerticalSpeedSet, 1500}}},
        {-3500, 2000, {{AltitudeSet, 2000}, {VerticalSpeedSet, -3000}}},
    };
    for (const auto& test : cases) {
        vs_hold_mode = 0;
        alt_hold_mode = ap_pitch_hold = 1;  // VS takes over from altitude hold
        vs_sampled = test.vs;
        alt_window_val = test.window;
        vs_button();
        const Events events = take_events();
        EXPECT_EQ(Events(events.begin() + 2, events.end()), test.expected) << test.vs;
        EXPECT_TRUE(vs_hold_mode && !alt_hold_mode);
        EXPECT_EQ(variable("ap_pitch_hold"), 0);
    }
}

// On the simplified panel ALT also starts the host toward its own target, at the configured rate.
TEST_F(Autoflight, SimplifiedAltitudeHoldHeadsForTheHostTarget) {
    lite_mode = 1;
    DefaultVerticalSpeed = 1500;
    const std::pair<double, int> cases[] = {{3000, -1500}, {8000, 1500}};  // host target from 5000 ft, VS
    for (const auto& [target, vs] : cases) {
        alt_hold_mode = 0;
        alt_selected_sampled = target;
        alt_button();
        EXPECT_EQ(take_events(), (Events{AttitudeHoldOff, AltitudeHoldOn, {VerticalSpeedSet, vs}})) << target;
        EXPECT_TRUE(alt_hold_mode && vs_hold_mode);
    }
}

// Altitude hold ends a VNAV that still flies (a classic VS press leaves it engaged) and hands its speed to the host's
// hold in the reference that the host holds; a VNAV that is only armed keeps the speed.
TEST_F(Autoflight, AltitudeHoldTakesTheSpeedFromVnavUnlessItIsOnlyArmed) {
    const struct {
        int armed, mach;
        Events expected;
    } cases[] = {
        {0, 0, {AirspeedHoldOn, AttitudeHoldOff, AltitudeHoldOn, {AltitudeSet, 9000}}},
        {0, 1, {MachHoldOn, AttitudeHoldOff, AltitudeHoldOn, {AltitudeSet, 9000}}},
        {1, 0, {AttitudeHoldOff, AltitudeHoldOn, {AltitudeSet, 9000}}},
    };
    set_autopilot(1);
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "armed " << test.armed << " mach " << test.mach);
        vnav = 1;
        alt_hold_mode = spd_hold_mode = 0;
        vnav_armed = test.armed;
        ap_mach_hold_sampled = test.mach;
        toggle_alt_hold(9000);
        EXPECT_TRUE(alt_hold_mode && !vnav);
        EXPECT_EQ(spd_hold_mode, !test.armed);
        EXPECT_EQ(take_events(), test.expected);
    }
    ASSERT_EQ(vert_mode, kVertAltitude);
    EXPECT_EQ(alt_hold_mode, 1);  // as the panel state saves it
    take_events();
    toggle_alt_hold(0);  // and off again: the autothrottle sees no vertical mode
    EXPECT_EQ(vert_mode, kVertNone);
    EXPECT_FALSE(alt_hold_mode);
    EXPECT_EQ(take_events(), Events{AltitudeHoldOff});

    // ALT from VS hold holds the present altitude.
    set_autopilot(1);
    vs_hold_mode = 1;
    alt_button();
    EXPECT_TRUE(alt_hold_mode && !vs_hold_mode);
    EXPECT_EQ(take_events(), (Events{AttitudeHoldOff, AltitudeHoldOn, {AltitudeSet, 5000}, {VerticalSpeedSet, 0}}));
}

// The classic ALT holds the present altitude; off again, it leaves the pitch held where it is.
TEST_F(Autoflight, ClassicAltitudeHoldTakesThePresentAltitudeAndLeavesPitchHold) {
    classic_series = flch = 1;
    alt_button();
    EXPECT_TRUE(alt_hold_mode && !flch);
    EXPECT_EQ(take_events(), (Events{{AltitudeSet, 5000}, AltitudeHoldOn}));

    pitch_sampled = -2;
    host_tokens[Token::HeadingHold] = 1;
    alt_button();
    EXPECT_TRUE(!alt_hold_mode && ap_pitch_hold && ap_pitch_hold_val == -2);
    EXPECT_EQ(take_events(), (Events{AltitudeHoldOff, AttitudeHoldOn, HeadingHoldOn}));
}

// The classic VS keeps the present rate toward an open-ended target; off again, it leaves the pitch held.
TEST_F(Autoflight, ClassicVsHoldKeepsThePresentRateAndLeavesPitchHold) {
    classic_series = 1;
    set_loc_mode(1);
    const struct {
        double vs;
        int target, sent;
    } cases[] = {{-800.6, 0, -800}, {600, 99000, 600}};
    for (const auto& test : cases) {
        vs_hold_mode = 0;
        spd_hold_mode = 1;
        vs_sampled = test.vs;
        vs_button();
        EXPECT_TRUE(vs_hold_mode && vert_mode == kVertVs && !spd_hold_mode);
        EXPECT_EQ(take_events(), (Events{{AltitudeSet, test.target},
                                         {VerticalSpeedSet, test.sent},
                                         AltitudeHoldOn,
                                         AttitudeHoldOff,
                                         LocalizerHoldOn}));
    }

    pitch_sampled = -2;
    vs_button();
    EXPECT_TRUE(!vs_hold_mode && ap_pitch_hold && ap_pitch_hold_val == -2);
    EXPECT_EQ(take_events(), (Events{AttitudeHoldOn, AltitudeHoldOff}));
}

TEST_F(Autoflight, LevelChangeLeavesAltitudeHoldForTheWindowAltitude) {
    at_arm_sampled = alt_hold_mode = ap_pitch_hold = 1;
    alt_window_val = 5400;
    lvl_ch_button();
    alt_window_val = 9000;
    aircraft::ias = 139;
    lvl_ch_button();
    EXPECT_EQ(take_events(), Events{});

    aircraft::ias = 320;
    thrust_hold = spd_hold_mode = 1;
    autoland_mode = kAutolandArmed;
    lvl_ch_button();
    EXPECT_EQ(take_events(),
              (Events{AirspeedHoldOff, MachHoldOff, {AirspeedSet, 300}, {AltitudeSet, 9000}, {VerticalSpeedSet, 0}}));
    EXPECT_TRUE(flch && !alt_hold_mode && !thrust_hold && !spd_hold_mode && !autoland_mode);
    EXPECT_EQ(variable("ap_pitch_hold"), 0);

    lvl_ch_button();
    EXPECT_TRUE(!flch && vs_hold_mode && !spd_hold_mode);

    // ALT ends a level change as well.
    lvl_ch_button();
    ASSERT_TRUE(flch);
    alt_button();
    EXPECT_TRUE(alt_hold_mode && !flch);
}

// Under the host's Mach hold a level change keeps the present Mach, at most 0.87.
TEST_F(Autoflight, LevelChangeCatchesThePresentMachUpTo087) {
    at_arm_sampled = ap_mach_hold_sampled = 1;
    alt_window_val = 9000;
    for (const auto& [mach, hundredths] : {std::pair{0.78, 78}, {0.9, 87}}) {
        flch = 0;
        mach_sampled = mach;
        lvl_ch_button();
        EXPECT_TRUE(flch);
        EXPECT_TRUE(was_sent({MachSet, hundredths})) << mach;
        take_events();
    }
}

TEST_F(Autoflight, SpeedButtonGivesThrustHoldWithoutAVerticalModeAndSpeedHoldWithOne) {
    spd_button(0);  // the autothrottle is not armed
    toga_button(0);
    EXPECT_FALSE(thrust_hold || spd_hold_mode);
    at_arm_sampled = classic_series = 1;
    spd_button(0);  // the classic series keeps no autothrottle mode of its own
    EXPECT_FALSE(thrust_hold || spd_hold_mode);
    classic_series = 0;
    ra_ft_sampled = 0;
    vert_mode = kVertVs;
    spd_button(0);
    EXPECT_TRUE(thrust_hold && vert_mode == kVertNone);
    toga_button(0);
    EXPECT_TRUE(thrust_hold && !go_around_flag);

    ra_ft_sampled = 500;
    vert_mode = kVertAltitude;
    take_events();
    take_bytes();
    spd_button(1);
    EXPECT_TRUE(spd_hold_mode && !thrust_hold);
    EXPECT_EQ(take_events(), Events{AirspeedHoldOn});
    EXPECT_EQ(take_bytes(), (Bytes{{0x310A, 0}}));  // the host's hold moves the throttles now

    toga_button(0);
    EXPECT_TRUE(thrust_hold && go_around_flag && !spd_hold_mode);

    // Off again by SPD without a vertical mode, thrust hold gives the throttles back to the pilot.
    vert_mode = kVertNone;
    take_bytes();
    spd_button(0);
    EXPECT_FALSE(thrust_hold);
    EXPECT_EQ(take_bytes(), (Bytes{{0x310A, 0}}));

    // Thrust hold starts the frame phases over, so that its lever steps begin with the executive's next run.
    global_flash_ctr = 7;
    global_flash_2_ctr = 20;
    thrust_hold = 0;
    vert_mode = kVertNone;
    spd_button(0);
    ASSERT_TRUE(thrust_hold);
    host_tokens[Token::Tick18] = 1;
    ProcessFmsGuidance();
    EXPECT_EQ(global_flash_2_ctr, 0);
    EXPECT_EQ(global_flash_ctr, 1);
}

// With the autothrottle armed, SPD takes speed hold once any vertical mode flies, VNAV and the approach included, and
// thrust hold while none does. Below 400 ft with the autopilot off the vertical mode is forgotten first; speed hold
// itself needs more than 400 ft.
TEST_F(Autoflight, SpeedButtonTakesSpeedHoldInEachVerticalMode) {
    enum Hold { Thrust, Speed, Neither };
    const struct {
        int autopilot;
        double height;
        int vertical, then_vertical;
        Hold hold;
    } cases[] = {
        {1, 500, kVertNone, kVertNone, Thrust},          {1, 500, kVertVs, kVertVs, Speed},
        {1, 500, kVertAltitude, kVertAltitude, Speed},   {1, 500, kVertApproach, kVertApproach, Speed},
        {1, 400, kVertAltitude, kVertAltitude, Neither}, {1, 300, kVertVs, kVertVs, Neither},
        {0, 300, kVertApproach, kVertNone, Thrust},      {0, 500, kVertApproach, kVertApproach, Speed},
    };
    at_arm_sampled = 1;
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "vertical mode " << test.vertical << " at " << test.height << " ft");
        thrust_hold = spd_hold_mode = 0;
        ap_master_sampled = test.autopilot;
        ra_ft_sampled = test.height;
        vert_mode = test.vertical;
        spd_button(0);
        EXPECT_EQ(vert_mode, test.then_vertical);
        EXPECT_EQ(thrust_hold, test.hold == Thrust);
        EXPECT_EQ(spd_hold_mode, test.hold == Speed);
        const Events expected = test.hold == Speed ? Events{AirspeedHoldOn} : Events{AirspeedHoldOff, MachHoldOff};
        EXPECT_EQ(take_events(), expected);
    }

    // The take-off thrust keeps a VNAV that is armed for the climb, and ends one that is not.
    ap_master_sampled = ra_ft_sampled = 0;
    for (const int armed : {1, 0}) {
        thrust_hold = 0;
        vnav = 1;
        vnav_armed = armed;
        spd_button(0);
        EXPECT_TRUE(thrust_hold);
        EXPECT_EQ(vnav, armed);
    }

    // It ends a level change too, and VS hold flies on.
    thrust_hold = vnav = 0;
    flch = 1;
    spd_button(0);
    EXPECT_TRUE(thrust_hold && !flch && vs_hold_mode);

    // So does speed hold, once the aircraft is airborne with a vertical mode.
    flch = 1;
    vs_hold_mode = 0;
    ra_ft_sampled = 500;
    spd_button(0);
    EXPECT_TRUE(spd_hold_mode && !thrust_hold && !flch && vs_hold_mode);
}

TEST_F(Autoflight, LeavingAVnavDescentHandsTheDescentSpeedToTheAutothrottle) {
    vnav_button();
    EXPECT_FALSE(vnav);  // no active leg

    vnav = tod = desc_spd_rest_active = 1;
    vnav_button();
    EXPECT_EQ(take_events(), (Events{{AirspeedSet, 280}, MachHoldOff, AirspeedHoldOn}));

    vnav = 1;
    spd_hold_mode = 0;
    toggle_spd_hold();
    EXPECT_TRUE(was_sent({AirspeedSet, 240}));
    EXPECT_TRUE(vs_hold_mode && spd_hold_mode && !vnav);
}

// VNAV off disarms it as well, unless a panel state that has just been loaded is still settling. It gives the
// throttles back to the pilot.
TEST_F(Autoflight, VnavOffDisarmsItUnlessAPanelStateIsSettling) {
    for (const int settling : {0, 1}) {
        vnav = vnav_armed = 1;
        panel_state_latch = settling;
        vnav_button();
        EXPECT_FALSE(vnav);
        EXPECT_EQ(vnav_armed, settling);
        EXPECT_EQ(take_bytes(), (Bytes{{0x310A, 0}}));
    }
}

// Engaged before the top of climb, VNAV starts under the climb speed limit, which the executive lifts above its
// altitude; engaged after it, there is no limit to lift. Either way it is armed for the executive to activate, and in
// the air it takes the speed from the autothrottle.
TEST_F(Autoflight, VnavEngagedBeforeTheTopOfClimbStartsUnderTheClimbSpeedLimit) {
    stpos = 1;
    for (const int past_top : {0, 1}) {
        vnav = clb_spd_rest_active = vnav_armed = vnav_activate = 0;
        spd_hold_mode = thrust_hold = 1;
        toc = past_top;
        take_bytes();
        vnav_button();
        EXPECT_TRUE(vnav && vnav_armed && vnav_activate && !spd_hold_mode && !thrust_hold);
        EXPECT_EQ(take_bytes(), (Bytes{{0x310A, 0}}));  // VNAV moves the throttles only as it needs them
        EXPECT_EQ(clb_spd_rest_active, !past_top) << past_top;
    }
}

// Above the changeover, under the host's Mach hold, the autothrottle takes over the Mach.
TEST_F(Autoflight, LeavingVnavHighInTheCruiseHandsTheMachToTheAutothrottle) {
    vnav = 1;
    indicated_altitude = 31000;
    ap_mach_hold_sampled = 1;
    vnav_button();
    EXPECT_EQ(take_events(), (Events{{AirspeedSet, 220}, MachHoldOn}));
    EXPECT_TRUE(spd_hold_mode && speed_mode_select == kSpeedMach);
}

TEST_F(Autoflight, ClassicSpeedButtonsStartSwitchAndEnd) {
    classic_series = 1;
    pitch_sampled = -4;
    ias_button_classic(0);
    EXPECT_EQ(take_events(), (Events{AttitudeHoldOff, MachHoldOff, AirspeedHoldOn, AirspeedHoldOff}));

    alt_selected_sampled = 5300;  // within 400 ft: no level change
    lvl_ch_button_classic();
    EXPECT_FALSE(flch);
    alt_selected_sampled = alt_window_val = 9000;
    lvl_ch_button_classic();
    EXPECT_TRUE(flch && spd_hold_mode && was_sent({AltitudeSet, 99000}));  // not armed, so no capture

    take_events();
    mach_button_classic(0);
    EXPECT_EQ(take_events(), (Events{MachHoldOn, MachHoldOff, AttitudeHoldOff}));
    mach_button_classic(0);
    EXPECT_EQ(take_events(), (Events{AltitudeHoldOff, AttitudeHoldOn}));
    EXPECT_TRUE(!flch && !spd_hold_mode && ap_pitch_hold);
    EXPECT_EQ(ap_pitch_hold_val, -4);
}

// On the simplified panel the host's autothrottle holds the speed: IAS and MACH arm it when they start a hold, switch
// the hold between the two, and disarm it when they end their own.
TEST_F(Autoflight, SimplifiedSpeedButtonsWorkTheHostAutothrottle) {
    classic_series = lite_mode = 1;
    const struct {
        void (*press)(int);
        int armed, then_hold, then_select;
        Events expected;
    } presses[] = {
        {ias_button_classic, 0, 1, kSpeedIas, {AutothrottleArmToggle, AirspeedHoldOn}},
        {mach_button_classic, 1, 1, kSpeedMach, {AirspeedHoldOff, MachHoldOn}},
        {ias_button_classic, 1, 1, kSpeedIas, {MachHoldOff, AirspeedHoldOn}},
        {ias_button_classic, 1, 0, kSpeedIas, {AutothrottleArmToggle, AirspeedHoldOff}},
        {mach_button_classic, 1, 1, kSpeedMach, {MachHoldOn}},
        {mach_button_classic, 1, 0, kSpeedMach, {AutothrottleArmToggle, MachHoldOff}},
        {mach_button_classic, 0, 1, kSpeedMach, {AutothrottleArmToggle, MachHoldOn}},
    };
    int press = 0;
    for (const auto& test : presses) {
        SCOPED_TRACE(press++);
        host_tokens[Token::AutothrottleArmed] = test.armed;
        test.press(0);
        EXPECT_EQ(spd_hold_mode, test.then_hold);
        EXPECT_EQ(speed_mode_select, test.then_select);
        EXPECT_EQ(take_events(), test.expected);
    }
}

// On the simplified panel each engage button also disengages, taking the host's heading and altitude holds along, and
// the control unit's button its attitude hold too. Elsewhere AP 2 never disengages, and the control unit's button
// leaves the channels to the executive.
TEST_F(Autoflight, SimplifiedPanelButtonsAlsoDisengageTheAutopilot) {
    const struct {
        void (*press)();
        int lite, then_engaged;
        Events expected;
    } cases[] = {
        {engage_ap1, 1, 0, {AutopilotOff, HeadingHoldOff, AltitudeHoldOff}},
        {engage_ap2, 1, 0, {AutopilotOff, HeadingHoldOff, AltitudeHoldOff}},
        {engage_ap2, 0, 1, {}},
        {ap_engage_button_click, 1, 0, {AutopilotOff, HeadingHoldOff, AltitudeHoldOff, AttitudeHoldOff}},
        {ap_engage_button_click, 0, 1, {AutopilotOff}},
    };
    ovhd_autopilot_master_switch = 1;
    int row = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(row++);
        lite_mode = test.lite;
        set_autopilot(1);
        ap1 = ap2 = 1;
        test.press();
        EXPECT_EQ(ap1, test.then_engaged);
        EXPECT_EQ(ap2, test.then_engaged);
        EXPECT_EQ(take_events(), test.expected);
    }
}

// A click of the pitch wheel moves the held attitude by a degree, rolling it down raising the nose; on the simplified
// panel it steps the host's vertical speed instead.
TEST_F(Autoflight, PitchWheelStepsTheAttitudeOrOnTheSimplifiedPanelTheVerticalSpeed) {
    const struct {
        int lite, side;
        double then_pitch;
        KeyEvent sent;
    } cases[] = {
        {0, 1, 2, ElevatorTrimUp},
        {0, 2, 4, ElevatorTrimDown},
        {1, 1, 3, VerticalSpeedDecrease},
        {1, 2, 3, VerticalSpeedIncrease},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "lite " << test.lite << " side " << test.side);
        lite_mode = test.lite;
        ap_pitch_hold_val = 3;
        ap_pitch_switch_click(test.side);
        EXPECT_EQ(ap_pitch_hold_val, test.then_pitch);
        EXPECT_EQ(variable("ap_pitch_switch"), test.side);
        EXPECT_EQ(take_events(), Events{test.sent});
    }
}

TEST_F(Autoflight, TurbulenceModeDropsTheModesAndBlocksThem) {
    classic_series = 1;
    set_autopilot(1);
    app_mode = alt_hold_mode = hdg_sel_mode = 1;
    toggle_turb_mode();
    EXPECT_FALSE(app_mode || alt_hold_mode || hdg_sel_mode);
    EXPECT_TRUE(ap_pitch_hold && ap_bank_hold);
    take_events();
    for (const auto press : {alt_button, vs_button, app_button, vor_loc_button, toggle_bloc_mode}) press();
    ias_button_classic(0);
    EXPECT_EQ(take_events(), Events{});
}

TEST_F(Autoflight, RollKnobStopsAtItsEndsAndSteersToItsBank) {
    // Centred, it levels the wings: a degree of bank is taken out at 1250.
    bank_angle_sampled = 1;
    SetBankHoldFromKnob();
    EXPECT_EQ(take_events(), (Events{WingLevelerOff, {AileronSet, -1250}}));
    for (int i = 0; i < 5; ++i) ap_roll_switch_click(2);
    EXPECT_EQ(variable("ap_roll_switch"), 7);
    for (int i = 0; i < 8; ++i) ap_roll_switch_click(1);
    EXPECT_EQ(variable("ap_roll_switch"), 1);
    for (const auto& [bank, aileron] : {std::pair{0.0, 4000}, {24.0, 1250}, {28.0, -4000}}) {
        bank_angle_sampled = bank;
        SetBankHoldFromKnob();
        EXPECT_EQ(take_events(), (Events{WingLevelerOff, {AileronSet, aileron}}));
    }
}

}  // namespace corvane::mode_test
