/*
 * Hears the host's key events and carries their effect into the cockpit: it presses panel buttons,
 * moves switches, updates window values, queues sounds and at times sends a key event back.
 * KeyEventHandler hands an event to one group after another, and a group that does not know the
 * event leaves it alone. Results travel through shared globals, and through named variables where
 * these must follow at once. Only the autopilot and throttle answers consult key_event_echo_latch,
 * so the other groups also act on events that the module itself has sent.
 */
#include "frame/key_hook.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "autoflight/modes.h"
#include "autoflight/state.h"
#include "base/number.h"
#include "cockpit/instrument_state.h"
#include "cockpit/main_panel_controls.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "files/files.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "platform/host.h"
#include "sound/state.h"

namespace corvane {
namespace {

using enum KeyEvent;

// A quarter of the handle's travel. sound_flaps compares the handle with it for exact equality, so
// a position of 4095 or 4097 is not the first notch.
constexpr double kFirstFlapNotch = 4096;     // of 16384
// Lies a little short of the 16384 stop, so a handle at 16100 already counts as having no room to
// drop.
constexpr double kFlapsFullyDown = 16000;    // and beyond
// The test is a strict "less than", so at exactly 400 ft the autopilot may engage.
constexpr double kLowestEngageHeight = 400;  // ft radio altitude, for the autopilot
constexpr uint32_t kControlsDisconnectOffset = 0x310A;
constexpr uint8_t kThrottlesDisconnected = 0x18;
constexpr int kRelockCycles = 8;

// The next event is taken for the echo of one that the hook has sent.
bool key_event_echo_latch = false;

bool is_one_of(KeyEvent event, std::initializer_list<KeyEvent> events) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

void work_navigation_display(KeyEvent event) {
    // Each case returns at once, and an event that is not listed ends in the default without
    // effect.
    switch (event) {
        case MapItemsToggle: return ehsi_map_items_toggle();
        case MapSymbolsAToggle: return ehsi_map_symbols_a_toggle();
        case MapSymbolsBToggle: return ehsi_map_symbols_b_toggle();
        case MapRangeIncrease: return ehsi_rng_inc();
        case MapRangeDecrease: return ehsi_rng_dec();
        case MapModeIncrease: return ehsi_mode_inc();
        case MapModeDecrease: return ehsi_mode_dec();
        default: return;
    }
}

// The classic series has no arming switch, so the host's autothrottle stays armed.
void keep_autothrottle_armed() {
    if (fsv.at_arm() == 0 && lite_mode == 0) send_key_event(AutothrottleArmToggle);
}

void press_speed_button() {
    if (classic_series) {
        SpdButtonClassic(0);
    } else {
        spd_button(0);
    }
}

// Once LNAV has joined its leg, the bug shows LNAV's steering and not the pilot's choice.
// The window's named variable follows too, for the 3D cockpit's heading and altitude windows.
void follow_heading_bug() {
    // With the skip flag at 1, one bug event passes without touching the window, and the flag is
    // then cleared. The clearing does not depend on LNAV, so the flag cannot linger until LNAV
    // lets go of the bug.
    if ((lnav == 0 || lnav_init_mode == 1) && hdg_bug_echo_skip == 0) {
        hdg_window_val = fsv.heading_bug();
        write_named_var("hdg_window_val", hdg_window_val);
    }
    if (hdg_bug_echo_skip == 1) hdg_bug_echo_skip = 0;
}

void follow_selected_altitude() {
    alt_window_val = fsv.alt_selected();
    write_named_var("alt_window_val", alt_window_val);
}

void work_glareshield(KeyEvent event) {
    if (is_one_of(event, {HeadingHoldToggle, PanelHeadingHoldToggle})) hdg_button();
    if (is_one_of(event, {AltitudeHoldToggle, PanelAltitudeHoldToggle})) alt_button();
    if (event == ApproachHoldToggle) app_button();
    if (is_one_of(event, {AirspeedHoldToggle, MachHoldToggle})) press_speed_button();
    if (is_one_of(event, {HeadingBugIncrease, HeadingBugDecrease, HeadingBugSet})) follow_heading_bug();
    if (is_one_of(event, {AltitudeIncrease, AltitudeDecrease})) follow_selected_altitude();
}

struct LightSwitch {
    const char* name;
    int* position;
    double (*host_state)();
    // The list only refers to its elements. They live as long as the namespace-scope table that is
    // initialised with them, so a LightSwitch built from a temporary list and kept longer would
    // dangle.
    std::initializer_list<KeyEvent> events;
};

const LightSwitch kLightSwitches[] = {
    {"strobe_lights_switch",
     &strobe_lights_switch,
     [] { return fsv.strobe_lights(); },
     {StrobesToggle, StrobesOn, StrobesOff, StrobesSet}},
    {"entry_light_switch",
     &entry_light_switch,
     [] { return fsv.panel_lights(); },
     {PanelLightsToggle, PanelLightsOn, PanelLightsOff, PanelLightsSet}},
    {"wing_lights_switch", &wing_lights_switch, [] { return fsv.wing_lights(); }, {WingLightsToggle}},
    {"beacon_lights_switch", &beacon_lights_switch, [] { return fsv.beacon_lights(); }, {BeaconLightsToggle}},
    {"nav_lights_switch", &nav_lights_switch, [] { return fsv.nav_lights(); }, {NavLightsToggle}},
    {"logo_lights_switch", &logo_lights_switch, [] { return fsv.logo_lights(); }, {LogoLightsToggle}},
    {"cabin_emerg_switch", &cabin_emerg_switch, []() -> double { return fsv.cabin_lights(); }, {CabinLightsToggle}},
};

// One switch serves both lamps, and neither position that it takes here has the taxi light on.
void follow_landing_lights() {
    constexpr int kLanding = 1, kOff = 2;
    const double landing = fsv.landing_lights();
    // A value that is not a number counts as on, as it does for the other lights.
    taxi_landing_lights_switch = landing == 1 || std::isnan(landing) ? kLanding : kOff;
    write_named_var("taxi_landing_lights_switch", taxi_landing_lights_switch);
    // The event is a toggle, so it may go out only while the taxi light is lit; sent with the
    // light off, it would switch it on.
    if (fsv.taxi_lights() != 0) send_key_event(TaxiLightsToggle);
}

void follow_lights(KeyEvent event) {
    if (is_one_of(event, {LandingLightsToggle, AllLightsToggle})) follow_landing_lights();
    for (const LightSwitch& light : kLightSwitches) {
        // AllLightsToggle appears in no row's list. It is tested here so that it refreshes the
        // whole table, while another event refreshes just the rows that name it.
        if (event != AllLightsToggle && !is_one_of(event, light.events)) continue;
        *light.position = light.host_state() != 0;
        write_named_var(light.name, *light.position);
    }
}

struct FuelLever {
    int* position;
    KeyEvent open, cut_off, ignition_off;
};

constexpr FuelLever kFuelLevers[] = {
    {&eng1_thrott, FuelLever1Open, FuelLever1CutOff, Ignition1Off},
    {&eng2_thrott, FuelLever2Open, FuelLever2CutOff, Ignition2Off},
    {&eng3_thrott, FuelLever3Open, FuelLever3CutOff, Ignition3Off},
    {&eng4_thrott, FuelLever4Open, FuelLever4CutOff, Ignition4Off},
};

void follow_fuel_levers(KeyEvent event) {
    for (const FuelLever& lever : kFuelLevers) {
        // FuelLeversCutOff matches on all four passes, so each open lever sends its own ignition
        // event. A lever that is already cut off sends nothing, yet the sound is queued all the
        // same.
        if (is_one_of(event, {lever.cut_off, FuelLeversCutOff})) {
            if (*lever.position == kFuelLeverOpen) {
                send_key_event(lever.ignition_off);
                *lever.position = kFuelLeverCutOff;
            }
            pending_panel_sound = PanelSoundCode::ThrustLeverCutoff;
        } else if (is_one_of(event, {lever.open, FuelLeversOpen})) {
            if (*lever.position == kFuelLeverCutOff) *lever.position = kFuelLeverOpen;
            pending_panel_sound = PanelSoundCode::ThrustLeverIdle;
        }
    }
}

// The handle sounds when it had room to move. The flaps howl in flight as they leave or reach the wing.
void sound_flaps(KeyEvent event) {
    const bool up = is_one_of(event, {FlapsDecrease, FlapsUp});
    const bool down = is_one_of(event, {FlapsIncrease, FlapsDown});
    const bool set = is_one_of(event, {FlapsSet, FlapsAxisSet});
    if (!up && !down && !set) return;

    // The old position must be kept before the global takes the new reading, because the tests
    // below ask where the handle came from. From 0, a down event sounds the handle and an up event
    // does not. A set event sounds only from a position strictly between 0 and 16000, since its
    // direction is unknown.
    const double before = last_flap_handle_pos;
    last_flap_handle_pos = fsv.flaps_handle_pos();
    const bool could_rise = before > 0, could_drop = before < kFlapsFullyDown;
    if ((up && could_rise) || (down && could_drop) || (set && could_rise && could_drop)) {
        pending_flap_sound = PanelSoundCode::FlapHandle;
    }

    if (fsv.on_ground()) return;
    // From 4096 an up event howls, since 4096 lies between 0 and 5000. From 8192 it does not, as
    // the flaps are then still well out.
    if (up && could_rise && before < 5000) pending_panel_sound = PanelSoundCode::FlapHowlUp;
    if (down && last_flap_handle_pos == kFirstFlapNotch && aircraft::ias > 40) {
        pending_panel_sound = PanelSoundCode::FlapHowlDown;
    }
}

// The hook hears the toggle before the host acts on it; a second one undoes it.
void refuse_low_autopilot_engagement() {
    // Both autopilot readings must be 0, which marks the toggle as an attempt to engage. At 250 ft
    // with the autopilot off, the pilot's toggle and this one cancel out; with it on, the pilot
    // can still disconnect.
    if (ra_ft_sampled < kLowestEngageHeight && lite_mode == 0 && fsv.ap_master() == 0 && ap_master_sampled == 0) {
        send_key_event(AutopilotToggle);
    }
}

void relock_throttles() {
    FsuipcLink link;
    if (!link) return;
    link.write(kControlsDisconnectOffset, kThrottlesDisconnected);
    // FSUIPC only queues a write, and process carries it out. The lock flag and the timer are set
    // after that, and stay as they were when there is no link.
    link.process();
    throttle_locked = 1;
    throttle_relock_timer = kRelockCycles;
    if (LogFlightData == 1) log_file.write("throttle re-locked()\n");
}

void answer_unless_echo(KeyEvent event) {
    if (key_event_echo_latch) {
        key_event_echo_latch = false;
    } else if (event == AutopilotToggle) {
        refuse_low_autopilot_engagement();
        key_event_echo_latch = true;
    } else if (event == ThrottleSet && throttle_relock_request == 1) {
        relock_throttles();
        throttle_relock_request = 0;
        key_event_echo_latch = true;
    }
}

void save_with_flight() {
    // The checklist choice is fetched from its named variable first, so that the global is up to
    // date when SavePanelState runs.
    LdgCheckList = to_int(read_named_var("ldg_checklist"));
    if (SavePanelStateonFlightSave == 1) SavePanelState("lastsaved");
}

}  // namespace

// The event's value is ignored; handlers that need a position or a setting read it from the
// simulator variables.
void KeyEventHandler(KeyEvent event, int) {
    work_navigation_display(event);
    if (event == ParkingBrakeToggle) pending_panel_sound = PanelSoundCode::ParkingBrake;
    if (classic_series && event == AutothrottleArmToggle) keep_autothrottle_armed();
    work_glareshield(event);
    follow_lights(event);
    if (event == EngineAutoStart) autostart_active = 1;
    follow_fuel_levers(event);
    if (classic_series && is_one_of(event, {Course1Decrease, Course1Increase})) nav_obs_sync_pending = 1;
    sound_flaps(event);
    answer_unless_echo(event);
    // A save is never an echo, whatever came before it.
    if (event == SaveFlight) save_with_flight();
}

}  // namespace corvane
