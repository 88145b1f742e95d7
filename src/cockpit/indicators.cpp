// The small needle gauges of the systems: controls, oil, brakes, hydraulics, air, fuel, electrics and APU.
#include <algorithm>

#include "cockpit/control.h"
#include "cockpit/state.h"
#include "link/gauges.h"
#include "link/sim_vars.h"
#include "platform/host.h"

namespace corvane {
namespace {

constexpr int kWidthMm = 313;
constexpr PixelSize kSize{74, 74};
constexpr Box kFace{0, 0, 74, 74}, kDial{5, 5, 64, 64};
constexpr double kKgPerLb = 0.45359237;

// Which instance of its gauge the host is serving, from its pre-update until its needles have been read.
int oil_engine = 1, brake_press_side = 1, hyd_press_system = 1, hyd_qty_system = 1, duct_temp_zone = 1;
int fuel_feed_tank = 1, tr_unit = 1, ac_amps_source = 1;

// Any parameter but a single digit from 2 to `highest` means instance 1.
int instance_number(const GaugeHeader& gauge, int highest) {
    const std::string_view parameter = gauge_parameter(gauge);
    // The length test also covers an empty parameter, which has no first character to read. "3"
    // gives 3 where the highest is 4, but 1 where it is 2.
    const int number = parameter.size() == 1 ? parameter[0] - '0' : 1;
    return number >= 2 && number <= highest ? number : 1;
}

GaugeDef with_instances(GaugeDef gauge, int& selector, int highest) {
    // The selector is captured by reference and written long after this function returns, so it
    // has to be a variable that outlives the gauge, as the globals above do.
    gauge.callback = [&selector, highest](GaugeHeader& instance, GaugeService service) {
        if (service != GaugeService::PreUpdate) return;
        selector = instance_number(instance, highest);
        // This callback replaces the one the gauge came with, so it must apply the show rules
        // itself, or the lit and unlit images would no longer switch.
        apply_show_rules(instance);
    };
    return gauge;
}

ValueRule reading(const double& value) {
    // The reference makes the needle follow later changes of the variable. Passing a temporary
    // here would leave the rule reading a dead object.
    return [&value] { return value; };
}

ValueRule fed_by(const int& bus, ValueRule value) {
    // The bus is tested at each reading, and a dead one gives 0 without calling the inner rule.
    // Zero is not the low end of each scale: on one from -60 to 60 it is the middle.
    return [&bus, value = std::move(value)] { return bus ? value() : 0.0; };
}

// Meters take no clicks.
GaugeDef meter(const char* name, double lowest, double highest, ValueRule value) {
    // The scale pairs the lowest value with -120 and the highest with 120.
    return {name,
            kWidthMm,
            kSize,
            {element::image("background", kFace),
             element::needle("needle", kDial, {lowest, highest, -120, 120}, std::move(value))}};
}

bool panel_lights_on() { return read_named_var("kv_lit_text") != 0; }
bool panel_lit() { return ac1_powered && panel_lights_on(); }

// The face and its needles twice over: unlit, which is shown at first, and then lit.
GaugeDef lit_indicator(const char* name, std::vector<ElementDef> needles, bool (*lit)(), GaugeService service) {
    // The service given here decides at which point the callback applies the show rules.
    GaugeDef gauge{name, kWidthMm, kSize, {}, {}, show_rules_on(service)};
    // The background joins the needles before the copying, so it too gets an unlit and a lit
    // version. Two needles thus make six elements.
    needles.insert(needles.begin(), element::image("background", kFace));
    // The loop takes a copy, because the second loop still needs the original names and the
    // elements without this rule.
    for (ElementDef unlit : needles) {
        unlit.shown = [lit] { return !lit(); };
        gauge.elements.push_back(std::move(unlit));
    }
    for (ElementDef twin : needles) {
        // The suffix keeps the names in the gauge distinct, since both sets come from the same
        // list.
        twin.name += "_lit";
        gauge.elements.push_back(twin.when(lit));
    }
    return gauge;
}

// Shows one direction of travel only. The host's position is positive in a roll to the left.
ElementDef aileron_needle(int sign) {
    // Sign -1 turns a position of -8000 into 8000 on a scale from 90 to 20, while a position of
    // 8000 is held at 0. Sign 1 does the reverse on the mirrored scale.
    return element::needle("needle", kDial, {0, 16383, -90.0 * sign, -20.0 * sign},
                           [sign] { return std::max(0.0, sign * fsv.ailerons_position()); });
}

double oil_quantity() {
    // Fixed levels, one for each engine: 75, 80, 65 and 90 percent. The index relies on the
    // selector staying within 1 to 4, which its callback ensures.
    constexpr double kLevels[] = {12288.0, 13107.2, 10649.6, 14745.6};  // of 16384
    return kLevels[oil_engine - 1];
}

// The needle has units of its own, which its scale undoes.
constexpr double oil_needle_units(double celsius) { return (celsius - 32) * 5 / 9 / 3.0; }

ValueRule brake_pressure(double (SimVars::*pedal)() const) {
    // Instance 2 shows no pressure. On instance 1 the cap of 24575 stops the needle at three
    // quarters of its 32767 scale even when the pedal is fully down.
    return fed_by(emer_ac_powered, [pedal] { return brake_press_side == 1 ? std::min((fsv.*pedal)(), 24575.0) : 0.0; });
}

void brake_press_gauge_callback(GaugeHeader& gauge, GaugeService service) {
    if (service != GaugeService::PreUpdate) return;
    const std::string_view parameter = gauge_parameter(gauge);
    // This gauge is told apart by letters, which the digit parser would take for instance 1; hence
    // a callback of its own.
    brake_press_side = parameter == "R" || parameter == "R_VC" ? 2 : 1;
    apply_show_rules(gauge);
}

// A feed tank stays full, at 600 lb, until its wing tank runs low.
double feed_tank_kg() {
    const double wing = fuel_feed_tank <= 2 ? fsv.left_main_tank_fuel() : fsv.right_main_tank_fuel();
    // With 1000 lb in the wing the gauge shows 500 lb, or 227 kg. From 1200 lb upwards it stays at
    // 272 kg.
    return std::min(wing / 2, 600.0) * kKgPerLb;
}

double generator_load() { return ac_amps_source == 3 ? gen4_load : ac_amps_source == 2 ? apu_gen_load : gen1_load; }

}  // namespace

GaugeDef l_aileron_gauge() {
    // Unlike the right gauge, this one lights up without AC bus 1 and has its show rules applied
    // before drawing.
    return lit_indicator("L_AILERON", {aileron_needle(-1)}, panel_lights_on, GaugeService::PreDraw);
}

GaugeDef r_aileron_gauge() {
    return lit_indicator("R_AILERON", {aileron_needle(1)}, panel_lit, GaugeService::PreUpdate);
}

GaugeDef flaps_gauge() {
    // The rule takes the flap angle from the element's own source, which the reading() call below
    // attaches.
    const ElementRule position = [](Element& needle) { return ess_ac_powered ? needle.source.value.number : 0.0; };
    return lit_indicator("FLAPS",
                         {element::needle("needle", kDial, {0, 33, 90, 200}, position).reading(Token::FlapAngle)},
                         panel_lit, GaugeService::PreUpdate);
}

GaugeDef eng_oil_gauge() {
    const auto needle = [](const char* name, Point corner, NeedleScale scale, ValueRule value) {
        // Each needle gets a 34 by 34 box of its own, and all three drop to 0 together when the
        // essential DC bus dies.
        return element::needle(name, {corner.x, corner.y, 34, 34}, scale, fed_by(ess_dc_powered, std::move(value)));
    };
    // Both ends of the temperature scale go through the same conversion as the reading, so it
    // cancels out: 80 lies halfway between 0 and 160 and puts the needle at -120.
    const std::vector<ElementDef> needles = {
        needle("quantity", {20, 2}, {0, 16384, -60, 60}, oil_quantity),
        needle("pressure", {38, 36}, {0, 150, 180, 60}, [] { return fsv.oil_pressure(oil_engine); }),
        needle("temperature", {2, 36}, {oil_needle_units(0), oil_needle_units(160), -180, -60},
               [] { return oil_needle_units(fsv.oil_temp(oil_engine)); }),
    };
    // The selector wraps the finished gauge because it takes over the callback. The needles read
    // oil_engine when they are evaluated, so one definition serves four engines.
    return with_instances(lit_indicator("ENG_OIL", needles, panel_lit, GaugeService::PreUpdate), oil_engine, 4);
}

GaugeDef brake_press_gauge() {
    GaugeDef gauge =
        lit_indicator("BRAKE_PRESS",
                      {element::needle("left", kDial, {0, 32767, -160, -20}, brake_pressure(&SimVars::left_brake)),
                       element::needle("right", kDial, {0, 32767, 160, 20}, brake_pressure(&SimVars::right_brake))},
                      panel_lit, GaugeService::PreUpdate);
    // It takes the place of the show-rule callback set by lit_indicator and therefore applies
    // those rules itself.
    gauge.callback = brake_press_gauge_callback;
    return gauge;
}

GaugeDef oat_gauge() {
    return meter("OAT", -60, 60, fed_by(ess_ac_powered, [] { return fsv.oat(); }));
}

GaugeDef hyd_press_gauge() {
    // No bus feeds this gauge, so it shows the modelled pressure even with the aircraft unpowered.
    const auto pressure = [] { return hyd_press_system == 2 ? green_hyd_press_val : yellow_hyd_press_val; };
    return with_instances(meter("HYD_PRESS", 0, 4000, pressure), hyd_press_system, 2);
}

// Neither system ever leaks, so both instances read alike.
GaugeDef hyd_qty_gauge() {
    return with_instances(meter("HYD_QTY", 0, 100, [] { return 77.0; }), hyd_qty_system, 2);
}

GaugeDef cabin_temp_gauge() { return meter("CABIN_TEMP", 0, 40, fed_by(ac1_powered, reading(cabin_temp))); }

GaugeDef duct_temp_gauge() {
    const auto temperature = [] { return duct_temp_zone == 2 ? cabin_duct_temp : flt_deck_duct_temp; };
    return with_instances(meter("DUCT_TEMP", 0, 100, temperature), duct_temp_zone, 2);
}

GaugeDef press_diff_gauge() { return meter("PRESS_DIFF", -1, 9, reading(diff_press)); }
GaugeDef cabin_alt_gauge() { return meter("CABIN_ALT", -2000, 14000, reading(cabin_alt)); }
GaugeDef ofv_gauge() { return meter("OFV", 0, 100, reading(ofv_pos)); }

GaugeDef fuel_gauge() {
    return with_instances(meter("FUEL", 0, 300, fed_by(emer_dc_powered, feed_tank_kg)), fuel_feed_tank, 4);
}

GaugeDef fuel_temp_gauge() {
    // The temperature is a constant, so the needle moves only when DC bus 2 comes or goes.
    return meter("FUEL_TEMP", -60, 60, fed_by(dc2_powered, [] { return 15.0; }));
}

GaugeDef tr_amps_gauge() {
    return with_instances(meter("TR_AMPS", 0, 300, [] { return tr_unit == 2 ? tr2_amps : tr1_amps; }), tr_unit, 2);
}

GaugeDef ac_amps_gauge() { return with_instances(meter("AC_AMPS", 0, 150, generator_load), ac_amps_source, 3); }
GaugeDef batt_amps_gauge() { return meter("BATT_AMPS", -150, 150, reading(batt_amps)); }
GaugeDef hz_gauge() { return meter("HZ", 300, 500, reading(ac_freq)); }
GaugeDef vac_gauge() { return meter("VAC", 90, 130, reading(ac_volts)); }
GaugeDef vdc_gauge() { return meter("VDC", 0, 40, reading(dc_volts)); }

GaugeDef apu_rpm_gauge() { return meter("APU_RPM", 0, 120, reading(apu_rpm)); }
GaugeDef apu_egt_gauge() { return meter("APU_EGT", 0, 800, reading(apu_egt)); }

}  // namespace corvane
