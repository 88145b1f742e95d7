// The frame of the GNS-XLS: its redraw, its power, and the resets of its key state.
#pragma once

#include <string>

#include "displays/surface.h"
#include "gnsxls/state.h"

namespace corvane {

void render_gnsxls(DisplaySurface& surface, DeviceContext context, PixelSize size);

// Ends whatever was going on on the page's lines. The entry line's text and the one-shot keys stay.
void ClearGnsxlsLineFlags();
void ClearGnsxlsOneshotFlags();

// Applies a character or kGnsxlsClearText to the entry line and pads it to its field; with `pad_only` 1 it only pads.
// Does nothing unless a field is being edited.
inline constexpr char kGnsxlsClearText[] = "*1";
void ParseGnsxlsEntry(std::string key_text, int pad_only);

// Neither does anything while the unit has no power.
void GnsxlsPowerKeyPress();
void GnsxlsPowerKeyRelease();

}  // namespace corvane
