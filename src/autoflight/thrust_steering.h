// The thrust side of the later series' speed on pitch.
#pragma once

namespace corvane {

// N1 this far below the rating, in points, is made up in large steps.
inline constexpr double kFarBelowRating = -5;

// Rated thrust in a climb and idle in a descent, while the autothrottle is armed under the autopilot. Returns N1 less
// the rating where it steers to that, else 0.
double steer_thrust_for_speed_on_pitch();

}  // namespace corvane
