// The four knobs that set a manual N1 reference, each with a button that selects it.
#include "base/text.h"
#include "cockpit/control.h"
#include "cockpit/instrument_state.h"
#include "cockpit/main_panel_controls.h"
#include "link/gauges.h"
#include "link/state.h"
#include "platform/host.h"

namespace corvane {
namespace {

// Turns clicks on four small knobs into changes of a manual N1 reference and of the button that
// selects it. A constant Setter ties an engine number to the globals its knob works on, and the
// handlers at the end pass that Setter and a step of -1 or 1 to operate. The gauge functions hand
// the same Setter and the two matching handlers to setter_gauge, so drawing and clicking share one
// button global.
struct Setter {
    int engine;
    int& button;
    double& reference;
    const char* variable;
};

constexpr Setter kSetter1{1, n1_set_button1_pos, trp_n1_ref1, "n1_set_button1"};
constexpr Setter kSetter2{2, n1_set_button2_pos, trp_n1_ref2, "n1_set_button2"};
constexpr Setter kSetter3{3, n1_set_button3_pos, trp_n1_ref3, "n1_set_button3"};
constexpr Setter kSetter4{4, n1_set_button4_pos, trp_n1_ref4, "n1_set_button4"};

// The classic series has no other reference, so its buttons stay selected.
void operate(const Setter& setter, int step, int click) {
    // The stop is tested before the step: 1 may still go down to 0 and 98 up to 99, while 0 and 99
    // stay put in that direction. A left click counts only while the button is selected.
    const bool within_stops = step < 0 ? setter.reference >= 1 : setter.reference < 99;
    if (click == kLeftClick && setter.button == 1 && within_stops) setter.reference += step;
    if (click == kRightClick) toggle_position(setter.button);
    // Must follow the toggle, so that a right click in the classic series is undone before the
    // button is written out.
    if (classic_series) setter.button = 1;
    write_named_var(setter.variable, setter.button);
}

GaugeDef setter_gauge(const Setter& setter, ClickHandler decrease, ClickHandler increase) {
    constexpr Box kKnob{0, 0, 18, 18};
    return {
        .name = format("N1SET%d", setter.engine),
        .width_mm = 312,
        .size = {kKnob.width, kKnob.height},
        .elements = {element::image("background", kKnob),
                     element::lamp("selected", kKnob, element::kGreen, at_position(setter.button, 1))},
        .areas = {area::control(format("n1set%d_dec", setter.engine), {0, 0, 9, 18}, decrease, Cursor::Down),
                  area::control(format("n1set%d_inc", setter.engine), {9, 0, 9, 18}, increase, Cursor::Up)},
        .callback = show_rules_on(GaugeService::PreDraw),
    };
}

}  // namespace

void n1set1_dec(int click) { operate(kSetter1, -1, click); }
void n1set1_inc(int click) { operate(kSetter1, 1, click); }
void n1set2_dec(int click) { operate(kSetter2, -1, click); }
void n1set2_inc(int click) { operate(kSetter2, 1, click); }
void n1set3_dec(int click) { operate(kSetter3, -1, click); }
void n1set3_inc(int click) { operate(kSetter3, 1, click); }
void n1set4_dec(int click) { operate(kSetter4, -1, click); }
void n1set4_inc(int click) { operate(kSetter4, 1, click); }

GaugeDef n1set1_gauge() { return setter_gauge(kSetter1, n1set1_dec, n1set1_inc); }
GaugeDef n1set2_gauge() { return setter_gauge(kSetter2, n1set2_dec, n1set2_inc); }
GaugeDef n1set3_gauge() { return setter_gauge(kSetter3, n1set3_dec, n1set3_inc); }
GaugeDef n1set4_gauge() { return setter_gauge(kSetter4, n1set4_dec, n1set4_inc); }

}  // namespace corvane
