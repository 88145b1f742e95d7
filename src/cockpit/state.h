// The aircraft systems: electrics, engines, fuel, hydraulics, brakes and air. The positions of the controls are in
// switch_state.h, the lamps in lamp_state.h, the settings of the instruments in instrument_state.h.
#pragma once

namespace corvane {

// 1 in the simplified panel mode, in which the cockpit sets itself up.
inline int lite_mode = 0;

// Buses, 1 while powered. Only the systems model writes them.
inline int ac1_powered = 0, ac2_powered = 0;
inline int dc1_powered = 0, dc2_powered = 0;
inline int ess_ac_powered = 0, ess_dc_powered = 0;
inline int emer_ac_powered = 0;
inline int emer_dc_powered = 0;             // stands for "the panels have power"
inline int ac_bus_tie = 1, dc_bus_tie = 1;  // always closed

// Sources, 1 while on line.
inline int batt_on = 0;
inline int gen1_online = 0, gen4_online = 0, apu_gen_online = 0;
inline int ext_pwr_online = 0;
inline int ext_pwr_avail = 0;  // a ground power unit is connected
inline int stby_gen_online = 0, stby_inv_online = 0;

// The values of power_source, weakest first.
inline constexpr int kPowerNone = 0, kPowerBattery = 1, kPowerApu = 2, kPowerExternal = 4, kPowerEngine = 5;
inline int power_source = kPowerNone;  // the strongest source on line

// Electrical meters.
inline double batt_amps = 0;                                     // A, positive charging
inline double tr1_amps = 0, tr2_amps = 0;                        // A
inline double dc_volts = 0;                                      // V
inline double ac_volts = 90;                                     // V; the scale starts at 90
inline double ac_freq = 300;                                     // Hz; the scale starts at 300
inline double gen1_load = 125, apu_gen_load = 0, gen4_load = 0;  // percent

inline int efis_powered = 0;
inline int efis_warmup = 0;  // 1 from power-up until both displays are as bright as their knobs

// Engine start.
inline constexpr int kStartIdle = 0, kStartCranking = 1, kStartLit = 2;
inline int eng1_start_state = kStartIdle, eng2_start_state = kStartIdle;
inline int eng3_start_state = kStartIdle, eng4_start_state = kStartIdle;
inline int autostart_active = 0;  // 1 while the host's automatic engine start runs

inline double apu_rpm = 0;  // percent
inline double apu_egt = 0;  // deg C

// Fuel.
inline int fuel_xfer_state = 0;  // code of the feed configuration last chosen

// Hydraulics and spoilers.
inline double yellow_hyd_press_val = 0, green_hyd_press_val = 0;  // psi
inline int arm_spoiler_flag = 0;                                  // 0 disarmed, 1 armed, 2 deployed
inline int airborne_latch = 0;  // 1 from 1000 ft radio height until back on the ground below 20 kt

// Brakes, deg C. The left outer and the right inner wheel stand for their sides.
inline constexpr double kBrakeTempUnset = -999;
inline double brake_temp_l_outer = kBrakeTempUnset, brake_temp_l_inner = kBrakeTempUnset;
inline double brake_temp_r_inner = kBrakeTempUnset, brake_temp_r_outer = kBrakeTempUnset;
// Deg C per knot and step at full braking; drawn from 0.016 to 0.018 at the first set-up.
inline double brake_heat_l_inner = 0, brake_heat_r_outer = 0, brake_heat_r_inner = 0;
inline constexpr double kBrakeCoolingFansOff = 0.031, kBrakeCoolingFansOn = 0.046;
inline double brake_cooling_coeff = kBrakeCoolingFansOn;       // deg C per step
inline int brake_test_state = 0;                               // 0 idle, 1 to 4 the stages of the indicator test
inline double brake_test_saved_l = 0, brake_test_saved_r = 0;  // deg C, the sides before the test

// Bleed air and packs, 1 while delivering.
inline int eng1_bleed_on = 0, eng2_bleed_on = 0, eng3_bleed_on = 0, eng4_bleed_on = 0, apu_bleed_on = 0;
inline int pack1_on = 0, pack2_on = 0;
inline int flightdeck_sound_delay = 0;  // frames until the cooling fans are heard

// Temperature zones, deg C: selected, actual and in the duct.
inline double flt_deck_temp_target = 22.7, flt_deck_temp = 22.7, flt_deck_duct_temp = 22.7;
inline double cabin_temp_target = 22.7, cabin_temp = 22.7, cabin_duct_temp = 22.7;

// Pressurisation.
inline double landing_field_alt = 0;   // ft
inline double cabin_alt_target = 0;    // ft; scheduled in the later series, set by hand in the classic one
inline double cabin_alt = 0;           // ft
inline double cabin_rate = 0;          // ft/min
inline double diff_press = 0;          // psi
inline double ofv_pos = 0;             // outflow valve, percent open
inline int ldg_alt_display_timer = 0;  // frames for which the window shows the landing altitude

// Doors, non-zero while one is open.
inline int l_entry_doors_anun = 0, r_entry_doors_anun = 0, cargo_doors_anun = 0;

inline double ias_smoothed = 0;  // kt
inline int callout_phase = -1;   // 0 on the ground, 1 in the initial climb, 2 above 1300 ft; -1 until first there

// Valves in transit: frames to go. A switch starts them and the systems model counts them down.
inline constexpr int kValveTransitFrames = 20;
inline int eng2_pump_transit = 0, eng3_pump_transit = 0, ptu_transit = 0;
inline int l_outer_wing_ai_transit = 0, r_outer_wing_ai_transit = 0;
inline int l_inner_wing_ai_transit = 0, r_inner_wing_ai_transit = 0;
inline int tail_ai_1_transit = 0, tail_ai_2_transit = 0;
inline int eng_air_1_transit = 0, eng_air_2_transit = 0, eng_air_3_transit = 0, eng_air_4_transit = 0;
inline int apu_air_transit = 0, cabin_air_transit = 0, ram_air_transit = 0;
inline int pack1_transit = 0, pack2_transit = 0;
inline int fuel_l_outer_transit = 0, fuel_l_inner_transit = 0, fuel_r_inner_transit = 0, fuel_r_outer_transit = 0;
inline int fuel_l_stdby_transit = 0, fuel_r_stdby_transit = 0;
inline int fuel_l_feed_transit = 0, fuel_r_feed_transit = 0, fuel_xfeed_transit = 0;

}  // namespace corvane
