// With the default speeds the climb is 2600 ft/min at 423.9 kt and the descent 2300 ft/min at 439.6 kt, so 20000 ft
// take 54.3 NM up and 63.7 NM down.
#include "fms/predictions.h"

#include "autoflight/state.h"
#include "fms/flight_fixture.h"
#include "fms/profile.h"
#include "link/config.h"

namespace corvane {
namespace {

using namespace equator;

// A test enters a route, may restrict some of its legs, executes it and then compares the
// predicted profile as text. Enter and Restrict write mod_route while Profile reads FlightPlan, so
// FmsExecute has to come between them.
class Predictions : public Flight {
protected:
    // Legs of 20 NM.
    void Enter(std::string_view idents) {
        EnterRoute(idents);
        int placed = 0;
        // A third of a degree on the equator is 20 NM. Gaps take no step, so the fixes on both
        // sides of one are also 20 NM apart.
        for (RouteLeg& leg : mod_route.range(0, mod_route_last))
            if (!is_disco(leg)) leg.lon = 10 + placed++ / 3.0;
        cruise_alt = 20000;
        Tick();
    }

    static void Restrict(int leg, int kind, double ias, double alt) {
        mod_route[leg].Restr = kind;
        mod_route[leg].ias = ias;
        mod_route[leg].alt = alt;
    }

    // Leaves out both airports and the gaps. Each fix adds speed/altitude and a space, so expected
    // texts end in a space.
    static std::string Profile() {
        std::string text;
        for (const RouteLeg& leg : FlightPlan.range(1, flight_plan_last - 1))
            if (!is_disco(leg)) text += format("%.0f/%.0f ", leg.ias, leg.alt);
        return text;
    }
};

TEST_F(Predictions, ClimbRateIsRoundedAndLowerWhenHeavy) {
    climb_tas_ref = 250;
    EXPECT_EQ(ClimbSlope().rate, 1500);
    // The extra weight stays set for the last check, so the rise from 1400 to 1600 comes from
    // speed alone.
    zero_fuel_weight = 194000;
    EXPECT_EQ(ClimbSlope().rate, 1400);
    climb_tas_ref = 270;
    EXPECT_EQ(ClimbSlope().rate, 1600);  // 3.45 degrees at 4.5 NM a minute: 1552.5 ft/min, half up to 1600
}

// Ten fixes make nine steps of 20 NM, 180 in all. The climb ends after 54.3 NM, so C at 60 is the
// first fix beyond it. The descent starts 116.3 NM along, which makes F at 120 the next fix. F is
// 60 NM from the end, where 60 of 63.7 NM leave about 18830 ft, cut down to 18800.
TEST_F(Predictions, FillEveryLegAndMeasureAcrossAGap) {
    Enter("ORIG A B DISCO C D E F G DISCO H DEST");
    mag_var_used = 10;
    FmsExecute();
    EXPECT_NEAR(dist_to_dest, 180, 0.01);
    EXPECT_NEAR(dist_to_toc, 54.3, 0.1);
    EXPECT_NEAR(tod_dist_to_dest, 63.7, 0.1);
    EXPECT_NEAR(tod_dest_crs, 80, 0.01);  // 090 true, less 10 degrees east
    EXPECT_EQ(FlightPlan[toc_leg].ident + FlightPlan[tod_leg].ident, "CF");
    EXPECT_EQ(Profile(), "250/7300 270/14600 280/20000 280/20000 280/20000 280/18800 280/12500 240/6200 ");
}

// B limits the climb from the start, so A is also held to 220/5000, and C follows at 5000 + 7300.
// The speed at F applies in cruise to F only.
TEST_F(Predictions, RestrictionsBindTheirOwnPhaseAndAreKept) {
    Enter("ORIG A B C D E F G H I J K DEST");
    Restrict(2, kRestrSpeedAndAltitude, 220, 5000);
    Restrict(6, kRestrSpeed, 260, kNoRestriction);
    Restrict(10, kRestrSpeedAndAltitude, 210, 6000);
    FmsExecute();
    EXPECT_EQ(Profile(),
              "220/5000 220/5000 270/12300 270/19600 280/20000 260/20000 280/20000 280/18500 280/12200 "
              "210/6000 210/6000 ");
    EXPECT_EQ(cross_at_elev, 5000);
    // J lies 40 NM from the destination, and the 14000 ft down to it take 14000/20000 of 63.7 NM,
    // which is 44.6.
    EXPECT_NEAR(tod_dist_to_dest, 40 + 44.6, 0.1);
}

TEST_F(Predictions, ARestrictionFasterThanTheDescentSpeedIsFlownInKnotsFromTheTopOfDescent) {
    Enter("ORIG A B C D E F G DEST");
    Restrict(6, kRestrSpeedAndAltitude, 300, 6000);
    FmsExecute();
    EXPECT_EQ(Profile(), "250/7300 270/14600 280/20000 280/18500 280/12200 300/6000 240/6000 ");
    // No Mach number is predicted for either fix between the top of descent and the restriction.
    EXPECT_EQ(FlightPlan[4].pred_mach + FlightPlan[5].pred_mach, 0);

    // Behind an earlier restriction the descent speed holds until the faster one.
    Enter("ORIG A B C D E F G DEST");
    Restrict(4, kRestrSpeedAndAltitude, 290, 15000);
    Restrict(6, kRestrSpeedAndAltitude, 300, 6000);
    FmsExecute();
    EXPECT_EQ(Profile(), "250/7300 270/14600 280/20000 290/15000 280/12200 300/6000 240/6000 ");
}

TEST_F(Predictions, AnArrivalRestrictionIsNoClimbLimitWhenNoFixLiesInTheCruise) {
    Enter("ORIG A B C DEST");
    // The climb ends at 54.3 NM and the descent begins near 142, both between A at 20 and B at
    // 160. The 8000 ft at C therefore has no cruise fix before it to mark it as part of the
    // descent.
    for (RouteLeg& leg : mod_route.range(2, 4)) leg.lon += 2;  // the leg to B is 140 NM long
    Restrict(3, kRestrAltitude, kNoRestriction, 8000);
    FmsExecute();
    EXPECT_NEAR(dist_to_toc, 54.3, 0.1);
    EXPECT_NEAR(tod_dist_to_dest, 20 + 38.2, 0.1);
    EXPECT_EQ(cross_at_elev, 20000);
}

// The whole route is 60 NM but the descent needs 63.7, so its start falls west of ORIG at about
// 9.94, though the aircraft is already at 10.5.
TEST_F(Predictions, DescentThatIsOverdueStartsBehindTheAircraft) {
    Enter("ORIG A B DEST");
    lon = 10.5;
    stpos = 2;
    Tick();
    FmsExecute();
    EXPECT_NEAR(tod_lon, 11 - 63.7 / 60, 0.01);
}

TEST_F(Predictions, DoNothingWithoutAnActiveLeg) {
    cruise_alt = 20000;
    predict_route(cruise_alt, 1);
    PredictTod(1);
    RouteDistances();
    EXPECT_EQ(PredictToc(1) + DistTodToDest() + dist_to_dest + tod, 0);
}

}  // namespace
}  // namespace corvane
