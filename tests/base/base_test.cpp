/*
 * Checks the fixed-size table, the conversion from double to int and the text helpers at their
 * edges: indices out of range, NaN and infinity, malformed numbers, and cuts beyond the end of a
 * string.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/number.h"
#include "base/table.h"
#include "base/text.h"

namespace corvane {
namespace {

TEST(Table, KeepsAddressesAndCopiesWhole) {
    Table<std::string, 300> a, b;
    const std::string* first = &a[0];
    a[299] = "last";
    b[1] = "one";
    // All 300 entries are copied, so "last" gives way to b's empty string, while the storage that
    // first points at stays in place.
    a = b;
    b[1] = "changed";
    EXPECT_EQ(first, &a[0]);
    EXPECT_EQ(a[1], "one");
    EXPECT_EQ(a[299], "");
    EXPECT_EQ(a.range(1, 3).size(), 3u);
    EXPECT_TRUE(a.range(1, 0).empty());
}

TEST(Table, NeverHandsOutForeignMemory) {
    Table<int, 3> table{1, 2, 3};
#ifdef _GLIBCXX_ASSERTIONS
    EXPECT_DEATH(table[3], "index 3 in a table of 3");
#else
    // Without the library's assertions a write outside the table is dropped, a read gives 0, and a
    // range is cut to the table.
    table[3] = 7;
    EXPECT_EQ(table[-1], 0);
    EXPECT_EQ(table.range(-5, 9).size(), 3u);
#endif
}

TEST(Number, TruncationIsDefinedEverywhere) {
    // A plain cast of NaN or of a value beyond int's range would be undefined behaviour.
    EXPECT_EQ(to_int(-2.9), -2);
    EXPECT_EQ(to_int(std::nan("")), 0);
    EXPECT_GT(to_int(std::numeric_limits<double>::infinity()), 1'000'000'000);
    EXPECT_LT(to_int(-1e300), -1'000'000'000);
}

TEST(Text, ParsesTheLeadingNumber) {
    const struct {
        const char* text;
        int whole;
        double real;
    } cases[] = {{" +12.5kt", 12, 12.5}, {"-.5", 0, -0.5}, {"", 0, 0},     {"--3", 0, 0},
                 {"NAN", 0, 0},          {"1e999", 1, 0},  {"47E", 47, 47}};
    for (const auto& c : cases) {
        EXPECT_EQ(parse_int(c.text), c.whole) << c.text;
        EXPECT_EQ(parse_double(c.text), c.real) << c.text;
    }
}

TEST(Text, CutsAndFormatsAtAnyLength) {
    EXPECT_EQ(mid("ABC", 5, 2) + right("ABC", 9) + left("ABC", -1) + mid("ABC", 1), "ABCBC");
    EXPECT_EQ(tokens(",a,, b", ", ").size(), 2u);
    // split keeps the empty fields, giving "", "a", "" and "b", whereas tokens drops them and
    // finds two.
    EXPECT_EQ(split(",a,,b", ',').size(), 4u);
    EXPECT_EQ(format("%300s|", "x").size(), 301u);
}

}  // namespace
}  // namespace corvane
