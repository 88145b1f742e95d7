// What every drawn display keeps between its render entry point and its draw routines.
#pragma once

#include "platform/canvas.h"

namespace corvane {

// The pixel size of the display's element, copied before each redraw; the design space is scaled to it.
using DisplaySurface = PixelSize;

// A page of either flight-management unit: acts on the keys pressed since the last redraw, and draws itself.
using CduPageFn = void (*)(const DisplaySurface& surface, Canvas& canvas);

}  // namespace corvane
