// The thrust rating panel's controls and its N1 limit.
#pragma once

namespace corvane {

// The values of trp_n1_mode, trp_knob_pos and an unset trp_assumed_temp.
inline constexpr int kRatingTakeoffMax = 1, kRatingTakeoffReduced = 2, kRatingContinuous = 3, kRatingClimbMax = 4,
                     kRatingClimbNormal = 5;
inline constexpr int kTrpN1Limit = 1, kTrpTemperature = 2, kTrpV1 = 3, kTrpVcross = 4, kTrpVdot = 5;
inline constexpr double kNoAssumedTemp = -999;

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
