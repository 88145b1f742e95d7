// The stages of HEADING VECTOR, which the HDG key presets and the CLR key reads. Each is 1 while its field is open:
// the heading on L2, the choice of action on L3, the TO waypoint on L4 and the course, reached by ENTER alone, on R4.
#pragma once

#include "gnsxls/page_kit.h"

namespace corvane::gns {

inline constexpr int kHeadingLine = 2, kActionLine = 3, kWaypointLine = 4, kCourseLine = 9;

}  // namespace corvane::gns
