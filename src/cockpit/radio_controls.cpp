// The radio panel's controls. The host keeps the frequencies; the cockpit keeps only the positions of its knobs.
#include "cockpit/radio_controls.h"

#include "autoflight/state.h"
#include "base/text.h"
#include "cockpit/control.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "fms/executive_steps.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "link/util.h"
#include "platform/host.h"

namespace corvane {
namespace {

// Turns clicks and typed text into key events for the host, named variables and FSUIPC writes. A
// frequency is split into its whole and fraction digits, joined to one number and packed as BCD
// before it is sent. The NAV swap handlers first ask nav_receivers_crossed, because split_knob_pos
// decides whether the host swaps by itself or two set events are needed. The knob positions are
// shared cockpit variables.
constexpr uint32_t kTransponderStandbyOffset = 0x7B91, kTransponderIdentOffset = 0x7B93;
constexpr int kIdentFrames = 108;

// Rewrites decimal digits as hexadecimal ones, so that each fills four bits: 11350 becomes
// 0x11350.
int to_bcd(int number) { return static_cast<int>(ConvertBase(number, 10, 16)); }

struct FrequencyDigits {
    std::string whole, fraction;
};

// The fourth character is the decimal point, whatever stands there.
FrequencyDigits split_frequency(std::string_view text) {
    // The space stands in for the skipped character and is what next_token splits at: "113.50" and
    // "113,50" both become "113 50".
    const std::string spaced = left(text, 3) + ' ' + mid(text, 4);
    std::string_view rest = spaced;
    const std::string_view whole = next_token(rest, " ");
    return {std::string(whole), std::string(next_token(rest, " "))};
}

// In units of 10 kHz; digits not typed are zeros.
int typed_frequency(std::string_view text) {
    auto [whole, fraction] = split_frequency(text);
    // Padding on the right keeps the place value: "118.3" gives "118" and "30", so 11830. An empty
    // text gives 0, which tune ignores.
    if (length(whole) < 3) whole.resize(3, '0');
    if (length(fraction) < 2) fraction.resize(2, '0');
    return parse_int(whole + fraction);
}

void tune(KeyEvent event, int number) {
    if (number != 0) send_key_event(event, to_bcd(number));
}

// While the receivers are crossed, a control head's active frequency is in the other side's receiver.
void transfer_crossed(std::string& active, double standby, KeyEvent set_other_receiver, KeyEvent set_standby) {
    // The old active text must be kept before it is overwritten, as it becomes the new standby.
    // With 110.30 active and 113.50 in standby, the other receiver gets 0x11350 and this side's
    // standby gets 0x11030.
    const std::string previous = active;
    active = nav_frequency_text(standby);
    send_key_event(set_other_receiver, nav_frequency_code(active));
    send_key_event(set_standby, nav_frequency_code(previous));
}

// Online networks read the transponder's state from FSUIPC.
void tell_network(uint32_t offset, uint8_t value) {
    FsuipcLink link;
    // An FSUIPC write only queues the request and process carries it out, so process is pointless
    // after a failed write.
    if (link.write(offset, value)) link.process();
}

}  // namespace

std::string nav_frequency_text(double megahertz) { return format("%3.2f", megahertz); }

int nav_frequency_code(std::string_view text) {
    // Nothing is padded here, unlike in typed_frequency, so the text needs two decimals: "113.5"
    // would give 0x1135.
    const auto [whole, fraction] = split_frequency(text);
    return to_bcd(parse_int(whole + fraction));
}

void com1_radio_swap_click() {
    send_key_event(KeyEvent::Com1Swap);
    pending_panel_sound = PanelSoundCode::SwitchClick;
}

void com2_radio_swap_click() {
    send_key_event(KeyEvent::Com2Swap);
    pending_panel_sound = PanelSoundCode::SwitchClick;
}

bool nav_receivers_crossed() { return split_knob_pos == 2; }

void nav1_radio_swap_click() {
    if (nav_receivers_crossed()) {
        transfer_crossed(last_nav1_freq, fsv.nav1_stby_freq(), KeyEvent::Nav2Set, KeyEvent::Nav1StandbySet);
    } else {
        send_key_event(KeyEvent::Nav1Swap);
    }
    pending_panel_sound = PanelSoundCode::ToggleClick;
}

void nav2_radio_swap_click() {
    if (nav_receivers_crossed()) {
        transfer_crossed(last_nav2_freq, fsv.nav2_stby_freq(), KeyEvent::Nav1Set, KeyEvent::Nav2StandbySet);
    } else {
        send_key_event(KeyEvent::Nav2Swap);
    }
    pending_panel_sound = PanelSoundCode::ToggleClick;
}

void set_nav_freq_from_fms(std::string_view text, TunedRadio radio) {
    switch (radio) {
        case TunedRadio::Com1: return tune(KeyEvent::Com1Set, typed_frequency(text));
        case TunedRadio::Nav1: return tune(KeyEvent::Nav1Set, typed_frequency(text));
        case TunedRadio::Nav2: return tune(KeyEvent::Nav2Set, typed_frequency(text));
        // These two go without a decimal point or padding: "2345" is sent as 0x2345.
        case TunedRadio::Transponder: return tune(KeyEvent::TransponderSet, parse_int(text));
        case TunedRadio::Adf: return tune(KeyEvent::Adf1Set, parse_int(text));
    }
}

void adf1_knob_click() {
    toggle_position(adf1_knob_pos);
    write_named_var("adf1_knob", adf1_knob_pos);
}

void adf2_knob_click() { toggle_control("adf2_knob", adf2_knob_pos, PanelSoundCode::SwitchClick); }

void tcas_knob_click(int click) {
    turn_bounded(tcas_knob, click, 0, 2);
    // Only position 0 is standby. It writes 1 to the FSUIPC offset and 0 to 859mode; positions 1
    // and 2 do the reverse.
    const bool standby = tcas_knob == 0;
    write_named_var("859mode", !standby);
    tell_network(kTransponderStandbyOffset, standby);
    write_named_var("tcas_knob", tcas_knob);
}

void transponder_ident_click() {
    tell_network(kTransponderIdentOffset, 1);
    write_named_var("859id", 1);
    xpdr_ident_ctr = kIdentFrames;
}

// A stored panel state can bring a range of the other series.
void tcas_rng_incr_click() {
    // Tested before the series, so that a stored 5 leads to 10 in the later series too. The
    // classic steps are 3, 5, 10 and the later ones 10, 20, 40.
    if (vsi_tcas_rng == 5) {
        vsi_tcas_rng = 10;
    } else if (!classic_series) {
        vsi_tcas_rng = vsi_tcas_rng == 10 ? 20 : 40;
    } else if (vsi_tcas_rng == 3) {
        vsi_tcas_rng = 5;
    }
}

void tcas_rng_decr_click() {
    if (classic_series) {
        // The lowest range is also the fallback: a stored 40 becomes 3 in the classic series.
        vsi_tcas_rng = vsi_tcas_rng == 10 ? 5 : 3;
    } else {
        vsi_tcas_rng = vsi_tcas_rng == 40 ? 20 : 10;
    }
}

void brake_test_button_click() {
    pending_panel_sound = PanelSoundCode::PanelClick;
    // A second press during the test would save the test value 50 over the real temperatures.
    if (brake_test_state != 0) return;
    brake_test_saved_l = brake_temp_l_outer;
    brake_test_saved_r = brake_temp_r_inner;
    brake_temp_l_outer = brake_temp_r_inner = 50;
    brake_test_state = 1;
}

void sync_nav_obs() {
    write_named_var("nav_obs1", fsv.vor1_obs());
    write_named_var("nav_obs2", fsv.vor2_obs());
    nav_obs_sync_pending = 0;
}

}  // namespace corvane
