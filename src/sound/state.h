// What the rest of the cockpit leaves for the sound sequencer, and the sounds that are loaded.
#pragma once

#include <cstdint>

#include "platform/audio.h"

namespace corvane {

enum class PanelSoundCode : uint32_t {
    None = 0,
    SelectorClick = 2,  // temperature selectors; this and the next two clicks are one sound
    PanelClick = 3,     // push buttons and knobs of the systems panels
    PushButton = 6,     // autoflight buttons
    FlapHandle = 11,    // only in pending_flap_sound
    ToggleClick = 13,   // overhead and pedestal switches
    SwitchClick = 14,   // rotary selectors and radios
    AltAlert = 16,
    FlapHowlDown = 18,
    FlapHowlUp = 19,
    ParkingBrake = 20,
    AcPowerOn = 22,
    CockpitWindow = 23,
    ThrustLeverIdle = 24,
    ThrustLeverCutoff = 25,
};

enum class ChimeCode : uint32_t {
    None = 0,
    Single = 12,  // master caution
    Triple = 15,  // master warning; loops
    Sign = 17,    // cabin signs
    Config = 21,  // take-off configuration; loops
};

// One slot each: a later request replaces one that has not been played.
inline PanelSoundCode pending_panel_sound = PanelSoundCode::None;
inline PanelSoundCode pending_flap_sound = PanelSoundCode::None;
inline ChimeCode chime_code = ChimeCode::None;

// Count-downs, in frames
inline int chime_timer = 0;                                             // the sign chime plays when it runs out
inline int gpws_hold = 0, alt_callout_hold = 0, crew_callout_hold = 0;  // the pause after a voice
inline int gpws_lamp_count = 0, pull_up_lamp_count = 0;                 // run down by the systems model
inline int ldg_checklist_done_count = 0;                                // likewise

// APU and ground power unit
inline constexpr int kVolumeStateQuiet = 40, kVolumeStateLoud = 80;
inline int apu_start_request = 0, apu_shutdown_request = 0;
inline int apu_startup_playing = 0;
inline int sound_playing_apu_running = 0;  // 0 no, 1 playing, 2 suspended
inline int apu_volume_state = kVolumeStateLoud;
inline int gpu_start_request = 0, gpu_shutdown_request = 0;
inline int gpu_startup_playing = 0, gpu_idle_playing = 0;
inline int gpu_volume_state = kVolumeStateLoud;

// Ambience
inline int flightdeck_sound_started = 0;
inline int packs_sound_playing = 0;
inline int speaker_buzz_started = 0;
inline int gear_drag_state = 0;         // 1 while it sounds
inline int gear_drag_volume_state = 0;  // percent

// The three spoken sequences; 0 is idle and 1 the first step
inline int to_callout_mode = 0;            // 7 done
inline int ldg_checklist_mode = 0;         // 11 done, later 12
inline int annuncement_mode = 0;           // 14 done; spelt as its panel-state key
inline int seatbelt_announce_request = 0;  // 1 signs were switched off, 2 on

// To end a sound for good, stop() and release() its buffer; the next play loads it again.
inline SoundBuffer g_pDSBufferGpws, g_pDSBufferAltCallout, g_pDSBufferCallout;
inline SoundBuffer g_pDSBufferPanel, g_pDSBufferFlapHowl;
inline SoundBuffer g_pDSBufferChimeSign, g_pDSBufferChime, g_pDSBufferChimeConfig;
inline SoundBuffer g_pDSBufferApuStartup, g_pDSBufferApuRunning, g_pDSBufferApuShutdown;
inline SoundBuffer g_pDSBufferGpuStartup, g_pDSBufferGpuIdle, g_pDSBufferGpuShut;
inline SoundBuffer g_pDSBufferFlightdeck, g_pDSBufferPacksOn, g_pDSBufferGearDrag, g_pDSBufferSpeakerBuzz;

}  // namespace corvane
