// The 3D cockpit asks for a click by writing a number into a control's request variable: 1 left, 2 right, and on the
// glareshield knobs 3 and 4 for a fast turn. This passes each request to the handler that the 2D panels use.
#include <span>
#include <string_view>

#include "autoflight/glareshield.h"
#include "autoflight/modes.h"
#include "autoflight/performance.h"
#include "autoflight/thrust_rating.h"
#include "base/number.h"
#include "cockpit/control.h"
#include "cockpit/main_panel_controls.h"
#include "cockpit/overhead_controls.h"
#include "cockpit/radio_controls.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "cockpit/systems.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "platform/host.h"

namespace corvane {
namespace {

using ButtonHandler = void (*)();

// The ways in which a request's value chooses the handler and its argument.

template <ClickHandler handler>
void by_value(double value) {
    // For switch handlers that interpret the click number themselves. The number is passed on
    // unchanged, including values other than 1 and 2.
    handler(to_int(value));
}

// For buttons and two-position knobs, where being asked is enough. The value is ignored; poll has
// already filtered out zero, which means no request.
template <ButtonHandler handler>
void on_any(double) {
    handler();
}

// Reduces the request to one of two clicks, so the handler is not shown another number. 1 stays a
// left click, and 2 or anything else becomes a right click.
template <ClickHandler handler>
void by_side(double value) {
    handler(value == kLeftClick ? kLeftClick : kRightClick);
}

// For knobs with a separate handler for each way of turning, neither of which takes an argument. 1
// picks the first handler given in the table and anything else the second, so the order of the two
// template arguments matters.
template <ButtonHandler left, ButtonHandler right>
void by_direction(double value) {
    (value == kLeftClick ? left : right)();
}

template <ClickHandler handler>
void left_or_right_only(double value) {
    // Other values are dropped without a call, but poll still clears them, so they do not linger
    // in the variable.
    if (value == kLeftClick || value == kRightClick) handler(to_int(value));
}

// Lets several buttons share one handler. The argument is fixed in the table and the request's
// value plays no part: the two tms buttons both reach SetSpdBugs, one with 1 and the other with 2.
template <ClickHandler handler, int argument>
void always_with(double) {
    handler(argument);
}

// 1 and 2 turn the knob; anything else presses it.
template <ClickHandler decrease, ClickHandler increase>
void n1_setter(double value) {
    // The setter's handlers read a left click as a turn and a right click as a press. So 1 becomes
    // decrease(kLeftClick), 2 becomes increase(kLeftClick), and 3 becomes increase(kRightClick); a
    // press goes through the increase handler.
    if (value == kLeftClick) {
        decrease(kLeftClick);
    } else {
        increase(value == kRightClick ? kLeftClick : kRightClick);
    }
}

// A ground power unit can always be taken away, but is only connected to a parked aircraft.
void toggle_ground_power() {
    if (ext_pwr_avail) {
        ext_pwr_avail = 0;
        // Shutdown is requested only while the unit's startup or idle sound is playing, so
        // removing a silent unit does not ask for it.
        if (gpu_idle_playing == 1 || gpu_startup_playing == 1) gpu_shutdown_request = 1;
    } else if (fsv.parking_brake() > 32000 && fsv.on_ground() && fms_ground_speed < 2.0) {
        // Parked means the parking brake above 32000, wheels on the ground and a ground speed
        // below 2. If one of these fails, the click has no effect and the request is still cleared
        // by poll.
        ext_pwr_avail = 1;
        gpu_start_request = 1;
    }
}

// One row ties a request variable to the function that serves it. The templates above turn
// handlers of different shapes into this single function type, so a row needs no stored state and
// the table can be built at compile time.
struct ClickDispatchEntry {
    const char* request;
    // Called by poll with the value as read, which is not zero.
    void (*dispatch)(double value);
};

// Rows are polled from top to bottom, so when several requests are waiting their order here is the
// order in which the handlers run. The table is also cut in two by position, at
// kControlsBeforeAnnouncements: a row added above the cut means raising that number by one, while
// rows added at the end do not affect it.
constexpr ClickDispatchEntry kControls[] = {
    {"elec_batt_switch_clicked", by_value<elec_batt_switch_click>},
    {"main_test_button_clicked", on_any<main_test_button_click>},
    {"ovhd_test_button_clicked", on_any<ovhd_test_button_click>},
    {"gnd_ign_switch_clicked", by_value<gnd_ign_switch_click>},
    {"dc_pump_switch_clicked", by_value<dc_pump_switch_click>},
    {"ac_pump_switch_clicked", by_value<ac_pump_switch_click>},
    {"ptu_switch_clicked", by_value<ptu_switch_click>},
    {"eng2_pump_switch_clicked", by_value<eng2_pump_switch_click>},
    {"eng3_pump_switch_clicked", by_value<eng3_pump_switch_click>},
    {"elec_ext_ac_switch_clicked", by_value<elec_ext_ac_switch_click>},
    {"elec_stby_inv_switch_clicked", by_value<elec_stby_inv_switch_click>},
    {"elec_stby_gen_switch_clicked", by_value<elec_stby_gen_switch_click>},
    {"elec_gen1_switch_clicked", by_value<elec_gen1_switch_click>},
    {"elec_galley_switch_clicked", by_value<elec_galley_switch_click>},
    {"elec_apu_gen_switch_clicked", by_value<elec_apu_gen_switch_click>},
    {"elec_gen4_switch_clicked", by_value<elec_gen4_switch_click>},
    {"apu_start_switch_clicked", by_value<apu_start_switch_click>},
    {"eng1_anti_ice_switch_clicked", by_value<eng1_anti_ice_switch_click>},
    {"eng2_anti_ice_switch_clicked", by_value<eng2_anti_ice_switch_click>},
    {"eng3_anti_ice_switch_clicked", by_value<eng3_anti_ice_switch_click>},
    {"eng4_anti_ice_switch_clicked", by_value<eng4_anti_ice_switch_click>},
    {"l_screen_heat_switch_clicked", by_value<l_screen_heat_switch_click>},
    {"r_screen_heat_switch_clicked", by_value<r_screen_heat_switch_click>},
    {"aux_heat_switch_clicked", by_value<aux_heat_switch_click>},
    {"l_pitot_heat_switch_clicked", by_value<l_pitot_heat_switch_click>},
    {"r_pitot_heat_switch_clicked", by_value<r_pitot_heat_switch_click>},
    {"eng_air_1_switch_clicked", by_value<eng_air_1_switch_click>},
    {"eng_air_2_switch_clicked", by_value<eng_air_2_switch_click>},
    {"eng_air_3_switch_clicked", by_value<eng_air_3_switch_click>},
    {"eng_air_4_switch_clicked", by_value<eng_air_4_switch_click>},
    {"apu_air_switch_clicked", by_value<apu_air_switch_click>},
    {"l_wing_air_switch_clicked", by_value<l_wing_air_switch_click>},
    {"r_wing_air_switch_clicked", by_value<r_wing_air_switch_click>},
    {"cabin_air_switch_clicked", by_value<cabin_air_switch_click>},
    {"pack1_switch_clicked", by_value<pack1_switch_click>},
    {"pack2_switch_clicked", by_value<pack2_switch_click>},
    {"ram_air_switch_clicked", by_value<ram_air_switch_click>},
    {"outer_wing_anti_ice_switch_clicked", by_value<outer_wing_anti_ice_switch_click>},
    {"inner_wing_anti_ice_switch_clicked", by_value<inner_wing_anti_ice_switch_click>},
    {"tail_anti_ice_switch_clicked", by_value<tail_anti_ice_switch_click>},
    {"fuel_ctr_tank_xfer_switch_clicked", by_value<fuel_ctr_tank_xfer_switch_click>},
    {"fuel_xfeed_switch_clicked", by_value<fuel_xfeed_switch_click>},
    {"fuel_l_stdby_pump_switch_clicked", by_value<fuel_l_stdby_pump_switch_click>},
    {"fuel_l_common_feed_switch_clicked", by_value<fuel_l_common_feed_switch_click>},
    {"fuel_r_common_feed_switch_clicked", by_value<fuel_r_common_feed_switch_click>},
    {"fuel_r_stdby_pump_switch_clicked", by_value<fuel_r_stdby_pump_switch_click>},
    {"fuel_l_outer_pump_feed_switch_clicked", by_value<fuel_l_outer_pump_feed_switch_click>},
    {"fuel_l_inner_pump_feed_switch_clicked", by_value<fuel_l_inner_pump_feed_switch_click>},
    {"fuel_r_inner_pump_feed_switch_clicked", by_value<fuel_r_inner_pump_feed_switch_click>},
    {"fuel_r_outer_pump_feed_switch_clicked", by_value<fuel_r_outer_pump_feed_switch_click>},
    {"elec_gen_knob_clicked", by_value<elec_gen_knob_click>},
    {"elec_volt_amp_knob_clicked", by_value<elec_volt_amp_knob_click>},
    {"eng_start_master_switch_clicked", by_value<eng_start_master_switch_click>},
    {"eng_start_switch_clicked", by_value<eng_start_switch_click>},
    {"eng_srm_switch_clicked", by_value<eng_srm_switch_click>},
    {"yaw_damper_switch_clicked", by_value<yaw_damper_switch_click>},
    {"antiskid_switch_clicked", by_value<antiskid_switch_click>},
    {"cabin_tmp_knob_clicked", by_value<cabin_tmp_knob_click>},
    {"fltdk_tmp_knob_clicked", by_value<fltdk_tmp_knob_click>},
    {"flt_deck_warmcool_switch_clicked", by_value<flt_deck_warmcool_switch_click>},
    {"cabin_warmcool_switch_clicked", by_value<cabin_warmcool_switch_click>},
    {"flt_deck_fan_switch_clicked", by_value<flt_deck_fan_switch_click>},
    {"cabin_fan_switch_clicked", by_value<cabin_fan_switch_click>},
    {"yellow_lift_splr_switch_clicked", by_value<yellow_lift_splr_switch_click>},
    {"green_lift_splr_switch_clicked", by_value<green_lift_splr_switch_click>},
    {"auto_splr_switch_clicked", by_value<auto_splr_switch_click>},
    {"entry_light_switch_clicked", by_value<entry_light_switch_click>},
    {"wing_lights_switch_clicked", by_value<wing_lights_switch_click>},
    {"logo_lights_switch_clicked", by_value<logo_lights_switch_click>},
    {"no_smoking_switch_clicked", by_value<no_smoking_switch_click>},
    {"cabin_emerg_switch_clicked", by_value<cabin_emerg_switch_click>},
    {"beacon_lights_switch_clicked", by_value<beacon_lights_switch_click>},
    {"strobe_lights_switch_clicked", by_value<strobe_lights_switch_click>},
    {"nav_lights_switch_clicked", by_value<nav_lights_switch_click>},
    {"kv_dh_clicked", by_direction<kv_dh_dec, kv_dh_inc>},
    {"kv_pfd_brt_clicked", by_side<kv_pfd_brt_click>},
    {"kv_nd_brt_clicked", by_side<kv_nd_brt_click>},
    {"kv_baro_clicked", by_direction<kv_baro_dec, kv_baro_inc>},
    {"kv_light_rwyturnoff_clicked", on_any<kv_light_rwyturnoff_click>},
    {"transponder_ident_clicked", on_any<transponder_ident_click>},
    {"l_screen_wiper_switch_clicked", by_value<l_screen_wiper_switch_click>},
    {"r_screen_wiper_switch_clicked", by_value<r_screen_wiper_switch_click>},
    {"fgc_select_switch_clicked", by_value<fgc_select_switch_click>},
    {"autopilot_master_switch_clicked", by_value<autopilot_master_switch_click>},
    {"avionics_master_switch_clicked", by_value<avionics_master_switch_click>},
    {"brake_fans_switch_clicked", by_value<brake_fans_switch_click>},
    {"cont_ign_a_switch_clicked", by_value<cont_ign_a_switch_click>},
    {"cont_ign_b_switch_clicked", by_value<cont_ign_b_switch_click>},
    {"flt_deck_emerg_lts_switch_clicked", by_value<flt_deck_emerg_lts_switch_click>},
    {"taxi_landing_lights_switch_clicked", by_value<taxi_landing_lights_switch_click>},
    {"fasten_seat_belts_switch_clicked", by_value<fasten_seat_belts_switch_click>},
    {"annun_landflapp_clicked", on_any<annun_landflapp_click>},
    {"annun_s_app_clicked", on_any<annun_s_app_click>},
    {"trp_otr_knob_clicked", by_direction<trp_otr_knob_dec, trp_otr_knob_inc>},
    {"trp_inr_knob_clicked", by_direction<trp_inr_knob_dec, trp_inr_knob_inc>},
    {"n1set1_clicked", n1_setter<n1set1_dec, n1set1_inc>},
    {"n1set2_clicked", n1_setter<n1set2_dec, n1set2_inc>},
    {"n1set3_clicked", n1_setter<n1set3_dec, n1set3_inc>},
    {"n1set4_clicked", n1_setter<n1set4_dec, n1set4_inc>},
    {"ehsi_mode_clicked", by_direction<ehsi_mode_dec, ehsi_mode_inc>},
    {"ehsi_rng_clicked", by_direction<ehsi_rng_dec, ehsi_rng_inc>},
    {"ehsi_brg_ptr_clicked", by_direction<ehsi_brg_ptr_dec, ehsi_brg_ptr_inc>},
    {"ehsi_crs_mode_clicked", by_direction<ehsi_crs_mode_dec, ehsi_crs_mode_inc>},
    {"tcas_knob_clicked", by_value<tcas_knob_click>},
    {"ext_power_avail_clicked", on_any<toggle_ground_power>},
    {"adf1_knob_clicked", on_any<adf1_knob_click>},
    {"adf2_knob_clicked", on_any<adf2_knob_click>},
    {"irs1_knob_clicked", on_any<irs1_knob_click>},
    {"irs2_knob_clicked", on_any<irs2_knob_click>},
    {"attngettr_yellow_button_clicked", on_any<attngettr_yellow_button_click>},
    {"attngettr_red_button_clicked", on_any<attngettr_red_button_click>},
    {"apdisc_bar_clicked", on_any<apdisc_bar_click>},
    {"rdmi_needle_one_clicked", on_any<rdmi_needle_one_click>},
    {"rdmi_needle_two_clicked", on_any<rdmi_needle_two_click>},
    {"altimeter_bug_clicked", by_side<altimeter_bug_click>},
    {"vor_knob_clicked", by_direction<vor_knob_left, vor_knob_right>},
    {"dme_knob_clicked", by_direction<dme_knob_left, dme_knob_right>},
    {"mkr_knob_clicked", on_any<mkr_knob_click>},
    {"kv_fwdconsole_lit_text_clicked", on_any<kv_fwdconsole_lit_text_click>},
    {"kv_aftconsole_lit_text_clicked", on_any<kv_aftconsole_lit_text_click>},
    {"kv_lit_text_clicked", on_any<kv_lit_text_click>},
    {"kv_flood_clicked", by_side<kv_flood_click>},
    {"kv_oh_lit_text_clicked", on_any<kv_oh_lit_text_click>},
    {"kv_gs_lit_text_clicked", on_any<kv_gs_lit_text_click>},
    {"vhf2_active_clicked", on_any<vhf2_active_click>},
    {"ldg_alt_knob_clicked", by_value<ldg_alt_knob_click>},
    {"brake_test_button_clicked", on_any<brake_test_button_click>},
    {"brake_left_outer_button_clicked", on_any<brake_left_outer_button_click>},
    {"brake_left_inner_button_clicked", on_any<brake_left_inner_button_click>},
    {"brake_max_button_clicked", on_any<brake_max_button_click>},
    {"brake_right_inner_button_clicked", on_any<brake_right_inner_button_click>},
    {"brake_right_outer_button_clicked", on_any<brake_right_outer_button_click>},
    {"vs_knob_clicked", by_direction<vs_knob_dec, vs_knob_inc>},
    {"tcas_rng_incr_clicked", on_any<tcas_rng_incr_click>},
    {"tcas_rng_decr_clicked", on_any<tcas_rng_decr_click>},
    {"ap_yd_button_clicked", on_any<ap_yd_button_click>},
    {"ap_engage_button_clicked", on_any<ap_engage_button_click>},
    {"ap_pitch_switch_clicked", by_value<ap_pitch_switch_click>},
    {"ap_roll_switch_clicked", by_value<ap_roll_switch_click>},
    {"ap_nav_knob_clicked", by_value<ap_nav_knob_click>},
    {"tgt_cabin_alt_knob_clicked", left_or_right_only<tgt_cabin_alt_knob_click>},
    {"nav1_radio_swap_clicked", on_any<nav1_radio_swap_click>},
    {"nav2_radio_swap_clicked", on_any<nav2_radio_swap_click>},
    {"tms_to_button_clicked", always_with<SetSpdBugs, 1>},
    {"tms_desc_button_clicked", always_with<SetSpdBugs, 2>},
};

// These are step sizes handed to the knob handlers, not click numbers, although the values overlap
// with those of the left and right click.
constexpr int kSmallStep = 1, kLargeStep = 2;
constexpr int kFastLeft = 3, kFastRight = 4;

// `step` is the large one when the knob was also turned in the frame before.
template <ClickHandler decrease, ClickHandler increase>
void course_knob(double value, int step) {
    // A slow turn uses the step it was given, and a fast turn takes the large step whatever was
    // passed. The four tests exclude one another, so one handler runs at most, and a value outside
    // 1 to 4 does nothing.
    if (value == kLeftClick) decrease(step);
    if (value == kRightClick) increase(step);
    if (value == kFastLeft) decrease(kLargeStep);
    if (value == kFastRight) increase(kLargeStep);
}

template <ClickHandler decrease, ClickHandler increase>
void target_knob(double value, int step) {
    // Direction and speed are decided separately. Value 3 is left but not normal, so it gives
    // decrease(2); value 2 is normal but not left, so it gives increase(step). Unlike course_knob,
    // an unknown value still acts, as an increase by the large step.
    const bool left = value == kLeftClick || value == kFastLeft;
    const bool normal = value == kLeftClick || value == kRightClick;
    (left ? decrease : increase)(normal ? step : kLargeStep);
}

void speed_knob(double value, int step) { (value == kLeftClick ? spd_knob_dec : spd_knob_inc)(step); }

// Like ClickDispatchEntry, but the handler also receives a step, and the row points at the counter
// that remembers a recent turn.
struct KnobDispatchEntry {
    const char* request;
    void (*dispatch)(double value, int step);
    // Must point at a real counter, because poll_knobs reads and writes it without a check.
    int* fast_turn_frames;
};

// Each knob has its own counter, so turning one quickly does not enlarge the first step of
// another.
constexpr KnobDispatchEntry kKnobs[] = {
    {"crs1_knob_clicked", course_knob<crs1_knob_dec, crs1_knob_inc>, &crs1_knob_fast_ctr},
    {"crs2_knob_clicked", course_knob<crs2_knob_dec, crs2_knob_inc>, &crs2_knob_fast_ctr},
    {"spd_knob_clicked", speed_knob, &spd_knob_fast_ctr},
    {"alt_knob_clicked", target_knob<alt_knob_dec, alt_knob_inc>, &alt_knob_fast_ctr},
    {"hdg_knob_clicked", target_knob<hdg_knob_dec, hdg_knob_inc>, &hdg_knob_fast_ctr},
};

// The cabin-announcement switch is read between the landing-altitude knob and the brake test button.
constexpr int kControlsBeforeAnnouncements = 126;
// Stops the build when a row is added or removed above the cut without adjusting the count. With
// 126 rows before the cut, the last of them is at index 125 and has to be the landing-altitude
// knob.
static_assert(std::string_view(kControls[kControlsBeforeAnnouncements - 1].request) == "ldg_alt_knob_clicked");

// Serves one request at most. The variable holds a single number, so a second click written before
// the poll replaces the first one instead of queueing behind it.
void poll(const ClickDispatchEntry& control) {
    const double value = read_named_var(control.request);
    if (value == 0) return;
    control.dispatch(value);
    // Without this the same click would be served again on the next poll. It follows the handler,
    // so a value the handler itself wrote to this variable would be wiped.
    write_named_var(control.request, 0);
}

// This variable is the switch's position, not a request, and is never cleared.
void follow_announcement_switch() { PlayAnnouncements = to_int(read_named_var("kv_cabin_announcements")); }

void poll_controls() {
    // A span lets the table be walked in two parts without copying it.
    const std::span<const ClickDispatchEntry> controls = kControls;
    for (const ClickDispatchEntry& control : controls.first(kControlsBeforeAnnouncements)) poll(control);
    // Handlers above the cut run before the switch is read and those below run after it, so the
    // later ones, starting with the brake test button, see its current position.
    follow_announcement_switch();
    for (const ClickDispatchEntry& control : controls.subspan(kControlsBeforeAnnouncements)) poll(control);
}

// Works like poll, with the addition of the step size, which depends on whether this knob was also
// turned a moment ago.
void poll_knobs() {
    for (const KnobDispatchEntry& knob : kKnobs) {
        const double value = read_named_var(knob.request);
        if (value == 0) continue;
        // The counter has to be read before it is set again below. A first turn finds 0 and moves
        // by 1. The counter becomes 2 and drops to 1 in that frame, so a turn in the next frame
        // finds 1 and moves by 2. After a frame without a turn it is back at 0, and the next step
        // is small again.
        knob.dispatch(value, *knob.fast_turn_frames ? kLargeStep : kSmallStep);
        write_named_var(knob.request, 0);
        // The systems model takes one off in this same frame, which leaves one for the next.
        *knob.fast_turn_frames = 2;
    }
}

}  // namespace

// Knobs are polled on every call because their fast-turn counter lasts just one frame beyond the
// turn; at a slower pace it would have run out before the next look.
void ProcessClicks() {
    // The long table is read on every fifth count, at 0, 5, 10 and so on, which saves most of the
    // variable reads. A click made in between waits in its variable until then.
    if (global_flash_ctr % 5 == 0) poll_controls();
    poll_knobs();
}

}  // namespace corvane
