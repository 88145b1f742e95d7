// Inserting and removing legs, EXEC, ERASE and the message list.
#include <gtest/gtest.h>

#include "autoflight/state.h"
#include "cockpit/lamp_state.h"
#include "files/state.h"
#include "fms/guidance_state.h"
#include "fms/holds.h"
#include "fms/leg_editing.h"
#include "fms/messages.h"
#include "fms/route_check.h"
#include "fms/route_fixture.h"
#include "fms/samples.h"
#include "gnlu/state.h"
#include "link/config.h"
#include "link/state.h"
#include "navdb/great_circle.h"

namespace corvane::equator {
namespace {

TEST(RouteEdit, IndexesStayOnTheirLegs) {
    FlyRoute("ORIG A B C DEST", 2);
    // The active leg is B and the descent ends at C. Passing the address of stpos lets an edit
    // move it along, while bod_pos is moved without being passed.
    bod_pos = 3;
    ASSERT_TRUE(insert_leg(Route::Active, 1, fix_leg("X", 1, 1), &stpos));
    EXPECT_EQ(FlightPlan[stpos].ident, "B");
    EXPECT_EQ(FlightPlan[bod_pos].ident, "C");

    // This removes A and B, and B was active. The index then falls on C, the next remaining leg,
    // and the end mark moves up to just behind DEST.
    remove_legs(Route::Active, 2, 3, &stpos);
    EXPECT_EQ(Active(), "ORIG X C DEST");
    EXPECT_EQ(FlightPlan[stpos].ident, "C");
    EXPECT_EQ(FlightPlan[bod_pos].ident, "C");
    EXPECT_EQ(FlightPlan[4].ident, kEndMark);

    // The direct-to value is no leg index and must survive the removal. The upper bound of 999 is
    // cut to the route's end, and bod_pos, whose leg is gone, moves to the last one left.
    stpos = kDirectToSlot;
    remove_legs(Route::Active, 2, 999, &stpos);
    EXPECT_EQ(Active(), "ORIG X");
    EXPECT_EQ(bod_pos, 1);
    EXPECT_EQ(stpos, kDirectToSlot);
    // The last leg is at 1, so index 3 would leave a hole at 2.
    EXPECT_FALSE(insert_leg(Route::Active, 3, disco_leg()));
}

TEST(RouteEdit, TheLastPlaceIsUsedAndAFullRouteLosesNothing) {
    EnterRoute("ORIG A B DEST");
    while (mod_route_last < 199) insert_leg(Route::Modified, 2, fix_leg("F", 0, 12));
    // One place is left, index 200. The fix gets it and the gap that would follow finds no room,
    // so DEST is not pushed out.
    OfferFix("LAST");
    InsertDisco(1);
    const std::string full = Modified();
    EXPECT_EQ(mod_route_last, 200);
    EXPECT_TRUE(full.starts_with("ORIG LAST A F ") && full.ends_with(" F B DEST")) << full;

    // Each of these would need another place, so none may change the route, and the full route
    // must also pass through FmsExecute whole.
    InsertDisco(1);
    InsertThenLeg(1);
    EditLegEntry(1, 1);
    EXPECT_EQ(Modified(), full);
    FmsExecute();
    EXPECT_EQ(Active(), full);
}

TEST(RouteState, StepsUpAndBackToActive) {
    stpos = 4;
    // The fifth call steps back from 4 to 3 instead of going on to 5. The active leg is copied to
    // mod_stpos on the way.
    for (const int expected : {1, 2, 3, 4, 3}) {
        AdvanceFplnState();
        EXPECT_EQ(fms_fpln_active, expected);
    }
    EXPECT_EQ(mod_stpos, 4);
}

TEST(RouteState, NeedsBothAirportsAndTheDepartureRunway) {
    DepAptId = "ORIG";
    DestAptId = "DEST";
    EXPECT_EQ(RouteAirportsEntered(), 0);
    DepAptRwyId = "27";
    EXPECT_EQ(RouteAirportsEntered(), 1);
}

TEST(RouteState, RowLookupFallsBackToTheLastLegOrStartsARoute) {
    // An empty route gives -1. With only an origin, leg 1 is created as an airport.
    EXPECT_EQ(FindOrInitRoute(1), -1);
    append_leg(Route::Modified, fix_leg("ORIG", 0, 10));
    EXPECT_EQ(FindOrInitRoute(1), 1);
    EXPECT_EQ(mod_route[1].type, "APT");

    EnterRoute("ORIG A B C DEST");
    // Row 1 ends at B, so B's leg 2 is found. Row 2 has no such fix and -1 is no row, so both give
    // the last leg, 4.
    route_via_rows[1].to = "B";
    EXPECT_EQ(FindOrInitRoute(1), 2);
    EXPECT_EQ(FindOrInitRoute(2), 4);
    EXPECT_EQ(FindOrInitRoute(-1), 4);
}

TEST(Execute, ActivatesTheFirstLeg) {
    mag_var_used = 10;
    route_file_cruise_alt = 24000;
    fix_info[1].ident = "A";
    fix_info[2].ident = "B";
    vnav_prev_set_vs = 1500;
    FlyRoute("ORIG A B DEST", kNoActiveLeg);
    EXPECT_EQ(vnav_prev_set_vs, kNothingSent);  // VNAV's first vertical speed goes out whatever it is
    EXPECT_EQ(fms_fpln_active, kRouteActive);
    EXPECT_EQ(fix_info[1].ident + fix_info[2].ident, "");  // a new route has its fixes to look up afresh
    EXPECT_EQ(ActWpt[0].FrId + ">" + ActWpt[0].ToId, "ORIG>A");
    // The leg runs due east, 090 true, which is 080 magnetic with 10 degrees of easterly
    // variation.
    EXPECT_NEAR(ActWpt[0].mag_course, 80, 1e-6);
    EXPECT_EQ(init_cruise_alt, 24000);
    EXPECT_EQ(bod_pos, 3);
}

TEST(Execute, TakesThePendingRunwayAndCentresThePlanOnTheActiveLeg) {
    FlyRoute("ORIG A B DEST", 2);
    gnlu_map_ctr_leg = 0;
    gnlu_hold_mode = kLegsHoldAtPrompt;
    // The runway waits in both pending fields. FmsExecute moves it to DepAptRwyId and sets both
    // back to dashes, so it is not applied a second time.
    TmpDepAptRwyId = SidWptRwyId = "27";
    AdvanceFplnState();
    FmsExecute();
    EXPECT_EQ(DepAptRwyId + " " + TmpDepAptRwyId + " " + SidWptRwyId, "27 ------ ------");
    EXPECT_EQ(gnlu_dep_rwy_sel_flag, 1);
    EXPECT_EQ(gnlu_map_ctr_leg, 2);
    EXPECT_EQ(gnlu_hold_mode, kLegsNoPrompt);
}

TEST(Execute, AnOriginAloneBecomesActiveOnlyInTheClassicSeries) {
    EnterRoute("ORIG");
    cruise_alt = 20000;
    FmsExecute();
    EXPECT_EQ(fms_fpln_active, kRouteComplete);
    // The same route is executed again with only this setting changed. The state then becomes
    // active, though no leg is in the active route.
    classic_series = 1;
    FmsExecute();
    EXPECT_EQ(fms_fpln_active, kRouteActive);
    EXPECT_EQ(flight_plan_last, -1);
}

TEST(Execute, ALegAfterAGapStartsAtTheAircraft) {
    // A is leg 2 at 0/12, straight south of the aircraft, hence the course of 180. The gap gives
    // no point to fly from, so the leg starts at the aircraft.
    aircraft::lat = 1;
    aircraft::lon = 12;
    FlyRoute("ORIG DISCO A DEST");
    EXPECT_EQ(ActWpt[0].FrId + ">" + ActWpt[0].ToId, "DIRECT>A");
    EXPECT_NEAR(ActWpt[0].mag_course, 180, 1e-6);
}

TEST(Execute, TheActiveLegStaysInsideAShorterRoute) {
    FlyRoute("ORIG A B C D DEST", 4);
    // With A, B and C gone the last index is 2, below the active leg 4, so the active leg is cut
    // to 2, the destination.
    remove_legs(Route::Modified, 1, 3);
    FmsExecute();
    EXPECT_EQ(stpos, 2);
    EXPECT_EQ(ActWpt[0].ToId, "DEST");
}

TEST(Execute, DashesAndRunwayNamesAreNoNewAirports) {
    ClearActiveRoute();
    FlyRoute("ORIG A B C DEST");
    SidId = "SID1";
    StarId = "STAR1";
    DeleteLeg(2, 1);
    // A runway name at either end stands for a runway of the airport already entered. Taken as a
    // new airport, it would reset the SID and STAR choices.
    mod_route[0].ident = "RW09";
    mod_route[3].ident = "RW27L";
    FmsExecute();
    EXPECT_EQ(DepAptId + " " + SidId + " " + StarId + " " + DestAptId, "ORIG SID1 STAR1 DEST");
}

TEST(Execute, ANewOriginStartsANewFlight) {
    FlyRoute("ORIG A B DEST");
    AddHold(2, kHoldAsEdit);
    SidId = "SID1";
    climb_ias = 222;
    // Changing this one ident is enough to drop what belonged to the old flight: the SID, the
    // entered climb speed, which returns to 270, and the hold.
    mod_route[0].ident = "ELSE";
    FmsExecute();
    EXPECT_EQ(Active(), "ELSE A B DEST");
    EXPECT_EQ(DepAptId, "ELSE");
    EXPECT_EQ(SidId, kNoSelection);
    EXPECT_EQ(climb_ias, 270);
    EXPECT_EQ(mod_holds_count, 0);
}

TEST(Execute, AShorterRouteAfterAClearedOneDescendsToItsOwnEnd) {
    FlyRoute("ORIG A B C D E DEST");
    // A descent end of 5 left over from the longer route would lie outside the two legs entered
    // next.
    bod_pos = 5;
    ClearActiveRoute();
    ClearModRoute();
    EXPECT_EQ(bod_pos, 0);
    EnterRoute("ORIG DEST");
    FmsExecute();
    EXPECT_EQ(bod_pos, 1);
    EXPECT_EQ(BrokenRouteRule(), "");
}

TEST(Execute, ADirectToIsErasedMadeAgainAndLeadsTheTurn) {
    FlyRoute("ORIG A B C D DEST");
    mag_var_used = 10;
    aircraft::lon = 10.5;
    aircraft::hdg = 170;
    // At 360 kt the aircraft covers 6 NM a minute, so twenty seconds ahead is 2.0 NM.
    fms_ground_speed = 360;
    DirectTo(1, 4);
    EXPECT_EQ(Modified(), "ORIG D DEST");
    EXPECT_EQ(fms_fpln_active, kRouteModified);
    // Erasing must also forget the pending direct-to. Otherwise the FmsExecute that follows would
    // fly to D from the aircraft instead of to A from ORIG.
    FmsErase();
    EXPECT_EQ(Modified(), "ORIG A B C D DEST");
    FmsExecute();
    EXPECT_EQ(ActWpt[0].FrId, "ORIG");

    DirectTo(1, 4);
    FmsExecute();
    EXPECT_EQ(Active(), "ORIG D DEST");
    EXPECT_EQ(ActWpt[0].FrId + ">" + ActWpt[0].ToId, "DIRECT>D");
    // Twenty seconds on, halfway round the left turn from 170 to 080 magnetic: 135 true.
    EXPECT_NEAR(gc_dist(0, 10.5, ActWpt[0].fr_lat, ActWpt[0].fr_lon), 2.0, 0.001);
    EXPECT_NEAR(gc_crs(0, 10.5, ActWpt[0].fr_lat, ActWpt[0].fr_lon), 135, 0.6);
}

TEST(Execute, ALegOnAnInterceptCourseKeepsItsLineThroughTheNextExec) {
    mag_var_used = 10;
    aircraft::lon = 10.5;
    FlyRoute("ORIG A B DEST");
    // An entered course replaces the line from the previous fix. The leg then starts at a point
    // chosen so that the line reaches A on 045 magnetic, which is 055 true here.
    mod_route[1].crs = 45;  // magnetic, as entered
    AdvanceFplnState();
    FmsExecute();
    EXPECT_EQ(ActWpt[0].FrId, "DIRECT");
    EXPECT_NEAR(ActWpt[0].mag_course, 45, 0.01);  // the line still runs into A on the course entered
}

TEST(Execute, InCruiseVnavAimsTwoHundredFeetAboveTheDestination) {
    cruise_alt = 20000;
    FlyRoute("ORIG A B DEST");
    toc = vnav = 1;
    mod_route[3].alt = 500;  // the airport's elevation
    AdvanceFplnState();
    FmsExecute();
    EXPECT_EQ(cross_at_elev, 700);
}

// Puts all procedure choices into one text, so a single comparison covers them and a failure shows
// which one differs.
std::string Selections() {
    return format("%s %s %s %s %s %s %d %d", SidId.c_str(), SidTransId.c_str(), DepAptRwyId.c_str(), StarId.c_str(),
                  StarTransId.c_str(), DestAptRwyId.c_str(), sel_appr_index, appr_trans_sel_lst_pos);
}

TEST(Erase, LeavesNothingForTheNextExec) {
    // Erasing restores the runway by name and then has to find its position, so the airport needs
    // its runway list: 27 is at 2.
    departure_airport().rwy_count = 2;
    departure_airport().runways[1].ident = "09";
    departure_airport().runways[2].ident = "27";
    cruise_alt = 20000;
    SidId = "SID1";
    SidTransId = "HUB";
    DepAptRwyId = "27";
    StarId = "LOMAX1";
    StarTransId = "KERIN";
    DestAptRwyId = "27L";
    sel_appr_index = 2;
    appr_trans_sel_lst_pos = 3;
    FlyRoute("ORIG A B DEST");

    // From here each value is changed as pending entries would change it, the speeds and cruise
    // altitude with their old values kept in the saved fields. FmsErase must bring back every old
    // one.
    AdvanceFplnState();
    SidId = SidTransId = StarId = StarTransId = DestAptRwyId = "OTHER";
    sel_appr_index = appr_trans_sel_lst_pos = 1;
    DepAptRwyId = TmpDepAptRwyId = "09";
    fms_dep_rwy_pos = 1;
    destination_airport().ident = DestAptId = TmpDestAptId = mod_route[3].ident = "ELSE";
    saved_cruise_alt = 20000;
    cruise_alt = route_file_cruise_alt = 30000;
    saved_climb_ias = 270;
    climb_ias = 300;
    saved_cruise_ias = 290;
    saved_cruise_mach = 0.72;
    cruise_ias = 300;
    cruise_mach = 0.76;
    saved_descent_ias = 260;
    saved_descent_mach = 0.68;
    descent_ias = 250;
    descent_mach = 0.80;
    // The time is written to the active leg only, so it can show whether erasing copies it into
    // the planned route.
    FlightPlan[1].ata = "09:12";
    gnlu_page = GnluPageId::Arrivals;
    gnlu_arr_subpage = 2;
    gnlu_star_sel_flag = gnlu_dest_rwy_sel_flag = 1;
    FmsErase();
    EXPECT_EQ(format("%d %d %d", gnlu_arr_subpage, gnlu_star_sel_flag, gnlu_dest_rwy_sel_flag), "1 0 0");
    EXPECT_EQ(mod_route[1].ata, "");  // times over a fix are the active route's alone
    EXPECT_EQ(fms_fpln_active, kRouteActive);
    EXPECT_EQ(DestAptId, "DEST");
    EXPECT_EQ(fms_dep_rwy_pos, 2);

    // Executing right after the erase brings out anything still pending: a leftover runway,
    // destination or cruise altitude would now reach the active route.
    FmsExecute();
    EXPECT_EQ(Active(), "ORIG A B DEST");
    EXPECT_EQ(Selections(), "SID1 HUB 27 LOMAX1 KERIN 27L 2 3");
    EXPECT_EQ(cruise_alt, 20000);
    EXPECT_EQ(climb_ias, 270);
    EXPECT_EQ(format("%d/%.2f %d/%.2f", cruise_ias, cruise_mach, descent_ias, descent_mach), "290/0.72 260/0.68");
}

TEST(Messages, KeepTheirOrderAndAreAnnouncedOnce) {
    // AddMessage gets an id only, so the texts must be in the catalogue first.
    FillMessageCatalogue();
    config_acknowledged = 1;
    // A new message withdraws the acknowledgement. Adding 4 again, while it is still listed, must
    // not.
    for (const int id : {4, 1, 5}) AddMessage(id);
    EXPECT_EQ(config_acknowledged, 0);
    config_acknowledged = 1;
    AddMessage(4);
    EXPECT_EQ(config_acknowledged, 1);

    // Removal goes by id and not by place: 2 is not listed, so nothing happens, and 1 leaves from
    // the middle. The rest close up, the count in entry 0 falls to 2, and the freed third entry is
    // cleared.
    RemoveMessage(2);
    RemoveMessage(1);
    ASSERT_EQ(message_list[0].count, 2);
    EXPECT_EQ(message_list[1].id, 4);
    EXPECT_EQ(message_list[2].text, "Parking Brake On");
    EXPECT_EQ(message_list[3].id, 0);
}

}  // namespace
}  // namespace corvane::equator
