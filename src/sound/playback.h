// What all players share: where the files lie, the volume scale, and the ways to start a buffer.
#pragma once

#include <string>
#include <string_view>

#include "base/number.h"
#include "platform/audio.h"

namespace corvane {

// Levels: 1 to 100, the loudest.
inline constexpr int apu_gpu_sound_level = 100;  // the packs too
inline constexpr int flightdeck_sound_level = 100;
inline constexpr int gear_drag_sound_level = 100;
inline constexpr int chime_sound_level = 100;
inline constexpr int panel_sound_level = 100;
inline constexpr int flap_howl_sound_level = 300;  // the device refuses it, and stays at full volume
inline constexpr int speaker_buzz_sound_level = 100;
inline constexpr int gpws_sound_level = 100;
inline constexpr int callout_sound_level = 100;

// Hundredths of a decibel, for that share of a level.
constexpr int volume_of(int level, int percent = 100) { return to_int((level * percent / 100.0 - 100) * 30); }

// `name` has no ending, and may start with a sub-folder.
std::string sound_path(std::string_view name);

enum class Repeat { Once, Looping };

// Plays a slot's one sound from its beginning, loading it on first use. False when it cannot be loaded.
bool play_cached(SoundBuffer& slot, std::string_view name, int volume, Repeat repeat);

// Cuts off what the slot held, and plays this file once.
void play_replacing(SoundBuffer& slot, std::string_view name, int volume);

}  // namespace corvane
