// The sound sequencer, and the players that other folders call directly.
#pragma once

#include <optional>

#include "sound/state.h"

namespace corvane {

enum class SoundPhase { Startup = 1, Running = 2, Shutdown = 3 };

// Once a frame, after the first set-up and while there is a sound device.
void UpdateSounds();

void play_apu_sound(SoundPhase phase);
void play_flightdeck_sound();
void play_packs_on_sound();
void play_speaker_buzz();

// The volume state of the APU and the ground power unit: loud with a cockpit window open or from outside, muffled in
// a closed cockpit, and none while a window reads below 0, which changes neither.
std::optional<int> exterior_volume_state();

}  // namespace corvane
