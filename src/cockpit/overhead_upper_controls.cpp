// The overhead controls of the hydraulics, brakes and spoilers, the masters, the lights and the signs.
#include "autoflight/state.h"
#include "cockpit/lamp_state.h"
#include "cockpit/overhead_controls.h"
#include "cockpit/overhead_switch.h"
#include "cockpit/switch_state.h"
#include "link/sim_vars.h"
#include "platform/host.h"

namespace corvane {

using namespace overhead;

namespace {

// The host has only a toggle event for these systems, and a toggle cannot say which state it ends
// in. The host's present state is therefore handed to align_host along with the new position. The
// position has to be flipped first, or the old setting would be compared with the host.
void aligned_switch(const char* name, int& position, double host_state, KeyEvent toggle) {
    toggle_position(position);
    align_host(position, host_state, toggle);
    publish_switch(name, position);
}

// For systems with separate on and off events. The event names the wanted state, so the host's own
// state need not be read: going from 0 to 1 sends the on event, and from 1 to 0 the off event.
void on_off_switch(const char* name, int& position, KeyEvent on, KeyEvent off) {
    toggle_position(position);
    send_key_event(position ? on : off);
    publish_switch(name, position);
}

}  // namespace

// Hydraulics, brakes and spoilers

void dc_pump_switch_click(int click) { three_way_switch("dc_pump_switch", dc_pump_switch, click); }
void ac_pump_switch_click(int click) { three_way_switch("ac_pump_switch", ac_pump_switch, click); }
void antiskid_switch_click(int click) { three_way_switch("antiskid_switch", antiskid_switch, click); }
void eng2_pump_switch_click(int) { valve_switch("eng2_pump_switch", eng2_pump_switch, eng2_pump_transit); }
void eng3_pump_switch_click(int) { valve_switch("eng3_pump_switch", eng3_pump_switch, eng3_pump_transit); }
void auto_splr_switch_click(int) { two_way_switch("auto_splr_switch", auto_splr_switch); }
void green_lift_splr_switch_click(int) { two_way_switch("green_lift_splr_switch", green_lift_splr_switch); }
void yellow_lift_splr_switch_click(int) { two_way_switch("yellow_lift_splr_switch", yellow_lift_splr_switch); }

// Takes the same steps as valve_switch, written out because this control has the PanelClick sound
// instead of ToggleClick.
void ptu_switch_click(int) {
    start_valve_if_powered(ptu_transit);
    toggle_control("ptu_switch", ptu_switch, PanelSoundCode::PanelClick);
}

// In the automatic position the systems model chooses the cooling.
void brake_fans_switch_click(int click) {
    // The dial is turned before its position is compared, so the second half of the test sees the
    // new stop. Stop 0 sets the coefficient for fans off and stop 1 the one for fans on, while
    // stop 3 leaves the last value in place. There is no stop 2.
    if (turn_dial(brake_fans_switch, click, {0, 1, 3}) && brake_fans_switch != 3) {
        brake_cooling_coeff = brake_fans_switch ? kBrakeCoolingFansOn : kBrakeCoolingFansOff;
    }
    publish_switch("brake_fans_switch", brake_fans_switch);
}

// Masters

void yaw_damper_switch_click(int) {
    on_off_switch("yaw_damper_switch", yaw_damper_switch, KeyEvent::YawDamperOn, KeyEvent::YawDamperOff);
    // Copied after on_off_switch has flipped the position, so the annunciator mode matches the new
    // setting.
    ap_yd_annun_mode = yaw_damper_switch;
    write_named_var("ap_yd_annun_mode", ap_yd_annun_mode);
}

void fgc_select_switch_click(int) {
    // The positions are 1 and 2, not 0 and 1, so the two-way helper is not used here. A value
    // other than 1, including 0, goes to 1.
    fgc_select_switch = fgc_select_switch == 1 ? 2 : 1;
    publish_switch("fgc_select_switch", fgc_select_switch);
}

// The published name lacks the prefix that the variable has. The panel gauge and the quick set-up
// use the same published name, so a change has to be made in all three.
void autopilot_master_switch_click(int) { two_way_switch("autopilot_master_switch", ovhd_autopilot_master_switch); }

void avionics_master_switch_click(int) {
    aligned_switch("avionics_master_switch", avionics_master_switch, fsv.avionics_master(),
                   KeyEvent::AvionicsMasterToggle);
}

// Lights and signs

void beacon_lights_switch_click(int) {
    aligned_switch("beacon_lights_switch", beacon_lights_switch, fsv.beacon_lights(), KeyEvent::BeaconLightsToggle);
}
void logo_lights_switch_click(int) {
    aligned_switch("logo_lights_switch", logo_lights_switch, fsv.logo_lights(), KeyEvent::LogoLightsToggle);
}
void nav_lights_switch_click(int) {
    aligned_switch("nav_lights_switch", nav_lights_switch, fsv.nav_lights(), KeyEvent::NavLightsToggle);
}
void wing_lights_switch_click(int) {
    aligned_switch("wing_lights_switch", wing_lights_switch, fsv.wing_lights(), KeyEvent::WingLightsToggle);
}
void cabin_emerg_switch_click(int) {
    aligned_switch("cabin_emerg_switch", cabin_emerg_switch, fsv.cabin_lights(), KeyEvent::RecognitionLightsToggle);
}
void strobe_lights_switch_click(int) {
    on_off_switch("strobe_lights_switch", strobe_lights_switch, KeyEvent::StrobesOn, KeyEvent::StrobesOff);
}
// The entry light is tied to the host's panel lights. The quick set-up sends the same
// PanelLightsOn event for flt_deck_emerg_lts_switch.
void entry_light_switch_click(int) {
    on_off_switch("entry_light_switch", entry_light_switch, KeyEvent::PanelLightsOn, KeyEvent::PanelLightsOff);
}

void no_smoking_switch_click(int) {
    // A delay already running is not restarted, so quick clicks do not put the chime off.
    // Switching the sign off starts the delay just as switching it on does.
    if (chime_timer == 0) chime_timer = kSignChimeDelayFrames;
    two_way_switch("no_smoking_switch", no_smoking_switch);
}

void kv_gs_lit_text_click() { toggle_control("kv_gs_lit_text", dim_glareshield_knob, PanelSoundCode::PanelClick); }
// The upper panel's backlight is shown by the name kv_oh_lit_text, not by this variable, so the
// two strings must stay the same.
void kv_oh_lit_text_click() { toggle_control("kv_oh_lit_text", dim_panel_knob, PanelSoundCode::PanelClick); }

// Every click reloads the timer, so pressing again during a test prolongs it. The panel's serve
// function reads annun_ovhd_test to decide how the lamps are treated.
void ovhd_test_button_click() {
    annun_ovhd_test = 1;
    ovhd_test_timer = kLampTestFrames;
    write_named_var("annun_ovhd_test", annun_ovhd_test);
}

}  // namespace corvane
