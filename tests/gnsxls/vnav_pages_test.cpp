// What the VNAV pages do to the active route.
#include <gtest/gtest.h>

#include "drawn_texts.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "gnsxls/keys.h"
#include "gnsxls/page_kit.h"
#include "platform/host.h"

namespace corvane {
namespace {

void redraw(CduPageFn page) {
    Canvas canvas(nullptr);
    page({495, 400}, canvas);
    ClearGnsxlsOneshotFlags();
}

void enter_altitude(int key, const char* text) {
    gnsxls_key_line(key);
    redraw(GnsxlsVnavPage);
    gnsxls_entry = text;
    gnsxls_key_enter();
    redraw(GnsxlsVnavPage);
}

TEST(GnsxlsVnav, TheTargetIsTheFirstConstraintAhead) {
    for (int i = 0; i <= 12; ++i) append_leg(Route::Active, fix_leg(format("F%d", i), 40, 2 + i * 0.1));
    stpos = 2;
    gnsxls_vnav_subpage = 3;
    enter_altitude(GnsxlsLsk::R3, "5000");
    EXPECT_EQ(bod_pos, 11);

    // Off the route the list starts at the origin, and no leg falls between two sub-pages.
    stpos = kDirectToSlot;
    enter_altitude(GnsxlsLsk::R2, "9000");
    EXPECT_EQ(bod_pos, 7);

    gnsxls_vnav_subpage = 1;
    enter_altitude(GnsxlsLsk::R2, "ERASE?");
    EXPECT_EQ(bod_pos, 11);
    EXPECT_EQ(FlightPlan[7].alt, 9000);
}

// F0 to F4 along 40 N, a tenth of a degree of longitude apart; the aircraft over F0 at 240 kt, 4 NM a minute,
// flying to F1, with a cruise altitude of 20000 ft.
void fly_vnav_route() {
    flight_plan_last = -1;
    for (int i = 0; i <= 4; ++i) append_leg(Route::Active, fix_leg(format("F%d", i), 40, 2 + i * 0.1));
    stpos = 1;
    cruise_alt = 20000;
    aircraft::lat = 40;
    aircraft::lon = 2;
    fms_ground_speed = 240;
    gnsxls_vnav_subpage = 1;
    ClearGnsxlsLineFlags();
}

TEST(GnsxlsVnav, ClimbingToTheTopOfClimbShowsTheNearerOfItsRangeAndTheClimbsEnd) {
    fly_vnav_route();
    toc = tod = 0;
    bod_pos = 4;
    toc_lat = tod_lat = 40;
    toc_lon = 2.2;
    tod_lon = 2.35;
    indicated_altitude = 6000;
    vs_sampled = 1500;
    vnav_target_dist = 80;
    EXPECT_EQ(text_at(GnsxlsVnavPage, 30, 80), "TO #TOC");
    // 14000 ft to climb at 1500 ft/min take 9.33 min, 37.3 NM: nearer than the 80 NM to the top of climb.
    EXPECT_EQ(text_at(GnsxlsVnavPage, 370, 120), "37.3");
    EXPECT_EQ(text_at(GnsxlsVnavPage, 380, 160), "00:09");
    // The top of climb lies 0.2 degree of longitude east at 40 N: 12 x cos 40 = 9.19 NM.
    EXPECT_EQ(text_at(GnsxlsVnavDataPage, 360, 280), "9.2");
}

// Past the top of descent, 20 NM from F3 and its 8000 ft, at 12000 ft and coming down at 1200 ft/min.
TEST(GnsxlsVnav, DescendingToALegShowsTheCrossingAltitudeTheRateNeededAndTheDeviation) {
    fly_vnav_route();
    toc = tod = 1;
    bod_pos = 3;
    FlightPlan[3].alt = cross_at_elev = 8000;
    FlightPlan[3].Restr = kRestrAltitude;
    indicated_altitude = 12000;
    vs_sampled = -1200;
    vnav_target_dist = 20;
    tod_to_bod_dist = 40;
    dist_to_bod = 20;
    vnav_path_alt = 11000;
    EXPECT_EQ(text_at(GnsxlsVnavPage, 30, 40), "DESCENT");
    EXPECT_EQ(text_at(GnsxlsVnavPage, 30, 80), "TO F3");
    // 5 minutes to go at 1200 ft/min down: 6000 ft at F3.
    EXPECT_EQ(text_at(GnsxlsVnavPage, 380, 120), "6000");
    // 4000 ft in those 5 minutes.
    EXPECT_EQ(text_at(GnsxlsVnavPage, 30, 200), "REQUIRED FPM DN");
    EXPECT_EQ(text_at(GnsxlsVnavPage, 400, 200), "800");
    // 1000 ft above the path.
    EXPECT_EQ(text_at(GnsxlsVnavPage, 30, 320), "VERT DEV HIGH");
    EXPECT_EQ(text_at(GnsxlsVnavPage, 340, 320), "1000");
}

// Past both tops, a new cruise altitude starts the climb to it again: VNAV gives the climb gradient.
TEST(GnsxlsVnav, ANewCruiseAltitudeHasItsOwnTopOfClimb) {
    fly_vnav_route();
    toc = tod = 1;
    vs_sampled = 1500;
    gnsxls_page = GnsxlsPageId::VnavData;
    gnsxls_key_line(GnsxlsLsk::R2);
    redraw(GnsxlsVnavDataPage);
    gnsxls_entry = "30000";
    gnsxls_key_enter();
    redraw(GnsxlsVnavDataPage);
    EXPECT_EQ(cruise_alt, 30000);
    EXPECT_EQ(text_at(GnsxlsVnavPage, 30, 320), "CLIMB GRAD");
}

// 384 NM to the target at 240 kt take 96 minutes; with the FPL page's time column on ETA, at 23:40 UTC, that is 01:16,
// and 120 NM, 30 minutes, reach 24:10.
TEST(GnsxlsVnav, TheDataPagesTimeFollowsTheFplTimeColumn) {
    static GaugeServices clock{};  // a host of which only the UTC clock is read
    clock.read_token = [](ModuleVar* read) {
        read->value.number = read->token == Token::ZuluHour ? 23 : read->token == Token::ZuluMinute ? 40 : 0;
    };
    clock.evaluate = [](const char*, double*, int32_t*, const char**) -> int32_t { return 0; };
    ImportTable.entries[0].services = &clock;
    fly_vnav_route();
    const struct {
        int column;
        double distance;
        const char* shown;
    } cases[] = {{kFplColumnEte, 384, "01:36"},
                 {kFplColumnEta, 384, "01:16"},
                 {kFplColumnEta, 120, "24:10"}};  // the hour after midnight is 24 until the hour is past it
    for (const auto& c : cases) {
        gnsxls_fpl_column = c.column;
        vnav_target_dist = c.distance;
        EXPECT_EQ(text_at(GnsxlsVnavDataPage, 360, 320), c.shown);
    }
    ImportTable.entries[0].services = nullptr;
}

}  // namespace
}  // namespace corvane
