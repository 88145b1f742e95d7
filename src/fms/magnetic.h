// Between true and magnetic, by the variation at the aircraft. Results lie in [0, 360).
#pragma once

#include "fms/samples.h"
#include "navdb/great_circle.h"

namespace corvane {

inline double true_to_magnetic(double course) { return fmod_pos(course - mag_var_used, 360); }
inline double magnetic_to_true(double course) { return fmod_pos(course + mag_var_used, 360); }

inline double gc_magnetic_crs(double lat1, double lon1, double lat2, double lon2) {
    return true_to_magnetic(gc_crs(lat1, lon1, lat2, lon2));
}

}  // namespace corvane
