// The classic-series controls and needle values that shared panels and the shared frame use.
#pragma once

#include <cstdint>

#include "platform/host_abi.h"

namespace corvane {

void alt_arm_toggle();

// Mouse handlers: the target cabin altitude knob of the lower overhead, and the fuel lever of engine 3.
int tgt_cabin_alt_knob_area_click(Point point, uint32_t flags);
int throttle_lever_click_classic(Point point, uint32_t flags);

// Needles: the turbine temperatures of the EICAS gauge being drawn, and the pitch trim.
double eicas_temp_value_a();
double eicas_temp_value_b();
double trim_indicator_value();

}  // namespace corvane
