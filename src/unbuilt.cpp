// Empty bodies of routines that are called but not written yet, one line each. This file only shrinks.
// clang-format off
#include "autoflight/control_loops.h"
#include "autoflight/flight_director.h"
#include "autoflight/flight_log.h"
#include "autoflight/glareshield.h"
#include "autoflight/guidance_frame.h"
#include "autoflight/locks.h"
#include "autoflight/modes.h"
#include "autoflight/performance.h"
#include "autoflight/thrust_rating.h"
#include "classic/controls.h"
#include "cockpit/main_panel_controls.h"
#include "cockpit/radio_controls.h"
#include "cockpit/systems.h"
#include "fms/airway_legs.h"
#include "fms/executive.h"
#include "fms/holds.h"
#include "fms/leg_editing.h"
#include "fms/messages.h"
#include "fms/predictions.h"
#include "fms/procedures.h"
#include "fms/route.h"
#include "fms/waypoint_entry.h"
#include "frame/config.h"
#include "navdb/navdb.h"
#include "sound/sound.h"
namespace corvane {
void SoundBuffer::release() {}
void ReadConfigFile() {}
void detect_sim_version() {}
int DetectAircraftVariant() { return 0; }
void UpdateSounds() {}
void play_apu_sound(SoundPhase) {}
void play_flightdeck_sound() {}
void play_packs_on_sound() {}
void load_navdata() {}
bool LoadAirport(std::string, int) { return false; }
void SetRouteAirportElevation(std::string, int) {}
void LookupAirway(std::string) {}
int FindCandidateIndex(std::string_view) { return 0; }
void near_airports_coarse(double, double) {}
void near_airports_fine(double, double) {}
void near_fixes_coarse(double, double) {}
void near_fixes_fine(double, double) {}
void near_navaids_coarse(double, double) {}
void near_navaids_fine(double, double) {}
void FindNearestAirport() {}
void LoadSids(const std::string&) {}
void LoadStars(const std::string&) {}
void LoadApproaches(const std::string&) {}
void BuildApproachNames(std::string) {}
void BuildApproachTransitionList() {}
void BuildApproachList(std::string, std::string) {}
void ProcessSpdHold() {}
void ProcessSpdHoldClassic() {}
void ThrustHold() {}
void set_vnav_spd() {}
void vnav_info() {}
void ActivateVnav() {}
void SetToVS() {}
void ProcessAutoland() {}
double UpdateFdBank() { return 0; }
double UpdateFdPitch() { return 0; }
void write_flight_log() {}
void hdg_knob_dec(int) {}
void hdg_knob_inc(int) {}
void alt_knob_dec(int) {}
void alt_knob_inc(int) {}
void spd_knob_dec(int) {}
void spd_knob_inc(int) {}
void crs1_knob_dec(int) {}
void crs1_knob_inc(int) {}
void crs2_knob_dec(int) {}
void crs2_knob_inc(int) {}
void vs_knob_dec() {}
void vs_knob_inc() {}
void fd_switch_click() {}
void at_arm_button_click() {}
void ias_mach_toggle_mouse() {}
void ap_nav_knob_click(int) {}
void update_guidance_inputs() {}
void update_guidance_modes() {}
void update_guidance_capture() {}
void set_initial_speed_bugs() {}
void publish_lnav_readouts() {}
void capture_approach_beams() {}
void count_down_throttle_relock() {}
void lock_throttle() {}
void lock_throttle_for_descent() {}
void unlock_throttle() {}
void lock_all_controls() {}
void unlock_all_controls() {}
void update_controls_lock() {}
void engage_ap1() {}
void engage_ap2() {}
void ap_engage_button_click() {}
void apdisc_bar_click() {}
void set_apdisc_bar(int) {}
void clear_ap_modes() {}
void ap_yd_button_click() {}
void ap_pitch_switch_click(int) {}
void ap_roll_switch_click(int) {}
void toggle_turb_mode() {}
void SetBankHoldFromKnob() {}
void hdg_button() {}
void toggle_hdg_sel() {}
void toggle_hdg_hold() {}
void lnav_button() {}
void toggle_lnav() {}
void vor_loc_button() {}
void app_button() {}
void toggle_bloc_mode() {}
void kvgp_button_click() {}
void toggle_kvgp_mode() {}
void end_kvgp_mode() {}
void set_loc_mode(int) {}
void set_app_mode(int) {}
void set_loc_capture(int) {}
void set_gs_capture(int) {}
void alt_button() {}
void toggle_alt_hold(int) {}
void vs_button() {}
void toggle_vs_hold() {}
void lvl_ch_button() {}
void lvl_ch_button_classic() {}
void vnav_button() {}
void toggle_vnav() {}
void spd_button(int) {}
void toga_button(int) {}
void ias_button_classic(int) {}
void mach_button_classic(int) {}
void toggle_spd_hold() {}
void toggle_thrust_hold() {}
void sync_speed_mode_select() {}
void InitVspeedTables() {}
void CalcVspeeds() {}
void CalcVspeedsForFlap(int, int) {}
int CalcRefSpeed() { return 0; }
int CalcTakeoffClimb() { return 0; }
void SetSpdBugs(int) {}
double PredictThrottlePos(double, double, double, double) { return 0; }
double PredictN1(double, double, double) { return 0; }
void trp_otr_knob_dec() {}
void trp_otr_knob_inc() {}
void trp_inr_knob_dec() {}
void trp_inr_knob_inc() {}
void trp_mode_1_2_toggle() {}
void trp_mode_3_select() {}
void trp_mode_4_5_toggle() {}
void trp_aux_toggle() {}
void update_trp_n1_ref() {}
void alt_arm_toggle() {}
int SpdButtonClassic(int) { return 0; }
void step_toward_target_classic() {}
int tgt_cabin_alt_knob_area_click(Point, uint32_t) { return 0; }
int throttle_lever_click_classic(Point, uint32_t) { return 0; }
double eicas_temp_value_a() { return 0; }
double eicas_temp_value_b() { return 0; }
double trim_indicator_value() { return 0; }
void UpdateSystems() {}
void UpdateAnnunciators() {}
void UpdateCabinPressure() {}
void ldg_alt_knob_click(int) {}
void tgt_cabin_alt_knob_click(int) {}
double BrakeTemperature(int) { return 0; }
void brake_left_outer_button_click() {}
void brake_left_inner_button_click() {}
void brake_max_button_click() {}
void brake_right_inner_button_click() {}
void brake_right_outer_button_click() {}
void QuickCockpitSetup() {}
void QuickCockpitReset() {}
void attngettr_yellow_button_click() {}
void attngettr_red_button_click() {}
void main_test_button_click() {}
void annun_landflapp_click() {}
void annun_s_app_click() {}
void kv_dh_dec() {}
void kv_dh_inc() {}
void kv_pfd_brt_click(int) {}
void kv_nd_brt_click(int) {}
void kv_baro_dec() {}
void kv_baro_inc() {}
void rdmi_needle_one_click() {}
void rdmi_needle_two_click() {}
void altimeter_bug_click(int) {}
void ehsi_mode_dec() {}
void ehsi_mode_inc() {}
void ehsi_rng_dec() {}
void ehsi_rng_inc() {}
void ehsi_brg_ptr_dec() {}
void ehsi_brg_ptr_inc() {}
void ehsi_crs_mode_dec() {}
void ehsi_crs_mode_inc() {}
void ehsi_map_items_toggle() {}
void ehsi_map_symbols_a_toggle() {}
void ehsi_map_symbols_b_toggle() {}
void n1set1_dec(int) {}
void n1set1_inc(int) {}
void n1set2_dec(int) {}
void n1set2_inc(int) {}
void n1set3_dec(int) {}
void n1set3_inc(int) {}
void n1set4_dec(int) {}
void n1set4_inc(int) {}
void com1_radio_swap_click() {}
void com2_radio_swap_click() {}
void nav1_radio_swap_click() {}
void nav2_radio_swap_click() {}
void adf1_knob_click() {}
void adf2_knob_click() {}
void transponder_ident_click() {}
void tcas_rng_incr_click() {}
void tcas_rng_decr_click() {}
void brake_test_button_click() {}
void tcas_knob_click(int) {}
void vor_knob_left() {}
void vor_knob_right() {}
void dme_knob_left() {}
void dme_knob_right() {}
void mkr_knob_click() {}
void adf1_switch_click() {}
void adf2_switch_click() {}
void vhf2_active_click() {}
void irs1_knob_click() {}
void irs2_knob_click() {}
void kv_lit_text_click() {}
void kv_fwdconsole_lit_text_click() {}
void kv_aftconsole_lit_text_click() {}
void kv_flood_click(int) {}
void set_nav_freq_from_fms(std::string_view, TunedRadio) {}
void sync_nav_obs() {}
void AdvanceFplnState() {}
void NoteRouteEdited() {}
int RouteAirportsEntered() { return {}; }
void CopyActiveToModRoute() {}
void ClearActiveRoute() {}
void ClearModRoute() {}
int FindOrInitRoute(int) { return {}; }
void FmsExecute() {}
void FmsErase() {}
void UplinkGpsRoute() {}
void InsertDisco(int) {}
void EditLegEntry(int, int) {}
void DeleteLeg(int, int) {}
void DirectTo(int, int) {}
void InsertThenLeg(int) {}
void RemoveThenLegs() {}
void EnterLegRestriction(int) {}
void MarkDirectFromPresentPosition() {}
void ParseWaypointEntry(int) {}
void CopyCandidateToSelWpt(int) {}
void CopyCandidateToRefWpt(int) {}
void ClearFixInfo(int) {}
void AddHold(int, int) {}
void DeleteHold(int, int) {}
void DeleteHoldRecord(int, int) {}
void CommitHoldLegIndex() {}
void FlyHold() {}
void ProcessFmsGuidance() {}
int ActiveWptPassed() { return {}; }
void UpdateActWpt(int) {}
TrackErrors ActiveLegTrackErrors(int) { return {}; }
int PredictToc(int) { return {}; }
void PredictTod(int) {}
void predict_route(int, int) {}
void RouteDistances() {}
double DistTodToDest() { return {}; }
void LocateTocTodLegs() {}
void BuildSidList(std::string, std::string) {}
void BuildStarList(std::string, std::string) {}
void FilterSidsByRunway(std::string) {}
void FilterStarsByRunway(std::string) {}
void BuildSidTransitionList(std::string, std::string, int) {}
void BuildStarTransitionList(std::string, std::string, int) {}
void BuildSidWaypointList(std::string) {}
void BuildStarWaypointList(std::string) {}
void BuildApproachWaypointList() {}
void BuildStarApproachList() {}
void BuildRunwayApproachList(std::string, std::string) {}
void SelectSidIndex(std::string) {}
void SelectStarIndex(std::string) {}
int FindArrivalListIndex() { return {}; }
void SelectSid(int, int) {}
void SelectStar(int, int) {}
void SelectDepartureItem(int) {}
void SelectArrivalItem(int) {}
void ResetDepartureSelection() {}
void InsertDeparture() {}
void InsertArrival() {}
void UpdateApproachLegs(int) {}
int RemoveProcedureLegs(int) { return {}; }
void InsertDepartureActive() {}
void InsertArrivalActive() {}
void InsertApproachActive() {}
void BuildRouteViaList() {}
void InsertAirwayLegs() {}
void RemoveAirwayLegs(int, std::string) {}
void FillMessageCatalogue() {}
void AddMessage(int) {}
void RemoveMessage(int) {}
}  // namespace corvane
