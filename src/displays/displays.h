// What other folders call of the flight displays.
#pragma once

#include "displays/surface.h"

namespace corvane {

// Fills the PAST menus and the message catalogue. Once, after the configuration is read.
void InitPastMenuTables();

// Readouts inside gauges of the cockpit panels. A null context draws nothing.
void render_brake_temp(DisplaySurface& surface, DeviceContext context, PixelSize size, int side);  // 1 left, 2 right
void render_trp(DisplaySurface& surface, DeviceContext context, PixelSize size);

}  // namespace corvane
