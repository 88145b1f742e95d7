// The lower overhead panel: fuel, electrics, APU, engine start, ice protection, pressurisation and air supply.
// Element numbers are those of the later series unless noted.
#include <algorithm>

#include "base/text.h"
#include "classic/controls.h"
#include "cockpit/annunciators.h"
#include "cockpit/lamp_state.h"
#include "cockpit/overhead_controls.h"
#include "cockpit/overhead_layout.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "cockpit/systems.h"
#include "frame/gauges.h"
#include "frame/sim_vars.h"

namespace corvane {

using namespace overhead;
using namespace element;

namespace {

// Builds the lower overhead gauge in its later and its classic form and refreshes it as it is
// drawn. lower_overhead starts from a panel of fillers; switches, lamps, meters, pressurisation
// and lighting then put their elements at fixed numbers and add click areas. The two forms share
// most of the tables but differ in numbering, so the classic flag picks the first number of a
// shifted block. Once built, the gauge is driven by serve, which applies show rules that read the
// system globals afresh.
constexpr PixelSize kSize{1360, 690};
constexpr Box kPanel{0, 0, kSize.width, kSize.height};

std::vector<SwitchRow> switches(bool classic) {
    // Positions 2 to 4 take elements 199 to 201, or 197 to 199 on the classic panel, where the
    // lamps end two numbers earlier. Position 1 sits apart at 58 on both, so it is added on its
    // own.
    std::vector<SwitchImage> start_selector = knob_images(2, 4, classic ? 197 : 199);
    start_selector.push_back({1, 58});
    // The inner pairs are a position and its element number. A position left out shows the
    // background: elec_ext_ac_switch has images for 2 and 0, so its position 1 is the painted one.
    // A number must not be used twice, since add_switch overwrites what stands there.
    return {
        SWITCH_ROW(fuel_ctr_tank_xfer_switch, {112, 160, 44, 65}, {{2, 1}, {1, 2}}),
        SWITCH_ROW(fuel_xfeed_switch, {180, 160, 44, 65}, {{1, 3}}),
        SWITCH_ROW(fuel_l_stdby_pump_switch, {32, 258, 44, 65}, {{1, 4}}),
        SWITCH_ROW(fuel_l_common_feed_switch, {90, 258, 44, 65}, {{1, 5}}),
        SWITCH_ROW(fuel_r_common_feed_switch, {137, 258, 44, 65}, {{1, 6}}),
        SWITCH_ROW(fuel_r_stdby_pump_switch, {190, 258, 44, 65}, {{1, 7}}),
        SWITCH_ROW(fuel_l_outer_pump_feed_switch, {47, 410, 44, 65}, {{1, 8}}),
        SWITCH_ROW(fuel_l_inner_pump_feed_switch, {91, 410, 44, 65}, {{1, 9}}),
        SWITCH_ROW(fuel_r_inner_pump_feed_switch, {134, 410, 44, 65}, {{1, 10}}),
        SWITCH_ROW(fuel_r_outer_pump_feed_switch, {183, 410, 44, 65}, {{1, 11}}),

        {"elec_volt_amp_knob",
         elec_volt_amp_knob_click,
         &volt_amp_knob_pos,
         {380, 111, 38, 38},
         knob_images(2, 8, 31),
         Cursor::Down},
        SELECTOR_ROW(elec_gen_knob, {380, 203, 38, 38}, knob_images(2, 8, 38), Cursor::Down),
        SWITCH_ROW(elec_batt_switch, {437, 98, 44, 65}, {{1, 15}}),
        SWITCH_ROW(elec_ext_ac_switch, {298, 372, 42, 62}, {{2, 16}, {0, 17}}),
        SWITCH_ROW(elec_stby_inv_switch, {428, 372, 42, 62}, {{1, 21}}),
        SWITCH_ROW(elec_stby_gen_switch, {471, 372, 42, 62}, {{1, 23}}),
        SWITCH_ROW(elec_gen1_switch, {298, 586, 42, 62}, {{2, 24}, {1, 25}}),
        SWITCH_ROW(elec_galley_switch, {354, 586, 42, 62}, {{1, 26}}),
        SWITCH_ROW(elec_apu_gen_switch, {412, 586, 42, 62}, {{2, 27}, {1, 28}}),
        SWITCH_ROW(elec_gen4_switch, {468, 586, 42, 62}, {{2, 29}, {1, 30}}),

        SWITCH_ROW(apu_start_switch, {748, 24, 42, 62}, {{1, 45}}),
        {"eng_start_pwr_switch", nullptr, &eng_start_pwr_switch, {592, 264, 42, 64}, {{2, 46}, {1, 47}}},
        SELECTOR_ROW(eng_start_switch, {664, 273, 56, 46}, start_selector),
        SWITCH_ROW(eng_start_master_switch, {737, 264, 42, 64}, {{1, 48}}),
        SWITCH_ROW(cont_ign_a_switch, {638, 399, 56, 46}, {{1, 50}}),
        SWITCH_ROW(cont_ign_b_switch, {684, 399, 56, 46}, {{1, 51}}),
        SWITCH_ROW(eng_srm_switch, {743, 400, 44, 64}, {{1, 53}}),

        SWITCH_ROW(eng1_anti_ice_switch, {592, 598, 44, 64}, {{1, 54}}),
        SWITCH_ROW(eng2_anti_ice_switch, {638, 598, 44, 64}, {{1, 55}}),
        SWITCH_ROW(eng3_anti_ice_switch, {681, 598, 44, 64}, {{1, 56}}),
        SWITCH_ROW(eng4_anti_ice_switch, {724, 598, 44, 64}, {{1, 57}}),
        SWITCH_ROW(outer_wing_anti_ice_switch, {850, 596, 44, 64}, {{1, 64}}),
        SWITCH_ROW(inner_wing_anti_ice_switch, {903, 596, 44, 64}, {{1, 65}}),
        SWITCH_ROW(tail_anti_ice_switch, {1021, 596, 44, 64}, {{1, 66}}),
        SWITCH_ROW(l_screen_heat_switch, {849, 432, 44, 64}, {{1, 59}}),
        SWITCH_ROW(r_screen_heat_switch, {894, 432, 44, 64}, {{1, 60}}),
        SWITCH_ROW(aux_heat_switch, {937, 432, 44, 64}, {{1, 61}}),
        SWITCH_ROW(l_pitot_heat_switch, {982, 432, 44, 64}, {{1, 62}}),
        SWITCH_ROW(r_pitot_heat_switch, {1025, 432, 44, 64}, {{1, 63}}),

        SWITCH_ROW(eng_air_1_switch, {1146, 410, 44, 64}, {{1, 77}}),
        SWITCH_ROW(eng_air_2_switch, {1192, 410, 44, 64}, {{1, 78}}),
        SWITCH_ROW(eng_air_3_switch, {1235, 410, 44, 64}, {{1, 79}}),
        SWITCH_ROW(eng_air_4_switch, {1281, 410, 44, 64}, {{1, 80}}),
        SWITCH_ROW(apu_air_switch, {1134, 236, 44, 64}, {{1, 72}}),
        SWITCH_ROW(l_wing_air_switch, {1216, 236, 44, 64}, {{2, 73}, {1, 74}}),
        SWITCH_ROW(r_wing_air_switch, {1295, 236, 44, 64}, {{2, 75}, {1, 76}}),
        SWITCH_ROW(cabin_air_switch, {1134, 114, 44, 64}, {{1, 68}}),
        SWITCH_ROW(pack1_switch, {1195, 114, 44, 64}, {{1, 69}}),
        SWITCH_ROW(pack2_switch, {1239, 114, 44, 64}, {{1, 70}}),
        SWITCH_ROW(ram_air_switch, {1295, 114, 44, 64}, {{1, 71}}),
    };
}

void add_lighting_and_test(GaugeDef& gauge) {
    constexpr Box kGlareshieldKnob{204, 554, 60, 60}, kPanelKnob{1127, 516, 60, 90}, kTestButton{1280, 524, 23, 23};
    constexpr int kPressedFrames = 9;
    gauge.elements[12] = image("dim_glareshield_knob_1", kGlareshieldKnob, at_position(dim_glareshield_knob, 1));
    // The knob picture is cut into two halves of 45 pixels, 516 to 561 and 561 to 606, both shown
    // at position 1; one click area 90 high covers them.
    gauge.elements[81] = image("dim_panel_knob_1", {1127, 516, 60, 45}, at_position(dim_panel_knob, 1));
    gauge.elements[82] = image("dim_panel_inner_knob_1", {1127, 561, 60, 45}, at_position(dim_panel_knob, 1));
    // Shown while the timer is among the top nine values up to kLampTestFrames; with a timer
    // counting down from there, that is the start of the test.
    gauge.elements[84] =
        image("test_pressed", kTestButton, [] { return ovhd_test_timer > kLampTestFrames - kPressedFrames; });
    gauge.areas.push_back(area::button("kv_gs_lit_text", kGlareshieldKnob, kv_gs_lit_text_click));
    gauge.areas.push_back(area::button("kv_oh_lit_text", kPanelKnob, kv_oh_lit_text_click));
    gauge.areas.push_back(area::repeating(area::button("ovhd_test_button", kTestButton, ovhd_test_button_click)));
}

// The rule holds a reference and reads the lamp when it is asked, so pass a global that outlives
// the gauge; a temporary would leave it dangling.
ShowRule ess_dc_lamp(const int& lamp) {
    return [&lamp] { return ess_dc_powered && lamp == 1; };
}

// Both parameters are plain int references, so swapping them still compiles: the count comes
// first, the bus second. The lamp burns as long as the valve timer is above zero and goes out with
// the bus.
ShowRule in_transit(const int& frames, const int& bus) {
    return [&frames, &bus] { return bus && frames > 0; };
}

// One lamp serves two signals: with the lamp at 0 and the transit at 3 it still lights, given
// emergency DC.
ShowRule pump_lamp(const int& lamp, const int& transit) {
    return [&lamp, &transit] { return emer_dc_powered && (lamp == 1 || transit > 0); };
}

// These numbers and those in kSpareLamps together cover 95 to 198 once each. A spare number put to
// use here must leave the spare table, whose rows are handled later and would overwrite it.
// ext_pwr_avail and elect_batt_nocharge test only their own global, and apu_air_vlv only its
// timer, so this table applies no bus condition to them.
std::vector<LampRow> lamps() {
    return {
        {95, "fuel_l_feed_lo", {32, 72}, ess_dc_lamp(annun_fuel_l_feed_lo)},
        {96, "fuel_l_aux", {90, 72}, powered_lamp(annun_fuel_l_aux)},
        {97, "fuel_r_aux", {137, 72}, powered_lamp(annun_fuel_r_aux)},
        {98, "fuel_r_feed_lo", {190, 72}, ess_dc_lamp(annun_fuel_r_feed_lo)},
        {100, "fuel_xfer_l_tank", {90, 102}, powered_lamp(annun_fuel_xfer_l_tank), kWhite},
        {101, "fuel_xfer_r_tank", {137, 102}, powered_lamp(fuel_xfer_flag), kWhite},
        {102, "fuel_xfeed", {181, 133}, powered_lamp(annun_fuel_xfeed)},
        {103, "fuel_l_stdby", {32, 231}, powered_lamp(annun_fuel_l_stdby)},
        {104, "fuel_l_feed_vlv", {90, 231}, ess_dc_lamp(annun_fuel_l_feed_vlv)},
        {105, "fuel_r_feed_vlv", {137, 231}, ess_dc_lamp(annun_fuel_r_feed_vlv)},
        {106, "fuel_r_stdby", {190, 231}, powered_lamp(annun_fuel_r_stdby)},
        {107, "fuel_l_out_lo", {47, 383}, pump_lamp(annun_fuel_l_out_lo, fuel_l_outer_transit)},
        {108, "fuel_l_in_lo", {91, 383}, pump_lamp(annun_fuel_l_in_lo, fuel_l_inner_transit)},
        {109, "fuel_r_in_lo", {135, 383}, pump_lamp(annun_fuel_r_in_lo, fuel_r_inner_transit)},
        {110, "fuel_r_out_lo", {183, 383}, pump_lamp(annun_fuel_r_out_lo, fuel_r_outer_transit)},

        {113, "ext_pwr_avail", {298, 345}, at_position(ext_pwr_avail, 1), kGreen},
        {114, "elect_batt_nocharge", {486, 118}, at_position(annun_elect_batt_nocharge, 1)},
        {116, "elec_stby_gen", {471, 345}, powered_lamp(annun_elec_stby_gen), kWhite},
        {117, "dc_bus1_off", {298, 272}, powered_lamp(annun_dc_bus1_off)},
        {119, "ess_dc_off", {412, 272}, powered_lamp(annun_ess_dc_off)},
        {120, "dc_bus2_off", {468, 272}, powered_lamp(annun_dc_bus2_off)},
        {121, "ac_bus1_off", {298, 300}, powered_lamp(annun_ac_bus1_off)},
        {122, "ess_ac_off", {354, 300}, powered_lamp(annun_ess_ac_off)},
        {123, "emerg_ac_off", {412, 300}, powered_lamp(annun_emerg_ac_off)},
        {124, "ac_bus2_off", {468, 300}, powered_lamp(annun_ac_bus2_off)},
        {129, "gen1_offline", {298, 559}, powered_lamp(annun_gen1_offline)},
        {132, "gen4_offline", {468, 559}, powered_lamp(annun_gen4_offline)},

        {136, "apu_pwr_available", {668, 100}, powered_lamp(annun_apu_pwr_available), kGreen},
        {138, "apu_fuel_lopress", {610, 128}, powered_lamp(annun_apu_fuel_lopress)},
        {139, "apu_fuel_valve", {668, 128}, powered_lamp(annun_apu_fuel_valve)},
        {141, "start_pwr_on", {592, 225}, powered_lamp(annun_start_pwr_on), kWhite},
        {142, "eng_ign_a", {642, 225}, powered_lamp(annun_eng_ign_a), kGreen},
        {143, "eng_ign_b", {692, 225}, powered_lamp(annun_eng_ign_b), kGreen},
        {144, "eng_starter", {742, 225}, powered_lamp(annun_eng_starter), kWhite},

        {149, "ice_intake1_lo", {592, 544}, powered_lamp(annun_ice_intake1_lo)},
        {150, "ice_intake2_lo", {637, 544}, powered_lamp(annun_ice_intake2_lo)},
        {151, "ice_intake3_lo", {682, 544}, powered_lamp(annun_ice_intake3_lo)},
        {152, "ice_intake4_lo", {727, 544}, powered_lamp(annun_ice_intake4_lo)},
        {153, "ice_eng1_vlv", {592, 571}, powered_lamp(annun_ice_eng1_vlv), kWhite},
        {154, "ice_eng2_vlv", {637, 571}, powered_lamp(annun_ice_eng2_vlv), kWhite},
        {155, "ice_eng3_vlv", {682, 571}, powered_lamp(annun_ice_eng3_vlv), kWhite},
        {156, "ice_eng4_vlv", {727, 571}, powered_lamp(annun_ice_eng4_vlv), kWhite},

        {159, "ice_qfeel", {894, 378}, powered_lamp(annun_ice_qfeel)},
        {160, "ice_auxpilot", {938, 378}, powered_lamp(annun_ice_auxpilot)},
        {161, "ice_l_vane", {982, 378}, powered_lamp(annun_ice_l_vane)},
        {162, "ice_r_vane", {1026, 378}, powered_lamp(annun_ice_r_vane)},
        {165, "ice_l_pitot", {982, 405}, powered_lamp(annun_ice_l_pitot)},
        {166, "ice_r_pitot", {1026, 405}, powered_lamp(annun_ice_r_pitot)},
        {167, "ice_l_out_vlv", {850, 542}, in_transit(l_outer_wing_ai_transit, emer_dc_powered)},
        {168, "ice_l_in_vlv", {903, 542}, in_transit(l_inner_wing_ai_transit, emer_dc_powered)},
        {170, "ice_tail_vlv1", {1021, 542}, in_transit(tail_ai_1_transit, emer_dc_powered)},
        {171, "ice_r_out_vlv", {850, 569}, in_transit(r_outer_wing_ai_transit, emer_dc_powered)},
        {172, "ice_r_in_vlv", {903, 569}, in_transit(r_inner_wing_ai_transit, emer_dc_powered)},
        {174, "ice_tail_vlv2", {1021, 569}, in_transit(tail_ai_2_transit, emer_dc_powered)},

        {183, "recirc_vlv", {1134, 87}, powered_lamp(annun_recirc_vlv)},
        {184, "pack1_vlv", {1195, 87}, in_transit(pack1_transit, ess_dc_powered)},
        {185, "pack2_vlv", {1239, 87}, in_transit(pack2_transit, ess_dc_powered)},
        {186, "ram_air_vlv", {1295, 87}, powered_lamp(annun_ram_air_vlv)},
        {187, "apu_air_vlv", {1134, 209}, [] { return apu_air_transit > 0; }},
        {195, "air_eng1_vlv", {1146, 383}, in_transit(eng_air_1_transit, emer_dc_powered)},
        {196, "air_eng2_vlv", {1191, 383}, in_transit(eng_air_2_transit, emer_dc_powered)},
        {197, "air_eng3_vlv", {1236, 383}, in_transit(eng_air_3_transit, emer_dc_powered)},
        {198, "air_eng4_vlv", {1281, 383}, in_transit(eng_air_4_transit, emer_dc_powered)},
    };
}

// These light only in the lamp test.
constexpr std::pair<int, Point> kSpareLamps[] = {
    // clang-format off
    {99, {32, 102}}, {111, {47, 345}}, {112, {183, 345}}, {115, {428, 345}}, {118, {354, 272}},
    {125, {298, 445}}, {126, {354, 445}}, {127, {412, 445}}, {128, {468, 445}}, {130, {354, 559}},
    {131, {412, 559}}, {133, {298, 654}}, {134, {468, 654}}, {135, {610, 100}}, {137, {726, 100}},
    {140, {726, 128}}, {145, {592, 490}}, {146, {637, 490}}, {147, {682, 490}}, {148, {727, 490}},
    {157, {850, 351}}, {158, {894, 351}}, {163, {850, 405}}, {164, {894, 405}}, {169, {962, 542}},
    {173, {962, 569}}, {175, {1134, 33}}, {176, {1195, 33}}, {177, {1239, 33}}, {178, {1295, 33}},
    {179, {1134, 60}}, {180, {1195, 60}}, {181, {1239, 60}}, {182, {1295, 60}}, {188, {1195, 209}},
    {189, {1239, 209}}, {190, {1295, 209}}, {191, {1146, 356}}, {192, {1191, 356}}, {193, {1236, 356}},
    {194, {1281, 356}},
    // clang-format on
};

// The classic panel lacks lamps 157 and 158, and those after them move up.
void add_lamps(GaugeDef& gauge, bool classic) {
    std::vector<LampRow> rows = lamps();
    for (const auto& [number, corner] : kSpareLamps) rows.push_back({number, "spare", corner});
    for (LampRow& row : rows) {
        // This test must stand before the shift. The other way round, lamps 159 and 160 would
        // already have become 157 and 158 and would be dropped too.
        if (classic && (row.element == 157 || row.element == 158)) continue;
        // Lamp 159 becomes 157 and 198 becomes 196, which frees 197 to 199 for the start
        // selector's images.
        if (classic && row.element > 158) row.element -= 2;
        add_lamp(gauge, row);
    }
}

// The dial is the collector tank's: it reads full until the wing tank is nearly dry.
double feed_tank_kg(double wing_tank_lb) {
    constexpr double kFullLb = 600, kKgPerLb = 0.45359237;
    // From 1200 lb in the wing tank upwards the result stays at 600 lb, about 272 kg; 400 lb gives
    // 200 lb, about 91 kg. Without emergency DC the needle gets 0, whatever the fuel.
    return emer_dc_powered ? std::min(kFullLb, wing_tank_lb * 0.5) * kKgPerLb : 0;
}

// Feeds both the outer and the inner dial on its side, so those two needles agree.
double left_feed_kg() { return feed_tank_kg(fsv.left_main_tank_fuel()); }
double right_feed_kg() { return feed_tank_kg(fsv.right_main_tank_fuel()); }

// lowest belongs to -120 and highest to 120 on every dial made here, so a new meter needs only its
// range. A range may straddle zero: batt_amps runs from -150 to 150.
ElementDef meter(const char* name, Point corner, double lowest, double highest, ValueRule value) {
    return needle(name, {corner.x, corner.y, 56, 56}, {lowest, highest, -120, 120}, std::move(value));
}

// Numbered upwards from `first`.
void add_meters(GaugeDef& gauge, int first) {
    // The order is the numbering: the 16 meters take 207 to 222, or 201 to 216 on the classic
    // panel. One more at the end would land on the backlight's 223 in the first case and on the
    // classic cabin altitude dial's 217 in the second, so both layouts would need renumbering with
    // it.
    const ElementDef meters[] = {
        meter("l_outer_feed_tank", {20, 8}, 0, 300, left_feed_kg),
        meter("l_inner_feed_tank", {78, 8}, 0, 300, left_feed_kg),
        meter("r_inner_feed_tank", {136, 8}, 0, 300, right_feed_kg),
        meter("r_outer_feed_tank", {194, 8}, 0, 300, right_feed_kg),
        meter("fuel_temp", {32, 160}, -60, 60, [] { return dc2_powered ? 15.0 : 0.0; }),
        meter("tr1_amps", {298, 24}, 0, 300, [] { return tr1_amps; }),
        meter("tr2_amps", {370, 24}, 0, 300, [] { return tr2_amps; }),
        meter("batt_amps", {442, 24}, -150, 150, [] { return batt_amps; }),
        meter("dc_volts", {298, 102}, 0, 40, [] { return dc_volts; }),
        meter("ac_volts", {298, 194}, 90, 130, [] { return ac_volts; }),
        meter("ac_freq", {442, 194}, 300, 500, [] { return ac_freq; }),
        meter("gen1_load", {291, 490}, 0, 150, [] { return gen1_load; }),
        meter("apu_gen_load", {400, 490}, 0, 150, [] { return apu_gen_load; }),
        meter("gen4_load", {461, 490}, 0, 150, [] { return gen4_load; }),
        meter("apu_rpm", {603, 27}, 0, 120, [] { return apu_rpm; }),
        meter("apu_egt", {668, 27}, 0, 800, [] { return apu_egt; }),
    };
    for (const ElementDef& def : meters) gauge.elements.at(first++) = def;
}

double write_altitude(Element& window) {
    // The landing field altitude takes over while the timer is above zero. Below 1000, a space and
    // leading zeros keep the width at four characters: 50 gives " 050", 850 gives " 850" and 1200
    // gives "1200".
    const int feet = to_int(ldg_alt_display_timer > 0 ? landing_field_alt : cabin_alt);
    set_text(window, feet < 1000 ? format(" %03d", feet) : format("%04d", feet));
    return feet;
}

double write_differential(Element& window) {
    // A negative difference is shown as 0.0 and returned as 0, so text and return value agree.
    const double psi = std::max(0.0, diff_press);
    set_text(window, format("%.1f", psi));
    return psi;
}

double write_cabin_rate(Element& window) {
    // The space takes the place of the minus sign, so 300 and -300 both fill four characters.
    // Without emergency DC the text is empty, though the rate is still returned.
    set_text(window, emer_dc_powered ? format("%s%0.0f", cabin_rate >= 0 ? " " : "", cabin_rate) : "");
    return cabin_rate;
}

double write_landing_label(Element& window) {
    // Tests the same timer as write_altitude, so the label and the number it explains change over
    // together.
    set_text(window, ldg_alt_display_timer > 0 ? "LA" : "");
    return 0;
}

void add_later_pressurisation(GaugeDef& gauge) {
    // Numbers 202 to 205 lie between the start selector's last image, 201, and panel_lit at 206.
    gauge.elements[202] = string("cabin_alt", {900, 84, 84, 24}, 6, write_altitude);
    gauge.elements[203] = string("diff_press", {900, 24, 84, 24}, 6, write_differential);
    gauge.elements[204] = string("cabin_rate", {900, 54, 84, 24}, 6, write_cabin_rate);
    gauge.elements[205] = string("ldg_alt_label", {862, 84, 34, 24}, 2, write_landing_label);
    gauge.areas.push_back(area::repeating(area::control("ldg_alt_knob", {868, 132, 58, 58}, ldg_alt_knob_click)));
}

void add_classic_pressurisation(GaugeDef& gauge) {
    // These three follow the classic meters, which end at 216, and the backlight takes 220 after
    // them. ofv1 and ofv2 both read ofv_pos and so show the same value.
    gauge.elements[217] = meter("cabin_alt_target", {891, 226}, -2000, 14000, [] { return cabin_alt_target; });
    gauge.elements[218] = meter("ofv1", {870, 40}, 0, 100, [] { return ofv_pos; });
    gauge.elements[219] = meter("ofv2", {960, 40}, 0, 100, [] { return ofv_pos; });
    gauge.areas.push_back({"tgt_cabin_alt_knob",
                           {900, 292, 38, 38},
                           Cursor::Hand,
                           kMouseLeft | kMouseRight | kMouseRepeat,
                           tgt_cabin_alt_knob_area_click});
}

void serve(GaugeHeader& gauge, GaugeService service) {
    // Other services are ignored, and so are frames on which the flash counter is neither 0 nor 8;
    // a lamp or switch image may therefore change a few frames after its global does.
    if (service != GaugeService::PreDraw || !images_due()) return;
    // Left out during the lamp test, when the lamps from the tables are lit whatever their globals
    // say. It stands before apply_show_rules so that what it changes counts in the same pass.
    if (!lamp_test_lit()) lamps::light_engine_ice_lamps(lamps::write_on_change);
    apply_show_rules(gauge);
}

GaugeDef lower_overhead(bool classic) {
    // The count is the highest number plus one: 224 for elements 0 to 223, 221 for 0 to 220. It
    // has to be right before anything is added, as the direct writes below do not check their
    // index.
    GaugeDef gauge = blank_panel("OVHD_LOWER", kSize, classic ? 221 : 224);
    for (const SwitchRow& row : switches(classic)) add_switch(gauge, row);
    gauge.elements[20] = image("dc_bus_tie", {342, 372, 42, 62});
    gauge.elements[22] = image("ac_bus_tie", {385, 372, 42, 62});
    gauge.elements[67] = sprite("discharge_valve_knob", {980, 132, 58, 58}, {}, {}, [] { return 90.0; });
    add_lamps(gauge, classic);
    add_meters(gauge, classic ? 201 : 207);
    (classic ? add_classic_pressurisation : add_later_pressurisation)(gauge);
    add_lighting_and_test(gauge);
    // Takes the number left between two blocks: after the start selector's 199 on the classic
    // panel, and after the pressurisation label's 205 on the later one.
    gauge.elements[classic ? 200 : 206] = image("panel_lit", kPanel, [] { return emer_dc_powered != 0; });
    // back() is 223 or 220, so the backlight keeps the last place whatever the count. The string
    // is also the name of the panel knob's click area, so change the two together.
    gauge.elements.back() = image("backlight", kPanel, backlit_by("kv_oh_lit_text"));
    gauge.callback = serve;
    return gauge;
}

}  // namespace

GaugeDef ovhd_lower_gauge() { return lower_overhead(false); }
GaugeDef classic_ovhd_lower_gauge() { return lower_overhead(true); }

}  // namespace corvane
