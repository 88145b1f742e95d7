// The entry line, the keys that prepare a page, and the helpers that the pages share.
#include <gtest/gtest.h>

#include "fms/samples.h"
#include "gnsxls/fpl_page.h"
#include "gnsxls/keys.h"
#include "gnsxls/tune_page.h"

namespace corvane {
namespace {

using namespace gns;
using Page = decltype(GnsxlsPageId::Fpl);

// '<' is CLR.
void type(std::string_view keys) {
    for (const char c : keys) c == '<' ? gnsxls_key_clear() : gnsxls_key_character(c);
}

// Due north, a degree apart.
void lay_route(int last) {
    // Nothing is cleared first, so leg numbers match the names only if the route was empty. A last
    // of 3 makes four legs, 0 to 3.
    for (int i = 0; i <= last; ++i) append_leg(Route::Active, fix_leg(format("FIX%d", i), i, 0));
    fms_initialization = 1;
    gnsxls_page = GnsxlsPageId::Fpl;
    gnsxls_fpl_view = kFplViewActive;
}

TEST(GnsxlsEntry, TakesTheShapeOfItsField) {
    // A direct-to takes six characters, so the G of "EFG" is lost after "ABCD". The route page
    // keeps "#UL9+" and stops at twelve characters, a plan name at ten. On tune sub-pages 1 and 2
    // digits fill from the left around the point; on 3 they enter at the right, 3505 reading
    // 350.5.
    const struct {
        Page page;
        int tune_subpage;
        const char *before, *keys, *after;
    } cases[] = {
        {Page::Direct, 1, "ABCD  ", "EFG", "ABCDEF"},
        {Page::Direct, 1, "ABCDEF", "<", "ABCDE "},
        {Page::Direct, 1, "AB", "<<<", "      "},
        {Page::Direct, 1, "------", "1", "1     "},
        {Page::Direct, 1, "******", "1", "1     "},
        {Page::Fpl, 1, "#UL9+A", "BCDEFGHI", "#UL9+ABCDEFG"},
        {Page::SaveActiveFpl, 1, "", "ABCDEFGHIJK<", "ABCDEFGHI "},
        {Page::Tune, 1, "", "1", "1  .  "},
        {Page::Tune, 1, "", "118507", "118.50"},
        {Page::Tune, 2, "113.50", "<<<", "11 .  "},
        {Page::Tune, 3, "", "3", "    .3"},
        {Page::Tune, 3, "", "3505", " 350.5"},
        {Page::Tune, 3, " 350.5", "<", "  35.0"},
        {Page::Tune, 3, "", "1234567", "123456"},
    };
    for (const auto& c : cases) {
        gnsxls_page = c.page;
        gnsxls_tune_subpage = c.tune_subpage;
        // The ADF line is opened only for the cases on its own sub-page; stage 0 leaves it closed
        // for the others.
        set_only_stage(kAdfFreqOpen.line, c.tune_subpage == kTuneXpdrAdfPage ? kAdfFreqOpen.stage : 0);
        gnsxls_entry = c.before;
        gnsxls_entry_mode = 1;
        type(c.keys);
        EXPECT_EQ(gnsxls_entry, c.after) << c.before << " + " << c.keys;
    }
}

TEST(GnsxlsEntry, TypingReplacesAnOfferedValueAndIsLostOutsideAField) {
    start_editing("ABCD");
    type("EF");
    EXPECT_EQ(gnsxls_entry, "EF    ");
    // With the line flags cleared no field is open, so neither the G nor the two CLRs reach the
    // entry.
    ClearGnsxlsLineFlags();
    type("G<<");
    EXPECT_EQ(gnsxls_entry, "EF    ");
}

TEST(GnsxlsKeys, DirectMarksTheActiveLegInItsList) {
    lay_route(40);
    const struct {
        int leg, subpage, line, stage;
    } cases[] = {{1, 1, 2, 1},  {8, 1, 5, 2},   {9, 1, 6, 2},  {10, 1, 7, 1}, {11, 1, 7, 2},
                 {14, 1, 9, 1}, {17, 1, 10, 2}, {18, 2, 1, 2}, {20, 2, 2, 2}, {kDirectToSlot, 1, 1, 1}};
    for (const auto& c : cases) {
        gnsxls_page = GnsxlsPageId::Fpl;
        stpos = c.leg;
        gnsxls_key_direct();
        EXPECT_EQ(gnsxls_direct_subpage, c.subpage) << c.leg;
        EXPECT_EQ(k(c.line), c.stage) << c.leg;
        EXPECT_EQ(mod_route_stpos, c.leg);
    }
}

TEST(GnsxlsKeys, HoldNeedsAFixAndOffersItsInboundCourse) {
    lay_route(3);
    stpos = 1;
    mag_var_used = 10;
    select_fpl_row(2);
    // Leg 0 starts the route, 4 is one past its last leg, and the direct-to slot lies outside it:
    // HOLD must not leave the page for these.
    for (const int leg : {0, 4, kDirectToSlot}) {
        mod_route_stpos = leg;
        gnsxls_key_hold();
        ASSERT_EQ(gnsxls_page, GnsxlsPageId::Fpl) << leg;
    }
    mod_route_stpos = 3;
    gnsxls_key_hold();
    EXPECT_EQ(gnsxls_page, GnsxlsPageId::HoldingPattern);
    EXPECT_EQ(mod_route_stpos, 3);
    // The leg runs due north, true course 0; taking off 10 degrees of variation gives 350.
    EXPECT_EQ(hold_inbound_text, "350");
}

TEST(GnsxlsKeys, ClearArmsDeleteOnlyOnAnUntouchedLeg) {
    lay_route(3);
    for (const int leg : {4, kNoActiveLeg, 2}) {
        mod_route_stpos = leg;
        start_editing("FIX2");
        gnsxls_key_clear();
        EXPECT_EQ(gnsxls_fpl_clear_request, leg == 2) << leg;
    }
    gnsxls_fpl_clear_request = 0;
    // Once something has been typed, CLR takes back a character instead of arming the delete.
    type("AB<");
    EXPECT_EQ(gnsxls_fpl_clear_request, 0);
    EXPECT_EQ(gnsxls_entry, "A     ");
}

TEST(GnsxlsKeys, SteppingPastTheStoredPlansKeepsARouteAndStartsOneWhereThereIsNone) {
    lay_route(3);
    // A last leg of -1 means no route, so the key starts one with a leg of asterisks and leaves L1
    // pressed for the page.
    for (const int last : {3, -1}) {
        flight_plan_last = last;
        gnsxls_fpl_view = kFplViewStored;
        gnsxls_key_fpl();
        EXPECT_EQ(gnsxls_fpl_view, kFplViewActive);
        EXPECT_EQ(FlightPlan[0].ident, last == 3 ? "FIX0" : "******");
        EXPECT_EQ(gnsxls_lsk_pressed, last == 3 ? GnsxlsLsk::None : GnsxlsLsk::L1);
    }
}

TEST(GnsxlsFields, DigitsFillFromTheRightAndGoBackOut) {
    std::string field = "  . ";
    // The places 0, 1 and 3 step over the point. A is skipped, 1, 2 and 5 make "12.5", and the 9
    // is dropped because the leftmost place is taken.
    for (const char c : std::string_view("1A259")) shift_digit_in(field, {0, 1, 3}, c);
    EXPECT_EQ(field, "12.5");
    shift_digit_out(field, {0, 1, 3});
    EXPECT_EQ(field, " 1.2");
}

TEST(GnsxlsFields, TimesCarryIntoTheHourAndPastMidnight) {
    EXPECT_EQ(duration_text(96), "01:36");
    // 59.7 rounds up to 60 minutes, which must show as a full hour and not as 00:60.
    EXPECT_EQ(duration_text(59.7), "01:00");
    sampled_utc_hour = 23;
    sampled_utc_minute = 50;
    // 23:50 plus 15.9 minutes is 24:05.9; the hour wraps to 00 and the fraction is dropped.
    EXPECT_EQ(eta_text(15.9), "00:05");
}

}  // namespace
}  // namespace corvane
