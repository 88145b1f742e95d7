// What the drawn displays share with each other and with the rest of the cockpit.
// Their knobs and brightness factors belong to the cockpit's state.
#pragma once

#include "platform/host_abi.h"

namespace corvane {

inline Point display_design_origin{};  // centre of the display being drawn, in its design units
inline int eicas_side = 0;             // the instance being served: 1 engines 1 and 2, 2 engines 3 and 4

}  // namespace corvane
