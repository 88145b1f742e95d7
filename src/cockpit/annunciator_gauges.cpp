// The gauges that show the warning and flight lamps, with the attention getters and the buttons among them.
#include <utility>

#include "autoflight/state.h"
#include "base/text.h"
#include "cockpit/annunciators.h"
#include "cockpit/control.h"
#include "cockpit/instrument_state.h"
#include "cockpit/lamp_state.h"
#include "cockpit/main_panel_controls.h"
#include "cockpit/switch_state.h"
#include "link/config.h"
#include "link/gauges.h"
#include "link/sim_vars.h"
#include "link/util.h"

namespace corvane {
namespace {

using element::kAmber, element::kBlue, element::kGreen, element::kRed, element::kWhite;

// Builds the lamp gauges, from single lights to the warning panels, out of rules that read lamp
// states computed elsewhere and, for a few lamps, the simulator or the autoland mode directly.
// Grid gauges are first filled with spare lamps, some of which are then replaced by captioned ones
// at the same index. The callbacks apply the show rules on one chosen service, and two of them do
// extra work around that step. The main lamp test is mixed into the rules built by tested_lamp and
// does not touch the lamp states themselves.
constexpr int kAnnunciatorWindow = 5009;
constexpr int kGearInTransit = 1, kGearDown = 2;
// The host's default widths of the glareshield and centre-panel lamps and of the warning panel.
constexpr int kLampWidthMm = 312, kPanelWidthMm = 313;

// The test needs the emergency DC bus: pressing the button with that bus dead lights none of the
// tested lamps.
bool under_test() { return emer_dc_powered && annun_main_test == 1; }

// Suits lamps whose state is 0 or 1; a state of 2, as the gear lamps use for down, does not count
// as lit.
ShowRule lit(const int& lamp) { return at_position(lamp, 1); }

// A lamp that the main test lights too; without a rule, nothing else does.
ElementDef tested_lamp(std::string name, Box box, uint32_t color, ShowRule rule = {}) {
    // The rule is checked for being empty before it is called, since a spare lamp has none and
    // calling an empty function would throw.
    return element::lamp(std::move(name), box, color,
                         [rule = std::move(rule)] { return under_test() || (rule && rule()); });
}

// `element` is the lamp's number on the grid, counted from 1 along each row, and also its index in
// the gauge's element list. An empty `rule` leaves the lamp to the test alone.
struct Caption {
    int element;
    const char* name;
    uint32_t color;
    ShowRule rule;
};

struct Grid {
    int columns, rows;
    PixelSize cell;
};

// Lamps 1 to `count`, row by row. Those without a caption are spare.
GaugeDef lamp_grid(const char* name, Grid grid, int count, std::initializer_list<Caption> captions) {
    // The lamp is inset by one pixel on each side of its cell. On the warning panel, with 4
    // columns of 63 by 26, lamp 17 falls in column 0 of row 4, which gives x 1, y 105 and a size
    // of 61 by 24.
    const auto cell = [&](int element) -> Box {
        const int column = (element - 1) % grid.columns, row = (element - 1) / grid.columns;
        return {column * grid.cell.width + 1, row * grid.cell.height + 1, grid.cell.width - 2, grid.cell.height - 2};
    };
    const PixelSize size{grid.columns * grid.cell.width, grid.rows * grid.cell.height};
    // The background takes index 0, which is what lets lamp numbers serve as indices without an
    // offset.
    GaugeDef gauge{name, kLampWidthMm, size, {element::image("background", {0, 0, size.width, size.height})}};
    // The spares come first so that an element exists at every index from 1 to `count` before
    // captions are placed.
    for (int n = 1; n <= count; ++n) gauge.elements.push_back(tested_lamp(format("spare_%d", n), cell(n), kAmber));
    for (const Caption& caption : captions) {
        // The caption replaces the spare. Its number must lie within 1 to `count`: 0 would
        // overwrite the background, and a larger one would index past the end. If a number occurs
        // twice, the later caption wins.
        gauge.elements[caption.element] = tested_lamp(caption.name, cell(caption.element), caption.color, caption.rule);
    }
    // This is the default; a caller that needs another service or extra steps overwrites it on the
    // returned gauge.
    gauge.callback = show_rules_on(GaugeService::PreUpdate);
    return gauge;
}

GaugeDef warning_panel(std::initializer_list<Caption> captions) {
    // The count has to match the grid, 4 * 19 = 76, or the last row would be left partly without
    // lamps. The panel measures 252 by 494 pixels.
    GaugeDef gauge = lamp_grid("ANNUNCIATOR", {4, 19, {63, 26}}, 76, captions);
    gauge.width_mm = kPanelWidthMm;
    gauge.areas = {area::popup("popup", {66, 185, 120, 120}, [] { return kAnnunciatorWindow; })};
    gauge.callback = show_rules_on(GaugeService::PreDraw);
    return gauge;
}

bool wing_not_deiced() {
    // The flap angle must be exactly 18, so the lamp stays dark while the flaps pass through other
    // angles. Turning on either the outer or the inner wing anti-ice puts it out.
    return emer_dc_powered && fsv.flaps_angle() == 18.0 && outer_wing_anti_ice_switch == 0 &&
           inner_wing_anti_ice_switch == 0;
}

bool parking_brake_on() { return emer_dc_powered && fsv.parking_brake() != 0; }
// The comparison takes in the modes after the approach too, such as the flare, so the lamps do not
// drop out as the landing proceeds.
bool autoland_engaged() { return autoland_mode >= kAutolandApproach; }

// Only the test lights the third autoland lamp, and an autoland under way does not put it out.
void show_flight_annunciators(GaugeHeader& gauge, GaugeService service) {
    // This is the lamp's number in the FLTANNUNS grid, where it has no caption. Giving number 9 a
    // caption, or moving the captions around it, means changing this constant as well.
    constexpr int kAutolandSpare = 9;
    if (service != GaugeService::PreUpdate) return;
    // This has to be read before the rules are applied, because the lamp's own rule hides it as
    // soon as the test ends.
    const bool was_shown = !(NthListElement(gauge.elements, kAutolandSpare)->image_flags & kImageHidden);
    apply_show_rules(gauge);
    // An autoland alone does not light the lamp; it only carries on one that the test has lit. On
    // the first pass with the autoland no longer engaged, the rule's result stands and the lamp
    // goes out.
    if (was_shown && autoland_engaged()) set_element_shown(gauge, kAutolandSpare, true);
}

ShowRule attention_getter(const int& state) {
    // These lamps answer to the overhead test, not the main one, and that test lights them
    // steadily and without asking for power. In normal use both follow the same flash_on, so they
    // blink together.
    return [&state] { return annun_ovhd_test == 1 || (emer_dc_powered && state == 1 && lamps::flash_on()); };
}

void show_landing_modes(GaugeHeader& gauge, GaugeService service) {
    if (service != GaugeService::PreUpdate) return;
    // Touching down cancels the reduced flap. Doing it before the rules are applied lets the lamps
    // change in the same pass.
    if (landing_flap_select == 24 && fsv.on_ground()) landing_flap_select = 33;
    apply_show_rules(gauge);
}

GaugeDef single_light(const char* name, const char* lamp_name, const int& lamp) {
    // One box serves as gauge size, background and lamp. The lamp is a plain one, so the main test
    // does not light it.
    constexpr Box kBox{0, 0, 28, 20};
    return {
        .name = name,
        .width_mm = kLampWidthMm,
        .size = {kBox.width, kBox.height},
        .elements = {element::image("background", kBox), element::lamp(lamp_name, kBox, kGreen, lit(lamp))},
        .callback = show_rules_on(GaugeService::PreDraw),
    };
}

}  // namespace

GaugeDef annunciator_gauge() {
    // Lamps 17 to 20 fill the fifth row and 21 to 24 the sixth, one column for each engine number.
    // Numbers left out of the list remain spares that only the test lights.
    return warning_panel({
        {17, "oil1_lo", kRed, lit(mws_annun_oil1_lo)},
        {18, "oil2_lo", kRed, lit(mws_annun_oil2_lo)},
        {19, "oil3_lo", kRed, lit(mws_annun_oil3_lo)},
        {20, "oil4_lo", kRed, lit(mws_annun_oil4_lo)},
        {21, "fuel1_lo", kAmber, powered_lamp(mws_annun_fuel1_lo)},
        {22, "fuel2_lo", kAmber, powered_lamp(mws_annun_fuel2_lo)},
        {23, "fuel3_lo", kAmber, powered_lamp(mws_annun_fuel3_lo)},
        {24, "fuel4_lo", kAmber, powered_lamp(mws_annun_fuel4_lo)},
        {37, "config", kRed, lit(mws_annun_config)},
        {43, "apu", kAmber, lit(mws_annun_apu)},
        {45, "antiskid", kAmber, lit(mws_annun_antiskid)},
        {47, "ice_prot", kAmber, lit(mws_annun_ice_prot)},
        {48, "air_cond", kAmber, lit(mws_annun_air_cond)},
        {49, "hyd", kAmber, lit(mws_annun_hyd)},
        {50, "fuel", kAmber, lit(mws_annun_fuel)},
        {51, "elect", kAmber, lit(mws_annun_elect)},
        {54, "cab_door_not_shut", kAmber, lit(mws_annun_cab_door_not_shut)},
        {55, "wing_not_deiced", kAmber, wing_not_deiced},
        {57, "rddr_vlv", kAmber, lit(mws_annun_rddr_vlv)},
        {58, "lift_splr", kAmber, lit(mws_annun_lift_splr)},
        {62, "lwr_door_not_shut", kAmber, lit(mws_annun_lwr_door_not_shut)},
        {63, "emrg_lts_not_armed", kAmber, lit(mws_annun_emrg_lts_not_armed)},
        {70, "park_brk_on", kWhite, parking_brake_on},
    });
}

// The classic series has no centre status panel; its lamps are on this one.
GaugeDef classic_annunciator_gauge() {
    // The same states sit at other numbers here: the apu lamp is 19, third in the fifth row, but
    // 43, third in the eleventh row, on the other panel. A lamp added to one panel therefore needs
    // its own number on the other.
    return warning_panel({
        {19, "apu", kAmber, lit(mws_annun_apu)},
        {21, "oil1_lo", kRed, lit(mws_annun_oil1_lo)},
        {22, "oil2_lo", kRed, lit(mws_annun_oil2_lo)},
        {23, "oil3_lo", kRed, lit(mws_annun_oil3_lo)},
        {24, "oil4_lo", kRed, lit(mws_annun_oil4_lo)},
        {25, "fuel1_lo", kAmber, powered_lamp(mws_annun_fuel1_lo)},
        {26, "fuel2_lo", kAmber, powered_lamp(mws_annun_fuel2_lo)},
        {27, "fuel3_lo", kAmber, powered_lamp(mws_annun_fuel3_lo)},
        {28, "fuel4_lo", kAmber, powered_lamp(mws_annun_fuel4_lo)},
        {37, "config", kRed, lit(mws_annun_config)},
        {39, "wing_not_deiced", kAmber, wing_not_deiced},
        {41, "antiskid", kAmber, lit(mws_annun_antiskid)},
        {43, "ice_prot", kAmber, lit(mws_annun_ice_prot)},
        {44, "air_cond", kAmber, lit(mws_annun_air_cond)},
        {45, "hyd", kAmber, lit(mws_annun_hyd)},
        {46, "fuel", kAmber, lit(mws_annun_fuel)},
        {47, "elect", kAmber, lit(mws_annun_elect)},
        {53, "rddr_vlv", kAmber, lit(mws_annun_rddr_vlv)},
        {54, "lift_splr", kAmber, lit(mws_annun_lift_splr)},
        {55, "cab_door_not_shut", kAmber, lit(mws_annun_cab_door_not_shut)},
        {58, "emrg_lts_not_armed", kAmber, lit(mws_annun_emrg_lts_not_armed)},
        {63, "cab_door_open", kAmber, lit(mws_annun_cab_door_not_shut)},
        {66, "fuel_feed_open", kWhite, powered_lamp(csp_annun_fuel_feed_open)},
        {67, "park_brk_on", kWhite, parking_brake_on},
        {70, "fuel_xfer", kGreen, powered_lamp(csp_annun_fuel_xfer)},
        {71, "brk_fans_sel_on_gnd", kGreen, powered_lamp(csp_annun_brk_fans_sel_on_gnd)},
        {72, "scrnheat_off", kWhite, powered_lamp(csp_annun_scrnheat_off)},
        {73, "ext_pwr_avail", kGreen, lit(ext_pwr_avail)},
        {75, "eng_a_ice_on", kGreen, powered_lamp(csp_annun_eng_ign_a_ice_on)},
        {76, "wingtail_a_ice_on", kGreen, powered_lamp(csp_annun_wingtail_a_ice_on)},
    });
}

GaugeDef attn_gauge() {
    // Each box is used for both the lamp and its button, so the place to click moves with the
    // picture.
    constexpr Box kWarning{4, 4, 27, 27}, kCaution{4, 50, 27, 27};
    return {
        .name = "ATTN",
        .width_mm = kLampWidthMm,
        .size = {35, 81},
        .elements =
            {
                element::image("background", {0, 0, 35, 81}),
                element::lamp("caution", kCaution, kAmber, attention_getter(caution_lit)),
                element::lamp("warning", kWarning, kRed, attention_getter(warning_lit)),
            },
        .areas =
            {
                area::button("attngettr_red_button", kWarning, attngettr_red_button_click),
                area::button("attngettr_yellow_button", kCaution, attngettr_yellow_button_click),
            },
        .callback = show_rules_on(GaugeService::PreUpdate),
    };
}

GaugeDef fltannuns_gauge() {
    // Numbers 1, 4 and 9 are without captions. The two autoland captions read the mode itself and
    // not annun_flt_cat3, so they need not wait for the next lamp pass.
    GaugeDef gauge = lamp_grid("FLTANNUNS", {11, 1, {50, 24}}, 11,
                               {
                                   {2, "ap", kRed, lit(annun_flt_ap)},
                                   {3, "at", kRed, lit(annun_flt_at)},
                                   {5, "airbrk", kWhite, lit(annun_flt_airbrk)},
                                   {6, "yd", kAmber, lit(annun_flt_yd)},
                                   {7, "cat3", kGreen, autoland_engaged},
                                   {8, "autoland", kGreen, autoland_engaged},
                                   {10, "splr_y", kGreen, lit(annun_flt_splr_y)},
                                   {11, "splr_g", kGreen, lit(annun_flt_splr_g)},
                               });
    // The grid's own callback only applies the rules; this one adds the handling of lamp 9.
    gauge.callback = show_flight_annunciators;
    return gauge;
}

GaugeDef fltannuns_test_gauge() {
    constexpr Box kButton{0, 0, 20, 20};
    return {
        .name = "FLTANNUNS_TEST",
        .width_mm = kLampWidthMm,
        .size = {kButton.width, kButton.height},
        .elements = {element::image("background", kButton)},
        .areas = {area::button("main_test_button", kButton, main_test_button_click)},
        // The button has nothing to show: the host still serves it like its neighbours.
        .callback = [](GaugeHeader&, GaugeService) {},
    };
}

// The empty rule means that nothing but the main test lights this lamp.
GaugeDef stallident_gauge() { return lamp_grid("STALLIDENT", {1, 1, {40, 28}}, 1, {{1, "stall_ident", kRed, {}}}); }

GaugeDef gearlights_gauge() {
    // Both lamps of a gear read one state, which is 1 in transit and 2 when down, so outside the
    // test at most one of the pair is lit and any other value leaves both dark.
    const auto down = [](const char* name, int x, const int& gear) {
        return tested_lamp(name, {x, 26, 42, 22}, kGreen, at_position(gear, kGearDown));
    };
    const auto in_transit = [](const char* name, int x, const int& gear) {
        return tested_lamp(name, {x, 2, 42, 22}, kRed, at_position(gear, kGearInTransit));
    };
    return {
        .name = "GEARLIGHTS",
        .width_mm = kLampWidthMm,
        .size = {134, 50},
        .elements =
            {
                element::image("background", {0, 0, 134, 50}),
                down("left_down", 2, annun_left_gear),
                in_transit("left_transit", 2, annun_left_gear),
                down("nose_down", 46, annun_nose_gear),
                in_transit("nose_transit", 46, annun_nose_gear),
                down("right_down", 90, annun_right_gear),
                in_transit("right_transit", 90, annun_right_gear),
            },
        .callback = show_rules_on(GaugeService::PreUpdate),
    };
}

GaugeDef glareshield_annuns_gauge() {
    // Numbers run along the rows: pull_up and lifsplr are on top, grndprox and flare below them.
    return lamp_grid("GLARESHIELD_ANNUNS", {2, 2, {50, 24}}, 4,
                     {
                         {1, "pull_up", kRed, lit(annun_glareshield_pull_up)},
                         {2, "lifsplr", kAmber, lit(annun_glareshield_lifsplr)},
                         {3, "grndprox", kAmber, lit(annun_glareshield_grndprox)},
                         {4, "flare", kBlue, lit(annun_glareshield_flare)},
                     });
}

GaugeDef fgc_advise_gauge() {
    // The yaw damper lamp is at the lower left and shares its state with the one on FLTANNUNS, so
    // the two agree. The other three are spares.
    return lamp_grid("FGC_ADVISE", {2, 2, {44, 24}}, 4, {{3, "yd", kAmber, lit(annun_flt_yd)}});
}

GaugeDef status_annuns_gauge() {
    // This reads the simulator at each evaluation and does not depend on a bus; only the test
    // needs power.
    const auto stalling = [] { return fsv.stall_warning() != 0; };
    return lamp_grid("STATUS_ANNUNS", {1, 4, {50, 24}}, 4, {{1, "stall", kRed, stalling}});
}

GaugeDef landflapp_sapp_gauge() {
    // Matches the value that steep_approach_lamp gives once the aircraft is set up; the two must
    // change together.
    constexpr int kConfigured = 2;
    const auto flap_24 = [] { return emer_dc_powered && landing_flap_select == 24; };
    // Any value other than 24 counts as 33, as in light_landing_mode_lamps, so with power exactly
    // one of the two flap lamps is lit outside the test.
    const auto flap_33 = [] { return emer_dc_powered && landing_flap_select != 24; };
    // A press changes sapp_selected at once, while annun_s_app follows on a later lamp pass.
    // Testing for "not configured" instead of for 1 lights the lamp without that delay.
    const auto selected = [] { return emer_dc_powered && sapp_selected == 1 && annun_s_app != kConfigured; };
    const auto configured = [] { return emer_dc_powered && sapp_selected == 1 && annun_s_app == kConfigured; };
    return {
        .name = "LANDFLAPP_SAPP",
        .width_mm = kLampWidthMm,
        .size = {28, 57},
        .elements =
            {
                element::image("background", {0, 0, 28, 57}),
                tested_lamp("flap_24", {0, 0, 28, 14}, kWhite, flap_24),
                tested_lamp("flap_33", {0, 14, 28, 14}, kGreen, flap_33),
                tested_lamp("s_app_selected", {0, 29, 28, 14}, kWhite, selected),
                tested_lamp("s_app_configured", {0, 43, 28, 14}, kGreen, configured),
            },
        .areas =
            {
                area::button("annun_landflapp", {0, 0, 28, 28}, annun_landflapp_click),
                area::button("annun_s_app", {0, 29, 28, 28}, annun_s_app_click),
            },
        .callback = show_landing_modes,
    };
}

// Both lights show states written by light_flight_lamps, which already include the power check, so
// the rules here need none.
GaugeDef ma_light_gauge() { return single_light("MA_LIGHT", "ma", ma_light); }
GaugeDef at_light_gauge() { return single_light("AT_LIGHT", "at", at_light); }

}  // namespace corvane
