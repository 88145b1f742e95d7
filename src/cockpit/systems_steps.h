// The steps of the systems model. UpdateSystems() decides on which frames they run, and in which order.
#pragma once

namespace corvane::systems {

// N2, percent: a generator or pump takes up its load at the first; a generator holds it down to the second.
inline constexpr double kDriveCutInN2 = 40, kDriveDropOutN2 = 25;

// Lowers a running count-down by one. True on the frame on which it runs out.
inline bool count_down(int& frames) { return frames > 0 && --frames == 0; }

// Electrics
void move_electrical_meters();
void sync_host_alternator();
void switch_efis_power();
void rank_power_source();
void sync_host_battery();
void sync_host_pitot_heat();
void switch_sources_and_buses();
void switch_standby_sources();
void share_generator_load();
void disconnect_ground_power_when_moving();

// Engine start and APU
void return_start_switch();
void run_apu();
void sequence_engine_starts();
void open_fuel_levers_at_light_off();

// Fuel
void UpdateFuel();
void count_down_fuel_warnings();

// Hydraulics, spoilers, gear and brakes
void run_hydraulics();
void run_automatic_spoilers();
void update_airborne_latch();
void light_gear_lamps();
void run_automatic_brake_fans();
void light_brake_overheat_lamps();

// Air
void switch_bleeds_and_packs();
void regulate_temperatures();
void return_warmcool_selectors();
void switch_cooling_fan_sound();
void switch_packs_sound();

// Housekeeping
void track_airspeed_trend();
void run_count_downs();
void set_exterior_sound_level();
void read_doors();
void update_callout_phase();
void arm_takeoff_callouts();
void prompt_landing_checklist();
void follow_option_variables();
void publish_runway_exit_lights();

}  // namespace corvane::systems
