// The positions of the switches and knobs: 0 off and 1 on unless noted. The names are panel-state keys, and a file may
// hold any number in them. A control's named variable has the same name unless one is quoted.
#pragma once

namespace corvane {

// Electrical panel.
inline int elec_batt_switch = 1;
inline int elec_ext_ac_switch = 2;  // 2 off, 1 on, 0 pressed to disconnect and about to spring back
inline int elec_stby_inv_switch = 1, elec_stby_gen_switch = 1, elec_galley_switch = 1;
inline int elec_gen1_switch = 1, elec_gen4_switch = 1, elec_apu_gen_switch = 0;  // 0 off, 1 on, 2 off line
inline int elec_gen_knob_pos = 1;  // AC meter source, 1 to 8; "elec_gen_knob"
inline int volt_amp_knob_pos = 1;  // DC meter source, 1 to 8; "elec_volt_amp_knob"

// APU, engine start and ignition.
inline int apu_start_switch = 1;
inline int eng_start_pwr_switch = 2;  // 2 normal; only a panel state moves it
inline int eng_start_master_switch = 0;
inline int eng_start_switch_pos = 0;  // the engine selected, 0 for none; "eng_start_switch"
inline int eng_srm_switch = 2;        // 2 at rest, 1 start
inline int cont_ign_a_switch = 0, cont_ign_b_switch = 0;
inline int gnd_ign_switch = 0;  // 0 igniter B, 1 igniter A, 2 both

// Fuel levers.
inline constexpr int kFuelLeverOpen = 1, kFuelLeverCutOff = 2;
inline int eng1_thrott = kFuelLeverOpen, eng2_thrott = kFuelLeverOpen;
inline int eng3_thrott = kFuelLeverOpen, eng4_thrott = kFuelLeverOpen;

// Fuel panel.
inline int fuel_ctr_tank_xfer_switch = 1;  // 0 open, 1 automatic (in flight), 2 shut
inline int fuel_xfeed_switch = 1;
inline int fuel_l_stdby_pump_switch = 1, fuel_r_stdby_pump_switch = 1;
inline int fuel_l_common_feed_switch = 1, fuel_r_common_feed_switch = 1;
inline int fuel_l_outer_pump_feed_switch = 1, fuel_l_inner_pump_feed_switch = 1;
inline int fuel_r_inner_pump_feed_switch = 1, fuel_r_outer_pump_feed_switch = 1;

// Ice protection. The engines' named variables are "eng_eng1_anti_ice_switch" and so on.
inline int eng1_anti_ice_switch = 0, eng2_anti_ice_switch = 0, eng3_anti_ice_switch = 0, eng4_anti_ice_switch = 0;
inline int outer_wing_anti_ice_switch = 0, inner_wing_anti_ice_switch = 0, tail_anti_ice_switch = 0;
inline int l_screen_heat_switch = 1, r_screen_heat_switch = 1;
inline int aux_heat_switch = 1, l_pitot_heat_switch = 1, r_pitot_heat_switch = 1;

// Air supply.
inline int eng_air_1_switch = 0, eng_air_2_switch = 0, eng_air_3_switch = 0, eng_air_4_switch = 1;
inline int apu_air_switch = 1;
inline int l_wing_air_switch = 1, r_wing_air_switch = 1;  // 0 to 2
inline int cabin_air_switch = 0, ram_air_switch = 1;
inline int pack1_switch = 1, pack2_switch = 1;

// Air conditioning.
inline int flt_deck_warmcool_switch = 2, cabin_warmcool_switch = 2;  // 2 at rest, 0 or 1 while held
inline int flt_deck_fan_switch = 0, cabin_fan_switch = 0;
inline int fltdk_tmp_knob_pos = 5, cabin_tmp_knob_pos = 5;  // 1 to 9

// Hydraulics, brakes and spoilers.
inline int dc_pump_switch = 2;  // 0 to 2
inline int ac_pump_switch = 1;  // 0 and 1 run the pump, 2 off
inline int ptu_switch = 1, eng2_pump_switch = 1, eng3_pump_switch = 1;
inline int antiskid_switch = 1;    // 0 battery, 1 on, 2 off
inline int brake_fans_switch = 3;  // 0 off, 1 on, 3 automatic
inline int auto_splr_switch = 1, yellow_lift_splr_switch = 1, green_lift_splr_switch = 1;

// Masters.
inline int yaw_damper_switch = 1;
inline int fgc_select_switch = 1;             // flight-guidance computer 1 or 2
inline int ovhd_autopilot_master_switch = 1;  // "autopilot_master_switch"
inline int avionics_master_switch = 1;

// Lights, signs and wipers.
inline int beacon_lights_switch = 0, strobe_lights_switch = 0, nav_lights_switch = 0;
inline int entry_light_switch = 0, wing_lights_switch = 0, logo_lights_switch = 0;
inline int cabin_emerg_switch = 0;
inline int no_smoking_switch = 1, fasten_seat_belts_switch = 0;
inline int taxi_landing_lights_switch = 2;                        // 0 taxi, 1 landing, 2 off
inline int flt_deck_emerg_lts_switch = 2;                         // 0 off, 1 on, 2 armed
inline int rwy_exit_lts_switch = 0;                               // also "kv_light_rwyturnoff"
inline int l_screen_wiper_switch = 0, r_screen_wiper_switch = 0;  // 0 to 2

// Panel lighting.
inline int panel_insts_switch = 0;    // "kv_lit_text"
inline int dim_glareshield_knob = 0;  // "kv_gs_lit_text"
inline int dim_panel_knob = 0;        // "kv_oh_lit_text"
inline int fwd_console_knob = 0;      // "kv_fwdconsole_lit_text"
inline int aft_console_knob = 0;      // "kv_aftconsole_lit_text"
inline int flood_knob_switch = 0;     // 0 to 5; "kv_flood"

// Spring-loaded switches: frames until each is back at rest.
inline int ext_ac_return_timer = 0, srm_return_timer = 0;
inline int flt_deck_warmcool_return_timer = 0, cabin_warmcool_return_timer = 0;

// Frames within which a further turn of the knob in the 3D cockpit takes the large step.
inline int hdg_knob_fast_ctr = 0, crs1_knob_fast_ctr = 0, crs2_knob_fast_ctr = 0;
inline int spd_knob_fast_ctr = 0, alt_knob_fast_ctr = 0;

}  // namespace corvane
