// What the drawn displays share with each other and with the rest of the cockpit.
// Their knobs and brightness factors belong to the cockpit's state.
#pragma once

#include <array>

#include "platform/host_abi.h"

namespace corvane {

inline Point display_design_origin{};  // centre of the display being drawn, in its design units
inline int eicas_side = 1;             // the instance being served: 1 engines 1 and 2, 2 engines 3 and 4

// The element of the display that drew last; null until one has, and again once a display disconnects.
inline Element* last_drawn_screen = nullptr;

inline std::array<double, 4> eicas_fuel_used{};  // lb since the last reset, engine 1 first; the executive adds to it

inline double fuel_used_display_timer = 0;  // frames for which the fuel-flow dials show the fuel used

}  // namespace corvane
