// The later series' radio console, and the small windows that show frequencies and the cabin's pressure.
#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "cockpit/instrument_state.h"
#include "cockpit/radio_controls.h"
#include "cockpit/radio_layout.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "link/gauges.h"
#include "link/sim_vars.h"
#include "platform/host.h"

namespace corvane {
namespace {

using namespace radio;

// Builds the definitions of the radio console and of the small COM, NAV, ADF, transponder and
// pressurisation windows. Private builders make one element or one window, and the public
// functions supply the unit, the SimVars getter or the key event. The readouts hold rules that run
// each time a window is evaluated, so no frequency is fixed when the gauge is built. Tuning areas
// come from the radio_layout helpers and must be given the corner of the text they lie over.
constexpr PixelSize kComWindowSize{110, 55};

// Returns a reference because readout keeps it and tests the bus at each evaluation; a copy would
// freeze the power state at the time of building. A unit other than 1 counts as 2.
const int& com_bus(int unit) { return unit == 1 ? emer_dc_powered : ess_ac_powered; }

ElementDef com_label(const char* name, int unit, Point corner) {
    // The value is a constant 0, since only the text matters. Going through readout still blanks
    // the label when the unit's bus is dead.
    return readout(
        name, {corner.x, corner.y, 110, 27}, 5, com_bus(unit), [] { return 0.0; },
        [unit](double) { return unit == 1 ? "VHF 1" : "VHF 2"; });
}

using Frequency = double (SimVars::*)() const;

// The getter is a member pointer applied to fsv at each evaluation, so one builder serves the
// active and standby frequencies of both units.
ElementDef com_frequency(const char* name, int unit, Point corner, Frequency frequency) {
    return readout(
        name, {corner.x, corner.y, 110, 27}, 6, com_bus(unit), [frequency] { return (fsv.*frequency)(); },
        [](double mhz) { return format("%03.2f", mhz); });
}

ElementDef adf_frequency(const char* name, int unit, Point corner) {
    return readout(
        name, {corner.x, corner.y, 104, 36}, 6, emer_ac_powered, [unit] { return adf_active(unit); },
        [](double khz) { return format("%s%.1f", khz < 1000 ? "0" : "", khz); });
}

// The same window, giving the host its text but no value.
ElementDef text_only(ElementDef window) {
    // The capture copies the old rule before the assignment replaces it. The old rule must still
    // run, because it sets the text while working out the value; only its result is dropped.
    window.value = [write = window.value](Element& element) {
        write(element);
        return 0.0;
    };
    return window;
}

GaugeDef com_window(const char* name, int unit, Frequency frequency) {
    // The label is 27 high and the digits start at 28, so both fill the window: 28 + 27 = 55.
    GaugeDef gauge = blank_gauge(name, kComWindowSize);
    gauge.elements.push_back(com_label("label", unit, {0, 0}));
    gauge.elements.push_back(com_frequency("digits", unit, {0, 28}, frequency));
    return gauge;
}

GaugeDef com_standby_window(const char* name, int unit, Frequency frequency) {
    GaugeDef gauge = com_window(name, unit, frequency);
    // The corner is the label's, so the areas that raise the frequency lie over the label and
    // those that lower it over the digits.
    add_com_tuning(gauge, unit, {0, 0});
    return gauge;
}

// Its transfer button is the host's plain one, also while the receivers are crossed.
GaugeDef nav_window(const char* name, int unit, KeyEvent swap) {
    GaugeDef gauge = blank_gauge(name, kNavWindowSize);
    gauge.elements.push_back(
        megahertz_readout("active", {50, 23, 72, 22}, nav_bus(unit), [unit] { return nav_active(unit); }));
    gauge.elements.push_back(
        megahertz_readout("standby", {50, 46, 72, 22}, nav_bus(unit), [unit] { return nav_standby(unit); }));
    // The areas go over the standby row: add_nav_tuning has the corner 50, 46 built in, which must
    // stay equal to that of the standby readout above.
    add_nav_tuning(gauge, unit);
    gauge.areas.push_back(
        area::button(format("nav%d_radio_swap", unit), kNavSwapButton, [swap] { send_key_event(swap); }));
    return gauge;
}

GaugeDef adf_window(const char* name, int unit) {
    // One pixel higher than the digits, because the lower tuning areas start at 19 and are 18
    // high, ending at 37.
    GaugeDef gauge = blank_gauge(name, {104, 37});
    gauge.elements.push_back(adf_frequency("digits", unit, {0, 0}));
    add_adf_tuning(gauge, unit, {0, 0});
    return gauge;
}

// ldg_alt_knob_click sets the timer to 40. The altitude window and its label both ask here, so
// they change over together.
bool landing_altitude_shown() { return ldg_alt_display_timer > 0; }

}  // namespace

GaugeDef radio_gauge() {
    using namespace element;
    // add_console_controls places the click areas of these three knobs with numbers of its own, so
    // a knob that moves here has to move there too.
    constexpr Box kTcasKnob{183, 354, 60, 60}, kAdf1Mode{724, 381, 27, 55}, kAdf2Mode{790, 381, 27, 55};
    // The two images of each ADF mode have opposite conditions, so one of them shows whatever the
    // knob variable holds. The TCAS knob has images only for 1 and 2; at 0 neither is shown.
    GaugeDef gauge{"RADIO",
                   kWidthMm,
                   kConsoleSize,
                   {
                       image("background", {0, 0, kConsoleSize.width, kConsoleSize.height}),
                       image("fwd_console_on", kFwdConsoleKnob, at_position(fwd_console_knob, 1)),
                       image("aft_console_on", kAftConsoleKnob, at_position(aft_console_knob, 1)),
                       image("transponder_on", kTcasKnob, at_position(tcas_knob, 1)),
                       image("tcas_on", kTcasKnob, at_position(tcas_knob, 2)),
                       com_label("com1_label", 1, {125, 83}),
                       com_frequency("com1", 1, {125, 111}, &SimVars::com_freq),
                       com_label("com1_standby_label", 1, {357, 83}),
                       com_frequency("com1_standby", 1, {357, 111}, &SimVars::com_stby_freq),
                       com_frequency("com2", 2, {598, 111}, &SimVars::com2_freq),
                       com_label("com2_label", 2, {598, 83}),
                       text_only(com_frequency("com2_standby", 2, {830, 111}, &SimVars::com2_stby_freq)),
                       com_label("com2_standby_label", 2, {830, 83}),
                       text_only(adf_frequency("adf1", 1, {604, 294})),
                       text_only(adf_frequency("adf2", 2, {834, 294})),
                       transponder_readout({131, 290}),
                       lamp("backlight", {0, 0, kConsoleSize.width, 8}, kAmber, backlit_by("kv_aftconsole_lit_text")),
                       image("adf1_mode_0", kAdf1Mode, [] { return adf1_knob_pos != 1; }),
                       image("adf1_mode_1", kAdf1Mode, at_position(adf1_knob_pos, 1)),
                       image("adf2_mode_0", kAdf2Mode, [] { return adf2_knob_pos != 1; }),
                       image("adf2_mode_1", kAdf2Mode, at_position(adf2_knob_pos, 1)),
                   },
                   {
                       area::button("brake_test_button", {282, 572, 33, 33}, brake_test_button_click),
                       area::button("com1_radio_swap", {278, 78, 42, 38}, com1_radio_swap_click),
                       area::button("com2_radio_swap", {751, 78, 42, 38}, com2_radio_swap_click),
                   },
                   show_rules_on(GaugeService::PreDraw)};
    // This also adds the transponder's tuning areas, which is why only COM and ADF tuning follow.
    // The COM corners are those of the standby labels, the ADF corners those of the digits.
    add_console_controls(gauge);
    add_com_tuning(gauge, 1, {357, 83});
    add_com_tuning(gauge, 2, {830, 83});
    add_adf_tuning(gauge, 1, {604, 294});
    add_adf_tuning(gauge, 2, {834, 294});
    return gauge;
}

GaugeDef comm1_gauge() {
    GaugeDef gauge = blank_gauge("COMM1", {110, 27});
    gauge.elements.push_back(com_frequency("digits", 1, {0, 0}, &SimVars::com_freq));
    return gauge;
}

GaugeDef comm1_window_gauge() { return com_window("COMM1_WINDOW", 1, &SimVars::com_freq); }
GaugeDef comm2_window_gauge() { return com_window("COMM2_WINDOW", 2, &SimVars::com2_freq); }
GaugeDef comm1_stby_window_gauge() { return com_standby_window("COMM1_STBY_WINDOW", 1, &SimVars::com_stby_freq); }
GaugeDef comm2_stby_window_gauge() { return com_standby_window("COMM2_STBY_WINDOW", 2, &SimVars::com2_stby_freq); }
GaugeDef navrad1_window_gauge() { return nav_window("NAVRAD1_WINDOW", 1, KeyEvent::Nav1Swap); }
GaugeDef navrad2_window_gauge() { return nav_window("NAVRAD2_WINDOW", 2, KeyEvent::Nav2Swap); }
GaugeDef adf1_window_gauge() { return adf_window("ADF1_WINDOW", 1); }
GaugeDef adf2_window_gauge() { return adf_window("ADF2_WINDOW", 2); }

GaugeDef xpndr_window_gauge() {
    // The height fits the tuning areas, whose lower row ends at 17 + 16 = 33, one more than the
    // readout needs.
    GaugeDef gauge = blank_gauge("XPNDR_WINDOW", {150, 33});
    gauge.elements.push_back(transponder_readout({0, 0}));
    add_transponder_tuning(gauge, {0, 0});
    return gauge;
}

GaugeDef presztn_gauge() {
    GaugeDef gauge = blank_gauge("PRESZTN", {115, 45});
    // All the windows hang on emer_dc_powered here, so the whole gauge goes blank at once.
    const auto add = [&](const char* name, Box box, int characters, ValueRule value, TextRule text) {
        gauge.elements.push_back(readout(name, box, characters, emer_dc_powered, std::move(value), std::move(text)));
    };
    // The space in front stands for the missing thousands: 850 gives " 850" and 1250 gives "1250".
    add(
        "altitude", {55, 30, 60, 15}, 6,
        [] { return to_int(landing_altitude_shown() ? landing_field_alt : cabin_alt); },
        [](double feet) { return format(feet < 1000 ? " %03d" : "%04d", to_int(feet)); });
    add(
        "label", {0, 30, 30, 15}, 2, [] { return 0.0; }, [](double) { return landing_altitude_shown() ? "LA" : ""; });
    // diff_press is negative while the indicated altitude is below the cabin's target; the window
    // then reads 0.0.
    add(
        "differential", {55, 15, 60, 15}, 6, [] { return std::max(0.0, diff_press); },
        [](double psi) { return format("%.1f", psi); });
    // A rate without a minus sign gets a space in its place, so that -300 and 300 have their
    // digits in the same columns.
    add(
        "rate", {55, 0, 60, 15}, 6, [] { return cabin_rate; },
        [](double feet_per_minute) { return format(feet_per_minute < 0 ? "%0.0f" : " %0.0f", feet_per_minute); });
    return gauge;
}

}  // namespace corvane
