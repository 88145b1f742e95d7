// The thrust rating panel's controls and its N1 limit.
#pragma once

namespace corvane {

void trp_otr_knob_dec();
void trp_otr_knob_inc();
void trp_inr_knob_dec();
void trp_inr_knob_inc();
void trp_mode_1_2_toggle();
void trp_mode_3_select();
void trp_mode_4_5_toggle();
void trp_aux_toggle();

// Computes trp_n1_ref. The readout calls it whenever it is drawn.
void update_trp_n1_ref();

}  // namespace corvane
