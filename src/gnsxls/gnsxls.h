// What the GNSXLS gauge and the flight-management executive call of the unit.
#pragma once

#include "displays/surface.h"
#include "gnsxls/state.h"

namespace corvane {

void render_gnsxls(DisplaySurface& surface, DeviceContext context, PixelSize size);

// Ends whatever was going on on the page's lines. The entry line's text and the one-shot keys stay.
void ClearGnsxlsLineFlags();

void GnsxlsPowerKeyPress();
void GnsxlsPowerKeyRelease();

// Once per host tick: counts the held power key and the self test, and acts when either runs out.
void StepGnsxlsPower();

}  // namespace corvane
