// The refresh gate, heading arithmetic, screen points, BCD words, dates and element chains.
#include "link/util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "fms/samples.h"
#include "link/fake_host.h"
#include "link/state.h"

namespace corvane {
namespace {

// The phases on which a display of this rate redraws.
std::vector<int> redraw_phases(int rate) {
    std::vector<int> phases;
    // The gate reads the global counter, so the loop steps that global itself through the 18
    // phases of a cycle. It is left at 18 afterwards.
    for (global_flash_ctr = 0; global_flash_ctr < 18; ++global_flash_ctr) {
        if (DisplayRefreshDue(rate)) phases.push_back(global_flash_ctr);
    }
    return phases;
}

TEST(Utilities, EachRateRedrawsOnItsOwnPhases) {
    const std::vector<int> every = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    // Phase 0 belongs to every rate. Up to rate 10, each rate keeps the phases of the one below
    // and adds one; from 11 on the pattern is laid out anew, so 11 drops phases 8 and 11 and gains
    // 7, 10 and 12.
    const struct {
        int rate;
        std::vector<int> phases;
    } cases[] = {
        {1, {0}},
        {2, {0, 11}},
        {3, {0, 6, 11}},
        {4, {0, 6, 11, 13}},
        {5, {0, 6, 8, 11, 13}},
        {6, {0, 6, 8, 11, 13, 15}},
        {7, {0, 2, 6, 8, 11, 13, 15}},
        {8, {0, 2, 6, 8, 11, 13, 15, 17}},
        {9, {0, 2, 4, 6, 8, 11, 13, 15, 17}},
        {10, {0, 2, 4, 6, 8, 9, 11, 13, 15, 17}},
        {11, {0, 2, 4, 6, 7, 9, 10, 12, 13, 15, 17}},
        {12, {0, 1, 3, 4, 6, 7, 9, 10, 12, 13, 15, 16}},
        {13, {0, 1, 3, 4, 6, 7, 9, 10, 11, 13, 14, 16, 17}},
        {14, {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 15, 16, 17}},
        {15, {0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17}},
        {16, {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
        {17, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17}},
        {18, every},
        {0, every},
        {-4, every},
        {40, every},
    };
    // A rate of 0, a negative one and one above 17 all mean a redraw on every phase.
    for (const auto& [rate, phases] : cases) EXPECT_EQ(redraw_phases(rate), phases) << "rate " << rate;
    // Every rate from 1 to 17 redraws on exactly that many phases.
    for (int rate = 1; rate <= 17; ++rate) EXPECT_EQ(redraw_phases(rate).size(), size_t(rate)) << "rate " << rate;
}

TEST(Utilities, HeadingArithmetic) {
    // The difference is the shorter way round, from 0 to 180, cut to whole degrees. The direction
    // is judged before the cut: 0 to 359.5 has difference 0 but still counts as anticlockwise. At
    // exactly 180 the higher b decides for clockwise, and equal headings give 2 from both
    // functions.
    const struct {
        double a, b;
        int difference, turn, direction;  // TurnDirection and AngleDiffDir number the turns oppositely
    } cases[] = {
        {350, 10, 20, 1, 2},    // clockwise across north
        {10, 350, 20, 2, 1},    // anticlockwise across north
        {90, 120.9, 30, 1, 2},  // truncated, not rounded
        {120, 90, 30, 2, 1},    //
        {10, 190, 180, 1, 2},   // exactly opposite, b the higher
        {190, 10, 180, 2, 1},   // exactly opposite, b the lower
        {45, 45, 0, 2, 2},      // equal
        {0, 359.5, 0, 2, 1},    // half a degree anticlockwise
    };
    for (const auto& [a, b, difference, turn, direction] : cases) {
        SCOPED_TRACE(format("a %.1f b %.1f", a, b));
        EXPECT_EQ(AngleDiff(a, b), difference);
        EXPECT_EQ(TurnDirection(a, b), turn);
        // No case expects 0 or -1, so an output that is never written fails the test.
        int got_direction = 0, got_difference = -1;
        AngleDiffDir(a, b, got_direction, got_difference);
        EXPECT_EQ(got_direction, direction);
        EXPECT_EQ(got_difference, difference);
    }
}

TEST(Utilities, ScreenPointsAreHeadingUp) {
    // The angle is bearing minus heading, measured from straight up, and y grows downwards: x =
    // 100 + 50 sin, y = 100 - 50 cos. Heading 90 and bearing 180 give 90 degrees, hence 150, 100.
    const struct {
        double heading, bearing, x, y;
    } cases[] = {
        {90, 90, 100, 50},        // dead ahead: straight up
        {90, 180, 150, 100},      // right of the nose
        {90, 0, 50, 100},         // left of it
        {350, 170, 100, 150},     // behind, across north
        {0, 30, 125, 56.69873},   // 50 x sin 30 right, 50 x cos 30 up
        {0, 330, 75, 56.69873},   //
        {0, 210, 75, 143.30127},  // behind on the left
    };
    for (const auto& [heading, bearing, x, y] : cases) {
        double got_x, got_y;
        // The three numbers after the bearing are the centre's x and y and the radius.
        PolarToXy(heading, bearing, 100, 100, 50, got_x, got_y);
        EXPECT_NEAR(got_x, x, 1e-4) << heading << " " << bearing;
        EXPECT_NEAR(got_y, y, 1e-4) << heading << " " << bearing;
    }
    double x, y;
    // At 90.5 degrees y is about 100.44. An angle cut to whole degrees would put the point level
    // with the centre.
    PolarToXy(0, 90.5, 100, 100, 50, x, y);
    EXPECT_GT(y, 100) << "just behind the wing line is below the centre";

    int px, py;
    // Pixels are cut and not rounded, otherwise y would be 65.
    PolarToXyPx(0, 45, 100, 100, 50, px, py);  // 135.36, 64.64
    EXPECT_EQ(px, 135);
    EXPECT_EQ(py, 64);
}

TEST(Utilities, BinaryCodedDecimalWordsAndAirData) {
    // The digits are split off in the second argument's base and put together again in the
    // third's, so hex 1234 becomes decimal 1234. Swapping the bases reverses it.
    EXPECT_EQ(ConvertBase(0x1234, 16, 10), 1234u);
    EXPECT_EQ(ConvertBase(0x7700, 16, 10), 7700u);
    EXPECT_EQ(ConvertBase(0, 16, 10), 0u);
    EXPECT_EQ(ConvertBase(1850, 10, 16), 0x1850u);
    // 1.9 % for each 1000 ft, one way and the other.
    EXPECT_NEAR(IasToTas(250, 10000), 297.5, 1e-9);
    // The way back divides by the same factor: 297.5 / 1.19 = 250.
    EXPECT_NEAR(TasToIas(297.5, 10000), 250, 1e-9);
    // The correction grows linearly with height: 35 x 1.9 % is 66.5 %, and 200 x 1.665 = 333.
    EXPECT_NEAR(IasToTas(200, 35000), 333, 1e-9);
}

// Spread over the whole range, and never outside it.
TEST(Utilities, RandomNumbersStayInTheirRange) {
    // Both start on the far side of the range, so the first number drawn replaces each of them.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 1000; ++i) {
        const float value = RandomBetween(0.016f, 0.018f);
        lowest = std::min(lowest, value), highest = std::max(highest, value);
    }
    EXPECT_GE(lowest, 0.016f);
    // The lowest number must fall in the bottom tenth of the range and the highest in the top
    // tenth. With 1000 evenly spread draws, the chance of missing one of them is about 0.9^1000,
    // practically nil.
    EXPECT_LT(lowest, 0.0162f);
    EXPECT_LE(highest, 0.018f);
    EXPECT_GT(highest, 0.0178f);
}

// The date code takes the year from the host's ZuluYear token, hence the fake host.
class Dates : public FakeHost {};

TEST_F(Dates, DayOfYearGivesMonthAndDay) {
    // Day 60 separates the leap years: 31 + 28 leaves MAR 1 in 2019, 31 + 29 gives FEB 29 in 2020.
    // 2100 and 2000 check the century rule, by which only centuries divisible by 400 are leap
    // years.
    const struct {
        int year, day;
        const char* date;  // as "MMM D"
    } cases[] = {
        {2019, 1, "JAN 1"},   {2019, 31, "JAN 31"},  {2019, 59, "FEB 28"},  {2019, 60, "MAR 1"},
        {2020, 60, "FEB 29"}, {2020, 366, "DEC 31"}, {2028, 60, "FEB 29"},  {2028, 366, "DEC 31"},
        {2100, 60, "MAR 1"},  {2000, 60, "FEB 29"},  {2019, 365, "DEC 31"},
    };
    for (const auto& [year, day, date] : cases) {
        tokens[Token::ZuluYear] = year;
        SetDateFromDayOfYear(day);
        EXPECT_EQ(format("%s %d", date_month_name.c_str(), date_day), date) << year << " day " << day;
        EXPECT_EQ(date_year, year);
    }
    tokens[Token::ZuluYear] = 2019;
    // January to June of 2019 have 181 days, so day 200 is the 19th of July.
    SetDateFromDayOfYear(200);
    EXPECT_EQ(date_month, 7);
    // 2019 has no day 366, so month, name and day must stay as the call before left them.
    SetDateFromDayOfYear(366);
    EXPECT_EQ(format("%d %s %d", date_month, date_month_name.c_str(), date_day), "7 JUL 19") << "past the year's end";
}

TEST(Utilities, ElementChains) {
    // The elements start zeroed, so third has no next list and ends the chain.
    Element third{}, second{}, first{};
    Element* after_second[] = {&third};
    Element* after_first[] = {&second};
    // Next points to an array of element pointers; here each array holds one entry, the following
    // link.
    first.next = after_first;
    second.next = after_second;

    EXPECT_EQ(NthListElement(&first, 0), &first);
    EXPECT_EQ(NthListElement(&first, 2), &third);
    // Index 0 is the head itself, so a chain of three ends at index 2.
    EXPECT_EQ(NthListElement(&first, 3), nullptr);
    EXPECT_EQ(NthListElement(nullptr, 0), nullptr);

    // The element found is returned, and it alone gets the flag.
    EXPECT_EQ(HideListElement(&first, 1), &second);
    EXPECT_EQ(second.image_flags, kImageHidden);
    // An index past the end returns null and leaves the flags of the whole chain as they were.
    EXPECT_EQ(HideListElement(&first, 5), nullptr);
    EXPECT_EQ(ShowListElement(&first, 1), &second);
    EXPECT_EQ(second.image_flags, 0u);
    EXPECT_EQ(first.image_flags | third.image_flags, 0u);
}

}  // namespace
}  // namespace corvane
