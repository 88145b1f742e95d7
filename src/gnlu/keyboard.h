// The GNLU's keys.
#pragma once

#include <vector>

#include "platform/gauge.h"

namespace corvane {

inline constexpr int kGnluWindow = 5004;  // the pop-up

std::vector<MouseArea> gnlu_key_areas();

}  // namespace corvane
