// The sound device of the Linux build. It makes no noise: it keeps time and a record.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "platform/host_abi.h"

namespace corvane::host {

struct DeviceBuffer {
    std::string file;  // lower case, with forward slashes
    uint32_t bytes;
    int64_t length;  // ticks
    int volume = 0;
    bool started = false, looping = false;
    int64_t start_tick = 0;  // while it plays: when it was at its beginning
    int64_t position = 0;    // ticks, while it does not
    int64_t play_number = -1;

    bool playing() const;
};

// A start of a buffer that was silent or had just been rewound.
struct PlayedSound {
    int64_t number;
    std::string file;
    int64_t tick;
    bool looping;
    int volume;  // at the end of that tick
};

// A playing buffer that was stopped or released.
struct StoppedSound {
    std::string file;
    int64_t tick;
};

inline int open_sound_devices = 0;
inline std::list<DeviceBuffer> sound_buffers;
inline std::vector<PlayedSound> played_sounds;
inline std::vector<StoppedSound> stopped_sounds;

extern const StandInSound kSoundDevice;

// A path in the form of DeviceBuffer::file.
std::string plain_sound_path(std::string_view path);

}  // namespace corvane::host
