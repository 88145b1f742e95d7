// The WAV loader. It needs no global, so the TCAS module links it too.
#pragma once

#include <string>

#include "platform/audio.h"

namespace corvane {

// Empty without a device, and for a file that is missing, holds no samples or lacks the plain 44-byte header.
SoundBuffer LoadWav(SoundDevice* device, const std::string& path);

}  // namespace corvane
