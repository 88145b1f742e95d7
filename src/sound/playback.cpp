// Loads sound files into their slots and starts them.
#include "sound/playback.h"

#include "link/state.h"
#include "sound/wav.h"

namespace corvane {

std::string sound_path(std::string_view name) {
    return base_folder + "\\Tessivar\\Sounds\\KV317\\" + std::string(name) + ".wav";
}

bool play_cached(SoundBuffer& slot, std::string_view name, int volume, Repeat repeat) {
    // A failed load leaves the slot empty, so the next call tries the file again.
    if (!slot) slot = LoadWav(g_pDirectSound, sound_path(name));
    if (!slot) return false;
    slot.rewind();
    slot.set_volume(volume);
    repeat == Repeat::Looping ? slot.play_looping() : slot.play();
    return true;
}

void play_replacing(SoundBuffer& slot, std::string_view name, int volume) {
    // Without this, play_cached() would find the slot filled and repeat the old sound, whatever
    // the new name.
    slot.release();
    play_cached(slot, name, volume, Repeat::Once);
}

}  // namespace corvane
