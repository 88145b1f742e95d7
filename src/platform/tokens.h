// The simulation values that the host hands out by number, with their raw units.
#pragma once

#include <cstdint>

namespace corvane {

enum class Token : uint32_t {};

}  // namespace corvane
