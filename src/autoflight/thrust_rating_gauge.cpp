// The thrust rating panel's gauge: its lamps, its knobs and buttons, and the readout that it draws.
#include "autoflight/state.h"
#include "autoflight/thrust_rating.h"
#include "cockpit/control.h"
#include "cockpit/state.h"
#include "displays/display_frame.h"
#include "displays/displays.h"
#include "fms/executive.h"
#include "fms/samples.h"
#include "link/gauges.h"
#include "link/util.h"

namespace corvane {
namespace {

// Defines the panel's gauge and runs it from the host's callbacks. The definition ties lamps and
// knob images to the rating mode, the aux state and the knob position, and ties the mouse areas to
// the functions that change them. A click thus alters shared state, and the picture follows from
// that state at a later PreDraw.
ElementDef indicator(const char* name, Box box, uint32_t color, const int& state, int value) {
    // The state is captured by reference so that the lamp sees its current value; it must outlive
    // the gauge, as the globals passed here do.
    return element::lamp(name, box, color, [&state, value] { return dc2_powered && state == value; });
}

MouseArea knob_half(const char* name, Box box, void (*turn)(), Cursor cursor) {
    // Only the knob halves repeat. On a mode button a repeat would toggle the mode back and forth.
    return area::repeating(area::button(name, box, turn, cursor));
}

void trp_gauge_callback(GaugeHeader& gauge, GaugeService service) {
    // Static, so that the same surface serves every redraw.
    static DisplaySurface surface;
    if (service == GaugeService::PreInstall || service == GaugeService::PreInitialize) fill_base_folder();
    serve_graphics(service);
    if (service != GaugeService::PreDraw) return;
    // The show rules are applied in only two phases of the counter, so a lamp or knob image can
    // trail a click slightly.
    if (global_flash_ctr == 0 || global_flash_ctr == 8) apply_show_rules(gauge);
    // Runs at every PreDraw, not just in the two phases above, so returning early before this line
    // would also hold up the guidance.
    ProcessFmsGuidance();
    redraw_display(gauge, [](DeviceContext context, PixelSize size) { render_trp(surface, context, size); });
}

}  // namespace

GaugeDef trp_gauge() {
    using namespace element;
    // The knob has images for positions 2 to 5; at the N1 limit position none is shown. With
    // trp_aux_state at 0 both aux lamps are dark, and pressing the button leaves it so.
    return {"TRP",
            313,
            {248, 300},
            {
                image("background", {0, 0, 248, 300}),
                drawing("readout", {125, 45, 53, 27}),
                image("knob_temperature", {84, 192, 14, 14}, at_position(trp_knob_pos, kTrpTemperature)),
                image("knob_v1", {113, 182, 14, 14}, at_position(trp_knob_pos, kTrpV1)),
                image("knob_vcross", {142, 192, 14, 14}, at_position(trp_knob_pos, kTrpVcross)),
                image("knob_vdot", {156, 220, 14, 14}, at_position(trp_knob_pos, kTrpVdot)),
                indicator("aux_1", {47, 28, 50, 52}, kGreen, trp_aux_state, 1),
                indicator("aux_2", {47, 28, 50, 52}, kAmber, trp_aux_state, 2),
                indicator("to_max", {39, 119, 42, 20}, kGreen, trp_n1_mode, kRatingTakeoffMax),
                indicator("to_redu", {39, 143, 42, 20}, kGreen, trp_n1_mode, kRatingTakeoffReduced),
                indicator("mct", {103, 135, 42, 20}, kGreen, trp_n1_mode, kRatingContinuous),
                indicator("clb_max", {167, 120, 42, 20}, kGreen, trp_n1_mode, kRatingClimbMax),
                indicator("clb_nrm", {167, 144, 42, 20}, kGreen, trp_n1_mode, kRatingClimbNormal),
            },
            {
                // The inner knob lies within the outer one, so it comes first.
                knob_half("trp_inr_knob_dec", {103, 219, 20, 40}, trp_inr_knob_dec, Cursor::Down),
                knob_half("trp_inr_knob_inc", {124, 219, 20, 40}, trp_inr_knob_inc, Cursor::Up),
                knob_half("trp_otr_knob_dec", {69, 182, 50, 100}, trp_otr_knob_dec, Cursor::Down),
                knob_half("trp_otr_knob_inc", {120, 182, 50, 100}, trp_otr_knob_inc, Cursor::Up),
                area::button("aux", {47, 31, 50, 52}, trp_aux_toggle),
                area::button("takeoff", {35, 115, 50, 52}, trp_mode_1_2_toggle),
                area::button("mct", {99, 119, 50, 52}, trp_mode_3_select),
                area::button("climb", {163, 116, 50, 52}, trp_mode_4_5_toggle),
            },
            trp_gauge_callback};
}

}  // namespace corvane
