// The sound sequencer, and the players that other folders call directly.
#pragma once

#include "sound/state.h"

namespace corvane {

enum class SoundPhase { Startup = 1, Running = 2, Shutdown = 3 };

// Once a frame, after the first set-up and while there is a sound device.
void UpdateSounds();

void play_apu_sound(SoundPhase phase);
void play_flightdeck_sound();
void play_packs_on_sound();
void play_speaker_buzz();

}  // namespace corvane
