// What the keys of FPL, DIRECT and AIRWAY do to the two routes.
#include <gtest/gtest.h>

#include <vector>

#include "drawn_texts.h"
#include "fms/executive.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "gnsxls/fpl_page.h"
#include "gnsxls/keys.h"
#include "gnsxls/page_kit.h"
#include "link/config.h"
#include "link/state.h"
#include "navdb/state.h"

namespace corvane {
namespace {

using namespace GnsxlsLsk;
constexpr int kEnter = -1, kClear = -2, kNext = -3;

void press(std::initializer_list<int> keys) {
    const auto redraw = [] {
        Canvas canvas(nullptr);
        const CduPageFn page = gnsxls_page == GnsxlsPageId::Direct   ? GnsxlsDirectPage
                               : gnsxls_page == GnsxlsPageId::Airway ? GnsxlsAirwayPage
                                                                     : GnsxlsFplPage;
        page({495, 400}, canvas);
        ClearGnsxlsOneshotFlags();
    };
    redraw();
    for (int key : keys) {
        if (key == kEnter) gnsxls_key_enter();
        if (key == kClear) gnsxls_key_clear();
        if (key == kNext) gnsxls_key_next();
        if (key > 0) gnsxls_key_line(key);
        redraw();
    }
}

// The fixes F0, F1 and so on, shown on the FPL page.
void show_route(Route route, int legs, int active_leg = kNoActiveLeg) {
    route_last(route) = -1;
    for (int i = 0; i < legs; ++i) append_leg(route, fix_leg(format("F%d", i), 40, 2 + i * 0.1));
    stpos = active_leg;
    UpdateActWpt(0);
    fms_initialization = 1;
    gnsxls_page = GnsxlsPageId::Fpl;
    gnsxls_fpl_view = route == Route::Active ? kFplViewActive : kFplViewStored;
    airway_target_mod = route == Route::Modified;
    ClearGnsxlsLineFlags();
}

std::string listed(Route route, std::string RouteLeg::*field = &RouteLeg::ident) {
    std::string text;
    for (int i = 0; i <= route_last(route); ++i) text += (i ? "," : "") + route_leg(route, i).*field;
    return text;
}

TEST(GnsxlsFpl, DeletesTheLegInTheSelectedRow) {
    const struct {
        int active_leg;
        std::vector<int> keys;
        const char* left;
        int active_after;
    } cases[] = {
        {2, {L1}, "F0,F2,F3,F4", 1},
        {2, {L2}, "F0,F1,F2,F3,F4", 2},  // the leg being flown
        {2, {L2, L2}, "F0,F1,F2,F4", 2},
        {2, {L3, L3}, "F0,F1,F2,F3,F4", 2},  // the end mark
        {kNoActiveLeg, {L3}, "F0,F1,F2,F4", kNoActiveLeg},
        {kDirectToSlot, {L1}, "F0,F1,F2,F3,F4", kDirectToSlot},  // the FR row of the direct-to fix
        {kDirectToSlot, {L3, L3}, "F0,F2,F3,F4", kDirectToSlot},
        {kDirectToSlot, {kNext, L1}, "F0,F1,F2,F4", kDirectToSlot},
        {4, {L3, L3}, "F0,F1,F2,F3,F4", 4},  // an empty row, with the cursor leg left over from DIRECT
    };
    for (const auto& c : cases) {
        show_route(Route::Active, 5, c.active_leg);
        gnsxls_fpl_subpage = 1;
        mod_route_stpos = 208;
        for (int key : c.keys) press({key});
        press({kClear, kEnter});
        EXPECT_EQ(listed(Route::Active), c.left);
        EXPECT_EQ(stpos, c.active_after) << c.left;
    }
}

// Under a direct-to fix outside the route, L2 types on the dashes, for the leg selected before.
TEST(GnsxlsFpl, TheDashesUnderTheDirectToFixTakeAFixForTheLegSelectedBefore) {
    show_route(Route::Active, 5, kDirectToSlot);
    FlightPlan[kDirectToSlot].ident = "DCT";
    press({L1});
    EXPECT_EQ(gnsxls_entry_mode, 0);  // the FR row above takes no entry
    press({L3, L2, L2});
    EXPECT_EQ(gnsxls_entry_mode, 0);  // a second press puts it away
    press({L3, L2});
    EXPECT_EQ(mod_route_stpos, 0);
    EXPECT_EQ(gnsxls_entry_mode, 1);
    EXPECT_EQ(text_at(GnsxlsFplPage, 96, 80), "DCT");  // the entry is not shown
    gnsxls_key_character('Q');
    press({kEnter});
    EXPECT_EQ(gnsxls_page, GnsxlsPageId::PilotEnteredWpt);
    EXPECT_EQ(pilot_wpt_name, "Q");
    EXPECT_EQ(mod_route_stpos, 0);
}

TEST(GnsxlsFpl, ListsTheLegsAfterTheActiveOneAndTheDirectSlotAboveTheRoute) {
    const struct {
        int legs, active_leg, subpage, pages;
        const char* rows;  // the leg of each of the rows 1 to 7, '-' for none
    } cases[] = {
        {5, 2, 1, 1, "--345--"},  // FR and TO above, then the end mark
        {6, 1, 1, 2, "--2345-"},  // FR, TO, four more legs, and the end mark over the page
        {6, 1, 2, 2, "6------"},
        {5, kDirectToSlot, 1, 2, "---012-"},
        {5, kDirectToSlot, 2, 2, "345----"},
        {6, kNoActiveLeg, 1, 2, "012345-"},
        {6, kNoActiveLeg, 2, 2, "6------"},
        {0, kNoActiveLeg, 1, 1, "-------"},  // erased
    };
    for (const auto& c : cases) {
        show_route(Route::Active, c.legs, c.active_leg);
        gnsxls_fpl_subpage = c.subpage;
        press({});
        std::string rows;
        for (int row = 1; row <= 7; ++row) {
            const auto leg = gns::active_fpl_leg_in_row(row);
            rows += leg ? static_cast<char>('0' + *leg) : '-';
        }
        EXPECT_EQ(gnsxls_fpl_pages, c.pages) << c.rows;
        EXPECT_EQ(rows, c.rows);
    }
}

// Over F1 at 60 kt, flying to F2: the fixes lie 0.1 degree of longitude apart at 40 N, 4.6 NM, so F2 is 4.6 minutes
// away, F3 9.2 and F4 13.8, and each leg measures 4.6 NM. At 50 kt no time is given. Under a direct-to fix outside
// the route, listed from leg 0 in the fourth row, the legs show their altitudes, none here.
TEST(GnsxlsFpl, TheValueColumnOfEachLeg) {
    const struct {
        int active_leg;
        double speed;
        int column, y;
        const char* shown;
    } cases[] = {
        {2, 60, kFplColumnEte, 80, "00:05"},
        {2, 60, kFplColumnEte, 120, "00:09"},
        {2, 60, kFplColumnEte, 160, "00:14"},
        {2, 60, kFplColumnDis, 80, "5"},
        {2, 60, kFplColumnDis, 160, "5"},
        {2, 50, kFplColumnEte, 120, "------"},
        {kDirectToSlot, 60, kFplColumnEte, 200, "-----"},
    };
    for (const auto& c : cases) {
        show_route(Route::Active, 5, c.active_leg);
        aircraft::lat = 40;
        aircraft::lon = 2.1;
        fms_ground_speed = c.speed;
        gnsxls_fpl_column = c.column;
        EXPECT_EQ(text_at(GnsxlsFplPage, 300, c.y), c.shown) << c.column << " at " << c.y;
    }
}

TEST(GnsxlsFpl, DeletingKeepsHoldAndDestinationAndDissolvesTheProcedure) {
    show_route(Route::Active, 7);
    int leg = 1;
    for (const char* tag : {"SID", "SIDSTARAPPR", "SIDSTAR", "SIDSTARAPPR", "APPR"}) FlightPlan[leg++].tag = tag;
    FlightPlan[5].hold_no = mod_holds_count = 1;
    mod_holds[1].leg = 5;
    FlightPlan[6] = fix_leg("RW27", 40, 7.4, "APT");
    DestAptId = "XBRK";
    press({L2, L2, kClear, kEnter});
    EXPECT_EQ(listed(Route::Active, &RouteLeg::tag), ",,STAR,STAR,,");
    EXPECT_EQ(mod_holds[1].leg, 4);
    EXPECT_EQ(DestAptId, "XBRK");
}

// DEPART?, ARRIVE? and APPROACH? open their page with the list of the first choice still to be made, or with the
// procedure's waypoints when all are made.
TEST(GnsxlsFpl, AProcedurePromptOpensItsPageAtTheFirstChoiceLeft) {
    constexpr const char* kNone = "------";
    const struct {
        std::vector<int> keys;
        const char *airport, *runway, *procedure, *transition;
        const char* opened;
    } cases[] = {
        {{L4}, "XALD", "09", "ESKEL1", kNone, "10 k7=1"},
        {{L4}, "XALD", kNone, "ESKEL1", "FARON", "10 k6=1"},
        {{L4, L4}, "XALD", "09", "ESKEL1", kNone, "1"},  // the second press puts DEPART? away
        {{L5}, "XBRK", "09", "LOMAX1", kNone, "11 k7=2"},
        {{L5}, "XBRK", kNone, "LOMAX1", "KERIN", "11 k6=2"},
        {{L5}, "XBRK", "09", "LOMAX1", "KERIN", "11 k5=1 waypoints"},
        {{L5, L5}, kNone, kNone, kNone, kNone, "12 k6=1 editing ------"},
        {{L5, L5}, "XBRK", "09", "ILS09", kNone, "12 k3=1 k7=1 row1"},
        {{L5, L5}, "XBRK", "09", "ILS09", "NADIR", "12 row1 waypoints"},
    };
    for (const auto& c : cases) {
        show_route(Route::Active, 2);
        const bool departure = c.keys[0] == L4, approach = c.keys.size() == 2;
        (departure ? DepAptId : DestAptId) = c.airport;
        (departure ? DepAptRwyId : DestAptRwyId) = c.runway;
        (departure ? SidId : approach ? ActApprId : StarId) = c.procedure;
        (departure ? SidTransId : approach ? ActApprTransId : StarTransId) = c.transition;
        gnsxls_sid_wpts_shown = gnsxls_star_wpts_shown = gnsxls_apch_wpts_shown = 0;
        for (int key : c.keys) press({key});
        press({kEnter});

        std::string opened = format("%d", gnsxls_page);
        for (int line = 1; line <= 10; ++line)
            if (gns::k(line)) opened += format(" k%d=%d", line, gns::k(line));
        if (gnsxls_proc_row) opened += format(" row%d", gnsxls_proc_row);
        if (gnsxls_sid_wpts_shown || gnsxls_star_wpts_shown || gnsxls_apch_wpts_shown) opened += " waypoints";
        if (gnsxls_entry_mode) opened += " editing " + gnsxls_entry;
        EXPECT_EQ(opened, c.opened) << c.airport << " " << c.runway << " " << c.procedure << " " << c.transition;
    }
}

// The arrival chosen for the airport deleted no longer applies.
TEST(GnsxlsFpl, DeletingTheDestinationMakesTheAirportBeforeItTheDestination) {
    for (const Route route : {Route::Active, Route::Modified}) {
        show_route(route, 4);
        route_leg(route, 2).type = route_leg(route, 3).type = "APT";
        const bool active = route == Route::Active;
        std::string& destination = active ? DestAptId : ModDestAptId;
        destination = "F3";
        for (std::string* selection : {&StarId, &StarTransId, &ActApprId, &ActApprTransId, &DestAptRwyId, &ModStarId,
                                       &ModStarTransId, &ModApprId, &ModApprTransId, &ModDestAptRwyId})
            *selection = "OLD";
        press({L3, kClear, kEnter});
        EXPECT_EQ(listed(route), "F0,F1,F2");
        EXPECT_EQ(destination, "F2");
        EXPECT_EQ(active ? StarId + StarTransId + ActApprId + ActApprTransId + DestAptRwyId
                         : ModStarId + ModStarTransId + ModApprId + ModApprTransId + ModDestAptRwyId,
                  "------------------------------");
    }
}

TEST(GnsxlsFpl, AFullStoredPlanIsEditedWithinItsTable) {
    show_route(Route::Modified, 201);
    gnsxls_fpl_plan_subpage = 34;  // legs 198 to 200
    press({L4, kClear, kEnter, L3, kClear, kEnter});
    EXPECT_EQ(mod_route_last, 200);
    press({L2, kClear, kEnter});
    EXPECT_EQ(mod_route[199].ident, "F200");
    EXPECT_EQ(mod_route[200].ident, kEndMark);
}

// The speeds are the configured ones again, even from the airport of the flight before, which the route's own
// execution leaves them on; and an airport leg that names its runway chooses it.
TEST(GnsxlsFpl, SelectingAStoredPlanTakesItsRunwaysAndTheConfiguredSpeeds) {
    show_route(Route::Modified, 4);
    DepAptId = "F0";
    mod_route[0].type = mod_route[3].type = "APT";
    mod_route[0].note1 = "09";
    mod_route[3].note1 = "27";
    cruise_ias_default = 300;
    descent_ias_default = 250;
    cruise_ias = descent_ias = 200;
    lowest_total_fuel = 4000;
    bod_pos = 1;
    press({R5, kEnter});
    EXPECT_EQ(flight_plan_last, 3);
    EXPECT_EQ(lowest_total_fuel, 0);
    EXPECT_EQ(bod_pos, 3);
    EXPECT_DOUBLE_EQ(bod_lat, 40);
    EXPECT_DOUBLE_EQ(bod_lon, 2.3);
    EXPECT_EQ(gnsxls_fpl_view, kFplViewActive);
    EXPECT_EQ(DepAptRwyId, "09");
    EXPECT_EQ(DestAptRwyId + ApprRwyId, "2727");
    EXPECT_EQ(cruise_ias, 300);
    EXPECT_EQ(descent_ias, 250);
}

TEST(GnsxlsFpl, ErasingAStoredPlanEmptiesItOnTheScreenAndLeavesTheActiveRoute) {
    show_route(Route::Active, 3);
    show_route(Route::Modified, 4);
    press({R5, R5, kEnter});
    EXPECT_TRUE(gns::stored_plan_open());
    EXPECT_EQ(text_at(GnsxlsFplPage, 96, 40), kEndMark);
    EXPECT_EQ(text_at(GnsxlsFplPage, 96, 80), "(nothing)");
    EXPECT_EQ(listed(Route::Active), "F0,F1,F2");
}

TEST(GnsxlsFpl, EraseEmptiesTheActiveRoute) {
    show_route(Route::Active, 4, 2);
    press({R5, R5, kEnter});
    EXPECT_EQ(flight_plan_last, -1);
    EXPECT_EQ(stpos, kNoActiveLeg);
    EXPECT_EQ(text_at(GnsxlsFplPage, 32, 280), "DEPART");
    EXPECT_EQ(text_at(GnsxlsFplPage, 96, 40), "(nothing)");
}

// A route that does not end at airports is named after its end fixes, and one without legs NONE.
TEST(GnsxlsFpl, ThePanelStateIsOfferedUnderTheRoutesEnds) {
    const struct {
        int legs;
        const char* name;
    } cases[] = {{3, "F0F2"}, {0, "NONENONE"}};
    for (const auto& c : cases) {
        show_route(Route::Active, c.legs);
        if (!c.legs) gns::start_new_plan();
        DepAptId = DestAptId = "------";
        gns::gnsxls_fpl_save_panel = 0;
        press({R4, kClear, kEnter});
        EXPECT_EQ(gnsxls_page, GnsxlsPageId::SavePanelState);
        EXPECT_EQ(default_panel_name, c.name);
        EXPECT_EQ(gnsxls_entry, c.name);
    }
}

TEST(GnsxlsFpl, ANewPlanLeavesNoBottomOfDescentBehind) {
    show_route(Route::Active, 6, 2);
    bod_pos = 5;
    gns::start_new_plan();
    EXPECT_EQ(bod_pos, 0);
    EXPECT_EQ(flight_plan_last, 0);
}

TEST(GnsxlsDirect, FliesOnlyToLegsThatExist) {
    const struct {
        int legs, active_leg;
        std::vector<int> keys;
        int active_after;
    } cases[] = {
        {20, 1, {L3, L3}, 4},
        // A key pressed again after another one goes on to its second row.
        {20, 1, {L2, L3, L2}, 2},
        {20, 1, {R1}, 9},
        {20, 1, {R5, R5}, 17},
        {20, 1, {kNext, L2}, 19},
        {20, 1, {kNext, L2, L2}, 1},
        {20, kDirectToSlot, {L1}, kDirectToSlot},
        {20, kDirectToSlot, {L3}, 1},
        {20, kDirectToSlot, {kNext, L1, L1, L1}, 16},
    };
    for (const auto& c : cases) {
        show_route(Route::Active, c.legs, c.active_leg);
        ActWpt[0].FrId = "";
        gnsxls_key_direct();
        ClearGnsxlsLineFlags();
        for (int key : c.keys) press({key});
        const bool selected = gnsxls_entry_fresh;
        press({kEnter});
        EXPECT_EQ(stpos, c.active_after);
        EXPECT_EQ(ActWpt[0].FrId, selected ? "DIRECT" : "");
    }
}

// Diverting mid-route keeps the origin and drops the rest.
TEST(GnsxlsDirect, TheClosestAirportFollowsTheOrigin) {
    show_route(Route::Active, 5, 2);
    apt_table[1] = {.ident = "XNEW", .lat = 40.5, .lon = 2.2, .type = "APT"};
    apt_count = 1;
    aircraft::lat = 40;
    aircraft::lon = 2.2;
    gnsxls_key_direct();
    ClearGnsxlsLineFlags();
    press({kNext, L1, kEnter});
    EXPECT_EQ(listed(Route::Active), "F0,XNEW");
    EXPECT_EQ(stpos, 1);
}

// The VNAV target becomes the first constraint from the new leg on, or else the last leg, which is then to be reached
// at 0 ft if it had no altitude.
TEST(GnsxlsDirect, ALegFlownToTakesTheNextConstraintAsTheVnavTarget) {
    const struct {
        int key, target;
        double target_alt;
    } cases[] = {{L3, 4, 5000}, {L4, 5, 0}};
    for (const auto& c : cases) {
        show_route(Route::Active, 6, 1);
        FlightPlan[2].Restr = FlightPlan[4].Restr = kRestrAltitude;
        FlightPlan[2].alt = 9000;
        FlightPlan[4].alt = 5000;
        bod_pos = 2;
        gnsxls_key_direct();
        ClearGnsxlsLineFlags();
        press({c.key, kEnter});
        EXPECT_EQ(bod_pos, c.target);
        EXPECT_EQ(FlightPlan[c.target].alt, c.target_alt);
    }
}

TEST(GnsxlsAirway, InsertsUpToThePickedFixAndPutsTheCursorAfterIt) {
    const struct {
        int entry;
        std::vector<int> keys;
        const char* left;
    } cases[] = {
        {15, {kNext, L2, R5, kEnter}, "F0,F1,F2,F3,F4,A16,A17,A18,F5,F6,F7,F8"},  // R5 has no fix beside it
        {9, {R3, kEnter}, "F0,F1,F2,F3,F4,A10,A11,A12,F5,F6,F7,F8"},              // the fourth fix of the right column
    };
    for (const auto& c : cases) {
        for (const Route route : {Route::Active, Route::Modified}) {
            show_route(route, 9, route == Route::Active ? 3 : kNoActiveLeg);
            wpt_candidates_count = 19;
            for (int i = 1; i <= 19; ++i) wpt_candidates[i].ident = format("A%d", i);
            airway_entry_index = airway_exit_index = airway_pick = c.entry;
            mod_route_stpos = 4;
            airway_subpage = 1;
            gnsxls_page = GnsxlsPageId::Airway;
            for (int key : c.keys) press({key});
            EXPECT_EQ(listed(route), c.left);
            EXPECT_EQ(gnsxls_entry, "F5");
            const int row = gns::selected_fpl_row();
            EXPECT_EQ(route == Route::Active ? gns::active_fpl_leg_in_row(row) : gns::stored_plan_leg_in_row(row), 8);
        }
    }
}

}  // namespace
}  // namespace corvane
