// What the drawn displays share: the steps of their gauge callbacks, their instance rules and their screens.
#pragma once

#include <string_view>

#include "base/number.h"
#include "displays/state.h"
#include "displays/surface.h"
#include "platform/gauge.h"

namespace corvane {

inline constexpr int kMainPanelWindow = 0, kEadiWindow = 5006, kEhsiWindow = 5007, kEicasWindow = 5008;

inline constexpr Color kDisplayBackground = 0xFF000000;
inline constexpr int kEfisWidth = 330, kEfisHeight = 310;  // design units of the EADI and the EHSI

enum class CockpitKind { Panel = 1, Virtual = 2 };
// While a display's pop-up is open, its other instances show a blank screen, so that it is painted only once.
enum class ViewKind { NotDrawn = 0, Normal = 1, PoppedOut = 2 };

struct EfisInstance {
    ViewKind view;
    CockpitKind cockpit;
};

// `popup_window` is kEadiWindow or kEhsiWindow.
EfisInstance efis_instance(const GaugeHeader& gauge, int popup_window);

// The instance is the 3D cockpit's ("VC") and the main 2D panel is showing.
bool hidden_by_2d_panel(const GaugeHeader& gauge);

// Starts the drawing library on connect and stops it on disconnect. Every display's callback passes its services on.
void serve_graphics(GaugeService service);

// On pre-draw: calls render(context, pixel size) for element 1 of the gauge, and has the host show it anew.
template <typename Render>
void redraw_display(GaugeHeader& gauge, const Render& render) {
    Element* screen = gauge.elements && gauge.elements->next ? *gauge.elements->next : nullptr;
    if (!screen) return;
    last_drawn_screen = screen;
    if (screen->device_context) render(screen->device_context, screen->pixel_size);
    screen->image_flags &= ~kImageOnScreen;
}

// Red, green and blue times a brightness of 0 to 1; always opaque.
constexpr Color dimmed(Color color, double brightness) {
    Color result = 0xFF000000;
    for (const int shift : {16, 8, 0}) {
        const int level = to_int((color >> shift & 0xFF) * brightness);
        result |= static_cast<Color>(level < 0 ? 0 : level > 255 ? 255 : level) << shift;
    }
    return result;
}

// The unlit screen of the EADI and the EHSI: a tube's grey, or black. It is never dimmed.
Color efis_screen_color(CockpitKind cockpit);
// Limits drawing to the face of the tube. The transform must be the plain design space.
void clip_to_tube(Canvas& canvas);

// Both leave the canvas in the plain 330 x 310 design space, unclipped, and display_design_origin at its centre.
void DrawEadiBackground(const DisplaySurface& surface, Canvas& canvas, CockpitKind cockpit);
void DrawEhsiBackground(const DisplaySurface& surface, Canvas& canvas, CockpitKind cockpit);

}  // namespace corvane
