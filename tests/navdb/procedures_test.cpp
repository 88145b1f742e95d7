// SIDs, STARs and approaches. End points are worked out on a flat chart, in NM north and east of the airport.
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "fms/state.h"
#include "navdb/great_circle.h"
#include "navdb/navdata_folder.h"

namespace corvane {
namespace {

// "IDENT", with "<TRANSITION" if it has one, "*" on a connection leg and "^" on a fly-over leg.
std::string outline(const ProcedureRecord& record) {
    std::string text;
    // Leg lists count from 1 to leg_count. A leg B with transition B on the connection and no
    // fly-over comes out as "B<B*".
    for (const ProcLeg& leg : record.legs.range(1, record.leg_count)) {
        text += (text.empty() ? "" : " ") + leg.ident + (leg.transition.empty() ? "" : "<" + leg.transition) +
                leg.trans_mark + (leg.fly_over ? "^" : "");
    }
    return text;
}

// std::invoke lets `text_of` be a lambda, std::identity or a pointer to a data member such as
// &ProcedureRecord::designator.
std::string joined(const auto& list, int count, auto text_of) {
    return repeated(count, [&](int i) { return (i > 1 ? " " : "") + std::string(std::invoke(text_of, list[i])); });
}

// Name and runway run together, as in "ILS27L"; a row without a runway shows its name alone.
std::string approach_rows() {
    return joined(approach_list, approach_list_count, [](const ApproachRow& row) { return row.name + row.runway; });
}

// A test site. The variation is in whole degrees, positive to the east, and is added to a chart
// course to make it true.
struct Site {
    const char* name;
    double lat, lon;
    int variation;
};
// GoogleTest finds this by argument-dependent lookup and prints the site's name instead of its raw
// bytes.
void PrintTo(const Site& site, std::ostream* out) { *out << site.name; }

// Data lines to load, and where the leg under test must end, in NM on the chart. The default
// tolerance lets a case leave the last member out.
struct EndCase {
    const char* lines;
    const char* ident;  // of the last leg
    double north, east;
    double tolerance = 0.03;
};

// The airport lies at 1000 ft, and runway 36 starts at its centre. The chart is turned to magnetic north, so the same
// figures hold at either site.
class CodedLegs : public NavdataFolder, public testing::WithParamInterface<Site> {
protected:
    // atan2(east, north) is the course clockwise from north, so {0 3.167} lies on 090, which is
    // 106 true at a variation of 16. {0 0} has distance 0 and gives the airport itself.
    GeoPoint on_chart(double north, double east) const {
        const Site& site = GetParam();
        GeoPoint point;
        gc_point(site.lat, site.lon, degrees(std::atan2(east, north)) + site.variation, std::hypot(north, east),
                 point.lat, point.lon);
        return point;
    }

    // "{north east}" stands for a position.
    void load(const char* file, std::string lines) {
        // Each pass replaces the first pair of braces with plain figures, so the next search finds
        // the next pair and the loop ends when none is left.
        for (int at; (at = position_of(lines, "{")) >= 0;) {
            // The size takes in both braces, the figures neither: for "{3 0}" the size is 5 and
            // the figures are the three characters "3 0".
            const int size = position_of(lines, "}") - at + 1;
            const std::string figures = mid(lines, at + 1, size - 2);
            const GeoPoint point = on_chart(parse_double(figures), parse_double(split(figures, ' ')[1]));
            lines.replace(at, size, format("%.7f %.7f", point.lat, point.lon));
        }
        const Site& site = GetParam();
        // Runway 18L starts here, 2 NM north of the centre. A climb of 3.167 NM southwards from it
        // therefore ends at 2 - 3.167 = -1.167.
        const GeoPoint far_end = on_chart(2, 0);
        // Arrivals come from the other site, whose variation differs: the chart turns by the arrival airport's own.
        const Site other = site.variation == 0 ? Site{"", -35, 158, 16} : Site{"", 40, 2, 0};
        write("apts.txt", format("TEST T 1000 %f %f 36_9000_%f_%f_360 18L_9000_%f_%f_180\nAWAY A 0 %f %f\n", site.lat,
                                 site.lon, site.lat, site.lon, far_end.lat, far_end.lon, other.lat, other.lon));
        write(file, "[TEST]\n" + lines + "\n");
        // A SID is read from the departure block, STARs and approaches from the destination block.
        // TEST is the destination in either case, and AWAY takes its place as departure when
        // arrivals are tested.
        const bool departing = std::string(file) == "sids.txt";
        ASSERT_TRUE(LoadAirport(departing ? "TEST" : "AWAY", kDepartureBlock) &&
                    LoadAirport("TEST", kDestinationBlock));
    }

    // Comparing by distance rather than by latitude and longitude keeps the tolerance in NM, the
    // same at both sites and in every direction.
    void expect_end(const ProcLeg& leg, const EndCase& c) const {
        const GeoPoint expected = on_chart(c.north, c.east);
        EXPECT_EQ(leg.ident, c.ident) << c.lines;
        EXPECT_LT(gc_dist(leg.lat, leg.lon, expected.lat, expected.lon), c.tolerance) << c.lines;
    }
};

// At North magnetic and true courses agree, so only South shows a mix-up: 16 degrees shift an end
// 3.167 NM away by about 0.88 NM, far beyond the tolerance. load() tells the sites apart by the
// zero variation, so a new site needs a change there too.
INSTANTIATE_TEST_SUITE_P(Sites, CodedLegs, testing::Values(Site{"North", 40, 2, 0}, Site{"South", -35, 158, 16}));

TEST_P(CodedLegs, SidLegsEndWhereTheChartSays) {
    // 1500 ft of climb take 3.167 NM.
    const EndCase cases[] = {
        {"S /T360/UA2500 2500 36 0 0", "TR360", 3.167, 0},
        {"S /C090/UA4000 4000 ---", "CR090", 0, 6.333},
        {"S /H270/UA1100 1100 36", "HD270", 0, -0.211},
        {"S /T180/UA2500 2500 18B", "TR180", -1.167, 0},
        {"S /T360/UA2500 2500 ---\nS /T090/UA2500 2500 ---", "TR090", 3.167, 3.167},
        {"S /T360/UA2500 2500 36\nS /T180/UA2500 2500 18L", "TR180", -1.167, 0},
        // "---" after a leg of runway 36 is another runway text: the climb starts again at the SID's runway.
        {"S /T360/UA2500 2500 36\nS /T090/UA2500 2500 ---", "TR090", 0, 3.167},
        // Chords of 2.5 NM for half a circle, 1.768 NM for a quarter and for three quarters, and 1.179 NM for five
        // sixths, flown on the course halfway round.
        {"S /RT/T180/UA4000 4000 36", "TR180", -3.833, 2.5},
        {"S /LT/T180/UA4000 4000 36", "TR180", -3.833, -2.5},
        {"S /RT/H090/UA4000 4000 36", "HD090", 1.25, 5.816},
        {"S /LT/H090/UA4000 4000 36", "HD090", -1.25, 3.316},
        {"S /RT/T300/UA4000 4000 36", "TR300", 1.557, -3.875},
        {"S /T090/UD5 0 36 {3 0}", "TR090", 0, 3.9},  // 4.92 NM from the station
        {"S /T090/UD2 0 36 {9 0}", "TR090", 9, 0},    // never that near
        {"S A 0 --- {9 9}\nS RW18L /T090/UD4.05 0 18L {2 0}", "TR090", 2, 4},
        // A climb too short to keep, from another runway, leaves the next leg to start at the fix before it.
        {"S A 0 --- {9 9}\nS /T180/UA1050 1050 18L\nS /T090/UD2.05 0 ---", "TR090", 9, 11},
        {"S /T045/IC090 0 36 {5 8}", "TR045", 5, 5},
        {"S /RT/T045/IC090 0 36 {5 8}", "TR045", 5, 5.875},
        {"S /RT/T045/IC090 0 36 {5 2}", "TR045", 5, 5},  // met beyond the fix
        {"S /T090/RD 0 36 {-4 6}", "TR090", 0, 6},
        {"S /X090/IC090 0 36 {5 8}", "/X090/IC090", 5, 0},
    };
    for (const EndCase& c : cases) {
        // The heading line gives SID S runway 36, from which a first leg with "---" starts.
        load("sids.txt", std::string("T S 1 36\n") + c.lines);
        const ProcedureRecord& sid = departure_airport().sids[1];
        expect_end(sid.legs[sid.leg_count], c);
    }
}

// Only the track legs start from the shifted point. The heading leg turns at the fix itself: its
// 5.25 north is the fix's 4 plus 1.25 for the turn.
TEST_P(CodedLegs, TurnAfterFlyOverStartsFourRadiiFurtherOn) {
    // A quarter turn either way starts 3.301 NM on along the runway's heading, which counts as a true course here.
    const double north = 4 + 3.301 * std::cos(radians(GetParam().variation));
    // True north lies at minus the variation on the chart, hence the sign. At South the start is 4
    // + 3.173 = 7.173 north and 0.910 west.
    const double east = -3.301 * std::sin(radians(GetParam().variation));
    const EndCase cases[] = {
        {"S /RT/T090/UA2500 2500 36", "TR090", north, east + 3.167},
        {"S /LT/T270/UA2500 2500 36", "TR270", north, east - 3.167},
        {"S /RT/H090/UA4000 4000 36", "HD090", 5.25, 5.816},
    };
    for (const EndCase& c : cases) {
        // The fly-over fix A is leg 1, so the coded leg is leg 2.
        load("sids.txt", std::string("T S 1 36\nS A 0 36 {4 0} fo\n") + c.lines);
        expect_end(departure_airport().sids[1].legs[2], c);
    }
}

TEST_P(CodedLegs, SidLegsWithoutAnEndLeaveNoTrace) {
    load("sids.txt",
         "T S 1 36\nS /T360/UA1050 1050 36\nS /H360/VT 0 36\nS /T225/IC090 0 36 {5 8}\nS /T090/UD5 0 36 {3 0}");
    EXPECT_EQ(outline(departure_airport().sids[1]), "TR090<TR090*^");
}

// Fixes A and B come first, so the coded leg is leg 3 and starts at the centre, arriving
// northbound. A leg with position 0 0, or with none, takes the station of the next line of its
// STAR, even across a comment.
TEST_P(CodedLegs, StarLegsEndWhereTheChartSays) {
    const EndCase cases[] = {
        {"S /T090/UD5 0 --- {3 0}", "TR090", 0, 3.9},
        {"S C /H045/IC090 0 --- {5 8}", "HD045", 5, 5},
        {"S C /X045/IC090 0 --- {5 8}", "C", 5, 0},
        {"S /RT/C045/IC090 0 --- {5 8}", "CR045", 5, 5.875},  // arriving northbound
        {"S /LT/C045/IC090 0 --- {5 8}", "CR045", 5, 11.125},
        {"S /T090/UA3000 3000 --- {-4 6}", "TR090", 0, 6},
        {"S /T045/IC090 0 --- 0 0\n;comment\nS C 0 --- {5 8}", "TR045", 5, 5},
        {"S /T045/IC090\nS C /T090/UD3 0 09 {5 8}", "TR045", 5, 5},
    };
    for (const EndCase& c : cases) {
        load("stars.txt", std::string("S A 0 --- {-5 0}\nS B 0 --- {0 0}\n") + c.lines);
        // Leg 3 and not the last one, because in some cases the line that completes the coded leg
        // adds a leg of its own.
        expect_end(destination_airport().stars[1].legs[3], c);
    }
}

TEST_P(CodedLegs, PendingStarLegTakesTheNextLineOrIsDropped) {
    // The last leg of S is dropped because the next line belongs to another STAR. In U, course 225
    // from C leads away from the line through D, the VT leg has no end, and the last line has none
    // after it.
    load("stars.txt",
         "S A 0 --- {0 0}\nS /T045/IC090 9000 18L\nS B 4000 36 {5 8} FO\n"
         "S /T180/IC090\nT U 1 36\nU C 0 --- {0 20}\n"
         "U /T225/IC090\nU D 0 --- {5 8}\nU E /H090/VT\nU /T090/IC180");
    const auto& stars = destination_airport().stars;
    EXPECT_EQ(outline(stars[1]), "A<A* TR045^ B^");
    // The completed leg takes altitude and runway from the line of B, not its own 9000 and 18L.
    EXPECT_EQ(stars[1].legs[2].alt_text + " " + stars[1].legs[2].rwy_text, "4000 36");
    EXPECT_EQ(outline(stars[2]), "C D");
}

// An ILS leg continues from A at the centre. A VOR leg opens an approach of its own, so it starts
// at its station: {2 1} and 4 NM east give {2 5}. When the distance is never reached the leg stays
// at its start, while a SID leg goes to the station.
TEST_P(CodedLegs, ApproachLegsEndWhereTheChartSays) {
    const EndCase cases[] = {
        {"36 ILS /T090/UD5 --- 0 {3 0}", "TR090", 0, 3.9},  {"36 ILS B /RT/H045/IC090 --- 0 {5 8}", "HD045", 5, 5},
        {"36 ILS /H045/IC090 --- 0 {5 2}", "HD045", 5, 5},  {"36 ILS /C045/IC090 --- 0 {5 8}", "/C045/IC090", 5, 0},
        {"36 ILS /T090/RD --- 0 {-4 6}", "TR090", 0, 6},    {"36 ILS /T090/UD2 --- 0 {9 0}", "TR090", 0, 0},
        {"36 VOR /T090/UD4.05 --- 0 {2 1}", "TR090", 2, 5},  // first legs
        {"36 VOR /T090/UD2 --- 0 0 0", "TR090", 0, 0},
    };
    for (const EndCase& c : cases) {
        load("apps.txt", std::string("36 ILS A IAF 0 {0 0}\n") + c.lines);
        // The coded leg is in the approach listed last: the first for the ILS cases, the second
        // for the VOR ones. This works because each approach here has a single transition.
        const ProcedureRecord& approach = destination_airport().appr_transitions[approach_list_count];
        expect_end(approach.legs[approach.leg_count], c);
    }
}

TEST_P(CodedLegs, ProcedureTurnAddsTwoLegsOnTrueHeadings) {
    const double c = std::cos(radians(GetParam().variation));
    const double s = std::sin(radians(GetParam().variation));
    for (const auto& [code, across, east] :
         {std::tuple("/RT-H180/IC090", "PT090", 1.5), std::tuple("/LT-H180/IC090", "PT270", -1.5)}) {
        load("apps.txt", format("36 VOR A IAF 0 {0 0}\n36 VOR %s --- 3000 {-2 9} A", code));
        const auto& legs = destination_airport().appr_transitions[1].legs;
        expect_end(legs[2], {code, "PT180", 3 * c, -3 * s});
        expect_end(legs[3], {code, across, 3 * c + east * s, east * c - 3 * s});
        expect_end(legs[4], {code, code, -2, east * c - 3 * s});
        // The added legs must carry the transition, approach and runway of the line they come
        // from.
        EXPECT_EQ(legs[3].transition + legs[3].proc_name + legs[3].rwy_text, "AVOR36");
    }
}

class Procedures : public NavdataFolder {
protected:
    // A test may call this again with another ident to see that nothing of the earlier airport
    // remains.
    void load(const char* ident = "TEST") {
        write("apts.txt", "TEST T 0 40 2 09_9000_40_2_090\nUSER U 0 40 2\n");
        ASSERT_TRUE(LoadAirport(ident, kDepartureBlock) && LoadAirport(ident, kDestinationBlock));
    }
    // These references are bound before anything is loaded and are read after each load, so they
    // rely on the airport blocks staying in place.
    const AirportData& departure = departure_airport();
    const AirportData& destination = destination_airport();
};

TEST_F(Procedures, SidsAreMarkedWhereTheirTransitionsBegin) {
    // Section names and the T match in any case, and the second heading of ONE changes nothing. A
    // line without a fix or without a longitude gives no leg. With named transitions only the last
    // common fix is marked; without them the first and the last are.
    write("sids.txt",
          "[OTHER]\nX A 0 --- 1 1\n [test] remark\r\nt ONE 7 09,27\nT TWO 8 09\nT ONE 9 27\n\n"
          "ONE A 3000+ 09 1 1 FO\nONE --- 0 --- 1 1\nONE B 0 --- 1 1\nONE.N N 0 --- 1 1\nONE.S S 0 --- 1 1\n"
          "TWO A 0 --- 1 1\n*comment\nTWO B 0 --- 1 1\nTWO C 0 --- 1 1\nTWO CUT 0 --- 1\n[NEXT]\nTWO D 0 --- 1 1\n");
    // The user's file adds to a section of the main file and may hold airports of its own. A SID
    // with a heading but no legs is still listed; one with legs but no heading is listed without
    // designator and runways.
    write("sids_user.txt", "[TEST]\nT MINE 1 09\n[USER]\nBARE A 0 --- 1 1");
    load();
    ASSERT_EQ(departure.sid_count, 3);
    EXPECT_EQ(outline(departure.sids[1]), "A^ B<B* N<N S<S");
    EXPECT_EQ(outline(departure.sids[2]), "A<A* B C<C*");
    EXPECT_EQ(outline(departure.sids[3]), "");
    EXPECT_EQ(departure.sids[1].designator + " " + departure.sids[1].runways, "7 09,27");
    EXPECT_EQ(departure.sids[1].legs[1].alt_text + " " + departure.sids[1].legs[1].rwy_text, "3000+ 09");

    load("USER");
    ASSERT_EQ(departure.sid_count, 1);
    EXPECT_EQ(outline(departure.sids[1]), "A<A*");
    EXPECT_EQ(departure.sids[1].designator + departure.sids[1].runways, "");
}

TEST_F(Procedures, StarsAreMarkedWhereTheirTransitionsEnd) {
    // TWO begins with a coded leg that has no fix before it to start from, so its ident remains
    // the code.
    write("stars.txt",
          "[TEST]\nT ONE 1 09\nN.ONE N 0 --- 1 1\nS.ONE S 0 --- 1 1\nONE A 0 --- 1 1\nONE B 0 --- 1 1\n"
          "N.TWO /T090/UD5 0 --- 1 1\nTWO C 0 --- 1 1\n");
    // Unlike a SID, a STAR with a heading but no legs is not counted.
    write("stars_user.txt", "[TEST]\nT MINE 1 09\n[USER]\nBARE A 0 --- 1 1\nBARE B 0 --- 1 1\nBARE\n");
    load();
    ASSERT_EQ(destination.star_count, 2);
    EXPECT_EQ(outline(destination.stars[1]), "N<N S<S A<A* B");
    EXPECT_EQ(outline(destination.stars[2]), "/T090/UD5<N C<C*");
    // Transition N belongs to both STARs but is listed once.
    EXPECT_EQ(joined(destination.trans_list, destination.trans_list_count, std::identity()), "N S A C");

    load("USER");
    EXPECT_EQ(outline(destination.stars[1]), "A<A* B");
    EXPECT_EQ(destination.stars[1].designator + destination.stars[1].runways, "");
    EXPECT_EQ(destination.trans_list_count, 1);
}

TEST_F(Procedures, ApproachesAreListedByRunwayAndTransition) {
    // An IAF, ARC or HP leg begins a transition; the transition named on the FAF line is not taken
    // over. The second B and the VT leg leave nothing behind.
    write("apps.txt",
          "[TEST]\n27L ILS A iaf 0 1 1 -\n27L ILS B ARC 0 1 1 A\n27L ILS B --- 0 1 1 ARC\n27L ILS C HP 0 1 1\n"
          "27R ils D IAF 0 1 1\n27L ILS E --- 0 1 1 -\n27L ILS F FAF 0 1 1 A - - fo\n27L ILS /H270/VT MAF 0 0 0\n"
          "09 VOR G IAF 0 1 1\n-- NDB H IAF 0 1 1\n");
    // A lambda rather than a string, since the calls below rebuild the list and it must be read
    // afresh.
    const auto names = [&] {
        return joined(destination.approaches, destination.appr_count, &ProcedureRecord::designator);
    };
    load();
    EXPECT_EQ(outline(destination.appr_transitions[1]), "A<A B<A C<HP E F^");
    // Names are merged without regard to case, so "ils" is missing here, but the rows below keep
    // it for its own runway.
    EXPECT_EQ(names(), "ILS VOR NDB");
    EXPECT_EQ(approach_rows(), "ILS27L ils27R VOR09 NDB");
    BuildApproachNames("09");
    EXPECT_EQ(approach_rows(), "VOR09");

    // "------" selects everything. Runway 27 takes in 27L and 27R, and NDB, which has no runway,
    // fits any. The chosen name must match in case: "ILS" leaves out D, which belongs to "ils".
    for (const auto& [name, runway, expected] :
         {std::tuple("------", "27", "A HP D H"), {"ILS", "------", "A HP"}, {"VOR", "27L", ""}}) {
        // BuildApproachTransitionList takes no arguments and reads the selection from these two
        // variables, so they must be set first.
        ApprId = name;
        ApprRwyId = runway;
        BuildApproachTransitionList();
        EXPECT_EQ(joined(destination.appr_trans_list, destination.appr_trans_list_count, std::identity()), expected);
    }
    BuildApproachList("27L", "------");
    EXPECT_EQ(names(), "ILS NDB");
    BuildApproachList("------", "D");
    EXPECT_EQ(names(), "ils");

    // USER has no approaches, so the rows and names of TEST must be gone.
    load("USER");
    EXPECT_EQ(approach_rows() + names(), "");
}

TEST_F(Procedures, WhatDoesNotFitIsIgnored) {
    // 150 procedures exceed both the 140 SIDs and the 90 STARs kept. The first also gets 450
    // further legs, which with its own make 451 against a limit of 400.
    const std::string many = repeated(150, [](int i) { return format("T P%d 1 09\nP%d F%d 0 --- 1 1\n", i, i, i); });
    write("sids.txt", "[TEST]\n" + many + repeated(450, [](int i) { return format("P1.T%d A 0 --- 1 1\n", i); }));
    write("stars.txt", "[TEST]\n" + many + repeated(450, [](int i) { return format("T%d.P1 A 0 --- 1 1\n", i); }));
    // 25 names overfill the 20 approaches, and with the 150 runways they make 175 transitions for
    // 140 places. A procedure turn gives three legs, so the first transition is full after 1 + 133
    // * 3 = 400.
    write("apps.txt", "[TEST]\n" + repeated(25, [](int i) { return format("09 N%d F%d IAF 0 1 1\n", i, i); }) +
                          repeated(150, [](int i) { return format("R%d N1 G%d IAF 0 1 1\n", i, i); }) +
                          repeated(150, [](int i) { return format("09 N1 /RT-H%03d/IC090 --- 0 1 1\n", i); }));
    load();
    // With everything selected, only the list's own limit of 40 can cut it short.
    ApprId = ApprRwyId = "------";
    BuildApproachTransitionList();
    EXPECT_EQ(departure.sid_count, 140);
    EXPECT_EQ(outline(departure.sids[140]), "F140<F140*");
    EXPECT_EQ(departure.sids[1].leg_count, 400);
    EXPECT_EQ(destination.star_count, 90);
    EXPECT_EQ(outline(destination.stars[90]), "F90");
    EXPECT_EQ(destination.stars[1].leg_count, 400);
    EXPECT_EQ(destination.trans_list_count, 120);
    EXPECT_EQ(destination.appr_count, 20);
    EXPECT_EQ(destination.appr_trans_count, 140);
    EXPECT_EQ(destination.appr_transitions[1].leg_count, 400);
    EXPECT_EQ(approach_list_count, 50);
    EXPECT_EQ(destination.appr_trans_list_count, 40);
}

// Every leg of the sample world's coded procedures must survive, at a sensible distance from the one before.
TEST(SampleWorld, CodedProceduresLoadWhole) {
    // The sample world is read in place, so this test has no folder of its own and must not write
    // there.
    base_folder = CORVANE_SOURCE_DIR "/sample";
    const auto expect_legs = [](const ProcedureRecord& record, const char* expected) {
        EXPECT_EQ(idents(record.legs, record.leg_count), expected);
        for (int i = 2; i <= record.leg_count; ++i) {
            const ProcLeg &from = record.legs[i - 1], &to = record.legs[i];
            const double dist = gc_dist(from.lat, from.lon, to.lat, to.lon);
            // A leg without a proper end would coincide with the one before or land far away; both
            // fall outside these bounds.
            EXPECT_TRUE(dist > 1 && dist < 40) << expected << ": " << dist << " NM to " << to.ident;
        }
    };
    ASSERT_TRUE(LoadAirport("XCOD", kDepartureBlock) && LoadAirport("XCOD", kDestinationBlock));
    expect_legs(departure_airport().sids[1], "TR090 HD080 TR010 CABLE CHALK");
    expect_legs(departure_airport().sids[2], "CR090 HD180 CEDAR");
    expect_legs(departure_airport().sids[3], "TR270 HD180 TR090 CEDAR");
    expect_legs(destination_airport().stars[1], "CIDER CLOVE TR120 HD180 COMET");
    expect_legs(destination_airport().appr_transitions[1], "COMET CLOVE HD150 CODFL RW09L");
    // PT135, PT045 and the code itself are the three legs of one procedure turn line; the second
    // turns 90 degrees off 135.
    expect_legs(destination_airport().appr_transitions[2], "COD TR270 PT135 PT045 /RT-H135/IC090 CODFR RW09R");
    ASSERT_TRUE(LoadAirport("XSOL", kDepartureBlock) && LoadAirport("XTAR", kDestinationBlock));
    expect_legs(departure_airport().sids[1], "TR074 TR074 SEDGE SHALE");
    expect_legs(destination_airport().stars[1], "SPRAY TEASL TR114 THORN");
}

}  // namespace
}  // namespace corvane
