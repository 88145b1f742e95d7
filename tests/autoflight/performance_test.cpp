// The speed tables, the engine predictions and the thrust ratings.
#include "autoflight/performance.h"

#include <cstring>

#include "autoflight/thrust_rating.h"
#include "cockpit/instrument_state.h"
#include "cockpit/switch_state.h"
#include "link/gauges.h"
#include "mode_fixture.h"

namespace corvane::mode_test {
namespace {

// The evaluate callback in SetUp reads this on each call, so a test changes the weight by
// assigning it. Nothing resets it between tests.
double gross_weight = 0;  // lb

// Supplies a gross weight and an air temperature. The base SetUp has to run first: its service
// table is copied from the import entry, only evaluate is replaced, and the entry is pointed at
// the copy.
class Performance : public Autoflight {
protected:
    void SetUp() override {
        Autoflight::SetUp();
        host_ = *static_cast<const GaugeServices*>(ImportTable.entries[0].services);
        // An expression that contains TOTAL WEIGHT yields gross_weight in pounds, any other yields
        // 0. The number may be null; the integer and text results are left untouched.
        host_.evaluate = [](const char* code, double* number, int32_t*, const char**) -> int32_t {
            if (number) *number = std::strstr(code, "TOTAL WEIGHT") ? gross_weight : 0;
            return 1;
        };
        ImportTable.entries[0].services = &host_;
        set_tat(15);
    }
    static void set_kg(double kg) { gross_weight = kg * 2.20462262; }
    // The token holds Celsius divided by 256: 15 degrees are stored as 0.0586.
    static void set_tat(double celsius) { host_tokens[Token::TotalAirTemp] = celsius / 256; }

private:
    // Static, so that the pointer left in the import table still has a target when a fixture
    // object is gone.
    static inline GaugeServices host_{};
};

// Weights take the nearest row: 33499 kg reads the one for 33000 and gives V1 102, 33501 reads
// 34000 and gives 100. Beyond the ends the first or last row holds, so 20000 reads 28000 and 60000
// reads 46000. Flap 33 gets the columns of flap 18.
TEST_F(Performance, TakeoffSpeedsComeFromTheNearestWeight) {
    const struct {
        int kg, flap;
        std::vector<int> speeds;
    } cases[] = {{20000, 30, {90, 90, 100, 151}},   {33499, 24, {102, 108, 115, 165}},
                 {33501, 24, {100, 110, 117, 167}}, {37000, 24, {110, 116, 122, 174}},
                 {37000, 30, {106, 108, 114, 174}}, {44000, 18, {122, 139, 144, 191}},
                 {60000, 33, {125, 143, 147, 195}}};
    for (const auto& c : cases) {
        set_kg(c.kg);
        CalcVspeedsForFlap(c.flap, 0);
        EXPECT_EQ((std::vector{v1, vr, v2, vdot}), c.speeds) << c.kg;
        EXPECT_EQ(vcross, vr);
    }
    // With 1 as the second argument only V2 is renewed, to 100 from the row for 28000 kg. V1, VR
    // and VDOT keep the 125, 143 and 195 of the last case above, so the order of the cases
    // matters.
    set_kg(28000);
    CalcVspeedsForFlap(30, 1);
    EXPECT_EQ((std::vector{v1, vr, v2, vdot}), (std::vector{125, 143, 100, 195}));
}

// Every row of the published table at its own weight: V1, VR and V2 for take-off flap 18, 24 and 30, VDOT, and VREF
// for landing flap 24 and 33.
TEST_F(Performance, EveryRowGivesItsOwnSpeeds) {
    const int rows[][13] = {
        {28000, 90, 106, 117, 90, 98, 107, 90, 90, 100, 151, 116, 102},
        {29000, 92, 108, 119, 92, 100, 109, 92, 92, 101, 154, 117, 104},
        {30000, 92, 111, 120, 92, 102, 110, 92, 94, 103, 157, 119, 106},
        {31000, 95, 113, 122, 95, 104, 112, 95, 96, 106, 159, 121, 108},
        {32000, 96, 115, 124, 96, 106, 114, 96, 98, 106, 162, 122, 109},
        {33000, 103, 117, 125, 102, 108, 115, 98, 100, 108, 165, 124, 111},
        {34000, 105, 120, 127, 100, 110, 117, 100, 102, 109, 167, 126, 113},
        {35000, 105, 122, 129, 105, 112, 118, 100, 104, 111, 170, 128, 115},
        {36000, 107, 124, 131, 107, 114, 120, 104, 106, 113, 172, 129, 116},
        {37000, 110, 126, 132, 110, 116, 122, 106, 108, 114, 174, 131, 118},
        {38000, 112, 128, 134, 111, 118, 123, 107, 109, 116, 177, 132, 119},
        {39000, 114, 130, 136, 113, 120, 125, 108, 111, 117, 179, 134, 121},
        {40000, 116, 132, 137, 115, 122, 127, 110, 113, 119, 181, 136, 123},
        {41000, 118, 134, 138, 117, 124, 128, 112, 115, 121, 184, 137, 124},
        {42000, 120, 136, 140, 119, 126, 130, 114, 117, 122, 186, 139, 125},
        {43000, 122, 137, 142, 121, 127, 132, 115, 118, 124, 188, 140, 127},
        {44000, 122, 139, 144, 121, 129, 133, 117, 120, 125, 191, 142, 128},
        {45000, 123, 141, 146, 122, 131, 135, 118, 122, 127, 193, 143, 130},
        {46000, 125, 143, 147, 124, 132, 136, 119, 124, 128, 195, 144, 131},
    };
    for (const auto& row : rows) {
        set_kg(row[0]);
        // The column is where V1 stands for its flap; VR and V2 follow it. VDOT in column 10 is
        // shared by the three flaps.
        for (const int column : {1, 4, 7}) {
            CalcVspeedsForFlap(column == 1 ? 18 : column == 4 ? 24 : 30, 0);
            EXPECT_EQ((std::vector{v1, vr, v2, vdot}),
                      (std::vector{row[column], row[column + 1], row[column + 2], row[10]}))
                << row[0] << " kg, column " << column;
        }
        for (const auto& [flap, column] : {std::pair{24, 11}, {33, 12}}) {
            landing_flap_select = flap;
            CalcVspeeds();
            EXPECT_EQ(vref, row[column]) << row[0] << " kg, flap " << flap;
        }
    }
}

TEST_F(Performance, BugsFollowTheFlapHandle) {
    const auto bugs = [] { return std::vector{variable("ias_r_bug"), variable("ias_y_bug"), variable("ias_w_bug")}; };
    set_kg(40000);
    // Beyond 8192, so flap 30. At 40000 kg the bugs get V1 110, VR 113 and VDOT 181, and V2 goes
    // to the speed window as 119 + 10.
    host_tokens[Token::FlapHandle] = 12289;
    SetSpdBugs(kTakeoffBugs);
    EXPECT_EQ(bugs(), (std::vector<double>{110, 113, 181}));
    EXPECT_EQ(take_events(), (Events{{AirspeedSet, 129}}));
    // The landing bugs put VREF, here 123, on the first pointer and 143, 20 more, on the second;
    // the third keeps VDOT. They send nothing to the speed window, and V2 becomes the 137 of flap
    // 18.
    SetSpdBugs(kLandingBugs);
    EXPECT_EQ(bugs(), (std::vector<double>{123, 143, 181}));
    EXPECT_EQ(v2, 137);
    landing_flap_select = 24;
    SetSpdBugs(kLandingBugs);
    SetSpdBugs(0);
    EXPECT_EQ(vref, 136);
    EXPECT_EQ(set_spd_bugs_flag, kLandingBugs);
    EXPECT_EQ(take_events(), Events{});
}

// The take-off bugs read the handle by quarters of its travel: flap 18 up to 4096, 24 up to 8192, 30 beyond. At 40000
// kg the speed window gets V2 + 10.
TEST_F(Performance, TakeoffBugsTakeTheFlapOfTheHandle) {
    set_kg(40000);
    const struct {
        int handle, v1, vr, window;
    } cases[] = {{4096, 116, 132, 147}, {4097, 115, 122, 137}, {8192, 115, 122, 137}, {8193, 110, 113, 129}};
    for (const auto& c : cases) {
        host_tokens[Token::FlapHandle] = c.handle;
        SetSpdBugs(kTakeoffBugs);
        EXPECT_EQ(variable("ias_r_bug"), c.v1) << c.handle;
        EXPECT_EQ(variable("ias_y_bug"), c.vr) << c.handle;
        EXPECT_EQ(take_events(), (Events{{AirspeedSet, c.window}})) << c.handle;
    }
}

TEST_F(Performance, LandingSpeedComesFromTheNearestWeightAndTheLandingFlap) {
    const int cases[][3] = {{29000, 24, 117}, {44000, 24, 142}, {44000, 33, 128}, {46000, 33, 131}};  // kg, flap, VREF
    for (const auto& [kg, flap, speed] : cases) {
        set_kg(kg);
        landing_flap_select = flap;
        CalcVspeeds();
        EXPECT_EQ(vref, speed) << kg << " flap " << flap;
    }
}

TEST_F(Performance, ReferenceSpeedAndClimbRateByFlapAngle) {
    gross_weight = 80000;  // 36287 kg
    trp_n1_ref = 90;
    trp_n1_ref1 = 0;
    const int cases[][3] = {{17, 137, 1600}, {20, 107, 2100}, {27, 99, 1700}, {31, 93, 1700}, {33, 83, 1700}};
    for (const auto& [flaps, speed, climb] : cases) {
        host_tokens[Token::FlapAngle] = flaps;
        EXPECT_EQ(CalcRefSpeed(), speed) << flaps;
        EXPECT_EQ(CalcTakeoffClimb(), climb) << flaps;
    }
    // The flap angle is still 33 from the loop. Setting this one reference to 60 takes the climb
    // rate from 1700 to -1200, the exact -1209 being brought to whole hundreds.
    trp_n1_ref1 = 60;
    EXPECT_EQ(CalcTakeoffClimb(), -1200);  // -1209
}

TEST_F(Performance, PredictsTheLever) {
    // N1, Mach, lever
    const double cases[][3] = {{98, 0, 1}, {120, 0, 1},     {22.8, 0, 0},
                               {-5, 0, 0}, {68, 0, 0.5503}, {27.1, 0.7, -0.2639}};
    for (const auto& [n1, mach, lever] : cases) EXPECT_NEAR(PredictThrottlePos(n1, mach, 0, 0), lever, 1e-4) << n1;
    // The total temperature becomes 0.81 of 288.15 K, about -39.75 degrees. N1 is corrected by the
    // square root of that ratio, 0.9, so 61.2 counts as 68 and must give the same lever as above.
    set_tat(288.15 * 0.81 - 273.15);
    EXPECT_NEAR(PredictThrottlePos(68 * 0.9, 0, 0, 0), 0.5503, 1e-4);
}

TEST_F(Performance, PredictsN1) {
    // lever, altitude, Mach, N1
    const double cases[][4] = {{0.55, 0, 0, 68.96},      {1.2, 0, 0, 96.87},       {-0.1, 9000, 0.5, 0},
                               {0.5, 2500, 0.3, 66.475}, {0.5, 30000, 0.9, 76.31}, {0.5, 33000, 0.7, 69.946},
                               {0.5, -100, 0.2, 65.14},  {0.5, 15000, 0.2, 66.97}};
    for (const auto& [lever, altitude, mach, n1] : cases)
        EXPECT_NEAR(PredictN1(lever, altitude, mach), n1, 1e-6) << lever << " at " << altitude;
}

TEST_F(Performance, RatesEachMode) {
    const struct {
        int mode;
        double altitude, temperature, n1;
    } cases[] = {{1, 0, 15, 94.22495},   {1, 0, 40, 92.8},       {1, 20000, -40, 97},         {2, 0, 15, 91.375},
                 {2, 1000, 30, 91.6933}, {3, 0, 15, 90.47855},   {3, 10000, 30, 96.5669},     {4, 10000, 10, 95.3},
                 {5, 0, 15, 86.91435},   {6, 9000, 0, 86.91435}, {1, 0, kNoAssumedTemp, 91.7}};
    for (const auto& c : cases) {
        trp_n1_mode = c.mode;
        indicated_altitude = c.altitude;
        trp_assumed_temp = c.temperature;
        update_trp_n1_ref();
        EXPECT_NEAR(trp_n1_ref, c.n1, 1e-6) << c.mode;
    }
    // Mode, altitude and the absent assumed temperature still come from the last case. With both
    // switches on the rating falls from 91.7 to 87.2, by 4.5 together.
    eng3_anti_ice_switch = tail_anti_ice_switch = 1;
    update_trp_n1_ref();
    EXPECT_NEAR(trp_n1_ref, 87.2, 1e-6);
}

TEST_F(Performance, InnerKnobStartsStepsAndStops) {
    const struct {
        int position;
        const int& speed;
        int start, lowest, highest;
    } cases[] = {{kTrpV1, v1, 100, 80, 220}, {kTrpVcross, vr, 120, 80, 200}, {kTrpVdot, vdot, 140, 100, 320}};
    for (const auto& c : cases) {
        trp_knob_pos = c.position;
        // The first turn on an unset speed only brings in the start value: V1 becomes 100, not 99.
        trp_inr_knob_dec();
        EXPECT_EQ(c.speed, c.start);
        // 300 turns exceed the widest range, 100 to 320, even at one knot a turn, so the limit
        // must be met.
        for (int i = 0; i < 300; ++i) trp_inr_knob_dec();
        EXPECT_EQ(c.speed, c.lowest);
        for (int i = 0; i < 300; ++i) trp_inr_knob_inc();
        EXPECT_EQ(c.speed, c.highest);
    }
}

// On the ground modes 3, 4 and 5 are refused and the mode stays as it was. Each toggle goes to the
// first mode of its pair when neither is set: airborne, 5 becomes 1 and 3 becomes 4.
TEST_F(Performance, TheClimbAndContinuousRatingsNeedTheAircraftAirborne) {
    const struct {
        void (*press)();
        int on_ground, from, to;
    } cases[] = {
        {trp_mode_1_2_toggle, 1, 1, 2}, {trp_mode_1_2_toggle, 1, 2, 1}, {trp_mode_1_2_toggle, 0, 5, 1},
        {trp_mode_3_select, 1, 1, 1},   {trp_mode_3_select, 0, 4, 3},   {trp_mode_4_5_toggle, 1, 2, 2},
        {trp_mode_4_5_toggle, 0, 4, 5}, {trp_mode_4_5_toggle, 0, 5, 4}, {trp_mode_4_5_toggle, 0, 3, 4},
    };
    for (const auto& c : cases) {
        host_tokens[Token::OnGround] = c.on_ground;
        trp_n1_mode = c.from;
        c.press();
        EXPECT_EQ(trp_n1_mode, c.to) << c.from << (c.on_ground ? " on the ground" : " airborne");
    }

    for (const auto& [from, to] : {std::pair{0, 0}, {1, 2}, {2, 1}}) {
        trp_aux_state = from;
        trp_aux_toggle();
        EXPECT_EQ(trp_aux_state, to);
    }
}

// With DC bus 2 powered each rating lights its own lamp and no other.
TEST_F(Performance, EachRatingLightsItsOwnLamp) {
    const GaugeDef gauge = trp_gauge();
    const char* const lamps[] = {"to_max", "to_redu", "mct", "clb_max", "clb_nrm"};
    dc2_powered = 1;
    for (int mode = kRatingTakeoffMax; mode <= kRatingClimbNormal; ++mode) {
        trp_n1_mode = mode;
        std::vector<std::string> lit;
        for (const ElementDef& element : gauge.elements)
            if (element.shown && element.shown()) lit.push_back(element.name);
        EXPECT_EQ(lit, std::vector<std::string>{lamps[mode - 1]}) << mode;
    }
}

TEST_F(Performance, FirstTemperatureTurnTakesTheOutsideAir) {
    host_tokens[Token::StaticAirTemp] = 12;
    trp_knob_pos = kTrpTemperature;
    // With no assumed temperature yet, the turn takes the static air temperature as it is, 12 and
    // not 13; later turns step from there.
    trp_inr_knob_inc();
    EXPECT_EQ(trp_assumed_temp, 12);
    trp_inr_knob_dec();
    EXPECT_EQ(trp_assumed_temp, 11);
    trp_assumed_temp = 50;
    trp_inr_knob_inc();
    EXPECT_EQ(trp_assumed_temp, 50);
}

}  // namespace
}  // namespace corvane::mode_test
