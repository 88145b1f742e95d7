// The handlers of the radio and audio panels. `click` is 1 left or 2 right.
#pragma once

#include <string>
#include <string_view>

#include "link/controls.h"

namespace corvane {

// Radio panel.
void com1_radio_swap_click();
void com2_radio_swap_click();
void nav1_radio_swap_click();
void nav2_radio_swap_click();
void adf1_knob_click();
void adf2_knob_click();
void transponder_ident_click();
void tcas_rng_incr_click();
void tcas_rng_decr_click();
void brake_test_button_click();
// tcas_knob_click() is in link/controls.h, for the options.

// Audio panel and inertial reference.
void vor_knob_left();
void vor_knob_right();
void dme_knob_left();
void dme_knob_right();
void mkr_knob_click();
void adf1_switch_click();
void adf2_switch_click();
void vhf2_active_click();
void irs1_knob_click();
void irs2_knob_click();

// Panel lighting.
void kv_lit_text_click();
void kv_fwdconsole_lit_text_click();
void kv_aftconsole_lit_text_click();
void kv_flood_click(int click);

// The NAV source knob has each control head tune the other side's receiver.
bool nav_receivers_crossed();
// 113.5 MHz becomes "113.50", and that becomes the host's 0x11350. An empty text gives 0.
std::string nav_frequency_text(double megahertz);
int nav_frequency_code(std::string_view text);

enum class TunedRadio { Com1 = 1, Nav1 = 2, Nav2 = 3, Transponder = 5, Adf = 6 };
// Tunes a radio to a typed frequency or code. A text that reads as 0 does nothing.
void set_nav_freq_from_fms(std::string_view text, TunedRadio radio);

}  // namespace corvane
