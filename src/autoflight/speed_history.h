// The airspeed history that the speed on pitch and the VNAV descent share.
#pragma once

namespace corvane {

// Adds a sample to ias_lst and renews t_gsp_diff_avg from the samples before it. Returns the speed lost over those.
double push_ias_history(double ias);

}  // namespace corvane
