// The diagnostics page: the state of the systems and of the autoflight at a glance, with or without power.
#include "autoflight/state.h"
#include "base/text.h"
#include "cockpit/state.h"
#include "displays/render.h"
#include "displays/small_display.h"
#include "fms/guidance_state.h"
#include "link/gauges.h"
#include "link/sim_vars.h"
#include "link/state.h"

namespace corvane {
namespace {

// Paints a text page of live state values in a 330 by 310 design space. The host's services reach
// util_gauge_callback, which gives serve_display a lambda that renders with the one surface kept
// here. DrawUtil sets the design space, then fills two columns and rules lines between groups of
// rows. The values are read from the shared state variables and fsv as they stand at each draw;
// the page changes none of them.
constexpr int kUtilWidth = 330, kUtilHeight = 310;
constexpr Color kYellow = 0xFFFFFF00;

// Has static storage, so the same surface is handed to render_util on every redraw instead of a
// new one each time.
DisplaySurface util_surface{};

// Both columns print through here, so a change of font, size or colour applies to the whole page.
void print(Canvas& canvas, int x, int y, std::string_view text) { canvas.text({"Arial", 14}, kYellow, x, y, text); }

void draw_left_column(Canvas& canvas) {
    // Rows are 15 units apart for 14-unit text. The twentieth starts at 285; another at 300 would
    // have only 10 units of the page left.
    const auto line = [&](int y, std::string_view text) { print(canvas, 0, y, text); };
    line(0, format("BATT=%d", batt_on));
    line(15, format("APU_GEN=%d", apu_gen_online));
    line(30, format("GEN1=%d", gen1_online));
    line(45, format("GEN4=%d", gen4_online));
    line(60, format("EXT_AC=%d", ext_pwr_online));
    line(75, format("AC1=%d", ac1_powered));
    line(90, format("AC2=%d", ac2_powered));
    line(105, format("DC1=%d", dc1_powered));
    line(120, format("DC2=%d", dc2_powered));
    line(135, format("ESS_AC=%d", ess_ac_powered));
    line(150, format("ESS_DC=%d", ess_dc_powered));
    line(165, format("EMER_AC=%d", emer_ac_powered));
    line(180, format("EMER_DC=%d", emer_dc_powered));
    line(195, format("STBY_INV=%d", stby_inv_online));
    line(210, format("AC_PWR=%d", power_source));
    line(225, format("STBY_GEN=%d", stby_gen_online));
    line(240, format("toc_reached=%d", toc));
    line(255, format("tod_reached=%d", tod));
    line(270, format("cross_at_elev=%.0f", cross_at_elev));
    line(285, format("target_ias=%.0f", target_ias));
}

void draw_right_column(Canvas& canvas) {
    const auto line = [&](int y, std::string_view text) { print(canvas, 170, y, text); };
    line(0, format("AIR1=%d", eng1_bleed_on));
    line(15, format("AIR2=%d", eng2_bleed_on));
    line(30, format("AIR3=%d", eng3_bleed_on));
    line(45, format("AIR4=%d", eng4_bleed_on));
    line(60, format("APU_AIR=%d", apu_bleed_on));
    line(75, format("thrust_hold=%d", thrust_hold));
    line(90, format("att_hold()=%.0f", fsv.att_hold()));
    // Three values share this row, so it starts 10 units left of the column to gain width.
    print(canvas, 160, 106, format("V1=%d/VR=%d/V2=%d", v1, vr, v2));
    line(120, format("l_etry_drs_anun=%d", l_entry_doors_anun));
    line(135, format("loc_hold()=%d", fsv.loc_hold()));
    line(150, format("app_hold()=%.0f", fsv.app_hold()));
    line(165, format("ap_pitch_hold=%d", ap_pitch_hold));
    line(180, format("ap_bank_hold=%d", ap_bank_hold));
    line(195, format("flch=%d", flch));
    // Subtracting from 0 instead of negating makes an exact zero print as 0.00 and not -0.00. A
    // held value of -2.5 prints as 2.50.
    line(210, format("ap_pth_hld_v=%.2f", 0 - ap_pitch_hold_val));  // nose up positive
    line(225, format("spd_md_sel=%d", speed_mode_select));
    line(240, format("fsv.flaps_angle()=%.1f", fsv.flaps_angle()));
    line(255, format("app_mode=%d", app_mode));
    line(270, format("tcas_ptr=%d", tcas_ptr));
}

void util_gauge_callback(GaugeHeader& gauge, GaugeService service) {
    serve_display(gauge, service,
                  [](DeviceContext context, PixelSize size) { render_util(util_surface, context, size); });
}

}  // namespace

void DrawUtil(const DisplaySurface& surface, Canvas& canvas) {
    canvas.set_design_space(surface, kUtilWidth, kUtilHeight);
    draw_left_column(canvas);
    draw_right_column(canvas);
    constexpr Pen kSeparator{kYellow, 2};
    // The lines lie one unit above a row, at 74 for the row at 75 and at 194 for the row at 195,
    // so they move with the rows if the spacing changes.
    canvas.line(kSeparator, 0, 74, 100, 74);
    canvas.line(kSeparator, 0, 194, 100, 194);
    canvas.line(kSeparator, 150, 74, 200, 74);
}

GaugeDef util_gauge() {
    constexpr Box kFace{0, 0, kUtilWidth, kUtilHeight};
    return {"UTIL",
            312,
            {kUtilWidth, kUtilHeight},
            {element::image("background", kFace), element::drawing("screen", kFace)},
            {area::button("util_mouse", {0, 0, 100, 100}, [] {})},
            util_gauge_callback};
}

}  // namespace corvane
