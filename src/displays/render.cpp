// When each display is redrawn, and what it shows without power.
#include "displays/render.h"

#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "displays/state.h"
#include "link/config.h"
#include "link/state.h"
#include "link/util.h"

namespace corvane {
namespace {

// This governs only the symbology: the callers draw the background before they ask, so an unlit
// display still shows that.
bool efis_lit(ViewKind view, double brightness) {
    return efis_powered && view != ViewKind::PoppedOut && brightness != 0;
}

// The vertical centre is shared state and has to be set before the routine runs. Only y is changed
// here. An unknown mode draws nothing and leaves the centre as it was.
void draw_ehsi_mode(const DisplaySurface& surface, Canvas& canvas) {
    const auto draw = [&](void (*routine)(const DisplaySurface&, Canvas&), int centre_y) {
        display_design_origin.y = centre_y;
        routine(surface, canvas);
    };
    switch (ehsi_mode) {
        case kEhsiFullCompass: draw(DrawEhsiFullCompass, 155); break;
        case kEhsiMap: draw(DrawEhsiMap, 240); break;
        case kEhsiPlan: draw(DrawEhsiPlan, 240); break;
        case kEhsiArc: draw(DrawEhsiArc, 240); break;
        default: break;
    }
}

}  // namespace

void render_eadi(DisplaySurface& surface, DeviceContext context, PixelSize size, ViewKind view, CockpitKind cockpit) {
    // The context is tested first, so without one the refresh check is not even made. When no
    // redraw is due, the function returns before it touches the surface or creates a canvas.
    if (!context || !DisplayRefreshDue(EadiRefreshRate)) return;
    surface = size;
    Canvas canvas(context);
    DrawEadiBackground(surface, canvas, cockpit);
    if (efis_lit(view, eadi_brightness)) DrawEadi(surface, canvas);
}

void render_ehsi(DisplaySurface& surface, DeviceContext context, PixelSize size, ViewKind view, CockpitKind cockpit) {
    if (!context || !DisplayRefreshDue(EhsiRefreshRate)) return;
    surface = size;
    Canvas canvas(context);
    DrawEhsiBackground(surface, canvas, cockpit);
    if (!efis_lit(view, ehsi_brightness)) return;
    draw_ehsi_mode(surface, canvas);
    // Comes after the mode's drawing, so that the navigation data lies on top of it.
    DrawEhsiNavData(surface, canvas);
}

void render_eicas(DisplaySurface& surface, DeviceContext context, PixelSize size, int side) {
    if (!context || !DisplayRefreshDue(PedRefreshRate)) return;
    surface = size;
    Canvas canvas(context);
    // All displays share this origin, so it is set at each redraw; otherwise the value left by
    // another display would remain.
    display_design_origin = {133, 116};
    DrawEicas(surface, canvas, side);
}

void render_brake_temp(DisplaySurface& surface, DeviceContext context, PixelSize size, int side) {
    if (!context) return;
    surface = size;
    Canvas canvas(context);
    // Without power the draw routine is skipped altogether, and with it the step of the brake
    // model that it makes.
    if (!ess_ac_powered) return canvas.clear();
    display_design_origin = {133, 116};
    DrawBrakeTemp(surface, canvas, side);
}

void render_past(DisplaySurface& surface, DeviceContext context, PixelSize size) {
    if (!context) return;
    surface = size;
    Canvas canvas(context, Smoothing::HighQuality);
    canvas.clear();
    display_design_origin = {92, 74};
    DrawPast(surface, canvas);
    // The page has read the keys by now. Clearing them here makes each press act in one redraw
    // only, while the early return above leaves them waiting if there was no context.
    ClearPastOneshotKeys();
}

// There is no power test or clearing here because DrawQuad does both itself.
void render_quad(DisplaySurface& surface, DeviceContext context, PixelSize size) {
    if (!context) return;
    surface = size;
    Canvas canvas(context);
    DrawQuad(surface, canvas);
}

void render_trp(DisplaySurface& surface, DeviceContext context, PixelSize size) {
    if (!context) return;
    surface = size;
    Canvas canvas(context, Smoothing::HighQuality);
    // Clearing comes before the power test, so that losing power blanks the display and does not
    // leave the last picture standing.
    canvas.clear();
    if (dc2_powered) DrawTrp(surface, canvas);
}

void render_util(DisplaySurface& surface, DeviceContext context, PixelSize size) {
    if (!context) return;
    surface = size;
    Canvas canvas(context, Smoothing::HighQuality);
    canvas.clear();
    DrawUtil(surface, canvas);
}

void render_vsi_tcas(DisplaySurface& surface, DeviceContext context, PixelSize size, bool draw) {
    if (!context) return;
    surface = size;
    Canvas canvas(context, Smoothing::HighQuality);
    if (!draw || !ess_ac_powered) return canvas.clear();
    // The background fill needs the design space already, so it is set here for both variants. The
    // dial is centred in the 74 by 74 square at 37, 37, while the traffic view has its centre
    // lower, at y 50.
    canvas.set_design_space(surface, 74, 74);
    canvas.fill_rectangle(kDisplayBackground, {0, 0, 74, 74});
    if (classic_series) {
        display_design_origin = {37, 37};
        DrawVsiTcasDial(surface, canvas);
    } else {
        display_design_origin = {37, 50};
        DrawVsiTcasTrafficView(surface, canvas);
    }
}

}  // namespace corvane
