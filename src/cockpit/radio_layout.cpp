// Text windows and tuning areas of the radio gauges.
#include "cockpit/radio_layout.h"

#include "base/text.h"
#include "cockpit/radio_controls.h"
#include "cockpit/state.h"
#include "link/sim_vars.h"
#include "platform/host.h"

namespace corvane::radio {
namespace {

using enum KeyEvent;

// Assembles the text windows and click areas that the radio gauges share. The digit tables give
// each digit group an offset, a width and the two key events that step it, and add_tuning turns
// one row of a table into areas at a given corner. The readouts bring the values back: at each
// evaluation they ask their bus, fetch the number and write the text. An area only sends its event
// and touches no text, so a new frequency appears when the readout runs again.
struct Digit {
    const char* name;
    int x, width;
    KeyEvent up, down;
};

// The first index is the unit less one. The x offsets count from the corner passed to add_tuning,
// not from the gauge's edge.
constexpr Digit kComDigits[2][2] = {
    {{"mhz", 0, 55, Com1WholeIncrease, Com1WholeDecrease}, {"khz", 56, 55, Com1FractionIncrease, Com1FractionDecrease}},
    {{"mhz", 0, 55, Com2WholeIncrease, Com2WholeDecrease}, {"khz", 56, 55, Com2FractionIncrease, Com2FractionDecrease}},
};

constexpr Digit kNavDigits[2][2] = {
    {{"mhz", 0, 36, Nav1WholeIncrease, Nav1WholeDecrease}, {"khz", 37, 36, Nav1FractionIncrease, Nav1FractionDecrease}},
    {{"mhz", 0, 36, Nav2WholeIncrease, Nav2WholeDecrease}, {"khz", 37, 36, Nav2FractionIncrease, Nav2FractionDecrease}},
};

constexpr Digit kAdfDigits[2][4] = {
    {{"hundreds", 0, 40, Adf1HundredsIncrease, Adf1HundredsDecrease},
     {"tens", 41, 20, Adf1TensIncrease, Adf1TensDecrease},
     {"units", 61, 20, Adf1UnitsIncrease, Adf1UnitsDecrease},
     {"tenths", 81, 20, Adf1TenthsIncrease, Adf1TenthsDecrease}},
    {{"hundreds", 0, 40, Adf2HundredsIncrease, Adf2HundredsDecrease},
     {"tens", 41, 20, Adf2TensIncrease, Adf2TensDecrease},
     {"units", 61, 20, Adf2UnitsIncrease, Adf2UnitsDecrease},
     {"tenths", 81, 20, Adf2TenthsIncrease, Adf2TenthsDecrease}},
};

// A single row without a unit index; add_tuning takes a row of any length.
constexpr Digit kTransponderDigits[] = {
    {"thousands", 0, 37, TransponderThousandsIncrease, TransponderThousandsDecrease},
    {"hundreds", 38, 37, TransponderHundredsIncrease, TransponderHundredsDecrease},
    {"tens", 74, 38, TransponderTensIncrease, TransponderTensDecrease},
    {"units", 112, 38, TransponderUnitsIncrease, TransponderUnitsDecrease},
};

// The lower areas begin `lower_y` below the corner.
void add_tuning(GaugeDef& gauge, const std::string& radio, Point corner, int height, int lower_y, const auto& digits) {
    const auto add = [&](const std::string& name, Box box, KeyEvent step, Cursor cursor) {
        // The event is captured by value, since the table entry's copy in this call is gone by the
        // time of a click.
        gauge.areas.push_back(area::repeating(area::button(
            name, box, [step] { send_key_event(step); }, cursor)));
    };
    for (const Digit& digit : digits) {
        // Names are made of radio, group and direction, as in "com1_mhz_inc".
        const std::string name = radio + "_" + digit.name;
        add(name + "_inc", {corner.x + digit.x, corner.y, digit.width, height}, digit.up, Cursor::Up);
        add(name + "_dec", {corner.x + digit.x, corner.y + lower_y, digit.width, height}, digit.down, Cursor::Down);
    }
}

}  // namespace

GaugeDef blank_gauge(const char* name, PixelSize size) {
    return {name, kWidthMm, size, {element::image("background", {0, 0, size.width, size.height})}};
}

ElementDef readout(std::string name, Box box, int characters, const int& bus, ValueRule value, TextRule text) {
    // The bus is captured by reference and read at each evaluation, so it must outlive the gauge:
    // pass a shared variable, never a local or a temporary. The two rules are copied into the
    // element.
    return element::string(std::move(name), box, characters, [&bus, value, text](Element& window) {
        // With a dead bus neither rule is called, so a rule may count on power being there.
        const double shown = bus ? value() : 0;
        set_text(window, bus ? text(shown) : "");
        return shown;
    });
}

ElementDef megahertz_readout(std::string name, Box box, const int& bus, ValueRule frequency) {
    return readout(std::move(name), box, 6, bus, std::move(frequency), [](double mhz) { return format("%.2f", mhz); });
}

ElementDef transponder_readout(Point corner) {
    return element::string("transponder", {corner.x, corner.y, 150, 32}, 4, [](Element& window) {
        // Leading zeros are kept, so 421 reads "0421". The element's value stays 0; the code is
        // given only as text.
        set_text(window, ess_ac_powered ? format("%04.0f", fsv.xpdr_code()) : "");
        return 0.0;
    });
}

// A reference again, because readout holds on to it. The buses differ from those of the COM
// radios.
const int& nav_bus(int unit) { return unit == 1 ? ess_ac_powered : ess_dc_powered; }
double nav_active(int unit) { return unit == 1 ? fsv.nav1_freq() : fsv.nav2_freq(); }
double nav_standby(int unit) { return unit == 1 ? fsv.nav1_stby_freq() : fsv.nav2_stby_freq(); }
double adf_active(int unit) { return unit == 1 ? fsv.adf_frequency() : fsv.adf2_active_frequency(); }

void add_com_tuning(GaugeDef& gauge, int unit, Point corner) {
    // The unit is not checked: anything but 1 or 2 would index outside the table. The same holds
    // for NAV and ADF.
    add_tuning(gauge, format("com%d", unit), corner, 27, 29, kComDigits[unit - 1]);
}

void add_nav_tuning(GaugeDef& gauge, int unit) {
    // The upper areas cover y 46 to 55 and the lower ones 57 to 66, both inside the standby
    // readout of nav_window.
    add_tuning(gauge, format("nav%d", unit), {50, 46}, 10, 11, kNavDigits[unit - 1]);
}

void add_adf_tuning(GaugeDef& gauge, int unit, Point corner) {
    add_tuning(gauge, format("adf%d", unit), corner, 18, 19, kAdfDigits[unit - 1]);
}

void add_transponder_tuning(GaugeDef& gauge, Point corner) {
    add_tuning(gauge, "transponder", corner, 16, 17, kTransponderDigits);
}

void add_console_controls(GaugeDef& gauge) {
    // The TCAS knob is a control and not a button because its handler needs to know which way it
    // was clicked.
    const MouseArea controls[] = {
        area::button("adf1_knob", {724, 381, 27, 55}, adf1_knob_click),
        area::button("adf2_knob", {790, 381, 27, 55}, adf2_knob_click),
        area::button("kv_fwdconsole_lit_text", kFwdConsoleKnob, kv_fwdconsole_lit_text_click),
        area::button("kv_aftconsole_lit_text", kAftConsoleKnob, kv_aftconsole_lit_text_click),
        area::control("tcas_knob", {183, 354, 60, 60}, tcas_knob_click),
        area::button("transponder_ident", {84, 354, 35, 35}, transponder_ident_click),
        area::button("tcas_rng_incr", {273, 361, 44, 25}, tcas_rng_incr_click, Cursor::Up),
        area::button("tcas_rng_decr", {273, 395, 44, 25}, tcas_rng_decr_click, Cursor::Down),
    };
    // Appending keeps the areas that the gauge already has, such as the console's COM swap
    // buttons.
    for (const MouseArea& control : controls) gauge.areas.push_back(control);
    // The corner must equal that of the console's transponder readout.
    add_transponder_tuning(gauge, {131, 290});
}

}  // namespace corvane::radio
