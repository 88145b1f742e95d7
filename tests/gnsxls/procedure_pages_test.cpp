// What the keys of DEPARTURE, ARRIVAL, APCH, HOLDING PATTERN and HEADING VECTOR do to the route, beyond what shows.
#include <gtest/gtest.h>

#include "drawn_texts.h"
#include "fms/executive.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "gnsxls/fpl_page.h"
#include "gnsxls/heading_vector_page.h"
#include "gnsxls/keys.h"
#include "gnsxls/procedure_page.h"
#include "link/state.h"

namespace corvane {
namespace {

using namespace GnsxlsLsk;
// Negative, to stay apart from line keys and characters, which are positive. A key of 0 presses
// nothing and only redraws.
constexpr int kEnter = -1, kClear = -2;

// Keys from '0' up are characters.
void press(CduPageFn page, std::initializer_list<int> keys) {
    const auto redraw = [page] {
        Canvas canvas(nullptr);
        page({495, 400}, canvas);
        ClearGnsxlsOneshotFlags();
    };
    // Pages act on keys while drawing, so the page is drawn once to settle before the first key
    // and again after each one.
    redraw();
    for (int key : keys) {
        if (key == kEnter) gnsxls_key_enter();
        if (key == kClear) gnsxls_key_clear();
        if (key > 0) key < '0' ? gnsxls_key_line(key) : gnsxls_key_character(static_cast<char>(key));
        redraw();
    }
}

// F0, F1 and so on, half a degree apart, northwards along 10 E.
void fly_route(std::initializer_list<const char*> tags, int active_leg) {
    // Emptying the route first makes the new legs start at 0, so that leg n is named Fn.
    flight_plan_last = -1;
    for (const char* tag : tags) {
        const int leg = flight_plan_last + 1;
        append_leg(Route::Active, fix_leg(format("F%d", leg), 0.5 * leg, 10));
        FlightPlan[leg].tag = tag;
    }
    stpos = active_leg;
    UpdateActWpt(0);
    fms_initialization = classic_series = 1;
    gnsxls_fpl_view = kFplViewActive;
    ClearGnsxlsLineFlags();
}

TEST(GnsxlsProcedures, EraseKeepsSharedFixesTheLastLegAndHolds) {
    const struct {
        CduPageFn page;
        const char *left, *flown_to;
        int hold_leg;
    } cases[] = {
        {GnsxlsDeparturePage, "F0: F3:STAR F4:STAR F5:STARAPPR F6:APPR F7:APPR ", "F3", 3},
        {GnsxlsArrivalPage, "F0: F1:SID F2:SID F3:SID F5:APPR F6:APPR F7:APPR ", "F2", 4},
        {GnsxlsApchPage, "F0: F1:SID F2:SID F3:SIDSTAR F4:STAR F5:STAR F7:APPR ", "F2", 5},
    };
    for (const auto& c : cases) {
        // Erasing the departure drops F1 and F2 and leaves F3 as STAR only. F2 was being flown to,
        // so F3 takes its place, and the hold on F5 moves from leg 5 to leg 3. Erasing the
        // approach drops only F6: F5 is still part of the arrival, and F7 is the last leg.
        fly_route({"", "SID", "SID", "SIDSTAR", "STAR", "STARAPPR", "APPR", "APPR"}, 2);
        FlightPlan[5].hold_no = mod_holds_count = 1;
        mod_holds[1].leg = 5;
        // Deliberately not the last leg, so that the check below shows the erase moving it there.
        bod_pos = 2;
        gnsxls_sid_wpts_shown = gnsxls_star_wpts_shown = gnsxls_apch_wpts_shown = 1;
        gns::arm_select();
        press(c.page, {R5, kEnter});

        std::string left;
        for (const RouteLeg& leg : FlightPlan.range(0, flight_plan_last)) left += leg.ident + ":" + leg.tag + " ";
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(ActWpt[0].ToId, c.flown_to);
        EXPECT_EQ(mod_holds[1].leg, c.hold_leg);
        EXPECT_EQ(bod_pos, flight_plan_last);
    }
}

TEST(GnsxlsProcedures, AMistypedAirportLeavesTheRunways) {
    departure_airport().rwy_count = destination_airport().rwy_count = 2;
    for (const CduPageFn page : {GnsxlsDeparturePage, GnsxlsArrivalPage, GnsxlsApchPage}) {
        ClearGnsxlsLineFlags();
        gnsxls_apt_not_found = 0;
        press(page, {R1, 'Q', kEnter});
        EXPECT_EQ(gnsxls_apt_not_found, 1);
    }
    // Two runways were set at each end, so 4 means that the failed lookups emptied neither list.
    EXPECT_EQ(departure_airport().rwy_count + destination_airport().rwy_count, 4);
}

// Typing then goes nowhere.
TEST(GnsxlsProcedures, ASecondR1EndsTheAirportEntryWhileThereIsNone) {
    for (const CduPageFn page : {GnsxlsDeparturePage, GnsxlsArrivalPage}) {
        ClearGnsxlsLineFlags();
        TmpDepAptId = TmpDestAptId = kNoSelection;
        press(page, {R1, R1, 'Q'});
        EXPECT_EQ(gnsxls_entry, kNoSelection);
    }
}

TEST(GnsxlsProcedures, RowKeysReachEveryRowOfALongList) {
    AirportData& airport = destination_airport();
    for (int i = 1; i <= 13; ++i) airport.trans_list[++airport.trans_list_count] = format("T%d", i);
    gns::open_list(gns::kUpperList);
    // Each key serves two rows: L3 to L5 hold T1 to T6, R3 to R5 hold T7 to T12, and T13 falls on
    // the next sub-page. Pressing a key again goes to its second row, but returning to R3 after L5
    // starts at its first.
    const std::pair<int, const char*> steps[] = {{L3, "T1"}, {L3, "T2"},  {R3, "T7"}, {L5, "T5"},
                                                 {R3, "T7"}, {R5, "T11"}, {R5, "T12"}};
    for (const auto& [key, name] : steps) {
        press(GnsxlsArrivalPage, {key});
        EXPECT_EQ(gnsxls_entry, name);
    }
    gnsxls_key_next();
    press(GnsxlsArrivalPage, {L3});
    EXPECT_EQ(gnsxls_entry, "T13");
}

// ACTIVE FPL reads the line stages with meanings of its own: L5's is ARRIVE?, R5's second ERASE?.
TEST(GnsxlsProcedures, ClearOnApchReturnsToTheRouteWithNothingArmed) {
    const struct {
        bool waypoints_shown;
        int first_key, second_key;
    } cases[] = {
        {true, L5, 0},    // SELECT?
        {false, R5, R5},  // the last row of the runway list
    };
    for (const auto& c : cases) {
        fly_route({"", "", "", ""}, 1);
        gnsxls_page = GnsxlsPageId::Apch;
        gnsxls_prev_page = GnsxlsPageId::Fpl;
        gnsxls_apch_wpts_shown = c.waypoints_shown;
        if (!c.waypoints_shown) gns::open_list(gns::kRunwayList);
        press(GnsxlsApchPage, {c.first_key, c.second_key, kClear});
        ASSERT_EQ(gnsxls_page, GnsxlsPageId::Fpl);
        // If CLR had left a line stage behind, this ENTER would carry it out on the route; all
        // four legs must remain.
        press(GnsxlsFplPage, {kEnter});
        EXPECT_EQ(gnsxls_page, GnsxlsPageId::Fpl);
        EXPECT_EQ(flight_plan_last, 3);
    }

    // While the airport is typed, CLR takes back a character there.
    gnsxls_page = GnsxlsPageId::Apch;
    TmpDestAptId = kNoSelection;
    press(GnsxlsApchPage, {R1, 'X', 'B', kClear});
    EXPECT_EQ(gnsxls_page, GnsxlsPageId::Apch);
    EXPECT_EQ(trim(gnsxls_entry), "X");
}

// Puts the cursor on the leg directly, whatever row 2 shows. The keys must end with the ENTER that
// returns to FPL, which is checked here.
void hold_at(int leg, std::initializer_list<int> keys) {
    gnsxls_page = GnsxlsPageId::Fpl;
    gns::select_fpl_row(2);
    mod_route_stpos = leg;
    gnsxls_key_hold();
    press(GnsxlsHoldingPatternPage, keys);
    EXPECT_EQ(gnsxls_page, GnsxlsPageId::Fpl);
}

TEST(GnsxlsHold, IsCreatedChangedAndCancelled) {
    fly_route({"", "", "", ""}, 1);
    // X is no digit and the 9 finds no fourth place, so the field holds 275; CLR and 0 make it
    // 270. The ENTERs take the course, then the offered leg time of 1.5, then the hold itself.
    hold_at(2, {'2', '7', 'X', '5', '9', kClear, '0', kEnter, kEnter, kEnter});
    EXPECT_EQ(mod_holds[1].inbound, 270);
    EXPECT_EQ(mod_holds[1].leg_time, 1.5);

    // On a later visit too, ENTER first takes the open field.
    hold_at(3, {'9', '0', kEnter, '2', '0', kEnter, kEnter});
    EXPECT_EQ(mod_holds[2].inbound, 90);
    EXPECT_EQ(mod_holds[2].leg_time, 2);

    // Typing 125 as a leg length of 12.5 also turns the timed hold into one by distance. CLR steps
    // the choices opened by R3 and R5, which end as a left turn and a requested exit.
    hold_at(2, {R2, kEnter, R4, '1', '2', '5', kEnter, R3, kClear, kEnter, R5, kClear, kEnter, kEnter});
    EXPECT_EQ(mod_holds_count, 2);
    EXPECT_EQ(mod_holds[1].inbound, 270);
    EXPECT_EQ(mod_holds[1].timed, kHoldByDistance);
    EXPECT_EQ(mod_holds[1].leg_dist, 12.5);
    EXPECT_EQ(mod_holds[1].turn, kHoldTurnLeft);
    EXPECT_EQ(hold_exit, kHoldExitRequested);
    gnsxls_page = GnsxlsPageId::Fpl;
    gnsxls_key_hold();
    EXPECT_EQ(text_at(GnsxlsHoldingPatternPage, 360, 240), "----");  // no leg time on a hold of distance legs
    EXPECT_EQ(text_at(GnsxlsHoldingPatternPage, 360, 280), "12.5");

    hold_at(2, {R5, R5, kEnter});
    EXPECT_EQ(mod_holds_count, 1);
    EXPECT_EQ(FlightPlan[2].hold_no, 0);
    // The remaining hold may have moved in the table, so it is found through its leg and not by
    // its old number.
    EXPECT_EQ(mod_holds[FlightPlan[3].hold_no].inbound, 90);
}

TEST(GnsxlsHeadingVector, InterceptsTheCourseToALaterFix) {
    fly_route({"", "", ""}, 1);
    aircraft::lat = 0.2;
    aircraft::lon = 9.8;
    mag_var_used = 5;
    gnsxls_key_hdg();
    EXPECT_EQ(text_at(GnsxlsHeadingVectorPage, 80, 240), "F1");  // offered: the leg being flown
    const auto ask_for_intercept = [](std::initializer_list<int> heading) {
        gnsxls_key_hdg();
        press(GnsxlsHeadingVectorPage, heading);
        // The first ENTER takes the heading. The two CLRs in a row move the fix from the offered
        // F1 to F2, and the last ENTERs take the course and carry it out.
        press(GnsxlsHeadingVectorPage, {kEnter, kClear, kEnter, kClear, kClear, kEnter, kEnter, kEnter});
    };

    // Away from the course: its line meets the heading line behind the aircraft, before the fix or beyond it.
    for (const auto& heading : {std::initializer_list<int>{'3', '1', '0'}, {'1', '8', '5'}}) {
        ask_for_intercept(heading);
        EXPECT_EQ(intercept_failed, 1);
        EXPECT_EQ(stpos, 1);
    }

    ask_for_intercept({'4', '0'});  // 45 true
    EXPECT_EQ(stpos, 2);
    EXPECT_EQ(ActWpt[0].FrId + ActWpt[0].ToId, "PSDVORF2");
    // From 0.2 N 9.8 E, a track of 45 true covers 0.2 degrees each way and meets the 10 E line at
    // 0.4 N, where the new leg begins.
    EXPECT_NEAR(ActWpt[0].fr_lat, 0.4, 0.001);
    EXPECT_NEAR(ActWpt[0].fr_lon, 10, 0.001);
    // True course 0 less the 5 degrees of variation.
    EXPECT_EQ(ActWpt[0].mag_course, 355);
    EXPECT_EQ(FlightPlan[2].crs, 40);

    gnsxls_key_hdg();
    press(GnsxlsHeadingVectorPage, {L3, kClear, kEnter});
    EXPECT_EQ(ActWpt[0].vector_mode, kVectorCancelled);
}

TEST(GnsxlsHeadingVector, TakesOnlyACourseThatIsANumber) {
    const struct {
        const char* typed;
        double course;
    } cases[] = {{"000", 0}, {"90", 90}, {"ABC", 7}, {"", 7}};
    for (const auto& c : cases) {
        fly_route({"", "", ""}, 1);
        gnsxls_key_hdg();
        press(GnsxlsHeadingVectorPage, {'4', '0', kEnter, kClear, kEnter, kEnter});
        // The keys above must end with the course field open, or the typed text would go
        // elsewhere.
        ASSERT_EQ(gns::k(gns::kCourseLine), 1);
        // A marker value: still 7 after ENTER means that the typed text was not taken.
        intercept_course = 7;
        // The field opens with a value offered, so the empty case has to remove it by hand.
        if (!*c.typed) gnsxls_entry.clear();
        for (const char* typed = c.typed; *typed; ++typed) press(GnsxlsHeadingVectorPage, {*typed});
        press(GnsxlsHeadingVectorPage, {kEnter});
        EXPECT_EQ(intercept_course, c.course) << '"' << c.typed << '"';
        // ENTER closes the field whether or not it took the course.
        EXPECT_EQ(gns::k(gns::kCourseLine), 0);
    }
}

}  // namespace
}  // namespace corvane
