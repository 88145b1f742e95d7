// Holds stay with their fixes through every edit, and are flown.
#include "fms/holds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "autoflight/state.h"
#include "fms/guidance_state.h"
#include "fms/leg_editing.h"
#include "fms/route_check.h"
#include "fms/route_fixture.h"
#include "fms/samples.h"
#include "gnsxls/state.h"
#include "link/state.h"
#include "navdb/great_circle.h"

namespace corvane::equator {
namespace {

// Leg numbers index the route from ORIG at 0, so 2 is B and 4 is D. The holds are added in the
// order given and then executed together.
void FlyRouteWithHolds(std::initializer_list<int> legs, int active_leg = 1) {
    FlyRoute("ORIG A B C D DEST", active_leg);
    for (const int leg : legs) AddHold(leg, kHoldAsEdit);
    FmsExecute();
}

TEST(Holds, AreNumberedInRouteOrderAndMoveWithTheirFixes) {
    FlyRouteWithHolds({4, 2});
    EXPECT_EQ(Active(), "ORIG A B#1 C D#2 DEST");
    OfferFix("X");
    // X goes in at 2 with a DISCO behind it, which moves B from 2 to 4 and D from 4 to 6. The hold
    // records keep their old legs until EXEC.
    EditLegEntry(2, 1);
    EXPECT_EQ(mod_holds[1].leg, 2);
    FmsExecute();
    EXPECT_EQ(Active(), "ORIG A X DISCO B#1 C D#2 DEST");
    EXPECT_EQ(mod_holds[1].leg, 4);
    EXPECT_EQ(mod_holds[2].leg, 6);

    // The odd leg time marks D's record, to show that it keeps its data when it becomes number 1.
    // Entry 5 is C by now, so going direct to it drops B along with its hold.
    mod_holds[2].leg_time = 2.5;
    DirectTo(1, 5);
    FmsExecute();
    EXPECT_EQ(Active(), "ORIG C D#1 DEST");
    EXPECT_EQ(mod_holds_count, 1);
    EXPECT_EQ(mod_holds[1].leg_time, 2.5);
}

TEST(Holds, EraseTakesBackOnlyThePendingChange) {
    FlyRouteWithHolds({4});
    AddHold(2, kHoldAsEdit);
    DeleteHold(4, kHoldDeleteAtExec);
    EXPECT_EQ(fms_fpln_active, kRouteModified);
    EXPECT_EQ(Modified(), "ORIG A B#1 C D DEST");
    FmsErase();
    EXPECT_EQ(Modified(), "ORIG A B C D#1 DEST");
    EXPECT_EQ(mod_holds_count, 1);
    EXPECT_EQ(mod_holds[1].ident, "D");
}

TEST(Holds, TheRightOneIsDeletedAfterItsLegHasMoved) {
    FlyRouteWithHolds({2, 3, 4});
    DeleteLeg(1, 1);
    // With A deleted from the modified route, leg 2 there is C, while in the active route it is
    // still B. It is C's hold that has to go, leaving D's as record 2.
    DeleteHold(2, kHoldQuietly);
    EXPECT_EQ(Active(), "ORIG A B#1 C D#2 DEST");
    DeleteHoldRecord(2, kHoldDeleteAtExec);
    FmsExecute();
    EXPECT_EQ(Active(), "ORIG B#1 C D DEST");
    EXPECT_EQ(mod_holds_count, 1);
}

TEST(Holds, GoWithAClearedActiveRouteUnlessTheyWaitForExec) {
    FlyRouteWithHolds({2, 4});
    AddHold(3, kHoldAsEdit);
    ClearActiveRoute();
    EXPECT_EQ(mod_holds_count, 1);
    EXPECT_EQ(mod_holds[1].pending_leg, 3);
    EXPECT_EQ(Modified(), "ORIG A B C#1 D DEST");
    EXPECT_EQ(BrokenRouteRule(), "");
}

TEST(Holds, AnEleventhIsRefusedAndNoneActivatesTheRoute) {
    EnterRoute("ORIG A B C D E F G H I J K DEST");
    // Added from K back to A, each hold goes in front of the earlier ones and renumbers them. K to
    // B fill the ten places, so A is the one refused.
    for (int leg = 11; leg >= 1; --leg) AddHold(leg, kHoldAsEdit);
    EXPECT_EQ(Modified(), "ORIG A B#1 C#2 D#3 E#4 F#5 G#6 H#7 I#8 J#9 K#10 DEST");
    EXPECT_EQ(fms_fpln_active, kRouteComplete);
}

TEST(Holds, TheClassicUnitGivesItsOwnPatternAndActsAtOnce) {
    classic_series = 1;
    FlyRoute("ORIG A B DEST");
    hold_inbound_text = " 90";
    hold_turn_dir = kHoldTurnLeft;
    hold_leg_kind = kHoldByDistance;
    hold_dist_text = " 8.0";
    AddHold(2, kHoldAsEdit);
    EXPECT_EQ(Active(), "ORIG A B#1 DEST");

    lnav = 1;
    FlyHold();
    const HoldPoint& downwind = mod_holds[1].points[2];
    EXPECT_EQ(downwind.name, "Dwind");
    // The 8 NM leg gives a pattern of 8 x 1.5 = 12 NM. Half of it, 6 NM, lies to the left of the
    // eastbound course, so north, and 0.2 of it, 2.4 NM, lies past B.
    EXPECT_NEAR(downwind.lat * 60, 6, 0.01);
    EXPECT_NEAR((downwind.lon - 12) * 60, 2.4, 0.01);
}

TEST(Holds, HaveAMagneticInboundCourseAndAreLaidOutOnTheTrueOne) {
    mag_var_used = 10;  // east, so the route's 090 true is 080 magnetic
    FlyRouteWithHolds({2});
    EXPECT_NEAR(mod_holds[1].inbound, 80, 1e-6);

    lnav = 1;
    mod_holds[1].leg_time = 1.5;
    FlyHold();
    // Standing still, the legs are timed at the least speed of 150 kt: 1.5 min give 3.75 NM legs, a pattern of
    // 3.75 x 1.5 = 5.625 NM, and the first corner 0.2 of it, 1.125 NM, on past B along 080 + 10 = 090 true.
    const HoldPoint& crosswind = mod_holds[1].points[1];
    EXPECT_NEAR(crosswind.lat * 60, 0, 0.01);
    EXPECT_NEAR((crosswind.lon - 12) * 60, 1.125, 0.01);
}

// One second behind the heading bug at rate one.
void FlyOneSecond() {
    FlyHold();
    // The heading is left unwrapped, so that full circles add up and can be counted; only the call
    // to gc_point needs it within 0 to 360.
    aircraft::hdg += std::clamp(std::remainder(last_sent_heading - aircraft::hdg, 360), -3.0, 3.0);
    const GeoPoint from = {aircraft::lat, aircraft::lon};
    gc_point(from.lat, from.lon, fmod_pos(aircraft::hdg, 360), fms_ground_speed / 3600, aircraft::lat, aircraft::lon);
}

void ApproachHoldAtB(std::initializer_list<int> legs) {
    FlyRouteWithHolds(legs, 2);
    lnav = 1;
    fms_ground_speed = 210;
    // A tenth of a degree short of B is 6 NM, or about 103 seconds at 210 kt.
    aircraft::lon = 11.9;
    aircraft::hdg = last_sent_heading = 90;
}

TEST(Holds, AreFlownTwiceAndLeftOverTheFix) {
    ApproachHoldAtB({2, 4});
    std::string corners;
    double southmost = 0;
    for (int second = 0; second < 1500 && mod_holds_count == 2; ++second) {
        FlyOneSecond();
        southmost = std::min(southmost, aircraft::lat * 60);
        // A digit is added only when the target corner changes, so the string lists the corners in
        // the order flown.
        if (hold_target > 0 && !corners.ends_with('0' + hold_target)) corners += '0' + hold_target;
        // Six digits mean the second circuit is under way. The exit asked for there still lets the
        // aircraft fly corners 3 and 4 and come back to 1, and the loop ends once the hold at B is
        // removed.
        if (corners.size() == 6) hold_exit = kHoldExitRequested;
    }
    EXPECT_EQ(corners, "123412341");
    EXPECT_NEAR(southmost, -2.6, 0.6);  // half of 1.5 times the 3.5 NM leg, to the right
    // Two right-hand circuits add 720 degrees to the inbound 90.
    EXPECT_NEAR(aircraft::hdg, 90 + 720, 30);
    EXPECT_LT(gc_dist(aircraft::lat, aircraft::lon, 0, 12), 1);
    EXPECT_EQ(Active(), "ORIG A B C D#1 DEST");
    EXPECT_EQ(hold_target, 0);
}

TEST(Holds, DoNotTakeTheHeadingBugWithoutLnav) {
    ApproachHoldAtB({2});
    lnav = 0;
    // 200 seconds cover 11.7 NM, well past B, so the hold had its chance to begin.
    for (int second = 0; second < 200; ++second) FlyOneSecond();
    EXPECT_EQ(last_sent_heading, 90);
    EXPECT_EQ(hold_target, 0);
}

TEST(Holds, TheFlownOneOutlastsALaterOneButYieldsToADirectTo) {
    ApproachHoldAtB({2, 4});
    // 120 seconds cover 7 NM, enough to pass B and be in its hold.
    for (int second = 0; second < 120; ++second) FlyOneSecond();
    DeleteHold(4, kHoldQuietly);
    EXPECT_GT(hold_target, 0);
    EXPECT_EQ(hold_exit, kHoldExitNone);

    OfferFix("X");
    // Putting X in at the leg being flown makes it the new target and moves B to entry 4. The hold
    // in progress stops, but its record stays with B for later.
    EditLegEntry(stpos, 1);
    FmsExecute();
    FlyOneSecond();
    EXPECT_EQ(hold_target, 0);
    EXPECT_EQ(Active(), "ORIG A X DISCO B#1 C D DEST");
}

}  // namespace
}  // namespace corvane::equator
