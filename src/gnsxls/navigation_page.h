// The stages of NAVIGATION, which the NAV key and DATABASE WPT preset and the CLR key reads. Each is 1 while its
// field is open: FR on L1, TO on L2, the right field of the TO row on R2 and the LNAV choice on R5.
#pragma once

#include "gnsxls/page_kit.h"

namespace corvane::gns {

inline constexpr int kFromLine = 1, kToLine = 2, kEtaAltLine = 7, kLnavLine = 10;

}  // namespace corvane::gns
