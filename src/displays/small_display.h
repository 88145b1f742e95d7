// The gauge callback that the traffic display, the PAST and the diagnostics page have in common.
#pragma once

#include "displays/display_frame.h"
#include "fms/executive.h"
#include "link/util.h"

namespace corvane {

// On pre-draw it runs the executive and calls render(context, pixel size).
template <typename Render>
void serve_display(GaugeHeader& gauge, GaugeService service, const Render& render) {
    if (service == GaugeService::PreInstall || service == GaugeService::PreInitialize) fill_base_folder();
    serve_graphics(service);
    if (service != GaugeService::PreDraw) return;
    ProcessFmsGuidance();
    redraw_display(gauge, render);
}

}  // namespace corvane
