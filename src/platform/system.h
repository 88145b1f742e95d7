// The clock, random numbers and the crash reporter.
#pragma once

#include <cstdint>

#include "platform/host_abi.h"

namespace corvane {

int64_t unix_time();
CalendarTime utc_time();

inline constexpr int kRandomMax = 32767;
void seed_random(uint32_t seed);
int random_number();  // 0 to kRandomMax

// Sets the reporter up, in the builds that carry it. It is a stand-in that sends nothing.
void start_crash_reporter();

}  // namespace corvane
