// Brings the named variables into line with the globals after the first set-up or a restored panel state.
#include "autoflight/performance.h"
#include "autoflight/state.h"
#include "cockpit/instrument_state.h"
#include "cockpit/lamp_state.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "cockpit/systems.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/named_variables.h"
#include "link/sim_vars.h"
#include "link/state.h"

namespace corvane {
namespace {

// Ties a named variable to the global that supplies it. The row stores an address and not a value,
// so each pass over a table publishes what the global holds at that moment.
struct Publication {
    const char* name;
    const int* source;
    // A row for a double sets `source` to null and fills this pointer instead, as "ehsi_rng" does.
    // Rows that name only an int leave it null. One of the two must be set, because value()
    // follows `number` without a check once `source` is null.
    const double* number = nullptr;  // in place of `source`

    // Both kinds come out as double, so the loops in PublishLvars need not know which one a row
    // holds. An int converts without loss.
    double value() const { return source ? *source : *number; }
};

// The name on the left is independent of the global on the right: "adf1_knob" comes from
// adf1_knob_pos and "kv_flood" from flood_knob_switch. Renaming a global therefore leaves the
// published name alone, while changing the string cuts off whoever reads that variable. The nav,
// strobe, wing and logo switches are written from here first and then again by publish_lights,
// which has the final word on them.
constexpr Publication kControls[] = {
    {"ac_pump_switch", &ac_pump_switch},
    {"apdisc_bar", &apdisc_bar},
    {"avionics_master_switch", &avionics_master_switch},
    {"apu_start_switch", &apu_start_switch},
    {"aux_heat_switch", &aux_heat_switch},
    {"apu_air_switch", &apu_air_switch},
    {"antiskid_switch", &antiskid_switch},
    {"auto_splr_switch", &auto_splr_switch},
    {"annun_s_app", &annun_s_app},
    {"adf1_knob", &adf1_knob_pos},
    {"brake_fans_switch", &brake_fans_switch},
    {"cabin_emerg_switch", &cabin_emerg_switch},
    {"cabin_tmp_knob_pos", &cabin_tmp_knob_pos},
    {"cabin_warmcool_switch", &cabin_warmcool_switch},
    {"cabin_fan_switch", &cabin_fan_switch},
    {"cabin_air_switch", &cabin_air_switch},
    {"cont_ign_a_switch", &cont_ign_a_switch},
    {"cont_ign_b_switch", &cont_ign_b_switch},
    {"dc_pump_switch", &dc_pump_switch},
    {"eng2_pump_switch", &eng2_pump_switch},
    {"entry_light_switch", &entry_light_switch},
    {"elec_batt_switch", &elec_batt_switch},
    {"elec_volt_amp_knob", &volt_amp_knob_pos},
    {"elec_gen_knob", &elec_gen_knob_pos},
    {"elec_ext_ac_switch", &elec_ext_ac_switch},
    {"elec_stby_inv_switch", &elec_stby_inv_switch},
    {"elec_stby_gen_switch", &elec_stby_gen_switch},
    {"elec_gen1_switch", &elec_gen1_switch},
    {"elec_galley_switch", &elec_galley_switch},
    {"elec_apu_gen_switch", &elec_apu_gen_switch},
    {"elec_gen4_switch", &elec_gen4_switch},
    {"eng3_pump_switch", &eng3_pump_switch},
    {"eng_eng1_anti_ice_switch", &eng1_anti_ice_switch},
    {"eng_eng2_anti_ice_switch", &eng2_anti_ice_switch},
    {"eng_eng3_anti_ice_switch", &eng3_anti_ice_switch},
    {"eng_eng4_anti_ice_switch", &eng4_anti_ice_switch},
    {"eng_air_1_switch", &eng_air_1_switch},
    {"eng_air_2_switch", &eng_air_2_switch},
    {"eng_air_3_switch", &eng_air_3_switch},
    {"eng_air_4_switch", &eng_air_4_switch},
    {"eng_start_master_switch", &eng_start_master_switch},
    {"eng_start_switch", &eng_start_switch_pos},
    {"eng_srm_switch", &eng_srm_switch},
    {"ehsi_mode", &ehsi_mode},
    {"ehsi_rng", nullptr, &ehsi_rng},
    {"ehsi_crs_mode", &ehsi_crs_mode},
    {"fuel_l_stdby_pump_switch", &fuel_l_stdby_pump_switch},
    {"fuel_r_stdby_pump_switch", &fuel_r_stdby_pump_switch},
    {"fuel_l_common_feed_switch", &fuel_l_common_feed_switch},
    {"fuel_r_common_feed_switch", &fuel_r_common_feed_switch},
    {"fuel_xfeed_switch", &fuel_xfeed_switch},
    {"fuel_ctr_tank_xfer_switch", &fuel_ctr_tank_xfer_switch},
    {"fltdk_tmp_knob_pos", &fltdk_tmp_knob_pos},
    {"flt_deck_warmcool_switch", &flt_deck_warmcool_switch},
    {"flt_deck_fan_switch", &flt_deck_fan_switch},
    {"fuel_l_outer_pump_feed_switch", &fuel_l_outer_pump_feed_switch},
    {"fuel_l_inner_pump_feed_switch", &fuel_l_inner_pump_feed_switch},
    {"fuel_r_inner_pump_feed_switch", &fuel_r_inner_pump_feed_switch},
    {"fuel_r_outer_pump_feed_switch", &fuel_r_outer_pump_feed_switch},
    {"flt_deck_emerg_lts_switch", &flt_deck_emerg_lts_switch},
    {"fasten_seat_belts_switch", &fasten_seat_belts_switch},
    {"fgc_select_switch", &fgc_select_switch},
    {"gnd_ign_switch", &gnd_ign_switch},
    {"green_lift_splr_switch", &green_lift_splr_switch},
    {"irs1_knob", &irs1_switch},
    {"irs2_knob", &irs2_switch},
    {"inner_wing_anti_ice_switch", &inner_wing_anti_ice_switch},
    {"logo_lights_switch", &logo_lights_switch},
    {"l_screen_heat_switch", &l_screen_heat_switch},
    {"l_pitot_heat_switch", &l_pitot_heat_switch},
    {"l_wing_air_switch", &l_wing_air_switch},
    {"l_screen_wiper_switch", &l_screen_wiper_switch},
    {"nav_lights_switch", &nav_lights_switch},
    {"no_smoking_switch", &no_smoking_switch},
    {"n1_set_button1", &n1_set_button1_pos},
    {"n1_set_button2", &n1_set_button2_pos},
    {"n1_set_button3", &n1_set_button3_pos},
    {"n1_set_button4", &n1_set_button4_pos},
    {"outer_wing_anti_ice_switch", &outer_wing_anti_ice_switch},
    {"ptu_switch", &ptu_switch},
    {"pack1_switch", &pack1_switch},
    {"pack2_switch", &pack2_switch},
    {"kv_flood", &flood_knob_switch},
    {"kv_lit_text", &panel_insts_switch},
    {"kv_fwdconsole_lit_text", &fwd_console_knob},
    {"kv_aftconsole_lit_text", &aft_console_knob},
    {"kv_gs_lit_text", &dim_glareshield_knob},
    {"kv_oh_lit_text", &dim_panel_knob},
    {"ram_air_switch", &ram_air_switch},
    {"r_screen_heat_switch", &r_screen_heat_switch},
    {"r_pitot_heat_switch", &r_pitot_heat_switch},
    {"r_wing_air_switch", &r_wing_air_switch},
    {"r_screen_wiper_switch", &r_screen_wiper_switch},
    {"rdmi_needle_one", &adfvor1_switch},
    {"rdmi_needle_two", &adfvor2_switch},
    {"strobe_lights_switch", &strobe_lights_switch},
    {"tail_anti_ice_switch", &tail_anti_ice_switch},
    {"taxi_landing_lights_switch", &taxi_landing_lights_switch},
    {"trp_knob_pos", &trp_knob_pos},
    {"vor_knob", &vor_knob},
    {"dme_knob", &dme_knob},
    {"mkr_knob", &mkr_knob},
    {"wing_lights_switch", &wing_lights_switch},
    {"yaw_damper_switch", &yaw_damper_switch},
    {"yellow_lift_splr_switch", &yellow_lift_splr_switch},
    {"autopilot_master_switch", &ovhd_autopilot_master_switch},
    {"adf2_knob", &adf2_switch},
    {"ehsi_brg_ptr", &ehsi_brg_ptr},
    {"fd_style", &FlightDirectorType},
    {"tcas_knob", &tcas_knob},
};

// Kept apart from kControls because these rows are written later, after QuickCockpitSetup has had
// its turn in lite mode. Here too names and globals differ: "gs_armed" carries app_mode, and
// "loc_armed" carries loc_mode.
constexpr Publication kModes[] = {
    {"brake_temp_annun", &brake_temp_display},
    {"gs_capture", &gs_capture},
    {"loc_armed", &loc_mode},
    {"gs_armed", &app_mode},
    {"loc_capture", &loc_capture},
    {"ap_nav_knob", &split_knob_pos},
    {"ap_yd_annun_mode", &ap_yd_annun_mode},
};

struct HostLight {
    const char* name;
    int* position;
    // A pointer to a member function, called on fsv in publish_lights. Only a const getter that
    // returns double fits, so one with another return type needs a wrapper before it can be
    // listed.
    double (SimVars::*lit)() const;
};

// The beacon has no row in kControls, so its variable is published from this table alone. The
// other four rows overwrite what kControls has just written.
constexpr HostLight kHostLights[] = {
    {"nav_lights_switch", &nav_lights_switch, &SimVars::nav_lights},
    {"beacon_lights_switch", &beacon_lights_switch, &SimVars::beacon_lights},
    {"strobe_lights_switch", &strobe_lights_switch, &SimVars::strobe_lights},
    {"wing_lights_switch", &wing_lights_switch, &SimVars::wing_lights},
    {"logo_lights_switch", &logo_lights_switch, &SimVars::logo_lights},
};

// The beacon follows its switch. Then the host's lights win over the switches.
void publish_lights() {
    // This comparison has to come before the loop, which overwrites beacon_lights_switch with the
    // state of the light and so would erase the difference. With the switch at 1 and the light
    // out, the two sides differ and one toggle goes out; with both on or both off, none does,
    // since it would break the match.
    if ((beacon_lights_switch == 1) != (fsv.beacon_lights() != 0)) send_key_event(KeyEvent::BeaconLightsToggle);
    for (const HostLight& light : kHostLights) {
        *light.position = (fsv.*light.lit)() != 0;
        write_named_var(light.name, *light.position);
    }
}

// Covers values that are fetched from the simulator or worked out on the spot, along with settings
// from the configuration. It runs before QuickCockpitSetup, so a change made there to one of these
// globals is not published by this function.
void publish_settings() {
    write_named_var("kv_pfd_brt", pfd_brt_knob);
    write_named_var("kv_nd_brt", nd_brt_knob);
    write_named_var("alt_window_val", alt_window_val);
    write_named_var("hdg_window_val", hdg_window_val);
    // The two courses come straight from the simulator's radios and not from a global of the
    // module.
    write_named_var("nav_obs1", fsv.vor1_obs());
    write_named_var("nav_obs2", fsv.vor2_obs());
    // The comparison gives 1 for exactly "KGS" and 0 for any other text, lower case included.
    write_named_var("kv_wt_unit", WeightUnit == "KGS");
    write_named_var("kv_cabin_announcements", PlayAnnouncements);
    write_named_var("ldg_checklist", LdgCheckList);
    write_named_var("fd_style", FlightDirectorType);
    write_named_var("panel_mode", lite_mode);
}

// All limits are strict and all three must hold. At 1500 ft with a vertical speed of -700 the
// result is true; in level flight at 1500 ft, or at exactly 500 ft, it is false, and PublishLvars
// then asks for the takeoff bugs.
bool on_approach() { return ra_ft_sampled > 500 && ra_ft_sampled < 5000 && vs_sampled < -200; }

}  // namespace

// The order matters. The switch table goes first so that the host's lights can correct it, and the
// mode table follows the lite set-up so that it shows the state after it. The speed bugs come last
// among the calls and depend on the sampled height and vertical speed.
void PublishLvars() {
    for (const Publication& control : kControls) write_named_var(control.name, control.value());
    publish_lights();
    publish_settings();
    if (lite_mode == 1) QuickCockpitSetup();
    // Only a 1 is ever written here. With the option off, the variable keeps whatever it held.
    if (ShowPushBackTruck == 1) write_named_var("pushbacktruck", 1);
    for (const Publication& mode : kModes) write_named_var(mode.name, mode.value());
    // Data flows the other way in this call: these globals are refreshed from their named
    // variables and are not published.
    ReadCommOnoffVars();
    // In the air, V2 + 10 must not replace the speed that is being flown.
    set_speed_bugs(on_approach() && set_spd_bugs_flag < kLandingBugs ? kLandingBugs : kTakeoffBugs, fsv.on_ground());
    // Sets the two IRS states and not the knob positions irs1_switch and irs2_switch, which
    // kControls has already published.
    if (classic_series == 1) irs1 = irs2 = 1;
}

// For these three values the named variable is the source and the global a copy, so the globals
// are only as fresh as the last call. Writing them from a table in PublishLvars would replace the
// cockpit's setting with an old copy.
void ReadCommOnoffVars() {
    comm1_onoff = to_int(read_named_var("kv_comm1_onoff"));
    comm2_onoff = to_int(read_named_var("kv_comm2_onoff"));
    tms_on = to_int(read_named_var("kv_tms_on"));
}

}  // namespace corvane
