// Empty bodies of routines that are called but not written yet, one line each. This file only shrinks.
// clang-format off
// includes
#include "frame/config.h"
#include "sound/sound.h"
namespace corvane {
// routines
void SoundBuffer::release() {}
void ReadConfigFile() {}
void detect_sim_version() {}
int DetectAircraftVariant() { return 0; }
void UpdateSounds() {}
void play_apu_sound(SoundPhase) {}
void play_flightdeck_sound() {}
void play_packs_on_sound() {}
}  // namespace corvane
