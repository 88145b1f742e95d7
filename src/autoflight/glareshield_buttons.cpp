// The gauges of the glareshield's lit mode buttons and its switches.
#include <utility>

#include "autoflight/control_loops.h"
#include "autoflight/glareshield.h"
#include "autoflight/modes.h"
#include "autoflight/state.h"
#include "base/text.h"
#include "cockpit/state.h"
#include "fms/executive.h"
#include "fms/samples.h"
#include "link/gauges.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "link/util.h"

namespace corvane {
namespace {

// Each gauge here pairs one clickable image with an action and, for the mode buttons, a lamp. A
// press runs its action through the click area, while the lamp is worked out separately in the
// gauge's callback from the shared mode state, so a lamp shows what the autopilot is doing and not
// what was pressed. Several of these callbacks also call ProcessFmsGuidance on PreUpdate, which
// makes the guidance executive depend on these gauges being updated. Where both happen in one
// update, the executive goes first.
constexpr PixelSize kButtonSize{69, 46};
constexpr Box kButtonLamp{14, 30, 41, 9};

// What a button's gauge does on each update, besides following its lamp rule.
constexpr unsigned kEveryUpdate = 0;
constexpr unsigned kRunsExecutive = 1;
constexpr unsigned kTwicePerCycle = 2;  // the lamp changes on phases 0 and 8 only

constexpr Box whole(PixelSize size) { return {0, 0, size.width, size.height}; }

// The click area has the gauge's name in lower case.
GaugeDef plain_button(const char* name, int width_mm, PixelSize size, std::function<void()> action) {
    // The callback is left unset here. with_lamp or the gauge's own function adds one where the
    // gauge needs it.
    return {name,
            width_mm,
            size,
            {element::image("background", whole(size))},
            {area::button(to_lower(name), whole(size), std::move(action))}};
}

// The flags are independent. With both set, as for VS_BUTTON, the executive runs on each update,
// but the lamp rule is applied only on phases 0 and 8. On phase 5 the executive may change a mode
// while the lamp still shows the old one.
void update_lamp(GaugeHeader& gauge, unsigned work) {
    if (work & kRunsExecutive) ProcessFmsGuidance();
    if (!(work & kTwicePerCycle) || global_flash_ctr == 0 || global_flash_ctr == 8) apply_show_rules(gauge);
}

GaugeDef with_lamp(GaugeDef button, unsigned work, ElementDef lamp) {
    button.elements.push_back(std::move(lamp));
    // The flags are captured by value because the callback outlives this call.
    button.callback = [work](GaugeHeader& gauge, GaugeService service) {
        if (service == GaugeService::PreUpdate) update_lamp(gauge, work);
    };
    return button;
}

GaugeDef mode_button(const char* name, int width_mm, unsigned work, std::function<void()> action, ShowRule lit) {
    return with_lamp(plain_button(name, width_mm, kButtonSize, std::move(action)), work,
                     element::lamp("lamp", kButtonLamp, element::kGreen, std::move(lit)));
}

// The show rules wait for PreDraw, so the switch image follows the state at drawing time, after
// the executive has had its turn in PreUpdate.
void switch_callback(GaugeHeader& gauge, GaugeService service) {
    if (service == GaugeService::PreUpdate) ProcessFmsGuidance();
    if (service == GaugeService::PreDraw) apply_show_rules(gauge);
}

// LNAV also steers through the host's heading hold, so on the simplified panel that hold lights
// HDG only while LNAV is off.
bool hdg_lit() { return hdg_sel_mode || (lite_mode && fsv.heading_hold() == 1 && !lnav); }
// While spd_hold_vs_active is set, the LVL CH lamp is lit in place of this one.
bool vs_lit() { return vs_hold_mode && !spd_hold_vs_active && !lite_mode; }
bool app_lit() { return app_mode || (lite_mode && fsv.app_hold() == 1); }
bool alt_lit() { return althold_sampled == 1 && (alt_hold_mode || lite_mode); }
bool lvlch_lit() { return flch || spd_hold_vs_active; }

// On the full panel VNAV and level change keep this lamp dark even if the host holds a speed. With
// lite_mode set, a host speed or Mach hold is enough, whatever the other modes.
bool spd_lit() {
    const bool host_holds_speed = fsv.ap_spd_hold() != 0 || fsv.ap_mach_hold() != 0;
    return (!vnav && !flch && (thrust_hold || host_holds_speed)) || (lite_mode && host_holds_speed);
}

void press_nav1_button() { classic_series ? ap_engage_button_click() : engage_ap1(); }

// The LVL CH button's gauge is what drives the speed-on-pitch loop of a level change.
void lvlch_callback(GaugeHeader& gauge, GaugeService service) {
    if (service == GaugeService::Connect) fill_base_folder();
    if (service != GaugeService::PreUpdate) return;
    // The lamp and the executive come before the pitch loop, so fly_level_change works with the
    // modes as the executive has just left them.
    update_lamp(gauge, kRunsExecutive);
    if (!classic_series) fly_level_change(ProcessSpdHold);
}

}  // namespace

GaugeDef hdg_button_gauge() { return mode_button("HDG_BUTTON", 341, kRunsExecutive, hdg_button, hdg_lit); }

GaugeDef nav1_button_gauge() {
    return mode_button("NAV1_BUTTON", 339, kTwicePerCycle, press_nav1_button, [] { return ap1 == 1; });
}

GaugeDef nav2_button_gauge() {
    return mode_button("NAV2_BUTTON", 339, kEveryUpdate, engage_ap2, [] { return ap2 == 1; });
}

GaugeDef vorloc_button_gauge() {
    return mode_button("VORLOC_BUTTON", 339, kRunsExecutive, vor_loc_button, [] { return loc_mode == 1; });
}

GaugeDef vs_button_gauge() { return mode_button("VS_BUTTON", 339, kRunsExecutive | kTwicePerCycle, vs_button, vs_lit); }

GaugeDef app_button_gauge() { return mode_button("APP_BUTTON", 342, kTwicePerCycle, app_button, app_lit); }

GaugeDef alt_button_gauge() { return mode_button("ALT_BUTTON", 343, kRunsExecutive, alt_button, alt_lit); }

GaugeDef lnav_button_gauge() {
    return mode_button("LNAV_BUTTON", 341, kRunsExecutive, lnav_button, [] { return lnav == 1; });
}

GaugeDef vnav_button_gauge() {
    return mode_button("VNAV_BUTTON", 341, kRunsExecutive, vnav_button, [] { return vnav == 1; });
}

GaugeDef spd_button_gauge() {
    const auto press = [] { spd_button(0); };
    return mode_button("SPD_BUTTON", 340, kTwicePerCycle, press, spd_lit);
}

GaugeDef lvlch_button_gauge() {
    GaugeDef gauge = mode_button("LVLCH_BUTTON", 340, kRunsExecutive, lvl_ch_button, lvlch_lit);
    // Replaces the callback that mode_button installed, which is why lvlch_callback has to call
    // update_lamp itself.
    gauge.callback = lvlch_callback;
    return gauge;
}

GaugeDef kvgp_button_gauge() {
    return mode_button("KVGP_BUTTON", 339, kRunsExecutive, kvgp_button_click, [] { return kvgp_mode == 1; });
}

GaugeDef ap_bar_gauge() {
    // The bar has its own size and an amber lamp, so it cannot use mode_button. The lamp leaves 10
    // pixels free on either side: 10 + 194 + 10 = 214.
    return with_lamp(plain_button("AP_BAR", 339, {214, 76}, apdisc_bar_click), kTwicePerCycle,
                     element::lamp("lamp", {10, 8, 194, 24}, element::kAmber, [] { return apdisc_bar == 1; }));
}

GaugeDef fd_switch_gauge() {
    GaugeDef gauge =
        mode_button("FD_SWITCH", 343, kRunsExecutive, fd_switch_click, [] { return fsv.fd_active() != 0; });
    // Replaces the PreUpdate lamp callback, so this lamp is refreshed at PreDraw.
    gauge.callback = switch_callback;
    return gauge;
}

GaugeDef at_arm_gauge() {
    // The two images have opposite rules, so exactly one is shown. Both are 41 pixels high in a
    // 46-pixel gauge, and the down image starts 5 pixels lower, which makes the switch appear to
    // move.
    return {"AT_ARM",
            343,
            kButtonSize,
            {element::image("switch_down", {0, 5, 69, 41}, [] { return fsv.at_arm() == 0; }),
             element::image("switch_up", {0, 0, 69, 41}, [] { return fsv.at_arm() != 0; })},
            {area::button("at_arm", whole(kButtonSize), at_arm_button_click)},
            switch_callback};
}

GaugeDef toga_button_gauge() {
    return plain_button("TOGA_BUTTON", 340, kButtonSize, [] { toga_button(0); });
}

GaugeDef ias_mach_toggle_gauge() { return plain_button("IAS_MACH_TOGGLE", 340, {25, 25}, ias_mach_toggle_mouse); }

}  // namespace corvane
