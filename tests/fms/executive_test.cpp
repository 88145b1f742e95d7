#include "autoflight/modes.h"
#include "autoflight/state.h"
#include "classic/state.h"
#include "cockpit/instrument_state.h"
#include "displays/state.h"
#include "fms/flight_fixture.h"
#include "fms/holds.h"
#include "fms/profile.h"
#include "gnlu/figures.h"
#include "gnlu/state.h"
#include "link/config.h"
#include "link/state.h"
#include "sound/state.h"

namespace corvane {
namespace {

using namespace equator;

class Executive : public Flight {
protected:
    // Airborne at the origin of the route entered, with LNAV steering.
    void Depart() {
        altitude = 5000;
        Tick();
        FmsExecute();
        lnav = 1;
    }

    // Departed, then level at the cruise altitude for a second: past the top of climb.
    void CruiseAt(double feet) {
        cruise_alt = feet;
        Depart();
        altitude = feet;
        Tick(18);
    }
};

TEST_F(Executive, RunsOncePerTickAndRestartsThePhases) {
    Tick();
    ProcessFmsGuidance();
    EXPECT_EQ(fms_run_count, 1);
    Tick(34);
    EXPECT_EQ(global_flash_2_ctr, 35);
    Tick();
    EXPECT_EQ(global_flash_2_ctr, 0);
    EXPECT_EQ(global_flash_ctr, 1);
}

TEST_F(Executive, ReadsMachRadioAltitudeAndMachTargetInTheirOwnUnits) {
    host[Token::Mach] = 16384;  // Mach 0.8, in 1/20480ths
    altitude = 1000;
    Tick();
    EXPECT_DOUBLE_EQ(mach_sampled, 0.8);
    EXPECT_NEAR(ra_ft_sampled, 995, 1e-9);  // 5 ft less than the host reads

    // Holding Mach 0.78 at 280 kt and Mach 0.8, the speed bug stands at the airspeed of Mach 0.78.
    host[Token::Airspeed] = 280;
    host[Token::SpeedTarget] = 250;
    host[Token::MachTarget] = 0.78;
    host[Token::MachHold] = 1;
    Tick(100);
    EXPECT_NEAR(ap_spdbug, 273, 1e-6);
    host[Token::MachHold] = 0;
    Tick();
    EXPECT_EQ(ap_spdbug, 250);
}

TEST_F(Executive, WindGivesDriftOnlyWhenMoving) {
    host[Token::WindSpeed] = 25;
    host[Token::WindDirection] = 180;
    Tick();
    EXPECT_NEAR(trk_mag, 84, 0.01);  // 25 kt from the right at 250 kt
    speed = 0;
    Tick();
    EXPECT_EQ(trk_mag, 90);
}

TEST_F(Executive, HeadWindRaisesTheAirSpeedAndTheWindIsMagnetic) {
    variation = 10;
    host[Token::WindSpeed] = 40;
    host[Token::WindDirection] = 150;  // true, 60 degrees right of the nose
    Tick(18);
    EXPECT_NEAR(wind_head_comp, 20, 0.01);  // 40 x cos 60
    EXPECT_NEAR(sampled_tas, 270, 0.01);    // 250 kt over the ground against 20 kt
    EXPECT_NEAR(wind_dir_mag, 140, 0.01);
    // 34.64 kt (40 x sin 60) from the right at 270 kt drift the track 7.70 degrees left of the heading, 080 magnetic.
    EXPECT_NEAR(trk_mag, 72.30, 0.01);
}

TEST_F(Executive, KeepsTheTimesOfTakeoffAndLanding) {
    host[Token::ZuluHour] = 9;
    Tick(18);
    host[Token::ZuluMinute] = 40;
    Tick(18);
    speed = 60;  // still rolling out
    Tick(18);
    EXPECT_EQ(landing_time_text, "");
    speed = 40;
    Tick(18);
    EXPECT_EQ(takeoff_time_text + " " + landing_time_text, "09:00 09:40");
}

TEST_F(Executive, EachIrsAlignsOnlyAtAStandstill) {
    irs1 = irs2 = 0;
    irs1_align_ctr = 2;
    irs2_align_ctr = 3;
    speed = 3;  // taxiing
    Tick(5);
    EXPECT_EQ(irs1 + irs2, 0);
    speed = 1;
    Tick(2);
    EXPECT_EQ(format("%d %d", irs1, irs2), "1 0");
    Tick();
    EXPECT_EQ(irs2, 1);
}

TEST_F(Executive, TheElapsedTimeRunsOnPastTheHour) {
    chrono_state = kChronoRun;
    chrono_minutes = chrono_seconds = 59;
    host[Token::ClockSecond] = 1;
    Tick(18);
    EXPECT_EQ(format("%d:%02d:%02d", chrono_hours, chrono_minutes, chrono_seconds), "1:00:00");
}

TEST_F(Executive, TheDisconnectBarSpringsBackAfterThreeSeconds) {
    apdisc_bar_click();
    for (const int bar : {1, 1, 0}) {
        ++host[Token::ClockSecond];
        Tick(18);
        EXPECT_EQ(apdisc_bar, bar);
    }
}

TEST_F(Executive, AnticipatesATurnUnlessTheFixIsFlownOver) {
    EnterRoute("ORIG A B DEST");
    gc_point(0, 11, 30, 40, mod_route[2].lat, mod_route[2].lon);
    mod_route[2].fly_over = 1;
    mod_route[1].Restr = kRestrAltitude;  // at or below 4000 ft
    mod_route[1].alt = 4000;
    mod_route[1].alt_type = kAltAtOrBelow;
    host[Token::ZuluHour] = 9;
    host[Token::ZuluMinute] = 40;
    Depart();
    ASSERT_TRUE(FlyUntil([] { return stpos == 2; }, 20));
    EXPECT_NEAR(gc_dist(lat, lon, 0, 11), 3.0, 0.12);  // 20 s at 250 kt, and 0.028 NM for each of 60 degrees
    EXPECT_EQ(format("%s %.0f %s", last_passed_wpt.ident.c_str(), last_passed_wpt.alt, last_passed_wpt.time.c_str()),
              "A 5000 0940Z");
    EXPECT_EQ(FlightPlan[1].ata, "09:40");
    // A restriction passed is met: the descent path now starts from its altitude.
    EXPECT_EQ(std::tuple(FlightPlan[1].Restr, FlightPlan[1].alt_type, gnsxls_tod_alt), std::tuple(0, 0, 4000.0));

    ASSERT_TRUE(FlyUntil([] { return stpos == 3; }, 20));
    EXPECT_LT(gc_dist(lat, lon, FlightPlan[2].lat, FlightPlan[2].lon), 0.5);
    ASSERT_TRUE(FlyUntil([] { return lnav == 0; }, 40));
    EXPECT_EQ(stpos, 3);
}

TEST_F(Executive, ExecWhenParkedStartsANewFlightLog) {
    flight_phase = kFlightLanded;
    takeoff_time_text = "09:00";
    landing_time_text = "09:40";
    EnterRoute("ORIG A DEST");
    speed = 10;  // still taxiing in
    Tick();
    FmsExecute();
    EXPECT_EQ(landing_time_text, "09:40");
    speed = 0;
    Tick();
    AdvanceFplnState();
    FmsExecute();
    EXPECT_EQ(flight_phase, kFlightBeforeTakeoff);
    EXPECT_EQ(takeoff_time_text + landing_time_text, "");
    EXPECT_EQ(annuncement_mode, 1);  // the cabin announcements start again
    EXPECT_EQ(set_spd_bugs_flag, kTakeoffBugs);
}

TEST_F(Executive, AnOriginAloneStartsNoCabinAnnouncements) {
    classic_series = 1;
    EnterRoute("ORIG");
    Tick();  // parked
    FmsExecute();
    EXPECT_EQ(fms_fpln_active, kRouteActive);
    EXPECT_EQ(annuncement_mode, 0);
}

TEST_F(Executive, WarnsWhenTheAutothrottleOrTheAutopilotDropsOut) {
    init_done = 1;
    altitude = 5000;
    host[Token::AutothrottleArmed] = host[Token::ApMaster] = 1;
    ap1 = spd_hold_mode = 1;
    Tick(36);
    EXPECT_EQ(at_disc_lamp_timer + ap_disc_lamp_timer, 0);

    host[Token::AutothrottleArmed] = 0;
    Tick(36);
    EXPECT_EQ(spd_hold_mode, 0);
    EXPECT_EQ(at_disc_lamp_timer, 18);
    host[Token::ApMaster] = 0;
    Tick(36);
    EXPECT_EQ(ap1, 0);
    EXPECT_EQ(ap_disc_lamp_timer, 18);
    EXPECT_EQ(Count(KeyEvent::AutopilotOff), 0);

    // Engaged past the cockpit's buttons, the host's autopilot is switched off again.
    host[Token::ApMaster] = 1;
    Tick(36);
    EXPECT_EQ(Count(KeyEvent::AutopilotOff), 1);
}

TEST_F(Executive, LevelChangeCapturesTheWindowFromAboveAndBelow) {
    alt_arm_state = 1;
    window = 10000;
    altitude = 10300;  // within 400 ft above: down onto it at 1800 ft/min
    Tick();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::pair{KeyEvent::VerticalSpeedSet, -1800}), 1);
    EXPECT_EQ(alt_hold_mode, 0);
    sent.clear();
    altitude = 9700;  // and from below: up at 1800 ft/min, holding the altitude
    Tick();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::pair{KeyEvent::VerticalSpeedSet, 1800}), 1);
    EXPECT_EQ(alt_hold_mode, 1);
}

TEST_F(Executive, SequencesNothingNearTheGround) {
    FlyRoute("ORIG A DEST");
    lon = 11;
    altitude = 400;
    Tick(36);
    EXPECT_EQ(stpos, 1);
}

TEST_F(Executive, CrossesAGapAndTheDateLineWithoutAWrongTurn) {
    EnterRoute("ORIG A DISCO B DEST");
    lon = mod_route[0].lon = 179.5;
    mod_route[1].lon = 179.8;
    mod_route[3].lon = -179.7;
    mod_route[4].lon = -179.5;
    Depart();
    ASSERT_TRUE(FlyUntil([] { return stpos == 3; }, 10));
    EXPECT_EQ(ActWpt[0].FrId, "DIRECT");
    ASSERT_TRUE(FlyUntil([] { return lnav == 0; }, 15));
    EXPECT_NEAR(lon, -179.52, 0.01);
    for (const auto& [event, value] : sent) EXPECT_TRUE(event != KeyEvent::HeadingBugSet || std::abs(value - 90) <= 1);
}

TEST_F(Executive, CutsBackToTheTrackByTenDegreesAtMost) {
    EnterRoute("ORIG A DEST");
    lat = 0.1;
    variation = 10;
    Depart();
    Tick(18);
    EXPECT_EQ(xtk_side, 2);
    EXPECT_EQ(xtk, 5);
    EXPECT_EQ(bug, 95);       // the fix bears 95.7 true, 85.7 magnetic
    EXPECT_EQ(hdg_angle, 0);  // heading and leg both 080 magnetic
}

TEST_F(Executive, DirectToAFixBehindIsNotTakenForPassingIt) {
    EnterRoute("ORIG A B DEST");
    Depart();
    lon = 11.2;
    Tick(36);
    ASSERT_EQ(stpos, 2);
    wpt_dist = -1;
    stpos = 1;
    UpdateActWpt(1);
    Tick(36);
    EXPECT_EQ(stpos, 1);
    EXPECT_NEAR(bug, 270, 1);
}

TEST_F(Executive, InterceptEndsWithLnavStillSteering) {
    EnterRoute("ORIG A DEST");
    lat = lnav_init_lat = 0.2;
    lnav_init_lon = 10;
    lnav_join_trk_lon = 10.2;
    bug = heading = lnav_join_true_crs = 135;
    lnav_join_dist = 17;
    Depart();
    lnav_init_mode = hdg_sel_mode = 1;
    ASSERT_TRUE(FlyUntil([] { return lnav_init_mode == 0; }, 5));
    EXPECT_NEAR(lat * 60, 1.39, 0.1);
    EXPECT_EQ(hdg_sel_mode, 0);
    EXPECT_EQ(Count(KeyEvent::HeadingHoldOff), 0);
    EXPECT_TRUE(FlyUntil([] { return xtk < 0.2; }, 5));
}

TEST_F(Executive, AFixPassedDuringAnInterceptEndsItAndTheBeamModes) {
    EnterRoute("ORIG A DEST");
    lat = lnav_init_lat = 0.2;  // 12 NM north of the route, A already behind
    lon = lnav_init_lon = 11.05;
    bug = heading = lnav_join_true_crs = 135;
    Depart();
    lnav_init_mode = hdg_sel_mode = 1;
    set_loc_mode(1);
    Tick(18);
    EXPECT_EQ(stpos, 2);
    EXPECT_EQ(format("%d %d %d", lnav_init_mode, hdg_sel_mode, loc_mode), "0 0 0");
    EXPECT_EQ(Count(KeyEvent::LocalizerHoldOff) + Count(KeyEvent::BackCourseHoldOff) + Count(KeyEvent::ApproachHoldOff),
              3);
}

// The fix of the leg being intercepted, passed abeam 2.4 NM before the join, ends the intercept: LNAV goes on along
// the next leg, through the same heading hold, and gives up the armed localizer.
TEST_F(Executive, AFixPassedDuringAnInterceptEndsItAndAnArmedLocalizer) {
    EnterRoute("ORIG A B DEST");
    lat = lnav_init_lat = 0.05;
    lon = lnav_init_lon = 10.99;
    lnav_join_trk_lon = 11.04;
    bug = heading = lnav_join_true_crs = 135;
    lnav_join_dist = 4.24;
    Depart();
    lnav_init_mode = hdg_sel_mode = loc_mode = loc_capture = gs_capture = 1;
    ASSERT_TRUE(FlyUntil([] { return stpos == 2; }, 2));
    EXPECT_NEAR(lat * 60, 2.4, 0.2);
    EXPECT_TRUE(lnav == 1 && lnav_init_mode == 0 && hdg_sel_mode == 0 && loc_mode == 0);
    EXPECT_TRUE(loc_capture == 0 && gs_capture == 0);
    EXPECT_EQ(ActWpt[0].FrId, "A");
    EXPECT_EQ(Count(KeyEvent::HeadingHoldOff), 0);
    for (const KeyEvent off : {KeyEvent::LocalizerHoldOff, KeyEvent::BackCourseHoldOff, KeyEvent::ApproachHoldOff})
        EXPECT_EQ(Count(off), 1);
    EXPECT_TRUE(FlyUntil([] { return xtk < 0.2; }, 5));
}

// A heading mode that ended LNAV during an intercept ended the intercept too: the next fix, passed at once, leaves
// heading select and the armed localizer alone.
TEST_F(Executive, AnInterceptGivenUpForHeadingSelectEndsNothingAtTheNextFix) {
    EnterRoute("ORIG A B DEST");
    lat = 0.05;
    lon = 11.01;
    bug = heading = 135;
    Depart();
    lnav = 0;
    lnav_init_mode = hdg_sel_mode = loc_mode = 1;
    ASSERT_TRUE(FlyUntil([] { return stpos == 2; }, 1));
    EXPECT_TRUE(lnav_init_mode == 0 && hdg_sel_mode == 1 && loc_mode == 1);
    EXPECT_EQ(Count(KeyEvent::LocalizerHoldOff), 0);
}

TEST_F(Executive, HoldBlocksSequencingUntilItIsLeft) {
    EnterRoute("ORIG A B DEST");
    AddHold(1, kHoldQuietly);
    Tick(36);  // a hold outlasts the wait for the first EXEC
    Depart();
    ASSERT_TRUE(FlyUntil([] { return hold_target > 0; }, 20));
    EXPECT_FALSE(FlyUntil([] { return stpos != 1; }, 10));
    hold_exit = kHoldExitRequested;
    ASSERT_TRUE(FlyUntil([] { return stpos == 2; }, 10));
    EXPECT_EQ(mod_holds_count, 0);
}

TEST_F(Executive, PassesTopOfClimbAndDescentAndPausesOnce) {
    EnterRoute("ORIG A B C DEST");
    mod_route[4].alt = 0;
    alt_window_val = cruise_alt = 20000;
    PauseAtTod = 1;
    one_x_at_tod = 1;
    host[Token::SimulationRate] = 4;
    gnlu_page = kOldCruisePage;
    Depart();
    Tick(18);
    EXPECT_EQ(toc, 0);
    altitude = 19960;
    ASSERT_TRUE(FlyUntil([] { return toc == 1; }, 1));
    EXPECT_EQ(gnlu_vnav_subpage, kVnavCruisePage);
    EXPECT_EQ(Count(KeyEvent::SimRateDecrease), 0);

    ASSERT_TRUE(FlyUntil([] { return tod == 1; }, 60));
    EXPECT_NEAR(dist_to_dest, 63.7 + 1.5, 0.2);  // 20000 ft at 2300 ft/min and 439.6 kt
    EXPECT_EQ(gnlu_scratchpad_msg, "RESET MCP");
    EXPECT_EQ(gnlu_vnav_subpage, kVnavDescentPage);
    EXPECT_EQ(gnlu_page, kOldDescentPage);
    EXPECT_EQ(tod_stpos, stpos);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::pair{KeyEvent::AltitudeSet, 20000}), 1);
    ASSERT_TRUE(FlyUntil([] { return dist_to_dest < 31.85; }, 20));
    EXPECT_NEAR(vnav_path_alt, 10000, 50);
    EXPECT_EQ(Count(KeyEvent::PauseOn), 1);
    EXPECT_EQ(Count(KeyEvent::SimRateDecrease), 2);  // from 4x through 2x down to 1x
}

TEST_F(Executive, ADescentDueBeforeTheCruiseIsReachedPausesAgain) {
    EnterRoute("ORIG A DEST");
    mod_route[2].alt = 0;
    cruise_alt = 30000;  // its descent, 95.6 NM, begins 24.4 NM out, before the climb from 5000 ft can end
    PauseAtTod = pause_at_tod_done = 1;  // paused at the last flight's descent
    Depart();
    ASSERT_TRUE(FlyUntil([] { return tod == 1; }, 10));
    EXPECT_EQ(toc, 1);
    EXPECT_EQ(Count(KeyEvent::PauseOn), 1);
}

TEST_F(Executive, AFixFoundBehindInCruiseLetsTheDescentStartTenMilesEarly) {
    EnterRoute("ORIG A B C DEST");
    mod_route[2].lon = 12.8;
    mod_route[4].alt = 0;
    host[Token::HeadingHold] = 1;
    CruiseAt(20000);
    while (global_flash_ctr != 11) Tick();
    // Slewed past A and B: A goes on the next guidance phase, and B is found 1.2 NM behind. The top of descent lies
    // 63.7 NM before the destination, 7.1 NM ahead.
    lon = 12.82;
    Tick(7);
    EXPECT_EQ(stpos, 3);
    EXPECT_EQ(tod, 1);
}

TEST_F(Executive, AHigherCruiseAltitudeStartsANewClimbAndALowerOneDoesNot) {
    EnterRoute("ORIG A B C DEST");
    CruiseAt(20000);
    ASSERT_EQ(toc, 1);
    gnlu_set_cruise_alt(180);
    FmsExecute();
    EXPECT_EQ(toc, 1);
    gnlu_set_cruise_alt(240);
    FmsExecute();
    Tick(18);
    EXPECT_EQ(toc, 0);  // still 4000 ft to climb
}

TEST_F(Executive, VnavNeverAsksForLessThanTheWindowAltitude) {
    EnterRoute("ORIG A B C D DEST");
    mod_route[4].lon = 13.9;  // the descent starts before D
    mod_route[5].lon = 14.2;
    mod_route[5].alt = 0;
    cruise_alt = 20000;
    alt_window_val = 3000;  // already set down for the descent
    Depart();
    altitude = 20000;
    vnav = 1;
    ASSERT_TRUE(FlyUntil([] { return tod == 1; }, 60));
    ASSERT_TRUE(FlyUntil([] { return stpos == 5; }, 20));
    // At D the target becomes the destination at 0 ft, but the window still holds the aircraft at 3000 ft.
    const auto below = [](const auto& entry) { return entry.first == KeyEvent::AltitudeSet && entry.second != 3000; };
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), below), 0);
}

TEST_F(Executive, BelowTheLimitAltitudeVnavAsksOnceForTheLimitSpeed) {
    EnterRoute("ORIG A DEST");
    mod_route[2].lon = 14;  // the descent starts some 60 NM before the end
    mod_route[2].alt = 0;
    cruise_alt = 20000;
    alt_window_val = 3000;
    host[Token::SpeedTarget] = 280;
    Depart();
    altitude = 20000;
    vnav = 1;
    ASSERT_TRUE(FlyUntil([] { return tod == 1; }, 60));
    altitude = 9900;  // below the 10000 ft of the 240 kt limit
    sent.clear();
    FlyUntil([] { return false; }, 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::pair{KeyEvent::AirspeedSet, 240}), 1);
}

TEST_F(Executive, AboveTheLimitAltitudeTheClimbGoesOnAtClimbSpeed) {
    EnterRoute("ORIG A B DEST");
    cruise_alt = 20000;
    climb_ias = 290;  // so that it cannot be taken for the cruise speed of 280 kt
    Depart();
    vnav = 1;
    clb_spd_rest_active = 1;  // held to the limit speed below 10000 ft
    altitude = 10100;
    sent.clear();
    Tick(18);
    const auto other = [](const auto& entry) { return entry.first == KeyEvent::AirspeedSet && entry.second != 290; };
    EXPECT_GT(Count(KeyEvent::AirspeedSet), 0);
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), other), 0);
}

TEST_F(Executive, ThePathEndsAtTheDestinationsElevation) {
    EnterRoute("ORIG A B C DEST");
    mod_route[4].alt = 2000;
    alt_window_val = cruise_alt = 20000;
    Depart();
    altitude = 20000;
    ASSERT_TRUE(FlyUntil([] { return tod == 1; }, 60));
    // The descent at 280 kt is 439.6 kt true at 30000 ft, and 3.2 degrees at that is 2344.5 ft/min, 2300 in whole
    // hundreds: 18000 ft take 57.34 NM, and halfway down the path lies 11000 ft.
    ASSERT_TRUE(FlyUntil([] { return dist_to_dest < 28.67; }, 20));
    EXPECT_NEAR(vnav_path_alt, 11000, 50);
}

TEST_F(Executive, CountsTheFuelOfEachEngine) {
    host[Token::Engine1FuelFlow] = 3600;  // lb/h
    host[Token::Engine2FuelFlow] = 7200;
    host[Token::Engine3FuelFlow] = 10800;
    host[Token::Engine4FuelFlow] = 14400;
    Tick(18);  // one second
    for (int engine = 1; engine <= 4; ++engine) EXPECT_NEAR(eicas_fuel_used[engine - 1], engine, 1e-9);
}

TEST_F(Executive, LongerRouteInCruiseMovesTheDescent) {
    EnterRoute("ORIG A B DEST");
    CruiseAt(20000);
    CopyActiveToModRoute();
    mod_route[3].lon = 16;
    AdvanceFplnState();
    FmsExecute();
    lon = 12.5;
    Tick(36);
    EXPECT_EQ(tod, 0);
}

}  // namespace
}  // namespace corvane
