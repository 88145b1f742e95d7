// For the *_bench.cpp programs: time something, print the figure beside its budget, and end with bench::result().
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace corvane::bench {

inline int misses = 0;

inline void report(const char* what, double figure, double budget, const char* unit = "ms") {
    const bool met = figure <= budget;
    misses += !met;
    std::printf("%-56s %10.3f %-3s budget %8g %-3s %s\n", what, figure, unit, budget, unit, met ? "ok" : "MISSED");
}

// The median of the runs, which a busy machine disturbs less than the mean.
double milliseconds(int runs, auto&& work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void measure(const char* what, double budget_ms, int runs, auto&& work) {
    report(what, milliseconds(runs, work), budget_ms);
}

// Keeps the compiler from dropping work whose result nothing else reads.
void keep(const auto& value) { asm volatile("" : : "g"(&value) : "memory"); }

// The program's exit status.
inline int result() { return misses == 0 ? 0 : 1; }

}  // namespace corvane::bench
