// What the PLAN pages work out from the route, where the flight gives no figure to check them against.
#include <gtest/gtest.h>

#include "drawn_texts.h"
#include "fms/guidance_state.h"
#include "fms/route_edit.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "gnsxls/keys.h"
#include "gnsxls/state.h"
#include "link/config.h"
#include "navdb/state.h"

namespace corvane {
namespace {

// Below 120 kt over the ground the ETA at the destination takes the mean true airspeed of the legs between the
// airports, 1.9 % faster than their IAS for each 1000 ft, and the last 100 NM at 85 % of the descent IAS.
TEST(GnsxlsPlan, TheSlowEtaTakesTheLegSpeeds) {
    const struct {
        double first_ias, second_ias, alt, distance;
        int past_top_of_climb;
        const char* eta;
    } cases[] = {
        {200, 300, 10000, 90, 1, "10:18"},   // 297.5 kt: 18.2 minutes
        {200, 300, 10000, 190, 1, "10:45"},  // (0.85 x 250 x 100 + 90 x 297.5) / 190 = 252.8 kt: 45.1 minutes
        {100, 100, 0, 81, 1, "10:48"},       // 100 kt: 48.6 minutes
        {100, 100, 0, 81, 0, "10:21"},       // still climbing, so 230 kt: 21.1 minutes
    };
    for (const auto& c : cases) {
        flight_plan_last = -1;
        for (const char* ident : {"XALD", "FARON", "KERIN", "XBRK"})
            append_leg(Route::Active, fix_leg(ident, 40, 2 + flight_plan_last + 1));
        FlightPlan[1].ias = c.first_ias;
        FlightPlan[2].ias = c.second_ias;
        FlightPlan[1].alt = FlightPlan[2].alt = c.alt;
        FlightPlan[0].ias = FlightPlan[3].ias = 160;  // the airports' own speeds are not averaged
        stpos = 1;
        dist_to_dest = c.distance;
        toc = c.past_top_of_climb;
        fms_ground_speed = 60;
        descent_ias = 250;
        sampled_utc_hour = 10;
        sampled_utc_minute = 0;
        gnsxls_plan_subpage = 2;
        EXPECT_EQ(text_at(GnsxlsPlanPage, 360, 320), c.eta) << c.distance << " NM";
    }
}

// Runways 9 and on stand in the right-hand column, R2 proposing the ninth and the tenth.
TEST(GnsxlsPlan, TheNinthRunwayHeadsTheRightHandColumn) {
    departure_airport().rwy_count = 10;
    for (int i = 1; i <= 10; ++i) departure_airport().runways[i].ident = format("%02d", i);
    gnsxls_plan_subpage = 7;
    gnsxls_key_line(GnsxlsLsk::R2);
    EXPECT_EQ(text_at(GnsxlsPlanPage, 360, 80), "RW09 ?");
    EXPECT_EQ(text_at(GnsxlsPlanPage, 360, 120), "RW10");
    gnsxls_key_enter();
    EXPECT_EQ(text_at(GnsxlsPlanPage, 360, 80), "RW09");
    EXPECT_EQ(DepAptRwyId, "09");
}

}  // namespace
}  // namespace corvane
