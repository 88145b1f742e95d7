// Sound output: DirectSound 8 on Windows, the host's stand-in device on Linux.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/host_abi.h"

namespace corvane {

using WindowHandle = void*;
struct SoundDevice;

// Null when there is no such window.
WindowHandle find_window_by_class(const char* window_class);

// The default output, at priority level for that window; null on failure.
SoundDevice* create_sound_device(WindowHandle window);
void release_sound_device(SoundDevice* device);

// A PCM buffer with volume control. Every operation on an empty one does nothing. It may outlive its device.
class SoundBuffer {
public:
    constexpr SoundBuffer() = default;
    // Empty when the device is null or refuses. `file` only labels it.
    SoundBuffer(SoundDevice* device, const WaveFormat& format, uint32_t bytes, const std::string& file);
    SoundBuffer(SoundBuffer&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    SoundBuffer& operator=(SoundBuffer&& other) noexcept {
        if (this != &other) {
            release();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    ~SoundBuffer() { release(); }

    explicit operator bool() const { return handle_ != nullptr; }

    bool fill(uint32_t offset, std::string_view samples);
    void rewind();
    // From -10000 (silent) to 0; any other value is refused and leaves the volume as it was.
    void set_volume(int hundredths_db);
    void play();
    void play_looping();
    void stop();
    uint32_t status() const;  // kSoundPlaying, kSoundLooping
    bool playing() const { return status() & kSoundPlaying; }
    // Silences and empties it.
    void release();

private:
    void* handle_ = nullptr;
};

}  // namespace corvane
