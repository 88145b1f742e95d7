// The lamps, 0 dark and 1 lit unless noted. Each is mirrored in the named variable of its own name.
#pragma once

namespace corvane {

// Lamp tests, and the frames that each has still to run.
inline constexpr int kLampTestFrames = 36;
inline int annun_ovhd_test = 0, ovhd_test_timer = 0;
inline int annun_main_test = 0, main_test_timer = 0;

// Ignition, start and APU. The electrical model takes annun_apu_pwr_available for the APU delivering power.
inline int annun_eng_ign_a = 0, annun_eng_ign_b = 0, annun_eng_starter = 0, annun_start_pwr_on = 0;
inline int annun_apu_fuel_lopress = 0, annun_apu_fuel_valve = 0, annun_apu_pwr_available = 0;

// Electrics.
inline int annun_dc_bus1_off = 0, annun_dc_bus2_off = 0, annun_ac_bus1_off = 0, annun_ac_bus2_off = 0;
inline int annun_ess_dc_off = 0, annun_ess_ac_off = 0, annun_emerg_ac_off = 0;
inline int annun_gen1_offline = 0, annun_gen4_offline = 0, annun_elec_stby_gen = 0;
inline int annun_elect_batt_nocharge = 0, annun_ext_ac_pwr_avail = 0;

// Hydraulics and brakes.
inline int annun_yellow_hyd_lo_press = 0, annun_green_hyd_lo_press = 0;
inline int annun_yellow_hyd_air_lo = 1, annun_green_hyd_air_lo = 0;
inline int annun_hyd_eng2_vlv = 0, annun_hyd_eng3_vlv = 0, annun_hyd_ptu_vlv = 0;
inline int annun_antiskid_inop = 0, antiskid_inop_flag = 0;  // the flag is the overhead panel's copy
inline int annun_ovht_brake_left_outer = 0, annun_ovht_brake_left_inner = 0;
inline int annun_ovht_brake_right_inner = 0, annun_ovht_brake_right_outer = 0;

// Ice protection.
inline int annun_ice_qfeel = 0, annun_ice_auxpilot = 0;
inline int annun_ice_l_vane = 0, annun_ice_r_vane = 0, annun_ice_l_pitot = 0, annun_ice_r_pitot = 0;
inline int annun_ice_intake1_lo = 0, annun_ice_intake2_lo = 0, annun_ice_intake3_lo = 0, annun_ice_intake4_lo = 0;
inline int annun_ice_eng1_vlv = 0, annun_ice_eng2_vlv = 0, annun_ice_eng3_vlv = 0, annun_ice_eng4_vlv = 0;
inline int annun_ice_l_out_vlv = 0, annun_ice_r_out_vlv = 0, annun_ice_l_in_vlv = 0, annun_ice_r_in_vlv = 0;
inline int annun_ice_tail_vlv1 = 0, annun_ice_tail_vlv2 = 0;

// Fuel.
inline int annun_fuel_l_feed_lo = 0, annun_fuel_r_feed_lo = 0, annun_fuel_l_aux = 0, annun_fuel_r_aux = 0;
inline int annun_fuel_xfeed = 0, annun_fuel_l_feed_vlv = 0, annun_fuel_r_feed_vlv = 0;
inline int annun_fuel_l_out_lo = 0, annun_fuel_l_in_lo = 0, annun_fuel_r_in_lo = 0, annun_fuel_r_out_lo = 0;
inline int annun_fuel_l_stdby = 0, annun_fuel_r_stdby = 0;
inline int annun_fuel_xfer_l_tank = 0, fuel_xfer_flag = 0;  // the flag is the overhead panel's copy

// Air.
inline int annun_recirc_vlv = 0, annun_ram_air_vlv = 0, annun_pack1_vlv = 0, annun_pack2_vlv = 0;
inline int annun_air_eng1_vlv = 0, annun_air_eng2_vlv = 0, annun_air_eng3_vlv = 0, annun_air_eng4_vlv = 0;

// Glareshield and flight annunciators.
inline int annun_glareshield_pull_up = 0, annun_glareshield_grndprox = 0;
inline int annun_glareshield_lifsplr = 0, annun_glareshield_flare = 0;
inline int annun_flt_ap = 0, annun_flt_at = 0, annun_flt_airbrk = 0, annun_flt_yd = 0;
inline int annun_flt_cat3 = 0;  // also written to "annun_flt_autoland"
inline int annun_flt_splr_y = 0, annun_flt_splr_g = 0;
inline int at_light = 0, ma_light = 0;
inline int annun_irs1_nav_off = 0, annun_irs2_nav_off = 0;                  // 1 when aligned, as the 3D model expects
inline int annun_left_gear = 0, annun_nose_gear = 0, annun_right_gear = 0;  // 0 up, 1 in transit, 2 down and locked
inline int annun_s_app = 0;      // steep approach: 0 dark, 1 selected, 2 configured for it
inline int annun_landflapp = 0;  // 0 dark, 24 or 33

// Master warning panel.
inline int mws_annun_lift_splr = 0, mws_annun_fuel = 0, mws_annun_antiskid = 0, mws_annun_apu = 0;
inline int mws_annun_elect = 0, mws_annun_ice_prot = 0, mws_annun_air_cond = 0, mws_annun_hyd = 0;
inline int mws_annun_fuel1_lo = 0, mws_annun_fuel2_lo = 0, mws_annun_fuel3_lo = 0, mws_annun_fuel4_lo = 0;
inline int mws_annun_oil1_lo = 0, mws_annun_oil2_lo = 0, mws_annun_oil3_lo = 0, mws_annun_oil4_lo = 0;
inline int mws_annun_config = 0, mws_annun_park_brk_on = 0, mws_annun_emrg_lts_not_armed = 0, mws_annun_rddr_vlv = 0;
inline int mws_annun_cab_door_not_shut = 0, mws_annun_lwr_door_not_shut = 0;

// Frames until a fuel pump's low-pressure warning lights.
inline int fuel1_lo_delay = 0, fuel2_lo_delay = 0, fuel3_lo_delay = 0, fuel4_lo_delay = 0;

// Centre status panel.
inline int csp_annun_autosplr = 0, csp_annun_fuel_feed_open = 0, csp_annun_fuel_xfer = 0, csp_annun_scrnheat_off = 0;
inline int csp_annun_air_sel_on_gnd = 0, csp_annun_brk_fans_sel_on_gnd = 0;
inline int csp_annun_eng_ign_on = 0, csp_annun_eng_ign_a_ice_on = 0, csp_annun_wingtail_a_ice_on = 0;

// Attention getters: the caution is the yellow one, the warning the red one.
inline int caution_lit = 0, caution_acknowledged = 0;
inline int warning_lit = 0, warning_acknowledged = 0;
inline int oil1_lo_acknowledged = 0, oil2_lo_acknowledged = 0, oil3_lo_acknowledged = 0, oil4_lo_acknowledged = 0;
inline int config_acknowledged = 0;  // a new message clears it

}  // namespace corvane
