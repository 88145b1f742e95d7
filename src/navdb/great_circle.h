// Navigation on a sphere whose arc minute is one nautical mile. Positions are degrees, north and east positive;
// courses are true; distances are NM.
#pragma once

namespace corvane {

inline constexpr double kEarthRadiusNm = 3437.7467707849396;

// In [0, m) for a positive m.
double fmod_pos(double v, double m);

// Distance and initial course from point 1 to point 2. Every course below 1 degree is given as 360.
void gc_dist_crs(double lat1, double lon1, double lat2, double lon2, double& dist, double& crs);
double gc_dist(double lat1, double lon1, double lat2, double lon2);
double gc_crs(double lat1, double lon1, double lat2, double lon2);

// The point reached after `dist` on the initial course `crs`; its longitude lies in [-180, 180).
void gc_point(double lat, double lon, double crs, double dist, double& lat2, double& lon2);

// Where the two courses cross ahead of both points, within a quarter circle of point 1: 0 and the point, or
// kNoIntersection with the outputs untouched.
inline constexpr int kNoIntersection = -99;
int GcIntersection(double lat1, double lon1, double crs1, double lat2, double lon2, double crs2, double& lat3,
                   double& lon3);

// Magnetic variation of the year 2005 in whole degrees, east positive.
int mag_var_at(int lat, int lon);

}  // namespace corvane
