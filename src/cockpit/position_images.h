// The pictures of a knob that has one element for each position.
#pragma once

#include <initializer_list>

#include "link/util.h"

namespace corvane {

// The elements from `first` on are the pictures of the listed positions. Beyond the stops nothing changes.
inline void show_position(GaugeHeader& gauge, uint32_t first, std::initializer_list<int> pictures, int position,
                          int lowest, int highest) {
    if (position < lowest || position > highest) return;
    for (const int pictured : pictures) set_element_shown(gauge, first++, pictured == position);
}

}  // namespace corvane
