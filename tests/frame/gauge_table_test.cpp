// The gauges as the host installs them: name, default width and whether a gauge callback serves them.
#include <gtest/gtest.h>

#include "link/gauges.h"

namespace corvane {
namespace {

// One row pairs a gauge's factory with what its definition must hold. The row keeps the factory
// and not a finished gauge, so the gauge is built only while its row is being checked.
struct GaugeRow {
    // A plain function pointer: a factory fits here only if it takes no arguments and returns the
    // definition by value.
    GaugeDef (*make)();
    // The name must match exactly, underscores and capitals included. It also labels the failure
    // messages of the other two checks.
    const char* name;
    // Compared for equality with no tolerance, so changing a gauge's default width means changing
    // its row as well.
    int width_mm;
    bool has_callback;  // the others work through their element and mouse callbacks alone
};

// Builds the gauge of each row and compares three properties. The checks are EXPECT and not
// ASSERT, so one wrong gauge does not hide the rows after it, and a single run lists every
// mismatch.
void expect_gauges(std::initializer_list<GaugeRow> rows) {
    for (const GaugeRow& row : rows) {
        // The factory runs once per row, and all three checks look at the same definition.
        const GaugeDef gauge = row.make();
        // No label is needed here, since a mismatch prints both names.
        EXPECT_EQ(gauge.name, row.name);
        EXPECT_EQ(gauge.width_mm, row.width_mm) << row.name;
        // The cast asks only whether a callback is set. It is neither called nor identified, so
        // two gauges that exchanged their callbacks would still pass.
        EXPECT_EQ(static_cast<bool>(gauge.callback), row.has_callback) << row.name;
    }
}

// Covers the factories without the classic prefix. Rows are independent of each other, so their
// order carries no meaning.
TEST(GaugeTable, LaterSeries) {
    // For example, the HDG_KNOB row calls hdg_knob_gauge() and expects the name HDG_KNOB, a width
    // of 339 and a callback that is set. The widths here are 312, 313 or a value from 339 to 343,
    // and neighbouring buttons can differ by one, so copy a width from the gauge itself and not
    // from the row above. Nothing compares the number of rows with the number of gauges: a new
    // gauge is checked only once it has a row.
    expect_gauges({
        {server_gauge, "SERVER", 313, true},
        {eadi_gauge, "EADI", 312, true},
        {ehsi_gauge, "EHSI", 312, true},
        {l_aileron_gauge, "L_AILERON", 313, true},
        {r_aileron_gauge, "R_AILERON", 313, true},
        {eng_oil_gauge, "ENG_OIL", 313, true},
        {flaps_gauge, "FLAPS", 313, true},
        {oat_gauge, "OAT", 313, false},
        {brake_press_gauge, "BRAKE_PRESS", 313, true},
        {lanric_stby_attitude_gauge, "LANRIC_STBY_ATTITUDE", 313, true},
        {rdmi_gauge, "RDMI", 313, true},
        {xpndr_window_gauge, "XPNDR_WINDOW", 313, false},
        {trp_gauge, "TRP", 313, true},
        {hdg_knob_gauge, "HDG_KNOB", 339, true},
        {hdg_window_gauge, "HDG_WINDOW", 313, false},
        {hdg_button_gauge, "HDG_BUTTON", 341, true},
        {nav1_button_gauge, "NAV1_BUTTON", 339, true},
        {vs_button_gauge, "VS_BUTTON", 339, true},
        {alt_knob_gauge, "ALT_KNOB", 339, false},
        {lnav_button_gauge, "LNAV_BUTTON", 341, true},
        {vnav_button_gauge, "VNAV_BUTTON", 341, true},
        {clock_gauge, "CLOCK", 313, true},
        {vsi_tcas_gauge, "VSI_TCAS", 313, true},
        {press_diff_gauge, "PRESS_DIFF", 313, false},
        {apu_rpm_gauge, "APU_RPM", 313, false},
        {apu_egt_gauge, "APU_EGT", 313, false},
        {hyd_press_gauge, "HYD_PRESS", 313, true},
        {hyd_qty_gauge, "HYD_QTY", 313, true},
        {cabin_temp_gauge, "CABIN_TEMP", 313, false},
        {duct_temp_gauge, "DUCT_TEMP", 313, true},
        {fuel_gauge, "FUEL", 313, true},
        {fuel_temp_gauge, "FUEL_TEMP", 313, false},
        {tr_amps_gauge, "TR_AMPS", 313, true},
        {batt_amps_gauge, "BATT_AMPS", 313, false},
        {hz_gauge, "HZ", 313, false},
        {vac_gauge, "VAC", 313, false},
        {vdc_gauge, "VDC", 313, false},
        {ac_amps_gauge, "AC_AMPS", 313, true},
        {efis_ctrl_gauge, "EFIS_CTRL", 313, true},
        {comm1_gauge, "COMM1", 313, false},
        {util_gauge, "UTIL", 312, true},
        {past_gauge, "PAST", 312, true},
        {attn_gauge, "ATTN", 312, true},
        {fltannuns_gauge, "FLTANNUNS", 312, true},
        {fltannuns_test_gauge, "FLTANNUNS_TEST", 312, true},
        {stallident_gauge, "STALLIDENT", 312, true},
        {gearlights_gauge, "GEARLIGHTS", 312, true},
        {glareshield_annuns_gauge, "GLARESHIELD_ANNUNS", 312, true},
        {fgc_advise_gauge, "FGC_ADVISE", 312, true},
        {status_annuns_gauge, "STATUS_ANNUNS", 312, true},
        {n1set1_gauge, "N1SET1", 312, true},
        {n1set2_gauge, "N1SET2", 312, true},
        {n1set3_gauge, "N1SET3", 312, true},
        {n1set4_gauge, "N1SET4", 312, true},
        {landflapp_sapp_gauge, "LANDFLAPP_SAPP", 312, true},
        {dhset_gauge, "DHSET", 312, false},
        {ma_light_gauge, "MA_LIGHT", 312, true},
        {at_light_gauge, "AT_LIGHT", 312, true},
        {crs1_knob_gauge, "CRS1_KNOB", 339, true},
        {crs2_knob_gauge, "CRS2_KNOB", 339, true},
        {fd_switch_gauge, "FD_SWITCH", 343, true},
        {app_button_gauge, "APP_BUTTON", 342, true},
        {alt_button_gauge, "ALT_BUTTON", 343, true},
        {ovhd_lower_gauge, "OVHD_LOWER", 313, true},
        {ovhd_upper_gauge, "OVHD_UPPER", 313, true},
        {throttle_gauge, "THROTTLE", 313, true},
        {radio_gauge, "RADIO", 313, true},
        {annunciator_gauge, "ANNUNCIATOR", 313, true},
        {adf1_window_gauge, "ADF1_WINDOW", 313, false},
        {adf2_window_gauge, "ADF2_WINDOW", 313, false},
        {audio_gauge, "AUDIO", 313, true},
        {navrad1_window_gauge, "NAVRAD1_WINDOW", 313, false},
        {navrad2_window_gauge, "NAVRAD2_WINDOW", 313, false},
        {eicas_gauge, "EICAS", 313, true},
        {gearlever_gauge, "GEARLEVER", 312, true},
        {lighting_panel_gauge, "LIGHTING_PANEL", 312, true},
        {vorloc_button_gauge, "VORLOC_BUTTON", 339, true},
        {brake_temp_gauge, "BRAKE_TEMP", 313, true},
        {altimeter_gauge, "ALTIMETER", 312, true},
        {stby_altimeter_gauge, "STBY_ALTIMETER", 312, false},
        {alt_window_gauge, "ALT_WINDOW", 313, false},
        {vs_window_gauge, "VS_WINDOW", 313, false},
        {quad_gauge, "QUAD", 313, true},
        {gnlu_gauge, "GNLU", 312, true},
        {csp_gauge, "CSP", 313, true},
        {spd_button_gauge, "SPD_BUTTON", 340, true},
        {at_arm_gauge, "AT_ARM", 343, true},
        {presztn_gauge, "PRESZTN", 313, false},
        {vs_knob_gauge, "VS_KNOB", 339, true},
        {spd_window_gauge, "SPD_WINDOW", 313, false},
        {crs1_window_gauge, "CRS1_WINDOW", 313, false},
        {crs2_window_gauge, "CRS2_WINDOW", 313, false},
        {comm1_window_gauge, "COMM1_WINDOW", 313, false},
        {comm1_stby_window_gauge, "COMM1_STBY_WINDOW", 313, false},
        {comm2_window_gauge, "COMM2_WINDOW", 313, false},
        {comm2_stby_window_gauge, "COMM2_STBY_WINDOW", 313, false},
        {nav2_button_gauge, "NAV2_BUTTON", 339, true},
        {spd_knob_gauge, "SPD_KNOB", 340, true},
        {ias_mach_toggle_gauge, "IAS_MACH_TOGGLE", 340, false},
        {ap_bar_gauge, "AP_BAR", 339, true},
        {lvlch_button_gauge, "LVLCH_BUTTON", 340, true},
        {kvgp_button_gauge, "KVGP_BUTTON", 339, true},
        {toga_button_gauge, "TOGA_BUTTON", 340, false},
    });
    // The table has no column for mouse areas, so this is checked apart. The same gauge does have
    // a callback in its row above, so an empty area list does not mean an idle gauge.
    EXPECT_TRUE(at_light_gauge().areas.empty()) << "the autothrottle lamp takes no clicks";
}

// The classic series draws these panels its own way, under the same names.
TEST(GaugeTable, ClassicPanelsOfTheSameName) {
    // Each name here also stands in the table above with the same width, but comes from another
    // factory. ADF1_WINDOW is the one whose callback column differs: true here, false there.
    // Because failure messages print only the shared name, the name of the test tells which series
    // is wrong.
    expect_gauges({
        {classic_radio_gauge, "RADIO", 313, true},
        {classic_audio_gauge, "AUDIO", 313, true},
        // Unlike its later namesake, it takes the on-screen mark off the display drawn last.
        {classic_adf1_window_gauge, "ADF1_WINDOW", 313, true},
        {classic_adf2_window_gauge, "ADF2_WINDOW", 313, false},
        {classic_navrad1_window_gauge, "NAVRAD1_WINDOW", 313, false},
        {classic_navrad2_window_gauge, "NAVRAD2_WINDOW", 313, false},
        {classic_brake_temp_gauge, "BRAKE_TEMP", 313, true},
        {classic_ovhd_lower_gauge, "OVHD_LOWER", 313, true},
        {classic_ovhd_upper_gauge, "OVHD_UPPER", 313, true},
        {classic_eicas_gauge, "EICAS", 313, true},
        {classic_throttle_gauge, "THROTTLE", 313, true},
        {classic_annunciator_gauge, "ANNUNCIATOR", 313, true},
    });
}

}  // namespace
}  // namespace corvane
