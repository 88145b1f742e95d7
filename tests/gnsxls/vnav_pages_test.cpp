// What the VNAV pages do to the active route.
#include <gtest/gtest.h>

#include "fms/guidance_state.h"
#include "gnsxls/keys.h"
#include "gnsxls/page_kit.h"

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

}  // namespace
}  // namespace corvane
