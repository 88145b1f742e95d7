// The overhead lighting panel: landing, taxi, turn-off and emergency lights, the wipers and the seat-belt sign.
#include "cockpit/overhead_controls.h"
#include "cockpit/overhead_switch.h"
#include "cockpit/switch_state.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/gauges.h"
#include "link/sim_vars.h"
#include "platform/host.h"

namespace corvane {

using namespace overhead;

namespace {

constexpr int kTaxi = 0, kLanding = 1;
constexpr int kEmergencyOff = 0, kEmergencyOn = 1;

// A three-position rotary that moves on any click: one that is neither left nor right goes to 0, or from there to 1.
// False when the switch stands in no known position.
bool turn_light_selector(int& position, int click) {
    if (position < 0 || position > 2) return false;
    if (click == kLeftClick || click == kRightClick) {
        turn_rotary(position, click);
    } else {
        toggle_position(position);
    }
    return true;
}

// In flight, the sign cues the cabin announcement that is waiting for it.
void cue_seat_belt_announcement() {
    if (!(ra_ft_sampled > 1000.0)) return;
    if (fasten_seat_belts_switch && annuncement_mode == 7) seatbelt_announce_request = 2;
    if (!fasten_seat_belts_switch && annuncement_mode == 6) seatbelt_announce_request = 1;
}

// The turn-off lights switch moves on any click, whatever the host reports of it.
MouseArea turn_off_lights_area(Box box) {
    return {"kv_light_rwyturnoff", box, Cursor::Hand, kMouseLeft | kMouseRight, [](Point, uint32_t) {
                kv_light_rwyturnoff_click();
                return 0;
            }};
}

}  // namespace

void taxi_landing_lights_switch_click(int click) {
    if (turn_light_selector(taxi_landing_lights_switch, click)) {
        const int position = taxi_landing_lights_switch;
        send_key_event(position == kLanding ? KeyEvent::LandingLightsOn : KeyEvent::LandingLightsOff);
        align_host(position == kTaxi, fsv.taxi_lights(), KeyEvent::TaxiLightsToggle);
    }
    publish_control("taxi_landing_lights_switch", taxi_landing_lights_switch, PanelSoundCode::SwitchClick);
}

// Arming lights them when the essential DC bus is dead, and otherwise leaves them as they are.
void flt_deck_emerg_lts_switch_click(int click) {
    if (turn_light_selector(flt_deck_emerg_lts_switch, click)) {
        if (flt_deck_emerg_lts_switch == kEmergencyOff) {
            send_key_event(KeyEvent::PanelLightsOff);
        } else if (flt_deck_emerg_lts_switch == kEmergencyOn || !ess_dc_powered) {
            send_key_event(KeyEvent::PanelLightsOn);
        }
    }
    publish_switch("flt_deck_emerg_lts_switch", flt_deck_emerg_lts_switch);
}

// On generation 9 the switch only follows the host's taxi lights.
void kv_light_rwyturnoff_click() {
    if (simver == 10) two_way_switch("kv_light_rwyturnoff", rwy_exit_lts_switch);
}

void l_screen_wiper_switch_click(int click) { three_way_switch("l_screen_wiper_switch", l_screen_wiper_switch, click); }
void r_screen_wiper_switch_click(int click) { three_way_switch("r_screen_wiper_switch", r_screen_wiper_switch, click); }

void fasten_seat_belts_switch_click(int) {
    two_way_switch("fasten_seat_belts_switch", fasten_seat_belts_switch);
    if (fasten_seat_belts_switch) crew_callout_hold = 50;
    cue_seat_belt_announcement();
    chime_timer = kSignChimeDelayFrames;
}

GaugeDef lighting_panel_gauge() {
    using element::image;
    constexpr Box kPanel{0, 0, 640, 120}, kEmergency{173, 38, 42, 66}, kTurnOff{256, 39, 42, 66};
    constexpr Box kTaxiLanding{307, 35, 94, 60}, kLeftWiper{410, 38, 42, 66}, kRightWiper{468, 38, 42, 66};
    constexpr Box kSeatBelts{558, 38, 42, 66};
    return {
        .name = "LIGHTING_PANEL",
        .width_mm = 312,
        .size = {kPanel.width, kPanel.height},
        .elements =
            {
                image("background", kPanel),
                image("backlight", kPanel, backlit_by("kv_oh_lit_text")),
                image("taxi_lights", kTaxiLanding, at_position(taxi_landing_lights_switch, kTaxi)),
                image("landing_lights", kTaxiLanding, at_position(taxi_landing_lights_switch, kLanding)),
                image("emerg_lts_armed", kEmergency, at_position(flt_deck_emerg_lts_switch, 2)),
                image("emerg_lts_on", kEmergency, at_position(flt_deck_emerg_lts_switch, kEmergencyOn)),
                image("rwy_exit_lts_on", kTurnOff, at_position(rwy_exit_lts_switch, 1)),
                image("l_wiper_2", kLeftWiper, at_position(l_screen_wiper_switch, 2)),
                image("l_wiper_1", kLeftWiper, at_position(l_screen_wiper_switch, 1)),
                image("r_wiper_2", kRightWiper, at_position(r_screen_wiper_switch, 2)),
                image("r_wiper_1", kRightWiper, at_position(r_screen_wiper_switch, 1)),
                image("seat_belts_on", kSeatBelts, at_position(fasten_seat_belts_switch, 1)),
            },
        .areas =
            {
                area::control("flt_deck_emerg_lts_switch", kEmergency, flt_deck_emerg_lts_switch_click),
                turn_off_lights_area(kTurnOff),
                area::control("taxi_landing_lights_switch", kTaxiLanding, taxi_landing_lights_switch_click),
                area::control("l_screen_wiper_switch", kLeftWiper, l_screen_wiper_switch_click),
                area::control("r_screen_wiper_switch", kRightWiper, r_screen_wiper_switch_click),
                area::control("fasten_seat_belts_switch", kSeatBelts, fasten_seat_belts_switch_click),
            },
        .callback = show_rules_on(GaugeService::PreDraw),
    };
}

}  // namespace corvane
