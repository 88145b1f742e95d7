// The host's key events: the commands that the modules send and hear.
#pragma once

#include <cstdint>

namespace corvane {

enum class KeyEvent : uint32_t {};

}  // namespace corvane
