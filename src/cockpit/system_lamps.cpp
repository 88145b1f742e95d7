// The overhead lamps of the aircraft systems.
#include "cockpit/annunciators.h"
#include "cockpit/lamp_state.h"
#include "cockpit/switch_state.h"
#include "cockpit/systems_steps.h"
#include "frame/sim_vars.h"

namespace corvane::lamps {
namespace {

// Corrected N2, percent.
constexpr double kIgnitionOffN2 = 35, kStartAntiIceOffN2 = 40, kStarterLampOffN2 = 45, kIntakeHeatedN2 = 53;
// A reading of exactly 1750 counts as enough pressure, because both lamps test for strictly less.
constexpr double kLowHydraulicPressure = 1750;              // psi
constexpr double kFeedLowFuel = 1200, kAuxTankFuel = 8120;  // lb in a main tank

// The members are references to the live switch and state variables, so the table below stays
// constant while each pass reads their present values.
struct Engine {
    int number;
    const int& start_state;
    const int& anti_ice_switch;
    const int& air_transit;
    Lamp intake, anti_ice_valve, air_valve;

    // Holds for a cranking engine and for one already lit, as both codes are above kStartIdle. An
    // idle engine gives false at any speed. The limit itself is excluded: with a limit of 35, a
    // corrected N2 of 34.9 is below and 35 is not.
    bool starting_below(double n2) const { return start_state > kStartIdle && fsv.cn2(number) < n2; }
};

// clang-format off
constexpr Engine kEngines[kEngineCount] = {
    {1, eng1_start_state, eng1_anti_ice_switch, eng_air_1_transit, {"annun_ice_intake1_lo", annun_ice_intake1_lo},
     {"annun_ice_eng1_vlv", annun_ice_eng1_vlv}, {"annun_air_eng1_vlv", annun_air_eng1_vlv}},
    {2, eng2_start_state, eng2_anti_ice_switch, eng_air_2_transit, {"annun_ice_intake2_lo", annun_ice_intake2_lo},
     {"annun_ice_eng2_vlv", annun_ice_eng2_vlv}, {"annun_air_eng2_vlv", annun_air_eng2_vlv}},
    {3, eng3_start_state, eng3_anti_ice_switch, eng_air_3_transit, {"annun_ice_intake3_lo", annun_ice_intake3_lo},
     {"annun_ice_eng3_vlv", annun_ice_eng3_vlv}, {"annun_air_eng3_vlv", annun_air_eng3_vlv}},
    {4, eng4_start_state, eng4_anti_ice_switch, eng_air_4_transit, {"annun_ice_intake4_lo", annun_ice_intake4_lo},
     {"annun_ice_eng4_vlv", annun_ice_eng4_vlv}, {"annun_air_eng4_vlv", annun_air_eng4_vlv}},
};
// clang-format on

bool some_engine_starting_below(double n2) {
    for (const Engine& engine : kEngines) {
        if (engine.starting_below(n2)) return true;
    }
    return false;
}

// The table decides what the watched value means: the bus lamps light on 0, the valve lamps on a
// count above 0.
struct WatchingLamp {
    Lamp lamp;
    const int& watched;
};

constexpr WatchingLamp kBusOffLamps[] = {
    {{"annun_dc_bus1_off", annun_dc_bus1_off}, dc1_powered},  {{"annun_dc_bus2_off", annun_dc_bus2_off}, dc2_powered},
    {{"annun_ac_bus1_off", annun_ac_bus1_off}, ac1_powered},  {{"annun_ac_bus2_off", annun_ac_bus2_off}, ac2_powered},
    {{"annun_ess_dc_off", annun_ess_dc_off}, ess_dc_powered}, {{"annun_ess_ac_off", annun_ess_ac_off}, ess_ac_powered},
};

// The watched values are frames to go, so a lamp goes dark when its count reaches 0. These lamps
// are written without a test of panel power.
constexpr WatchingLamp kValveLamps[] = {
    {{"annun_hyd_eng2_vlv", annun_hyd_eng2_vlv}, eng2_pump_transit},
    {{"annun_hyd_eng3_vlv", annun_hyd_eng3_vlv}, eng3_pump_transit},
    {{"annun_hyd_ptu_vlv", annun_hyd_ptu_vlv}, ptu_transit},
    {{"annun_ice_l_out_vlv", annun_ice_l_out_vlv}, l_outer_wing_ai_transit},
    {{"annun_ice_r_out_vlv", annun_ice_r_out_vlv}, r_outer_wing_ai_transit},
    {{"annun_ice_l_in_vlv", annun_ice_l_in_vlv}, l_inner_wing_ai_transit},
    {{"annun_ice_r_in_vlv", annun_ice_r_in_vlv}, r_inner_wing_ai_transit},
    {{"annun_ice_tail_vlv1", annun_ice_tail_vlv1}, tail_ai_1_transit},
    {{"annun_ice_tail_vlv2", annun_ice_tail_vlv2}, tail_ai_2_transit},
    {{"annun_ram_air_vlv", annun_ram_air_vlv}, ram_air_transit},
    {{"annun_fuel_xfeed", annun_fuel_xfeed}, fuel_xfeed_transit},
    {{"annun_fuel_l_feed_vlv", annun_fuel_l_feed_vlv}, fuel_l_feed_transit},
    {{"annun_fuel_r_feed_vlv", annun_fuel_r_feed_vlv}, fuel_r_feed_transit},
    {{"annun_pack1_vlv", annun_pack1_vlv}, pack1_transit},
    {{"annun_pack2_vlv", annun_pack2_vlv}, pack2_transit},
};

// The lamp warns of a heater that isn't heating, either because its switch is at 0 or because its
// bus is dead.
struct Heater {
    Lamp lamp;
    const int& position;
    const int& bus;
};

// Two rows may share a switch and still differ by bus. With r_pitot_heat_switch at 1 and only
// ac2_powered lost, annun_ice_r_pitot lights and annun_ice_r_vane stays dark.
constexpr Heater kHeaters[] = {
    {{"annun_ice_auxpilot", annun_ice_auxpilot}, aux_heat_switch, emer_dc_powered},
    {{"annun_ice_l_vane", annun_ice_l_vane}, aux_heat_switch, ess_ac_powered},
    {{"annun_ice_r_vane", annun_ice_r_vane}, r_pitot_heat_switch, ess_ac_powered},
    {{"annun_ice_l_pitot", annun_ice_l_pitot}, l_pitot_heat_switch, ess_ac_powered},
    {{"annun_ice_r_pitot", annun_ice_r_pitot}, r_pitot_heat_switch, ac2_powered},
};

void light_start_lamps() {
    constexpr int kIgniterB = 0, kIgniterA = 1, kBoth = 2;
    const bool igniting = some_engine_starting_below(kIgnitionOffN2);
    // The lamps' own state is part of the test so that the pass after ignition ends still comes in
    // here and writes them dark. Once both are dark, the block is skipped until the next start.
    if (igniting || annun_eng_ign_a || annun_eng_ign_b) {
        // A panel state can put any number in the switch. Outside 0 to 2 the lamps keep their
        // present choice for as long as ignition lasts.
        const bool selected = gnd_ign_switch >= kIgniterB && gnd_ign_switch <= kBoth;
        // Each igniter is ruled out only by the position that selects the other one alone: 0 gives
        // B, 1 gives A, and 2 rules out neither.
        const bool a = selected ? gnd_ign_switch != kIgniterB : annun_eng_ign_a;
        const bool b = selected ? gnd_ign_switch != kIgniterA : annun_eng_ign_b;
        write_every_pass({"annun_eng_ign_a", annun_eng_ign_a}, igniting && a);
        write_every_pass({"annun_eng_ign_b", annun_eng_ign_b}, igniting && b);
    }
    // This limit is higher than that of the igniters, so at a corrected N2 of 40 the starter lamp
    // is still lit while the igniter lamps are already dark.
    write_every_pass({"annun_eng_starter", annun_eng_starter},
                     panel_power() && some_engine_starting_below(kStarterLampOffN2));
}

// Switched on with its engine stopped, a generator leaves the lamp as it is.
void light_generator_lamp(const Lamp& lamp, int position, double drive) {
    // Loss of panel power darkens the lamp whatever the switch position.
    if (!panel_power() || (position == 1 && drive != 0)) {
        write_on_change(lamp, false);
    } else if (position == 0 || position == 2) {
        // A position outside 0 to 2 reaches neither branch, and the lamp then holds its state
        // while the panels have power.
        write_on_change(lamp, true);
    }
}

void light_electrical_lamps() {
    for (const auto& [lamp, bus] : kBusOffLamps) write_every_pass(lamp, panel_power() && !bus);
    // With batt_on at 0 the lamp is given its own present state, so it holds instead of following
    // emer_ac_powered.
    write_every_pass({"annun_emerg_ac_off", annun_emerg_ac_off}, batt_on ? !emer_ac_powered : annun_emerg_ac_off);
    write_every_pass({"annun_elec_stby_gen", annun_elec_stby_gen}, panel_power() && stby_gen_online);
    light_generator_lamp({"annun_gen1_offline", annun_gen1_offline}, elec_gen1_switch, fsv.eng1_anti_ice());
    light_generator_lamp({"annun_gen4_offline", annun_gen4_offline}, elec_gen4_switch, fsv.eng4_anti_ice());
    // power_source lags the sources by one switching pass and has no value for the standby
    // generator. Testing the sources themselves keeps the lamp dark as soon as one of them is on
    // line.
    const bool charging = stby_gen_online || apu_gen_online || gen1_online || gen4_online || ext_pwr_online;
    write_every_pass({"annun_elect_batt_nocharge", annun_elect_batt_nocharge},
                     power_source == kPowerBattery && !charging);
}

void light_hydraulic_lamps() {
    using systems::kDriveCutInN2;
    const bool power = panel_power();
    write_on_change({"annun_yellow_hyd_lo_press", annun_yellow_hyd_lo_press},
                    power && yellow_hyd_press_val < kLowHydraulicPressure);
    // The standby generator takes the green system for itself.
    write_on_change({"annun_green_hyd_lo_press", annun_green_hyd_lo_press},
                    power && (green_hyd_press_val < kLowHydraulicPressure || stby_gen_online));
    // These two lamps use plain N2, not the corrected value of the start lamps: engine 2 stands
    // for the yellow system and engine 3 for the green one. At 39 percent the lamp is lit, at 40
    // it is dark.
    write_every_pass({"annun_yellow_hyd_air_lo", annun_yellow_hyd_air_lo}, power && fsv.n2(2) < kDriveCutInN2);
    write_every_pass({"annun_green_hyd_air_lo", annun_green_hyd_air_lo}, power && fsv.n2(3) < kDriveCutInN2);
    // Position 1 needs DC bus 2, while position 0 runs from the battery and doesn't count as
    // inoperative when that bus is lost.
    antiskid_inop_flag = power && (antiskid_switch == 2 || (antiskid_switch == 1 && !dc2_powered));
    write_every_pass({"annun_antiskid_inop", annun_antiskid_inop}, antiskid_inop_flag);
}

void light_ice_protection_lamps() {
    write_every_pass({"annun_ice_qfeel", annun_ice_qfeel}, panel_power() && !ess_ac_powered);
    for (const auto& [lamp, position, bus] : kHeaters) write_every_pass(lamp, panel_power() && (position == 0 || !bus));
    // The writer is handed over as a function, so the conditions for these lamps stay in one place
    // whichever way a caller wants them written.
    light_engine_ice_lamps(write_while_lit);
}

// The speed ranges overlap. With the switch on and the pump switch at 1, 0.8 percent lights the
// fuel pressure, fuel valve and start power lamps together, 30 percent leaves only start power,
// and 60 percent none of the three.
void light_apu_lamps() {
    const bool on = apu_start_switch == 1, start_master = eng_start_master_switch == 1;
    // The left inner pump switch at 0 lights this lamp at any APU speed, even at rest, provided
    // the APU switch is on.
    write_every_pass({"annun_apu_fuel_lopress", annun_apu_fuel_lopress},
                     on && ((apu_rpm > 0 && apu_rpm < 20) || fuel_l_inner_pump_feed_switch == 0));
    write_every_pass({"annun_apu_fuel_valve", annun_apu_fuel_valve}, on && apu_rpm > 0 && apu_rpm < 1);
    write_every_pass({"annun_apu_pwr_available", annun_apu_pwr_available}, apu_rpm > 99.5);
    const bool cranking = on && apu_rpm > 0.5 && apu_rpm < 55;
    // This reads annun_apu_pwr_available, which the statement for that lamp has just dealt with,
    // so keep the two in this order.
    write_every_pass({"annun_start_pwr_on", annun_start_pwr_on},
                     cranking || (start_master && (ext_pwr_online || annun_apu_pwr_available)));
}

// Three separate causes light the lamp, and a valve in transit does so whatever the switch, the
// fuel or the buses.
void light_pump_lamp(const Lamp& lamp, int position, int transit, double tank_fuel) {
    // An empty main tank alone isn't enough, as the centre tank can still feed the pump. With 500
    // lb there and the transfer switch at 1 the lamp is dark; moving that switch to 2 lights it.
    const bool running_dry =
        position == 1 && tank_fuel == 0 && (fuel_ctr_tank_xfer_switch == 2 || fsv.center_tank_fuel() == 0);
    // A pump switched off is reported only while there is fuel for it to move and both AC buses
    // are alive.
    const bool switched_off = position == 0 && tank_fuel > 0 && ac1_powered && ac2_powered;
    write_every_pass(lamp, running_dry || switched_off || transit > 0);
}

void light_fuel_lamps() {
    const double left = fsv.left_main_tank_fuel(), right = fsv.right_main_tank_fuel();
    // The low limit is exclusive and the auxiliary one inclusive: 1199 lb lights the low lamp and
    // 1200 doesn't, while 8120 lb already lights the auxiliary lamp.
    write_on_change({"annun_fuel_l_feed_lo", annun_fuel_l_feed_lo}, panel_power() && left < kFeedLowFuel);
    write_on_change({"annun_fuel_r_feed_lo", annun_fuel_r_feed_lo}, panel_power() && right < kFeedLowFuel);
    write_on_change({"annun_fuel_l_aux", annun_fuel_l_aux}, panel_power() && left >= kAuxTankFuel);
    write_on_change({"annun_fuel_r_aux", annun_fuel_r_aux}, panel_power() && right >= kAuxTankFuel);

    light_pump_lamp({"annun_fuel_l_out_lo", annun_fuel_l_out_lo}, fuel_l_outer_pump_feed_switch, fuel_l_outer_transit,
                    left);
    light_pump_lamp({"annun_fuel_l_in_lo", annun_fuel_l_in_lo}, fuel_l_inner_pump_feed_switch, fuel_l_inner_transit,
                    left);
    light_pump_lamp({"annun_fuel_r_in_lo", annun_fuel_r_in_lo}, fuel_r_inner_pump_feed_switch, fuel_r_inner_transit,
                    right);
    light_pump_lamp({"annun_fuel_r_out_lo", annun_fuel_r_out_lo}, fuel_r_outer_pump_feed_switch, fuel_r_outer_transit,
                    right);

    // Each lamp depends on the opposite switch being at 0. With left at 1 and right at 0 only the
    // left lamp lights; with both at 1 neither does; with both at 0 a lamp lasts only until its
    // own valve has finished moving.
    write_every_pass({"annun_fuel_l_stdby", annun_fuel_l_stdby},
                     fuel_r_stdby_pump_switch == 0 && (fuel_l_stdby_pump_switch == 1 || fuel_l_stdby_transit > 0));
    write_every_pass({"annun_fuel_r_stdby", annun_fuel_r_stdby},
                     fuel_l_stdby_pump_switch == 0 && (fuel_r_stdby_pump_switch == 1 || fuel_r_stdby_transit > 0));

    // The state is the configuration last chosen, so the lamp stays lit until another code
    // replaces it.
    fuel_xfer_flag = fuel_xfer_state == 1 || fuel_xfer_state == 6 || fuel_xfer_state == 202;
    write_every_pass({"annun_fuel_xfer_l_tank", annun_fuel_xfer_l_tank}, fuel_xfer_flag);
}

void light_air_lamps() {
    // Either the APU bleed alone or both packs together supply enough air. With pack 1 on, pack 2
    // off and no APU bleed this is true; turning the APU bleed on makes it false, given DC bus 1
    // and no standby generator.
    const bool cannot_recirculate = !dc1_powered || stby_gen_online || (!apu_bleed_on && (!pack1_on || !pack2_on));
    write_every_pass({"annun_recirc_vlv", annun_recirc_vlv},
                     panel_power() && (cabin_air_transit > 0 || (cabin_air_switch == 1 && cannot_recirculate)));
    for (const Engine& engine : kEngines) write_every_pass(engine.air_valve, panel_power() && engine.air_transit > 0);
}

}  // namespace

void light_engine_ice_lamps(void (*write)(const Lamp& lamp, bool lit)) {
    for (const Engine& engine : kEngines) {
        // A start lights both lamps without the switch being on, up to 40 percent. With the switch
        // on, 50 percent lights both, and 60 percent leaves only the valve lamp because the intake
        // counts as heated from 53.
        const bool selected = engine.anti_ice_switch == 1, starting = engine.starting_below(kStartAntiIceOffN2);
        const bool too_cool = selected && fsv.cn2(engine.number) < kIntakeHeatedN2;
        write(engine.intake, emer_dc_powered && (too_cool || starting));
        write(engine.anti_ice_valve, emer_dc_powered && (selected || starting));
    }
}

// No lamp is written by two of these groups, and a group reads back only lamps of its own, so
// their order is free. The order inside light_apu_lamps() is not.
void light_system_lamps() {
    light_start_lamps();
    light_electrical_lamps();
    light_hydraulic_lamps();
    light_ice_protection_lamps();
    light_apu_lamps();
    light_fuel_lamps();
    light_air_lamps();
    for (const auto& [lamp, transit] : kValveLamps) write_every_pass(lamp, transit > 0);
}

}  // namespace corvane::lamps
