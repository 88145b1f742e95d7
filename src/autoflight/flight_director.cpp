// Turns the flight director's commands into bar displacements. The host's pitch is positive nose down.
#include "autoflight/flight_director.h"

#include <algorithm>

#include "autoflight/state.h"
#include "fms/samples.h"
#include "platform/host.h"

namespace corvane {
namespace {

constexpr double kLimit = 20;          // deg
constexpr double kTakeoffPitch = -12;  // deg
constexpr double kLiftOffHeight = 10;  // ft

double commanded_pitch() {
    if (to_pitch_mode) return ra_ft_sampled <= kLiftOffHeight ? kTakeoffPitch : fd_pitch_sampled;
    return ap_pitch_hold ? ap_pitch_hold_val : fd_pitch_sampled;
}

}  // namespace

double UpdateFdBank() {
    const double target = ap_bank_hold ? ap_bank_target : fd_bank_sampled;
    const double bar = std::clamp(bank_angle_sampled - target, -kLimit, kLimit);
    write_named_var("fd_bank", bar);
    return bar;
}

double UpdateFdPitch() {
    fd_pitch_sampled = std::clamp(commanded_pitch(), -kLimit, kLimit);
    const double bar = fd_pitch_sampled - pitch_sampled;
    write_named_var("fd_pitch", bar);
    return bar;
}

}  // namespace corvane
