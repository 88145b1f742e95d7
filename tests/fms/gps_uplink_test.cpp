/*
 * Feeds a made-up GPS flight plan to the route uplink and checks the modified route that comes
 * out. Add grows the plan and publishes it through the fixture's bound variable, after which
 * UplinkGpsRoute reads it. The tests cover the matching of idents to the navigation tables, the
 * length limit, the clearing of old route data, the change of route state and plans too short to
 * use.
 */
#include "files/state.h"
#include "fms/flight_fixture.h"
#include "gnlu/state.h"

namespace corvane {
namespace {

using namespace equator;

class GpsUplink : public Flight {
protected:
    void Add(std::u16string_view ident, double latitude, double longitude, double metres = 0) {
        GpsWaypoint& waypoint = waypoints_.emplace_back();
        ident.copy(waypoint.ident, std::size(waypoint.ident));
        // Latitude is in metres along a meridian circle of 40007000 m, with 32 fraction bits: 1
        // degree is about 111131 m, times 2^32. Longitude instead spreads the full circle over
        // 2^64, so 180 itself would not fit the signed type.
        waypoint.latitude = static_cast<int64_t>(latitude / 360 * 40007000 * 0x1p32);
        waypoint.longitude = static_cast<int64_t>(longitude / 360 * 0x1p64);
        waypoint.altitude_m = metres;
        // Rebuilt on every call because a growing vector may move its elements, which would leave
        // the old pointer dangling.
        gps = {sizeof gps, {}, static_cast<uint32_t>(waypoints_.size()), waypoints_.data()};
        published = &gps;
    }

    GpsData gps{};

private:
    std::vector<GpsWaypoint> waypoints_;
};

TEST_F(GpsUplink, TypesTheLegsAgainstTheDatabase) {
    apt_table[++apt_count] = Item("ORIG", -1, -10, "APT");
    // Three navaids share the ident AB: a distant VOR, and an NDB and a VOR at the plan's
    // position. Only the last has a frequency, so 113.10 in the result proves which one was
    // chosen.
    navaid_table[++navaid_count] = Item("AB", 40, 0, "V");
    navaid_table[++navaid_count] = Item("AB", -1, -11, "N");
    navaid_table[++navaid_count] = Item("AB", -1, -11, "V");
    navaid_table[navaid_count].freq = "113.10";
    navaid_table[++navaid_count] = Item("CD", -1, -12, "N");
    int_table[++int_count] = Item("FIVER", -1, -13);
    int_table[++int_count] = Item("EIGHTERS", -1, -14);
    double longitude = -10;
    for (const auto* ident : {u"ORIG", u"AB", u"CD", u"FIVER", u"EIGHTERS", u"END"}) Add(ident, -1, longitude--, 3000);
    UplinkGpsRoute();

    std::string types;
    for (const RouteLeg& leg : mod_route.range(0, mod_route_last)) types += leg.type + leg.freq + ",";
    EXPECT_EQ(types, "APT,VOR113.10,NDB,WPT,INT,,");
    EXPECT_NEAR(mod_route[5].lat, -1, 1e-4);
    EXPECT_NEAR(mod_route[5].lon, -15, 1e-6);
    EXPECT_NEAR(ActWpt[0].fr_lat, -1, 1e-4);  // no leg is flown yet, so the first one starts at the origin
    EXPECT_NEAR(ActWpt[0].fr_lon, -10, 1e-6);
    // 3000 m are 9842.52 ft, cut to whole feet rather than rounded up.
    EXPECT_EQ(route_file_cruise_alt, 9842);
    EXPECT_EQ(DepAptId + DestAptId, "ORIG------");
    EXPECT_EQ(gnlu_scratchpad_msg, "RTE UPLINK OK");
}

TEST_F(GpsUplink, LeavesTheLegBeingFlownAloneAndStopsAtAFullRoute) {
    FlyRoute("ORIG A B DEST", 2);
    for (int i = 0; i < 250; ++i) Add(u"X", 1, i / 10.0);
    UplinkGpsRoute();
    EXPECT_EQ(mod_route_last, 200);
    EXPECT_EQ(fms_fpln_active, kRouteModified);
    EXPECT_EQ(ActWpt[0].FrId, "A");
}

TEST_F(GpsUplink, LeavesNothingOfTheOldRouteAndStepsTheStateOnce) {
    const struct {
        int before, after;
    } states[] = {{kRouteNone, kRouteBuilding},
                  {kRouteBuilding, kRouteComplete},
                  {kRouteComplete, kRouteComplete},
                  {kRouteActive, kRouteModified},
                  {kRouteModified, kRouteModified}};
    Add(u"ONE", 1, 1);
    Add(u"TWO", 1, 2);
    for (const auto& [before, after] : states) {
        // The old route is longer than the new one and carries marks in its first entry, so
        // leftovers would show both in reused entries and past the new end.
        EnterRoute("ORIG A B C DEST");
        mod_route[0].note1 = "27";
        mod_route[0].pred_mach = 0.7;
        fms_fpln_active = before;
        UplinkGpsRoute();
        EXPECT_EQ(fms_fpln_active, after) << before;
        EXPECT_EQ(Modified(), "ONE TWO");
        EXPECT_EQ(mod_route[0].note1 + mod_route[2].ident + mod_route[3].ident, kEndMark);
        EXPECT_EQ(mod_route[0].pred_mach, 0);
    }
}

TEST_F(GpsUplink, WithoutAPlanChangesNothing) {
    FlyRoute("ORIG A DEST");
    UplinkGpsRoute();
    EXPECT_EQ(gnlu_scratchpad_msg, "");
    // A single waypoint makes no route: it brings up the message, and the route entered before
    // stays.
    Add(u"ONLY", 1, 1);
    UplinkGpsRoute();
    EXPECT_EQ(gnlu_scratchpad_msg, "NO ACTIVE GPS RTE");
    EXPECT_EQ(Modified(), "ORIG A DEST");
}

}  // namespace
}  // namespace corvane
