// The flight director's bars. Each routine publishes its bar's displacement in degrees and returns it.
#pragma once

namespace corvane {

double UpdateFdBank();
double UpdateFdPitch();

}  // namespace corvane
