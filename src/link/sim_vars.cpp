// The getters that do more than hand on one host value.
#include "link/sim_vars.h"

#include <array>
#include <cstdio>

#include "link/config.h"
#include "link/state.h"
#include "link/util.h"

namespace corvane {
namespace {

using EngineTokens = std::array<Token, kEngineCount>;
// In these tables the position is the engine: index 0 holds engine 1. Keep all four entries in
// order. With fewer initializers std::array fills the rest with the zero token and the compiler
// says nothing.
constexpr EngineTokens kN1 = {Token::Engine1N1, Token::Engine2N1, Token::Engine3N1, Token::Engine4N1};
constexpr EngineTokens kN2 = {Token::Engine1N2, Token::Engine2N2, Token::Engine3N2, Token::Engine4N2};
constexpr EngineTokens kCorrectedN1 = {Token::Engine1CorrectedN1, Token::Engine2CorrectedN1, Token::Engine3CorrectedN1,
                                       Token::Engine4CorrectedN1};
constexpr EngineTokens kCorrectedN2 = {Token::Engine1CorrectedN2, Token::Engine2CorrectedN2, Token::Engine3CorrectedN2,
                                       Token::Engine4CorrectedN2};
constexpr EngineTokens kTgt = {Token::Engine1Tgt, Token::Engine2Tgt, Token::Engine3Tgt, Token::Engine4Tgt};
constexpr EngineTokens kEgt = {Token::Engine1Egt, Token::Engine2Egt, Token::Engine3Egt, Token::Engine4Egt};
constexpr EngineTokens kOilTemp = {Token::Engine1OilTemp, Token::Engine2OilTemp, Token::Engine3OilTemp,
                                   Token::Engine4OilTemp};
constexpr EngineTokens kOilPressure = {Token::Engine1OilPressure, Token::Engine2OilPressure, Token::Engine3OilPressure,
                                       Token::Engine4OilPressure};
constexpr EngineTokens kFuelFlow = {Token::Engine1FuelFlow, Token::Engine2FuelFlow, Token::Engine3FuelFlow,
                                    Token::Engine4FuelFlow};
// Read where kFuelFlow gives nothing above 0; see ff() and fuel_flow_total().
constexpr EngineTokens kFuelFlowFallback = {Token::Engine1FuelFlowFallback, Token::Engine2FuelFlowFallback,
                                            Token::Engine3FuelFlowFallback, Token::Engine4FuelFlowFallback};
constexpr EngineTokens kThrottle = {Token::Engine1Throttle, Token::Engine2Throttle, Token::Engine3Throttle,
                                    Token::Engine4Throttle};
constexpr EngineTokens kFuelValve = {Token::Engine1FuelValve, Token::Engine2FuelValve, Token::Engine3FuelValve,
                                     Token::Engine4FuelValve};
constexpr EngineTokens kFire = {Token::Engine1Fire, Token::Engine2Fire, Token::Engine3Fire, Token::Engine4Fire};

// Masks for single bits of the NAV1 station code, each tested on its own, so a station can have
// both.
constexpr uint32_t kStationHasGlideslope = 0x40;
constexpr uint32_t kStationIsLocalizer = 0x80;
constexpr int kPayloadStations = 20;

// Turns the engine number into an index, 1 to 0 and 4 to 3. at() checks the range: 0 becomes a
// huge unsigned index, and like 5 it throws std::out_of_range.
double read_engine(const EngineTokens& tokens, int engine) { return read_token(tokens.at(engine - 1)); }

// For example, 671.69 gives 180 * 5 / 9 = 100. The product is formed first, in double; a bracketed
// (5 / 9) would be an integer 0.
double celsius(double rankine) { return (rankine - 491.69) * 5 / 9; }

// The host packs one decimal digit into every four bits: 0x1200 stands for 1200. The result is a
// double, so callers can divide it without losing the fraction.
double read_bcd(Token token) { return ConvertBase(read_token_word(token), 16, 10); }

int nav1_station_flag(uint32_t mask) {
    ModuleVar code{Token::Nav1Code};
    read_module_var(code);
    return ModuleVarFlagSet(code, mask);
}

}  // namespace

double SimVars::airspeed() {
    constexpr double kOldShare = 0.7;
    read_module_var(airspeed_);
    // With 100 in the filter, a reading of 110 gives 0.3 * 110 + 0.7 * 100 = 103, and a second
    // call at the same reading gives 105.1.
    const double smoothed = (1 - kOldShare) * airspeed_.value.number + kOldShare * airspeed_.old_value;
    // One bad reading must not stay in the filter for the rest of the flight.
    if (std::isfinite(smoothed)) airspeed_.old_value = smoothed;
    // The variable's current value is replaced too, so it agrees with the returned one, also when
    // a bad reading was dropped.
    airspeed_.value.number = airspeed_.old_value;
    return airspeed_.old_value;
}

double SimVars::bank_angle() const { return read_token(simver == 9 ? Token::BankGeneration9 : Token::Bank); }

// The word leaves out the leading 1 of the hundreds: 0x1890 becomes 1890, then 100 + 18.90 =
// 118.90.
double SimVars::megahertz(Token token) const { return 100 + read_bcd(token) / 100; }

double SimVars::adf_frequency() const {
    const double main = read_bcd(Token::Adf1Frequency);
    const double extension = read_bcd(Token::Adf1Extension);
    // The extension carries the thousands digit and the tenths. Main 234 with extension 105 gives
    // 1000 + 234 + 0.5 = 1234.5; main 350 with extension 5 gives 350.5.
    return extension >= 100 ? 1000 + main + (extension - 100) / 10 : main + extension / 10;
}

double SimVars::xpdr_code() const { return read_bcd(Token::TransponderCode); }
int SimVars::vor1_glideslope() const { return nav1_station_flag(kStationHasGlideslope); }
int SimVars::vor1_is_localizer() const { return nav1_station_flag(kStationIsLocalizer); }

double SimVars::nav1_loc_course() const {
    // East variation is positive, so it is subtracted from the true course: 5 degrees with 10 east
    // gives -5, which becomes 355 below.
    double course = evaluate_number("(A:NAV LOCALIZER:1,degrees)") - mag_var();
    if (course >= 360) course -= 360;
    // Must come second: an exact 360 is first cut to 0 and here turned back into 360.
    if (course <= 0) course += 360;
    return course;
}

double SimVars::decision_height() const {
    return simver < 10 ? read_token(Token::DecisionHeight) : evaluate_integer("(A:DECISION HEIGHT,FEET)");
}

double SimVars::tank_fuel(double level, double capacity) const {
    // Half of 2^23 in a 1000 gallon tank at 6.7 lb per gallon gives 3350 lb.
    return level / kRawFullTank * capacity * fuel_weight_per_gallon();
}

double SimVars::total_fuel() const {
    const double total = center_tank_fuel() + left_main_tank_fuel() + right_main_tank_fuel() +
                         tank_fuel(fuel_tank_left_aux_level(), fuel_tank_left_aux_capacity()) +
                         tank_fuel(fuel_tank_right_aux_level(), fuel_tank_right_aux_capacity()) +
                         tank_fuel(fuel_tank_left_tip_level(), fuel_tank_left_tip_capacity()) +
                         tank_fuel(fuel_tank_right_tip_level(), fuel_tank_right_tip_capacity());
    // Only ever lowered here, so refuelling does not raise it again. The method is const, yet a
    // mere query has this effect.
    if (lowest_total_fuel > total) lowest_total_fuel = total;
    return total;
}

// Engine 1 decides for all four which set of tokens counts.
double SimVars::fuel_flow_total() const {
    double total = 0;
    // The choice is made once, so the sum does not mix the two sources. ff() chooses for each
    // engine by itself, and its four results can add up differently.
    for (const Token token : read_engine(kFuelFlow, 1) > 0 ? kFuelFlow : kFuelFlowFallback) total += read_token(token);
    return total;
}

double SimVars::payload_weight() const {
    double total = 0;
    for (int station = 1; station <= kPayloadStations; ++station) {
        // The longest text, for station 20, takes 36 characters and the terminator.
        char code[48];  // not format(): the executive asks in flight, and must not allocate
        std::snprintf(code, sizeof code, "(A:Payload Station Weight:%d,pounds)", station);
        total += evaluate_number(code);
    }
    return total;
}

double SimVars::n1(int engine) const { return read_engine(kN1, engine); }
double SimVars::n2(int engine) const { return read_engine(kN2, engine); }
double SimVars::cn1(int engine) const { return read_engine(kCorrectedN1, engine); }
double SimVars::cn2(int engine) const { return read_engine(kCorrectedN2, engine); }
double SimVars::tgt(int engine) const { return celsius(read_engine(kTgt, engine)); }
double SimVars::eicas_egt(int engine) const { return celsius(read_engine(kEgt, engine)); }
double SimVars::oil_temp(int engine) const { return celsius(read_engine(kOilTemp, engine)); }
// From pounds per square foot: 7200 gives 50 psi.
double SimVars::oil_pressure(int engine) const { return read_engine(kOilPressure, engine) / 144; }
double SimVars::throttle_lever_pos(int engine) const { return read_engine(kThrottle, engine); }
int SimVars::shutoff_valve(int engine) const { return to_int(read_engine(kFuelValve, engine)); }
double SimVars::fire(int engine) const { return read_engine(kFire, engine); }

double SimVars::ff(int engine) const {
    const double flow = read_engine(kFuelFlow, engine);
    // A zero, negative or NaN flow fails the comparison and takes the fallback, which is returned
    // as it comes.
    return flow > 0 ? flow : read_engine(kFuelFlowFallback, engine);
}

}  // namespace corvane
