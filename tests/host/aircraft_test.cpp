// The stand-in's aircraft on its own: its loops close and its raw values are what a module expects.
#include "../../host/aircraft.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/text.h"
#include "platform/key_events.h"
#include "platform/tokens.h"

namespace corvane::host::aircraft {
namespace {

using enum KeyEvent;

// Splits the line at blanks only, so an argument can't hold a blank itself. An empty result means
// success, and any other text is printed with the line. The assertion leaves this helper alone, so
// the calling test runs on after a failure.
void command(std::string_view line) {
    const std::vector<std::string_view> pieces = tokens(line, " ");
    ASSERT_EQ(run_command(std::vector<std::string>(pieces.begin(), pieces.end())), "") << line;
}

// State is set as text, and %f keeps six decimals, so finer differences are lost on the way in.
void set(std::string_view name, double value) { ASSERT_TRUE(set_state(name, format("%f", value))) << name; }
double get(std::string_view name) { return state(name).value(); }
// The last argument matters only while the levers are locked: the take-off test passes true to
// show an event that the lock holds back, while this form still gets through.
void send(KeyEvent event, int value = 0) { act_on(event, value, false); }

ModuleVar token(Token id) {
    ModuleVar variable{id};
    read_token(variable);
    return variable;
}

double raw(Token id) { return token(id).value.number; }

void run(double seconds) {
    // A fraction of a tick counts as a whole one, because the loop goes on while tick is below the
    // product.
    for (int tick = 0; tick < seconds * kTicksPerSecond; ++tick) step();
}

// Calls `done` before every tick.
bool run_until(double seconds, auto done) {
    // The step sits in the loop's increment, so `done` sees the starting state first and the last
    // step's result is not looked at.
    for (int tick = 0; tick < seconds * kTicksPerSecond; ++tick, step()) {
        if (done()) return true;
    }
    return false;
}

// Starts steady flight: the bugs are set to the present heading, altitude and speed before the
// holds engage, so nothing moves until a test changes a target. Arming the autothrottle is a
// toggle and relies on the reset before it.
void cruise(int heading, int altitude, int ias) {
    reset();
    command(format("place air 0 0 %d %d %d", heading, altitude, ias));
    send(HeadingBugSet, heading);
    send(AltitudeSet, altitude);
    send(AirspeedSet, ias);
    for (KeyEvent event : {AutopilotOn, HeadingHoldOn, AltitudeHoldOn, AutothrottleArmToggle, AirspeedHoldOn})
        send(event);
}

TEST(Aircraft, TurnsTheShortWayOntoTheBug) {
    // From 350 to 80 is 90 degrees to the right through north, from 20 to 290 is 90 to the left.
    // Raw bank is negative to the right.
    const struct {
        int from, to, ias;
        double raw_bank;
    } cases[] = {{350, 80, 250, -25}, {20, 290, 140, 25}};
    for (const auto& c : cases) {
        cruise(c.from, 5000, c.ias);
        send(HeadingBugSet, c.to);
        // Ten seconds in, the turn is still under way at its full bank; the next 70 are for
        // rolling out on the bug.
        run(10);
        EXPECT_NEAR(raw(Token::Bank), c.raw_bank, 0.5);
        run(70);
        EXPECT_NEAR(get("heading"), c.to, 0.1);
    }
}

TEST(Aircraft, CapturesTheAltitudeOnlyWhenTheClimbPointsAtIt) {
    // The first climb needs 2000 / 1500 minutes, or 80 seconds, and the descent 60, so 150 are
    // enough. In the last case -1000 leads away from 12000: the aircraft stays at 10000 and the
    // selected rate is kept, while a capture sets it back to 0.
    const struct {
        int target, vs, ends_at, vs_left;
    } cases[] = {{12000, 1500, 12000, 0}, {7000, -3000, 7000, 0}, {12000, -1000, 10000, -1000}};
    for (const auto& c : cases) {
        cruise(90, 10000, 220);
        send(AltitudeSet, c.target);
        send(VerticalSpeedSet, c.vs);
        run(150);
        EXPECT_NEAR(get("altitude"), c.ends_at, 2);
        EXPECT_EQ(get("vs_target"), c.vs_left);
    }
}

TEST(Aircraft, AutothrottleHoldsSpeedOrMach) {
    cruise(90, 26000, 220);
    send(AirspeedSet, 250);
    run(120);
    EXPECT_NEAR(get("ias"), 250, 0.5);
    // The event takes hundredths, so 70 is Mach 0.70. Mach hold must also switch speed hold off.
    send(MachSet, 70);
    send(MachHoldOn);
    run(180);
    EXPECT_EQ(raw(Token::SpeedHold), 0);
    // Raw Mach is scaled by 20480, so the tolerance of 40 is about 0.002 Mach.
    EXPECT_NEAR(raw(Token::Mach), 0.70 * 20480, 40);
}

TEST(Aircraft, FliesTheIlsToARolloutOnTheCentreLine) {
    // Every case starts on a heading that closes with the beam, which runs along 90: from the
    // right on 60 and 0, from the left on 120.
    const struct {
        int heading, wind;
        double right_of_beam;
    } cases[] = {{60, 0, 2}, {120, 20, -2}, {0, 0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        cruise(c.heading, 3000, 135);
        command("station ils IAA 109.9 0 0 90 400");
        command("place offset 270 14");
        // South is to the right of an eastbound beam, so a negative distance puts the aircraft to
        // its left.
        command(format("place offset 180 %f", c.right_of_beam));
        set("wind_speed", c.wind);
        set("flaps", 33);
        set("gear", 1);
        // The frequency is BCD, one digit for each four bits: 0x10990 is 109.90.
        send(Nav1Set, 0x10990);
        send(ApproachHoldOn);
        EXPECT_EQ(token(Token::Nav1Code).value.word, 0xC0u);
        // The needle is at its stop, 127, and points to the beam: negative when the aircraft is to
        // the right of it.
        EXPECT_EQ(raw(Token::Nav1Needle), c.right_of_beam > 0 ? -127 : 127);
        EXPECT_LT(raw(Token::Nav1GlideslopeNeedle), 0);

        ASSERT_TRUE(run_until(300, [] { return std::abs(raw(Token::Nav1Needle)) <= 55; }));
        EXPECT_EQ(get("beam_captured"), 1);
        // The glideslope is met from below in level flight, and its capture has to release
        // altitude hold.
        ASSERT_TRUE(run_until(300, [] { return std::abs(raw(Token::Nav1GlideslopeNeedle)) <= 30; }));
        EXPECT_EQ(raw(Token::AltitudeHold), 0);
        // The condition is also a check: both needles must stay within the capture limits before
        // every tick down to a height of 50.
        ASSERT_TRUE(run_until(400, [] {
            EXPECT_LE(std::abs(raw(Token::Nav1Needle)), 55);
            EXPECT_LE(std::abs(raw(Token::Nav1GlideslopeNeedle)), 30);
            return get("height") < 50;
        }));
        // Height is measured from the station's elevation of 400, so 50 above it is 450.
        EXPECT_NEAR(get("altitude"), 450, 2);

        for (int i = 0; i < 12; ++i) send(PitchReferenceUp);
        // Speed hold goes off before the throttles are cut, so that no speed is left for the
        // autothrottle to keep.
        send(AirspeedHoldOff);
        send(ThrottleCut);
        ASSERT_TRUE(run_until(20, [] { return get("on_ground") == 1; }));
        EXPECT_NEAR(get("touchdown_vs"), -550, 60);
        ASSERT_TRUE(run_until(50, [] { return get("ias") == 0; }));
        EXPECT_NEAR(get("right_of_beam"), 0, 0.005);
    }
}

TEST(Aircraft, EngineStartsAndStopsOnBothGenerations) {
    for (int generation : {9, 10}) {
        reset();
        set("generation", generation);
        send(FuelLever2CutOff);
        send(Starter2Toggle);
        ASSERT_TRUE(run_until(15, [=] {
            // Generation 9 turns the engine only while the event keeps coming, so it is sent
            // before each tick. On generation 10 the single toggle above lasts until the next one.
            if (generation == 9) send(Starter2Toggle);
            return raw(Token::Engine2CorrectedN2) >= 25;
        }));
        if (generation == 10) send(Starter2Toggle);
        run(1);
        // Without fuel the engine slows as soon as the starter lets go; opening the lever directly
        // afterwards must still light it.
        EXPECT_LT(get("n2_2"), 25);
        send(FuelLever2Open);
        run(30);
        EXPECT_GT(raw(Token::Engine2CorrectedN2), 53);
        EXPECT_GT(raw(Token::Engine2CorrectedN1), 28);
        EXPECT_GT(raw(Token::Engine2OilPressure), 20 * 144);
        EXPECT_EQ(get("n2_1"), 0);
        // Only engine 2 runs, and it draws from the left tank.
        EXPECT_LT(get("fuel_left"), get("fuel_right"));

        // Toggling the starter of a running engine must not keep it turning once the fuel is cut.
        send(Starter2Toggle);
        send(FuelLever2CutOff);
        run(30);
        EXPECT_LT(get("n2_2"), 10);
    }
}

TEST(Aircraft, TakesOffOnlyWithTheBrakeOffAndTheLeversFree) {
    reset();
    command("engines running");
    const uint8_t lock = 0x18;
    write_offset(0x310A, {&lock, 1});
    act_on(ThrottleSet, 15000, true);
    EXPECT_EQ(get("throttle_4"), 0);
    send(ThrottleSet, 15000);
    run(5);
    // The reset leaves the parking brake set, so power alone must not move the aircraft; the
    // toggle below releases it.
    EXPECT_EQ(get("ias"), 0);
    send(ParkingBrakeToggle);
    ASSERT_TRUE(run_until(50, [] { return get("ias") > 125; }));
    command("rotate");
    run(23);
    EXPECT_NEAR(get("height"), 500, 10);
    EXPECT_LT(raw(Token::Pitch), -8);
}

TEST(Aircraft, RadiosStepAndReadBackInBcd) {
    // Digits step without a carry: 117.95 plus one whole wraps to 108.95, 110.00 less a fraction
    // step becomes 110.95, and the transponder's tens go from 7 to 0, as its digits are octal. A
    // com frequency of 121.52 stands for 121.525, so one step of 0.025 gives 121.55. The words for
    // nav and com leave out the leading 1. An ADF at 1045.5 needs two words: 0x045 for the middle
    // digits and 0x105 for the thousands and the tenths.
    const struct {
        const char* name;
        double start;
        KeyEvent event;
        int value;
        Token token;
        uint32_t word;
    } cases[] = {
        {"nav1", 108, Nav1Set, 0x11730, Token::Nav1Frequency, 0x1730},
        {"nav2_standby", 117.95, Nav2WholeIncrease, 0, Token::Nav2Standby, 0x0895},
        {"nav1_standby", 110, Nav1FractionDecrease, 0, Token::Nav1Standby, 0x1095},
        {"com1_standby", 121.52, Com1FractionIncrease, 0, Token::Com1Standby, 0x2155},
        {"com2_standby", 124.85, Com2Swap, 0, Token::Com2Frequency, 0x2485},
        {"adf1", 945.5, Adf1HundredsIncrease, 0, Token::Adf1Frequency, 0x045},
        {"adf1", 945.5, Adf1HundredsIncrease, 0, Token::Adf1Extension, 0x105},
        {"transponder", 1270, TransponderTensIncrease, 0, Token::TransponderCode, 0x1200},
    };
    for (const auto& c : cases) {
        reset();
        set(c.name, c.start);
        send(c.event, c.value);
        EXPECT_EQ(token(c.token).value.word, c.word) << c.name;
    }
}

TEST(Aircraft, GearTravelsToTheSimulatorsFullExtension) {
    reset();
    EXPECT_EQ(raw(Token::GearNose), 16384);
    EXPECT_EQ(raw(Token::SpoilerLeft), 0);
    set("spoilers", 1);
    // Full spoilers read one less than full gear.
    EXPECT_EQ(raw(Token::SpoilerLeft), 16383);
    // No tick runs between these lines, so placing the aircraft and setting the gear must act at
    // once.
    command("place air 0 0 90 5000 250");
    EXPECT_EQ(raw(Token::GearLeft), 0);
    set("gear", 1);
    EXPECT_EQ(raw(Token::GearRight), 16384);
}

TEST(Aircraft, AnswersEveryTokenInRawUnits) {
    reset();
#define CORVANE_EXPECT_TOKEN(name, number) EXPECT_TRUE(release_token(Token::name)) << #name;
    // The list itself makes the checks, so a token added to it is covered without a change here.
    CORVANE_TOKENS(CORVANE_EXPECT_TOKEN)
#undef CORVANE_EXPECT_TOKEN

    set("variation", -10);
    // The heading given is magnetic: 100 with a variation of -10 is 90 true.
    command("place air 45 -90 100 10000 250");
    ASSERT_TRUE(set_state("date", "2028-02-29"));
    EXPECT_NEAR(raw(Token::Latitude), 5000875, 1);
    // West longitudes count on round the circle: -90 is 270 degrees, three quarters of 2 to the
    // power 48.
    EXPECT_NEAR(raw(Token::Longitude), std::ldexp(0.75, 48), 100);
    EXPECT_NEAR(raw(Token::TrueHeading), 90, 1e-9);
    EXPECT_NEAR(raw(Token::StaticAirTemp), -4.8, 0.05);
    EXPECT_NEAR(raw(Token::GroundSpeed), 491, 1);  // 291 kt true
    EXPECT_EQ(raw(Token::ZuluDay), 60);
    EXPECT_EQ(raw(Token::ZuluHour), 12);

    const uint8_t half[] = {0, 0, 0x40, 0};
    // The bytes are little-endian, so they make 0x00400000, the value that the token must show.
    write_offset(0x0B74, half);
    EXPECT_DOUBLE_EQ(raw(Token::TankCenterLevel), 0x400000);

    EXPECT_FALSE(set_state("ias", "fast"));
    EXPECT_FALSE(set_state("on_ground", "1"));
    EXPECT_FALSE(state("n1_5"));
    EXPECT_NE(run_command(std::vector<std::string>{"place", "air", "45"}), "");
}

}  // namespace
}  // namespace corvane::host::aircraft
