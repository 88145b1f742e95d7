// Disconnects the pilot's axes: the throttles while the autothrottle moves them, and all without hydraulic power.
#pragma once

namespace corvane {

void lock_throttle();
// The lighter lock of the VNAV descent.
void lock_throttle_for_descent();
// Either unlock releases every axis.
void unlock_throttle();
void lock_all_controls();
void unlock_all_controls();
// Follows the hydraulic pressures; called once per frame cycle.
void update_controls_lock();

}  // namespace corvane
