// The stages of TUNE, which the TUNE key presets and the entry line reads. A field is open while its line has its
// stage: COMM PRESET (sub-page 1) on R3 at 1, NAV FREQ (sub-page 2) and XPDR (sub-page 3) on R2 at 2, and ADF
// (sub-page 3) on R3 at 2.
#pragma once

#include "gnsxls/page_kit.h"

namespace corvane::gns {

inline constexpr LineStage kCommPresetOpen{8, 1}, kNavFreqOpen{7, 2}, kXpdrCodeOpen{7, 2}, kAdfFreqOpen{8, 2};

}  // namespace corvane::gns
