// The EFIS control panel, which chooses what the EHSI shows, and the EHSI's own gauge. Its controls make no sound.
#include <algorithm>

#include "cockpit/control.h"
#include "cockpit/efis_selectors.h"
#include "cockpit/instrument_state.h"
#include "cockpit/main_panel_controls.h"
#include "displays/render.h"
#include "fms/executive.h"
#include "link/config.h"
#include "link/gauges.h"
#include "platform/host.h"

namespace corvane {
namespace {

// Turns clicks on the EFIS control panel into new EHSI settings, and draws both that panel and the
// EHSI. A knob handler steps its global and writes the named variable, whereas the buttons change
// just their global. Mouse areas and the functions ending in _dec and _inc meet in the same turn
// functions, so both routes obey the same dial. The panel's images read the globals through show
// rules at pre-update, while the EHSI is rendered from its own callback at pre-draw.
constexpr double kRanges[] = {10, 20, 40, 80, 160, 320};  // NM

// The list gives the order on the knob, which need not follow the numbers of the constants. The
// variable is written even when the knob is at its end and has not moved.
void turn_mode(int click) {
    turn_dial(ehsi_mode, click, {kEhsiPlan, kEhsiMap, kEhsiArc, kEhsiFullCompass});
    write_named_var("ehsi_mode", ehsi_mode);
}

void turn_bearing_pointer(int click) {
    turn_dial(ehsi_brg_ptr, click, {kBearingWaypoint, kBearingAdf, kBearingVor, kBearingOff});
    write_named_var("ehsi_brg_ptr", ehsi_brg_ptr);
}

// The positions are 3, 1 and 0 from left to right, so adding or subtracting one would land on 2,
// which no selector position uses. Stepping through the list avoids that.
void turn_course_mode(int click) {
    turn_dial(ehsi_crs_mode, click, {kCourseFms, kCourseVorLoc, kCourseOff});
    write_named_var("ehsi_crs_mode", ehsi_crs_mode);
}

// A range that is not on the dial, from a panel-state file, goes to the end that the knob is turned towards.
void turn_range(int step) {
    const int last = std::ssize(kRanges) - 1;
    // A value that is not found gives the index one past the end, 6 for these six ranges, which
    // the next line recognises by its being greater than last.
    const int position = std::ranges::find(kRanges, ehsi_rng) - kRanges;
    // From 40 at index 2 a step of 1 gives index 3, which is 80. At 320 the sum 6 is clamped back
    // to 5, so the range stays. A stored 25 is not found, and goes to 320 with a step up or to 10
    // with a step down.
    ehsi_rng = kRanges[position > last ? (step > 0 ? last : 0) : std::clamp(position + step, 0, last)];
    write_named_var("ehsi_rng", ehsi_rng);
}

// On the 2D panel a left click lengthens the range.
void ehsi_rng_mouse(int click) { click == kLeftClick ? ehsi_rng_inc() : ehsi_rng_dec(); }

// Steps to the next position of the list, and from its last or from any other to off.
void cycle_second_course(std::initializer_list<int> positions) {
    // turn_dial returns false both at the last entry and for a source that is not listed, so one
    // test covers the wrap and the stray value.
    if (!turn_dial(ehsi_nav_source, kRightClick, positions)) ehsi_nav_source = kSecondCourseOff;
}

// The source of the main course pointer is left out.
void ehsi_nav_source_click() {
    // With VOR/LOC on the main pointer the presses run 0, 3, 2 and back to 0. If NAV 1 was chosen
    // before the course mode changed, it is no longer in the list and the next press switches the
    // second course off.
    if (ehsi_crs_mode == kCourseVorLoc) {
        cycle_second_course({kSecondCourseOff, kSecondCourseFms, kSecondCourseNav2});
    } else if (ehsi_crs_mode == kCourseFms) {
        cycle_second_course({kSecondCourseOff, kSecondCourseNav1, kSecondCourseNav2});
    } else {
        cycle_second_course({kSecondCourseOff, kSecondCourseNav1, kSecondCourseNav2, kSecondCourseFms});
    }
}

// The button acts as a knob that is always turned left, counting 0 to 4 and then back to 0. A
// value outside that span is left as it is by turn_rotary.
void ehsi_data_select_click() { turn_rotary(ehsi_data_select, kLeftClick, kDataOff, kDataEta); }

// Exact comparison of doubles works here because turn_range copies whole numbers out of kRanges
// without arithmetic.
ShowRule range_is(double range) {
    return [range] { return ehsi_rng == range; };
}

// The surface is static so that it lasts from one call to the next. Graphics are served on every
// service call, before the early return, and drawing is done at pre-draw alone.
void ehsi_gauge_callback(GaugeHeader& gauge, GaugeService service) {
    static DisplaySurface surface;
    serve_graphics(service);
    if (service != GaugeService::PreDraw) return;
    // Guidance runs before the view is looked up, so it is processed on each pre-draw of this
    // gauge even when the view turns out not to be drawn.
    ProcessFmsGuidance();
    redraw_display(gauge, [&](DeviceContext context, PixelSize size) {
        const EfisInstance instance = efis_instance(gauge, kEhsiWindow);
        if (instance.view != ViewKind::NotDrawn) render_ehsi(surface, context, size, instance.view, instance.cockpit);
    });
}

}  // namespace

void ehsi_mode_dec() { turn_mode(kLeftClick); }
void ehsi_mode_inc() { turn_mode(kRightClick); }
void ehsi_rng_dec() { turn_range(-1); }
void ehsi_rng_inc() { turn_range(1); }
void ehsi_brg_ptr_dec() { turn_bearing_pointer(kLeftClick); }
void ehsi_brg_ptr_inc() { turn_bearing_pointer(kRightClick); }
void ehsi_crs_mode_dec() { turn_course_mode(kLeftClick); }
void ehsi_crs_mode_inc() { turn_course_mode(kRightClick); }
void ehsi_map_items_toggle() { toggle_position(ehsi_show_airports); }
void ehsi_map_symbols_a_toggle() { toggle_position(ehsi_show_fixes); }
void ehsi_map_symbols_b_toggle() { toggle_position(ehsi_show_navaids); }

// The background shows each knob at its first position.
GaugeDef efis_ctrl_gauge() {
    using element::image;
    // Each knob's box places both its images and its mouse area, so changing one box moves the two
    // together.
    constexpr Box kPanel{0, 0, 550, 240}, kBearing{58, 91, 60, 60}, kRange{169, 35, 60, 60}, kMode{323, 35, 60, 60},
        kCourse{433, 93, 66, 66};
    // A range of 10, the bearing pointer off, the full compass and the course off have no image,
    // because the background already shows them. A stored range that is not on the dial matches no
    // rule either and so looks like 10.
    return {"EFIS_CTRL",
            313,
            {550, 240},
            {
                image("background", kPanel),
                image("bearing_wpt", kBearing, at_position(ehsi_brg_ptr, kBearingWaypoint)),
                image("bearing_adf", kBearing, at_position(ehsi_brg_ptr, kBearingAdf)),
                image("bearing_vor", kBearing, at_position(ehsi_brg_ptr, kBearingVor)),
                image("range_20", kRange, range_is(20)),
                image("range_40", kRange, range_is(40)),
                image("range_80", kRange, range_is(80)),
                image("range_160", kRange, range_is(160)),
                image("range_320", kRange, range_is(320)),
                image("mode_arc", kMode, at_position(ehsi_mode, kEhsiArc)),
                image("mode_map", kMode, at_position(ehsi_mode, kEhsiMap)),
                image("mode_plan", kMode, at_position(ehsi_mode, kEhsiPlan)),
                image("course_vor_loc", kCourse, at_position(ehsi_crs_mode, kCourseVorLoc)),
                image("course_fms", kCourse, at_position(ehsi_crs_mode, kCourseFms)),
                image("lighting", kPanel, backlit_by("kv_fwdconsole_lit_text")),
            },
            {
                area::control("ehsi_brg_ptr", kBearing, turn_bearing_pointer),
                area::control("ehsi_rng", kRange, ehsi_rng_mouse),
                area::control("ehsi_mode", kMode, turn_mode),
                area::button("ehsi_nav_source", {438, 16, 55, 37}, ehsi_nav_source_click),
                area::control("ehsi_crs_mode", kCourse, turn_course_mode),
                area::button("ehsi_data_select", {350, 184, 60, 40}, ehsi_data_select_click),
                area::button("ehsi_show_navaids", {148, 184, 60, 40}, ehsi_map_symbols_b_toggle),
                area::button("ehsi_show_airports", {215, 184, 60, 40}, ehsi_map_items_toggle),
                area::button("ehsi_show_fixes", {283, 184, 60, 40}, ehsi_map_symbols_a_toggle),
            },
            show_rules_on(GaugeService::PreUpdate)};
}

GaugeDef ehsi_gauge() {
    return {
        "EHSI",
        312,
        {360, 360},
        {element::image("background", {0, 0, 360, 360}), element::drawing("screen", {15, 25, kEfisWidth, kEfisHeight})},
        {area::popup("ehsi_toggle_window", {130, 130, 100, 100},
                     [] { return EhsiPopupIdent != 0 ? EhsiPopupIdent : kEhsiWindow; })},
        ehsi_gauge_callback};
}

}  // namespace corvane
