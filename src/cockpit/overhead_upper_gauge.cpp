// The upper overhead panel: masters, brakes, spoilers, hydraulics, exterior lights, signs and air conditioning.
#include "base/text.h"
#include "cockpit/lamp_state.h"
#include "cockpit/overhead_controls.h"
#include "cockpit/overhead_layout.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "frame/gauges.h"
#include "frame/util.h"

namespace corvane {

using namespace overhead;
using namespace element;

namespace {

// The boxes and corner points below are in pixels of a panel of this size.
constexpr PixelSize kSize{1360, 840};
// These limits mark the elements that apply_rules_but_for_lamps keeps unchanged, so they must
// enclose all the numbers in lamps() and kSpareLamps.
constexpr int kFirstLamp = 43, kLastLamp = 65;

// Each pair joins a switch position to the element number of its image: gnd_ign_switch shows
// element 9 at position 2 and element 10 at position 1, and has no image for 0. The knob images
// run on from a first number, so positions 2 to 9 of fltdk_tmp_knob take elements 66 to 73 and
// cabin_tmp_knob starts at 74. A number used twice would overwrite an element, so new rows need
// free ones.
std::vector<SwitchRow> switches() {
    return {
        SWITCH_ROW(gnd_ign_switch, {54, 396, 44, 66}, {{2, 9}, {1, 10}}),
        SWITCH_ROW(brake_fans_switch, {55, 498, 42, 62}, {{1, 11}, {3, 12}}),
        SWITCH_ROW(antiskid_switch, {161, 498, 42, 62}, {{2, 13}, {1, 14}}),
        SWITCH_ROW(yellow_lift_splr_switch, {291, 498, 42, 62}, {{1, 16}}),
        SWITCH_ROW(green_lift_splr_switch, {334, 498, 42, 62}, {{1, 17}}),
        SWITCH_ROW(eng2_pump_switch, {38, 744, 42, 62}, {{1, 18}}),
        SWITCH_ROW(dc_pump_switch, {135, 744, 42, 62}, {{2, 19}, {1, 20}}),
        SWITCH_ROW(ac_pump_switch, {185, 744, 42, 62}, {{2, 21}, {1, 22}}),
        SWITCH_ROW(ptu_switch, {234, 744, 42, 62}, {{1, 23}}),
        SWITCH_ROW(eng3_pump_switch, {334, 744, 42, 62}, {{1, 24}}),

        SWITCH_ROW(entry_light_switch, {1189, 295, 42, 62}, {{1, 25}}),
        SWITCH_ROW(wing_lights_switch, {1245, 295, 42, 62}, {{1, 26}}),
        SWITCH_ROW(logo_lights_switch, {1300, 295, 42, 62}, {{1, 27}}),
        SWITCH_ROW(no_smoking_switch, {1210, 408, 42, 62}, {{1, 29}}),
        SWITCH_ROW(cabin_emerg_switch, {1278, 408, 42, 62}, {{1, 31}}),
        SWITCH_ROW(beacon_lights_switch, {1188, 523, 42, 62}, {{1, 32}}),
        SWITCH_ROW(strobe_lights_switch, {1244, 523, 42, 62}, {{1, 33}}),
        SWITCH_ROW(nav_lights_switch, {1300, 523, 42, 62}, {{1, 34}}),

        SWITCH_ROW(flt_deck_warmcool_switch, {1044, 666, 42, 62}, {{0, 36}, {1, 37}}, Cursor::Hand, true),
        SWITCH_ROW(flt_deck_fan_switch, {1107, 666, 42, 62}, {{1, 38}}, Cursor::Hand, true),
        SWITCH_ROW(cabin_fan_switch, {1178, 666, 42, 62}, {{1, 39}}, Cursor::Hand, true),
        SWITCH_ROW(cabin_warmcool_switch, {1242, 666, 42, 62}, {{0, 40}, {1, 41}}, Cursor::Hand, true),
        SELECTOR_ROW(fltdk_tmp_knob, {977, 754, 70, 70}, knob_images(2, 9, 66)),
        SELECTOR_ROW(cabin_tmp_knob, {1284, 754, 70, 70}, knob_images(2, 9, 74)),
    };
}

// Two levers that move as one.
void add_master(GaugeDef& gauge, int first, const char* name, Box box, ClickHandler handler, const int& position) {
    // The click area is added while the box still has its full width, so a click on either lever
    // works both.
    gauge.areas.push_back(area::control(name, box, handler));
    // From here the box is one lever wide. For the yaw damper, 90 wide at x 40, the images are 45
    // wide and stand at x 40 and x 85.
    box.width /= 2;
    gauge.elements[first] = image(format("%s_1", name), box, at_position(position, 1));
    box.x += box.width;
    // A master takes two element numbers in a row, so the caller must keep the one after first
    // free.
    gauge.elements[first + 1] = image(format("%s_b_1", name), box, at_position(position, 1));
}

// Fills elements 1 to 3, 5, 6 and 15, which the shared switch list leaves out because the classic
// panel differs here.
void add_later_masters(GaugeDef& gauge) {
    add_master(gauge, 1, "yaw_damper_switch", {40, 290, 90, 62}, yaw_damper_switch_click, yaw_damper_switch);
    add_switch(gauge, SWITCH_ROW(fgc_select_switch, {135, 298, 59, 59}, {{2, 3}}));
    add_master(gauge, 5, "autopilot_master_switch", {198, 289, 88, 66}, autopilot_master_switch_click,
               ovhd_autopilot_master_switch);
    add_switch(gauge, SWITCH_ROW(auto_splr_switch, {238, 498, 42, 62}, {{1, 15}}));
}

// No guidance computer selector and no auto spoilers. The autopilot's area covers the left half of the avionics'.
void add_classic_masters(GaugeDef& gauge) {
    // The two yaw damper levers stand apart on this panel, so each has its own click area. Both
    // use the same handler and position, so a click on one moves both.
    add_switch(gauge, SWITCH_ROW(yaw_damper_switch, {38, 290, 45, 66}, {{1, 1}}));
    add_switch(gauge,
               {"yaw_damper_switch_b", yaw_damper_switch_click, &yaw_damper_switch, {114, 290, 45, 66}, {{1, 2}}});
    add_master(gauge, 5, "autopilot_master_switch", {243, 289, 88, 66}, autopilot_master_switch_click,
               ovhd_autopilot_master_switch);
}

// The numbers here interleave with those of kSpareLamps: the 9 lamps and the 14 spares together
// fill 43 to 65, each number once. A new lamp that takes the number of a spare must replace its
// row there, because the spares are added afterwards and would overwrite it.
std::vector<LampRow> lamps() {
    return {
        {44, "antiskid_inop", {161, 471}, powered_lamp(annun_antiskid_inop)},
        {48, "antiskid_fault", {161, 444}, powered_lamp(antiskid_inop_flag)},
        {54, "yellow_hyd_lo_press", {38, 690}, powered_lamp(annun_yellow_hyd_lo_press)},
        {56, "green_hyd_lo_press", {334, 690}, powered_lamp(annun_green_hyd_lo_press)},
        {59, "hyd_eng2_vlv", {38, 717}, powered_lamp(annun_hyd_eng2_vlv)},
        {60, "yellow_hyd_air_lo", {86, 717}, powered_lamp(annun_yellow_hyd_air_lo)},
        {63, "hyd_ptu_vlv", {234, 717}, powered_lamp(annun_hyd_ptu_vlv)},
        {64, "green_hyd_air_lo", {284, 717}, powered_lamp(annun_green_hyd_air_lo)},
        {65, "hyd_eng3_vlv", {334, 717}, powered_lamp(annun_hyd_eng3_vlv)},
    };
}

// These light only in the lamp test.
constexpr std::pair<int, Point> kSpareLamps[] = {
    // clang-format off
    {43, {55, 471}}, {45, {238, 471}}, {46, {291, 471}}, {47, {334, 471}}, {49, {238, 444}},
    {50, {291, 444}}, {51, {334, 444}}, {52, {135, 663}}, {53, {234, 663}}, {55, {86, 690}},
    {57, {284, 690}}, {58, {185, 690}}, {61, {135, 717}}, {62, {185, 717}},
    // clang-format on
};

// The scale runs from 0 at -120 to the highest reading at 120. Without AC1 power the reading is 0,
// which puts the needle at the low end. The reading is captured by reference, so the variable
// passed in must live as long as the gauge; those used below are globals.
ElementDef thermometer(const char* name, Point corner, double highest, const double& temperature) {
    return needle(name, {corner.x, corner.y, 64, 64}, {0, highest, -120, 120},
                  [&temperature] { return ac1_powered ? temperature : 0.0; });
}

// The two hydraulic needles do not depend on power, unlike the thermometers, and the quantity is a
// constant 77 on a scale of 0 to 100.
void add_needles(GaugeDef& gauge) {
    gauge.elements[84] = needle("hyd_qty", {262, 590, 64, 64}, {0, 100, -120, 120}, [] { return 77.0; });
    gauge.elements[85] =
        needle("green_hyd_press", {330, 590, 64, 64}, {0, 4000, -120, 120}, [] { return green_hyd_press_val; });
    gauge.elements[86] = thermometer("flt_deck_duct_temp", {1056, 757}, 100, flt_deck_duct_temp);
    gauge.elements[87] = thermometer("cabin_temp", {1133, 757}, 40, cabin_temp);
    gauge.elements[88] = thermometer("cabin_duct_temp", {1210, 757}, 100, cabin_duct_temp);
}

// The show rules can only be applied to the gauge as a whole, so the lamps' image flags are saved
// first and put back afterwards. Switches, needles and backlight are still brought up to date.
void apply_rules_but_for_lamps(GaugeHeader& gauge) {
    std::vector<std::pair<Element*, uint32_t>> held;
    for (int n = kFirstLamp; n <= kLastLamp; ++n) {
        // An element that is not found is left out, so the restoring loop never meets a null
        // pointer.
        if (Element* lamp = NthListElement(gauge.elements, n)) held.emplace_back(lamp, lamp->image_flags);
    }
    apply_show_rules(gauge);
    for (const auto& [lamp, flags] : held) lamp->image_flags = flags;
}

// A lamp test without power leaves the lamps as they are.
void serve(GaugeHeader& gauge, GaugeService service) {
    // Other services return before images_due is asked at all.
    if ((service != GaugeService::PreUpdate && service != GaugeService::Connect) || !images_due()) return;
    // Only the test without emergency DC power takes this path. Once the power is back or the test
    // flag is cleared, the next due update applies the rules to the lamps again.
    if (annun_ovhd_test == 1 && !emer_dc_powered) return apply_rules_but_for_lamps(gauge);
    apply_show_rules(gauge);
}

// Builds both variants, which differ only in the masters chosen first. Images are stored by
// element number, so the order of the calls does not matter for them, but click areas are appended
// in call order. The panel is made for 90 elements, and the backlight takes the last number, 89.
GaugeDef upper_overhead(bool classic) {
    constexpr Box kPanel{0, 0, kSize.width, kSize.height};
    GaugeDef gauge = blank_panel("OVHD_UPPER", kSize, 90);
    (classic ? add_classic_masters : add_later_masters)(gauge);
    // In the classic panel this area, from x 288 to 376, overlaps the autopilot's, from 243 to
    // 331, which is already in the list. Changing the order of these calls would change which of
    // them comes first.
    add_master(gauge, 7, "avionics_master_switch", {288, 289, 88, 66}, avionics_master_switch_click,
               avionics_master_switch);
    for (const SwitchRow& row : switches()) add_switch(gauge, row);
    gauge.elements[42] = image("overlay", kPanel);
    for (const LampRow& row : lamps()) add_lamp(gauge, row);
    for (const auto& [number, corner] : kSpareLamps) add_lamp(gauge, {number, "spare", corner});
    add_needles(gauge);
    gauge.elements[89] = image("backlight", kPanel, backlit_by("kv_oh_lit_text"));
    gauge.callback = serve;
    return gauge;
}

}  // namespace

GaugeDef ovhd_upper_gauge() { return upper_overhead(false); }
GaugeDef classic_ovhd_upper_gauge() { return upper_overhead(true); }

}  // namespace corvane
