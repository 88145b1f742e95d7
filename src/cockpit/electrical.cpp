// The electrical network: sources, buses and meters.
#include <algorithm>

#include "cockpit/instrument_state.h"
#include "cockpit/lamp_state.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "cockpit/systems_steps.h"
#include "link/sim_vars.h"
#include "sound/state.h"

namespace corvane::systems {
namespace {

// Works out which electrical sources are on line, which buses they feed and where the meter
// needles stand. The functions pass their results through shared globals: switch_sources_and_buses
// sets sources and buses from the switches and the host, rank_power_source reduces the sources to
// one level, and the standby sources, load shares and meters read these. A function that runs
// before the one that sets its inputs therefore works with the values of the previous pass. The
// sync functions compare the host with the cockpit and send an event only when the two disagree.
constexpr double kAmpsPerFrame = 0.25;
constexpr double kStandbyGeneratorPressure = 3100;  // psi, green system
constexpr double kParkingBrakeHolding = 10000;      // of 32767

bool main_source_online() { return gen1_online || gen4_online || apu_gen_online || ext_pwr_online; }
bool apu_generator_available() { return annun_apu_pwr_available == 1 && elec_apu_gen_switch == 1; }
bool gen1_excited() { return elec_gen1_switch == 1 && fsv.eng1_anti_ice() != 0; }
bool gen4_excited() { return elec_gen4_switch == 1 && fsv.eng4_anti_ice() != 0; }

void move_battery_ammeter() {
    constexpr double kFullScale = 12;
    // Starting from the present reading means that a switch position other than 0 or 1 leaves the
    // needle where it is. With the switch at 1, a swing from full discharge at -12 to full charge
    // at 12 takes 24 / 0.25 = 96 frames.
    double target = batt_amps;
    if (elec_batt_switch == 0) target = 0;
    if (elec_batt_switch == 1) target = main_source_online() || stby_gen_online ? kFullScale : -kFullScale;
    batt_amps += std::clamp(target - batt_amps, -kAmpsPerFrame, kAmpsPerFrame);
}

// At full load the needle trembles by one step.
void move_rectifier_ammeters() {
    if ((ac1_powered || ac2_powered) && tr1_amps < 30) {
        tr1_amps += kAmpsPerFrame;
    } else if (tr1_amps > 0) {
        tr1_amps -= kAmpsPerFrame;
    }
    tr2_amps = tr1_amps;
}

enum class Needle { Rises, Holds, Falls };

// Chooses the needle's direction for the selected knob position. Where the answer is Holds, the
// last reading remains when the source goes away, whereas Falls takes it back towards zero.
Needle dc_voltmeter_needle() {
    switch (volt_amp_knob_pos) {
        case 1: return power_source >= kPowerBattery ? Needle::Rises : Needle::Falls;
        case 3:
        case 4: return power_source >= kPowerApu ? Needle::Rises : Needle::Holds;
        case 5: return ext_pwr_avail == 1 ? Needle::Rises : Needle::Falls;
        case 6: return stby_gen_online ? Needle::Rises : Needle::Holds;
        case 2:
        case 7:
        case 8: return Needle::Falls;
        default: return Needle::Holds;
    }
}

void move_dc_voltmeter() {
    const Needle needle = dc_voltmeter_needle();
    // The limit is tested before the step, so a needle that starts at 0 goes 6, 12, 18, 24 and
    // comes to rest at 30, the first value not below 28.
    if (needle == Needle::Rises && dc_volts < 28) dc_volts += 6;
    if (needle == Needle::Falls && dc_volts > 0) dc_volts -= 6;
}

bool selected_ac_source_live() {
    switch (elec_gen_knob_pos) {
        case 1: return apu_generator_available();
        case 2: return gen1_excited();
        case 4: return stby_inv_online && fsv.battery_master() != 0;
        case 5: return ext_pwr_avail == 1;
        case 6: return stby_gen_online;
        case 8: return gen4_excited();
        // A knob position without a source counts as dead, which lets both AC meters sink.
        default: return false;
    }
}

void move_ac_meter(double& reading, bool live, double bottom, double top, double step) {
    // The last step up is cut to fit. In steps of 5.75 from 90 the voltmeter shows 95.75, 101.5,
    // 107.25, 113 and then 115 instead of 118.75.
    if (live && reading < top) reading = std::min(reading + step, top);
    if (!live && reading > bottom) reading -= step;
}

// With its switch at "off line" a generator stays as it is.
void switch_engine_generator(int& online, int position, int engine) {
    const double n2 = fsv.n2(engine);
    if (position == 1 && n2 >= kDriveCutInN2) online = 1;
    if (position == 0 || n2 < kDriveDropOutN2) online = 0;
}

void set_bus(const char* name, int& bus, bool powered) {
    // The named variable is written on a change only, so a steady bus costs no write.
    if (bus == int{powered}) return;
    bus = powered;
    write_named_var(name, bus);
}

}  // namespace

void move_electrical_meters() {
    move_battery_ammeter();
    move_rectifier_ammeters();
    move_dc_voltmeter();
    const bool live = selected_ac_source_live();
    move_ac_meter(ac_volts, live, 90, 115, 5.75);
    move_ac_meter(ac_freq, live, 300, 400, 16);
}

// The host event is a toggle, so it may be sent only while the alternator is off; otherwise it
// would switch it off. It also needs a battery or a source ranked above the battery.
void sync_host_alternator() {
    if (fsv.alternator_master() != 0) return;
    if (fsv.battery_master() != 0 || power_source > kPowerBattery) send_key_event(KeyEvent::MasterAlternatorToggle);
}

void switch_efis_power() {
    const int powered = ess_ac_powered && avionics_master_switch == 1;
    // The rest runs only when the power changes. Without this test the warm-up would be started
    // again on each pass and the displays would stay in it.
    if (powered == efis_powered) return;
    efis_powered = efis_warmup = powered;
    if (!powered) eadi_brightness = ehsi_brightness = 0;
}

// Each later assignment overrides the earlier ones, so the order of the lines is the ranking: with
// the battery, the APU and generator 1 all on, the result is kPowerEngine.
void rank_power_source() {
    power_source = batt_on ? kPowerBattery : kPowerNone;
    if (apu_gen_online) power_source = kPowerApu;
    if (ext_pwr_online) power_source = kPowerExternal;
    if (gen1_online || gen4_online) power_source = kPowerEngine;
}

void sync_host_battery() {
    // Only a switch standing at the exact opposite of the host's state sends the toggle. With the
    // host's battery on that is 0, with it off 1; another switch position matches neither and
    // leaves the host alone.
    const int opposite_position = fsv.battery_master() != 0 ? 0 : 1;
    if (elec_batt_switch == opposite_position) send_key_event(KeyEvent::MasterBatteryToggle);
}

void sync_host_pitot_heat() {
    const bool heating = fsv.pitot_heat() != 0;
    if (heating && !ess_dc_powered) send_key_event(KeyEvent::PitotHeatOff);
    // The essential DC bus is needed to switch the heat on, and its loss switches the heat off
    // above. Heat that the host already has on is left alone while the bus is live, wherever the
    // switch stands.
    if (!heating && ess_dc_powered && aux_heat_switch == 1) send_key_event(KeyEvent::PitotHeatOn);
}

// AC bus 1 sees generator 4, and all buses see the standby sources, as they were on the previous pass.
void switch_sources_and_buses() {
    batt_on = fsv.battery_master() != 0;
    ext_pwr_online = elec_ext_ac_switch == 1 && ext_pwr_avail == 1;
    switch_engine_generator(gen1_online, elec_gen1_switch, 1);
    apu_gen_online = apu_generator_available();

    // The APU and ground power feed both AC buses directly, so neither needs the bus tie; an
    // engine generator reaches the far side only through it.
    const bool both_sides_fed = apu_gen_online || ext_pwr_online;
    set_bus("ac1", ac1_powered, gen1_online || both_sides_fed || (gen4_online && ac_bus_tie));
    switch_engine_generator(gen4_online, elec_gen4_switch, 4);
    set_bus("ac2", ac2_powered, gen4_online || both_sides_fed || (gen1_online && ac_bus_tie));
    // The DC buses take the AC values set just above, and the essential and emergency buses take
    // both, so the order matters. With generator 1 alone and both ties open, AC 1 and DC 1 are
    // live, and with them the essential and emergency buses, while AC 2 and DC 2 are dead.
    set_bus("dc1", dc1_powered, ac1_powered || (ac2_powered && dc_bus_tie));
    set_bus("dc2", dc2_powered, ac2_powered || (ac1_powered && dc_bus_tie));
    set_bus("ess_ac", ess_ac_powered, ac1_powered || (ac2_powered && ac_bus_tie) || stby_gen_online);
    set_bus("ess_dc", ess_dc_powered, dc1_powered || (dc2_powered && dc_bus_tie) || stby_gen_online);
    set_bus("emer_ac", emer_ac_powered, ac1_powered || (batt_on && stby_inv_online) || stby_gen_online);
    set_bus("emer_dc", emer_dc_powered, batt_on || dc1_powered);
}

void switch_standby_sources() {
    // The standby generator gives way to any main source and needs the green system at 3100 psi or
    // more. It is settled first because the inverter below must in turn give way to it.
    stby_gen_online =
        elec_stby_gen_switch == 1 && !main_source_online() && green_hyd_press_val >= kStandbyGeneratorPressure;

    const bool ac_from_elsewhere = main_source_online() || stby_gen_online;
    if (elec_stby_inv_switch == 1 && batt_on && !ac_from_elsewhere) {
        // A switch position other than 0 or 1 reaches neither branch by itself, so a running
        // inverter goes on until another source takes over or no power is left.
        stby_inv_online = 1;
    } else if (power_source == kPowerNone || elec_stby_inv_switch == 0 || ac_from_elsewhere) {
        stby_inv_online = 0;
    }
}

// Two generators share the load; the APU's stands back when both engines deliver.
void share_generator_load() {
    constexpr double kShared = 40, kAlone = 80;
    // Adding the flags counts the generators on line. Generator 1 with the APU gives 40 each,
    // generator 4 alone gives 80, and with all three the engines carry 40 each and the APU 0.
    const double load = gen1_online + gen4_online + apu_gen_online > 1 ? kShared : kAlone;
    if (!gen1_online) {
        gen1_load = 0;
    } else if (load == kShared || gen1_excited()) {
        gen1_load = load;
    }
    gen4_load = gen4_online ? load : 0;
    apu_gen_load = apu_gen_online && !(gen1_online && gen4_online) ? load : 0;
}

void disconnect_ground_power_when_moving() {
    if (ext_pwr_avail != 1) return;
    // Ground power stays connected only with the aircraft on the ground and the parking brake set
    // to at least 10000.
    if (fsv.on_ground() && fsv.parking_brake() >= kParkingBrakeHolding) return;
    ext_pwr_avail = 0;
    g_pDSBufferGpuIdle.release();
    gpu_idle_playing = 0;
    // A unit that is still starting would go on into its idle loop.
    g_pDSBufferGpuStartup.release();
    gpu_start_request = gpu_startup_playing = 0;
}

}  // namespace corvane::systems
