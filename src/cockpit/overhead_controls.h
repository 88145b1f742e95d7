// The handlers of the overhead controls, for the 2D panels and the 3D cockpit alike. `click` is 1 left or 2 right.
#pragma once

namespace corvane {

// Electrics and APU.
void elec_batt_switch_click(int click);
void elec_ext_ac_switch_click(int click);
void elec_stby_inv_switch_click(int click);
void elec_stby_gen_switch_click(int click);
void elec_galley_switch_click(int click);
void elec_gen1_switch_click(int click);
void elec_gen4_switch_click(int click);
void elec_apu_gen_switch_click(int click);
// SELECTOR_ROW builds this name by adding _click to elec_gen_knob and pairs it with
// elec_gen_knob_pos, so handler, global and table row must be renamed together.
void elec_gen_knob_click(int click);
// The position global is volt_amp_knob_pos, which fits neither row macro, so the lower panel's
// table spells this row out.
void elec_volt_amp_knob_click(int click);
void apu_start_switch_click(int click);

// Engine start and ignition.
void eng_start_master_switch_click(int click);
void eng_start_switch_click(int click);
void eng_srm_switch_click(int click);
void cont_ign_a_switch_click(int click);
void cont_ign_b_switch_click(int click);
void gnd_ign_switch_click(int click);

// Fuel.
void fuel_ctr_tank_xfer_switch_click(int click);
void fuel_xfeed_switch_click(int click);
void fuel_l_stdby_pump_switch_click(int click);
void fuel_r_stdby_pump_switch_click(int click);
void fuel_l_common_feed_switch_click(int click);
void fuel_r_common_feed_switch_click(int click);
void fuel_l_outer_pump_feed_switch_click(int click);
void fuel_l_inner_pump_feed_switch_click(int click);
void fuel_r_inner_pump_feed_switch_click(int click);
void fuel_r_outer_pump_feed_switch_click(int click);

// Ice protection.
void eng1_anti_ice_switch_click(int click);
// The four engine handlers ignore click: either button toggles the switch. The parameter stays
// because the click areas take handlers of this one form.
void eng2_anti_ice_switch_click(int click);
void eng3_anti_ice_switch_click(int click);
void eng4_anti_ice_switch_click(int click);
void outer_wing_anti_ice_switch_click(int click);
void inner_wing_anti_ice_switch_click(int click);
// Either button toggles. Both tail valve timers start even without power, unlike those of the
// wing, which go through start_valve_if_powered.
void tail_anti_ice_switch_click(int click);
void l_screen_heat_switch_click(int click);
void r_screen_heat_switch_click(int click);
// Switching on asks the host for pitot heat only while the essential DC bus is powered; the two
// pitot switches below have no such condition.
void aux_heat_switch_click(int click);
void l_pitot_heat_switch_click(int click);
void r_pitot_heat_switch_click(int click);

// Air supply.
void eng_air_1_switch_click(int click);
void eng_air_2_switch_click(int click);
void eng_air_3_switch_click(int click);
void eng_air_4_switch_click(int click);
void apu_air_switch_click(int click);
// Here the button matters: click is passed on to three_way_switch, as it is for the right wing.
void l_wing_air_switch_click(int click);
void r_wing_air_switch_click(int click);
void cabin_air_switch_click(int click);
void pack1_switch_click(int click);
void pack2_switch_click(int click);
void ram_air_switch_click(int click);

// Air conditioning.
void flt_deck_warmcool_switch_click(int click);
// Left sets position 0 and right sets 1, whatever it was before, and either restarts a return
// timer at 20.
void cabin_warmcool_switch_click(int click);
void flt_deck_fan_switch_click(int click);
void cabin_fan_switch_click(int click);
void fltdk_tmp_knob_click(int click);
// Moves within 1 to 9 and sets cabin_temp_target, from 18 degrees at 1 to 27 at 9.
void cabin_tmp_knob_click(int click);

// Hydraulics, brakes and spoilers.
void dc_pump_switch_click(int click);
void ac_pump_switch_click(int click);
void ptu_switch_click(int click);
void eng2_pump_switch_click(int click);
void eng3_pump_switch_click(int click);
void antiskid_switch_click(int click);
void brake_fans_switch_click(int click);
void auto_splr_switch_click(int click);
void green_lift_splr_switch_click(int click);
void yellow_lift_splr_switch_click(int click);

// Masters.
void yaw_damper_switch_click(int click);
void fgc_select_switch_click(int click);
void autopilot_master_switch_click(int click);
void avionics_master_switch_click(int click);

// Lights and signs.
void beacon_lights_switch_click(int click);
void logo_lights_switch_click(int click);
void nav_lights_switch_click(int click);
void wing_lights_switch_click(int click);
void cabin_emerg_switch_click(int click);
void strobe_lights_switch_click(int click);
void entry_light_switch_click(int click);
void no_smoking_switch_click(int click);
void kv_gs_lit_text_click();
void kv_oh_lit_text_click();
// Takes no click, like the two handlers above, and so is attached with area::button rather than
// area::control. The lower panel also makes its area repeating.
void ovhd_test_button_click();

// Lighting panel.
void taxi_landing_lights_switch_click(int click);
void flt_deck_emerg_lts_switch_click(int click);
void l_screen_wiper_switch_click(int click);
void r_screen_wiper_switch_click(int click);
void fasten_seat_belts_switch_click(int click);
void kv_light_rwyturnoff_click();

}  // namespace corvane
