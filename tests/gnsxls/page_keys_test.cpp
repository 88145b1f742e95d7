// The page keys that step through the sub-pages of the page showing, and open it at its first otherwise.
#include <gtest/gtest.h>

#include <vector>

#include "gnlu/state.h"
#include "gnsxls/fpl_page.h"
#include "gnsxls/keys.h"
#include "gnsxls/tune_page.h"
#include "gnsxls/wpt_pages.h"

namespace corvane {
namespace {

using namespace gns;

// The sub-page comes by reference to the page's own global, so each reading sees what the key has
// just changed.
std::vector<int> press(void (*key)(), int times, const int& subpage) {
    std::vector<int> shown;
    for (int i = 0; i < times; ++i) {
        key();
        shown.push_back(subpage);
    }
    return shown;
}

TEST(GnsxlsPageKeys, StepTheirSubPagesRoundAndStartAgainFromAnotherPage) {
    fms_initialization = 1;
    gnsxls_page = GnsxlsPageId::Fpl;
    gnsxls_key_nav();
    EXPECT_EQ(gnsxls_page, GnsxlsPageId::Navigation);
    // The press before this only opened the page, at sub-page 1. Five more show that 4 is followed
    // by 1.
    EXPECT_EQ(press(gnsxls_key_nav, 5, gnsxls_nav_subpage), (std::vector<int>{2, 3, 4, 1, 2}));

    gnsxls_key_tune();
    EXPECT_EQ(press(gnsxls_key_tune, 2, gnsxls_tune_subpage), (std::vector<int>{2, 3}));
    // The step from 3 wraps to 1, which opens the COMM preset field again and must replace this
    // leftover entry with dashes.
    gnsxls_entry = "123.45";
    gnsxls_key_tune();
    EXPECT_EQ(gnsxls_tune_subpage, 1);
    EXPECT_TRUE(is_set(kCommPresetOpen));
    EXPECT_EQ(gnsxls_entry, "------");

    gnsxls_key_plan();
    // Nine steps from sub-page 1 reach the tenth, the last; the next press wraps to 1 and also
    // wipes the panel message.
    press(gnsxls_key_plan, 9, gnsxls_plan_subpage);
    EXPECT_EQ(gnsxls_plan_subpage, 10);
    gnlu_scratchpad_msg = "PANEL STATE LOADED OK";
    gnsxls_key_plan();
    EXPECT_EQ(gnsxls_plan_subpage, 1);
    EXPECT_EQ(gnlu_scratchpad_msg, "");
}

TEST(GnsxlsPageKeys, WaitForInitialization) {
    fms_initialization = 0;
    gnsxls_page = GnsxlsPageId::Initialization;
    for (const auto key : {gnsxls_key_nav, gnsxls_key_vnav, gnsxls_key_afis, gnsxls_key_fpl, gnsxls_key_panels,
                           gnsxls_key_plan, gnsxls_key_hdg, gnsxls_key_tune, gnsxls_key_direct}) {
        key();
        ASSERT_EQ(gnsxls_page, GnsxlsPageId::Initialization);
    }
    // Only the page keys wait: ENTER and the line keys are still recorded for the page to read.
    gnsxls_key_enter();
    gnsxls_key_line(GnsxlsLsk::R4);
    EXPECT_EQ(gnsxls_enter_key, 1);
    EXPECT_EQ(gnsxls_lsk_pressed, GnsxlsLsk::R4);
}

TEST(GnsxlsPageKeys, ClearLeavesTheAirwayPageForTheOneThatOpenedIt) {
    gnsxls_page = GnsxlsPageId::Airway;
    gnsxls_prev_page = GnsxlsPageId::Fpl;
    start_editing("J45");
    k(5) = 1;  // the fix beside L5 picked
    gnsxls_key_clear();
    EXPECT_EQ(gnsxls_page, GnsxlsPageId::Fpl);
    EXPECT_EQ(gnsxls_entry_mode, 0);
    EXPECT_EQ(gnsxls_entry, "");
    EXPECT_FALSE(arrive_offered());
}

// On DATABASE WPT, CLR steps the turn of a direct-to and the fly-over choice, whichever line is chosen.
TEST(GnsxlsPageKeys, ClearStepsTheChoiceOfTheChosenLine) {
    const struct {
        // Stage 2 chooses the turn, which steps from DEFAULT to LEFT to RIGHT and back; any other
        // text, such as "12", becomes DEFAULT. Stage 1 switches between NO and YES.
        int opened_by, stage;
        const char *before, *after;
    } cases[] = {
        {GnsxlsPageId::Direct, 2, "DEFAULT", "LEFT"},  {GnsxlsPageId::Direct, 2, "LEFT", "RIGHT"},
        {GnsxlsPageId::Direct, 2, "RIGHT", "DEFAULT"}, {GnsxlsPageId::Direct, 2, "12", "DEFAULT"},
        {GnsxlsPageId::Fpl, 2, "LEFT", "LEFT"},  // the turn is a direct-to's alone
        {GnsxlsPageId::Fpl, 1, "NO", "YES"},           {GnsxlsPageId::Direct, 1, "YES", "NO"},
    };
    for (const auto& c : cases) {
        gnsxls_page = GnsxlsPageId::DatabaseWpt;
        gnsxls_prev_page = c.opened_by;
        k(kFlyoverLine) = c.stage;
        gnsxls_entry = c.before;
        gnsxls_key_clear();
        EXPECT_EQ(gnsxls_entry, c.after) << c.before;
    }
}

}  // namespace
}  // namespace corvane
