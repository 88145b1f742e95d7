// State of the classic-series panels. Both modules have it; in the later series it keeps its default.
#pragma once

namespace corvane {

inline int alt_arm_state = 0;  // 1 while ALT ARM waits to capture the window altitude

}  // namespace corvane
