// The cockpit's own noises: controls, chimes, fans, and the air around the landing gear.
#include "fms/samples.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "platform/host.h"
#include "sound/playback.h"
#include "sound/players.h"

namespace corvane {
namespace {

using enum PanelSoundCode;

// A sound marked `inside_only` is held back while the view is outside the cockpit.
struct PanelSound {
    PanelSoundCode code;
    const char* file;
    bool inside_only = false;
};

// FlapHandle isn't listed, because its request travels in pending_flap_sound. A code without an
// entry finds no file here.
constexpr PanelSound kPanelSounds[] = {
    {SelectorClick, "Lanric Panel Click"},
    {PanelClick, "Lanric Panel Click"},
    {ToggleClick, "Lanric Panel Click"},
    {PushButton, "Lanric Push Button"},
    {SwitchClick, "Lanric Switch Click"},
    {AltAlert, "Lanric Alt Alert", true},
    {FlapHowlDown, "Lanric Flap Howl Down"},
    {FlapHowlUp, "Lanric Flap Howl Up"},
    {ParkingBrake, "Lanric Parking Brake", true},
    {AcPowerOn, "Lanric AC Power On"},
    {CockpitWindow, "Lanric Cockpit Window"},
    {ThrustLeverIdle, "Lanric Thrust-Lever-Idle"},
    {ThrustLeverCutoff, "Lanric Thrust-Lever-Cutoff"},
};

// Null when neither request can be heard now. Of two that can, the panel's wins: it may be an alert.
const char* pending_panel_file() {
    const bool inside = outside_cockpit == 0;
    for (const PanelSound& sound : kPanelSounds) {
        if (sound.code == pending_panel_sound && (inside || !sound.inside_only)) return sound.file;
    }
    return inside && pending_flap_sound == FlapHandle ? "Lanric Flaphandle" : nullptr;
}

constexpr double kDragMinIas = 60;       // kt
constexpr double kDragMinGear = 1000;    // nose-gear extension, of 16384
constexpr double kDragFullGear = 12800;  // likewise
constexpr int kDragFirstPercent = 10;

void play_gear_drag_sound() {
    // The loop starts at the lowest loudness. update_gear_drag_sound() raises it on later calls.
    play_cached(g_pDSBufferGearDrag, "Gear Drag", volume_of(gear_drag_sound_level, kDragFirstPercent), Repeat::Looping);
    gear_drag_state = 1;
}

// The loudness in percent; 0 leaves it as it is.
int drag_on_the_runway(double gear) {
    const double ias = aircraft::ias;
    // On the ground the steps follow the airspeed, and only with the gear nearly fully out. 125 kt
    // gives 80. From 70 kt down the result is 0, so the last loudness stays until the sound stops
    // below 60 kt.
    if (gear < kDragFullGear) return 0;
    if (ias >= 140) return 100;
    if (ias > 120) return 80;
    if (ias > 100) return 60;
    if (ias > 80) return 40;
    return ias > 70 ? 20 : 0;
}

// In the air only the gear's extension counts, not the speed: half way, at 8192, gives 60. Up to
// 2000 the result is 0 and the loudness stays as it was.
int drag_in_flight(double gear) {
    if (gear >= kDragFullGear) return 100;
    if (gear >= 9600) return 80;
    if (gear >= 6400) return 60;
    if (gear >= 3200) return 40;
    return gear > 2000 ? 20 : 0;
}

}  // namespace

void take_3d_cockpit_sound_request() {
    constexpr PanelSoundCode kRequests[] = {PanelClick,   PushButton, SwitchClick,
                                            ParkingBrake, FlapHandle, CockpitWindow};  // values 1 to 6
    // The variable isn't read or cleared while a panel sound is waiting, so its request can still
    // be taken on a later call.
    if (pending_panel_sound != None) return;
    const double request = read_named_var("kv_play_sound");
    if (!(request > 0)) return;
    int value = 0;
    for (const PanelSoundCode code : kRequests) {
        // Only exact values match: 2 asks for PushButton, and 5 goes to the flap request instead
        // of the panel's. A value such as 2.5 or 7 matches nothing.
        if (request == ++value) (code == FlapHandle ? pending_flap_sound : pending_panel_sound) = code;
    }
    // Clearing it makes each request count once, and also discards values that matched nothing.
    write_named_var("kv_play_sound", 0);
}

void play_panel_sound() {
    const char* file = pending_panel_file();
    // A request that can't be heard now isn't dropped. An altitude alert raised in an outside view
    // waits until the view is back inside, unless another request replaces it.
    if (!file) return;
    // A howl has its own buffer and leaves the flap request standing.
    if (pending_panel_sound == FlapHowlDown || pending_panel_sound == FlapHowlUp) {
        // The handle that caused the howl follows in the next frame.
        play_replacing(g_pDSBufferFlapHowl, file, volume_of(flap_howl_sound_level));
    } else {
        play_replacing(g_pDSBufferPanel, file, volume_of(panel_sound_level));
        // The handle's request is dropped whether it was the sound just played or lost to a panel
        // sound.
        pending_flap_sound = None;
    }
    pending_panel_sound = None;
}

void play_chime() {
    constexpr int kVolume = volume_of(chime_sound_level);
    // The request is cleared as it is read, so each one starts a chime once. Single and Sign share
    // a buffer, while the two looping chimes have one each.
    switch (std::exchange(chime_code, ChimeCode::None)) {
        case ChimeCode::Single: play_replacing(g_pDSBufferChimeSign, "Lanric Single Chime", kVolume); break;
        case ChimeCode::Sign: play_replacing(g_pDSBufferChimeSign, "Lanric Sign", kVolume); break;
        case ChimeCode::Triple: play_cached(g_pDSBufferChime, "Lanric Triple Chime", kVolume, Repeat::Looping); break;
        case ChimeCode::Config: play_cached(g_pDSBufferChimeConfig, "Lanric Config", kVolume, Repeat::Looping); break;
        case ChimeCode::None: break;
    }
}

void play_flightdeck_sound() {
    if (cooling_sound_request == 1) cooling_sound_request = 0;
    play_cached(g_pDSBufferFlightdeck, "Lanric Flightdeck", volume_of(flightdeck_sound_level), Repeat::Looping);
    // Set whatever play_cached() returned, unlike the flag for the packs, which waits for its
    // success.
    flightdeck_sound_started = 1;
}

void play_packs_on_sound() {
    if (play_cached(g_pDSBufferPacksOn, "PacksOn", volume_of(apu_gpu_sound_level), Repeat::Looping)) {
        packs_sound_playing = 1;
    }
}

void play_speaker_buzz() {
    play_cached(g_pDSBufferSpeakerBuzz, "SpeakerBuzz", volume_of(speaker_buzz_sound_level), Repeat::Looping);
    speaker_buzz_started = 1;
}

// Runs as two states: silent, where it waits for the conditions to start, and playing, where it
// either stops the loop or adjusts its loudness.
void update_gear_drag_sound() {
    const double gear = fsv.gear_nose_pos();
    if (gear_drag_state == 0) {
        if (aircraft::ias > kDragMinIas && gear > kDragMinGear && outside_cockpit == 0) {
            gear_drag_volume_state = kDragFirstPercent;
            // With either setting off, the state stays 0 and the conditions are tested again on
            // the next call.
            if (PlayCockpitSounds == 1 && PlayGearDragSounds == 1) play_gear_drag_sound();
        }
        return;
    }
    const bool on_ground = fsv.on_ground();
    // Low speed ends the sound only on the ground. In the air it takes the gear coming up or a
    // view from outside.
    if ((on_ground && aircraft::ias < kDragMinIas) || gear <= kDragMinGear || outside_cockpit != 0) {
        g_pDSBufferGearDrag.stop();
        g_pDSBufferGearDrag.release();
        gear_drag_state = gear_drag_volume_state = 0;
        return;
    }
    const int percent = on_ground ? drag_on_the_runway(gear) : drag_in_flight(gear);
    // 0 asks for no change, and an unchanged step needs no new volume. The first step after the
    // start is measured against the 10 percent set there.
    if (percent == 0 || percent == gear_drag_volume_state) return;
    gear_drag_volume_state = percent;
    g_pDSBufferGearDrag.set_volume(volume_of(gear_drag_sound_level, percent));
}

}  // namespace corvane
