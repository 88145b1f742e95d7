// Route files, the simulator's plans, the stored lists and position texts.
#include "base/text.h"
#include "files/files.h"
#include "files/folders.h"
#include "files/host_plan.h"
#include "files/position_text.h"
#include "files/state.h"
#include "fms/route.h"
#include "fms/route_check.h"
#include "fms/route_edit.h"
#include "fms/state.h"
#include "gnlu/state.h"
#include "gnsxls/state.h"
#include "link/temp_root.h"
#include "navdb/state.h"
#include "platform/files.h"

namespace corvane {
namespace {

// Plans are written to a temporary folder, loaded and compared as text, while other tests save the
// active route, scan the folder into the stored lists or convert position texts directly. The
// usual path is load(): it stores the file, calls LoadFlightPlan and reads the legs back from the
// modified route. The routes, their state and the airports are globals that outlive a load, so
// looped cases set what they depend on first. The plan below has just enough legs to be listed;
// one with a single leg is not.
const std::string kTwoAirports = "[FlightPlan]\nXAAA 1 2 APT\nXBBB 3 4 APT\n";

// The position goes in exactly as given, so a test can pass an empty or malformed one.
std::string xml_waypoint(const char* ident, const char* type, const std::string& position) {
    return format(
        "\t<ATCWaypoint id=\"%s\">\r\n<ATCWaypointType>%s</ATCWaypointType>\r\n"
        "<WorldPosition>%s</WorldPosition>\r\n</ATCWaypoint>\r\n",
        ident, type, position.c_str());
}

class RouteFiles : public testing::Test {
protected:
    // The file holds a valid plan but has the wrong extension, so it creates the folder and must
    // not add to the counts of listed plans.
    void SetUp() override { store("notes.txt", kTwoAirports); }
    void store(const std::string& name, const std::string& text) { root.write("Tessivar/flightplans/" + name, text); }

    // The legs that loading this text gives, as "ident lat lon type|".
    std::string load(const std::string& name, const std::string& text) {
        store(name, text);
        LoadFlightPlan(name);
        std::string legs;
        // With mod_route_last at -1 the range is empty, so a load that gives no legs returns an
        // empty text.
        for (const RouteLeg& leg : mod_route.range(0, mod_route_last)) {
            legs += format("%s %.5f %.5f %s|", leg.ident.c_str(), leg.lat, leg.lon, leg.type.c_str());
        }
        return legs;
    }

    TempRoot root;
};

TEST_F(RouteFiles, ASavedRouteHasTheFixedLayoutAndLoadsAgain) {
    append_leg(Route::Active, fix_leg("XAAA", -35, -158.5, "APT"));
    append_leg(Route::Active, fix_leg("MID", 40.3, 4.6, "V", "114.50"));
    // The first leg has a tag but no via, and its tag stays out of the file; MID has both and
    // keeps them.
    FlightPlan[0].tag = FlightPlan[1].tag = "SID";
    FlightPlan[1].via = "ESKEL1";
    ASSERT_EQ(SaveFlightPlan("A.RTE"), 1);
    // Coordinates get five decimals, a missing frequency is written as three dashes, and the type
    // V becomes WPT.
    EXPECT_EQ(read_binary_file(flight_plan_folder() + "A.RTE"),
              "[FlightPlan]\r\n"
              "XAAA             -35.00000  -158.50000  APT ---            \r\n"
              "MID              40.30000  4.60000  WPT 114.50 ESKEL1  SID\r\n");
    // Saving changes the type in the active route too, not just in the file.
    EXPECT_EQ(FlightPlan[1].type, "WPT");

    // A hold number left on the leg must not survive the load, which is checked below.
    mod_route[1].hold_no = 1;
    LoadFlightPlan("a.rte");
    ASSERT_EQ(mod_route_last, 1);
    // The dashes are read back as an empty frequency.
    EXPECT_EQ(mod_route[0].freq + mod_route[0].via + mod_route[0].tag, "");
    EXPECT_EQ(mod_route[1].freq + mod_route[1].via + mod_route[1].tag, "114.50ESKEL1SID");
    EXPECT_EQ(mod_route[1].hold_no, 0);
    // Loading fills the modified route and empties the active one.
    EXPECT_EQ(flight_plan_last, -1);

    // The four kinds that the file knows keep their names, in the file and in the route.
    append_leg(Route::Active, fix_leg("ERIKA", 41, 5, "INT"));
    append_leg(Route::Active, fix_leg("ALB", 42.5, -73.8, "VOR"));
    append_leg(Route::Active, fix_leg("NB", -1.25, 36.5, "NDB"));
    ASSERT_EQ(SaveFlightPlan("B.RTE"), 1);
    EXPECT_EQ(read_binary_file(flight_plan_folder() + "B.RTE"),
              "[FlightPlan]\r\nERIKA            41.00000  5.00000  INT ---            \r\n"
              "ALB              42.50000  -73.80000  VOR ---            \r\n"
              "NB               -1.25000  36.50000  NDB ---            \r\n");
    EXPECT_EQ(FlightPlan[1].type + FlightPlan[2].type, "VORNDB");
}

TEST_F(RouteFiles, ALoadedRouteDescendsToItsOwnLegs) {
    for (const char* ident : {"XAAA", "A", "B", "C", "D", "XBBB"}) append_leg(Route::Modified, fix_leg(ident, 1, 1));
    // The old bottom of descent, 5, lies beyond the new route, whose last leg is 1. If it were
    // kept, it would point at a leg that no longer exists.
    mod_route_bod_pos = 5;
    load("B.RTE", "CruiseAlt=24000\n" + kTwoAirports);
    // The rules must already hold before the route is executed, not only afterwards.
    EXPECT_EQ(BrokenRouteRule(), "");
    FmsExecute();
    EXPECT_EQ(bod_pos, 1);
}

TEST_F(RouteFiles, ASaveThatLeavesTheFolderOrFailsIsRefused) {
    // FOLDER.RTE becomes a directory, so that save gets past the name but fails on writing.
    store("FOLDER.RTE/file", "");
    for (const char* name : {"../A.RTE", "..\\A.RTE", "C:A.RTE", "FOLDER.RTE"}) {
        EXPECT_EQ(SaveFlightPlan(name), 0) << name;
    }
    // This is where "../A.RTE" would have ended up.
    EXPECT_FALSE(file_exists(base_folder + "/Tessivar/A.RTE"));
}

TEST_F(RouteFiles, KeysCommentsAndDamagedLines) {
    // The byte order mark is skipped, and section and key names match in any case, with spaces
    // allowed round the equals sign. After [flightplan] each line is a leg, so FUEL is an ident
    // there and not the key. A semicolon hides a line even after a space. In BAD, neither "x" nor
    // 1e99 is a usable coordinate, and both become 0.
    EXPECT_EQ(load("A.RTE",
                   "\xEF\xBB\xBF"
                   "cruisealt = 24000\n;Fuel=1\nTripFuel=5000\nResvFuel=1500\n[flightplan]\n"
                   "FUEL 10 20 INT\n ;gone 1 1\nBAD x 1e99\n\n \r\n"),
              "FUEL 10.00000 20.00000 INT|BAD 0.00000 0.00000 |");
    EXPECT_EQ(route_file_cruise_alt, 24000);
    // Without a Fuel key the total is trip plus reserve: 5000 + 1500. The Fuel line in this file
    // is commented out.
    EXPECT_EQ(route_file_fuel, 6500);
    EXPECT_EQ(route_file_reserve_fuel, 1500);
    load("A.RTE", "TripFuel=5000\nFuel=7000\n" + kTwoAirports);
    // A Fuel key gives the total outright, so the trip fuel is not used for it.
    EXPECT_EQ(route_file_fuel, 7000);

    std::string many = "[FlightPlan]\n";
    for (int i = 0; i < 250; ++i) many += format("W%d 1 1\n", i);
    load("A.RTE", many);
    // Legs count from 0 up to 200, so 201 of the 250 are kept.
    EXPECT_EQ(mod_route[mod_route_last].ident, "W200");
    // Binary content must come out as no legs at all.
    EXPECT_EQ(load("A.RTE", std::string(5000, '\0') + "\xFF"), "");
}

TEST_F(RouteFiles, TheRouteStateFollowsTheCruiseAltitude) {
    // The new state depends on the old one as well as the altitude. From 0, a cruise of 1000 gives
    // 1 and 1001 gives 2, while from 1 exactly 1000 is enough for 2. From 3, 9000 gives 4 but 999
    // falls back to 1.
    const struct {
        int before, cruise, after;
    } cases[] = {{0, 0, 1},    {0, 1000, 1}, {0, 1001, 2}, {3, 999, 1},
                 {1, 1000, 2}, {2, 9000, 2}, {3, 9000, 4}, {4, 9000, 4}};
    for (const auto& c : cases) {
        fms_fpln_active = c.before;
        load("A.RTE", format("CruiseAlt=%d\n", c.cruise) + kTwoAirports);
        EXPECT_EQ(fms_fpln_active, c.after) << c.before << " " << c.cruise;
    }
    // This is the origin shown by the NEW FPL entry, not a file. It empties the modified route but
    // leaves both airports as they were.
    LoadFlightPlan("NEXT FPL");
    EXPECT_EQ(mod_route_last, -1);
    EXPECT_EQ(fms_fpln_active, kRouteModified);
    EXPECT_EQ(DepAptId + DestAptId, "XAAAXBBB");
}

TEST_F(RouteFiles, TheDestinationGetsItsOwnElevationOrNone) {
    // The first number after the name is the elevation, which the destination leg takes as its
    // altitude.
    root.write("Tessivar/Navdata/apts.txt", "XAAA A 5400 1 2\nXBBB B 300 3 4\n");
    fms_fpln_active = kRouteActive;
    gnlu_page = GnluPageId::StoredFlightPlans;
    // The procedures chosen for the airports before belong to none of the new ones.
    std::string* const procedures[] = {&SidId,         &SidTransId,     &DepAptRwyId,    &ModSidId,
                                       &ModSidTransId, &TmpDepAptRwyId, &StarId,         &StarTransId,
                                       &DestAptRwyId,  &ModStarId,      &ModStarTransId, &ModDestAptRwyId};
    for (std::string* procedure : procedures) *procedure = "OLD";
    load("A.RTE", "CruiseAlt=9000\n" + kTwoAirports);
    EXPECT_EQ(mod_route[1].alt, 300);
    EXPECT_EQ(departure_airport().elevation, 5400);
    for (const std::string* procedure : procedures) EXPECT_EQ(*procedure, kNoSelection);
    // The route was active at the time of the load, so the new destination waits in TmpDestAptId
    // and DestAptId stays unset.
    EXPECT_EQ(TmpDestAptId + DestAptId, "XBBB------");
    load("A.RTE", kTwoAirports + "ZZZZ 5 6 APT\n");
    // ZZZZ is not in the airport data. Its altitude must be 0 and not the 300 of the destination
    // loaded before.
    EXPECT_EQ(mod_route[2].alt, 0);
}

TEST_F(RouteFiles, KeyValuePlans) {
    // Minutes are decimal: N47* 26.98' is 47 + 26.98 / 60 = 47.44967. An ident ends at its first
    // space, a missing type gives INT, letters may be lower case and missing minutes count as 0.
    // CUT ends in the middle of its longitude and is left out.
    EXPECT_EQ(load("a.pln",
                   "\xEF\xBB\xBF[flightplan]\r\ndeparture_id=X43, N47* 26.98'\r\n"
                   "waypoint.0=X43, A, N47* 26.98', W122* 4.5', +0.00,\r\n"
                   "waypoint.1=AB CD, n, S7* 5.3', E008* 30.15', +0.00,\r\n"
                   "waypoint.2=NOTYPE, N01* 06.00', W12* 3.00',\r\n"
                   "waypoint.3=LOWER, s2* 30', w3*',\r\n"
                   "waypoint.4=CUT, V, N1* 6.00', W1"),
              "X43 47.44967 -122.07500 APT|AB -7.08833 8.50250 NDB|NOTYPE 1.10000 -12.05000 INT|"
              "LOWER -2.50000 -3.00000 INT|");
    // In this layout the ident comes again just before the type, with further fields in front of
    // it. Where all the names are empty, the leg is called WPT.
    EXPECT_EQ(load("b.pln",
                   "departure_id=XAAA, N1* 0.00'\n"
                   "waypoint.0=, XAAA, , XAAA, A, N1* 0.00', E2* 0.00', +0.00,\n"
                   "waypoint.1=K1, MID, , MID, V, N3* 30.00', E4* 0.00', +0.00, UA1\n"
                   "waypoint.2=, , , , U, N5* 0.00', E6* 0.00', +0.00,\n"),
              "XAAA 1.00000 2.00000 APT|MID 3.50000 4.00000 VOR|WPT 5.00000 6.00000 INT|");
}

TEST_F(RouteFiles, XmlPlans) {
    const auto waypoint = xml_waypoint;
    // Seconds are cut to whole ones: 26' 58.80" gives 26 / 60 + 58 / 3600 = 0.44944. The degree
    // mark may be one byte or the two bytes of UTF-8. Spaces are removed from an ident, NOWHERE is
    // dropped for want of a position, and W190 stays -190.44444 without being wrapped to an
    // eastern longitude.
    EXPECT_EQ(load("A.PLN", "<DepartureID>X</DepartureID>\n" +
                                waypoint("MY 1", "User", "N47\xC2\xB0 26' 58.80\",W122\xC2\xB0 4' 3.00\",+0.00") +
                                waypoint("AB", "NDB", "S7\xB0 5' 6.00\", E008\xB0 30' 09.99\",+0.00") +
                                waypoint("ERIKA", "Intersection", "N1\xB0 0' 0\",E2\xB0 0' 0\",+0") +
                                waypoint("NOWHERE", "NDB", "") +
                                waypoint("NEXT", "User", "N0\xB0 30' 0\",W12\xB0 0' 36\",+0.00") +
                                waypoint("LOWER", "VOR", "s54\xB0 17' 9\",w190\xB0 26' 40\",+0")),
              "MY1 47.44944 -122.06750 I|AB -7.08500 8.50250 NDB|ERIKA 1.00000 2.00000 INT|NEXT 0.50000 -12.01000 NDB|"
              "LOWER -54.28583 -190.44444 VOR|");
}

// Between two good waypoints, one whose position some planner wrote in a form of its own.
TEST_F(RouteFiles, APositionInAnotherFormLeavesItsWaypointOut) {
    const struct {
        bool xml;
        const char* position;
    } cases[] = {
        {false, "N54* 17.15', -130.444678"},   // the longitude in decimal degrees
        {false, "54* 17.15', W130* 26.68'"},   // no hemisphere letter
        {false, "N54.2858*, W130.4447*"},      // decimal degrees with a degree mark
        {false, "E54* 17.15', N130* 26.68'"},  // the letters of the other axis
        {false, "N95* 0.00', W130* 26.68'"},   // beyond the pole
        {true, "54.285833 , -130.444678,+116.0"},
        {true, "N54\xC2\xB0 17' 9.00\",-130.444678,+0"},
        {true, "N54.2858\xB0,W130.4447\xB0,+0"},
        {true, "N123\xB0 0' 0\",W130\xB0 26' 40\",+0"},  // degrees that do not fit their columns
        {true, "N54\xB0 17' 9\",E1000\xB0 0' 0\",+0"},
        {true, "N54\xB0 17' 9\",E361\xB0 0' 0\",+0"},     // beyond what a route file holds
        {true, "N54\xB0 117' 9\",W130\xB0 26' 40\",+0"},  // minutes that do not fit their columns
        {true, "N54\xB0 17' 9\",+0"},
    };
    // The good waypoints on both sides show that a bad one neither ends the reading nor passes any
    // part of its position on to NEXT.
    for (const auto& c : cases) {
        const std::string plan = c.xml ? "<DepartureID>GOOD</DepartureID>\n" +
                                             xml_waypoint("GOOD", "Airport", "N1\xB0 0' 0\",E2\xB0 0' 0\",+0") +
                                             xml_waypoint("BAD", "Intersection", c.position) +
                                             xml_waypoint("NEXT", "VOR", "S3\xB0 30' 0\",W4\xB0 15' 0\",+0")
                                       : "waypoint.0=GOOD, A, N1* 0.00', E2* 0.00', +0,\n" +
                                             format("waypoint.1=BAD, I, %s, +0,\n", c.position) +
                                             "waypoint.2=NEXT, V, S3* 30.00', W4* 15.00', +0,\n";
        EXPECT_EQ(load("A.PLN", plan), "GOOD 1.00000 2.00000 APT|NEXT -3.50000 -4.25000 VOR|") << c.position;
    }
}

// Nothing may stand in for such a plan: not the route flying now, nor the plan converted before it.
TEST_F(RouteFiles, APlanWithNoWaypointToReadIsNeitherListedNorLoaded) {
    const struct {
        const char* what;
        std::string plan;
    } cases[] = {
        {"decimal degrees", "<DepartureID>CYPR</DepartureID>\n" +
                                xml_waypoint("CYPR", "Airport", "54.285833 , -130.444678,+116.0") +
                                xml_waypoint("CYXT", "Airport", "54.468500 , -128.576203,+713.0")},
        {"no position in the form",
         "waypoint.0=CYPR, A, 54.285833*, -130.444678, +116.0,\nwaypoint.1=CYXT, A, N54* 28.11', -128.576203,\n"},
        {"empty", ""},
    };
    // A valid plan is already in temp.rte, the file a conversion writes. If a failed conversion
    // went on to load it, the two airports would show up as legs.
    store("temp.rte", kTwoAirports);
    for (const auto& c : cases) {
        empty_route(Route::Active);
        append_leg(Route::Active, fix_leg("KEPT", 1, 1));
        fms_fpln_active = kRouteActive;
        store("A.PLN", c.plan);
        EXPECT_EQ(ConvertPlnToRte("A.PLN"), kConversionFailed) << c.what;
        LoadFlightPlan("A.PLN");
        // The last index is still 0, so the one leg named KEPT is still flying.
        EXPECT_EQ(flight_plan_last, 0) << c.what;
        EXPECT_EQ(mod_route_last, -1) << c.what;
        EXPECT_EQ(fms_fpln_active, kRouteActive) << c.what;
        scan_flight_plan_files();
        EXPECT_EQ(stored_fpl_count, 1) << c.what;  // NEW FPL alone
    }
}

TEST_F(RouteFiles, APlanThatCannotBeConvertedChangesNothing) {
    store("temp.rte", kTwoAirports);
    store("temp.rte.tmp/file", "");  // in the way of the new file
    append_leg(Route::Active, fix_leg("KEPT", 1, 1));
    // The plan itself is good. It fails only because a directory stands where the new file has to
    // be written.
    EXPECT_EQ(load("A.PLN", "waypoint.0=XAAA, A, N1* 0', E2* 0',\n"), "");
    LoadFlightPlan("MISSING.PLN");
    EXPECT_EQ(flight_plan_last, 0);
    EXPECT_EQ(fms_fpln_active, kRouteNone);
}

TEST_F(RouteFiles, TheListHoldsRealPlansAndIsFilteredByOrigin) {
    // TEMP.RTE has enough legs but is left out because of its name, and SHORT.RTE because it has a
    // single leg.
    store("TEMP.RTE", kTwoAirports);
    store("SHORT.RTE", "[FlightPlan]\nXAAA 1 2 APT\n");
    for (int i = 1; i <= 8; ++i) store(format("A%d.RTE", i), kTwoAirports);
    store("b.pln", "waypoint.0=XCCC, A, N1* 0', E2* 0',\nwaypoint.1=XDDD, A, N3* 0', E4* 0',\n");
    scan_flight_plan_files();
    // Eight A plans, b.pln and the NEW FPL entry make ten. The entries count from 1, with NEW FPL
    // last.
    ASSERT_EQ(stored_fpl_count, 10);
    EXPECT_EQ(stored_fpl_list[9].legs[1].lat, 3);
    EXPECT_EQ(stored_fpl_list[10].name, "NEW FPL");
    EXPECT_EQ(fpl_list_pages, 2);

    FilterStoredFplList("XAAA");
    // NEW FPL drops out under a filter, so only the eight plans from XAAA remain and they fit on
    // one page.
    EXPECT_EQ(stored_fpl_filtered_count, 8);
    EXPECT_EQ(fpl_list_pages, 1);
    FilterStoredFplList("XCCC");
    ASSERT_EQ(stored_fpl_filtered_count, 1);
    // A filtered entry refers back to its place in the full list, where b.pln is ninth.
    EXPECT_EQ(stored_fpl_filtered[1].list_index, 9);
    EXPECT_EQ(stored_fpl_filtered[1].destination, "XDDD");
}

TEST_F(RouteFiles, TheListsStopAtTheirLimits) {
    for (int i = 0; i < 510; ++i) {
        store(format("%03d.RTE", i), kTwoAirports);
        root.write(format("Tessivar/PanelStates/KV317/p%03d.pnl", i), "");
    }
    scan_flight_plan_files();
    scan_panel_state_files();
    EXPECT_EQ(stored_fpl_count, 500);
    EXPECT_EQ(stored_pnl_count, 200);
    // Names start at p000 and entries at 1, so entry 200 is P199.
    EXPECT_EQ(stored_pnl_list[200].name, "P199.PNL");
}

TEST(PositionText, IsCutNotRoundedAndWestPositive) {
    // 47.9999999 stays at 59:59 and does not become 48. The 0.2 degrees of 151.2 come out as
    // 11:59, because the binary fraction lies just under 12 minutes. A longitude of 0 counts as
    // west.
    const struct {
        double lat, lon_west;
        const char* text;
    } cases[] = {{-33.5, 70.25, "S33:30:00 W70:15:00"},
                 {47.9999999, -151.2, "N47:59:59 E151:11:59"},
                 {-0.125, 0, "S00:07:30 W00:00:00"}};
    for (const auto& c : cases) {
        std::string lat, lon;
        FormatDmsLatLon(c.lat, c.lon_west, lat, lon);
        EXPECT_EQ(lat + " " + lon, c.text);
    }
}

TEST(PositionText, ReadsFieldsAtTheirColumns) {
    // The hemisphere letter does not set a sign: S33 and E70 both give positive values. A field
    // that cannot be read counts as 0 while the rest still count, so E151:XX:36 is 151 + 36 / 3600
    // = 151.01.
    const struct {
        const char *lat_text, *lon_text;
        double lat, lon;
    } cases[] = {{"N47:26:58", "W122:04:05", 47 + 26 / 60.0 + 58 / 3600.0, 122 + 4 / 60.0 + 5 / 3600.0},
                 {"S33:30:00", "E70:15:00", 33.5, 70.25},  // two-digit degrees of longitude
                 {"N05", "W", 5, 0},                       // missing fields count 0
                 {"NXX:YY:ZZ", "E151:XX:36", 0, 151.01}};
    for (const auto& c : cases) {
        // Starting from -1 shows up a result that was never written, even where 0 is expected.
        double lat = -1, lon = -1;
        ParseDmsLatLon(c.lat_text, c.lon_text, lat, lon);
        EXPECT_NEAR(lat, c.lat, 1e-9) << c.lat_text;
        EXPECT_NEAR(lon, c.lon, 1e-9) << c.lon_text;
    }
}

}  // namespace
}  // namespace corvane
