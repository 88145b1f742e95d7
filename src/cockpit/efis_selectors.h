// The positions of the EFIS control panel's selectors. Their globals are in instrument_state.h.
#pragma once

namespace corvane {

// ehsi_brg_ptr
inline constexpr int kBearingOff = 0, kBearingVor = 1, kBearingAdf = 2, kBearingWaypoint = 4;
// ehsi_crs_mode
inline constexpr int kCourseOff = 0, kCourseVorLoc = 1, kCourseFms = 3;
// ehsi_nav_source
inline constexpr int kSecondCourseOff = 0, kSecondCourseNav1 = 1, kSecondCourseNav2 = 2, kSecondCourseFms = 3;
// ehsi_data_select
inline constexpr int kDataOff = 0, kDataGroundSpeed = 1, kDataWind = 2, kDataDistance = 3, kDataEta = 4;

}  // namespace corvane
