// The EFIS control panel's selectors, worked by their mouse areas.
#include <gtest/gtest.h>

#include <string>

#include "cockpit/efis_selectors.h"
#include "cockpit/instrument_state.h"
#include "link/gauges.h"

namespace corvane {
namespace {

// Works the first area of that name, always at position 0, 0, and fails the test when there is
// none, so that a misspelt name cannot pass unnoticed.
void click(const char* name, uint32_t flags = kMouseLeft) {
    static const GaugeDef panel = efis_ctrl_gauge();
    for (const MouseArea& area : panel.areas) {
        if (area.name == name) {
            area.handler({0, 0}, flags);
            return;
        }
    }
    ADD_FAILURE() << "no area " << name;
}

// The second course pointer's sources depend on what the main one shows.
TEST(EfisPanel, NavigationSourceCyclesPastTheMainCourse) {
    // Each digit of sequence is the source after one more click. With the main course off the
    // cycle is 0, 1, 2, 3; the FMS course leaves out 3, and VOR/LOC runs 0, 3, 2 and never reaches
    // 1.
    const struct {
        int course_mode, from;
        const char* sequence;
    } cases[] = {
        {kCourseVorLoc, 0, "3203"}, {kCourseVorLoc, 1, "0320"}, {kCourseFms, 0, "1201"},
        {kCourseFms, 3, "0120"},    {kCourseOff, 0, "1230"},
    };
    for (const auto& c : cases) {
        ehsi_crs_mode = c.course_mode;
        ehsi_nav_source = c.from;
        std::string seen;
        for (int n = 0; n < 4; ++n) {
            click("ehsi_nav_source");
            seen += std::to_string(ehsi_nav_source);
        }
        EXPECT_EQ(seen, c.sequence) << c.course_mode << " from " << c.from;
    }
}

TEST(EfisPanel, KnobsStopAtTheirEnds) {
    // A click moves one range on, such as 40 to 80. 30 is not on the dial, so a left click goes to
    // the far end, 320, and a right click to 10. Both buttons together do nothing.
    const struct {
        const char* area;
        uint32_t flags;
        double from, to;
    } cases[] = {
        {"ehsi_rng", kMouseLeft, 320, 320},
        {"ehsi_rng", kMouseRight, 10, 10},
        {"ehsi_rng", kMouseLeft, 30, 320},
        {"ehsi_rng", kMouseRight, 30, 10},
        {"ehsi_rng", kMouseRight, 20, 10},
        {"ehsi_rng", kMouseLeft, 40, 80},
        {"ehsi_rng", kMouseLeft | kMouseRight, 40, 40},
    };
    for (const auto& c : cases) {
        ehsi_rng = c.from;
        click(c.area, c.flags);
        EXPECT_EQ(ehsi_rng, c.to) << c.from;
    }

    // The knobs do not run in numerical order: ehsi_mode goes 1, 4, 2, 3, so a left click takes 1
    // to 4 and stops at 3. A value that is not on the knob, such as 3 for ehsi_brg_ptr, stays
    // under both clicks.
    const struct {
        int* selector;
        const char* area;
        const char* left_from_each;  // the positions that a left click reaches, from 0, 1, 2, 3, 4
        const char* right_from_each;
    } knobs[] = {
        {&ehsi_mode, "ehsi_mode", "04332", "01421"},
        {&ehsi_brg_ptr, "ehsi_brg_ptr", "12434", "00132"},
        {&ehsi_crs_mode, "ehsi_crs_mode", "13234", "00214"},
    };
    for (const auto& knob : knobs) {
        std::string left, right;
        for (int from = 0; from <= 4; ++from) {
            *knob.selector = from;
            click(knob.area, kMouseLeft);
            left += std::to_string(*knob.selector);
            *knob.selector = from;
            click(knob.area, kMouseRight);
            right += std::to_string(*knob.selector);
        }
        EXPECT_EQ(left, knob.left_from_each) << knob.area;
        EXPECT_EQ(right, knob.right_from_each) << knob.area;
    }
}

// The background shows the range knob at 10 NM; each longer range has its own picture, and one that is not on the
// dial, from a stored panel state, has none.
TEST(EfisPanel, RangeKnobShowsThePictureOfItsRange) {
    const GaugeDef panel = efis_ctrl_gauge();
    const struct {
        double range;
        int element;
    } cases[] = {{10, 0}, {20, 4}, {40, 5}, {80, 6}, {160, 7}, {320, 8}, {30, 0}};
    for (const auto& c : cases) {
        ehsi_rng = c.range;
        // A range without a picture has 0 as its element, which none of 4 to 8 equals, so all five
        // must be hidden.
        for (int element = 4; element <= 8; ++element) {
            EXPECT_EQ(panel.elements[element].shown(), element == c.element) << c.range << " NM, element " << element;
        }
    }
}

TEST(EfisPanel, DataSelectAndMapOverlays) {
    std::string seen;
    for (int n = 0; n < 6; ++n) {
        click("ehsi_data_select");
        seen += std::to_string(ehsi_data_select);
    }
    EXPECT_EQ(seen, "123401");
    // 9 is not on the selector, whose cycle is 0 to 4, so the click leaves it alone.
    ehsi_data_select = 9;
    click("ehsi_data_select");
    EXPECT_EQ(ehsi_data_select, 9);

    // 5 counts as on, so the click gives 0. Each click changes its own overlay and leaves the
    // airports alone.
    ehsi_show_fixes = 5;
    click("ehsi_show_fixes");
    click("ehsi_show_navaids");
    EXPECT_EQ(ehsi_show_fixes, 0);
    EXPECT_EQ(ehsi_show_navaids, 1);
    EXPECT_EQ(ehsi_show_airports, 0);
}

}  // namespace
}  // namespace corvane
