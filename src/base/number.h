// Number conversions that are defined for every input.
#pragma once

#include <climits>
#include <cmath>
#include <numbers>

namespace corvane {

inline constexpr double kPi = std::numbers::pi;

constexpr double radians(double degrees) { return degrees * (kPi / 180); }
constexpr double degrees(double radians) { return radians * (180 / kPi); }

// Truncates toward zero. NaN gives 0. Anything beyond +-2^30 gives that limit, which leaves room to negate the result
// or add to it without overflow.
constexpr int to_int(double value) {
    constexpr int kLimit = INT_MAX / 2;
    if (value >= kLimit) return kLimit;
    if (value <= -kLimit) return -kLimit;
    return value > -kLimit ? static_cast<int>(value) : 0;
}

}  // namespace corvane
