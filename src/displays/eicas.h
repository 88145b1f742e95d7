// What the EICAS's needles and its drawn readouts share. One instance shows two engines.
#pragma once

#include "platform/gauge.h"

namespace corvane {

inline constexpr int kEicasWidth = 254, kEicasHeight = 462;

enum class EicasColumn { Left = 1, Right = 2 };

constexpr int eicas_engine(int side, EicasColumn column) { return (side == 2 ? 2 : 0) + static_cast<int>(column); }

struct N1Reference {
    double percent;
    bool manual;  // the engine's own, set by hand
};
N1Reference n1_reference(int engine);

double in_weight_unit(double pounds);
bool shows_fuel_used();

// The series differ only in what drives the temperature needles, which read 0 to 1000.
GaugeDef make_eicas_gauge(ValueRule left_temperature, ValueRule right_temperature);

}  // namespace corvane
