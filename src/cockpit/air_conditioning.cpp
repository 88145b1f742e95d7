// Bleed air, the two packs, the temperature zones, and the sounds of the packs and the cooling fans.
#include <cmath>

#include "cockpit/lamp_state.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "cockpit/systems_steps.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "sound/sound.h"

namespace corvane::systems {
namespace {

constexpr int kSelectorAtRest = 2;

// The switch has to be at 1 and the corrected N1 above 28 percent; at exactly 28 the engine gives
// no bleed air.
bool engine_bleeds(int engine, int air_switch) {
    constexpr double kLowestN1 = 28;  // percent, corrected
    return air_switch == 1 && fsv.cn1(engine) > kLowestN1;
}

// The zone creeps toward its target while the duct runs ahead of it, toward 45 when heating and 16
// when cooling. One degree in the zone takes 1 / 0.005 = 200 frames. Once the target is reached,
// the duct returns to the zone temperature.
void regulate_zone(double target, double& zone, double& duct) {
    constexpr double kZoneStep = 0.005, kDuctStep = 0.1;    // deg C per frame
    constexpr double kDuctColdest = 16, kDuctHottest = 45;  // deg C
    if (zone == target) {
        if (duct != zone) duct += duct < zone ? kDuctStep : -kDuctStep;
        // Steps of 0.1 would swing around the zone temperature forever. Two neighbouring values
        // lie 0.1 apart, so one of them comes within 0.05 and is snapped: with the zone at 22, a
        // duct at 22.04 goes to 21.94, back to 22.04 and then to 22.
        if (std::abs(duct - zone) <= kDuctStep / 2) duct = zone;
        return;
    }
    if (target > zone) {
        zone += kZoneStep;
        if (duct < kDuctHottest) duct += kDuctStep;
    } else {
        zone -= kZoneStep;
        if (duct > kDuctColdest) duct -= kDuctStep;
    }
    // The snap makes the two exactly equal, which the test at the top relies on.
    if (std::abs(zone - target) <= kZoneStep) zone = target;
}

// By ear, any source on a pack's side will do for any open air valve on that side.
bool pack_audible(int pack_switch, bool engine_air_open, int first_engine, double lowest_n2) {
    if (pack_switch != 1 || !(engine_air_open || apu_air_switch == 1)) return false;
    return annun_apu_pwr_available == 1 || fsv.n2(first_engine) >= lowest_n2 || fsv.n2(first_engine + 1) >= lowest_n2;
}

// Pack 1 listens to engines 1 and 2, pack 2 to engines 3 and 4.
bool packs_audible(double lowest_n2) {
    return pack_audible(pack1_switch, eng_air_1_switch == 1 || eng_air_2_switch == 1, 1, lowest_n2) ||
           pack_audible(pack2_switch, eng_air_3_switch == 1 || eng_air_4_switch == 1, 3, lowest_n2);
}

bool fans_can_be_heard() { return ac1_powered && !outside_cockpit; }

void end_loop(SoundBuffer& buffer, int& playing) {
    buffer.stop();
    buffer.release();
    // The cleared flag is what lets the sound start again later.
    playing = 0;
}

}  // namespace

// The bleeds are settled before the packs, which would otherwise work with the flags of the
// previous frame. APU air feeds both packs, engine air only the pack on its own side.
void switch_bleeds_and_packs() {
    eng1_bleed_on = engine_bleeds(1, eng_air_1_switch);
    eng2_bleed_on = engine_bleeds(2, eng_air_2_switch);
    eng3_bleed_on = engine_bleeds(3, eng_air_3_switch);
    eng4_bleed_on = engine_bleeds(4, eng_air_4_switch);
    apu_bleed_on = annun_apu_pwr_available == 1 && apu_air_switch == 1;
    pack1_on = pack1_switch == 1 && (eng1_bleed_on || eng2_bleed_on || apu_bleed_on);
    pack2_on = pack2_switch == 1 && (eng3_bleed_on || eng4_bleed_on || apu_bleed_on);
}

void regulate_temperatures() {
    regulate_zone(flt_deck_temp_target, flt_deck_temp, flt_deck_duct_temp);
    regulate_zone(cabin_temp_target, cabin_temp, cabin_duct_temp);
}

void return_warmcool_selectors() {
    if (count_down(flt_deck_warmcool_return_timer)) {
        flt_deck_warmcool_switch = kSelectorAtRest;
        write_named_var("flt_deck_warmcool_switch", flt_deck_warmcool_switch);
    }
    // The timer is tested before count_down() changes it, so the variable is written on every
    // frame of the countdown, the last one included.
    if (cabin_warmcool_return_timer > 0) {
        if (count_down(cabin_warmcool_return_timer)) cabin_warmcool_switch = kSelectorAtRest;
        write_named_var("cabin_warmcool_switch", cabin_warmcool_switch);
    }
}

// When the power comes on, the fans follow its sound; when the view comes back inside, they are there at once.
void switch_cooling_fan_sound() {
    constexpr int kSpinUpFrames = 10;
    if (!fans_can_be_heard()) {
        if (flightdeck_sound_started) end_loop(g_pDSBufferFlightdeck, flightdeck_sound_started);
        return;
    }
    // A start that is still waiting counts as well. Without the second test, the power sound would
    // be requested again on every frame of the delay.
    if (flightdeck_sound_started || flightdeck_sound_delay != 0) return;
    if (PlayCockpitSounds != 1 || PlayCoolingSounds != 1) return;
    if (cooling_sound_request == 1) {
        play_flightdeck_sound();
    } else {
        pending_panel_sound = PanelSoundCode::AcPowerOn;
        flightdeck_sound_delay = kSpinUpFrames;
    }
}

// Starting is judged by one N2 limit and stopping by another, so an engine hovering around a
// single value does not switch the loop on and off. PlayCockpitSounds counts only at the start.
void switch_packs_sound() {
    if (packs_sound_playing) {
        if (!fans_can_be_heard() || !packs_audible(kDriveDropOutN2)) end_loop(g_pDSBufferPacksOn, packs_sound_playing);
    } else if (fans_can_be_heard() && PlayCockpitSounds == 1 && packs_audible(kDriveCutInN2)) {
        play_packs_on_sound();
    }
}

}  // namespace corvane::systems
