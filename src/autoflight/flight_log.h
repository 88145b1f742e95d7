// The flight-data trace in the general log.
#pragma once

namespace corvane {

void write_flight_log();

}  // namespace corvane
