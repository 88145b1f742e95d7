// The speed, thrust, VNAV and autoland loops, one call at a time.
#include "autoflight/control_loops.h"

#include "classic/state.h"
#include "fms/guidance_state.h"
#include "fms/state.h"
#include "gnlu/state.h"
#include "link/sim_vars.h"
#include "mode_fixture.h"

namespace corvane::mode_test {
namespace {

// A new tick at a settled airspeed, with a history that shows `trend`.
void fly_at(double ias, double trend = 0) {
    ++host_tokens[Token::Tick18];
    host_tokens[Token::AltitudeHold] = 1;
    host_tokens[Token::Airspeed] = aircraft::ias = ias;
    for (int i = 0; i < 200; ++i) fsv.airspeed();
    for (int i = 0; i < 16; ++i) ias_lst[i] = ias;
    ias_lst[15] = ias - 14 * trend;
    sent.clear();
}

void start_vnav(double altitude) {
    vnav = vnav_activate = stpos = bod_pos = 1;
    flight_plan_last = 2;
    fms_fpln_active = kRouteActive;
    FlightPlan[1].alt = 5000;
    FlightPlan[1].ias = 210;
    wpt_dist = vnav_target_dist = 30;
    fms_ground_speed = 300;
    indicated_altitude = altitude;
    panel_state_latch = 0;
}

void start_vnav_descent(double altitude) {
    start_vnav(altitude);
    toc = tod = init_tod = 1;
    cross_at_elev = 5000;
    vs_sampled = -2000;
}

// The climb's bands lie 0.5 kt further out than the descent's, as the cases with the codes 1 and 11 show. Of the last
// four, three are slow and gaining: 2000 + 100 + 1250 x 0.5, and + 1875 x 0.3 nearer the speed; descending, -2000 + 300
// + 1875 x 0.5. The fourth is slow and slowing 600 ft above its target, not yet near enough to be eased to -1800:
// -2000 - 600 - 10000 x 0.1.
TEST_F(Autoflight, SpeedOnPitchTradesSpeedErrorAndTrendForVerticalSpeed) {
    const struct {
        double target_alt, vs, ias, trend;
        int code;
        double command;
    } cases[] = {
        {9000, 2000, 270, 2, 399, 3200},      {9000, 2000, 250, 1, 401, 3000},      {9000, 2000, 264, 1, 31, 4075},
        {9000, 2000, 230, -0.2, 34, 1250},    {9000, 2000, 255, -0.1, 3, 2000},     {9000, 200, 245, -0.1, 4, 100},
        {5600, 2000, 250.5, 0.2, 8, 1800},    {1000, -2000, 230, -2, 400, -3200},   {1000, -2000, 270, 0.2, 311, -1325},
        {1000, -2000, 245, -0.1, 14, -3600},  {1000, -8400, 230, 0, 314, -8500},    {1000, -2000, 250.5, 0, 19, -2000},
        {9000, 2000, 258.7, 0.2, 1, 2575},    {1000, -500, 251.5, 0.2, 11, -25},    {9000, 2000, 240, 0.5, 35, 2725},
        {9000, 2000, 246, 0.3, 5, 2662.5},    {1000, -2000, 240, 0.5, 315, -762.5}, {4400, -2000, 245, -0.1, 14, -3600},
        {1000, -2000, 249.5, 0.1, 16, -2000}, {1000, -2000, 250, -0.2, 17, -2475},  {1000, -2000, 250, 0.2, 18, -1525},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.code);
        target_ias = 250;
        alt_selected_sampled = test.target_alt;
        vs_sampled = test.vs;
        fly_at(test.ias, test.trend);
        ProcessSpdHold();
        ProcessSpdHold();  // the same tick
        EXPECT_EQ(g_vs_chg, test.code);
        EXPECT_NEAR(spd_hold_vs, test.command, 0.01);
        EXPECT_EQ(sent, (Events{{VerticalSpeedSet, to_int(spd_hold_vs)}}));
    }
}

TEST_F(Autoflight, TheClimbIsBoostedWhileTheEnginesSpoolUpAndTheNoseIsLow) {
    at_arm_sampled = ap_master_sampled = 1;
    trp_n1_ref = 90;
    host_tokens[Token::Engine2Throttle] = 7000;
    target_ias = 250;
    alt_selected_sampled = 9000;
    vs_sampled = 1000;
    // At 254 kt the nose may be up to 6.3 degrees high, and the boost is 2800 - 20 * 64.
    const std::pair<double, double> cases[] = {{6.2, 1575 + 1520}, {6.4, 1575}};
    for (const auto& [nose_up, command] : cases) {
        pitch_sampled = -nose_up;
        fly_at(254, 0.2);
        ProcessSpdHold();
        EXPECT_NEAR(spd_hold_vs, command, 0.01) << nose_up;
    }
}

TEST_F(Autoflight, AMachTargetIsLimitedAndWaitsForTheAircraftToMove) {
    indicated_altitude = 31000;
    alt_selected_sampled = 35000;
    target_mach = ap_mach_bug = 0.8;
    target_ias = 250;
    fly_at(0);
    ProcessSpdHold();
    EXPECT_EQ(target_ias, 250);
    EXPECT_EQ(sent.size(), 1u);

    mach_sampled = 0.7;
    fly_at(280);
    ProcessSpdHold();
    EXPECT_EQ(target_ias, 300);
    EXPECT_TRUE(was_sent({AirspeedSet, 300}));
}

// Descending under the autopilot and the autothrottle, the levers come back at phase 8 only: in steps, and the last
// 10 units to idle at once.
TEST_F(Autoflight, ALevelChangeDescentClosesTheLeversAtPhase8) {
    at_arm_sampled = ap_master_sampled = 1;
    target_ias = 250;
    alt_selected_sampled = 1000;
    const struct {
        int phase;
        double lever;
        bool decrease, cut;
    } cases[] = {{8, 5000, true, false}, {8, 10, false, true}, {8, 0.5, false, false}, {0, 5000, false, false}};
    for (const auto& test : cases) {
        global_flash_ctr = test.phase;
        host_tokens[Token::Engine1Throttle] = test.lever;
        fly_at(250);
        ProcessSpdHold();
        EXPECT_EQ(was_sent(ThrottleDecrease), test.decrease) << test.phase << " " << test.lever;
        EXPECT_EQ(was_sent(ThrottleCut), test.cut) << test.phase << " " << test.lever;
    }
}

TEST_F(Autoflight, ClassicSpeedOnPitchCapturesOnlyAnArmedAltitude) {
    classic_series = flch = 1;
    target_ias = 250;
    alt_selected_sampled = alt_window_val = 5420;
    fly_at(230);
    ProcessSpdHoldClassic();
    EXPECT_EQ(sent, (Events{{AltitudeSet, 0}, {VerticalSpeedSet, -100}}));
    EXPECT_TRUE(flch);

    // On the speed and level, the host's target is left where it is.
    alt_selected_sampled = 5420;
    fly_at(250.5);
    ProcessSpdHoldClassic();
    EXPECT_EQ(sent, (Events{{VerticalSpeedSet, 0}}));

    // Descending toward a window below, 10.5 kt slow: the host's target goes to 0 ft, and -1500 - 300 is flown.
    alt_selected_sampled = alt_window_val = 2000;
    vs_sampled = -1500;
    fly_at(240);
    ProcessSpdHoldClassic();
    EXPECT_EQ(sent, (Events{{AltitudeSet, 0}, {VerticalSpeedSet, -1800}}));

    alt_arm_state = 1;
    alt_selected_sampled = 5420;
    vs_sampled = 1500;
    fly_at(250.5);
    ProcessSpdHoldClassic();
    EXPECT_EQ(vs_sampled, 700);
    EXPECT_FALSE(flch);
    EXPECT_TRUE(vs_hold_mode);
    EXPECT_FALSE(spd_hold_mode);
}

TEST_F(Autoflight, ClassicSpeedOnPitchLowersTheNoseLessWhenALittleSlowAndSlowing) {
    classic_series = alt_arm_state = 1;
    target_ias = 250;
    alt_selected_sampled = 1000;
    vs_sampled = -2000;
    fly_at(245, -0.1);
    ProcessSpdHoldClassic();
    EXPECT_EQ(g_vs_chg, 14);
    EXPECT_NEAR(spd_hold_vs, -2000 - 600 - 187.5, 0.01);
}

TEST_F(Autoflight, ThrustHoldHurriesOnTheGroundAndNeverSetsReverse) {
    trp_n1_ref = 90;
    host_tokens[Token::OnGround] = 1;
    ThrustHold();
    EXPECT_EQ(take_events(), (Events{ThrottleIncrease, ThrottleIncrease, ThrottleIncrease}));

    trp_n1_ref = -1;  // below what the engines give with the levers closed
    ThrustHold();
    EXPECT_EQ(take_events(), (Events{{ThrottleSet, 0}}));
}

// The levers advance at phases 0 and 8 to 1 % below the rating's share of their travel, then trim at phase 0 in steps
// of +25 and -50 to hold N1 between 0.05 below and 0.1 above the rating.
TEST_F(Autoflight, ThrustHoldAdvancesAndTrimsTheLeversToTheRating) {
    trp_n1_ref = 90;
    const struct {
        int phase;
        double n1, lever;
        Events events;
    } cases[] = {
        {0, 70, 14500, {ThrottleIncrease}},  // short of 89 % of 16383, 14580.9
        {8, 70, 14500, {ThrottleIncrease}},       {4, 70, 14500, {}},   {0, 70, 14600, {}},
        {0, 89.5, 10000, {{ThrottleSet, 10025}}}, {8, 89.5, 10000, {}}, {0, 89.97, 10000, {}},
        {0, 90.25, 10000, {{ThrottleSet, 9950}}},
    };
    for (const auto& test : cases) {
        global_flash_ctr = test.phase;
        host_tokens[Token::Engine1N1] = test.n1;
        host_tokens[Token::Engine1Throttle] = test.lever;
        ThrustHold();
        EXPECT_EQ(take_events(), test.events) << test.n1 << " at " << test.lever << ", phase " << test.phase;
    }

    // Under the full throttle lock the host takes only single steps.
    FullThrottleLockThrustMode = 1;
    global_flash_ctr = 0;
    for (const auto& [n1, step] : {std::pair{89.5, ThrottleIncreaseSmall}, {90.25, ThrottleDecreaseSmall}}) {
        host_tokens[Token::Engine1N1] = n1;
        ThrustHold();
        EXPECT_EQ(take_events(), Events{step}) << n1;
    }
}

TEST_F(Autoflight, VnavClimbsAtTheLimitThenTheClimbSpeedThenMach) {
    cross_at_elev = alt_selected_sampled = 30000;
    climb_mach = 0.58;
    const std::pair<double, Event> cases[] = {
        {8000, {AirspeedSet, 250}}, {12000, {AirspeedSet, 270}}, {25000, {MachSet, 58}}};
    for (const auto& [altitude, event] : cases) {
        start_vnav(altitude);
        fly_at(250);
        set_vnav_spd();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0], event);
        EXPECT_EQ(sent[1].id, VerticalSpeedSet);
    }

    // Above the limit altitude a restricted leg gives its own speed.
    start_vnav(12000);
    FlightPlan[1].Restr = kRestrSpeedAndAltitude;
    fly_at(250);
    set_vnav_spd();
    EXPECT_TRUE(was_sent({AirspeedSet, 210}));
    FlightPlan[1].Restr = kRestrNone;

    // A step climb just after VNAV has been engaged.
    start_vnav(20000);
    init_toc = 1;
    vnav_last_set_spd = kNothingSent;
    target_ias = 280;
    fly_at(280);
    set_vnav_spd();
    EXPECT_EQ(target_ias, 280);
}

TEST_F(Autoflight, VnavDescentKeepsTheSpeedLimitAndRestrictionsWithTheThrottles) {
    start_vnav_descent(9000);
    host_tokens[Token::SpeedTarget] = 240;
    fly_at(246, -0.05);
    set_vnav_spd();
    EXPECT_EQ(sent, (Events{{AirspeedSet, 240}, ThrottleIncreaseSmall}));

    FlightPlan[1].Restr = kRestrSpeedAndAltitude;
    vnav_target_dist = 9;
    fly_at(246, -0.03);
    set_vnav_spd();
    EXPECT_EQ(sent, (Events{{AirspeedSet, 210}}));  // the levers are closed already
    EXPECT_EQ(descent_ias, 210);
    EXPECT_EQ(cruise_ias, 210);

    // A restriction at the limit's own speed lowers the descent speed to it as well.
    FlightPlan[1].ias = 240;
    descent_ias = cruise_ias = 280;
    fly_at(246, -0.03);
    set_vnav_spd();
    EXPECT_TRUE(was_sent({AirspeedSet, 240}));
    EXPECT_EQ(descent_ias, 240);
    EXPECT_EQ(cruise_ias, 240);

    // Above the limit altitude, with the crossing at 11000 ft and so above the limit, a restriction of the bottom of
    // the descent lowers the descent speed once the crossing is nearer than 10 NM, though the active leg has none.
    start_vnav_descent(14000);
    descent_ias = cruise_ias = 280;
    cross_at_elev = 11000;
    FlightPlan[1].Restr = kRestrNone;
    bod_pos = 2;
    FlightPlan[2].Restr = kRestrSpeedAndAltitude;
    FlightPlan[2].ias = 220;
    for (const auto& [distance, speed] : {std::pair{11.0, 280}, {9.0, 220}}) {
        vnav_target_dist = distance;
        fly_at(280);
        set_vnav_spd();
        EXPECT_TRUE(was_sent({AirspeedSet, speed})) << distance;
        EXPECT_EQ(descent_ias, speed);
        EXPECT_EQ(cruise_ias, speed);
    }
}

// Away from the held speed the levers seek a trend toward it of 0.35 kt a call beyond 12 kt off, 0.04 from 6 kt and
// 0.03 nearer; within 1.5 kt they step against any trend of more than 0.01, then of more than 0.005.
TEST_F(Autoflight, VnavDescentStepsTheLeversByHowFarOffTheSpeedIs) {
    start_vnav_descent(9000);
    host_tokens[Token::SpeedTarget] = 240;
    host_tokens[Token::Engine1Throttle] = 5000;
    const struct {
        double ias, trend;
        KeyEvent step;
    } cases[] = {
        {260, -0.2, ThrottleDecreaseSmall}, {260, -0.5, ThrottleIncreaseSmall},   {220, 0.2, ThrottleIncreaseSmall},
        {220, 0.5, ThrottleDecreaseSmall},  {248, -0.035, ThrottleDecreaseSmall}, {243, -0.035, ThrottleIncreaseSmall},
        {241, 0.02, ThrottleDecreaseSmall}, {241, -0.007, ThrottleIncreaseSmall}, {241, -0.02, ThrottleIncreaseSmall},
    };
    for (const auto& test : cases) {
        fly_at(test.ias, test.trend);
        set_vnav_spd();
        EXPECT_EQ(sent, (Events{{AirspeedSet, 240}, test.step})) << test.ias << " kt, trend " << test.trend;
    }
}

// A last leg with no speed of its own is given the lower of the descent speed and the speed limit: 240 of 280 kt.
TEST_F(Autoflight, VnavGivesTheLastLegTheLowerOfTheDescentSpeedAndTheLimit) {
    start_vnav_descent(12000);
    stpos = flight_plan_last = 1;
    FlightPlan[1].ias = kNoRestriction;
    set_vnav_spd();
    EXPECT_EQ(FlightPlan[1].ias, 240);
}

// The host's target is the lower of the window and the crossing altitude in the climb, and the higher in the descent.
TEST_F(Autoflight, VnavAimsTheHostAtTheWindowOrTheCrossingWhicheverComesFirst) {
    const struct {
        int descent;
        double window, crossing;
        int target;
    } cases[] = {{0, 9000, 7000, 7000}, {0, 6000, 7000, 6000}, {1, 8000, 5000, 8000}, {1, 3000, 5000, 5000}};
    for (const auto& test : cases) {
        start_vnav(test.descent ? 14000 : 2000);
        toc = tod = init_tod = test.descent;
        alt_window_val = test.window;
        cross_at_elev = test.crossing;
        sent.clear();
        vnav_info();
        EXPECT_TRUE(was_sent({AltitudeSet, test.target})) << test.window << " and " << test.crossing;
    }
}

// Once airborne under the autopilot an armed VNAV activates, and the autothrottle sees it as a VS mode.
TEST_F(Autoflight, ArmedVnavActivatesAsAVsMode) {
    start_vnav(2000);
    vnav_armed = thrust_hold = 1;
    set_autopilot(1);
    vnav_info();
    EXPECT_FALSE(vnav_armed || thrust_hold);
    EXPECT_EQ(vert_mode, kVertVs);
}

TEST_F(Autoflight, DragRequiredComesAndGoesByTheMinute) {
    start_vnav_descent(7000);
    vnav_last_set_spd = 240;
    const std::pair<double, bool> cases[] = {{100, true}, {160, true}, {161, false}, {221, false}, {222, true}};
    for (const auto& [time, shown] : cases) {
        host_tokens[Token::ElapsedSeconds] = time;
        fly_at(270);
        set_vnav_spd();
        EXPECT_EQ(gnlu_scratchpad_msg, shown ? "DRAG REQUIRED" : "") << time;
    }
}

// 15 kt over the speed but slowing by 0.01 kt a call, the aircraft is 4.2 kt over it 1080 calls on, inside the 10 kt
// margin: no drag is asked for. Still gaining, it is.
TEST_F(Autoflight, DragRequiredLooksAheadAlongTheTrend) {
    start_vnav_descent(7000);
    vnav_last_set_spd = 240;
    host_tokens[Token::ElapsedSeconds] = 100;
    for (const auto& [trend, shown] : {std::pair{-0.01, false}, {0.001, true}}) {
        fly_at(255);
        t_gsp_diff_avg = trend;
        set_vnav_spd();
        EXPECT_EQ(gnlu_scratchpad_msg, shown ? "DRAG REQUIRED" : "") << trend;
    }
}

TEST_F(Autoflight, VnavCommandsTheRateThatMeetsTheCrossing) {
    start_vnav_descent(14000);
    const struct {
        double distance, ias;
        int command;
        bool is_sent;
    } cases[] = {
        {24, 250, -1800, true}, {24.5, 250, -1800, false}, {0, 250, -1800, false},
        {12, 250, -3000, true}, {12, 150, 0, true},
    };
    for (const auto& test : cases) {
        vnav_target_dist = test.distance;
        fly_at(test.ias);
        vnav_info();
        EXPECT_EQ(vnav_set_vs, test.command) << test.distance;
        EXPECT_EQ(was_sent({VerticalSpeedSet, test.command}), test.is_sent) << test.distance;
    }
}

// After the first top of descent, a cruise still 50 ft or more above the cruise altitude, as when a restricted fix has
// been crossed high, descends at 1800 ft/min toward the higher of the window and the crossing.
TEST_F(Autoflight, VnavDescendsEarlyWhileStillAboveTheCruiseAltitude) {
    start_vnav(12050);
    toc = init_tod = 1;
    cruise_alt = 12000;
    cross_at_elev = 5000;
    alt_window_val = 8000;
    alt_selected_sampled = 12000;
    fly_at(250);
    vnav_info();
    EXPECT_EQ(take_events(), (Events{{AltitudeSet, 8000}, {VerticalSpeedSet, -1800}}));
    EXPECT_EQ(vnav_req_fpm, 1800);
    alt_selected_sampled = 8000;  // as the host now has it
    vnav_info();
    EXPECT_EQ(take_events(), Events{});  // and the rate is not sent again

    vnav_prev_set_vs = 0;
    alt_selected_sampled = 12000;
    indicated_altitude = 12049;
    vnav_info();
    EXPECT_EQ(take_events(), Events{});
}

TEST_F(Autoflight, TheFlareHoldsAttitudeFirstAndThenSinkRate) {
    const struct {
        double nose_up, rate, vs;
        Events events;
    } cases[] = {
        {2.0, 0, -800, {PitchReferenceDown}}, {1.0, -0.03, -550, {PitchReferenceDown}},
        {1.0, 0, -350, {PitchReferenceUp}},   {1.5, 0, -350, {PitchReferenceDown}},
        {1.5, 0, -800, {PitchReferenceUp}},   {1.5, 0, -550, {}},
    };
    // A new approach forgets the retard of the last landing.
    autoland_mode = kAutolandArmed;
    autoland_retard_done = 1;
    ra_ft_sampled = 2000;
    ProcessAutoland();
    EXPECT_EQ(autoland_retard_done, 0);

    autoland_mode = kAutolandFlare;
    ra_ft_sampled = 40;
    for (const auto& test : cases) {
        pitch_sampled = -test.nose_up;
        pitch_rate_sampled = test.rate;
        vs_sampled = test.vs;
        ProcessAutoland();
        EXPECT_EQ(take_events(), test.events) << test.nose_up << " " << test.vs;
    }

    ra_ft_sampled = 29;
    spd_hold_mode = thrust_hold = 1;
    ProcessAutoland();
    EXPECT_FALSE(spd_hold_mode || thrust_hold);  // nothing is to bring the levers up again
    ra_ft_sampled = 5;
    ProcessAutoland();
    EXPECT_EQ(sent, (Events{AirspeedHoldOff, ThrottleCut}));
    EXPECT_EQ(autoland_mode, kAutolandRollout);
}

TEST_F(Autoflight, TheRolloutHoldsTheNoseDownAndDisconnectsBelowTheSpeed) {
    autoland_mode = kAutolandRollout;
    app_mode = loc_mode = loc_capture = gs_capture = 1;
    set_autopilot(1);
    host_tokens[Token::OnGround] = host_tokens[Token::AutothrottleArmed] = 1;
    fms_ground_speed = 45;
    aircraft::ias = 65;
    pitch_sampled = -1;  // the nose is still up
    sent.clear();
    ProcessAutoland();
    EXPECT_EQ(take_events(),
              (Events{PitchReferenceDown, {VerticalSpeedSet, -1000}, {ElevatorTrimSet, -12000}, AttitudeHoldOff}));
    EXPECT_EQ(autoland_mode, kAutolandRollout);
    EXPECT_EQ(autoland_cmd, 11);  // the log's code for the attitude hold let go

    aircraft::ias = 59;
    pitch_sampled = 1;
    ProcessAutoland();
    EXPECT_EQ(take_events(), (Events{{VerticalSpeedSet, -1000},
                                     {ElevatorTrimSet, -12000},
                                     AttitudeHoldOff,
                                     AutopilotOff,
                                     ApproachHoldOff,
                                     AutothrottleArmToggle}));
    EXPECT_EQ(autoland_mode, kAutolandOff);
    EXPECT_EQ(app_mode + loc_mode + loc_capture + gs_capture, 0);
    for (const char* name : {"loc_armed", "gs_armed", "loc_capture", "gs_capture"})
        EXPECT_EQ(variable(name), 0) << name;
}

}  // namespace
}  // namespace corvane::mode_test
