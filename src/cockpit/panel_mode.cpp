// The simplified panel mode, in which one action makes the cockpit ready to fly.
#include <initializer_list>

#include "autoflight/locks.h"
#include "autoflight/modes.h"
#include "autoflight/performance.h"
#include "autoflight/state.h"
#include "classic/state.h"
#include "cockpit/control.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "cockpit/systems.h"
#include "gnsxls/state.h"
#include "link/sim_vars.h"
#include "link/state.h"

namespace corvane {
namespace {

// Pairs a published name with a reference to its variable, so writing through even a constant
// Switch changes the cockpit state itself.
struct Switch {
    const char* name;
    int& position;
};

// Sets the variable and its named value alike, without a click sound or a host event. Where the
// host has to follow, the caller sends the event itself.
void set_switch(const Switch& control, int position) {
    control.position = position;
    write_named_var(control.name, position);
}

// Sets every control to 1, not to its highest position. For a three-way switch such as
// antiskid_switch, which also has a position 2, that is one particular stop.
void switch_on(std::initializer_list<Switch> controls) {
    for (const Switch& control : controls) set_switch(control, 1);
}

void drop_guidance_modes() {
    flch = hdg_sel_mode = 0;
    unlock_throttle();
    // VNAV can only be toggled here, so the test is needed: without it the call would switch on a
    // mode that was off.
    if (vnav == 1) toggle_vnav();
}

// The take-off speeds are worked out again once the first unit is aligned.
void align_inertial_units() {
    // Both units are set to 1 outright, so the quick set-up does not wait for an alignment.
    irs1 = 1;
    set_switch({"irs1_knob", irs1_switch}, 1);
    CalcVspeedsForFlap(to_flaps, 0);
    irs2 = 1;
    set_switch({"irs2_knob", irs2_switch}, 1);
}

void switch_on_generators_and_masters() {
    switch_on({
        {"elec_gen1_switch", elec_gen1_switch},
        {"elec_gen4_switch", elec_gen4_switch},
        {"yaw_damper_switch", yaw_damper_switch},
        {"autopilot_master_switch", ovhd_autopilot_master_switch},
        {"avionics_master_switch", avionics_master_switch},
    });
    // Has to follow switch_on, because the new position of 1 is what the host's state is compared
    // with. switch_on alone would change only the cockpit side.
    align_host(avionics_master_switch, fsv.avionics_master(), KeyEvent::AvionicsMasterToggle);
}

// The engine anti-ice is set off in the host whatever the switches showed.
void switch_off_engine_anti_ice() {
    // The table can be constant because its references are to globals. They still allow the loop
    // to write the switch positions.
    static constexpr struct {
        Switch control;
        KeyEvent event;
    } kEngineAntiIce[] = {
        {{"eng_eng1_anti_ice_switch", eng1_anti_ice_switch}, KeyEvent::Engine1AntiIceSet},
        {{"eng_eng2_anti_ice_switch", eng2_anti_ice_switch}, KeyEvent::Engine2AntiIceSet},
        {{"eng_eng3_anti_ice_switch", eng3_anti_ice_switch}, KeyEvent::Engine3AntiIceSet},
        {{"eng_eng4_anti_ice_switch", eng4_anti_ice_switch}, KeyEvent::Engine4AntiIceSet},
    };
    for (const auto& [control, event] : kEngineAntiIce) {
        control.position = 0;
        send_key_event(event, 0);
        write_named_var(control.name, 0);
    }
}

void switch_on_probe_heat() {
    switch_on({
        {"aux_heat_switch", aux_heat_switch},
        {"l_pitot_heat_switch", l_pitot_heat_switch},
        {"r_pitot_heat_switch", r_pitot_heat_switch},
    });
    // One host event serves all three heat switches, so it is sent once after they are set.
    send_key_event(KeyEvent::PitotHeatOn);
}

// Only the positions are set. The valve transit counters that a click would start through
// valve_switch are left alone.
void switch_on_pumps_and_spoilers() {
    switch_on({
        {"antiskid_switch", antiskid_switch},
        {"elec_batt_switch", elec_batt_switch},
        {"fuel_l_outer_pump_feed_switch", fuel_l_outer_pump_feed_switch},
        {"fuel_l_inner_pump_feed_switch", fuel_l_inner_pump_feed_switch},
        {"fuel_r_inner_pump_feed_switch", fuel_r_inner_pump_feed_switch},
        {"fuel_r_outer_pump_feed_switch", fuel_r_outer_pump_feed_switch},
        {"eng2_pump_switch", eng2_pump_switch},
        {"eng3_pump_switch", eng3_pump_switch},
        {"yellow_lift_splr_switch", yellow_lift_splr_switch},
        {"green_lift_splr_switch", green_lift_splr_switch},
    });
}

// Written out instead of using switch_on because the host's panel lights go on as well.
void switch_on_emergency_lights() {
    flt_deck_emerg_lts_switch = 1;
    send_key_event(KeyEvent::PanelLightsOn);
    write_named_var("flt_deck_emerg_lts_switch", flt_deck_emerg_lts_switch);
}

void switch_on_screen_heat_and_feeds() {
    switch_on({
        {"l_screen_heat_switch", l_screen_heat_switch},
        {"r_screen_heat_switch", r_screen_heat_switch},
        {"fuel_l_common_feed_switch", fuel_l_common_feed_switch},
        {"fuel_r_common_feed_switch", fuel_r_common_feed_switch},
        {"fuel_xfeed_switch", fuel_xfeed_switch},
        {"fuel_ctr_tank_xfer_switch", fuel_ctr_tank_xfer_switch},
        {"auto_splr_switch", auto_splr_switch},
    });
}

// The classic unit's plan page shows the weights as they were when the mode came on.
void store_weights() {
    // These are copies taken at this moment, so later changes of payload do not reach them until
    // the set-up is run again.
    gnsxls_payload = fsv.payload_weight();
    gnsxls_basic_op_wt = fsv.empty_weight();
}

// In the classic series the autothrottle is armed along with the mode.
void align_classic_autothrottle() {
    // lite_mode itself is the wanted autothrottle state, 1 from the set-up and 0 from the reset,
    // so both must assign it before calling this. Outside the classic series nothing is sent.
    if (classic_series) align_host(lite_mode, fsv.at_arm(), KeyEvent::AutothrottleArmToggle);
}

}  // namespace

// The mode flag is set first because align_classic_autothrottle reads it at the end. The guidance
// modes are dropped before the switches are moved, and altitude arming is cleared after them.
void QuickCockpitSetup() {
    lite_mode = 1;
    drop_guidance_modes();
    align_inertial_units();
    switch_on_generators_and_masters();
    switch_off_engine_anti_ice();
    switch_on_probe_heat();
    switch_on_pumps_and_spoilers();
    switch_on_emergency_lights();
    switch_on_screen_heat_and_feeds();
    store_weights();
    alt_arm_state = 0;
    align_classic_autothrottle();
}

// Ends the mode and flch but moves no switches back, so the cockpit stays as the set-up left it.
// In the classic series the autothrottle is then aligned with the cleared flag.
void QuickCockpitReset() {
    lite_mode = flch = 0;
    align_classic_autothrottle();
}

}  // namespace corvane
