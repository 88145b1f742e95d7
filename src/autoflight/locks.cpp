// The host's controls-disconnect flags, written through FSUIPC. While the link is down nothing is locked.
#include "autoflight/locks.h"

#include <cstdint>

#include "autoflight/state.h"
#include "cockpit/state.h"
#include "link/state.h"
#include "platform/host.h"

namespace corvane {
namespace {

// Failed hydraulics and the autothrottle both end in one-byte masks written to the host. The
// latches record what the host was last told, so update_controls_lock() writes on a change or a
// refresh, not on each call. They move only after write_byte() succeeds, which makes a failed
// write repeat by itself. Within a call, failures are handled before recoveries.
constexpr uint32_t kDisconnectOffset = 0x310A;
constexpr uint8_t kNoAxes = 0x00, kThrottleAxesInDescent = 0x08, kThrottleAxes = 0x18, kAllAxes = 0x1F;

constexpr uint32_t kHydraulicsOffset = 0x32F8;
constexpr uint8_t kBothFailed = 1, kYellowFailed = 2, kGreenFailed = 4;

constexpr double kMinPressure = 1750;  // psi; exactly this neither locks nor releases
constexpr int kRelockCycles = 8;
constexpr int kRefreshCalls = 7;

bool hyd_green_locked = false, hyd_yellow_locked = false, hyd_both_locked = false;
int controls_lock_refresh = 0;  // calls until the lock is written again

// False when the link did not open.
bool write_byte(uint32_t offset, uint8_t value) {
    FsuipcLink link;
    if (!link) return false;
    link.write(offset, value);
    link.process();
    return true;
}

// The mask replaces the whole byte, so axes outside it are reconnected. The flag and timer stay
// untouched if the write fails.
bool disconnect_throttles(uint8_t axes) {
    if (!write_byte(kDisconnectOffset, axes)) return false;
    throttle_locked = 1;
    throttle_relock_timer = kRelockCycles;
    return true;
}

// Only the newly failed systems are marked, so a refresh writes 0.
void lock_failed_systems() {
    const bool green_low = green_hyd_press_val < kMinPressure, yellow_low = yellow_hyd_press_val < kMinPressure;
    // With both systems failing at once this becomes 4 | 2 | 1 = 7. If green was already locked
    // and yellow follows, it is 2 | 1 = 3.
    uint8_t newly_failed = 0;
    if (green_low && !hyd_green_locked) newly_failed |= kGreenFailed;
    if (yellow_low && !hyd_yellow_locked) newly_failed |= kYellowFailed;
    if (green_low && yellow_low && !hyd_both_locked) newly_failed |= kBothFailed;
    const bool refresh_due = (green_low || yellow_low) && controls_lock_refresh == 0;
    if (!newly_failed && !refresh_due) return;

    // The count drops before the test, so the next refresh falls on the seventh call from here. A
    // failed write restarts it too, but an unlatched failure still retries on the next call.
    controls_lock_refresh = kRefreshCalls;
    if (!write_byte(kHydraulicsOffset, newly_failed)) return;
    hyd_green_locked |= green_low;
    hyd_yellow_locked |= yellow_low;
    hyd_both_locked |= green_low && yellow_low;
    if (hyd_both_locked) lock_all_controls();
}

void release_recovered_systems() {
    const bool green_high = green_hyd_press_val > kMinPressure, yellow_high = yellow_hyd_press_val > kMinPressure;
    // One recovered system is enough to return the controls. With green at 1800 and yellow at
    // 1700, the green and both-failed latches clear and the yellow one stays.
    const bool controls_return = (green_high || yellow_high) && hyd_both_locked;
    if (!(green_high && hyd_green_locked) && !(yellow_high && hyd_yellow_locked) && !controls_return) return;

    if (!write_byte(kHydraulicsOffset, 0)) return;
    if (green_high) hyd_green_locked = false;
    if (yellow_high) hyd_yellow_locked = false;
    if (controls_return) {
        unlock_all_controls();
        hyd_both_locked = false;
    }
}

}  // namespace

void lock_throttle() {
    if (disconnect_throttles(kThrottleAxes)) log_file.write("throttle locked()\n");
}

void lock_throttle_for_descent() { disconnect_throttles(kThrottleAxesInDescent); }

void unlock_throttle() {
    if (!write_byte(kDisconnectOffset, kNoAxes)) return;
    throttle_locked = throttle_relock_timer = 0;
    log_file.write("throttle un-locked()\n");
}

void lock_all_controls() { write_byte(kDisconnectOffset, kAllAxes); }

void unlock_all_controls() { write_byte(kDisconnectOffset, kNoAxes); }

void update_controls_lock() {
    if (!init_done) return;
    if (controls_lock_refresh > 0) --controls_lock_refresh;
    lock_failed_systems();
    release_recovered_systems();
}

}  // namespace corvane
