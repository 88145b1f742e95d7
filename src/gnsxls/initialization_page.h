// The stages of INITIALIZATION, which the end of the self test presets: each is 1 while its line is open, the IDENT
// field on R3 and the confirmation of the position on R4.
#pragma once

#include "gnsxls/page_kit.h"

namespace corvane::gns {

inline constexpr int kIdentLine = 8, kPosLine = 9;

}  // namespace corvane::gns
