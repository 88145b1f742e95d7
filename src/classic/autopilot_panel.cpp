// The classic series' autopilot control unit, its mode buttons and its NAV source knob.
#include <utility>

#include "autoflight/control_loops.h"
#include "autoflight/glareshield.h"
#include "autoflight/modes.h"
#include "autoflight/state.h"
#include "base/number.h"
#include "base/text.h"
#include "classic/controls.h"
#include "classic/state.h"
#include "cockpit/control.h"
#include "cockpit/position_images.h"
#include "cockpit/state.h"
#include "fms/executive.h"
#include "fms/samples.h"
#include "link/gauges.h"
#include "platform/host.h"

namespace corvane {
namespace {

constexpr PixelSize kButtonSize{69, 46};
constexpr Box kButtonFace{0, 0, 69, 46};

void ap_ctrl_gauge_callback(GaugeHeader& gauge, GaugeService service) {
    if (service != GaugeService::PreDraw) return;
    apply_show_rules(gauge);
    // The 1 here and the 7 below are places in the element list of classic_ap_ctrl_gauge(), where
    // the background is 0: roll_left_1 and pitch_down. An element put in before them shifts both
    // numbers. The braces pair the images in list order with switch positions, so roll_left_1
    // belongs to 3, roll_left_3 to 1 and roll_right_1 to 5. Position 4 has no image.
    show_position(gauge, 1, {3, 2, 1, 5, 6, 7}, ap_roll_switch, 1, 7);
    show_position(gauge, 7, {1, 2}, ap_pitch_switch, 0, 2);
}

void ap_nav_knob_callback(GaugeHeader& gauge, GaugeService service) {
    if (service != GaugeService::PreUpdate) return;
    ProcessFmsGuidance();
    // Element 0 is the "gps" image for position 1 and element 1 the "crossed" image for position
    // 2. At position 0 neither shows.
    show_position(gauge, 0, {1, 2}, split_knob_pos, 0, 2);
}

void mode_button_callback(GaugeHeader& gauge, GaugeService service) {
    if (service != GaugeService::PreUpdate) return;
    ProcessFmsGuidance();
    apply_show_rules(gauge);
}

void speed_button_callback(GaugeHeader& gauge, GaugeService service) {
    if (service != GaugeService::PreUpdate) return;
    ProcessFmsGuidance();
    // The guidance runs at every update, but the lamp is looked at again only at these two counts
    // of the flash counter. Between them it keeps its last state, so a change of mode can show a
    // little later than it happens.
    if (global_flash_ctr == 0 || global_flash_ctr == 8) apply_show_rules(gauge);
}

// The IAS button's gauge drives the level change, also one that holds a Mach number.
void ias_button_callback(GaugeHeader& gauge, GaugeService service) {
    speed_button_callback(gauge, service);
    // The level change is flown after the guidance call of the same update, so it works with what
    // that call has just set.
    if (service == GaugeService::PreUpdate) fly_level_change(ProcessSpdHoldClassic);
}

// The guidance belongs to the update and the lamp to the drawing, so a press that comes between
// the two already shows in the next picture.
void alt_arm_button_callback(GaugeHeader& gauge, GaugeService service) {
    if (service == GaugeService::PreUpdate) ProcessFmsGuidance();
    if (service == GaugeService::PreDraw) apply_show_rules(gauge);
}

// The MACH and IAS lamps share this rule and differ only in the unit, so they are never lit
// together. The unit is captured by value because the rule outlives this call.
ShowRule holding_speed(int unit) {
    return [unit] { return (flch == 1 || lite_mode == 1) && speed_mode_select == unit && spd_hold_mode == 1; };
}

// The classic series holds its speed on pitch, so a speed hold is a level change at the present speed.
void start_level_change() {
    // The button handler has run before this and may have switched the speed hold off, in which
    // case there is nothing to start. Lite mode gets no level change here.
    if (spd_hold_mode != 1 || lite_mode) return;
    // Clearing the flag first means that lvl_ch_button_classic() finds the same state whether or
    // not a level change was already active.
    flch = 0;
    lvl_ch_button_classic();
}

// The button comes first because start_level_change() reads the spd_hold_mode that it leaves
// behind.
void mach_button_click() {
    mach_button_classic(0);
    start_level_change();
}

void ias_button_click() {
    ias_button_classic(0);
    start_level_change();
}

void alt_arm_button_click() {
    // Only the button is dead in lite mode. alt_arm_toggle() itself makes no such test, so its
    // other callers have to decide for themselves.
    if (!lite_mode) alt_arm_toggle();
}

// The click area has the gauge's name in lower case.
GaugeDef lit_button(const char* name, int width_mm, void (*press)(), ShowRule lit,
                    void (*callback)(GaugeHeader&, GaugeService)) {
    return {name,
            width_mm,
            kButtonSize,
            {element::image("background", kButtonFace),
             element::lamp("lamp", {14, 30, 41, 9}, element::kGreen, std::move(lit))},
            {area::button(to_lower(name), kButtonFace, press)},
            callback};
}

}  // namespace

void alt_arm_toggle() {
    toggle_position(alt_arm_state);
    // The state has already been toggled here, so this is the arming case: the host gets the
    // window altitude, cut to a whole number, as its target.
    if (alt_arm_state) return send_key_event(KeyEvent::AltitudeSet, to_int(alt_window_val));
    // On disarming, the target is moved only in a vertical speed hold or a level change. In other
    // modes the host keeps the one it has.
    if (vs_hold_mode != 1 && flch != 1) return;

    // The host always captures its target, so the target is moved out of the way.
    if (alt_window_val > indicated_altitude + 100) {
        // The window lies more than 100 above the airplane, so the target goes out of reach above
        // it: at 9000 with 10000 in the window, the climb no longer ends at 10000.
        send_key_event(KeyEvent::AltitudeSet, kUnreachableAltitude);
    } else if (indicated_altitude > alt_window_val - 100) {
        // The window lies below the airplane or less than 100 above it, so the target goes to the
        // bottom. At 10000 with 10050 in the window, the first test fails (10050 is not above
        // 10100) and this one holds (10000 is above 9950).
        send_key_event(KeyEvent::AltitudeSet, 0);
    }
}

// With the autopilot off and less than 400 ft on the radio altimeter, a press drops an active
// vertical mode. The result is the pending panel sound, which in a quiet call is whatever was
// pending before.
int SpdButtonClassic(int quiet) {
    if (ap_master_sampled == 0 && vert_mode > kVertNone && ra_ft_sampled < 400) vert_mode = kVertNone;
    if (!quiet) pending_panel_sound = PanelSoundCode::PushButton;
    return static_cast<int>(pending_panel_sound);
}

// The order of the elements matters, because ap_ctrl_gauge_callback() finds the roll and pitch
// images by their place in the list. These images start hidden and that callback picks the one to
// show.
GaugeDef classic_ap_ctrl_gauge() {
    using namespace element;
    return {"317_AP_CTRL",
            313,
            {480, 200},
            {
                image("background", {0, 0, 480, 200}),
                image("roll_left_1", {353, 38, 14, 56}).hidden(),
                image("roll_left_2", {335, 50, 14, 56}).hidden(),
                image("roll_left_3", {317, 72, 14, 56}).hidden(),
                image("roll_right_1", {395, 38, 14, 56}).hidden(),
                image("roll_right_2", {413, 50, 14, 56}).hidden(),
                image("roll_right_3", {431, 72, 14, 56}).hidden(),
                image("pitch_down", {203, 74, 82, 41}).hidden(),
                image("pitch_up", {203, 115, 82, 41}).hidden(),
                lamp("engaged", {137, 118, 50, 50}, kGreen, [] { return ap_master_sampled == 1; }),
                lamp("yaw_damper", {59, 118, 50, 50}, kGreen, at_position(ap_yd_annun_mode, 1)),
                image("trim_scale", {143, 20, 38, 80}),
                slider("trim", {147, 58, 30, 4}, {}, trim_indicator_value, 100).colored(kWhite),
                lamp("backlight", {10, 186, 460, 6}, kAmber, backlit_by("kv_fwdconsole_lit_text")),
            },
            {
                area::control("ap_roll_switch", {313, 32, 136, 136}, ap_roll_switch_click),
                area::control("ap_pitch_switch", {203, 74, 82, 82}, ap_pitch_switch_click),
                area::button("ap_yd_button", {53, 112, 62, 62}, ap_yd_button_click),
                area::button("ap_engage_button", {131, 112, 62, 62}, ap_engage_button_click),
            },
            ap_ctrl_gauge_callback};
}

GaugeDef classic_ap_nav_knob_gauge() {
    return {"317_AP_NAV_KNOB",
            343,
            kButtonSize,
            {element::image("gps", {23, 0, 23, 46}).hidden(), element::image("crossed", {46, 0, 23, 46}).hidden()},
            {area::control("ap_nav_knob", kButtonFace, ap_nav_knob_click)},
            ap_nav_knob_callback};
}

GaugeDef mach_button_gauge() {
    // This button takes the plain speed callback. With the IAS one here too, a panel that has both
    // buttons would fly the level change twice in each update.
    return lit_button("MACH_BUTTON", 340, mach_button_click, holding_speed(kSpeedMach), speed_button_callback);
}

GaugeDef ias_button_gauge() {
    return lit_button("IAS_BUTTON", 340, ias_button_click, holding_speed(kSpeedIas), ias_button_callback);
}

GaugeDef alt_arm_button_gauge() {
    return lit_button("ALT_ARM_BUTTON", 343, alt_arm_button_click, at_position(alt_arm_state, 1),
                      alt_arm_button_callback);
}

GaugeDef bloc_button_gauge() {
    return lit_button("BLOC_BUTTON", 339, toggle_bloc_mode, at_position(bloc_mode, 1), mode_button_callback);
}

GaugeDef turb_button_gauge() {
    return lit_button("TURB_BUTTON", 339, toggle_turb_mode, at_position(ap_turb_mode, 1), mode_button_callback);
}

}  // namespace corvane
