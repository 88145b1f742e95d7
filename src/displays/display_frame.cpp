// Instance rules and screen backgrounds of the drawn displays.
#include "displays/display_frame.h"

#include "displays/state.h"
#include "link/config.h"
#include "link/util.h"
#include "platform/host.h"

namespace corvane {
namespace {

// Decides how each instance of a display is shown, starts and stops the drawing library, and
// paints the empty EFIS screens. A gauge callback asks efis_instance for the view and cockpit
// before it draws. Both background functions run draw_efis_background, which also sets the
// display_design_origin that later drawing is centred on.
constexpr PointF kTubeFace[] = {{13, 14}, {164, 2}, {314, 14}, {328, 155}, {314, 296}, {164, 308}, {13, 296}, {2, 155}};

void draw_efis_background(const DisplaySurface& surface, Canvas& canvas, CockpitKind cockpit) {
    canvas.set_design_space(surface, kEfisWidth, kEfisHeight);
    display_design_origin = {kEfisWidth / 2, kEfisHeight / 2};
    if (CRTDisplay == 1) {
        canvas.clear(kDisplayBackground);  // black beyond the tube; long texts overhang it, and would otherwise stay
        clip_to_tube(canvas);
    }
    // With the tube clip set, this colours only the tube's face; otherwise it covers the whole
    // screen.
    canvas.fill_rectangle(efis_screen_color(cockpit), {0, 0, kEfisWidth, kEfisHeight});
    canvas.reset_clip();
}

}  // namespace

bool hidden_by_2d_panel(const GaugeHeader& gauge) {
    return gauge_parameter(gauge) == "VC" && is_panel_window_visible(kMainPanelWindow);
}

EfisInstance efis_instance(const GaugeHeader& gauge, int popup_window) {
    const std::string_view parameter = gauge_parameter(gauge);
    EfisInstance instance{hidden_by_2d_panel(gauge) ? ViewKind::NotDrawn : ViewKind::Normal,
                          parameter == "VC" ? CockpitKind::Virtual : CockpitKind::Panel};
    // Tested last so that it overrides NotDrawn: a "VC" instance with both the main panel and the
    // pop-up showing ends as PoppedOut. A "WN" instance is exempt and stays Normal.
    if (parameter != "WN" && is_panel_window_visible(popup_window)) instance.view = ViewKind::PoppedOut;
    return instance;
}

void serve_graphics(GaugeService service) {
    if (service == GaugeService::Connect) start_gdiplus();
    if (service != GaugeService::Disconnect) return;
    // redraw_display stored a pointer to a gauge's element here; it must not outlast the
    // disconnect.
    last_drawn_screen = nullptr;
    stop_gdiplus();
}

Color efis_screen_color(CockpitKind cockpit) {
    if (CRTDisplay != 1) return kDisplayBackground;
    return cockpit == CockpitKind::Virtual ? 0xFF151515 : 0xFF101010;
}

void clip_to_tube(Canvas& canvas) { canvas.clip(Path().polygon(kTubeFace)); }

void DrawEadiBackground(const DisplaySurface& surface, Canvas& canvas, CockpitKind cockpit) {
    draw_efis_background(surface, canvas, cockpit);
}

void DrawEhsiBackground(const DisplaySurface& surface, Canvas& canvas, CockpitKind cockpit) {
    draw_efis_background(surface, canvas, cockpit);
}

}  // namespace corvane
