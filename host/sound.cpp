// Buffers that play in simulated time, by DirectSound's rules.
#include "host/sound.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "host/aircraft.h"
#include "host/world.h"

namespace corvane::host {
namespace {

// Simulates playback by arithmetic on world.tick, without a step that advances the buffers.
// Whether a buffer plays follows from its start tick, length and looping flag whenever someone
// asks. Starts and stops go into the records only while world.recording is set. A handle is the
// address of an element of sound_buffers and is valid until release_buffer.
constexpr int kSilent = -10000;

int64_t plays = 0;

DeviceBuffer& buffer_of(void* handle) { return *static_cast<DeviceBuffer*>(handle); }

void* create_device() {
    if (world.failing.sound_device) return nullptr;
    ++open_sound_devices;
    // The address serves only as a handle that is not null, and every open device shares it.
    return &open_sound_devices;
}

void* create_buffer(void* device, const WaveFormat* wave, uint32_t bytes, const char* file) {
    if (!device || world.failing.sound_buffer || bytes == 0 || wave->bytes_per_second == 0) return nullptr;
    // Rounded up, so data for 2.1 ticks lasts 3. The length is never 0, which the remainders in
    // play and stop rely on.
    const int64_t length =
        (int64_t{bytes} * aircraft::kTicksPerSecond + wave->bytes_per_second - 1) / wave->bytes_per_second;
    return &sound_buffers.emplace_back(DeviceBuffer{plain_sound_path(file), bytes, length});
}

int32_t fill(void* handle, uint32_t offset, const void*, uint32_t bytes) {
    // Added in 64 bits: in 32 bits, offset 4294967295 plus 2 bytes would wrap to 1 and seem to
    // fit.
    return uint64_t{offset} + bytes <= buffer_of(handle).bytes;
}

void rewind_buffer(void* handle) {
    DeviceBuffer& buffer = buffer_of(handle);
    // Must come before the new start tick. A sound that has run out still has started set, and
    // would begin again if only its start tick moved.
    buffer.started = buffer.playing();
    buffer.start_tick = world.tick;
    buffer.position = 0;
    // Makes the next play count as a new sound even if the buffer never fell silent.
    buffer.play_number = -1;
}

int32_t set_volume(void* handle, int32_t volume) {
    if (volume < kSilent || volume > 0) return 0;
    DeviceBuffer& buffer = buffer_of(handle);
    buffer.volume = volume;
    // The newest sounds are at the end, so the walk stops at the first from an earlier tick. A
    // later change of volume leaves the record alone.
    for (auto sound = played_sounds.rbegin(); sound != played_sounds.rend() && sound->tick == world.tick; ++sound) {
        if (sound->number == buffer.play_number) sound->volume = volume;
    }
    return 1;
}

void play(void* handle, int32_t looping) {
    DeviceBuffer& buffer = buffer_of(handle);
    const bool was_playing = buffer.playing();
    if (was_playing) buffer.position = (world.tick - buffer.start_tick) % buffer.length;
    // Keeps the place in the sound. A buffer stopped after 4 ticks and played at tick 50 gets
    // start tick 46. A loop of length 10 begun at 100 and played again at 125 gets 120, so that
    // without looping it now ends at 130.
    buffer.start_tick = world.tick - std::exchange(buffer.position, 0);
    buffer.started = true;
    buffer.looping = looping;
    if (was_playing && buffer.play_number >= 0) return;
    // Counts up without recording too, so numbers in the record may have gaps.
    buffer.play_number = plays++;
    if (!world.recording) return;
    played_sounds.push_back({buffer.play_number, buffer.file, world.tick, buffer.looping, buffer.volume});
}

void stop(void* handle) {
    DeviceBuffer& buffer = buffer_of(handle);
    if (!buffer.playing()) return;
    buffer.position = (world.tick - buffer.start_tick) % buffer.length;
    buffer.started = false;
    if (world.recording) stopped_sounds.push_back({buffer.file, world.tick});
}

uint32_t status(void* handle) {
    const DeviceBuffer& buffer = buffer_of(handle);
    if (!buffer.playing()) return 0;
    return buffer.looping ? kSoundPlaying | kSoundLooping : kSoundPlaying;
}

void release_buffer(void* handle) {
    // Comes first, so that releasing a playing buffer is recorded as a stop.
    stop(handle);
    sound_buffers.remove_if([&](const DeviceBuffer& buffer) { return &buffer == handle; });
}

}  // namespace

// A sound that runs out by itself leaves started set and adds nothing to stopped_sounds.
bool DeviceBuffer::playing() const { return started && (looping || world.tick - start_tick < length); }

std::string plain_sound_path(std::string_view path) {
    std::string plain = to_lower(path);
    std::ranges::replace(plain, '\\', '/');
    // Tested after lowering the case, so Gear.WAV becomes gear.
    if (plain.ends_with(".wav")) plain.resize(plain.size() - 4);
    return plain;
}

const StandInSound kSoundDevice = {
    create_device, [](void*) { --open_sound_devices; },
    create_buffer, fill,
    rewind_buffer, set_volume,
    play,          stop,
    status,        release_buffer,
};

}  // namespace corvane::host
