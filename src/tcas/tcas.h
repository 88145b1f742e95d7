// The steps of the TCAS module, and its view of the own aircraft.
#pragma once

#include <vector>

#include "platform/gauge.h"
#include "platform/host.h"

namespace corvane {

inline double tcas_own_heading() { return read_token(Token::Heading); }  // degrees magnetic
inline double tcas_own_pitch() { return read_token(Token::Pitch); }      // degrees, positive nose down
inline double tcas_own_vertical_speed() { return read_token(Token::VerticalSpeed) / kRawPerFootPerMinute; }
inline double tcas_own_radio_height() { return read_token(Token::RadioHeight) * kFeetPerMetre; }
inline double tcas_own_speed() { return read_token(Token::OwnSpeed); }  // m/s
inline double tcas_own_indicated_altitude() { return evaluate_number("(A:INDICATED ALTITUDE, feet)"); }

// Fills the traffic records and the primary intruder's readouts.
void tcas_acquire_traffic();
// Sets the primary intruder's times to go, the sensitivity level and tcas_level.
void assess_primary_intruder();
// The vertical separation that a resolution aims for, ft.
double altitude_limit();

void tcas_select_resolution();
void clear_resolution_limits();

void call_out_traffic();
void call_out_resolution();
void call_out_clear_of_conflict();
void update_callout_volume();
void release_callouts();

double tcas_knob_position();
std::vector<ElementDef> tcas_elements();

}  // namespace corvane
