// The systems model's small duties: the airspeed trend, count-downs, doors, cues for the call-outs, and options.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

#include "autoflight/guidance_frame.h"
#include "autoflight/state.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "cockpit/systems.h"
#include "cockpit/systems_steps.h"
#include "displays/state.h"
#include "fms/guidance_state.h"
#include "fms/magnetic.h"
#include "fms/state.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "link/util.h"
#include "navdb/state.h"
#include "sound/sound.h"

namespace corvane::systems {
namespace {

// Keeps the small states that change with time or flight phase: the airspeed trend, timers, door
// indications, call-out and checklist phases, and options. Each function after the helpers does
// one duty and leaves its result in globals. The link between them is mostly those globals:
// arm_takeoff_callouts, for example, uses the average that track_airspeed_trend computes. Several
// functions are small state machines whose entry and exit limits lie apart, so a value near one
// limit does not switch the state to and fro.
constexpr int kChecklistIdle = 0, kChecklistStart = 1, kChecklistOver = 12;

std::array<double, 15> airspeed_history{};  // kt, one a frame, newest first

// The count-downs that others only watch, in the order in which they run.
// clang-format off
constexpr int* kKnobAndValveCountDowns[] = {
    &hdg_knob_fast_ctr, &crs1_knob_fast_ctr, &crs2_knob_fast_ctr, &spd_knob_fast_ctr, &alt_knob_fast_ctr,
    &ap_disc_lamp_timer, &at_disc_lamp_timer,
    &eng2_pump_transit, &eng3_pump_transit, &ptu_transit,
    &l_outer_wing_ai_transit, &r_outer_wing_ai_transit, &l_inner_wing_ai_transit, &r_inner_wing_ai_transit,
    &tail_ai_1_transit, &tail_ai_2_transit,
    &eng_air_1_transit, &eng_air_2_transit, &eng_air_3_transit, &eng_air_4_transit,
    &cabin_air_transit, &pack1_transit, &pack2_transit, &ram_air_transit,
    &fuel_l_outer_transit, &fuel_l_inner_transit, &fuel_r_inner_transit, &fuel_r_outer_transit,
};
// Kept apart from the list above because run_count_downs counts the throttle relock between the
// two.
constexpr int* kFeedValveCountDowns[] = {
    &fuel_l_stdby_transit, &fuel_l_feed_transit, &fuel_r_feed_transit, &fuel_r_stdby_transit, &fuel_xfeed_transit,
    &apu_air_transit, &gpws_lamp_count,
};
// clang-format on

void count_down_pull_up_lamp() {
    count_down(pull_up_lamp_count);
    if (pull_up_lamp_count > 0 && count_down(ldg_checklist_done_count)) ldg_checklist_mode = kChecklistOver;
}

void return_pitch_switch() {
    if (!count_down(ap_pitch_switch_timer)) return;
    ap_pitch_switch = 0;
    write_named_var("ap_pitch_switch", ap_pitch_switch);
}

void return_external_power_switch() {
    // count_down stands first so that the timer runs whatever the switch position. If the switch
    // has left 0 by the time it expires, the new position is respected.
    if (!count_down(ext_ac_return_timer) || elec_ext_ac_switch != 0) return;
    elec_ext_ac_switch = 2;
    write_named_var("elec_ext_ac_switch", elec_ext_ac_switch);
}

int first_open_door(std::initializer_list<const char*> doors) {
    for (const char* door : doors) {
        // The door's own value is returned, not just 1, and the first door that gives a non-zero
        // one hides those after it. The cargo door is read in percent, so its indication can be a
        // number above 1.
        if (const int open = evaluate_integer(door)) return open;
    }
    return 0;
}

bool on_final_approach() {
    if (ra_ft_sampled >= 1500 || dist_to_dest >= 10) return false;
    // Runways are counted from 1, and the number is checked before it is used as an index, so a
    // flight without a chosen runway ends here.
    if (fms_dest_rwy_pos < 1 || fms_dest_rwy_pos > kMaxRunways) return false;
    const RunwayRecord& runway = destination_airport().runways[fms_dest_rwy_pos];
    double distance = 0, course = 0;
    gc_dist_crs(aircraft::lat, aircraft::lon, runway.lat, runway.lon, distance, course);
    // The course runs from the aircraft to the runway and is made magnetic to match the runway's
    // heading. A heading of 90 and a course of 100 differ by 10 and pass, if the distance is 5 or
    // less.
    return distance <= 5 && AngleDiff(true_to_magnetic(course), runway.heading) <= 15;
}

bool differs_from_variable(int option, const char* name) { return to_int(read_named_var(name)) != option; }

}  // namespace

void track_airspeed_trend() {
    ias_smoothed = fsv.airspeed();
    // Fifteen samples span 14 intervals, hence the minus one. A newest value of 147 and an oldest
    // of 140 give 0.5 kt a frame. This frame's speed is stored afterwards, so the average covers
    // the 15 frames before it.
    t_gsp_diff_avg = (airspeed_history.front() - airspeed_history.back()) / (airspeed_history.size() - 1);
    // Moves each sample one place towards the end and drops the oldest, which frees the front for
    // the new one.
    std::shift_right(airspeed_history.begin(), airspeed_history.end(), 1);
    airspeed_history.front() = ias_smoothed;
}

void run_count_downs() {
    for (int* frames : kKnobAndValveCountDowns) count_down(*frames);
    count_down_throttle_relock();
    for (int* frames : kFeedValveCountDowns) count_down(*frames);
    count_down_pull_up_lamp();
    if (count_down(chime_timer)) chime_code = ChimeCode::Sign;
    return_pitch_switch();
    if (count_down(xpdr_ident_ctr)) write_named_var("859id", 0);
    count_down(dh_display_timer);
    if (count_down(retard_annun_timer)) retard_annun = 0;
    if (count_down(flightdeck_sound_delay)) play_flightdeck_sound();
    count_down_fuel_warnings();
    count_down(ldg_alt_display_timer);
    if (fuel_used_display_timer > 0) fuel_used_display_timer -= 1;
    return_external_power_switch();
    return_warmcool_selectors();
}

void set_exterior_sound_level() {
    // Without a value from exterior_volume_state both volumes keep their last setting.
    if (const std::optional<int> state = exterior_volume_state()) gpu_volume_state = apu_volume_state = *state;
}

void read_doors() {
    l_entry_doors_anun = first_open_door({"(A:EXIT OPEN:0,bool)", "(A:EXIT OPEN:1,bool)", "(A:EXIT OPEN:3,bool)"});
    r_entry_doors_anun =
        first_open_door({"(L:ServiceDoorR1,bool)", "(L:ServiceDoorR2,bool)", "(L:ServiceDoorR4,bool)"});
    cargo_doors_anun = first_open_door({"(A:EXIT OPEN:2, percent)", "(L:MainCargo,enum)"});
}

void update_callout_phase() {
    constexpr int kOnGround = 0, kInitialClimb = 1, kAloft = 2;
    // Above 1300 ft the phase is aloft, whatever it was. It stays so on the way down through 1300
    // and 30 ft, because only the ground test below brings it back.
    if (ra_ft_sampled > 1300) {
        callout_phase = kAloft;
    } else if (callout_phase == kOnGround && ra_ft_sampled >= 30 && vs_sampled > 300) {
        callout_phase = kInitialClimb;
    }
    // The first 15 seconds after connecting are ignored, so an on-ground reading in that time does
    // not reset the phase.
    if (callout_phase > kOnGround && fsv.on_ground() && fsv.elapsed_seconds() - connect_time > 15) {
        callout_phase = kOnGround;
    }
}

void arm_takeoff_callouts() {
    if (to_callout_mode == 0) {
        const bool ready = !slew_latch && vr > 0 && ra_ft_sampled <= 10 && fsv.flaps_angle() > 17.9;
        // The trend limit of 0.02 kt a frame means a gain of more than 0.28 kt over the 14
        // intervals, so taxiing at a steady 45 kt does not arm the call-outs. Arming needs more
        // than 40 kt and disarming less than 35, which leaves a margin between them.
        if (ready && aircraft::ias > 40 && t_gsp_diff_avg > 0.02) to_callout_mode = 1;
    } else if (to_callout_mode > 0 &&
               (ra_ft_sampled > 6000 || aircraft::ias > 250 || vs_sampled < -1500 || aircraft::ias < 35)) {
        to_callout_mode = 0;
    }
}

void prompt_landing_checklist() {
    if (LdgCheckList != 1) return;
    // Only an idle checklist can start. One that is over stays over until the aircraft climbs
    // above 2000 ft and the mode returns to idle, so it does not start twice on the same approach.
    if (ldg_checklist_mode == kChecklistIdle && on_final_approach()) ldg_checklist_mode = kChecklistStart;
    if (ldg_checklist_mode > kChecklistIdle && ra_ft_sampled > 2000) {
        ldg_checklist_mode = kChecklistIdle;
    } else if (ldg_checklist_mode < kChecklistOver && fsv.on_ground()) {
        ldg_checklist_mode = kChecklistOver;
    }
}

// The 3D cockpit switches these three options by changing their named variables.
void follow_option_variables() {
    // A difference flips the option between 0 and 1 instead of copying the variable.
    if (differs_from_variable(FlightDirectorType, "fd_style")) FlightDirectorType = FlightDirectorType == 0;
    if (differs_from_variable(lite_mode, "panel_mode")) {
        // The present mode picks the direction: 0 sets up the quick cockpit and 1 resets it. Any
        // other value is left alone.
        if (lite_mode == 0) {
            QuickCockpitSetup();
        } else if (lite_mode == 1) {
            QuickCockpitReset();
        }
    }
    if (differs_from_variable(LdgCheckList, "ldg_checklist")) {
        LdgCheckList = LdgCheckList == 0;
        // Switching the option off also ends a checklist in progress, since
        // prompt_landing_checklist returns at once from then on and could not reset the mode.
        if (!LdgCheckList) ldg_checklist_mode = kChecklistIdle;
    }
}

// On host generation 9 the taxi lights stand for them.
void publish_runway_exit_lights() {
    if (simver == 9) rwy_exit_lts_switch = fsv.taxi_lights() != 0;
    // Written on every call, after the generation 9 copy, so the variable carries this pass's
    // value.
    write_named_var("rwy_exit_lts_switch", rwy_exit_lts_switch);
}

}  // namespace corvane::systems
