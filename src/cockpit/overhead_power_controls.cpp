// The overhead controls of the electrics, the APU, engine start and the fuel system.
#include "cockpit/overhead_controls.h"
#include "cockpit/overhead_switch.h"
#include "cockpit/switch_state.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "platform/host.h"

namespace corvane {

using namespace overhead;

namespace {

// Start value of ext_ac_return_timer and srm_return_timer. Each is loaded only by the click that
// moves its switch into the sprung position.
constexpr int kSpringReturnFrames = 18;

// The knob position is passed by reference and turned first, so the value published is the new
// one.
void meter_selector(const char* name, int& position, int click) {
    turn_rotary(position, click, 1, 8);
    publish_control(name, position, PanelSoundCode::PanelClick);
}

// The start sound is asked for only from rest. With apu_rpm at 0.5 and no loop the request is set,
// while at 40, or with the loop playing or suspended, it is left as it was.
void request_apu_start_sound() {
    if (apu_rpm < 1.0 && sound_playing_apu_running == 0) apu_start_request = 1;
}

// The start-up sound and a suspended loop both lead into the running loop, so they too need ending.
void request_apu_shutdown_sound() {
    if (apu_startup_playing == 1 || sound_playing_apu_running == 1 || sound_playing_apu_running == 2) {
        apu_shutdown_request = 1;
    }
}

// A row holds the address of the engine's start state, so the table itself can be constant while
// crank_selected_engine writes through it.
struct Starter {
    int engine;
    int* state;
    KeyEvent toggle;
};

// The engine numbers are the values that eng_start_switch_pos takes. Its position 0 has no row, so
// with the selector there nothing is cranked.
constexpr Starter kStarters[] = {
    {1, &eng1_start_state, KeyEvent::Starter1Toggle},
    {2, &eng2_start_state, KeyEvent::Starter2Toggle},
    {3, &eng3_start_state, KeyEvent::Starter3Toggle},
    {4, &eng4_start_state, KeyEvent::Starter4Toggle},
};

// Does nothing unless there is at least APU power, eng_start_pwr_switch is at 2 and the start
// master is on. The selected engine then goes to kStartCranking on every simulator generation, but
// the toggle event goes out only when simver is not 9 and cn2 is below 23.0.
void crank_selected_engine() {
    if (power_source < kPowerApu || eng_start_pwr_switch != 2 || eng_start_master_switch != 1) return;
    for (const Starter& starter : kStarters) {
        // An n2 of 9.9 passes and 10.0 does not. The comparison is a negated less-than, so a
        // reading that is not a number skips the engine too, which a plain test for 10.0 or more
        // would let through.
        if (starter.engine != eng_start_switch_pos || !(fsv.n2(starter.engine) < 10.0)) continue;
        *starter.state = kStartCranking;
        // On generation 9 the systems model holds the starter in, frame by frame.
        if (simver != 9 && fsv.cn2(starter.engine) < 23.0) send_key_event(starter.toggle);
    }
}

}  // namespace

// Electrics and APU

void elec_batt_switch_click(int) { two_way_switch("elec_batt_switch", elec_batt_switch); }
// The two-way handlers drop the click argument because there is only one other position to go to.
// The three-way switches and the knobs pass it on, since they need to know which way to turn.
void elec_stby_inv_switch_click(int) { two_way_switch("elec_stby_inv_switch", elec_stby_inv_switch); }
void elec_stby_gen_switch_click(int) { two_way_switch("elec_stby_gen_switch", elec_stby_gen_switch); }
void elec_galley_switch_click(int) { two_way_switch("elec_galley_switch", elec_galley_switch); }
void elec_gen1_switch_click(int click) { three_way_switch("elec_gen1_switch", elec_gen1_switch, click); }
void elec_gen4_switch_click(int click) { three_way_switch("elec_gen4_switch", elec_gen4_switch, click); }
void elec_apu_gen_switch_click(int click) { three_way_switch("elec_apu_gen_switch", elec_apu_gen_switch, click); }
void elec_gen_knob_click(int click) { meter_selector("elec_gen_knob", elec_gen_knob_pos, click); }
void elec_volt_amp_knob_click(int click) { meter_selector("elec_volt_amp_knob", volt_amp_knob_pos, click); }

// A click only ever moves this switch down, from 2 to 1 and from 1 to 0. At 0 it changes nothing
// but still publishes the position.
void elec_ext_ac_switch_click(int) {
    if (elec_ext_ac_switch == 2) {
        elec_ext_ac_switch = 1;
    } else if (elec_ext_ac_switch == 1) {
        elec_ext_ac_switch = 0;
        // Loaded only on the step from 1 to 0, so more clicks at 0 do not prolong the hold.
        ext_ac_return_timer = kSpringReturnFrames;
    }
    publish_switch("elec_ext_ac_switch", elec_ext_ac_switch);
}

void apu_start_switch_click(int) {
    two_way_switch("apu_start_switch", apu_start_switch);
    // Reads the position after the toggle above, so the sound follows the new setting. Moving this
    // test before the toggle would swap start and shutdown.
    if (apu_start_switch) {
        request_apu_start_sound();
    } else {
        request_apu_shutdown_sound();
    }
}

// Engine start and ignition

void eng_start_master_switch_click(int) { two_way_switch("eng_start_master_switch", eng_start_master_switch); }
void cont_ign_a_switch_click(int) { two_way_switch("cont_ign_a_switch", cont_ign_a_switch); }
void cont_ign_b_switch_click(int) { two_way_switch("cont_ign_b_switch", cont_ign_b_switch); }
void gnd_ign_switch_click(int click) { three_way_switch("gnd_ign_switch", gnd_ign_switch, click); }

void eng_start_switch_click(int click) {
    // The list gives the stops in dial order rather than by number, with 0 between 2 and 3. The
    // other values are the engine numbers that crank_selected_engine looks up in kStarters.
    turn_dial(eng_start_switch_pos, click, {1, 2, 0, 3, 4});
    publish_switch("eng_start_switch", eng_start_switch_pos);
}

// A click takes the switch from 2 to 1 and starts the return timer. A click in another position
// neither moves it nor reloads the timer.
void eng_srm_switch_click(int) {
    if (eng_srm_switch == 2) {
        eng_srm_switch = 1;
        srm_return_timer = kSpringReturnFrames;
    }
    // Tested after the move and not as its alternative, so the same click that leaves position 2
    // cranks the engine at once.
    if (eng_srm_switch == 1) crank_selected_engine();
    publish_switch("eng_srm_switch", eng_srm_switch);
}

// Fuel

void fuel_ctr_tank_xfer_switch_click(int click) {
    three_way_switch("fuel_ctr_tank_xfer_switch", fuel_ctr_tank_xfer_switch, click);
}

void fuel_xfeed_switch_click(int) {
    // The crossfeed starts its transit count whatever the power source, whereas the valves below
    // go through start_valve_if_powered.
    fuel_xfeed_transit = kValveTransitFrames;
    two_way_switch("fuel_xfeed_switch", fuel_xfeed_switch);
}

// Each valve control from here on hands over its own transit counter, so a click on one leaves the
// travel of the others alone.
void fuel_l_stdby_pump_switch_click(int) {
    valve_switch("fuel_l_stdby_pump_switch", fuel_l_stdby_pump_switch, fuel_l_stdby_transit);
}
void fuel_r_stdby_pump_switch_click(int) {
    valve_switch("fuel_r_stdby_pump_switch", fuel_r_stdby_pump_switch, fuel_r_stdby_transit);
}
void fuel_l_common_feed_switch_click(int) {
    valve_switch("fuel_l_common_feed_switch", fuel_l_common_feed_switch, fuel_l_feed_transit);
}
void fuel_r_common_feed_switch_click(int) {
    valve_switch("fuel_r_common_feed_switch", fuel_r_common_feed_switch, fuel_r_feed_transit);
}
void fuel_l_outer_pump_feed_switch_click(int) {
    valve_switch("fuel_l_outer_pump_feed_switch", fuel_l_outer_pump_feed_switch, fuel_l_outer_transit);
}
void fuel_l_inner_pump_feed_switch_click(int) {
    valve_switch("fuel_l_inner_pump_feed_switch", fuel_l_inner_pump_feed_switch, fuel_l_inner_transit);
}
void fuel_r_inner_pump_feed_switch_click(int) {
    valve_switch("fuel_r_inner_pump_feed_switch", fuel_r_inner_pump_feed_switch, fuel_r_inner_transit);
}
void fuel_r_outer_pump_feed_switch_click(int) {
    valve_switch("fuel_r_outer_pump_feed_switch", fuel_r_outer_pump_feed_switch, fuel_r_outer_transit);
}

}  // namespace corvane
