// The gauges of the glareshield's selector knobs and their digital windows. Each has the click areas "dec" and "inc".
#include <algorithm>

#include "autoflight/glareshield.h"
#include "autoflight/state.h"
#include "base/text.h"
#include "cockpit/state.h"
#include "fms/executive.h"
#include "link/gauges.h"
#include "link/sim_vars.h"

namespace corvane {
namespace {

using Turn = void (*)(int click);

// Each size is half a gauge. two_halves sets two of them side by side with a one-pixel gap, so a
// half 39 wide makes a gauge 79 wide.
constexpr PixelSize kKnobHalf{39, 78}, kHeadingKnobHalf{32, 64}, kWindowHalf{36, 28};

// The number goes back to the element as its value and the text is what the window shows. A
// default Readout is therefore a blank window with value 0.
struct Readout {
    double value = 0;
    std::string text;
};

// Pads with zeros to at least `count` characters, and a minus sign uses one of them: 5 with count
// 3 gives "005", -700 with count 5 gives "-0700".
Readout digits(int count, double value) { return {value, format("%0*d", count, to_int(value))}; }

constexpr Box left_of(PixelSize half) { return {0, 0, half.width, half.height}; }
// For a half 36 wide, column 36 belongs to neither area. The right half starts at 37 and ends
// exactly at the gauge's width of 73.
constexpr Box right_of(PixelSize half) { return {half.width + 1, 0, half.width, half.height}; }

GaugeDef two_halves(const char* name, int width_mm, PixelSize half, Turn dec, Turn inc) {
    const PixelSize size{2 * half.width + 1, half.height};
    return {name,
            width_mm,
            size,
            {element::image("background", {0, 0, size.width, size.height})},
            {area::repeating(area::control("dec", left_of(half), dec, Cursor::Down)),
             area::repeating(area::control("inc", right_of(half), inc, Cursor::Up))}};
}

// For handlers without a click argument, as the vertical speed has no large and small step.
std::vector<MouseArea> left_click_areas(Box dec_box, void (*dec)(), Box inc_box, void (*inc)()) {
    return {area::repeating(area::button("dec", dec_box, dec, Cursor::Down)),
            area::repeating(area::button("inc", inc_box, inc, Cursor::Up))};
}

void knob_callback(GaugeHeader&, GaugeService service) {
    if (service == GaugeService::PreUpdate) ProcessFmsGuidance();
}

GaugeDef knob(const char* name, int width_mm, PixelSize half, Turn dec, Turn inc) {
    GaugeDef gauge = two_halves(name, width_mm, half, dec, inc);
    gauge.callback = knob_callback;
    return gauge;
}

// Reading the element's value also sets its text. Without emergency DC power the readout function
// is not called and the window goes blank, but its click areas stay in place.
GaugeDef window(const char* name, int characters, Readout (*read)(), Turn dec, Turn inc) {
    GaugeDef gauge = two_halves(name, 313, kWindowHalf, dec, inc);
    gauge.elements.push_back(element::string("value", {4, 3, 65, 22}, characters, [read](Element& element) {
        const Readout readout = emer_dc_powered ? read() : Readout{};
        set_text(element, readout.text);
        return readout.value;
    }));
    return gauge;
}

Readout heading_readout() { return digits(3, hdg_window_val); }
Readout altitude_readout() { return digits(5, alt_window_val); }
Readout course1_readout() { return digits(3, fsv.vor1_obs()); }
Readout course2_readout() { return digits(3, fsv.vor2_obs()); }

// Mach is shown as hundredths after a point, so 0.78 becomes ".78" while the element's value stays
// 0.78. Under VNAV the window is blank.
Readout speed_readout() {
    if (vnav) return {};
    if (speed_mode_select != kSpeedMach) return digits(3, fsv.ap_spd_hold_var());
    const double mach = fsv.ap_mach_hold_var();
    return {mach, format(".%.0f", mach * 100)};
}

// The window is blank when the vertical speed is not the pilot's own selection, including while
// spd_hold_vs_active is set.
Readout vertical_speed_readout() {
    const bool selected_by_pilot = (vs_hold_mode && !spd_hold_vs_active) || lite_mode;
    return selected_by_pilot ? digits(5, fsv.ap_vs_hold_var()) : Readout{};
}

void vs_window_dec_mouse() {
    if (!vnav) vs_knob_dec();
}

void vs_window_inc_mouse() {
    if (!vnav) vs_knob_inc();
}

// One wheel unit is 100 of the selected vertical speed, so 1800 gives 18, and settings beyond 9900
// either way stop at 99. Under VNAV the wheel rests at 0.
double vs_wheel_position() { return vnav ? 0 : std::clamp(fsv.ap_vs_hold_var() / 100, -99.0, 99.0); }

}  // namespace

GaugeDef hdg_knob_gauge() { return knob("HDG_KNOB", 339, kHeadingKnobHalf, hdg_knob_dec, hdg_knob_inc); }
// Uses two_halves directly, so unlike the other knobs this gauge has no callback and does not run
// the executive.
GaugeDef alt_knob_gauge() { return two_halves("ALT_KNOB", 339, kKnobHalf, alt_knob_dec, alt_knob_inc); }
GaugeDef spd_knob_gauge() { return knob("SPD_KNOB", 340, kKnobHalf, spd_knob_dec, spd_knob_inc); }
GaugeDef crs1_knob_gauge() { return knob("CRS1_KNOB", 339, kKnobHalf, crs1_knob_dec, crs1_knob_inc); }
GaugeDef crs2_knob_gauge() { return knob("CRS2_KNOB", 339, kKnobHalf, crs2_knob_dec, crs2_knob_inc); }

// The click areas lie one above the other here: rows 0 to 68 decrease, rows 70 to 138 increase,
// and row 69 does nothing.
GaugeDef vs_knob_gauge() {
    return {"VS_KNOB",
            339,
            {20, 139},
            {element::image("background", {0, 0, 20, 139}),
             element::moving_image("wheel", {2, 4, 16, 131}, {}, vs_wheel_position)},
            left_click_areas({0, 0, 20, 69}, vs_knob_dec, {0, 70, 20, 69}, vs_knob_inc),
            knob_callback};
}

GaugeDef hdg_window_gauge() { return window("HDG_WINDOW", 3, heading_readout, hdg_knob_dec, hdg_knob_inc); }
GaugeDef alt_window_gauge() { return window("ALT_WINDOW", 5, altitude_readout, alt_knob_dec, alt_knob_inc); }
GaugeDef spd_window_gauge() { return window("SPD_WINDOW", 3, speed_readout, spd_knob_dec, spd_knob_inc); }
GaugeDef crs1_window_gauge() { return window("CRS1_WINDOW", 3, course1_readout, crs1_knob_dec, crs1_knob_inc); }
GaugeDef crs2_window_gauge() { return window("CRS2_WINDOW", 3, course2_readout, crs2_knob_dec, crs2_knob_inc); }

GaugeDef vs_window_gauge() {
    // The null handlers are only placeholders, because the V/S handlers take no click argument.
    // The areas must be replaced before the gauge is returned.
    GaugeDef gauge = window("VS_WINDOW", 5, vertical_speed_readout, nullptr, nullptr);
    gauge.areas =
        left_click_areas(left_of(kWindowHalf), vs_window_dec_mouse, right_of(kWindowHalf), vs_window_inc_mouse);
    return gauge;
}

}  // namespace corvane
