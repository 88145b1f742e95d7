// The import of the simulator's own flight plans (".PLN").
#pragma once

#include <string>

namespace corvane {

inline constexpr char kConvertedPlanName[] = "temp.rte";
inline constexpr int kConversionFailed = -99;

// Writes the plan's waypoints as the route file kConvertedPlanName, in the same folder. 0, or kConversionFailed when
// the plan cannot be read, the route file cannot be written, or no waypoint has a position in the plan's form.
int ConvertPlnToRte(const std::string& name);

}  // namespace corvane
