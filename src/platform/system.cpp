// The clock and random numbers.
#include "platform/system.h"

#include <chrono>
#include <ctime>

#include "platform/host.h"

namespace corvane {
namespace {

// The module's own generator: a seed gives the same numbers on every system, and the host's rand() is left alone.
uint32_t random_state = 1;

}  // namespace

int64_t unix_time() {
    const auto* environment = host_service<StandInEnvironment>();
    return environment ? environment->unix_time() : std::time(nullptr);
}

CalendarTime utc_time() {
    using namespace std::chrono;
    const sys_seconds now{seconds(unix_time())};
    const sys_days midnight = floor<days>(now);
    const year_month_day date(midnight);
    const int second = static_cast<int>((now - midnight).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(unsigned(date.month())),
            static_cast<int>(unsigned(date.day())),
            second / 3600,
            second / 60 % 60,
            second % 60};
}

void seed_random(uint32_t seed) { random_state = seed; }

int random_number() {
    random_state = random_state * 214013 + 2531011;
    return static_cast<int>(random_state >> 16) & kRandomMax;
}

}  // namespace corvane
