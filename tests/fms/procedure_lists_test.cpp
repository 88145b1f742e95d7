/*
 * Stocks two airports with small procedures and checks which ones the lists offer and which legs
 * each choice brings into the route. The fixture sets up the same airports and active route before
 * each test. The build functions narrow the lists by runway and transition, while the select
 * functions also rewrite the planned route. Choices within a test build on each other, so their
 * order matters, and the active route stays untouched until executed.
 */
#include <gtest/gtest.h>

#include "fms/procedures.h"
#include "gnlu/state.h"
#include "route_fixture.h"

namespace corvane::equator {
namespace {

// Each leg reads "ident:transition:runways:role"; the transition "*" makes a connection leg.
ProcedureRecord Procedure(const char* name, const char* runways, std::string_view legs) {
    ProcedureRecord record;
    record.name = name;
    record.runways = runways;
    for (const std::string_view text : tokens(legs, " ")) {
        auto fields = split(text, ':');
        // Fields left out become empty. An empty transition or runway field means the leg is not
        // tied to one.
        fields.resize(4);
        ProcLeg& leg = record.legs[++record.leg_count];
        leg.ident = fields[0];
        // A connection leg gets the mark and lends its own ident as the transition name, so
        // "HUB:*" offers HUB as a transition.
        leg.trans_mark = fields[1] == "*" ? "*" : "";
        leg.transition = fields[1] == "*" ? fields[0] : fields[1];
        leg.rwy_text = fields[2];
        leg.role = fields[3];
        leg.proc_name = name;
    }
    return record;
}

// Joins entries 1 to count with spaces. Entries beyond count are not read, so leftovers of a
// longer list do not show.
template <int N>
std::string Names(const Table<std::string, N>& list, int count) {
    std::string text;
    for (const std::string& name : list.range(1, count)) text += (text.empty() ? "" : " ") + name;
    return text;
}

struct ProcedureLists : testing::Test {
    AirportData& from = departure_airport();
    AirportData& to = destination_airport();

    void SetUp() override {
        FlyRoute("ORIG A DEST");
        // Both airports get 09, 27 and 27L at indexes 1 to 3. 27 and 27L differ by one letter
        // only, so a comparison by prefix would mix them up.
        for (const char* runway : {"09", "27", "27L"})
            from.runways[++from.rwy_count].ident = to.runways[++to.rwy_count].ident = runway;
        // ONE has a leg for each of its runways, a connection leg and two transitions. TWO serves
        // 27 alone, and ANY names no runway and so fits them all.
        from.sids[++from.sid_count] = Procedure("ONE", "09,27L", "R9::09 R27::27L HUB:* Z1:ZED B1:BEE B2:BEE");
        from.sids[++from.sid_count] = Procedure("TWO", "27", "T");
        from.sids[++from.sid_count] = Procedure("ANY", "", "Y");
        to.stars[++to.star_count] = Procedure("DOWN", "27L,09", "N1:NORTH S1 S2::09");
        to.appr_transitions[++to.appr_trans_count] =
            Procedure("ILS", "09", "W:WEST:09:IAF E:EAST:09:IAF C:---:09:--- F:FAF:09:FAF M:MAP:09:MAP");
        to.appr_transitions[++to.appr_trans_count] = Procedure("VOR", "27L", "V::27L");
    }
};

TEST_F(ProcedureLists, NarrowToRunwayAndTransition) {
    // Dashes and an empty text both mean no choice. Runway 27 leaves out ONE, which serves 27L,
    // and the transition BEE leaves ONE alone.
    for (const auto& [runway, transition, sids] : {std::tuple{"------", "------", "ONE TWO ANY"},
                                                   {"27", "", "TWO ANY"},
                                                   {"27L", "------", "ONE ANY"},
                                                   {"------", "BEE", "ONE"}}) {
        BuildSidList(runway, transition);
        EXPECT_EQ(Names(from.sid_list, from.sid_list_count), sids);
    }
    // The names come sorted, not in record order, and BEE appears once though it has two legs.
    BuildSidTransitionList("ONE", "09", 0);
    EXPECT_EQ(Names(from.trans_list, from.trans_list_count), "BEE HUB ZED");
    // The STAR list is matched by the transition's fix, N1, and not by its name, NORTH.
    BuildStarList(kNoSelection, "N1");
    EXPECT_EQ(to.star_list_count, 1);
    BuildStarList(kNoSelection, "NORTH");
    EXPECT_EQ(to.star_list_count, 0);
    BuildRunwayApproachList("ILS", kNoSelection);
    EXPECT_EQ(Names(to.rwy_list, to.rwy_list_count), "09");
}

TEST_F(ProcedureLists, DepartureFollowsEachChoice) {
    ResetDepartureSelection();
    EXPECT_EQ(gnlu_sid_sel_flag, 0);  // none chosen yet
    // With no runway chosen, neither runway leg goes in and only HUB is inserted.
    SelectSid(1, 0);
    EXPECT_EQ(Modified(), "ORIG HUB A DEST");
    EXPECT_EQ(Names(from.trans_list, from.trans_list_count), "BEE ZED");
    EXPECT_EQ(fms_fpln_active, kRouteModified);

    // Item 2 counts within the runways ONE serves, 09 and 27L. The stored position counts in the
    // airport's full list, where 27L is third.
    SelectDepartureItem(2);
    EXPECT_EQ(fms_dep_rwy_pos, 3);
    SidTransId = "BEE";
    SelectSid(sel_sid_index, 1);
    EXPECT_EQ(Modified(), "ORIG R27 HUB B1 B2 A DEST");
    EXPECT_EQ(route_via_rows[1].via, "DIRECT");
    EXPECT_EQ(route_via_rows[2].via, "ONE.BEE");

    gnlu_sid_sel_flag = 1;  // as the page marks a chosen SID
    ResetDepartureSelection();
    EXPECT_EQ(gnlu_sid_sel_flag, 2);  // chosen before the page opened again
    // TWO serves a single runway, so choosing it sets 27 in place of 27L. The legs of ONE leave
    // the planned route.
    SelectSid(2, 0);
    EXPECT_EQ(Modified(), "ORIG T A DEST");
    EXPECT_EQ(DepAptRwyId, "27");
    EXPECT_EQ(Active(), "ORIG A DEST");
}

TEST_F(ProcedureLists, ArrivalFollowsEachChoice) {
    BuildStarList(kNoSelection, kNoSelection);
    SelectStar(1, 0);
    EXPECT_EQ(Modified(), "ORIG A S1 DEST");
    ASSERT_EQ(approach_list_count, 2);
    // VOR for 27L stands before ILS for 09, the order in which DOWN names its runways.
    EXPECT_EQ(approach_list[1].name + approach_list[2].name, "VORILS");

    EXPECT_EQ(FindArrivalListIndex(), 0);  // no runway chosen yet
    DestAptRwyId = "09";
    SelectArrivalItem(FindArrivalListIndex());
    ApprId = "ILS";
    // EAST brings in E and leaves out W. C, whose transition is dashes, belongs to either, and its
    // dashed role becomes an empty note. M does not enter the planned route.
    ApprTransId = "EAST";
    BuildApproachWaypointList();
    UpdateApproachLegs(1);
    EXPECT_EQ(Modified(), "ORIG A S1 S2 DISCO E C F DEST");
    EXPECT_EQ(mod_route[6].note2, "");
    EXPECT_EQ(mod_route[7].note2, "FAF");

    StarTransId = "NORTH";
    // Choosing the STAR again, now with its transition, adds N1 and drops the approach legs and
    // their gap.
    SelectStar(sel_star_index, 1);
    EXPECT_EQ(Modified(), "ORIG A N1 S1 S2 DEST");
}

}  // namespace
}  // namespace corvane::equator
