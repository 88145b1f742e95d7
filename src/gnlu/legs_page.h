// What the keys and the drawing of the RTE LEGS page share.
#pragma once

#include <array>

#include "fms/state.h"

namespace corvane {

inline constexpr int kLegsLines = 5;

struct LegsLine {
    int leg = 0;           // may lie beyond the route
    bool is_hold = false;  // the hold at that leg's fix
};

struct LegsSheet {
    std::array<LegsLine, kLegsLines> lines;

    // A sheet may open with the hold of the leg before.
    int first_leg() const { return lines[0].leg + (lines[0].is_hold ? 1 : 0); }
};

inline int gnlu_legs_page_count = 1;

inline int active_or_first_leg() { return stpos == kNoActiveLeg ? 1 : stpos; }

// Always works on mod_route.
void legs_act_on_line_key(const LegsSheet& sheet);

}  // namespace corvane
