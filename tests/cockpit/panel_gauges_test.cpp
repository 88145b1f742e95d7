// The cockpit's panel gauges as the host serves them, element by element.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <utility>

#include "autoflight/state.h"
#include "link/gauges.h"
#include "link/util.h"

namespace corvane {
namespace {

// The CAT 3 and AUTOLAND lamps (elements 7 and 8) light from below 1500 ft on; the third lamp beside them (9) belongs
// to the lamp test alone.
TEST(FlightAnnunciators, AutolandLampsLightFromTheApproachOn) {
    GaugeHeader& gauge = *make_linkage(nullptr, nullptr, {fltannuns_gauge}).gauges[0];
    const auto shown = [&](int element) {
        return !(NthListElement(gauge.elements, element)->image_flags & kImageHidden);
    };
    for (const auto& [mode, lit] :
         {std::pair{kAutolandArmed, false}, {kAutolandApproach, true}, {kAutolandFlare, true}}) {
        autoland_mode = mode;
        gauge.callback(&gauge, GaugeService::PreUpdate, 0);
        EXPECT_EQ(shown(7), lit) << mode;
        EXPECT_EQ(shown(8), lit) << mode;
        EXPECT_FALSE(shown(9)) << mode;
    }
}

// The 76 lamps of the warning panel lie row by row, each in a place of its own on the panel.
TEST(WarningPanel, EachLampHasItsOwnPlace) {
    const GaugeDef panel = annunciator_gauge();
    std::set<std::tuple<int, int>> corners;
    for (int element = 1; element <= 76; ++element) {
        const Box box = panel.elements.at(element).record.box;
        EXPECT_TRUE(corners.emplace(box.x, box.y).second) << element;
        EXPECT_LE(box.x + box.width, panel.size.width) << element;
        EXPECT_LE(box.y + box.height, panel.size.height) << element;
    }
}

// The cockpit's gauges, of both series.
// clang-format off
constexpr GaugeDef (*kPanels[])() = {
    altimeter_gauge, stby_altimeter_gauge, annunciator_gauge, classic_annunciator_gauge, attn_gauge, fltannuns_gauge,
    fltannuns_test_gauge, stallident_gauge, gearlights_gauge, glareshield_annuns_gauge, fgc_advise_gauge,
    status_annuns_gauge, landflapp_sapp_gauge, ma_light_gauge, at_light_gauge, audio_gauge, classic_audio_gauge,
    csp_gauge, clock_gauge, dhset_gauge, efis_ctrl_gauge, ehsi_gauge, l_aileron_gauge, r_aileron_gauge, flaps_gauge,
    eng_oil_gauge, brake_press_gauge, oat_gauge, hyd_press_gauge, hyd_qty_gauge, cabin_temp_gauge, duct_temp_gauge,
    press_diff_gauge, cabin_alt_gauge, ofv_gauge, fuel_gauge, fuel_temp_gauge, tr_amps_gauge, ac_amps_gauge,
    batt_amps_gauge, hz_gauge, vac_gauge, vdc_gauge, apu_rpm_gauge, apu_egt_gauge, lighting_panel_gauge,
    n1set1_gauge, n1set2_gauge, n1set3_gauge, n1set4_gauge, ovhd_lower_gauge, classic_ovhd_lower_gauge,
    ovhd_upper_gauge, classic_ovhd_upper_gauge, radio_gauge, comm1_gauge, comm1_window_gauge, comm2_window_gauge,
    comm1_stby_window_gauge, comm2_stby_window_gauge, navrad1_window_gauge, navrad2_window_gauge, adf1_window_gauge,
    adf2_window_gauge, xpndr_window_gauge, presztn_gauge, rdmi_gauge, lanric_stby_attitude_gauge, throttle_gauge,
    classic_throttle_gauge, gearlever_gauge
};
// clang-format on

// No picture, lamp, needle or window of a panel lies beyond the panel's edges.
TEST(PanelGauges, EveryElementLiesOnItsPanel) {
    for (const auto make : kPanels) {
        const GaugeDef gauge = make();
        for (const ElementDef& element : gauge.elements) {
            const Box box = element.record.box;
            EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= gauge.size.width &&
                        box.y + box.height <= gauge.size.height)
                << gauge.name << " " << element.name;
        }
    }
}

}  // namespace
}  // namespace corvane
