// The thrust rating panel: its N1 limit, its controls and its gauge.
#include "autoflight/thrust_rating.h"

#include <algorithm>

#include "autoflight/performance.h"
#include "autoflight/state.h"
#include "cockpit/control.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "displays/display_frame.h"
#include "displays/displays.h"
#include "fms/executive.h"
#include "fms/samples.h"
#include "link/gauges.h"
#include "link/sim_vars.h"
#include "link/util.h"

namespace corvane {
namespace {

constexpr double kMaxN1 = 97;  // %

// % N1 at an altitude `h` in ft and a temperature `t` in deg C: the lower of a cold-day and a hot-day line.
double rated_n1(double h, double t) {
    switch (trp_n1_mode) {
        case kRatingTakeoffMax: return std::min(h * 0.0050041 + 91.7 + t * 0.16833, 99.4 - t * 0.165);
        case kRatingTakeoffReduced:
            return std::min(h * 0.0045119 + 88.9 + t * 0.165, (h * -2.817e-05 - 0.04333) * t + h * 0.0007383 + 93.1);
        case kRatingContinuous:
            return std::min(h * 0.0003157 + 98.71 - t * 0.17667, h * 0.0019685 + 88.1 + t * 0.15857);
        default: return std::min(95.3 - t * 0.19, h * 0.0019685 + 84.6 + t * 0.15429);
    }
}

double anti_ice_penalty() {
    const bool engines = eng1_anti_ice_switch == 1 || eng2_anti_ice_switch == 1 || eng3_anti_ice_switch == 1 ||
                         eng4_anti_ice_switch == 1;
    const bool airframe =
        outer_wing_anti_ice_switch == 1 || inner_wing_anti_ice_switch == 1 || tail_anti_ice_switch == 1;
    return (engines ? 2.5 : 0) + (airframe ? 2.0 : 0);
}

// A value that is already beyond a stop can only be turned back.
template <typename Value>
Value stepped(Value value, int step, Value lowest, Value highest) {
    return std::clamp(value + step, std::min(value, lowest), std::max(value, highest));
}

// The first turn only brings up the starting value.
int turn_speed(int& speed, int step, int start, int lowest, int highest) {
    return speed = speed == 0 ? start : stepped(speed, step, lowest, highest);
}

void turn_inner_knob(int step) {
    switch (trp_knob_pos) {
        case kTrpTemperature:
            trp_assumed_temp =
                trp_assumed_temp == kNoAssumedTemp ? fsv.sat() : stepped(trp_assumed_temp, step, -50.0, 50.0);
            break;
        case kTrpV1: v1 = turn_speed(trp_v1, step, 100, 80, 220); break;
        case kTrpVcross: vr = turn_speed(vcross, step, 120, 80, 200); break;
        case kTrpVdot: turn_speed(vdot, step, 140, 100, 320); break;
        default: break;
    }
    CalcVspeedsForFlap(to_flaps, 1);
}

void turn_outer_knob(int click) {
    turn_bounded(trp_knob_pos, click, kTrpN1Limit, kTrpVdot);
    write_named_var("trp_knob_pos", trp_knob_pos);
}

ElementDef indicator(const char* name, Box box, uint32_t color, const int& state, int value) {
    return element::lamp(name, box, color, [&state, value] { return dc2_powered && state == value; });
}

MouseArea knob_half(const char* name, Box box, void (*turn)(), Cursor cursor) {
    return area::repeating(area::button(name, box, turn, cursor));
}

void trp_gauge_callback(GaugeHeader& gauge, GaugeService service) {
    static DisplaySurface surface;
    if (service == GaugeService::PreInstall || service == GaugeService::PreInitialize) fill_base_folder();
    serve_graphics(service);
    if (service != GaugeService::PreDraw) return;
    if (global_flash_ctr == 0 || global_flash_ctr == 8) apply_show_rules(gauge);
    ProcessFmsGuidance();
    redraw_display(gauge, [](DeviceContext context, PixelSize size) { render_trp(surface, context, size); });
}

}  // namespace

void update_trp_n1_ref() {
    if (trp_n1_mode < kRatingTakeoffMax || trp_n1_mode > kRatingClimbNormal) return;
    // The assumed temperature is unset until the cockpit's first set-up.
    const double temperature = trp_assumed_temp == kNoAssumedTemp ? fsv.sat() : trp_assumed_temp;
    double n1 = rated_n1(indicated_altitude, temperature) - anti_ice_penalty();
    if (trp_n1_mode == kRatingClimbMax) n1 += 1.9;
    trp_n1_ref = std::min(n1, kMaxN1);
}

void trp_otr_knob_dec() { turn_outer_knob(kLeftClick); }
void trp_otr_knob_inc() { turn_outer_knob(kRightClick); }
void trp_inr_knob_dec() { turn_inner_knob(-1); }
void trp_inr_knob_inc() { turn_inner_knob(1); }

void trp_mode_1_2_toggle() {
    trp_n1_mode = trp_n1_mode == kRatingTakeoffMax ? kRatingTakeoffReduced : kRatingTakeoffMax;
}

void trp_mode_3_select() {
    if (!fsv.on_ground()) trp_n1_mode = kRatingContinuous;
}

void trp_mode_4_5_toggle() {
    if (!fsv.on_ground()) trp_n1_mode = trp_n1_mode == kRatingClimbMax ? kRatingClimbNormal : kRatingClimbMax;
}

void trp_aux_toggle() {
    if (trp_aux_state > 0) trp_aux_state = trp_aux_state == 1 ? 2 : 1;
}

GaugeDef trp_gauge() {
    using namespace element;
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
