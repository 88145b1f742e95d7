// The flight-data trace in the general log.
#pragma once

namespace corvane {

// Adds to the log while LogFlightData is on; otherwise nothing is even formatted.
[[gnu::format(gnu_printf, 1, 2)]] void trace(const char* pattern, ...);

// The route once, then a row each for the vertical mode and the approach mode that are flying.
void write_flight_log();

}  // namespace corvane
