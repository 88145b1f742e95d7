// The lamp pass and its tests, the flight and status lamps, and the landing-mode buttons.
#include "cockpit/annunciators.h"

#include "autoflight/performance.h"
#include "autoflight/state.h"
#include "cockpit/instrument_state.h"
#include "cockpit/lamp_state.h"
#include "cockpit/main_panel_controls.h"
#include "cockpit/switch_state.h"
#include "cockpit/systems.h"
#include "cockpit/systems_steps.h"
#include "fms/samples.h"
#include "link/sim_vars.h"
#include "sound/state.h"

namespace corvane {
namespace lamps {
namespace {

// Computes lamp states from switches, timers, simulator values and modes, and writes each one to
// its named variable. UpdateAnnunciators counts down the test timers on every call but runs the
// lamp pass only on every sixth count of global_flash_ctr. Within the pass the glareshield lamps
// come before the lift spoiler lamps they depend on, so they use the spoiler states of the pass
// before. The button handlers change the selections between passes, and the next pass turns these
// into lamps.
constexpr double kAirbrakeOut = 1000, kLiftSpoilersOut = 12000, kGearDown = 16000;  // of 16383
constexpr double kSpoilerPressure = 200;                                            // psi

bool spoilers_beyond(double position) {
    // Both sides must be out; a spoiler raised on one wing only does not count.
    return fsv.spoiler_left_pos() > position && fsv.spoiler_right_pos() > position;
}

void light_glareshield_lamps() {
    // The limits are exclusive, so at exactly 33 or 90 the lamp is dark. In between, it lights
    // only if neither the yellow nor the green spoiler lamp was lit on the last pass.
    const bool rolling_out = fsv.on_ground() && airborne_latch == 1 && fms_ground_speed > 33 && fms_ground_speed < 90;
    write_every_pass({"annun_glareshield_pull_up", annun_glareshield_pull_up}, pull_up_lamp_count > 0);
    write_every_pass({"annun_glareshield_lifsplr", annun_glareshield_lifsplr},
                     rolling_out && !annun_flt_splr_y && !annun_flt_splr_g);
    write_every_pass({"annun_glareshield_grndprox", annun_glareshield_grndprox}, gpws_lamp_count > 0);
    write_every_pass({"annun_glareshield_flare", annun_glareshield_flare}, autoland_mode >= kAutolandFlare);
}

void light_flight_annunciators() {
    write_every_pass({"annun_flt_ap", annun_flt_ap}, emer_dc_powered && ap_disc_lamp_timer > 0);
    write_every_pass({"annun_flt_at", annun_flt_at}, emer_dc_powered && at_disc_lamp_timer > 0);
    write_every_pass({"annun_flt_airbrk", annun_flt_airbrk}, emer_dc_powered && spoilers_beyond(kAirbrakeOut));
    // Losing the DC 1 bus lights the lamp as surely as switching the damper off, provided the
    // emergency bus still has power.
    write_every_pass({"annun_flt_yd", annun_flt_yd}, emer_dc_powered && (yaw_damper_switch == 0 || !dc1_powered));
    write_every_pass({"annun_flt_cat3", annun_flt_cat3}, autoland_mode >= kAutolandApproach);
    // The second variable copies the state just stored by the line above, so it has to come after
    // it.
    write_named_var("annun_flt_autoland", annun_flt_cat3);
}

void light_brake_fans_lamp() {
    constexpr int kOff = 0, kOn = 1, kAutomatic = 3;
    const Lamp lamp{"csp_annun_brk_fans_sel_on_gnd", csp_annun_brk_fans_sel_on_gnd};
    // The switch values 0 and 1 are written as the lamp state directly. At a position that is none
    // of the three named here, the lamp keeps its last state.
    if (brake_fans_switch == kOff || brake_fans_switch == kOn) write_every_pass(lamp, brake_fans_switch);
    if (brake_fans_switch == kAutomatic) write_every_pass(lamp, fsv.on_ground() != 0);
}

void light_centre_panel_lamps() {
    write_every_pass({"csp_annun_autosplr", csp_annun_autosplr}, auto_splr_switch == 0);
    write_every_pass({"csp_annun_fuel_feed_open", csp_annun_fuel_feed_open},
                     fuel_l_common_feed_switch == 0 || fuel_r_common_feed_switch == 0 || fuel_xfeed_switch == 0);
    write_every_pass({"csp_annun_fuel_xfer", csp_annun_fuel_xfer}, annun_fuel_xfer_l_tank);
    write_every_pass({"csp_annun_scrnheat_off", csp_annun_scrnheat_off},
                     l_screen_heat_switch == 0 && r_screen_heat_switch == 0);
    write_every_pass({"csp_annun_air_sel_on_gnd", csp_annun_air_sel_on_gnd},
                     fsv.on_ground() && (eng_air_1_switch == 1 || eng_air_2_switch == 1 || eng_air_3_switch == 1));
    light_brake_fans_lamp();
    write_every_pass({"csp_annun_eng_ign_on", csp_annun_eng_ign_on}, cont_ign_a_switch == 1 || cont_ign_b_switch == 1);
    write_every_pass({"csp_annun_eng_ign_a_ice_on", csp_annun_eng_ign_a_ice_on},
                     eng1_anti_ice_switch == 1 || eng2_anti_ice_switch == 1 || eng3_anti_ice_switch == 1 ||
                         eng4_anti_ice_switch == 1);
    write_every_pass({"csp_annun_wingtail_a_ice_on", csp_annun_wingtail_a_ice_on},
                     inner_wing_anti_ice_switch == 1 || tail_anti_ice_switch == 1 || outer_wing_anti_ice_switch == 1);
}

void light_lift_spoiler_lamps() {
    // Deployed means on the ground with both sides beyond 12000 of 16383, about 73 percent. Each
    // lamp then also needs its own switch at 1 and more than 200 psi in its system.
    const bool deployed = emer_dc_powered && fsv.on_ground() && spoilers_beyond(kLiftSpoilersOut);
    write_every_pass({"annun_flt_splr_y", annun_flt_splr_y},
                     deployed && yellow_lift_splr_switch == 1 && yellow_hyd_press_val > kSpoilerPressure);
    write_every_pass({"annun_flt_splr_g", annun_flt_splr_g},
                     deployed && green_lift_splr_switch == 1 && green_hyd_press_val > kSpoilerPressure);
}

int steep_approach_lamp() {
    constexpr int kDark = 0, kSelected = 1, kConfigured = 2;
    if (sapp_selected != 1) return kDark;
    // Flaps at 30 or more, the left gear beyond 16000 and the aircraft in the air give 2. When one
    // of these fails, as at touchdown, the lamp falls back to 1.
    return fsv.flaps_angle() >= 30 && fsv.gear_l_pos() > kGearDown && !fsv.on_ground() ? kConfigured : kSelected;
}

void light_landing_mode_lamps() {
    const int flap = landing_flap_select == 24 ? 24 : 33;
    write_every_pass({"annun_s_app", annun_s_app}, emer_dc_powered ? steep_approach_lamp() : 0);
    write_every_pass({"annun_landflapp", annun_landflapp}, emer_dc_powered ? flap : 0);
}

}  // namespace

void light_flight_lamps() {
    light_glareshield_lamps();
    light_flight_annunciators();
    write_every_pass({"annun_ext_ac_pwr_avail", annun_ext_ac_pwr_avail}, ext_pwr_avail);
    write_every_pass({"annun_irs1_nav_off", annun_irs1_nav_off}, irs1);
    write_every_pass({"annun_irs2_nav_off", annun_irs2_nav_off}, irs2);
    write_every_pass({"at_light", at_light}, panel_power() && fsv.at_arm() != 0);
    write_every_pass({"ma_light", ma_light}, panel_power() && fsv.fd_active() != 0);
}

void light_status_lamps() {
    light_centre_panel_lamps();
    light_lift_spoiler_lamps();
    light_landing_mode_lamps();
}

}  // namespace lamps

void UpdateAnnunciators() {
    using namespace lamps;
    // The timers run ahead of the early return below, so a test's length does not depend on the
    // slower lamp pass.
    if (systems::count_down(ovhd_test_timer)) write_every_pass({"annun_ovhd_test", annun_ovhd_test}, 0);
    if (systems::count_down(main_test_timer)) write_every_pass({"annun_main_test", annun_main_test}, 0);
    if (global_flash_ctr % 6 != 0) return;
    light_system_lamps();
    light_flight_lamps();
    run_warning_system();
    light_status_lamps();
}

void main_test_button_click() {
    // Each press sets the full time again, so pressing during a test prolongs it. The state is
    // written at once so that the gauges need not wait for a pass.
    main_test_timer = kLampTestFrames;
    lamps::write_every_pass({"annun_main_test", annun_main_test}, 1);
}

// The reduced landing flap can only be chosen in the air, and not for a steep approach.
void annun_landflapp_click() {
    const bool reduce = landing_flap_select == 33 && !fsv.on_ground() && sapp_selected == 0;
    // The button toggles, and whenever the reduction is not allowed it goes to 33. Thus 24 always
    // leads to 33.
    landing_flap_select = reduce ? 24 : 33;
    write_named_var("annun_landflapp", annun_landflapp);
    CalcVspeeds();
}

void annun_s_app_click() {
    // The comparison yields 1 from 0 and 0 from anything else.
    sapp_selected = sapp_selected == 0;
    // Together with the check in annun_landflapp_click, this keeps the buttons from combining flap
    // 24 with a steep approach. Switching the steep approach off leaves the flap at 33.
    if (sapp_selected) landing_flap_select = 33;
    write_named_var("annun_s_app", annun_s_app);
    CalcVspeeds();
}

}  // namespace corvane
