// The master warning panel, the take-off configuration warning, and the attention getters with their chimes.
#include "cockpit/annunciators.h"
#include "cockpit/lamp_state.h"
#include "cockpit/main_panel_controls.h"
#include "cockpit/switch_state.h"
#include "fms/messages.h"
#include "fms/samples.h"
#include "link/sim_vars.h"
#include "sound/state.h"

namespace corvane {
namespace lamps {
namespace {

// Counted in frames, so the time it lasts depends on the frame rate.
constexpr int kPumpWarningDelayFrames = 180;
constexpr double kTakeoffThrustLever = 9800;  // of 16383
constexpr double kRudderPressure = 500;       // psi

// Elevator trim, radians. It sets off the warning only some way beyond the nose-down end of the green band.
constexpr double kTrimGreenBandTop = -0.05, kTrimGreenBandBottom = -0.32, kTrimWarningBottom = -0.38;
constexpr double kAileronTrimLimit = 0.01047;  // radians

// Ties a pump's lamp and delay to its switch and to the wing tank that feeds it. The members are
// references, so the table below works on the live globals.
struct PumpWarning {
    Lamp lamp;
    int& delay;
    const int& pump;
    bool left_wing;
};

constexpr PumpWarning kPumpWarnings[] = {
    {{"mws_annun_fuel1_lo", mws_annun_fuel1_lo}, fuel1_lo_delay, fuel_l_outer_pump_feed_switch, true},
    {{"mws_annun_fuel2_lo", mws_annun_fuel2_lo}, fuel2_lo_delay, fuel_l_inner_pump_feed_switch, true},
    {{"mws_annun_fuel3_lo", mws_annun_fuel3_lo}, fuel3_lo_delay, fuel_r_inner_pump_feed_switch, false},
    {{"mws_annun_fuel4_lo", mws_annun_fuel4_lo}, fuel4_lo_delay, fuel_r_outer_pump_feed_switch, false},
};

// The acknowledgement is kept per engine so that a second engine losing oil pressure can sound a
// warning after the first was acknowledged.
struct OilWarning {
    int engine;
    double limit;  // psi
    Lamp lamp;
    int& acknowledged;
};

constexpr OilWarning kOilWarnings[kEngineCount] = {
    {1, 18, {"mws_annun_oil1_lo", mws_annun_oil1_lo}, oil1_lo_acknowledged},
    {2, 18, {"mws_annun_oil2_lo", mws_annun_oil2_lo}, oil2_lo_acknowledged},
    {3, 19, {"mws_annun_oil3_lo", mws_annun_oil3_lo}, oil3_lo_acknowledged},
    {4, 20, {"mws_annun_oil4_lo", mws_annun_oil4_lo}, oil4_lo_acknowledged},
};

// Such a lamp calls for a new acknowledgement as it lights.
void latch_caution(const Lamp& lamp, bool condition) {
    // Leaving early while the lamp stays lit preserves the crew's acknowledgement. Clearing it on
    // each pass would bring the caution straight back after the button was pressed.
    if (condition && lamp.state) return;
    write_every_pass(lamp, condition);
    if (condition) caution_acknowledged = 0;
}

void light_latching_cautions() {
    const bool fuel = annun_fuel_l_feed_lo || annun_fuel_r_feed_lo || annun_fuel_xfeed || annun_fuel_l_out_lo ||
                      annun_fuel_l_in_lo || annun_fuel_r_in_lo || annun_fuel_r_out_lo || annun_fuel_l_stdby ||
                      annun_fuel_r_stdby;
    latch_caution({"mws_annun_lift_splr", mws_annun_lift_splr},
                  emer_dc_powered && (yellow_lift_splr_switch == 0 || green_lift_splr_switch == 0));
    latch_caution({"mws_annun_fuel", mws_annun_fuel}, emer_dc_powered && fuel);
}

// The systems model lights the lamp when the delay has run out.
void watch_fuel_pumps() {
    for (const PumpWarning& warning : kPumpWarnings) {
        const double fuel = warning.left_wing ? fsv.left_main_tank_fuel() : fsv.right_main_tank_fuel();
        // The pump must be on and its tank must hold fuel for the lamp to go out. An empty tank
        // therefore warns just like a pump switched off.
        if (warning.pump != 0 && fuel >= 0.1) {
            // The lamp goes out at once, whereas lighting it has to wait for the delay.
            write_every_pass(warning.lamp, 0);
        } else if (!warning.lamp.state && warning.delay == 0) {
            // A delay already running is left alone; setting it to 180 again on each pass would
            // keep it from ever running out.
            warning.delay = kPumpWarningDelayFrames;
        }
    }
}

void light_group_cautions() {
    // The antiskid lamp is latched and reopens an acknowledged caution. The lamps written directly
    // below do not touch the acknowledgement.
    latch_caution({"mws_annun_antiskid", mws_annun_antiskid}, ess_ac_powered && annun_antiskid_inop);
    const bool electrics = annun_dc_bus1_off || annun_ess_dc_off || annun_dc_bus2_off || annun_ac_bus1_off ||
                           annun_ess_ac_off || annun_emerg_ac_off || annun_ac_bus2_off || annun_gen1_offline ||
                           annun_gen4_offline;
    const bool ice = annun_ice_qfeel || annun_ice_auxpilot || annun_antiskid_inop || annun_ice_intake1_lo ||
                     annun_ice_intake2_lo || annun_ice_intake3_lo || annun_ice_intake4_lo || annun_ice_r_vane ||
                     annun_ice_l_pitot || annun_ice_r_pitot;
    const bool air = annun_recirc_vlv || annun_pack1_vlv || annun_pack2_vlv;
    const bool hydraulics =
        annun_yellow_hyd_lo_press || annun_green_hyd_lo_press || annun_yellow_hyd_air_lo || annun_green_hyd_air_lo;
    write_every_pass({"mws_annun_apu", mws_annun_apu}, emer_dc_powered && annun_apu_fuel_lopress);
    write_every_pass({"mws_annun_elect", mws_annun_elect}, ess_ac_powered && electrics);
    write_every_pass({"mws_annun_ice_prot", mws_annun_ice_prot}, ess_ac_powered && ice);
    write_every_pass({"mws_annun_air_cond", mws_annun_air_cond}, emer_dc_powered && air);
    write_every_pass({"mws_annun_hyd", mws_annun_hyd}, emer_dc_powered && hydraulics);
}

bool taking_off() {
    if (!fsv.on_ground() || !emer_dc_powered) return false;
    for (int engine = 1; engine <= kEngineCount; ++engine) {
        // One lever beyond the limit is enough, so a take-off is recognised even with the other
        // engines at idle.
        if (fsv.throttle_lever_pos(engine) > kTakeoffThrustLever) return true;
    }
    return false;
}

// The limits themselves count as inside: flaps at exactly 15 or 31 degrees are fit for take-off.
bool outside(double value, double lowest, double highest) { return value < lowest || value > highest; }
bool spoilers_out() { return fsv.spoiler_left_pos() > 1000 && fsv.spoiler_right_pos() > 1000; }
// This narrower band picks the message, while configuration_bad uses the wider one to set off the
// warning. A trim of -0.35 raises nothing by itself, but counts as failing once another item has
// set off the warning.
bool trim_off_green_band() { return outside(fsv.elevator_trim(), kTrimGreenBandBottom, kTrimGreenBandTop); }
bool ailerons_out_of_trim() { return outside(fsv.aileron_trim(), -kAileronTrimLimit, kAileronTrimLimit); }
bool flaps_unfit() { return outside(fsv.flaps_angle(), 15, 31); }
bool parking_brake_set() { return fsv.parking_brake() != 0; }

bool configuration_bad() {
    return spoilers_out() || outside(fsv.elevator_trim(), kTrimWarningBottom, kTrimGreenBandTop) ||
           ailerons_out_of_trim() || flaps_unfit() || parking_brake_set();
}

struct ConfigItem {
    int message;
    bool (*failing)();
};

// The last one that fails is the one reported.
constexpr ConfigItem kConfigItems[] = {
    {kMsgSpoilersDeployed, spoilers_out},    {kMsgElevatorTrim, trim_off_green_band},
    {kMsgAileronTrim, ailerons_out_of_trim}, {kMsgFlapsNotInTakeoff, flaps_unfit},
    {kMsgParkingBrake, parking_brake_set},
};

void check_takeoff_configuration() {
    const Lamp lamp{"mws_annun_config", mws_annun_config};
    if (!taking_off() || !configuration_bad()) {
        // All the messages go, not just the one reported last, because the reported item can
        // change from pass to pass.
        for (const ConfigItem& item : kConfigItems) RemoveMessage(item.message);
        return write_every_pass(lamp, 0);
    }
    int reported = 0;
    for (const ConfigItem& item : kConfigItems) {
        // In lite mode the parking brake is the one item that can be reported; the others are
        // passed over, and their messages are neither added nor removed.
        if (lite_mode && item.message != kMsgParkingBrake) continue;
        if (item.failing()) {
            // Later items overwrite earlier ones. With spoilers out and flaps at 0, the flap
            // message is the one added.
            reported = item.message;
        } else {
            RemoveMessage(item.message);
        }
    }
    // Reached with nothing to report in lite mode, when something other than the parking brake is
    // wrong. The lamp then keeps its state. Outside lite mode a bad configuration has at least one
    // failing item, since the trim warning range encloses the green band.
    if (!reported) return;
    AddMessage(reported);
    write_every_pass(lamp, 1);
}

bool cabin_door_open() {
    const int main_door = evaluate_integer("(A:EXIT OPEN:0,bool)");
    // The second exit is asked about when the first reads exactly 0. Any reading other than 0 or 1
    // from the first counts as closed.
    return main_door == 1 || (main_door == 0 && evaluate_integer("(A:EXIT OPEN:1,bool)") == 1);
}

void light_single_warnings() {
    const bool power = emer_dc_powered;
    for (const OilWarning& oil : kOilWarnings) {
        // The limits differ by engine: 18.5 psi lights the lamps of engines 3 and 4 but not those
        // of 1 and 2.
        write_every_pass(oil.lamp, power && fsv.oil_pressure(oil.engine) < oil.limit);
    }
    write_every_pass({"mws_annun_park_brk_on", mws_annun_park_brk_on}, power && parking_brake_set());
    write_every_pass({"mws_annun_emrg_lts_not_armed", mws_annun_emrg_lts_not_armed},
                     power && flt_deck_emerg_lts_switch == 0);
    write_every_pass({"mws_annun_cab_door_not_shut", mws_annun_cab_door_not_shut}, power && cabin_door_open());
    write_every_pass({"mws_annun_lwr_door_not_shut", mws_annun_lwr_door_not_shut},
                     power && evaluate_integer("(A:EXIT OPEN:2,bool)") == 1);
    // Low pressure in either hydraulic system is enough to light it.
    write_every_pass({"mws_annun_rddr_vlv", mws_annun_rddr_vlv},
                     power && (yellow_hyd_press_val < kRudderPressure || green_hyd_press_val < kRudderPressure));
}

bool caution_active() {
    for (const PumpWarning& warning : kPumpWarnings) {
        // A pump lamp counts once its delay is at zero, so a delay still running does not raise
        // the caution.
        if (warning.lamp.state && warning.delay == 0) return true;
    }
    return mws_annun_fuel || mws_annun_antiskid || mws_annun_elect || mws_annun_ice_prot || mws_annun_air_cond ||
           mws_annun_hyd || mws_annun_lift_splr || mws_annun_apu;
}

void raise_master_caution() {
    if (!caution_active()) {
        // The light goes out by itself when the last cause is gone. The acknowledgement is left as
        // it was; a latching lamp that lights clears it.
        caution_lit = 0;
    } else if (!caution_acknowledged && !caution_lit) {
        // Setting the flag along with the chime makes the chime sound once per caution, not on
        // each pass while it lasts.
        caution_lit = 1;
        chime_code = ChimeCode::Single;
    }
}

void stop_warning_chimes() {
    for (SoundBuffer* chime : {&g_pDSBufferChimeConfig, &g_pDSBufferChime}) {
        // Stopped before being released, so that no buffer is let go while it is still playing.
        chime->stop();
        chime->release();
    }
}

void clear_master_warning() {
    // Forgetting the acknowledgements once all causes are gone lets the same fault count as new
    // when it returns.
    for (const OilWarning& oil : kOilWarnings) oil.acknowledged = 0;
    config_acknowledged = 0;
    write_every_pass({"attngettr_red", warning_lit}, 0);
    stop_warning_chimes();
}

void raise_master_warning() {
    bool oil_lit = false, new_oil = false;
    for (const OilWarning& oil : kOilWarnings) {
        oil_lit |= oil.lamp.state != 0;
        // An oil lamp is new while its own acknowledgement is missing, whatever was acknowledged
        // for the other engines.
        new_oil |= oil.lamp.state && !oil.acknowledged;
    }
    if (!oil_lit && !mws_annun_config) return clear_master_warning();

    const bool new_config = mws_annun_config && !config_acknowledged;
    // A new cause overrides an earlier acknowledgement. If the configuration warning was
    // acknowledged and engine 2 then loses oil pressure, the red light returns with the triple
    // chime.
    if (new_oil || new_config) warning_acknowledged = 0;
    // While the light is already on, a further cause adds no second chime.
    if (warning_acknowledged || warning_lit) return;
    if (new_config) chime_code = ChimeCode::Config;
    // Assigned after the configuration chime, so oil pressure wins when both causes are new in the
    // same pass.
    if (new_oil) chime_code = ChimeCode::Triple;
    write_every_pass({"attngettr_red", warning_lit}, 1);
}

void flash_attention_getters() {
    // The flashing goes into the named variables alone. caution_lit and warning_lit stay steady,
    // because the logic above uses them to tell whether a warning has already been raised.
    write_named_var("attngettr_yellow", caution_lit == 1 && flash_on());
    write_named_var("attngettr_red", warning_lit == 1 && flash_on());
}

}  // namespace

bool flash_on() { return global_flash_ctr <= 8; }

void run_warning_system() {
    // The order matters: the lamps are settled first, since both master lights are derived from
    // them and a latching lamp must clear the acknowledgement before the caution is judged.
    // Flashing comes last so that its value replaces the steady one written for the red light.
    light_latching_cautions();
    watch_fuel_pumps();
    light_group_cautions();
    check_takeoff_configuration();
    light_single_warnings();
    raise_master_caution();
    raise_master_warning();
    flash_attention_getters();
}

}  // namespace lamps

void attngettr_yellow_button_click() {
    // The causes keep their lamps. The caution stays dark until one of the latching lamps lights
    // anew.
    caution_acknowledged = 1;
    caution_lit = 0;
}

void attngettr_red_button_click() {
    warning_lit = 0;
    warning_acknowledged = 1;
    for (const lamps::OilWarning& oil : lamps::kOilWarnings) {
        // Engines whose lamps are dark stay unacknowledged, so a later loss of oil pressure there
        // raises the warning again.
        if (oil.lamp.state) oil.acknowledged = 1;
    }
    if (mws_annun_config) config_acknowledged = 1;
    // Silences a chime still playing; the light's named variable follows on the next pass of the
    // warning system.
    lamps::stop_warning_chimes();
}

}  // namespace corvane
