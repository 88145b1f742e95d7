// The audio panel with the IRS and lighting knobs, and the centre status panel's lamps.
#include "base/number.h"
#include "cockpit/control.h"
#include "cockpit/instrument_state.h"
#include "cockpit/lamp_state.h"
#include "cockpit/position_images.h"
#include "cockpit/radio_controls.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "link/config.h"
#include "link/gauges.h"
#include "link/sim_vars.h"
#include "platform/host.h"

namespace corvane {
namespace {

// The middle is 0 and the two ends are 1 and 2, so the numbers do not follow the knob's travel. A
// step cannot be made by adding or subtracting one, which is why move_selector is given both the
// position left and the position reached.
constexpr int kSelectorLeft = 1, kSelectorMiddle = 0, kSelectorRight = 2;
// Positions 1 to 5 match the images flood_1 to flood_5; position 0 has no image.
constexpr int kBrightestFlood = 5;
// Places in the element list of audio_panel, counted from 0 at the background: 2 and 3 are the IRS
// lamps, 4 and 5 the IRS knobs, 14 to 18 the flood images. Adding or moving an element ahead of
// them means changing these numbers too.
constexpr int kFirstIrsElement = 2, kLastIrsElement = 5, kFirstFloodElement = 14;
// The knob images and the click areas added by audio_gauge share these boxes, so the two stay in
// register.
constexpr Box kIrs1Knob{132, 99, 86, 100}, kIrs2Knob{308, 99, 86, 100};

// True when the selector stood at `from`, and so has moved.
bool move_selector(int& selector, int from, int to) {
    // The knob handlers make two calls in a row, with the step away from the middle first. A left
    // turn from the right end fails the first call and then stops at the middle; with the calls
    // swapped, one click would run on from the middle to the left end.
    if (selector != from) return false;
    selector = to;
    return true;
}

// Switching on starts the alignment countdown and leaves `aligned` alone; switching off clears
// both. With IrsAlignSecs at 60, the countdown starts at 60 * 18 = 1080 ticks.
void switch_irs(const char* name, int& knob, int& aligned, int& ticks_to_align) {
    constexpr double kTicksPerSecond = 18;
    // The toggle comes first because the lines below work from the new position.
    toggle_position(knob);
    ticks_to_align = knob ? to_int(IrsAlignSecs * kTicksPerSecond) : 0;
    if (!knob) aligned = 0;
    write_named_var(name, knob);
}

void audio_gauge_callback(GaugeHeader& gauge, GaugeService service) {
    if (service != GaugeService::PreDraw) return;
    apply_show_rules(gauge);
    // The flood images are created hidden and carry no show rule, so the knob's position picks
    // among them here, separately from apply_show_rules.
    show_position(gauge, kFirstFloodElement, {1, 2, 3, 4, 5}, flood_knob_switch, 0, kBrightestFlood);
}

// Builds the part that both audio gauges share. The IRS knobs get images but no click areas. The
// VOR and DME selectors have an image for each end; in the middle neither rule holds and the
// background shows through.
GaugeDef audio_panel() {
    using namespace element;
    constexpr Box kFloodKnob{318, 680, 60, 60}, kPanelLightsKnob{437, 680, 60, 60};
    return {"AUDIO",
            313,
            {530, 780},
            {
                image("background", {0, 0, 530, 780}),
                lamp("backlight", {0, 0, 530, 8}, kAmber, backlit_by("kv_lit_text")),
                lamp("irs1_not_aligned", {132, 55, 86, 30}, kAmber, at_position(irs1, 0)),
                lamp("irs2_not_aligned", {308, 55, 86, 30}, kAmber, at_position(irs2, 0)),
                image("irs1_on", kIrs1Knob, at_position(irs1_switch, 1)),
                image("irs2_on", kIrs2Knob, at_position(irs2_switch, 1)),
                image("vhf2", {119, 238, 40, 140}, at_position(vhf2_active, 1)),
                image("marker", {139, 441, 53, 53}, at_position(mkr_knob, 1)),
                image("dme_off", {212, 441, 26, 52}, at_position(dme_knob, kSelectorLeft)),
                image("dme2", {238, 441, 26, 52}, at_position(dme_knob, kSelectorRight)),
                image("vor1", {284, 440, 26, 52}, at_position(vor_knob, kSelectorLeft)),
                image("vor2", {310, 440, 26, 52}, at_position(vor_knob, kSelectorRight)),
                image("adf1", {354, 441, 53, 53}, at_position(adf1_switch, 1)),
                image("adf2", {428, 441, 53, 53}, at_position(adf2_switch, 1)),
                image("flood_1", kFloodKnob).hidden(),
                image("flood_2", kFloodKnob).hidden(),
                image("flood_3", kFloodKnob).hidden(),
                image("flood_4", kFloodKnob).hidden(),
                image("flood_5", kFloodKnob).hidden(),
                image("panel_lights_on", kPanelLightsKnob, at_position(panel_insts_switch, 1)),
            },
            {
                area::button("vhf2_active_left", {51, 238, 40, 140}, vhf2_active_click),
                area::button("vhf2_active_right", {119, 238, 40, 140}, vhf2_active_click),
                area::button("mkr_knob", {139, 441, 53, 53}, mkr_knob_click),
                area::button("dme_knob_left", {212, 441, 26, 52}, dme_knob_left, Cursor::Down),
                area::button("dme_knob_right", {238, 441, 26, 52}, dme_knob_right, Cursor::Up),
                area::button("vor_knob_left", {284, 440, 26, 52}, vor_knob_left, Cursor::Down),
                area::button("vor_knob_right", {310, 440, 26, 52}, vor_knob_right, Cursor::Up),
                area::button("adf1_switch", {354, 441, 53, 53}, adf1_switch_click),
                area::button("adf2_switch", {428, 441, 53, 53}, adf2_switch_click),
                area::control("kv_flood", kFloodKnob, kv_flood_click),
                area::control("kv_lit_text", kPanelLightsKnob, [](int) { kv_lit_text_click(); }),
            },
            audio_gauge_callback};
}

}  // namespace

// One click moves the knob one place. The left end turns the VOR 1 ident on, the right end VOR 2,
// and the middle neither, so returning from the right only has to switch VOR 2 off.
void vor_knob_left() {
    if (move_selector(vor_knob, kSelectorMiddle, kSelectorLeft)) send_key_event(KeyEvent::Vor1IdentOn);
    if (move_selector(vor_knob, kSelectorRight, kSelectorMiddle)) send_key_event(KeyEvent::Vor2IdentOff);
    // Runs even when the knob was already at the left end and nothing moved.
    publish_control("vor_knob", vor_knob, PanelSoundCode::SwitchClick);
}

void vor_knob_right() {
    if (move_selector(vor_knob, kSelectorMiddle, kSelectorRight)) send_key_event(KeyEvent::Vor2IdentOn);
    if (move_selector(vor_knob, kSelectorLeft, kSelectorMiddle)) send_key_event(KeyEvent::Vor1IdentOff);
    publish_control("vor_knob", vor_knob, PanelSoundCode::SwitchClick);
}

// Unlike the VOR knob, this one has DME 1 sounding in the middle. The left end silences it, and
// the right end replaces it with DME 2, so a step between middle and right needs two events.
void dme_knob_left() {
    if (move_selector(dme_knob, kSelectorMiddle, kSelectorLeft)) send_key_event(KeyEvent::Dme1IdentOff);
    if (move_selector(dme_knob, kSelectorRight, kSelectorMiddle)) {
        send_key_event(KeyEvent::Dme1IdentOn);
        send_key_event(KeyEvent::Dme2IdentOff);
    }
    publish_control("dme_knob", dme_knob, PanelSoundCode::SwitchClick);
}

void dme_knob_right() {
    if (move_selector(dme_knob, kSelectorMiddle, kSelectorRight)) {
        send_key_event(KeyEvent::Dme2IdentOn);
        send_key_event(KeyEvent::Dme1IdentOff);
    }
    if (move_selector(dme_knob, kSelectorLeft, kSelectorMiddle)) send_key_event(KeyEvent::Dme1IdentOn);
    publish_control("dme_knob", dme_knob, PanelSoundCode::SwitchClick);
}

void mkr_knob_click() {
    toggle_position(mkr_knob);
    // The simulator offers a toggle here rather than separate on and off events, so its present
    // marker state is passed along with the wanted one.
    align_host(mkr_knob, fsv.mkr_audio(), KeyEvent::MarkerAudioToggle);
    publish_control("mkr_knob", mkr_knob, PanelSoundCode::SwitchClick);
}

void adf1_switch_click() {
    toggle_position(adf1_switch);
    send_key_event(adf1_switch ? KeyEvent::Adf1IdentOn : KeyEvent::Adf1IdentOff);
    // The published name is adf1_knob, although the state behind it is adf1_switch.
    publish_control("adf1_knob", adf1_switch, PanelSoundCode::SwitchClick);
}

void adf2_switch_click() {
    toggle_position(adf2_switch);
    send_key_event(KeyEvent::Adf2IdentToggle);
    publish_control("adf2_knob", adf2_switch, PanelSoundCode::SwitchClick);
}

// Transmission goes to either COM 2 or COM 1. Both halves of the panel's VHF control call this, so
// a click on either half swaps the radios.
void vhf2_active_click() {
    toggle_position(vhf2_active);
    send_key_event(vhf2_active ? KeyEvent::Com2TransmitSelect : KeyEvent::Com1TransmitSelect);
    publish_control("vhf2_active", vhf2_active, PanelSoundCode::SwitchClick);
}

void irs1_knob_click() { switch_irs("irs1_knob", irs1_switch, irs1, irs1_align_ctr); }
void irs2_knob_click() { switch_irs("irs2_knob", irs2_switch, irs2, irs2_align_ctr); }

// The published kv_lit_text is also the name from which the audio panel's backlight takes its
// rule, while the knob image follows panel_insts_switch.
void kv_lit_text_click() { toggle_control("kv_lit_text", panel_insts_switch, PanelSoundCode::PanelClick); }

void kv_fwdconsole_lit_text_click() {
    toggle_control("kv_fwdconsole_lit_text", fwd_console_knob, PanelSoundCode::PanelClick);
}

void kv_aftconsole_lit_text_click() {
    toggle_control("kv_aftconsole_lit_text", aft_console_knob, PanelSoundCode::PanelClick);
}

// The knob is kept between 0 and kBrightestFlood, the range for which audio_gauge_callback has
// images.
void kv_flood_click(int click) {
    turn_bounded(flood_knob_switch, click, 0, kBrightestFlood);
    publish_control("kv_flood", flood_knob_switch, PanelSoundCode::PanelClick);
}

GaugeDef audio_gauge() {
    GaugeDef gauge = audio_panel();
    gauge.areas.push_back(area::button("irs1_knob", kIrs1Knob, irs1_knob_click));
    gauge.areas.push_back(area::button("irs2_knob", kIrs2Knob, irs2_knob_click));
    return gauge;
}

// The classic series has no IRS knobs.
GaugeDef classic_audio_gauge() {
    GaugeDef gauge = audio_panel();
    // The IRS lamps and knobs are replaced, not erased, so the flood images stay at place 14,
    // where the callback looks for them.
    for (int n = kFirstIrsElement; n <= kLastIrsElement; ++n) gauge.elements[n] = element::filler();
    return gauge;
}

GaugeDef csp_gauge() {
    const struct {
        const char* name;
        ShowRule lit = {};  // empty for a lamp that lights only in the test
    } lamps[] = {
        {"autosplr", powered_lamp(csp_annun_autosplr)},
        {"spare_2"},
        {"spare_3"},
        {"spare_4"},
        {"fuel_feed_open", powered_lamp(csp_annun_fuel_feed_open)},
        {"fuel_xfer", powered_lamp(csp_annun_fuel_xfer)},
        {"scrnheat_off", powered_lamp(csp_annun_scrnheat_off)},
        {"spare_8"},
        {"spare_9"},
        {"spare_10"},
        {"air_sel_on_gnd", powered_lamp(csp_annun_air_sel_on_gnd)},
        {"ext_pwr_avail", at_position(ext_pwr_avail, 1)},  // fed by the ground power unit itself
        {"brk_fans_sel_on_gnd", powered_lamp(csp_annun_brk_fans_sel_on_gnd)},
        {"eng_ign_on", powered_lamp(csp_annun_eng_ign_on)},
        {"eng_ign_a_ice_on", powered_lamp(csp_annun_eng_ign_a_ice_on)},
        {"wingtail_a_ice_on", powered_lamp(csp_annun_wingtail_a_ice_on)},
    };
    // Four columns of 64 and four rows of 32, plus the margin of 4, give the size of 260 by 132.
    GaugeDef gauge{"CSP", 313, {260, 132}, {element::image("background", {0, 0, 260, 132})}};
    gauge.callback = show_rules_on(GaugeService::PreUpdate);
    int place = 0;
    for (const auto& lamp : lamps) {
        // Lamps fill the grid row by row. The lamp at place 10, air_sel_on_gnd, falls in column 2
        // and row 2, so its corner is at 4 + 2 * 64 = 132 and 4 + 2 * 32 = 68.
        const Box box{4 + place % 4 * 64, 4 + place / 4 * 32, 60, 28};
        // The rule is copied into the lambda because the table is local and is gone by the time
        // the gauge draws.
        gauge.elements.push_back(element::lamp(lamp.name, box, element::kWhite, [lit = lamp.lit] {
            // The lamp test needs emergency DC power. An empty rule is checked before it is
            // called, which leaves the spare lamps to the test alone.
            return (emer_dc_powered && annun_main_test == 1) || (lit && lit());
        }));
        ++place;
    }
    return gauge;
}

}  // namespace corvane
