// The World Magnetic Model of epoch 2005, to degree 12.
#pragma once

namespace corvane {

// Degrees, east positive, at a geodetic position and a height above the WGS-84 ellipsoid, for a decimal year.
double magnetic_declination(double lat, double lon, double height_km, double year);

}  // namespace corvane
