// Weights, altitudes, times and positions as several of the GNLU's pages show them.
#pragma once

#include <optional>
#include <string>

namespace corvane {

// Thousands of the configured weight unit, from and to pounds.
double gnlu_shown_weight(double pounds);
double gnlu_entered_weight(double thousands);

// The cruise altitude, else the loaded plan's; empty when there is neither.
std::string gnlu_cruise_alt_text();
// The scratchpad's number, after a leading "FL" has been taken off the scratchpad.
double gnlu_entered_altitude();
// Below 1000 the value is a flight level. ERASE brings the old altitude back.
void gnlu_set_cruise_alt(double value);
void gnlu_enter_trans_alt();

// Hours of flight; none without a speed.
using FlightTime = std::optional<double>;
FlightTime gnlu_flight_time(double distance_nm, double speed_kt);
// "hhmmZ", or dashes.
std::string gnlu_eta_text(FlightTime time);
// The fuel left after that time at `flow_factor` times the present flow, as gnlu_shown_weight.
double gnlu_fuel_after(double hours, double flow_factor = 1);
// The mean speed to the destination, whose last 100 NM are flown at descent speed.
double gnlu_speed_to_destination(double cruise_speed_kt);
// The share of the present fuel flow that is expected at that mean speed.
double gnlu_flow_factor(double mean_speed_kt);

// Degrees and minutes; the digit after the point is the tens of seconds.
struct PositionTexts {
    std::string lat, lon;
};
PositionTexts gnlu_position_texts(double lat, double lon);

}  // namespace corvane
