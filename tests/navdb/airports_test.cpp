// Loading an airport with its runways, and giving the route's ends their elevations.
#include "base/text.h"
#include "fms/state.h"
#include "gnsxls/state.h"
#include "navdb/navdata_folder.h"

namespace corvane {
namespace {

using Airports = NavdataFolder;

// Flattens a runway into one string, so that a single comparison covers all its fields and a
// failure prints them together.
std::string runway_text(const RunwayRecord& r) {
    return r.ident + format("|%d|%g|%g|%g|", r.length_ft, r.lat, r.lon, r.heading) + r.appr_info;
}

TEST_F(Airports, FillsTheBlockAndTheFirstCandidate) {
    // The longer ident comes first and must not match as a prefix. The tab belongs to the name and
    // two spaces separate like one, or the elevation would be taken from the wrong field.
    write("apts.txt",
          "XAAAA Other 5 1 1\r\n"
          "xaaa Alder\tField  1234.5 -33.5 151.25 09l_8000_-33.4_151.2_92.5_ils_x_3 27R_7000_-33.6_151.3_272 18\r\n");
    // The load overwrites this candidate while its own ident is the one being looked up. The old
    // type and frequency must be gone afterwards.
    wpt_candidates[1] = {.ident = "XAAA", .type = "V", .freq = "113.10"};
    wpt_candidates_count = 7;
    FlightPlan[0].alt = 5;

    ASSERT_TRUE(LoadAirport(wpt_candidates[1].ident, kDestinationBlock));
    const AirportData& block = destination_airport();
    // The block holds the elevation without its fraction, while the text and the departure leg
    // keep 1234.5.
    EXPECT_EQ(block.ident + format("|%g|%g|%g", block.lat, block.lon, block.elevation), "XAAA|-33.5|151.25|1234");
    ASSERT_EQ(block.rwy_count, 3);
    EXPECT_EQ(runway_text(block.runways[1]), "09L|8000|-33.4|151.2|92.5|ILS");
    EXPECT_EQ(runway_text(block.runways[2]), "27R|7000|-33.6|151.3|272|");
    // A runway given by ident alone still counts, with zeros for the rest.
    EXPECT_EQ(runway_text(block.runways[3]), "18|0|0|0|0|");
    EXPECT_EQ(last_apt_elev_text, "1234.5");
    EXPECT_EQ(wpt_candidates[1].type + wpt_candidates[1].freq, "APT");
    EXPECT_EQ(wpt_candidates[1].lon, 151.25);
    EXPECT_EQ(wpt_candidates_count, 7);
    EXPECT_EQ(gnsxls_wpt_candidate_index, 1);
    EXPECT_EQ(FlightPlan[0].alt, 5);

    ASSERT_TRUE(LoadAirport("XAAA", kDepartureBlock));
    // Only loading the departure block sets the altitude of leg 0; the destination load above left
    // it at 5.
    EXPECT_EQ(FlightPlan[0].alt, 1234.5);
}

TEST_F(Airports, AnUnknownAirportOnlyTakesTheRunwaysAway) {
    write("apts.txt", "XAAA a 10 1 2 09_8000_1_2_90\n XBBB b 10 1 2\n\nXCCC\nXDDD");
    // The ident sought must be in capitals and complete. XBBB fails because its line starts with a
    // space, XDDD because its line has no line end.
    for (const char* ident : {"xaaa", "XAA", "XAAA a", "", "XBBB", "XDDD"}) {
        // Loading a known airport first gives each failed lookup a runway to remove.
        ASSERT_TRUE(LoadAirport("XAAA", kDepartureBlock));
        EXPECT_FALSE(LoadAirport(ident, kDepartureBlock)) << ident;
        EXPECT_EQ(departure_airport().rwy_count, 0);
        EXPECT_EQ(departure_airport().ident, "XAAA");
    }
    // A line holding only an ident is found, and its position reads 0.
    EXPECT_TRUE(LoadAirport("XCCC", kDepartureBlock));
    EXPECT_EQ(departure_airport().lat, 0);
}

TEST_F(Airports, TheUserFileAddsRunwaysAndReplacesTheRest) {
    // The first file gives at most 20 runways, so M21 is dropped. The user file adds up to 22 in
    // all, which leaves out U3, and its M1 is appended without a check for duplicates. Its second
    // XAAA line is not used.
    write("apts.txt", "XAAA a 10 1 2" + repeated(21, [](int i) { return format(" M%d_8000_1_2_90", i); }) + "\n");
    write("apts_user.txt", "XAAA a 20 3 4 M1_1_1_1_1 U2_1_1_1_1 U3_1_1_1_1\nXAAA a 30 5 6\n");
    ASSERT_TRUE(LoadAirport("XAAA", kDepartureBlock));
    const AirportData& block = departure_airport();
    ASSERT_EQ(block.rwy_count, 22);
    EXPECT_TRUE(idents(block.runways, 22).ends_with("M19 M20 M1 U2"));
    EXPECT_EQ(block.elevation, 20);
    EXPECT_EQ(block.lon, 4);
}

TEST_F(Airports, TheOriginTakesItsElevationFromTheFirstFileThatHasIt) {
    write("apts.txt", "XAAA a 10.5 1 2\n");
    write("apts_user.txt", "XAAA a 20 1 2\nXBBB b 30 1 2\n");
    // XAAA is in both files and the first wins, unlike a full load. XCCC is in neither and keeps
    // the 30 of the case before, so the order counts.
    const std::pair<const char*, double> cases[] = {{"XAAA", 10.5}, {"XBBB", 30}, {"XCCC", 30}};
    for (const auto& [ident, elevation] : cases) {
        SetRouteAirportElevation(ident, kRouteOriginEnd);
        EXPECT_EQ(FlightPlan[0].alt, elevation) << ident;
    }
    EXPECT_EQ(last_apt_elev_text, "30");
    EXPECT_EQ(dest_elev_text, "");
}

TEST_F(Airports, OnlyTheDestinationsOwnLegIsPutOnTheGround) {
    write("apts.txt", "XAAA a 1234.5 1 2\n");
    // With no route there is no leg to change, yet the elevation text is still set.
    flight_plan_last = -1;
    SetRouteAirportElevation("XAAA", kRouteDestinationEnd);
    EXPECT_EQ(dest_elev_text, "1234.5");

    // The last leg changes only if both its ident and its type APT fit; otherwise altitude, speed
    // and restriction stay.
    const struct {
        const char *ident, *type, *expected;
    } cases[] = {
        {"XAAA", "APT", "1234.5 -999 0 0"},
        {"XAAA", "I", "5000 210 3 1"},
        {"XBBB", "APT", "5000 210 3 1"},
    };
    flight_plan_last = 2;
    for (const auto& c : cases) {
        RouteLeg& leg = FlightPlan[2];
        // Refilled for each case, because the first one overwrites it.
        leg = {.ident = c.ident, .type = c.type, .alt = 5000, .ias = 210, .Restr = 3, .alt_type = 1};
        SetRouteAirportElevation("XAAA", kRouteDestinationEnd);
        EXPECT_EQ(format("%g %g %d %d", leg.alt, leg.ias, leg.Restr, leg.alt_type), c.expected);
    }
}

}  // namespace
}  // namespace corvane
