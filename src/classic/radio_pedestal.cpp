// The classic series' aft console, its NAV windows and ADF drums, and the brake-temperature readout.
#include <algorithm>

#include "autoflight/modes.h"
#include "autoflight/state.h"
#include "base/text.h"
#include "classic/controls.h"
#include "cockpit/instrument_state.h"
#include "cockpit/lamp_state.h"
#include "cockpit/position_images.h"
#include "cockpit/radio_controls.h"
#include "cockpit/radio_layout.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "cockpit/systems.h"
#include "displays/state.h"
#include "fms/samples.h"
#include "link/gauges.h"
#include "link/sim_vars.h"

namespace corvane {
namespace {

using namespace radio;
using namespace element;

constexpr uint32_t kDigitColor = 0xFFCD9481;
// These are places in the list of console_elements(), counted from the background as 0:
// roll_left_1 is 33 and pitch_down is 39. An element added or removed before them has to change
// both numbers, or the callback will switch the wrong images.
constexpr int kRollKnobElement = 33, kPitchWheelElement = 39;
constexpr Box kRollKnob{376, 70, 136, 136};

// The selections 1 to 5 are the numbers that console_elements() gives to its selector lamps. With
// any other value the readout gets 0.
double selected_brake_temperature() {
    switch (brake_temp_display) {
        case 1: return brake_temp_l_outer;
        case 2: return brake_temp_l_inner;
        case 3:
            // Selection 3 is the hottest of the four brakes. kBrakeTempUnset takes part as a
            // floor, so the result never falls below it.
            return std::max(
                {kBrakeTempUnset, brake_temp_l_outer, brake_temp_l_inner, brake_temp_r_inner, brake_temp_r_outer});
        case 4: return brake_temp_r_inner;
        case 5: return brake_temp_r_outer;
        default: return 0;
    }
}

ElementDef brake_temp_readout(Box box) {
    // Rounded to whole degrees and filled with zeros to four places: 85.4 reads "0085".
    const auto text = [](double celsius) { return format("%04.0f", celsius); };
    return readout("brake_temp", box, 4, ess_ac_powered, selected_brake_temperature, text).colored(kDigitColor);
}

// The lamp lights for its own selection, and a running brake test lights every selector lamp at
// once. The selection is captured by value because the rule outlives this call.
ElementDef selector_lamp(const char* name, Point corner, int selection) {
    return lamp(name, {corner.x, corner.y, 38, 22}, kWhite,
                [selection] { return brake_temp_display == selection || brake_test_state > 0; });
}

ElementDef overheat_lamp(const char* name, Point corner, const int& state) {
    return lamp(name, {corner.x, corner.y, 38, 18}, kRed, at_position(state, 1));
}

// Place 1 is the thousands of kHz, place 5 the tenths.
ElementDef adf_drum(int unit, int place, Point corner) {
    constexpr double kPixelsPerDigit = -38.8;  // the strip rolls upwards
    const auto digit = [unit, place] {
        // The frequency times ten, filled with zeros to five places, has one character for each
        // drum: 350.5 kHz becomes "03505", so place 2 shows 3 and place 5 shows 5. Without
        // essential AC power the drums stand at 0.
        const char shown = ess_ac_powered ? char_at(format("%05.0f", adf_active(unit) * 10), place - 1) : '0';
        // Anything that is not a digit, such as a minus sign or the '\0' that char_at() gives
        // outside the text, also leaves the drum at 0.
        return is_digit(shown) ? shown - '0' : 0;
    };
    // The strip moves by the digit times the pixels per digit, so a 3 puts it at 3 * -38.8 =
    // -116.4. Unit and place are part of the image name, as in "adf1_digit_5".
    return moving_image(format("adf%d_digit_%d", unit, place), {corner.x, corner.y, 18, 22}, {}, digit,
                        kPixelsPerDigit);
}

// Both calls run once per update. The console's callback goes through here too, so the
// temperatures are kept up by whichever of the two gauges is on the panel.
void classic_brake_temp_gauge_callback(GaugeHeader&, GaugeService service) {
    if (service != GaugeService::PreUpdate) return;
    BrakeTemperature(1);
    BrakeTemperature(2);
}

void classic_radio_gauge_callback(GaugeHeader& gauge, GaugeService service) {
    // This is called for every service, as it picks out the update by itself.
    classic_brake_temp_gauge_callback(gauge, service);
    if (service == GaugeService::PreDraw) {
        apply_show_rules(gauge);
        show_position(gauge, kPitchWheelElement, {1, 2}, ap_pitch_switch, 0, 2);
    }
    // This stands outside the test above, so the roll knob is set at every service, while the
    // pitch wheel waits for the drawing. As on the control unit, the images pair with the
    // positions 3, 2, 1, 5, 6 and 7, and position 4 has none.
    show_position(gauge, kRollKnobElement, {3, 2, 1, 5, 6, 7}, ap_roll_switch, 1, 7);
}

void adf1_window_callback(GaugeHeader&, GaugeService service) {
    // Just the one flag is cleared and the others stay as they are. The pointer is null as long as
    // no screen has been recorded, hence the test.
    if (service == GaugeService::PreDraw && last_drawn_screen) last_drawn_screen->image_flags &= ~kImageOnScreen;
}

// The callback addresses the roll and pitch images by their place in this list, so new elements
// are best put at its end. Those images start hidden and are switched by the callback, while the
// knob images at the top carry rules of their own.
std::vector<ElementDef> console_elements() {
    return {
        image("background", {0, 0, kConsoleSize.width, kConsoleSize.height}),
        image("fwd_console_on", kFwdConsoleKnob, at_position(fwd_console_knob, 1)),
        image("aft_console_on", kAftConsoleKnob, at_position(aft_console_knob, 1)),
        image("transponder_on", {184, 355, 60, 60}, at_position(tcas_knob, 1)),
        image("tcas_on", {184, 355, 60, 60}, at_position(tcas_knob, 2)),
        image("adf1_frame", {604, 78, 116, 50}),
        adf_drum(1, 5, {694, 93}),
        adf_drum(1, 4, {669, 93}),
        adf_drum(1, 3, {650, 93}),
        adf_drum(1, 2, {631, 93}),
        adf_drum(1, 1, {611, 93}),
        image("adf2_frame", {817, 78, 116, 50}),
        adf_drum(2, 5, {911, 93}),
        adf_drum(2, 4, {883, 93}),
        adf_drum(2, 3, {864, 93}),
        adf_drum(2, 2, {844, 93}),
        adf_drum(2, 1, {824, 93}),
        transponder_readout({131, 290}).colored(kDigitColor),
        lamp("backlight", {0, 0, kConsoleSize.width, 8}, kAmber, backlit_by("kv_aftconsole_lit_text")),
        // On this console the pictures of the ADF mode switches do not move.
        image("adf1_mode_0", {725, 383, 27, 55}),
        image("adf1_mode_1", {725, 383, 27, 55}).hidden(),
        image("adf2_mode_0", {791, 383, 27, 55}),
        image("adf2_mode_1", {791, 383, 27, 55}).hidden(),
        brake_temp_readout({246, 493, 118, 33}),
        selector_lamp("left_outer", {160, 610}, 1),
        overheat_lamp("left_outer_hot", {160, 590}, annun_ovht_brake_left_outer),
        selector_lamp("left_inner", {224, 610}, 2),
        overheat_lamp("left_inner_hot", {226, 590}, annun_ovht_brake_left_inner),
        selector_lamp("hottest", {282, 600}, 3),
        selector_lamp("right_inner", {343, 610}, 4),
        overheat_lamp("right_inner_hot", {345, 590}, annun_ovht_brake_right_inner),
        selector_lamp("right_outer", {410, 610}, 5),
        overheat_lamp("right_outer_hot", {410, 590}, annun_ovht_brake_right_outer),
        image("roll_left_1", kRollKnob).hidden(),
        image("roll_left_2", kRollKnob).hidden(),
        image("roll_left_3", kRollKnob).hidden(),
        image("roll_right_1", kRollKnob).hidden(),
        image("roll_right_2", kRollKnob).hidden(),
        image("roll_right_3", kRollKnob).hidden(),
        image("pitch_down", {277, 134, 60, 60}).hidden(),
        image("pitch_up", {277, 117, 60, 60}).hidden(),
        lamp("engaged", {198, 160, 50, 46}, kGreen, [] { return ap_master_sampled == 1; }),
        lamp("yaw_damper", {124, 160, 50, 46}, kGreen, at_position(ap_yd_annun_mode, 1)),
        needle("trim", {223, 95, 44, 44}, {-0.35, 0.35, 30, 150}, trim_indicator_value),
        needle("rudder_trim", {150, 95, 44, 44}, {-0.35, 0.35, -60, 60}, [] { return fsv.rudder_trim(); }),
    };
}

// The head shows what it has tuned, whichever receiver has it.
GaugeDef nav_window(const char* name, int unit, const std::string& crossed_frequency, void (*swap)()) {
    // While the receivers are crossed, the active window shows the stored text as a number, or 0
    // if it holds none. The string is captured by reference to follow its later changes, so it has
    // to outlive the gauge: pass a global, never a temporary.
    const auto active = [unit, &crossed_frequency] {
        return nav_receivers_crossed() ? parse_double(crossed_frequency) : nav_active(unit);
    };
    // The standby frequency stays with its own unit, crossed or not.
    const auto standby = [unit] { return nav_standby(unit); };
    GaugeDef gauge = blank_gauge(name, kNavWindowSize);
    gauge.elements.push_back(megahertz_readout("active", {61, 24, 72, 22}, nav_bus(unit), active).colored(kDigitColor));
    gauge.elements.push_back(
        megahertz_readout("standby", {61, 47, 72, 22}, nav_bus(unit), standby).colored(kDigitColor));
    add_nav_tuning(gauge, unit);
    gauge.areas.push_back(area::button(format("nav%d_radio_swap", unit), kNavSwapButton, swap));
    return gauge;
}

GaugeDef adf_window(const char* name, int unit) {
    GaugeDef gauge = blank_gauge(name, {116, 50});
    int place = 0;
    // The places count up from left to right, so x = 4 gets place 1 and x = 92 gets place 5. The
    // wider step before the last drum sets the tenths apart.
    for (const int x : {4, 24, 44, 64, 92}) gauge.elements.push_back(adf_drum(unit, ++place, {x, 14}));
    add_adf_tuning(gauge, unit, {0, 0});
    return gauge;
}

}  // namespace

GaugeDef classic_radio_gauge() {
    GaugeDef gauge{"RADIO", kWidthMm, kConsoleSize, console_elements()};
    gauge.callback = classic_radio_gauge_callback;
    // This assignment replaces the whole list of areas, so it has to come before the add_ calls
    // below. Areas they had added earlier would be lost.
    gauge.areas = {
        area::button("brake_left_outer_button", {145, 580, 58, 58}, brake_left_outer_button_click),
        area::button("brake_left_inner_button", {211, 582, 58, 58}, brake_left_inner_button_click),
        area::button("brake_max_button", {272, 582, 58, 58}, brake_max_button_click),
        area::button("brake_right_inner_button", {335, 582, 58, 58}, brake_right_inner_button_click),
        area::button("brake_right_outer_button", {400, 582, 58, 58}, brake_right_outer_button_click),
        area::button("brake_test_button", {400, 493, 33, 33}, brake_test_button_click),
        area::control("ap_roll_switch", kRollKnob, ap_roll_switch_click),
        area::control("ap_pitch_switch", {270, 114, 82, 82}, ap_pitch_switch_click),
        area::button("ap_yd_button", {118, 152, 62, 62}, ap_yd_button_click),
        area::button("ap_engage_button", {192, 152, 62, 62}, ap_engage_button_click),
    };
    add_console_controls(gauge);
    add_adf_tuning(gauge, 1, {609, 86});
    add_adf_tuning(gauge, 2, {822, 86});
    return gauge;
}

GaugeDef classic_brake_temp_gauge() {
    GaugeDef gauge = blank_gauge("BRAKE_TEMP", {125, 43});
    // The readout is the one of the console, stretched over the whole gauge, and it shows the same
    // selected brake.
    gauge.elements.push_back(brake_temp_readout({0, 0, 125, 43}));
    gauge.callback = classic_brake_temp_gauge_callback;
    return gauge;
}

GaugeDef classic_navrad1_window_gauge() {
    // The window keeps a reference to last_nav1_freq, which it reads again whenever it needs the
    // crossed frequency.
    return nav_window("NAVRAD1_WINDOW", 1, last_nav1_freq, nav1_radio_swap_click);
}

GaugeDef classic_navrad2_window_gauge() {
    return nav_window("NAVRAD2_WINDOW", 2, last_nav2_freq, nav2_radio_swap_click);
}

// The window differs from that of ADF 2 only in its unit and in this callback, which clears the
// on-screen flag of the last drawn screen before each drawing.
GaugeDef classic_adf1_window_gauge() {
    GaugeDef gauge = adf_window("ADF1_WINDOW", 1);
    gauge.callback = adf1_window_callback;
    return gauge;
}

GaugeDef classic_adf2_window_gauge() { return adf_window("ADF2_WINDOW", 2); }

}  // namespace corvane
