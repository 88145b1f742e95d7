// The GNLU's gauge: bezel, EXEC lamp and screen.
#include "cockpit/state.h"
#include "files/files.h"
#include "fms/executive.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "gnlu/keyboard.h"
#include "gnlu/pages.h"
#include "gnlu/screen.h"
#include "link/gauges.h"
#include "link/util.h"
#include "navdb/navdb.h"
#include "platform/host.h"

namespace corvane {
namespace {

// Takes the host's service calls and passes each to start-up, shutdown, guidance or drawing. Key
// presses do not come through the callback; their handlers leave state behind, which the page
// rendered from pre_draw picks up. The k-numbers must keep to the order of the element list in
// gnlu_gauge, counted from background as 0, because elements are found by position.
constexpr uint32_t kScreen = 1, kLitBezel = 2, kExecLamp = 3, kWindowCorner = 4;  // places in the element chain
constexpr int kMainWindow = 0;

DisplaySurface gnlu_surface{};

// Connecting again keeps what is there: navdata loads only while apt_count is 0, and Ident is
// chosen only when no page is set.
void connect() {
    fill_base_folder();
    start_gdiplus();
    if (apt_count == 0) load_navdata();
    scan_flight_plan_files();
    if (gnlu_page == 0) gnlu_page = GnluPageId::Ident;
}

void update_lights(GaugeHeader& gauge) {
    const bool backlit = read_named_var("kv_fwdconsole_lit_text") != 0;
    set_element_shown(gauge, kLitBezel, emer_dc_powered && backlit);
    // Lit in the same two route states in which gnlu_key_exec runs FmsExecute; change both
    // together.
    set_element_shown(gauge, kExecLamp, fms_fpln_active == kRouteComplete || fms_fpln_active == kRouteModified);
}

void pre_draw(GaugeHeader& gauge) {
    const bool in_3d_cockpit = gauge_parameter(gauge) == "VC";
    if (global_flash_ctr == 0 || global_flash_ctr == 8) update_lights(gauge);
    if (global_flash_ctr == 0) set_element_shown(gauge, kWindowCorner, !in_3d_cockpit);

    Element* screen = NthListElement(gauge.elements, kScreen);
    if (!screen) return;
    // Only count 0 is given up to an open 2D window; on the other counts the 3D screen still
    // renders.
    const bool leaves_frame_to_2d_panel =
        global_flash_ctr == 0 && in_3d_cockpit &&
        (is_panel_window_visible(kMainWindow) || is_panel_window_visible(kGnluWindow));
    if (!leaves_frame_to_2d_panel) render_gnlu(gnlu_surface, screen->device_context, screen->pixel_size, true);
    // Runs on skipped frames too.
    screen->image_flags &= ~kImageOnScreen;
}

void gnlu_gauge_callback(GaugeHeader& gauge, GaugeService service) {
    switch (service) {
        case GaugeService::PreUpdate: ProcessFmsGuidance(); break;
        case GaugeService::Connect: connect(); break;
        case GaugeService::Disconnect: stop_gdiplus(); break;
        case GaugeService::PreDraw: pre_draw(gauge); break;
        default: break;
    }
}

}  // namespace

GaugeDef gnlu_gauge() {
    return {"GNLU",
            312,
            {552, 680},
            {
                element::image("background", {0, 0, 552, 680}),
                element::drawing("screen", {76, 84, kGnluWidth, kGnluHeight}),
                element::image("lit_bezel", {30, 410, 520, 262}).hidden(),
                element::image("exec_lamp", {499, 402, 40, 10}).colored(element::kWhite).hidden(),
                element::image("window_corner", {513, 41, 30, 30}),
            },
            gnlu_key_areas(),
            gnlu_gauge_callback};
}

}  // namespace corvane
