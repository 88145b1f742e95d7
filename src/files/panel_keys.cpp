/*
 * Builds the table that ties the keys of a panel state file to the program's global variables,
 * grouped by section. A row made by key holds a pointer to its global, so the table stays valid
 * while the values change, and the same row serves for saving and restoring. Wrappers add to a
 * row: then attaches an action that follows the restoring of the key, and used limits when the row
 * applies. The actions put right values that would be bad indexes, or carry a restored setting on
 * to the simulator and the sound, which a change of the global alone would not reach.
 */
#include "files/panel_keys.h"

#include "autoflight/modes.h"
#include "autoflight/state.h"
#include "base/number.h"
#include "base/text.h"
#include "cockpit/instrument_state.h"
#include "cockpit/lamp_state.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "gnlu/state.h"
#include "gnsxls/state.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "navdb/records.h"
#include "platform/host.h"
#include "sound/sound.h"

namespace corvane {
namespace {

// ---- What follows the restoring of a key

void check_active_leg(double) {
    // The restored number may not fit the flight plan's range, and later use as an index would
    // then go astray. An unusable one becomes "no active leg" rather than some other leg.
    if (!FlightPlan.has(stpos)) stpos = kNoActiveLeg;
}

// The index and its limit are template arguments because a row stores a plain function pointer,
// which cannot carry them along. Each pair thus makes a function of its own.
template <int& index, int highest>
void check_index(double) {
    // The limit itself is allowed, which is why the flight plan rows pass size() - 1. A bad index
    // goes back to 0, not to the nearest end: with a limit of 99, both 100 and -1 become 0.
    if (index < 0 || index > highest) index = 0;
}

// Works on the global itself, which must already hold the restored text; the number passed in is
// not used.
template <std::string& frequency>
void cut_frequency(double) {
    // Keeps the first 15 characters, so an overlong text from an edited file does not stay in the
    // global.
    frequency = left(frequency, 15);
}

void resume_autopilot(double engaged) {
    // Only a saved 1 acts. After a saved 0 nothing is sent, so an autopilot that is already on
    // stays on.
    if (engaged != 1) return;
    send_key_event(KeyEvent::AutopilotOn);
    set_apdisc_bar(0);
    // Set by hand along with the event, so that readers of the sampled value see the autopilot
    // engaged without waiting for the next sample.
    ap_master_sampled = 1;
}

// Restoring ap_spdbug changes only the program's own copy; the event hands the speed to the
// simulator, as a whole number of knots.
void send_speed_bug(double knots) { send_key_event(KeyEvent::AirspeedSet, to_int(knots)); }
// Sends one step up and does not look at the restored Mach number.
void nudge_mach_bug(double) { send_key_event(KeyEvent::MachIncrease); }

void resume_vnav(double) {
    // The restored value is not looked at: the flags are set the same way for a 0 as for a 1.
    panel_vnav_activate = 1;
    vnav_set_spd_flag = 0;
    vnav_activate = 1;
}

void take_announcement_step(double step) { annuncement_mode = to_int(step); }

void resume_apu_sound(double) {
    // The restored flag only says that the sound was running; it has to be started again here. The
    // test reads the global, so the action must run after the value is stored.
    if (sound_playing_apu_running == 1) play_apu_sound(SoundPhase::Running);
}

// The events differ from engine to engine, and as template arguments they leave a plain function
// that a row can point to.
template <KeyEvent fuel_off, KeyEvent ignition_off>
void stop_if_cut_off(double lever) {
    // Any lever position other than cut-off sends nothing, so this can stop an engine but does not
    // start one.
    if (to_int(lever) != kFuelLeverCutOff) return;
    send_key_event(fuel_off);
    send_key_event(ignition_off);
}

// ---- The rows

PanelKey key(const char* name, int& global) { return {.name = name, .whole = &global}; }
// The type of the global picks the overload, and with it the one pointer that is filled: whole,
// text or number. The global is held by address and must live as long as the table, so a local
// variable must not be passed.
PanelKey key(const char* name, std::string& global) { return {.name = name, .text = &global}; }
// A double must come with its number of decimals, or no overload fits. The number decides what
// survives a save: with 2, Mach 0.78 stays 0.78, while with 0 it would be rounded to 1. Positions
// take 6, altitudes and headings mostly 0.
PanelKey key(const char* name, double& global, int decimals) {
    return {.name = name, .number = &global, .decimals = decimals};
}

// A key that is named as its global.
#define KEY(global, ...) key(#global, global __VA_OPT__(, ) __VA_ARGS__)

// Works on a copy of the row and returns it, so calls can be nested around key. A row has room for
// one action, and a second then would replace the first.
PanelKey then(void (*action)(double), PanelKey row) {
    row.after_restore = action;
    return row;
}

// Sets a different field from then, so the two can wrap one row in either order. Here too the
// outermost call wins when it is applied twice.
PanelKey used(KeyUse use, PanelKey row) {
    row.use = use;
    return row;
}
// For the rows that point into ActWpt[0], whose contents mean something only while a leg is being
// flown.
PanelKey with_active_leg(PanelKey row) { return used(KeyUse::WithActiveLeg, row); }
// For values that are written as a record but not put back, such as the aircraft's position and
// speed. A row of this kind may have no global at all: on_ground is asked of the simulator through
// from_host.
PanelKey saved_only(PanelKey row) { return used(KeyUse::SavedOnly, row); }
// For keys that are still accepted from a file but are not written, here hold_mode and
// ldg_checklist_mode.
PanelKey restored_only(PanelKey row) { return used(KeyUse::RestoredOnly, row); }

}  // namespace

// Built once, on the first call, and shared from then on. KEY takes the file's key from the
// spelling of the global, so renaming a global also renames its key, and files saved before no
// longer match; use key with the old name to prevent that. Some globals have several rows, even
// within one section. Where such a global needs a check, as appr_trans_sel_lst_pos and
// fms_dest_rwy_pos do, every one of its rows carries it, so that no restored copy slips past. The
// runway and transition rows allow the maximum itself as an index, unlike the flight plan rows.
const std::vector<PanelSection>& panel_sections() {
    // clang-format off
    static const std::vector<PanelSection> sections = {
        {"FLTSIM", {
            saved_only(key("aircraft", aircraft_title)),
            saved_only(key("alt", indicated_altitude, 0)),
            saved_only(key("gsp", fms_ground_speed, 0)),
            saved_only({.name = "hdg", .number = &aircraft::hdg, .digits = 3}),
            saved_only(key("ias", aircraft::ias, 0)),
            saved_only(key("lat", aircraft::lat, 6)),
            saved_only(key("lon", aircraft::lon, 6)),
            saved_only({.name = "on_ground", .from_host = []() -> double { return fsv.on_ground(); }}),
        }},
        {"FLTPLN", {
            KEY(toc), KEY(toc_lat, 6), KEY(toc_lon, 6), KEY(tod), KEY(init_toc), KEY(init_tod), KEY(tod_lat, 6),
            KEY(tod_lon, 6), KEY(tod_rod, 0),
            then(check_index<toc_stpos, FlightPlan.size() - 1>, KEY(toc_stpos)),
            then(check_index<tod_stpos, FlightPlan.size() - 1>, KEY(tod_stpos)),
            KEY(fms_fpln_active),
            then(check_index<bod_pos, FlightPlan.size() - 1>, KEY(bod_pos)),
            then(check_active_leg, KEY(stpos)),
            KEY(cross_at_elev, 0),
            {.name = kLegKey, .use = KeyUse::Legs},
        }},
        {"EFIS", {
            KEY(vsi_tcas_rng, 1), KEY(ehsi_rng, 1), KEY(ehsi_mode), KEY(ehsi_brg_ptr), KEY(ehsi_crs_mode),
        }},
        {"FMS", {
            KEY(cruise_alt), KEY(init_cruise_alt),
            then(check_index<fms_dep_rwy_pos, kMaxRunways>, KEY(fms_dep_rwy_pos)),
            then(check_index<fms_dest_rwy_pos, kMaxRunways>, KEY(fms_dest_rwy_pos)),
            KEY(gnlu_page), KEY(gnsxls_page), KEY(ldg_flaps), KEY(lnav_init_mode), KEY(lnav_init_lat, 6),
            KEY(lnav_init_lon, 6), KEY(lnav_join_trk_lat, 6), KEY(lnav_join_trk_lon, 6), KEY(lnav_join_trk, 0),
            KEY(to_flaps), KEY(v1), KEY(vr), KEY(v2), KEY(vref), KEY(trp_v1), KEY(vcross), KEY(vdot), KEY(cost_index),
            KEY(climb_ias), KEY(climb_mach, 2), KEY(cruise_ias), KEY(cruise_mach, 2), KEY(descent_ias),
            KEY(descent_mach, 2), KEY(fms_initialization),
            with_active_leg(key("ToId", ActWpt[0].ToId)),
            with_active_leg(key("to_lat", ActWpt[0].to_lat, 6)),
            with_active_leg(key("to_lon", ActWpt[0].to_lon, 6)),
            with_active_leg(key("FrId", ActWpt[0].FrId)),
            with_active_leg(key("fr_lat", ActWpt[0].fr_lat, 6)),
            with_active_leg(key("fr_lon", ActWpt[0].fr_lon, 6)),
            KEY(TmpDepAptId), KEY(DepAptId), KEY(TmpDestAptId), KEY(DestAptId), KEY(gnlu_coroute), KEY(TmpDepAptRwyId),
            KEY(DepAptRwyId), KEY(SidTransId), KEY(SidId), KEY(gnlu_sid_sel_flag), KEY(StarId), KEY(StarTransId),
            KEY(gnlu_star_sel_flag), KEY(gnlu_dest_rwy_sel_flag), KEY(gnlu_appr_trans_sel_flag),
            then(check_index<appr_trans_sel_lst_pos, kMaxApprTransListRows>, KEY(appr_trans_sel_lst_pos)),
            KEY(gnlu_appr_sel_flag),
            then(check_index<appr_trans_sel_lst_pos, kMaxApprTransListRows>, KEY(appr_trans_sel_lst_pos)),
            then(check_index<fms_dest_rwy_pos, kMaxRunways>, KEY(fms_dest_rwy_pos)),
            KEY(fms_fltno), KEY(gnlu_scratchpad), KEY(gnlu_scratchpad_msg),
        }},
        {"MCP", {
            then(resume_autopilot, {.name = "ap_master", .from_host = [] { return fsv.ap_master(); }}),
            KEY(ap1), KEY(ap2), KEY(alt_hold_mode), KEY(alt_window_val, 0),
            then(send_speed_bug, KEY(ap_spdbug, 0)),
            then(nudge_mach_bug, KEY(ap_mach_bug, 2)),
            KEY(app_mode), KEY(flch), KEY(gs_capture), KEY(hdg_sel_mode), KEY(hdg_window_val, 0), KEY(lnav),
            KEY(thrust_hold),
            then(resume_vnav, KEY(vnav)),
            KEY(vs_hold_mode), KEY(spd_hold_mode), KEY(crs_dir, 0),
            then(take_announcement_step, KEY(annuncement_mode)),
            KEY(autoland_mode), KEY(speed_mode_select), KEY(vnav_armed), KEY(arm_spoiler_flag),
            KEY(autoland_spoiler_flag),
            saved_only(KEY(AutoCalcToVSpeeds)),
            restored_only(KEY(hold_mode)),
        }},
        {"UPPER OVERHEAD", {
            KEY(yaw_damper_switch), KEY(fgc_select_switch), KEY(ovhd_autopilot_master_switch),
            KEY(avionics_master_switch), KEY(gnd_ign_switch), KEY(brake_fans_switch), KEY(antiskid_switch),
            KEY(auto_splr_switch), KEY(yellow_lift_splr_switch), KEY(green_lift_splr_switch), KEY(eng2_pump_switch),
            KEY(dc_pump_switch), KEY(ac_pump_switch), KEY(ptu_switch), KEY(eng3_pump_switch), KEY(entry_light_switch),
            KEY(wing_lights_switch), KEY(logo_lights_switch), KEY(no_smoking_switch), KEY(cabin_emerg_switch),
            KEY(beacon_lights_switch), KEY(strobe_lights_switch), KEY(nav_lights_switch), KEY(flt_deck_warmcool_switch),
            KEY(flt_deck_fan_switch), KEY(cabin_fan_switch), KEY(cabin_warmcool_switch), KEY(fltdk_tmp_knob_pos),
            KEY(cabin_tmp_knob_pos),
        }},
        {"LOWER OVERHEAD", {
            KEY(fuel_ctr_tank_xfer_switch), KEY(fuel_xfeed_switch), KEY(fuel_l_stdby_pump_switch),
            KEY(fuel_l_common_feed_switch), KEY(fuel_r_common_feed_switch), KEY(fuel_r_stdby_pump_switch),
            KEY(fuel_l_outer_pump_feed_switch), KEY(fuel_l_inner_pump_feed_switch), KEY(fuel_r_outer_pump_feed_switch),
            KEY(fuel_r_inner_pump_feed_switch), KEY(dim_glareshield_knob), KEY(elec_batt_switch),
            KEY(elec_ext_ac_switch), KEY(elec_stby_inv_switch), KEY(elec_stby_gen_switch), KEY(elec_gen1_switch),
            KEY(elec_galley_switch), KEY(elec_apu_gen_switch), KEY(elec_gen4_switch), KEY(volt_amp_knob_pos),
            KEY(elec_gen_knob_pos), KEY(apu_start_switch), KEY(eng_start_pwr_switch), KEY(eng_start_master_switch),
            KEY(cont_ign_a_switch), KEY(cont_ign_b_switch), KEY(eng_srm_switch), KEY(eng1_anti_ice_switch),
            KEY(eng2_anti_ice_switch), KEY(eng3_anti_ice_switch), KEY(eng4_anti_ice_switch), KEY(eng_start_switch_pos),
            KEY(l_screen_heat_switch), KEY(r_screen_heat_switch), KEY(aux_heat_switch), KEY(l_pitot_heat_switch),
            KEY(r_pitot_heat_switch), KEY(outer_wing_anti_ice_switch), KEY(inner_wing_anti_ice_switch),
            KEY(tail_anti_ice_switch), KEY(cabin_air_switch), KEY(pack1_switch), KEY(pack2_switch), KEY(ram_air_switch),
            KEY(apu_air_switch), KEY(l_wing_air_switch), KEY(r_wing_air_switch), KEY(eng_air_1_switch),
            KEY(eng_air_2_switch), KEY(eng_air_3_switch), KEY(eng_air_4_switch), KEY(dim_panel_knob),
        }},
        {"AUDIO", {
            KEY(irs1), KEY(irs2), KEY(irs1_switch), KEY(irs2_switch), KEY(vhf2_active), KEY(mkr_knob), KEY(dme_knob),
            KEY(dme_knob), KEY(vor_knob), KEY(adf1_switch), KEY(adf2_switch), KEY(flood_knob_switch),
            KEY(panel_insts_switch),
        }},
        {"RADIO", {
            KEY(fwd_console_knob), KEY(aft_console_knob), KEY(tcas_knob), KEY(adf1_switch), KEY(adf2_switch),
        }},
        {"LIGHTING", {
            KEY(taxi_landing_lights_switch), KEY(flt_deck_emerg_lts_switch), KEY(rwy_exit_lts_switch),
            KEY(l_screen_wiper_switch), KEY(r_screen_wiper_switch), KEY(fasten_seat_belts_switch),
        }},
        {"FORWARD", {
            KEY(annun_s_app),
            KEY(n1_set_button1_pos), KEY(n1_set_button2_pos), KEY(n1_set_button3_pos), KEY(n1_set_button4_pos),
            KEY(adfvor1_switch), KEY(adfvor2_switch), KEY(trp_n1_mode), KEY(trp_n1_ref, 1), KEY(trp_n1_ref1, 1),
            KEY(trp_n1_ref2, 1), KEY(trp_n1_ref3, 1), KEY(trp_n1_ref4, 1),
        }},
        {"MISC", {
            then(resume_apu_sound, KEY(sound_playing_apu_running)),
            then(stop_if_cut_off<KeyEvent::FuelLever1CutOff, KeyEvent::Ignition1Off>, KEY(eng1_thrott)),
            then(stop_if_cut_off<KeyEvent::FuelLever2CutOff, KeyEvent::Ignition2Off>, KEY(eng2_thrott)),
            then(stop_if_cut_off<KeyEvent::FuelLever3CutOff, KeyEvent::Ignition3Off>, KEY(eng3_thrott)),
            then(stop_if_cut_off<KeyEvent::FuelLever4CutOff, KeyEvent::Ignition4Off>, KEY(eng4_thrott)),
            KEY(pfd_brt_knob, 2), KEY(nd_brt_knob, 2),
        }},
        {"KVCP", {
            KEY(lite_mode), key("play_announcements", PlayAnnouncements), KEY(FlightDirectorType),
            KEY(cargo_doors_anun), KEY(l_entry_doors_anun), KEY(r_entry_doors_anun), KEY(to_callout_mode),
            key("ldg_checklist", LdgCheckList),
            restored_only(KEY(ldg_checklist_mode)),
        }},
        {"DEBUG", {
            saved_only(KEY(throttle_locked)),
            saved_only(KEY(dist_to_bod, 1)),
            saved_only(key("dist_from_tod_to_bod", tod_to_bod_dist, 1)),
            KEY(cross_at_elev, 0),
            saved_only(KEY(gnsxls_tod_alt, 0)),
            saved_only(KEY(ActWpt[0].fr_lat, 6)),
            saved_only(KEY(ActWpt[0].fr_lon, 6)),
            saved_only(KEY(ActWpt[0].FrId)),
        }},
        {"KV317", {
            KEY(ap_pitch_hold_val, 1), KEY(ap_pitch_hold), KEY(ap_turb_mode), KEY(ap_pitch_hold), KEY(ap_bank_hold),
            KEY(vert_mode), KEY(vs_hold_mode), KEY(alt_hold_mode), KEY(gs_capture), KEY(app_mode), KEY(loc_capture),
            KEY(loc_mode), KEY(bloc_mode), KEY(spd_hold_mode), KEY(brake_temp_display),
            then(cut_frequency<last_nav1_freq>, KEY(last_nav1_freq)),
            then(cut_frequency<last_nav2_freq>, KEY(last_nav2_freq)),
            KEY(split_knob_pos), KEY(set_spd_bugs_flag), key("kv_comm1_onoff", comm1_onoff),
            key("kv_comm2_onoff", comm2_onoff), key("kv_tms_on", tms_on), KEY(gnsxls_mode), KEY(gnsxls_on_press),
            KEY(gnsxls_page), KEY(gnsxls_prev_page),
        }},
    };
    // clang-format on
    return sections;
}

}  // namespace corvane
