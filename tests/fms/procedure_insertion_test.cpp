/*
 * Merges departures, arrivals, approaches and airways into small routes and compares the resulting
 * idents, restrictions and indexes. Sid, Star and Approach only fill row lists; the insert
 * functions and UpdateApproachLegs then read them, so rows must be filled first and serve again
 * until replaced. InsertDeparture and InsertArrival work on mod_route, while their variants ending
 * in Active and InsertApproachActive change FlightPlan at once, without FmsExecute. Route texts
 * come from Active and Modified, where a number sign marks a fix with a hold.
 */
#include <gtest/gtest.h>

#include "fms/airway_legs.h"
#include "fms/guidance_state.h"
#include "fms/holds.h"
#include "fms/procedures.h"
#include "route_fixture.h"

namespace corvane::equator {
namespace {

// Each fix reads "ident:altitude:role".
int Fill(ProcWaypointList& rows, std::string_view fixes) {
    int count = 0;
    for (const std::string_view text : tokens(fixes, " ")) {
        auto fields = split(text, ':');
        // Missing fields become empty, so a bare "K" has neither altitude nor role, and "M::MAP"
        // has a role but no altitude.
        fields.resize(3);
        // The row wants the role before the altitude, the reverse of the text. Every fix gets the
        // same position, 1/12, which matters where a test compares places.
        rows[++count] = {std::string(fields[0]), std::string(fields[2]), std::string(fields[1]), "PROC", 1, 12};
    }
    return count;
}
void Sid(std::string_view fixes) { sid_wpt_count = Fill(sid_wpt_rows, fixes); }
void Star(std::string_view fixes) { star_wpt_count = Fill(star_wpt_rows, fixes); }
void Approach(std::string_view fixes) { appr_wpt_count = Fill(appr_wpt_rows, fixes); }

// Along the airway P Q R S.
void Airway(int after, int entry, int exit, int into_mod_route = 1) {
    // The four fixes become candidates 1 to 4, and entry and exit are indexes into them. An entry
    // above the exit flies the airway backwards.
    wpt_candidates_count = 0;
    for (const char* ident : {"P", "Q", "R", "S"}) {
        wpt_candidates[++wpt_candidates_count] = Item(ident, 1, 12);
        wpt_candidates[wpt_candidates_count].airway = "J1";
    }
    mod_route_stpos = after;
    airway_entry_index = entry;
    airway_exit_index = exit;
    airway_target_mod = into_mod_route;
    InsertAirwayLegs();
}

// AddHold changes the planned route, so a second FmsExecute is needed to bring the hold into the
// active one.
void FlyWithHold(std::string_view idents, int active_leg, int hold_leg) {
    FlyRoute(idents, active_leg);
    AddHold(hold_leg, kHoldAsEdit);
    FmsExecute();
}

TEST(ProcedureInsertion, AltitudeTextsBecomeRestrictions) {
    EnterRoute("ORIG DEST");
    // C is no whole hundred and D is below 1000 ft, so both stay unrestricted. The STAR keeps such
    // values: 5050 and 900 both restrict their legs there, the latter without its plus.
    Sid("A:5000+ B:5000- C:5050 D:900 X:4500");  // any whole hundred from 1000 ft up restricts a SID leg
    InsertDeparture();
    Star("E:5050 F:900+");
    InsertArrival();
    // The speeds follow the role: 190 kt at the IAF, 170 at the FAF and 180 at H, which has none.
    // J as the missed approach point and K behind it do not enter the planned route.
    Approach("G:3000+:IAF H:99 I:1500:FAF J:200:MAP K");
    destination_airport().elevation = 420;
    UpdateApproachLegs(1);
    ASSERT_EQ(Modified(), "ORIG A B C D X E F DISCO G H I DEST");

    // Each row holds altitude, kind, sense and speed, starting with leg 1. The eighth is the gap,
    // which carries the same values as G behind it, and the last is the destination with its
    // elevation of 420.
    const std::tuple<double, int, int, double> expected[] = {{5000, 0, 1, -999}, {5000, 1, 2, -999}, {-999, 0, 0, -999},
                                                             {-999, 0, 0, -999}, {4500, 1, 0, -999}, {5050, 1, 0, -999},
                                                             {900, 1, 0, -999},  {3000, 3, 1, 190},  {3000, 3, 1, 190},
                                                             {-999, 0, 0, 180},  {1500, 3, 0, 170},  {420, 0, 0, -999}};
    for (int i = 1; i <= mod_route_last; ++i) {
        const RouteLeg& leg = mod_route[i];
        EXPECT_EQ(std::tuple(leg.alt, leg.Restr, leg.alt_type, leg.ias), expected[i - 1]) << leg.ident;
    }
}

TEST(ProcedureInsertion, ProceduresShareTheFixWhereTheyMeet) {
    EnterRoute("ORIG DEST");
    // The approach goes in first and the STAR last, yet each meeting fix appears once. B, shared
    // by SID and STAR, carries both tags, while C keeps the approach's tag alone.
    Approach("C D");
    UpdateApproachLegs(1);
    EXPECT_EQ(Modified(), "ORIG C D DEST");
    Sid("A B");
    InsertDeparture();
    Star("B C");
    InsertArrival();
    EXPECT_EQ(Modified(), "ORIG A B C D DEST");
    EXPECT_EQ(mod_route[2].tag, "SIDSTAR");
    EXPECT_EQ(mod_route[3].tag, "APPR");

    FlyRoute("ORIG A B DEST");
    Approach("B:3000 F");
    InsertApproachActive();
    EXPECT_EQ(Active(), "ORIG A B F DEST");
    EXPECT_EQ(std::tuple(FlightPlan[2].tag, FlightPlan[2].alt, FlightPlan[2].Restr), std::tuple("APPR", 3000, 3));
    // A shared fix given no altitude keeps no at-or-above from before.
    FlyRoute("ORIG A B DEST");
    FlightPlan[2].alt_type = kAltAtOrAbove;
    Approach("B F");
    InsertApproachActive();
    EXPECT_EQ(std::tuple(FlightPlan[2].Restr, FlightPlan[2].alt_type), std::tuple(kRestrSpeed, kAltAt));
}

TEST(ProcedureInsertion, StarClosesTheGapBeforeAnApproach) {
    EnterRoute("ORIG A B DEST");
    // The route's B stands at longitude 12, so latitude 1 puts it exactly where the STAR's B is.
    mod_route[2].lat = 1;
    Approach("F");
    UpdateApproachLegs(1);
    Star("B C");
    InsertArrival();
    EXPECT_EQ(Modified(), "ORIG A B C F DEST");

    // Where the destination was deleted behind the approach, the STAR brings it back.
    EnterRoute("ORIG A B DEST");
    mod_route[2].lat = 1;
    Approach("F G");
    UpdateApproachLegs(1);
    // The STAR rows B and C are still filled from above, so the arrival can be inserted again
    // without another call to Star.
    remove_leg(Route::Modified, mod_route_last);
    InsertArrival();
    EXPECT_EQ(Modified(), "ORIG A B C F G DEST");
}

TEST(ProcedureInsertion, InFlightThePassedLegsStay) {
    FlyRoute("ORIG A B DEST", 3);
    // The old STAR tags mark A and B as legs a new arrival would replace. They stay because leg 3
    // is active and both are already behind the aircraft.
    mod_route[1].tag = mod_route[2].tag = "STAR";
    Star("S T");
    InsertArrival();
    EXPECT_EQ(Modified(), "ORIG A B S T DEST");
    Approach("T F");
    UpdateApproachLegs(1);
    EXPECT_EQ(Modified(), "ORIG A B S T F DEST");
    EXPECT_EQ(pending_direct_id, "DIRECT");
}

TEST(ProcedureInsertion, FullRouteKeepsItsDestination) {
    std::string idents = "ORIG";
    // With both airports this makes 199 legs, the last at index 198. As 200 is the highest index,
    // only two places are free for three new fixes.
    for (int i = 1; i <= 197; ++i) idents += format(" W%d", i);
    Sid("X Y Z");
    Star("X Y Z");
    Approach("X Y Z");
    // Z is the fix that finds no place. For the planned approach the gap takes one of the two
    // places, so only X fits. The airway is joined at P, so P takes no place, and Q and R fill the
    // route.
    const std::pair<void (*)(), const char*> cases[] = {
        {InsertDeparture, "ORIG X Y W1 "},
        {InsertDepartureActive, "ORIG X Y W1 "},
        {InsertArrival, "W197 X Y DEST"},
        {InsertArrivalActive, "W197 X Y DEST"},
        {InsertApproachActive, "W197 X Y DEST"},
        {[] { UpdateApproachLegs(1); }, "W197 DISCO X DEST"},
        {[] { Airway(197, 1, 4); }, "W197 Q R DEST"},
    };
    for (const auto& [insert, part] : cases) {
        FlyRoute(idents + " DEST");
        insert();
        // The route that grew to index 200 is the one changed. The other must still end at 198,
        // which makes the sum 398.
        const std::string route = flight_plan_last == 200 ? Active() : Modified();
        EXPECT_TRUE(contains(route, part) && route.ends_with("DEST")) << part;
        EXPECT_EQ(flight_plan_last + mod_route_last, 398) << part;
    }
}

TEST(ProcedureInsertion, ActiveRouteKeepsItsHoldAndSteersForTheSid) {
    // The hold sits on B at leg 2. X and Y go in ahead of it, so the hold has to move along to leg
    // 4.
    FlyWithHold("ORIG A B DEST", 1, 2);
    Sid("X:5050 Y");
    InsertDepartureActive();
    EXPECT_EQ(FlightPlan[1].alt, 5050);
    EXPECT_EQ(ActWpt[0].ToId, "X");
    EXPECT_EQ(mod_holds[1].leg, 4);

    Star("S T");
    InsertArrivalActive();
    ApprRwyId = "27L";
    Approach("T:3000 F M::MAP");
    // Inserting the same approach twice must give the same route as once. T is shared with the
    // STAR and gets both tags, and the runway is added to the procedure name in via.
    InsertApproachActive();
    InsertApproachActive();
    EXPECT_EQ(Active(), "ORIG X Y A B#1 S T F M DEST");
    EXPECT_EQ(FlightPlan[6].tag, "STARAPPR");
    EXPECT_EQ(FlightPlan[7].via, "PROC27L");
    EXPECT_EQ(bod_pos, 9);

    // A new STAR takes out the approach legs F and M as well as S and T.
    Star("U");
    InsertArrivalActive();
    EXPECT_EQ(Active(), "ORIG X Y A B#1 U DEST");
    EXPECT_EQ(fms_fpln_active, kRouteActive);
}

TEST(ProcedureInsertion, EmptyRoutesGetAStart) {
    departure_airport().ident = "ORIG";
    destination_airport().ident = "DEST";
    Sid("X Y");
    Star("S");
    Approach("F");
    // A departure can begin at its origin, but an arrival or approach into an empty route needs a
    // start, so PPOS is put in front. No leg becomes active by this.
    for (const auto& [insert, route] : {std::pair{&InsertDepartureActive, "ORIG X Y"},
                                        {&InsertArrivalActive, "PPOS S DEST"},
                                        {&InsertApproachActive, "PPOS F DEST"}}) {
        ClearActiveRoute();
        insert();
        EXPECT_EQ(Active(), route);
        EXPECT_EQ(stpos, kNoActiveLeg);
    }
    // The loop leaves PPOS F DEST behind, so this departure goes in front of a route that already
    // has legs.
    Sid("X");
    InsertDepartureActive();
    EXPECT_EQ(Active(), "ORIG X PPOS F DEST");

    Sid("X Y");
    InsertDeparture();
    Sid("Z");
    InsertDeparture();
    EXPECT_EQ(Modified(), "ORIG Z");
}

TEST(ProcedureInsertion, ApproachIntoTheActiveRouteLeavesADirectToActive) {
    FlyRoute("ORIG A B DEST", 2);
    // This value stands for a direct-to and is no leg index, so inserting legs must not shift it.
    stpos = kDirectToSlot;
    Approach("F G");
    InsertApproachActive();
    EXPECT_EQ(Active(), "ORIG A B F G DEST");
    EXPECT_EQ(stpos, kDirectToSlot);

    // A lone fix other than the present position gives way to the approach.
    ClearActiveRoute();
    append_leg(Route::Active, fix_leg("Z", 0, 11, "I"));
    InsertApproachActive();
    EXPECT_EQ(Active(), "F G DEST");
}

TEST(AirwayLegs, AreFlownEitherWayAndRemovedAsOneRow) {
    FlyWithHold("ORIG S B DEST", 1, 2);
    // The route joins at S and runs back to Q. The joining fix is not repeated, and the position
    // index ends on B, the first leg behind the airway.
    Airway(1, 4, 2);
    EXPECT_EQ(Modified(), "ORIG S R Q B#1 DEST");
    EXPECT_EQ(mod_route[2].type + mod_route[3].type, "");  // against the airway's order its fixes are typeless
    EXPECT_EQ(mod_route_stpos, 4);
    // R and Q fold into one row that names the airway, its last fix and that fix's leg.
    BuildRouteViaList();
    ASSERT_EQ(route_via_count, 3);
    EXPECT_EQ(route_via_rows[2].via + route_via_rows[2].to, "J1Q");
    EXPECT_EQ(route_via_rows[2].leg, 3);

    // B is on no airway, so nothing is removed and the route does not even count as modified.
    EXPECT_EQ(RemoveProcedureLegs(4), 0);
    EXPECT_EQ(fms_fpln_active, kRouteActive);
    // B now carries the STAR's name. Removing the airway legs must leave that leg and the selected
    // STAR alone.
    StarId = mod_route[4].via = "DOWN";
    EXPECT_EQ(RemoveProcedureLegs(2), 2);
    EXPECT_EQ(Modified(), "ORIG S B#1 DEST");
    EXPECT_EQ(StarId, "DOWN");
    EXPECT_EQ(fms_fpln_active, kRouteModified);

    Airway(1, 1, 3);
    // An exit index of 0 means no exit was chosen, so the route stays as it is.
    Airway(1, 1, 0);
    EXPECT_EQ(Modified(), "ORIG S Q R B#1 DEST");
    Airway(3, 3, 3);  // left where it is joined, it adds nothing
    EXPECT_EQ(Modified(), "ORIG S Q R B#1 DEST");
    EXPECT_EQ(mod_route[2].type + mod_route[3].type, "II");
    RemoveAirwayLegs(1, "J1");
    EXPECT_EQ(Modified(), "ORIG S B#1 DEST");
}

TEST(AirwayLegs, BehindTheAircraftLeaveTheActiveFix) {
    FlyWithHold("ORIG P A B DEST", 3, 3);
    // Joined behind P at leg 1, the two new fixes push the active leg and its hold from 3 to 5. B
    // must remain the fix being flown.
    Airway(1, 1, 3, 0);
    EXPECT_EQ(Active(), "ORIG P Q R A B#1 DEST");
    EXPECT_EQ(stpos, 5);
    EXPECT_EQ(mod_holds[1].leg, 5);
}

}  // namespace
}  // namespace corvane::equator
