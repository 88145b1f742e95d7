// The base tables, and the queries that scan them.
#include <random>

#include "base/text.h"
#include "fms/samples.h"
#include "navdb/great_circle.h"
#include "navdb/navdata_folder.h"

namespace corvane {
namespace {

using BaseTables = NavdataFolder;

// Each format is read by position. In ints.txt the ident, name, latitude and longitude come first
// and further words are dropped. A semicolon starts a comment only in the first column, so " ;ODD"
// is an entry, and words that are not numbers, such as "north east", read as 0 and 0.
TEST_F(BaseTables, ReadsEachFormatAndAppendsTheUserFiles) {
    write("ints.txt", ";NOTE NOTE 1 2\r\nALPHA Alpha 50.5 -8.25 extra\r\n ;ODD x 1 2\r\nBRAVO\tB north east");
    write("ints_user.txt", "ALPHA Mine -1 2\n");
    // The ident is the third word here. The three-letter ABC is left out of the airway table,
    // while ABCD, which lies on two airways, is entered twice.
    write("awys.txt", "A1 1 ABC 1 2\nA1 2 ABCD 3 4\nB2 1 ABCD 3 4\n");
    write("apts.txt", "XAAA Alder 1234.5 -33.5 151.25 09_8000_1_2_90\n");
    // Only the whole word VOR, in either case, gives type V. VORDME and NDB both give N, and a
    // missing frequency stays empty.
    write("navs.txt", "A a 1 2 VOR 113.10\nB b 1 2 vor 114.20\nC c 1 2 VORDME 115.30\nD d 1 2 NDB\n");
    load_navdata();
    // The second load must start the tables afresh. If it appended instead, each list of idents
    // below would come out twice.
    load_navdata();

    // The tables count from 1, so entry 1 is the first line of the file and entry 4 is the ALPHA
    // of the user file, which does not replace the earlier ALPHA.
    EXPECT_EQ(idents(int_table, int_count), "ALPHA ;ODD BRAVO ALPHA");
    EXPECT_EQ(idents(awy_table, awy_count), "ABCD ABCD");
    EXPECT_EQ(idents(apt_table, apt_count), "XAAA");
    EXPECT_EQ(idents(navaid_table, navaid_count), "A B C D");
    const auto text = [](const NavRecord& r) {
        return r.name + format("|%g|%g|", r.lat, r.lon) + r.type + "|" + r.freq + "|" + r.elev;
    };
    EXPECT_EQ(text(int_table[1]), "Alpha|50.5|-8.25|I||");
    EXPECT_EQ(text(int_table[3]), "B|0|0|I||");
    EXPECT_EQ(text(awy_table[1]), "ABCD|3|4|I||");
    // An airport's elevation stands before its latitude in the file and is kept as text.
    EXPECT_EQ(text(apt_table[1]), "Alder|-33.5|151.25|APT||1234.5");
    EXPECT_EQ(text(navaid_table[1]), "a|1|2|V|113.10|");
    EXPECT_EQ(text(navaid_table[2]), "b|1|2|V|114.20|");
    EXPECT_EQ(text(navaid_table[3]), "c|1|2|N|115.30|");
    EXPECT_EQ(text(navaid_table[4]), "d|1|2|N||");
}

TEST_F(BaseTables, ALineWithoutALongitudeAddsNothing) {
    write("ints.txt", "ALPHA a 1 2\n\nSHORT s 3\nBRAVO b 4 5\n");
    write("awys.txt", "A1 1 ALPHA 1 2\n\nA1 2 SHORT 3\n");
    write("apts.txt", "XAAA a 10 1 2\n\nXBBB b 10 3\n");
    write("navs.txt", "AAA a 1 2 VOR 113.10\n\nBBB b 3\nCCC c 3 4\n");
    load_navdata();
    EXPECT_EQ(idents(int_table, int_count), "ALPHA BRAVO");
    EXPECT_EQ(idents(awy_table, awy_count), "ALPHA");
    EXPECT_EQ(idents(apt_table, apt_count), "XAAA");
    EXPECT_EQ(idents(navaid_table, navaid_count), "AAA CCC");
    // CCC ends after its longitude. That is enough to be entered, and the missing type counts as
    // N.
    EXPECT_EQ(navaid_table[2].type, "N");
}

// The padding puts BRAVO at character 1699 with no newline before it. Were the line read whole,
// BRAVO would be one more word after ALPHA's longitude and be dropped.
TEST_F(BaseTables, TheRestOfAnOverlongLineIsALineOfItsOwn) {
    write("ints.txt", format("%-1698s", "ALPHA a 1 2") + "BRAVO b 3 4\n");
    load_navdata();
    EXPECT_EQ(idents(int_table, int_count), "ALPHA BRAVO");
}

// 19999 airports and LAST make exactly 20000, so OVER finds no room. Of the 30005 navaids the last
// five are dropped.
TEST_F(BaseTables, AFullTableKeepsItsFirstEntries) {
    write("apts.txt", repeated(19999, [](int i) { return format("A%d a 0 1 2\n", i); }));
    write("apts_user.txt", "LAST a 0 1 2\nOVER a 0 1 2\n");
    write("navs.txt", repeated(30005, [](int i) { return format("N%d n 1 2 NDB 300\n", i); }));
    load_navdata();
    EXPECT_EQ(apt_count, 20000);
    EXPECT_EQ(apt_table[apt_count].ident, "LAST");
    EXPECT_EQ(navaid_count, 30000);
}

// The fixed seed gives the same bytes in every run. The newline after them ends whatever line they
// left open, so XAAA starts a line of its own and must become the last entry.
TEST_F(BaseTables, SoundLinesAreFoundAmidBinaryRubbish) {
    std::mt19937 random(1);
    const std::string rubbish = repeated(50000, [&](int) { return static_cast<char>(random()); });
    write("apts.txt", rubbish + "\nXAAA a 10 1 2 09_8000_1_2_90\n");
    load_navdata();
    EXPECT_EQ(apt_table[apt_count].ident, "XAAA");
    EXPECT_TRUE(LoadAirport("XAAA", kDepartureBlock));
}

using NearLists = NavdataFolder;

TEST_F(NearLists, EachListHasItsRadiusAndIncludesTheRim) {
    // Due north of the equator, and named for the distance.
    std::string airports, fixes, navaids;
    // A degree of latitude is 60 miles, so 600 miles lie at latitude 10. Each limit comes as a
    // pair, one point on the rim and one 0.001 mile beyond it, and fourteen decimals keep the two
    // apart.
    for (const double nm : {600.001, 600.0, 320.001, 320.0, 200.001, 200.0, 180.001, 180.0}) {
        airports += format("A%g a 0 %.14f 20\n", nm, nm / 60);
        fixes += format("A1 1 F%g %.14f 20\n", nm, nm / 60);
        navaids += format("N%g n %.14f 20 VOR 113.10\n", nm, nm / 60);
    }
    write("apts.txt", airports);
    write("awys.txt", fixes);
    write("navs.txt", navaids);
    load_navdata();

    // The coarse lists all reach 600 miles, so the first candidate is the point on the rim and not
    // the one at 600.001. The fine lists are still empty here, and the reference latitude of -999
    // is no real place.
    for (const auto coarse : {near_airports_coarse, near_fixes_coarse, near_navaids_coarse}) coarse(0, 20);
    EXPECT_EQ(near_apt_candidates[1].ident, "A600");
    EXPECT_EQ(near_fix_candidates[1].ident, "F600");
    EXPECT_EQ(near_navaid_candidates[1].ident, "N600");
    EXPECT_EQ(near_airports_count, 0);
    EXPECT_EQ(near_airports_ref.lat, -999);

    // The fine radii differ: 180 miles for airports, 200 for fixes and 320 for navaids.
    for (const auto fine : {near_airports_fine, near_fixes_fine, near_navaids_fine}) fine(0, 20);
    EXPECT_EQ(idents(near_airports, near_airports_count), "A180");
    EXPECT_EQ(idents(near_fixes, near_fixes_count), "F200 F180.001 F180");
    EXPECT_EQ(idents(near_navaids, near_navaids_count), "N320 N200.001 N200 N180.001 N180");
    EXPECT_EQ(near_navaids[1].type + near_navaids[1].freq, "V113.10");
    for (const GeoPoint& reference : {near_apt_candidates_ref, near_airports_ref, near_fix_candidates_ref,
                                      near_fixes_ref, near_navaid_candidates_ref, near_navaids_ref}) {
        EXPECT_EQ(reference.lon, 20);
    }
}

// All 3200 airports lie within one degree, which is 60 miles, and come nearer as their number
// grows. A full list therefore keeps A1 to A1000 and loses the nearest, since nothing is sorted by
// distance.
TEST_F(NearLists, AFullListKeepsTableOrder) {
    write("apts.txt", repeated(3200, [](int i) { return format("A%d a 0 %f 0\n", i, 1 - i / 3200.0); }));
    load_navdata();
    near_airports_coarse(0, 0);
    near_airports_fine(0, 0);
    EXPECT_EQ(near_apt_candidates_count, 3000);
    EXPECT_EQ(near_airports_count, 1000);
    EXPECT_EQ(near_airports[1000].ident, "A1000");
}

TEST_F(NearLists, TheShortCutsLoseNothingAtThePolesOrTheDateLine) {
    std::mt19937 random(2);
    std::uniform_real_distribution<double> unit(-1, 1);
    // The table is filled directly, and the count goes up first because entry 1 is the first in
    // use.
    for (apt_count = 0; apt_count < 20000;) {
        ++apt_count;
        apt_table[apt_count] = {format("%d", apt_count), "", 90 * unit(random), 180 * unit(random)};
    }
    // 600 miles are 10 degrees of latitude. The first two points reach across the date line, 79.5
    // stops just short of the pole, 85 reaches over it and -90 is on it. About 1100 of the 20000
    // airports lie within reach of that last point, well below the 3000 that the list holds.
    for (const auto [lat, lon] : {GeoPoint{0, 179}, {-60, -178}, {79.5, 10}, {85, -100}, {-90, 0}}) {
        // The plain scan with gc_dist is the yardstick. Comparing joined idents checks the order
        // as well as the members.
        std::string expected;
        for (const NavRecord& airport : apt_table.range(1, apt_count)) {
            if (gc_dist(lat, lon, airport.lat, airport.lon) <= 600) expected += airport.ident + " ";
        }
        near_airports_coarse(lat, lon);
        EXPECT_EQ(idents(near_apt_candidates, near_apt_candidates_count) + " ", expected) << lat;
    }
}

TEST_F(NearLists, TheNearestAirportIsTheFirstOfEquals) {
    aircraft::lat = -40;
    aircraft::lon = 179.9;
    FindNearestAirport();
    // With no airports loaded the ident is six dashes.
    EXPECT_EQ(nearest_apt_ident, "------");

    // NEAR is about 15 miles away across the date line, FAR about 41 and SOUTH 60. Subtracting
    // longitudes without wrapping would put NEAR 359.8 degrees off. TWIN ties with NEAR and loses
    // because it comes later.
    write("apts.txt", "FAR a 0 -40 179\nNEAR a 0 -40.2 -179.9\nTWIN a 0 -40.2 -179.9\nSOUTH a 0 -41 179.9\n");
    load_navdata();
    FindNearestAirport();
    EXPECT_EQ(nearest_apt_ident, "NEAR");
}

}  // namespace
}  // namespace corvane
