// The getters that convert, combine or remember what the host hands over.
#include "link/sim_vars.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "link/config.h"
#include "link/fake_host.h"
#include "link/state.h"

namespace corvane {
namespace {

// The tests put raw host values into tokens, words and calculated, set simver where the generation
// matters, and then read the result through fsv.
class SimVarsTest : public FakeHost {};

// The getter keeps state: each call moves its value 30 % of the way to the host's. From 0 towards
// 100 that gives 30, then 30 + 0.3 x 70 = 51, then 51 + 0.3 x 49 = 65.7. The number and order of
// the calls are therefore part of the test.
TEST_F(SimVarsTest, AirspeedFollowsTheHostGeometrically) {
    tokens[Token::Airspeed] = 100;
    EXPECT_NEAR(fsv.airspeed(), 30, 1e-9) << "the filter starts at 0";
    EXPECT_NEAR(fsv.airspeed(), 51, 1e-9);
    EXPECT_NEAR(fsv.airspeed(), 65.7, 1e-9);
    // With the host at the value already reached, the remaining distance is 0 and another call
    // must not move it.
    tokens[Token::Airspeed] = 65.7;
    EXPECT_NEAR(fsv.airspeed(), 65.7, 1e-9);
}

TEST_F(SimVarsTest, PositionAndAirDataInTheCallersUnits) {
    constexpr double kRawFullCircle = 281474976710656.0;  // 2^48 raw units of longitude
    const struct {
        double raw, longitude;
    } longitudes[] = {
        {0, 0},
        {kRawFullCircle / 4, 90},
        {140737488355332.0, 180},         // the last raw value that stays east
        {140737488355332.0 + 0.5, -180},  // just beyond, the western equivalent
        {kRawFullCircle * 0.75, -90},
    };
    // The turning point lies 4 raw units above 2^47, about 5e-12 degrees past 180, so the
    // tolerance hides that excess but not a wrong sign.
    for (const auto& [raw, longitude] : longitudes) {
        tokens[Token::Longitude] = raw;
        EXPECT_NEAR(fsv.longitude(), longitude, 1e-6) << "raw " << raw;
    }
    // One degree of latitude is 111130.555557 raw units.
    tokens[Token::Latitude] = 111130.555557 * 51.5;
    EXPECT_NEAR(fsv.latitude(), 51.5, 1e-9);
    // The raw value holds 1.30048 units for each foot a minute, and the sign must survive the
    // conversion.
    tokens[Token::VerticalSpeed] = -1300.48;
    EXPECT_NEAR(fsv.vs_fpm(), -1000, 1e-9);
    // The host's 100 is in metres, at 3.2808399 ft each.
    tokens[Token::RadioHeight] = 100;
    EXPECT_NEAR(fsv.ra_ft(), 328.08399, 1e-9);
    // The raw temperature here is 491.69 + 162 = 653.69, and the getter has to undo both the
    // offset and the factor: (653.69 - 491.69) / 1.8 = 90.
    tokens[Token::Engine1OilTemp] = 491.69 + 90 * 1.8;
    EXPECT_NEAR(fsv.eng1_oil_temp(), 90, 1e-9);
    // Pressure comes per square foot, so 8640 / 144 = 60 per square inch.
    tokens[Token::Engine2OilPressure] = 144 * 60;
    EXPECT_NEAR(fsv.eng2_oil_pressure(), 60, 1e-9);
    // The expected result is the raw value times 256: -0.5 x 256 = -128.
    tokens[Token::TotalAirTemp] = -0.5;
    EXPECT_EQ(fsv.tat(), -128);
    EXPECT_EQ(fsv.ground_altitude(), 0);

    // Both bank tokens are filled with different values, so the result shows which one was read:
    // generation 9 has its own token, generation 10 uses the plain one.
    simver = 9;
    tokens[Token::Bank] = 10;
    tokens[Token::BankGeneration9] = 20;
    EXPECT_EQ(fsv.bank_angle(), 20);
    simver = 10;
    EXPECT_EQ(fsv.bank_angle(), 10);
}

// Each engine's getter reads that engine's own token: engine n is given 10 n in the getter's unit.
TEST_F(SimVarsTest, EachEngineGetterReadsItsOwnEngine) {
    using Getter = double (SimVars::*)() const;
    // The plus turns each captureless lambda into a plain function pointer, the type that the raw
    // column holds.
    const auto same = +[](double value) { return value; };
    // This and the next conversion run opposite to the getters: they turn the expected reading
    // into what the host would hand over.
    const auto rankine = +[](double celsius) { return celsius * 1.8 + 491.69; };
    const auto pounds_per_square_foot = +[](double psi) { return psi * 144; };
    // Tokens are given as numbers and cast, so a row ties each getter to the number itself and not
    // to a name in the enum. Position n - 1 in both arrays belongs to engine n.
    const struct {
        int tokens[kEngineCount];
        Getter getters[kEngineCount];
        double (*raw)(double);
    } rows[] = {
        {{624, 643, 662, 681}, {&SimVars::n1_1, &SimVars::n1_2, &SimVars::n1_3, &SimVars::n1_4}, same},
        {{625, 644, 663, 682}, {&SimVars::n2_1, &SimVars::n2_2, &SimVars::n2_3, &SimVars::n2_4}, same},
        {{626, 645, 664, 683}, {&SimVars::cn1_1, &SimVars::cn1_2, &SimVars::cn1_3, &SimVars::cn1_4}, same},
        {{627, 646, 665, 684}, {&SimVars::cn2_1, &SimVars::cn2_2, &SimVars::cn2_3, &SimVars::cn2_4}, same},
        {{631, 650, 669, 688}, {&SimVars::tgt_1, &SimVars::tgt_2, &SimVars::tgt_3, &SimVars::tgt_4}, rankine},
        {{567, 577, 587, 597},
         {&SimVars::eicas_egt_1, &SimVars::eicas_egt_2, &SimVars::eicas_egt_3, &SimVars::eicas_egt_4},
         rankine},
        {{561, 571, 581, 591},
         {&SimVars::eng1_oil_temp, &SimVars::eng2_oil_temp, &SimVars::eng3_oil_temp, &SimVars::eng4_oil_temp},
         rankine},
        {{562, 572, 582, 592},
         {&SimVars::eng1_oil_pressure, &SimVars::eng2_oil_pressure, &SimVars::eng3_oil_pressure,
          &SimVars::eng4_oil_pressure},
         pounds_per_square_foot},
        {{421, 460, 499, 538}, {&SimVars::eng1_ff, &SimVars::eng2_ff, &SimVars::eng3_ff, &SimVars::eng4_ff}, same},
        {{128, 163, 198, 233},
         {&SimVars::eng1_throttle_lever_pos, &SimVars::eng2_throttle_lever_pos, &SimVars::eng3_throttle_lever_pos,
          &SimVars::eng4_throttle_lever_pos},
         same},
        {{560, 570, 897, 898},
         {&SimVars::eng1_fire, &SimVars::eng2_fire, &SimVars::eng3_fire, &SimVars::eng4_fire},
         same},
    };
    for (const auto& row : rows) {
        // Without this, values from an earlier row would linger and could satisfy a getter that
        // reads the wrong quantity, since all rows expect 10, 20, 30 and 40.
        tokens.clear();
        // All four engines are filled before any is read, so a getter that reads its neighbour's
        // token returns the neighbour's value. No value is 0, which also keeps the fuel flow of
        // engine 1 off its fallback token.
        for (int engine = 1; engine <= kEngineCount; ++engine) {
            tokens[static_cast<Token>(row.tokens[engine - 1])] = row.raw(10 * engine);
        }
        for (int engine = 1; engine <= kEngineCount; ++engine) {
            // The inner parentheses are required, because a call binds tighter than the member
            // pointer operator.
            EXPECT_NEAR((fsv.*row.getters[engine - 1])(), 10 * engine, 1e-9) << "token " << row.tokens[engine - 1];
        }
    }

    // The fuel valves come as whole numbers, cut toward zero.
    const int valves[kEngineCount] = {563, 573, 583, 593};
    tokens.clear();
    // Engine 1 gets 1.7 and must read 1, where rounding would give 2.
    for (int engine = 1; engine <= kEngineCount; ++engine)
        tokens[static_cast<Token>(valves[engine - 1])] = engine + 0.7;
    for (int engine = 1; engine <= kEngineCount; ++engine) EXPECT_EQ(fsv.shutoff_valve(engine), engine);
}

// Each receiver of a pair reads its own token: each token is given its own number.
TEST_F(SimVarsTest, EachReceiverReadsItsOwn) {
    // These getters pass the host's value through unchanged, which is why an exact comparison
    // works.
    const std::pair<int, double (SimVars::*)() const> receivers[] = {
        {31, &SimVars::dme1_distance},  {35, &SimVars::dme2_distance}, {40, &SimVars::vor1_needle},
        {41, &SimVars::vor1_gs_needle}, {45, &SimVars::vor1_obs},      {49, &SimVars::vor1_signal},
        {550, &SimVars::vor1_bearing},  {50, &SimVars::vor2_needle},   {54, &SimVars::vor2_obs},
        {58, &SimVars::vor2_signal},    {59, &SimVars::vor2_bearing},
    };
    // A getter that reads the wrong token returns that token's number, so a failure names the
    // token it really used.
    for (const auto& [token, getter] : receivers) tokens[static_cast<Token>(token)] = token;
    for (const auto& [token, getter] : receivers) EXPECT_EQ((fsv.*getter)(), token);

    // Each word holds four decimal digits, one to a hex digit, with the leading 1 of the frequency
    // left out: 0x1850 reads as 1850, and 100 + 18.50 = 118.5.
    const struct {
        int token;
        uint32_t word;
        double (SimVars::*getter)() const;
        double megahertz;
    } radios[] = {
        {23, 0x1850, &SimVars::com_freq, 118.5},   {617, 0x1860, &SimVars::com_stby_freq, 118.6},
        {870, 0x1870, &SimVars::com2_freq, 118.7}, {871, 0x1880, &SimVars::com2_stby_freq, 118.8},
        {24, 0x1090, &SimVars::nav1_freq, 110.9},  {872, 0x1100, &SimVars::nav1_stby_freq, 111.0},
        {27, 0x1110, &SimVars::nav2_freq, 111.1},  {873, 0x1120, &SimVars::nav2_stby_freq, 111.2},
    };
    // All eight words are in place before the first read, so swapped radios or swapped active and
    // standby words show up.
    for (const auto& radio : radios) words[static_cast<Token>(radio.token)] = radio.word;
    for (const auto& radio : radios) EXPECT_NEAR((fsv.*radio.getter)(), radio.megahertz, 1e-9) << radio.token;
}

// The course is the localizer minus the variation, brought into 1 to 360: 355 + 10 = 365 becomes
// 5, and 10 - 10 = 0 becomes 360.
TEST_F(SimVarsTest, LocalizerCourseIsMagneticAndNeverZero) {
    const struct {
        double localizer, variation, course;
    } cases[] = {
        {10, 10, 360},
        {5, -10, 15},
        {355, -10, 5},
        {90, 5, 85},
    };
    for (const auto& [localizer, variation, course] : cases) {
        // The key is the exact text of the calculator expression that the getter sends, so a
        // change in its spelling there must be made here too.
        calculated["(A:NAV LOCALIZER:1,degrees)"] = localizer;
        tokens[Token::MagVar] = variation;
        EXPECT_EQ(fsv.nav1_loc_course(), course) << localizer << " " << variation;
    }
}

TEST_F(SimVarsTest, RadiosDecodeTheirWords) {
    words[Token::Com1Frequency] = 0x1850;
    words[Token::Nav2Standby] = 0x0810;
    // The code's hex digits are taken as decimal ones, giving the integer 7700 and not 0x7700,
    // which is 30464.
    words[Token::TransponderCode] = 0x7700;
    EXPECT_NEAR(fsv.com_freq(), 118.5, 1e-9);
    EXPECT_NEAR(fsv.nav2_stby_freq(), 108.1, 1e-9);
    EXPECT_EQ(fsv.xpdr_code(), 7700);
    // No word was set for this radio, so it decodes as 0 and only the implied 100 is left.
    EXPECT_NEAR(fsv.com2_freq(), 100.0, 1e-9) << "a radio that the host does not answer";

    // The main word gives the hundreds, tens and units. The extension adds thousands from its high
    // byte and tenths from its lowest digit: 1000 + 345 + 0.5.
    words[Token::Adf1Frequency] = 0x345;
    words[Token::Adf1Extension] = 0x105;
    EXPECT_NEAR(fsv.adf_frequency(), 1345.5, 1e-9);
    // With the high byte 0 the thousands vanish and the tenths stay.
    words[Token::Adf1Extension] = 0x5;
    EXPECT_NEAR(fsv.adf_frequency(), 345.5, 1e-9);

    // 0xC0 is 0x80 and 0x40 together. Clearing 0x40 below takes the glideslope away while the
    // localizer remains, so each flag has its own bit.
    words[Token::Nav1Code] = 0xC0;
    EXPECT_EQ(fsv.vor1_glideslope(), 1);
    EXPECT_EQ(fsv.vor1_is_localizer(), 1);
    words[Token::Nav1Code] = 0x80;
    EXPECT_EQ(fsv.vor1_glideslope(), 0);
    EXPECT_EQ(fsv.vor1_is_localizer(), 1);
}

TEST_F(SimVarsTest, FuelFlowFallsBackAsEngineOneDecides) {
    // Engine 1 reads 0 in the first set, so the total is taken wholly from the fallback set, 4 x
    // 100, although engine 2 has 500 in the first. Engine 2's own getter still returns that 500.
    tokens = {{Token::Engine1FuelFlow, 0},           {Token::Engine2FuelFlow, 500},
              {Token::Engine1FuelFlowFallback, 100}, {Token::Engine2FuelFlowFallback, 100},
              {Token::Engine3FuelFlowFallback, 100}, {Token::Engine4FuelFlowFallback, 100}};
    EXPECT_EQ(fsv.fuel_flow_total(), 400);
    EXPECT_EQ(fsv.eng1_ff(), 100);
    EXPECT_EQ(fsv.eng2_ff(), 500);
    // Once engine 1 is above 0 the total uses the first set alone: 300 + 500 + 0 + 0.
    tokens[Token::Engine1FuelFlow] = 300;
    EXPECT_EQ(fsv.fuel_flow_total(), 800) << "engines 3 and 4 read 0 in the first set";
}

TEST_F(SimVarsTest, TotalFuelOnlyEverLowersTheLowestTotal) {
    // A level is a fraction of 2^23. The centre tank is full, 100 gallons; the left main is half
    // full, 100; the right tip a quarter full, 10. At 6.7 pounds a gallon they weigh 670, 670 and
    // 67, and tanks without a value add nothing.
    tokens = {{Token::FuelWeightPerGallon, 6.7},  {Token::TankCenterLevel, 1 << 23},
              {Token::TankCenterCapacity, 100},   {Token::TankLeftMainLevel, 1 << 22},
              {Token::TankLeftMainCapacity, 200}, {Token::TankRightTipLevel, 1 << 21},
              {Token::TankRightTipCapacity, 40}};
    // The remembered minimum starts above the coming total, so the first read has to bring it down
    // to 1407.
    lowest_total_fuel = 5000;
    EXPECT_NEAR(fsv.total_fuel(), 670 + 670 + 67, 1e-9);
    EXPECT_NEAR(lowest_total_fuel, 1407, 1e-9);
    // The full centre tank now weighs 1340, so the total rises to 2077 while the minimum must
    // hold.
    tokens[Token::TankCenterCapacity] = 200;  // refuelled
    EXPECT_NEAR(fsv.total_fuel(), 2077, 1e-9);
    EXPECT_NEAR(lowest_total_fuel, 1407, 1e-9);
}

TEST_F(SimVarsTest, CalculatorReadsAndPayload) {
    // The stations weigh 1 to 20 pounds, which sum to 20 x 21 / 2 = 210; a skipped or repeated
    // station changes the sum.
    for (int station = 1; station <= 20; ++station) {
        calculated[format("(A:Payload Station Weight:%d,pounds)", station)] = station;
    }
    EXPECT_EQ(fsv.payload_weight(), 210);
    // The two sources differ so that the generation's choice is visible: 10 asks the calculator, 9
    // reads the token.
    calculated["(A:DECISION HEIGHT,FEET)"] = 200.7;
    tokens[Token::DecisionHeight] = 150;
    simver = 10;
    EXPECT_EQ(fsv.decision_height(), 200) << "taken as an integer";
    simver = 9;
    EXPECT_EQ(fsv.decision_height(), 150);
    // The calculator answers in hertz and the getter in kilohertz.
    calculated["(A:ADF ACTIVE FREQUENCY:2,number)"] = 352500;
    EXPECT_NEAR(fsv.adf2_active_frequency(), 352.5, 1e-9);
}

}  // namespace
}  // namespace corvane
