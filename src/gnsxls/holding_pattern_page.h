// The stages of HOLDING PATTERN, which the CLR key reads: the inbound course on R2, the turn direction on R3, the leg
// time (1) or distance (2) on R4, and the exit mode on R5 (1 choosing, 2 CANCEL?).
#pragma once

#include "gnsxls/page_kit.h"

namespace corvane::gns {

inline constexpr int kInboundLine = 7, kTurnLine = 8, kLegLine = 9, kExitLine = 10;

}  // namespace corvane::gns
