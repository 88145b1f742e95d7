// The displays' render entry points, which their gauges call on pre-draw, and the draw routines behind them.
// A null context draws nothing. Those that other folders call are in displays.h.
#pragma once

#include "displays/display_frame.h"
#include "displays/displays.h"

namespace corvane {

void render_eadi(DisplaySurface& surface, DeviceContext context, PixelSize size, ViewKind view, CockpitKind cockpit);
void render_ehsi(DisplaySurface& surface, DeviceContext context, PixelSize size, ViewKind view, CockpitKind cockpit);
void render_eicas(DisplaySurface& surface, DeviceContext context, PixelSize size, int side);
void render_past(DisplaySurface& surface, DeviceContext context, PixelSize size);
void render_quad(DisplaySurface& surface, DeviceContext context, PixelSize size);
void render_util(DisplaySurface& surface, DeviceContext context, PixelSize size);
// Without `draw` it only clears the surface.
void render_vsi_tcas(DisplaySurface& surface, DeviceContext context, PixelSize size, bool draw);

// Each draw routine sets its own design space.
void DrawEadi(const DisplaySurface& surface, Canvas& canvas);
void DrawEicas(const DisplaySurface& surface, Canvas& canvas, int side);

void DrawEhsiFullCompass(const DisplaySurface& surface, Canvas& canvas);
void DrawEhsiMap(const DisplaySurface& surface, Canvas& canvas);
void DrawEhsiPlan(const DisplaySurface& surface, Canvas& canvas);
void DrawEhsiArc(const DisplaySurface& surface, Canvas& canvas);
void DrawEhsiNavData(const DisplaySurface& surface, Canvas& canvas);

void DrawVsiTcasDial(const DisplaySurface& surface, Canvas& canvas);
void DrawVsiTcasTrafficView(const DisplaySurface& surface, Canvas& canvas);
void DrawPast(const DisplaySurface& surface, Canvas& canvas);
void ClearPastOneshotKeys();
void DrawBrakeTemp(const DisplaySurface& surface, Canvas& canvas, int side);
void DrawQuad(const DisplaySurface& surface, Canvas& canvas);
void DrawTrp(const DisplaySurface& surface, Canvas& canvas);
void DrawUtil(const DisplaySurface& surface, Canvas& canvas);

}  // namespace corvane
