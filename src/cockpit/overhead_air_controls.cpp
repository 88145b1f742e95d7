// The overhead controls of ice protection, the air supply and air conditioning.
#include <algorithm>

#include "cockpit/overhead_controls.h"
#include "cockpit/overhead_switch.h"
#include "cockpit/switch_state.h"
#include "link/sim_vars.h"
#include "platform/host.h"

namespace corvane {

using namespace overhead;

namespace {

// Turns a click into a new switch position, the host event or valve timer that goes with it, and a
// published value. The helpers in the unnamed namespace hold sequences that several controls
// share, and the handlers below supply the names, globals and events. State lives in globals,
// which the lower overhead gauge reads for its switch images and valve lamps. The position changes
// before an event that depends on it is sent, so the host gets the new position and not the old
// one.
void engine_anti_ice_switch(const char* name, int& position, KeyEvent set) {
    toggle_position(position);
    send_key_event(set, position);
    publish_switch(name, position);
}

// The three probe heaters share the host's one pitot heat, which stays on while any of them is on.
void probe_heat_switch(const char* name, int& position, bool can_heat) {
    // The toggle comes first because position is one of the three globals tested below. Switching
    // off the left heater while the right is on sends nothing; switching off the last one sends
    // PitotHeatOff. can_heat holds back only the on event, not the off event.
    toggle_position(position);
    if (position && can_heat) send_key_event(KeyEvent::PitotHeatOn);
    if (!aux_heat_switch && !l_pitot_heat_switch && !r_pitot_heat_switch) send_key_event(KeyEvent::PitotHeatOff);
    publish_switch(name, position);
}

void warm_cool_switch(const char* name, int& position, int& return_timer, int click) {
    if (click == kLeftClick) position = 0;
    if (click == kRightClick) position = 1;
    // Any click restarts the count, also one that leaves the position as it was.
    return_timer = 20;
    publish_switch(name, position);
}

void temperature_knob(const char* name, int& position, double& target, int click) {
    constexpr double kDegrees[] = {18.0, 19.2, 20.4, 21.5, 22.7, 24.0, 25.3, 26.5, 27.0};
    turn_bounded(position, click, 1, 9);
    // Position 1 is index 0, so position 4 gives 21.5. The clamp guards the index alone: a
    // position outside 1 to 9 would pick the nearest end of the table.
    target = kDegrees[std::clamp(position, 1, 9) - 1];
    publish_control(name, position, PanelSoundCode::SelectorClick);
}

}  // namespace

// Ice protection

void eng1_anti_ice_switch_click(int) {
    engine_anti_ice_switch("eng_eng1_anti_ice_switch", eng1_anti_ice_switch, KeyEvent::Engine1AntiIceSet);
}
void eng2_anti_ice_switch_click(int) {
    engine_anti_ice_switch("eng_eng2_anti_ice_switch", eng2_anti_ice_switch, KeyEvent::Engine2AntiIceSet);
}
void eng3_anti_ice_switch_click(int) {
    engine_anti_ice_switch("eng_eng3_anti_ice_switch", eng3_anti_ice_switch, KeyEvent::Engine3AntiIceSet);
}
void eng4_anti_ice_switch_click(int) {
    engine_anti_ice_switch("eng_eng4_anti_ice_switch", eng4_anti_ice_switch, KeyEvent::Engine4AntiIceSet);
}

void outer_wing_anti_ice_switch_click(int) {
    toggle_position(outer_wing_anti_ice_switch);
    send_key_event(outer_wing_anti_ice_switch ? KeyEvent::WingAntiIceOn : KeyEvent::WingAntiIceOff);
    start_valve_if_powered(l_outer_wing_ai_transit);
    start_valve_if_powered(r_outer_wing_ai_transit);
    publish_switch("outer_wing_anti_ice_switch", outer_wing_anti_ice_switch);
}

void inner_wing_anti_ice_switch_click(int) {
    // Unlike the outer wing's handler, this one sends no key event itself; it starts the two valve
    // timers and works the switch.
    start_valve_if_powered(l_inner_wing_ai_transit);
    start_valve_if_powered(r_inner_wing_ai_transit);
    two_way_switch("inner_wing_anti_ice_switch", inner_wing_anti_ice_switch);
}

void tail_anti_ice_switch_click(int) {
    toggle_position(tail_anti_ice_switch);
    // The host event is a toggle, so its effect depends on the present state; that is why the new
    // position and the host's own state are both passed in.
    align_host(tail_anti_ice_switch, fsv.structural_deice(), KeyEvent::StructuralDeiceToggle);
    // Both tail valves start together and without a power test; their lamps burn while these
    // counts are above zero and the emergency DC bus is powered.
    tail_ai_1_transit = tail_ai_2_transit = kValveTransitFrames;
    publish_switch("tail_anti_ice_switch", tail_anti_ice_switch);
}

void l_screen_heat_switch_click(int) { two_way_switch("l_screen_heat_switch", l_screen_heat_switch); }
void r_screen_heat_switch_click(int) { two_way_switch("r_screen_heat_switch", r_screen_heat_switch); }
// The bus is read at the moment of the click. Without it the switch still moves and is published.
void aux_heat_switch_click(int) { probe_heat_switch("aux_heat_switch", aux_heat_switch, ess_dc_powered != 0); }
void l_pitot_heat_switch_click(int) { probe_heat_switch("l_pitot_heat_switch", l_pitot_heat_switch, true); }
void r_pitot_heat_switch_click(int) { probe_heat_switch("r_pitot_heat_switch", r_pitot_heat_switch, true); }

// Air supply

void eng_air_1_switch_click(int) { valve_switch("eng_air_1_switch", eng_air_1_switch, eng_air_1_transit); }
void eng_air_2_switch_click(int) { valve_switch("eng_air_2_switch", eng_air_2_switch, eng_air_2_transit); }
void eng_air_3_switch_click(int) { valve_switch("eng_air_3_switch", eng_air_3_switch, eng_air_3_transit); }
void eng_air_4_switch_click(int) { valve_switch("eng_air_4_switch", eng_air_4_switch, eng_air_4_transit); }
void cabin_air_switch_click(int) { valve_switch("cabin_air_switch", cabin_air_switch, cabin_air_transit); }
void pack1_switch_click(int) { valve_switch("pack1_switch", pack1_switch, pack1_transit); }
void pack2_switch_click(int) { valve_switch("pack2_switch", pack2_switch, pack2_transit); }
void ram_air_switch_click(int) { valve_switch("ram_air_switch", ram_air_switch, ram_air_transit); }
void l_wing_air_switch_click(int click) { three_way_switch("l_wing_air_switch", l_wing_air_switch, click); }
void r_wing_air_switch_click(int click) { three_way_switch("r_wing_air_switch", r_wing_air_switch, click); }

void apu_air_switch_click(int) {
    // Set directly, so the transit starts with or without power; the valve's lamp on the lower
    // panel tests no bus either.
    apu_air_transit = kValveTransitFrames;
    two_way_switch("apu_air_switch", apu_air_switch);
}

// Air conditioning

void flt_deck_fan_switch_click(int) { two_way_switch("flt_deck_fan_switch", flt_deck_fan_switch); }
void cabin_fan_switch_click(int) { two_way_switch("cabin_fan_switch", cabin_fan_switch); }
void flt_deck_warmcool_switch_click(int click) {
    warm_cool_switch("flt_deck_warmcool_switch", flt_deck_warmcool_switch, flt_deck_warmcool_return_timer, click);
}
void cabin_warmcool_switch_click(int click) {
    warm_cool_switch("cabin_warmcool_switch", cabin_warmcool_switch, cabin_warmcool_return_timer, click);
}
void fltdk_tmp_knob_click(int click) {
    temperature_knob("fltdk_tmp_knob_pos", fltdk_tmp_knob_pos, flt_deck_temp_target, click);
}
void cabin_tmp_knob_click(int click) {
    temperature_knob("cabin_tmp_knob_pos", cabin_tmp_knob_pos, cabin_temp_target, click);
}

}  // namespace corvane
