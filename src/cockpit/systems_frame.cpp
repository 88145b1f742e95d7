// The schedule of the systems model over the 18 frame phases.
#include "autoflight/guidance_frame.h"
#include "cockpit/systems.h"
#include "cockpit/systems_steps.h"
#include "fms/samples.h"
#include "link/state.h"
#include "link/view_state.h"

namespace corvane {
namespace {

using namespace systems;

// Spreads the systems model over the frame phases, so that quick movements run on each call and
// slower decisions only on chosen values of global_flash_ctr. The steps take no arguments and
// return nothing; they work through shared variables, and their order decides which of them sees a
// value from this frame and which the one before. Phase 0 takes every group.
void run_once_a_second() {
    sync_host_alternator();
    update_guidance_inputs();
    set_exterior_sound_level();
    update_guidance_modes();
    read_doors();
    run_automatic_brake_fans();
    light_gear_lamps();
    light_brake_overheat_lamps();
    update_guidance_capture();
    update_callout_phase();
    set_initial_speed_bugs();
}

// The power source is ranked before the sources switch, so it follows them by one pass.
void run_switching_pass() {
    rank_power_source();
    sync_host_battery();
    sync_host_pitot_heat();
    run_automatic_spoilers();
    update_airborne_latch();
    switch_sources_and_buses();
    switch_standby_sources();
    switch_bleeds_and_packs();
    share_generator_load();
    open_fuel_levers_at_light_off();
    disconnect_ground_power_when_moving();
    if (init_done) follow_option_variables();
    publish_runway_exit_lights();
    capture_approach_beams();
    switch_cooling_fan_sound();
    switch_packs_sound();
}

}  // namespace

void UpdateSystems() {
    const int phase = global_flash_ctr;
    if (phase == 0) UpdateFuel();
    UpdateViewState();
    return_start_switch();
    track_airspeed_trend();
    move_electrical_meters();
    run_apu();
    run_hydraulics();
    run_count_downs();
    regulate_temperatures();
    if (phase == 0) run_once_a_second();
    sequence_engine_starts();
    // Held back until init_done is set, as is follow_option_variables() in the switching pass.
    if (init_done) switch_efis_power();
    if (phase == 0 || phase == 8) publish_lnav_readouts();
    if (phase % 7 == 0) {
        arm_takeoff_callouts();
        prompt_landing_checklist();
    }
    // Phases 0, 5, 10 and 15: five frames apart, but three across the wrap from 17 to 0.
    if (phase % 5 == 0) run_switching_pass();
}

}  // namespace corvane
