// The named variables that the module announces to the host, for the 3D model and the host's own gauges.
#include "link/named_variables.h"

#include "platform/host.h"

namespace corvane {
namespace {

// clang-format off
constexpr const char* kIndications[] = {
    // Bus-powered flags
    "ac1", "ac2", "dc1", "dc2", "ess_ac", "ess_dc", "emer_ac", "emer_dc",
    // System and warning lamps
    "annun_ac_bus1_off", "annun_ac_bus2_off", "annun_dc_bus1_off", "annun_dc_bus2_off", "annun_emerg_ac_off",
    "annun_ess_ac_off", "annun_ess_dc_off", "annun_elec_stby_gen", "annun_eng_starter", "annun_fuel_l_aux",
    "annun_fuel_l_feed_lo", "annun_fuel_l_in_lo", "annun_fuel_l_out_lo", "annun_fuel_l_stdby", "annun_fuel_r_aux",
    "annun_fuel_r_feed_lo", "annun_fuel_r_in_lo", "annun_fuel_r_out_lo", "annun_fuel_r_stdby", "annun_fuel_xfeed",
    "annun_fuel_xfer_l_tank", "annun_gen1_offline", "annun_gen4_offline", "annun_green_hyd_air_lo",
    "annun_green_hyd_lo_press", "annun_hyd_eng2_vlv", "annun_hyd_eng3_vlv", "annun_hyd_ptu_vlv", "annun_ice_auxpilot",
    "annun_ice_eng1_vlv", "annun_ice_eng2_vlv", "annun_ice_eng3_vlv", "annun_ice_eng4_vlv", "annun_ice_qfeel",
    "annun_ice_intake1_lo", "annun_ice_intake2_lo", "annun_ice_intake3_lo", "annun_ice_intake4_lo", "annun_ovhd_test",
    "annun_main_test", "annun_yellow_hyd_lo_press", "annun_yellow_hyd_air_lo", "mws_annun_antiskid", "mws_annun_fuel",
    "mws_annun_fuel1_lo", "mws_annun_fuel2_lo", "mws_annun_fuel3_lo", "mws_annun_fuel4_lo", "mws_annun_apu",
    "csp_annun_autosplr", "csp_annun_fuel_feed_open", "csp_annun_fuel_xfer", "attngettr_yellow", "attngettr_red",
    "mws_annun_ice_prot", "annun_recirc_vlv", "annun_pack1_vlv", "annun_pack2_vlv", "annun_air_eng1_vlv",
    "annun_air_eng2_vlv", "annun_air_eng3_vlv", "annun_air_eng4_vlv", "annun_ice_l_vane", "annun_ice_r_vane",
    "annun_ice_l_pitot", "annun_ice_r_pitot", "annun_apu_pwr_available", "annun_apu_fuel_lopress",
    "annun_apu_fuel_valve", "annun_start_pwr_on", "annun_eng_ign_a", "annun_eng_ign_b", "annun_ice_l_out_vlv",
    "annun_ice_r_out_vlv", "annun_ice_l_in_vlv", "annun_ice_r_in_vlv", "annun_ice_tail_vlv1", "annun_ice_tail_vlv2",
    "annun_air_apu_vlv", "annun_ram_air_vlv", "annun_antiskid_inop", "annun_elect_batt_nocharge",
    "annun_glareshield_pull_up", "annun_glareshield_lifsplr", "annun_glareshield_grndprox", "annun_glareshield_flare",
    "annun_flt_ap", "annun_flt_at", "annun_flt_airbrk", "annun_flt_yd", "annun_flt_cat3", "annun_flt_splr_y",
    "annun_flt_splr_g", "annun_landflapp", "annun_s_app", "mws_annun_oil1_lo", "mws_annun_oil2_lo", "mws_annun_oil3_lo",
    "mws_annun_oil4_lo", "mws_annun_config", "mws_annun_air_cond", "mws_annun_hyd", "mws_annun_elect",
    "mws_annun_air_supply", "mws_annun_lift_splr", "mws_annun_park_brk_on", "annun_fuel_l_feed_vlv",
    "annun_fuel_r_feed_vlv", "mws_annun_emrg_lts_not_armed", "mws_annun_cab_door_not_shut",
    "mws_annun_lwr_door_not_shut", "mws_annun_rddr_vlv", "csp_annun_scrnheat_off", "csp_annun_emrg_lts_on",
    "csp_annun_ac_pump_on", "csp_annun_air_sel_on_gnd", "csp_annun_brk_fans_sel_on_gnd", "csp_annun_eng_ign_on",
    "csp_annun_eng_ign_a_ice_on", "csp_annun_wingtail_a_ice_on", "annun_ext_ac_pwr_avail", "annun_irs1_nav_off",
    "annun_irs2_nav_off", "annun_left_gear", "annun_nose_gear", "annun_right_gear", "at_light", "ma_light",
    "mws_annun_wing_not_deiced", "ap_yd_annun_mode", "brake_temp_annun", "annun_ovht_brake_left_outer",
    "annun_ovht_brake_left_inner", "annun_ovht_brake_right_inner", "annun_ovht_brake_right_outer", "annun_main_turb",
    "annun_main_nav", "annun_main_alt", "annun_main_gsl", "annun_main_vor", "annun_main_bc", "annun_main_loc",
    "annun_main_vertmode", "annun_main_latmode",
};

// These names are registered and unregistered together with kIndications, but clear_indications()
// does not walk this table. That is the whole difference between the two: a name listed here keeps
// its value when the lamps are zeroed, which switch positions, brightness levels and settings
// need. Moving an entry to the other table would set that control to 0 at the next clear. The
// compiler counts the entries, so no size needs changing with a new name. Mind the commas, though:
// two adjacent literals without one join into a single long name, and the code still compiles.
constexpr const char* kOtherVariables[] = {
    // Click requests
    "ac_pump_switch_clicked", "apu_air_switch_clicked", "apu_start_switch_clicked", "aux_heat_switch_clicked",
    "cabin_air_switch_clicked", "cabin_fan_switch_clicked", "cabin_tmp_knob_clicked", "cabin_warmcool_switch_clicked",
    "dc_pump_switch_clicked", "elec_apu_gen_switch_clicked", "elec_batt_switch_clicked", "elec_ext_ac_switch_clicked",
    "elec_galley_switch_clicked", "elec_gen_knob_clicked", "elec_gen1_switch_clicked", "elec_gen4_switch_clicked",
    "elec_stby_inv_switch_clicked", "elec_stby_gen_switch_clicked", "elec_volt_amp_knob_clicked",
    "eng1_anti_ice_switch_clicked", "eng2_anti_ice_switch_clicked", "eng3_anti_ice_switch_clicked",
    "eng4_anti_ice_switch_clicked", "eng2_pump_switch_clicked", "eng3_pump_switch_clicked", "eng_air_1_switch_clicked",
    "eng_air_2_switch_clicked", "eng_air_3_switch_clicked", "eng_air_4_switch_clicked",
    "eng_start_master_switch_clicked", "eng_start_switch_clicked", "eng_srm_switch_clicked", "fltdk_tmp_knob_clicked",
    "flt_deck_warmcool_switch_clicked", "flt_deck_fan_switch_clicked", "fuel_ctr_tank_xfer_switch_clicked",
    "fuel_l_common_feed_switch_clicked", "fuel_l_outer_pump_feed_switch_clicked",
    "fuel_l_inner_pump_feed_switch_clicked", "fuel_l_stdby_pump_switch_clicked", "fuel_r_common_feed_switch_clicked",
    "fuel_r_inner_pump_feed_switch_clicked", "fuel_r_outer_pump_feed_switch_clicked",
    "fuel_r_stdby_pump_switch_clicked", "fuel_xfeed_switch_clicked", "gnd_ign_switch_clicked",
    "inner_wing_anti_ice_switch_clicked", "l_screen_heat_switch_clicked", "l_pitot_heat_switch_clicked",
    "l_wing_air_switch_clicked", "outer_wing_anti_ice_switch_clicked", "ovhd_test_button_clicked",
    "main_test_button_clicked", "pack1_switch_clicked", "pack2_switch_clicked", "ptu_switch_clicked",
    "ram_air_switch_clicked", "r_screen_heat_switch_clicked", "r_pitot_heat_switch_clicked",
    "r_wing_air_switch_clicked", "tail_anti_ice_switch_clicked", "antiskid_switch_clicked", "brake_fans_switch_clicked",
    "yellow_lift_splr_switch_clicked", "green_lift_splr_switch_clicked", "yaw_damper_switch_clicked",
    "auto_splr_switch_clicked", "entry_light_switch_clicked", "beacon_lights_switch_clicked",
    "wing_lights_switch_clicked", "logo_lights_switch_clicked", "no_smoking_switch_clicked",
    "cabin_emerg_switch_clicked", "strobe_lights_switch_clicked", "nav_lights_switch_clicked", "ldg_alt_knob_clicked",
    "l_screen_wiper_switch_clicked", "r_screen_wiper_switch_clicked", "fasten_seat_belts_switch_clicked",
    "fgc_select_switch_clicked", "autopilot_master_switch_clicked", "avionics_master_switch_clicked",
    "kv_flood_clicked", "kv_lit_text_clicked", "kv_fwdconsole_lit_text_clicked", "kv_aftconsole_lit_text_clicked",
    "kv_gs_lit_text_clicked", "kv_oh_lit_text_clicked", "cont_ign_a_switch_clicked", "cont_ign_b_switch_clicked",
    "flt_deck_emerg_lts_switch_clicked", "taxi_landing_lights_switch_clicked", "annun_landflapp_clicked",
    "annun_s_app_clicked", "trp_otr_knob_clicked", "trp_inr_knob_clicked", "n1set1_clicked", "n1set2_clicked",
    "n1set3_clicked", "n1set4_clicked", "ehsi_brg_ptr_clicked", "ehsi_rng_clicked", "ehsi_mode_clicked",
    "ehsi_crs_mode_clicked", "ext_power_avail_clicked", "irs1_knob_clicked", "irs2_knob_clicked",
    "attngettr_yellow_button_clicked", "attngettr_red_button_clicked", "brake_test_button_clicked",
    "apdisc_bar_clicked", "rdmi_needle_one_clicked", "rdmi_needle_two_clicked", "altimeter_bug_clicked",
    "mkr_knob_clicked", "dme_knob_clicked", "vor_knob_clicked", "adf1_knob_clicked", "adf2_knob_clicked",
    "crs1_knob_clicked", "crs2_knob_clicked", "spd_knob_clicked", "hdg_knob_clicked", "alt_knob_clicked",
    "vs_knob_clicked", "kv_dh_clicked", "kv_pfd_brt_clicked", "kv_nd_brt_clicked", "kv_baro_clicked",
    "transponder_ident_clicked", "kv_light_rwyturnoff_clicked", "tcas_rng_incr_clicked", "tcas_rng_decr_clicked",
    "ap_nav_knob_clicked", "ap_pitch_switch_clicked", "ap_roll_switch_clicked", "ap_engage_button_clicked",
    "ap_yd_button_clicked", "brake_left_outer_button_clicked", "brake_left_inner_button_clicked",
    "brake_max_button_clicked", "brake_right_inner_button_clicked", "brake_right_outer_button_clicked",
    "tgt_cabin_alt_knob_clicked", "nav1_radio_swap_clicked", "nav2_radio_swap_clicked", "tms_to_button_clicked",
    "tms_desc_button_clicked", "tcas_knob_clicked", "vhf2_active_clicked",
    // Switch, knob and button positions
    "ac_pump_switch", "apu_air_switch", "apu_start_switch", "aux_heat_switch", "cabin_air_switch", "cabin_fan_switch",
    "cabin_tmp_knob_pos", "cabin_warmcool_switch", "dc_pump_switch", "elec_apu_gen_switch", "elec_batt_switch",
    "elec_ext_ac_switch", "elec_galley_switch", "elec_gen_knob", "elec_gen1_switch", "elec_gen4_switch",
    "elec_stby_inv_switch", "elec_stby_gen_switch", "elec_volt_amp_knob", "eng_eng1_anti_ice_switch",
    "eng_eng2_anti_ice_switch", "eng_eng3_anti_ice_switch", "eng_eng4_anti_ice_switch", "eng2_pump_switch",
    "eng3_pump_switch", "eng_air_1_switch", "eng_air_2_switch", "eng_air_3_switch", "eng_air_4_switch",
    "eng_start_master_switch", "eng_start_switch", "eng_srm_switch", "fltdk_tmp_knob_pos", "flt_deck_warmcool_switch",
    "flt_deck_fan_switch", "fuel_ctr_tank_xfer_switch", "fuel_l_common_feed_switch", "fuel_l_outer_pump_feed_switch",
    "fuel_l_inner_pump_feed_switch", "fuel_l_stdby_pump_switch", "fuel_r_common_feed_switch",
    "fuel_r_inner_pump_feed_switch", "fuel_r_outer_pump_feed_switch", "fuel_r_stdby_pump_switch", "fuel_xfeed_switch",
    "gnd_ign_switch", "inner_wing_anti_ice_switch", "l_screen_heat_switch", "l_pitot_heat_switch", "l_wing_air_switch",
    "outer_wing_anti_ice_switch", "pack1_switch", "pack2_switch", "ptu_switch", "ram_air_switch",
    "r_screen_heat_switch", "r_pitot_heat_switch", "r_wing_air_switch", "tail_anti_ice_switch", "antiskid_switch",
    "brake_fans_switch", "yellow_lift_splr_switch", "green_lift_splr_switch", "yaw_damper_switch", "auto_splr_switch",
    "entry_light_switch", "wing_lights_switch", "logo_lights_switch", "no_smoking_switch", "cabin_emerg_switch",
    "beacon_lights_switch", "strobe_lights_switch", "nav_lights_switch", "l_screen_wiper_switch",
    "r_screen_wiper_switch", "fasten_seat_belts_switch", "fgc_select_switch", "autopilot_master_switch",
    "avionics_master_switch", "cont_ign_a_switch", "cont_ign_b_switch", "flt_deck_emerg_lts_switch",
    "taxi_landing_lights_switch", "irs1_knob", "irs2_knob", "trp_knob_pos", "apdisc_bar", "n1_set_button1",
    "n1_set_button2", "n1_set_button3", "n1_set_button4", "rwy_exit_lts_switch", "mkr_knob", "dme_knob", "vor_knob",
    "adf1_knob", "adf2_knob", "ap_roll_switch", "ap_pitch_switch", "ap_nav_knob",
    // Lighting and display brightness
    "kv_flood", "kv_lit_text", "kv_fwdconsole_lit_text", "kv_aftconsole_lit_text", "kv_gs_lit_text", "kv_oh_lit_text",
    "kv_pfd_brt", "kv_nd_brt",
    // Autoflight, guidance and speed bugs
    "hdg_window_val", "alt_window_val", "ap_pitch_hold", "ap_bank_hold", "gs_armed", "gs_capture", "loc_armed",
    "loc_capture", "fd_pitch", "fd_bank", "kv_n1ref", "kv_thrref", "nav_obs1", "nav_obs2", "lnav_brg", "lnav_trk",
    "lnav_cdi", "lnav_dist", "tms_thr_pred", "ias_y_bug", "ias_w_bug", "ias_r_bug", "kv_tms_on",
    // Cabin pressurization
    "cabin_rate", "cabin_alt", "diff_press", "ofv_pos",
    // Display and option settings
    "ehsi_brg_ptr", "ehsi_rng", "ehsi_mode", "ehsi_crs_mode", "panel_mode", "fd_style", "ldg_checklist",
    "kv_cabin_announcements", "rdmi_needle_one", "rdmi_needle_two", "kv_wt_unit",
    // Other cockpit, radio and exterior states
    "fview", "kv_play_sound", "kv_fo_window", "kv_cpt_window", "kv317_exterior_protect", "kv317_animationlock",
    "kv_light_rwyturnoff", "fscopilot_transponder_mode", "859mode", "859id", "pushbacktruck", "kv_comm1_onoff",
    "kv_comm2_onoff", "vhf2_active",
};
// clang-format on

int named_vars_registered = 0;

}  // namespace

// Announces both tables, one name at a time, and records that in named_vars_registered. It writes
// no values, so a variable that the host kept from an earlier load still holds its old number
// afterwards. Zeroing the lamps is a separate step, clear_indications(), which the caller has to
// ask for.
void register_named_variables() {
    // The flag holds 0 or 1 and changes only in this function and in unregister_named_variables().
    // A second call in a row leaves here, so a repeated start does not announce the names again.
    if (named_vars_registered == 1) return;
    // No name depends on another, so the order of the two loops, and of the entries within a
    // table, has no meaning to this code. Entries can be regrouped freely as long as they stay in
    // the same table.
    for (const char* name : kIndications) register_named_var(name);
    // The pointers handed over here are to string literals, which last as long as the module stays
    // loaded. No copy has to be kept on this side, and unregister_named_variables() later passes
    // the very same strings.
    for (const char* name : kOtherVariables) register_named_var(name);
    // Set after both loops, so that 1 stands for both tables having been walked to the end. Set
    // any earlier, an exit halfway through would leave the rest of the names unannounced, and the
    // next call would turn back at the guard.
    named_vars_registered = 1;
}

// Writes 0 to the names in kIndications alone; click requests, switch positions and settings stay
// as they are. Unlike its two neighbours it does not look at named_vars_registered, and it does
// its work again at every call. Call it before the subsystems begin to write their lamps. A call
// in mid-flight would darken a lit lamp whose owner writes on change only, and it would stay dark
// until that lamp's state changed again.
void clear_indications() {
    // A new lamp or bus flag needs nothing more than an entry in kIndications to be covered here.
    // If it went into kOtherVariables instead, it would still be registered, but could start a
    // flight showing what the last one left behind.
    for (const char* name : kIndications) write_named_var(name, 0);
}

// The counterpart of register_named_variables(): it walks the same two tables, so a name added to
// either one is given back without further work. It does not zero the values first.
void unregister_named_variables() {
    // True before the first registration and again after an unregistration. Shutdown code may
    // therefore call this without knowing how far the start had come, and the host is not asked to
    // remove names that this module did not announce.
    if (named_vars_registered == 0) return;
    // Both tables have to be walked here. The flag covers them as one, so if a loop were dropped,
    // its names would remain with the host while the module counted them as gone.
    for (const char* name : kIndications) unregister_named_var(name);
    for (const char* name : kOtherVariables) unregister_named_var(name);
    // Back to 0, so that a later register_named_variables() in the same process walks the tables
    // again. Without this line it would stop at its guard, and the names just given back would
    // stay unregistered.
    named_vars_registered = 0;
}

}  // namespace corvane
