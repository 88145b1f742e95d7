// What the waypoint pages and NAVIGATION do to the two routes.
#include <gtest/gtest.h>

#include "autoflight/state.h"
#include "drawn_texts.h"
#include "fms/executive.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "gnlu/state.h"
#include "gnsxls/fpl_page.h"
#include "gnsxls/keys.h"
#include "gnsxls/navigation_page.h"
#include "link/config.h"
#include "navdb/state.h"

namespace corvane {
namespace {

constexpr CduPageFn kInsertingPages[] = {GnsxlsDatabaseWptPage, GnsxlsOffsetWptPage, GnsxlsPilotEnteredWptPage};

void redraw(CduPageFn page) {
    Canvas canvas(nullptr);
    page({495, 400}, canvas);
    ClearGnsxlsOneshotFlags();
}

void enter_on(CduPageFn page) {
    gnsxls_key_enter();
    redraw(page);
}

// The fixes F0, F1 and so on.
void fill_route(Route route, int legs) {
    route_last(route) = -1;
    mark_route_end(route);
    for (int i = 0; i < legs; ++i) append_leg(route, fix_leg(format("F%d", i), 40, 2 + i * 0.1));
    gnsxls_fpl_view = route == Route::Active ? kFplViewActive : kFplViewStored;
    airway_target_mod = route == Route::Modified;
}

// Each of the three pages is ready with a fix whose name starts with NEW.
void insert_with(CduPageFn page, int cursor, int caller = GnsxlsPageId::Fpl) {
    wpt_candidates[1].ident = offset_base_ident = pilot_wpt_name = "NEW";
    wpt_candidates_count = gnsxls_wpt_candidate_index = gnsxls_offset_index = 1;
    offset_brg_text = offset_dist_text = "1";
    pilot_wpt_lat = pilot_wpt_lon = 1;
    mod_route_stpos = cursor;
    gnsxls_prev_page = caller;
    gnsxls_page = GnsxlsPageId::DatabaseWpt;
    ClearGnsxlsLineFlags();
    enter_on(page);
    EXPECT_EQ(gnsxls_page, caller);
}

TEST(GnsxlsWaypoints, AFullRouteTakesNothing) {
    for (const Route route : {Route::Active, Route::Modified})
        for (const CduPageFn page : kInsertingPages) {
            fill_route(route, 200);
            insert_with(page, 200);
            route_leg(route, 5).tag = "SID";
            insert_with(page, 5);
            EXPECT_EQ(route_last(route), 200);
            EXPECT_EQ(route_leg(route, 5).tag, "SID");
            EXPECT_EQ(left(route_leg(route, 200).ident, 3), "NEW");
        }
    insert_with(GnsxlsDatabaseWptPage, 5, GnsxlsPageId::Direct);
    EXPECT_EQ(gnlu_hold_mode, kLegsNoPrompt);
}

TEST(GnsxlsWaypoints, TheFirstFixReplacesThePlaceholder) {
    for (const CduPageFn page : kInsertingPages) {
        fill_route(Route::Active, 0);
        gns::start_new_plan();
        insert_with(page, 0);
        EXPECT_EQ(flight_plan_last, 0);
        EXPECT_EQ(stpos, 0);
        EXPECT_EQ(left(FlightPlan[0].ident, 3), "NEW");
    }
}

TEST(GnsxlsWaypoints, TheActiveLegAndAHoldStayOnTheirFix) {
    for (const CduPageFn page : kInsertingPages) {
        fill_route(Route::Active, 5);
        stpos = mod_holds[1].leg = 3;
        FlightPlan[3].hold_no = mod_holds_count = 1;
        FlightPlan[2].Restr = kRestrAltitude;
        insert_with(page, 2);
        EXPECT_EQ(FlightPlan[stpos].ident, "F3");
        EXPECT_EQ(mod_holds[1].leg, 4);
        EXPECT_EQ(FlightPlan[2].Restr, kRestrNone);
    }
}

// A route without a VNAV target takes the first fix added after the origin; a later fix leaves it there. OFFSET WPT
// does not set it.
TEST(GnsxlsWaypoints, TheFirstFixAfterTheOriginBecomesTheVnavTarget) {
    for (const CduPageFn page : {GnsxlsDatabaseWptPage, GnsxlsPilotEnteredWptPage}) {
        fill_route(Route::Active, 1);
        bod_pos = 0;
        insert_with(page, 1);
        EXPECT_EQ(bod_pos, 1);
        insert_with(page, 2);
        EXPECT_EQ(bod_pos, 1);
    }
}

TEST(GnsxlsWaypoints, ADatabaseFixDissolvesTheSidAndTurnsTheSubpage) {
    for (const Route route : {Route::Active, Route::Modified}) {
        fill_route(route, 8);
        gnsxls_fpl_subpage = gnsxls_fpl_plan_subpage = 1;
        route_leg(route, 4).tag = route_leg(route, 5).tag = "SID";
        route_leg(route, 6).tag = "SIDSTAR";
        insert_with(GnsxlsDatabaseWptPage, 5);
        EXPECT_EQ(route_leg(route, 4).tag, "");
        EXPECT_EQ(route_leg(route, 7).tag, route == Route::Active ? "STAR" : "SIDSTAR");
        EXPECT_EQ(route == Route::Active ? gnsxls_fpl_subpage : gnsxls_fpl_plan_subpage, 2);
        EXPECT_EQ(gns::selected_fpl_row(), 1);
        EXPECT_EQ(gnsxls_entry, "F5");
    }
}

// The procedures chosen for the airport it replaces no longer apply.
TEST(GnsxlsWaypoints, AnAirportAtEitherEndBecomesTheRoutesAirport) {
    for (const Route route : {Route::Active, Route::Modified})
        for (const int cursor : {0, 3}) {
            fill_route(route, 3);
            const bool active = route == Route::Active;
            std::string& origin = active ? DepAptId : ModDepAptId;
            std::string& destination = active ? DestAptId : ModDestAptId;
            for (std::string* selection :
                 {&DepAptId,    &SidId,          &SidTransId,    &DepAptRwyId,    &DestAptId,
                  &StarId,      &StarTransId,    &ActApprId,     &ActApprTransId, &DestAptRwyId,
                  &ModDepAptId, &ModSidId,       &ModSidTransId, &TmpDepAptRwyId, &ModDestAptId,
                  &ModStarId,   &ModStarTransId, &ModApprId,     &ModApprTransId, &ModDestAptRwyId})
                *selection = "OLD";
            wpt_candidates[1].type = "APT";
            insert_with(GnsxlsDatabaseWptPage, cursor);
            const std::string sid =
                active ? SidId + SidTransId + DepAptRwyId : ModSidId + ModSidTransId + TmpDepAptRwyId;
            const std::string star = active ? StarId + StarTransId + ActApprId + ActApprTransId + DestAptRwyId
                                            : ModStarId + ModStarTransId + ModApprId + ModApprTransId + ModDestAptRwyId;
            if (cursor == 0) {
                EXPECT_EQ(origin + " " + sid, "NEW ------------------");
                EXPECT_EQ(destination, "OLD");
            } else {
                EXPECT_EQ(destination + " " + star, "NEW ------------------------------");
                EXPECT_EQ(origin + " " + sid, "OLD OLDOLDOLD");
            }
        }
}

// Another airport on APCH is another choice: its runway list opens with nothing of the old one chosen.
TEST(GnsxlsWaypoints, AnAirportBroughtBackToApchForgetsTheApproachChosen) {
    ApprRwyId = "27";
    ApprId = "ILS27";
    ApprTransId = "NADIR";
    insert_with(GnsxlsDatabaseWptPage, 0, GnsxlsPageId::Apch);
    EXPECT_EQ(ApprRwyId + ApprId + ApprTransId, "------------------");
    EXPECT_EQ(gnsxls_line_stage[6], 2);
}

// ENTER on FLYOVER takes the choice and inserts the fix at once; on DIRECTION, for DIRECT, it only takes the turn.
TEST(GnsxlsWaypoints, EnterOnTheFlyoverOrDirectionFieldTakesItsChoice) {
    fill_route(Route::Active, 3);
    gnsxls_flyover_text = "NO";
    wpt_candidates[1].ident = "NEW";
    wpt_candidates_count = gnsxls_wpt_candidate_index = gnsxls_dbwpt_subpage = 1;
    mod_route_stpos = 1;
    gnsxls_prev_page = GnsxlsPageId::Fpl;
    gnsxls_page = GnsxlsPageId::DatabaseWpt;
    ClearGnsxlsLineFlags();
    gnsxls_line_stage[10] = 1;
    gnsxls_entry = "YES";
    enter_on(GnsxlsDatabaseWptPage);
    EXPECT_EQ(gnsxls_page, GnsxlsPageId::Fpl);
    EXPECT_EQ(FlightPlan[1].ident + format(" %d", FlightPlan[1].fly_over), "NEW 1");
    EXPECT_EQ(gnsxls_flyover_text, "NO");

    gnsxls_prev_page = GnsxlsPageId::Direct;
    gnsxls_page = GnsxlsPageId::DatabaseWpt;
    gnsxls_line_stage[10] = 2;
    gnsxls_entry = "LEFT";
    enter_on(GnsxlsDatabaseWptPage);
    EXPECT_EQ(gnsxls_page, GnsxlsPageId::DatabaseWpt);
    EXPECT_EQ(text_at(GnsxlsDatabaseWptPage, 320, 360), "LEFT");
}

TEST(GnsxlsWaypoints, ADirectToNeverGoesBeforeTheOrigin) {
    const struct {
        int legs, active_leg, place;
    } cases[] = {{4, 2, 2}, {4, 0, 1}, {4, kDirectToSlot, 1}, {4, kNoActiveLeg, 1}, {0, kNoActiveLeg, 1}};
    for (const auto& c : cases) {
        fill_route(Route::Active, c.legs);
        stpos = c.active_leg;
        insert_with(GnsxlsDatabaseWptPage, 0, GnsxlsPageId::Direct);
        EXPECT_EQ(mod_route[c.place].ident, "NEW");
        EXPECT_EQ(mod_route[0].ident, c.legs ? "F0" : "DIRECT");
        EXPECT_EQ(gnlu_hold_mode, kLegsInterceptPrompt);
    }
}

TEST(GnsxlsNavigation, FromAndToKeepTheActiveRoute) {
    fill_route(Route::Modified, 6);  // a stored plan opened earlier
    fill_route(Route::Active, 4);
    stpos = 1;
    UpdateActWpt(0);
    gnsxls_nav_from_leg = 1;
    gnsxls_page = GnsxlsPageId::Navigation;
    ClearGnsxlsLineFlags();

    gnsxls_key_line(GnsxlsLsk::L1);
    redraw(GnsxlsNavigationPage);
    EXPECT_EQ(gnsxls_entry, "F1");
    enter_on(GnsxlsNavigationPage);
    EXPECT_EQ(gnsxls_entry, "F2");  // the TO field offers the next fix
    enter_on(GnsxlsNavigationPage);

    EXPECT_EQ(flight_plan_last, 3);
    EXPECT_EQ(FlightPlan[3].ident, "F3");
    EXPECT_EQ(stpos, 2);
    EXPECT_EQ(ActWpt[0].FrId + ActWpt[0].ToId, "F1F2");
}

TEST(GnsxlsNavigation, TheLnavChoiceStepsFromWhatIsOn) {
    const struct {
        int lnav_before, clears, lnav_after;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 0}, {1, 2, 1}, {0, 3, 1}};
    for (const auto& c : cases) {
        lnav = c.lnav_before;
        lnav_init_mode = 1;  // an intercept, live or given up elsewhere but not yet forgotten by the executive
        gnsxls_nav_subpage = 1;
        gnsxls_page = GnsxlsPageId::Navigation;
        ClearGnsxlsLineFlags();
        gnsxls_key_line(GnsxlsLsk::R5);
        redraw(GnsxlsNavigationPage);
        for (int i = 0; i < c.clears; ++i) {
            gnsxls_key_clear();
            redraw(GnsxlsNavigationPage);
        }
        enter_on(GnsxlsNavigationPage);
        EXPECT_EQ(lnav, c.lnav_after) << c.lnav_before << " with " << c.clears << " clears";
        // LNAV switched on here is not the intercept that was left, and switched off it ends it.
        EXPECT_EQ(lnav_init_mode, c.lnav_after == c.lnav_before) << c.lnav_before << " with " << c.clears << " clears";
        EXPECT_EQ(gns::k(gns::kLnavLine), 0);
    }
}

// The last two digits of a field are seconds; south and west count negative.
TEST(GnsxlsPilotWpt, TakesDegreesMinutesAndSecondsOfBothHemispheres) {
    const struct {
        const char *lat_typed, *lon_typed;
        double lat, lon;
    } cases[] = {
        {"N333722", "W1115437", 33 + 37 / 60.0 + 22 / 3600.0, -(111 + 54 / 60.0 + 37 / 3600.0)},
        {"S053000", "E0022010", -5.5, 2 + 20 / 60.0 + 10 / 3600.0},
    };
    for (const auto& c : cases) {
        fill_route(Route::Active, 3);
        pilot_wpt_name = "NEW";
        pilot_wpt_lat_text = pilot_wpt_lon_text = "----------";
        pilot_wpt_lat = pilot_wpt_lon = 0;
        mod_route_stpos = 1;
        gnsxls_prev_page = GnsxlsPageId::Fpl;
        gnsxls_page = GnsxlsPageId::PilotEnteredWpt;
        ClearGnsxlsLineFlags();
        gnsxls_key_line(GnsxlsLsk::R3);
        redraw(GnsxlsPilotEnteredWptPage);
        for (const char* typed : {c.lat_typed, c.lon_typed}) {
            for (const char* key = typed; *key; ++key) {
                gnsxls_key_character(*key);
                redraw(GnsxlsPilotEnteredWptPage);
            }
            enter_on(GnsxlsPilotEnteredWptPage);
        }
        EXPECT_EQ(FlightPlan[1].ident, "NEW");
        EXPECT_NEAR(FlightPlan[1].lat, c.lat, 1e-9);
        EXPECT_NEAR(FlightPlan[1].lon, c.lon, 1e-9);
    }
}

// The fix 30 NM due north of the aircraft, with 4 degrees of west variation: 004 magnetic.
TEST(GnsxlsOffsetWpt, ShowsTheMagneticBearingAndTheDistanceToTheFix) {
    wpt_candidates[1].ident = offset_base_ident = "NEW";
    wpt_candidates[1].lat = 40.5;
    wpt_candidates[1].lon = 2;
    wpt_candidates_count = gnsxls_offset_index = 1;
    aircraft::lat = 40;
    aircraft::lon = 2;
    mag_var_used = -4;
    gnsxls_page = GnsxlsPageId::OffsetWpt;
    ClearGnsxlsLineFlags();
    EXPECT_EQ(text_at(GnsxlsOffsetWptPage, 100, 120), "(BRG 004/DIS 30   )");
}

// Flying F1 of F0 to F3 from 40 N 2.02 E, 240 kt over the ground, at 23:50 UTC, with 4 degrees of west variation.
TEST(GnsxlsNavigation, ShowsTheFiguresBesideTheLegOnEverySubPage) {
    const struct {
        int subpage;
        double to_go;  // NM to F1
        int x, y;
        const char* shown;
    } cases[] = {
        {1, 300.8, 360, 200, "01:15.2"},  // ETE: 300.8 NM take 75.2 minutes
        {1, 300.8, 360, 80, "01:05"},     // ETA at F1: 23:50 and 1 h 15.2 min, past midnight
        {2, 300.8, 360, 200, "01:50"},    // ETA at F3: 480 NM to go take 2 h
        {2, 300.8, 170, 160, "12"},       // head wind 12.6 kt, its whole part
        {2, 300.8, 370, 160, "7"},        // cross wind 7.4 kt from the left, without its sign
        {2, 300.8, 340, 280, "R 004"},    // side 2: the leg's course clockwise of the bearing to F1
        {2, 300.8, 340, 320, "L 0.42"},   // side 1: the aircraft right of the leg
        {3, 300.8, 360, 160, "L 003"},    // side 1: the heading clockwise of the leg's course
        {3, 300.8, 400, 320, "092"},      // the bearing to F1, not the leg's course
        {3, 300.8, 400, 360, "087"},      // the track, not the heading
        // Under a minute from F1 the next fix shows. The aircraft is 0.08 degree of longitude short of F1 along 40 N
        // (3.7 NM, 0.93 min) and 0.18 short of F2: 8.3 NM, there in 2.07 min. F2 lies 090 true of F1, 094 magnetic.
        {1, 3.7, 90, 120, "F2"},
        {1, 3.7, 160, 160, "(8)"},
        {1, 3.7, 160, 240, "(94)"},
        {1, 3.7, 360, 120, "23:52"},
    };
    for (const auto& c : cases) {
        fill_route(Route::Active, 4);
        stpos = 1;
        UpdateActWpt(0);
        aircraft::lat = 40;
        aircraft::lon = 2.02;
        aircraft::hdg = 84;
        fms_ground_speed = 240;
        wpt_dist = c.to_go;
        dist_to_dest = 480;
        sampled_utc_hour = 23;
        sampled_utc_minute = 50;
        mag_var_used = -4;
        wind_head_comp = 12.6;
        wind_cross_comp = -7.4;
        fix_side = 2;
        fix_angle = 4;
        xtk_side = 1;
        xtk = 0.42;
        hdg_side = 1;
        hdg_angle = 3;
        wpt_crs = 92;
        active_leg_crs = 90;
        trk_mag = 87;
        gnsxls_nav_eta_alt_mode = kNavShowsEta;
        gnsxls_nav_subpage = c.subpage;
        gnsxls_page = GnsxlsPageId::Navigation;
        ClearGnsxlsLineFlags();
        EXPECT_EQ(text_at(GnsxlsNavigationPage, c.x, c.y), c.shown) << c.x << " " << c.y << " on " << c.subpage;
    }
}

// The altitude of the active leg in place of its ETA: a flight level from the transition altitude up.
TEST(GnsxlsNavigation, ShowsTheLegsAltitudeAsAFlightLevelFromTheTransitionAltitude) {
    const struct {
        double altitude;
        const char* shown;
    } cases[] = {{17999, "17999"}, {18000, "FL180"}, {25000, "FL250"}};
    for (const auto& c : cases) {
        fill_route(Route::Active, 4);
        FlightPlan[1].alt = c.altitude;
        FlightPlan[1].Restr = kRestrAltitude;
        TransAlt = 18000;
        stpos = 1;
        UpdateActWpt(0);
        gnsxls_nav_eta_alt_mode = kNavShowsAlt;
        gnsxls_nav_subpage = 1;
        ClearGnsxlsLineFlags();
        EXPECT_EQ(text_at(GnsxlsNavigationPage, 360, 80), c.shown);
    }
}

}  // namespace
}  // namespace corvane
