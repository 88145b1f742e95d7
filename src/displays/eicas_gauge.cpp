// The EICAS gauge: needles, N1 bugs and the fuel-used buttons.
#include "autoflight/state.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "displays/eicas.h"
#include "displays/render.h"
#include "displays/state.h"
#include "fms/executive.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/gauges.h"
#include "link/sim_vars.h"
#include "link/util.h"
#include "platform/host.h"

namespace corvane {
namespace {

using enum EicasColumn;

// The arcs keep clear of the readouts, which lie below and to the right of the pivots.
constexpr NeedleScale kPercentScale{0, 110, -110, 45}, kTemperatureScale{0, 1000, -110, 45};
// Matches fuel_flow, which divides by 100: a flow of 2300 lb an hour puts the needle at 23.
constexpr NeedleScale kFlowScale{0, 40, -110, 45};  // hundreds of kg or lb an hour

DisplaySurface eicas_surface{};

// These five share one signature, so reading can take each of them as a plain function pointer.
double n1(int engine) { return fsv.n1(engine); }
// Takes the same reference as the drawn figure, so bug and number agree.
double n1_bug(int engine) { return n1_reference(engine).percent; }
double egt(int engine) { return fsv.eicas_egt(engine); }
double n2(int engine) { return fsv.n2(engine); }
double fuel_flow(int engine) { return in_weight_unit(fsv.ff(engine) / 100); }

// For the instance that the host is serving.
ValueRule reading(double (*value)(int engine), EicasColumn column) {
    // The function and column are stored in the rule, but eicas_side is looked up at every call.
    // One gauge definition can therefore serve both engine pairs, provided that select_side has
    // run for the instance at hand.
    return [=] { return value(eicas_engine(eicas_side, column)); };
}

// Needs both buses, while the N1 digits on the screen need only the essential one.
bool n1_shown() { return ess_dc_powered && emer_dc_powered; }
bool core_shown() { return emer_dc_powered; }
// While the digits show fuel used, the flow needle is hidden, as it would not match them.
bool flow_shown() { return emer_dc_powered && !shows_fuel_used(); }

ElementDef needle(const char* name, Point pivot, NeedleScale scale, ValueRule value, ShowRule shown) {
    // The needle's square box is centred on the pivot: a pivot at 74, 114 gives a box from 38, 78
    // to 110, 150.
    return element::needle(name, {pivot.x - 36, pivot.y - 36, 72, 72}, scale, std::move(value)).when(std::move(shown));
}

void eicas_toggle_window(int) { toggle_panel_window(kEicasWindow); }
// A further click sets the timer to 180 again and does not add to it. The quantity stays up while
// the timer is above 0.
void eicas_fuel_used_click() { fuel_used_display_timer = 180; }
// Clears the figures of all engines, not just the two that this instance shows.
void eicas_fuel_used_reset_click() { eicas_fuel_used.fill(0); }

void select_side(const GaugeHeader& gauge) {
    const std::string_view parameter = gauge_parameter(gauge);
    // Any other parameter, including a missing one, selects side 1.
    eicas_side = parameter == "2" || parameter == "2_VC" ? 2 : 1;
}

void pre_draw(GaugeHeader& gauge) {
    // The rules are applied on one count in five, so needles may appear or disappear slightly
    // later than the digits.
    if (global_flash_ctr % 5 == 0) apply_show_rules(gauge);
    const std::string_view parameter = gauge_parameter(gauge);
    const bool in_3d_cockpit = parameter == "VC" || parameter == "1_VC" || parameter == "2_VC";
    redraw_display(gauge, [&](DeviceContext context, PixelSize size) {
        // The copy in the 3D cockpit is not redrawn while the main panel window is visible.
        if (in_3d_cockpit && is_panel_window_visible(kMainPanelWindow)) return;
        render_eicas(eicas_surface, context, size, eicas_side);
    });
}

void eicas_gauge_callback(GaugeHeader& gauge, GaugeService service) {
    // Comes first for every service, as the needle rules and the drawing below depend on the side
    // chosen here.
    select_side(gauge);
    // The base folder is filled in before the graphics are served.
    if (service == GaugeService::Connect) fill_base_folder();
    serve_graphics(service);
    // The gauge also drives the FMS guidance, once for each PreUpdate it receives.
    if (service == GaugeService::PreUpdate) ProcessFmsGuidance();
    // Left to the end, so the screen is drawn after the graphics service has run.
    if (service == GaugeService::PreDraw) pre_draw(gauge);
}

}  // namespace

N1Reference n1_reference(int engine) {
    // Both tables are indexed by engine number less one, so the engine must be from 1 to 4.
    const int buttons[] = {n1_set_button1_pos, n1_set_button2_pos, n1_set_button3_pos, n1_set_button4_pos};
    const double own[] = {trp_n1_ref1, trp_n1_ref2, trp_n1_ref3, trp_n1_ref4};
    // A button at position 1 selects the engine's own reference; otherwise the common one applies.
    const bool manual = buttons[engine - 1] == 1;
    return {manual ? own[engine - 1] : trp_n1_ref, manual};
}

// Anything but KGS leaves the value in pounds. 1000 lb become about 453.6 kg.
double in_weight_unit(double pounds) { return WeightUnit == "KGS" ? pounds * 0.45359237 : pounds; }

bool shows_fuel_used() { return fuel_used_display_timer > 0; }

// The caller supplies the two temperature rules, which are moved into their needles; the rest is
// the same for each series, including the callback. Left needles turn about x 74 and right ones
// about x 175, and each N1 bug shares pivot and scale with its needle so that the two can be
// compared.
GaugeDef make_eicas_gauge(ValueRule left_temperature, ValueRule right_temperature) {
    return {"EICAS",
            313,
            {kEicasWidth, 470},
            {
                element::image("background", {0, 0, kEicasWidth, 470}),
                element::drawing("screen", {0, 0, kEicasWidth, kEicasHeight}),
                needle("eicas_n1_needle_l", {74, 114}, kPercentScale, reading(n1, Left), n1_shown),
                needle("eicas_n1_bug_l", {74, 114}, kPercentScale, reading(n1_bug, Left), n1_shown)
                    .colored(element::kAmber),
                needle("eicas_n1_needle_r", {175, 114}, kPercentScale, reading(n1, Right), n1_shown),
                needle("eicas_n1_bug_r", {175, 114}, kPercentScale, reading(n1_bug, Right), n1_shown)
                    .colored(element::kAmber),
                needle("eicas_egt_needle_l", {74, 208}, kTemperatureScale, std::move(left_temperature), core_shown),
                needle("eicas_egt_needle_r", {175, 208}, kTemperatureScale, std::move(right_temperature), core_shown),
                needle("eicas_n2_needle_l", {74, 288}, kPercentScale, reading(n2, Left), core_shown),
                needle("eicas_n2_needle_r", {175, 288}, kPercentScale, reading(n2, Right), core_shown),
                needle("eicas_ff_needle_l", {74, 370}, kFlowScale, reading(fuel_flow, Left), flow_shown),
                needle("eicas_ff_needle_r", {175, 370}, kFlowScale, reading(fuel_flow, Right), flow_shown),
            },
            {
                area::control("eicas_toggle_window", {82, 204, 90, 90}, eicas_toggle_window),
                area::button("eicas_fuel_used", {115, 444, 20, 20}, eicas_fuel_used_click),
                area::button("eicas_fuel_used_reset", {154, 444, 20, 20}, eicas_fuel_used_reset_click),
            },
            eicas_gauge_callback};
}

// This variant drives the temperature needles from the EGT.
GaugeDef eicas_gauge() { return make_eicas_gauge(reading(egt, Left), reading(egt, Right)); }

}  // namespace corvane
