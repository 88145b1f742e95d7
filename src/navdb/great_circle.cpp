// Great-circle geometry and magnetic variation.
#include "navdb/great_circle.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "navdb/records.h"
#include "platform/magnetic_model.h"

namespace corvane {
namespace {

using std::cos;
using std::sin;

// Rounding can carry a sine or cosine just past 1, as between two points that coincide.
double safe_acos(double value) { return std::acos(std::clamp(value, -1.0, 1.0)); }
double safe_asin(double value) { return std::asin(std::clamp(value, -1.0, 1.0)); }

double course_radians(double crs) { return crs == 360 ? 0 : radians(crs); }

// Into [-pi, pi).
double signed_angle(double angle) { return fmod_pos(angle + kPi, 2 * kPi) - kPi; }

// All in radians; the result lies in [-pi, pi].
double initial_course(double lat1, double lat2, double dlon) {
    return std::atan2(sin(dlon) * cos(lat2), cos(lat1) * sin(lat2) - sin(lat1) * cos(lat2) * cos(dlon));
}

double squared(double value) { return value * value; }

// The initial course from the point to `there` lies within 90 degrees of `crs`.
bool lies_ahead(double lat, double lon, double crs, GeoPoint there) {
    const double to_there = initial_course(radians(lat), radians(there.lat), radians(there.lon - lon));
    return std::abs(signed_angle(to_there - course_radians(crs))) < kPi / 2;
}

}  // namespace

double fmod_pos(double v, double m) {
    const double rest = v - std::floor(v / m) * m;
    return rest == m ? 0 : rest;  // a tiny negative v rounds to m
}

double gc_dist(double lat1, double lon1, double lat2, double lon2) {
    const double from = radians(lat1);
    const double to = radians(lat2);
    return safe_acos(sin(from) * sin(to) + cos(from) * cos(to) * cos(radians(lon2 - lon1))) * kEarthRadiusNm;
}

double gc_crs(double lat1, double lon1, double lat2, double lon2) {
    const double crs = degrees(fmod_pos(initial_course(radians(lat1), radians(lat2), radians(lon2 - lon1)), 2 * kPi));
    return crs < 1 ? 360 : crs;
}

void gc_dist_crs(double lat1, double lon1, double lat2, double lon2, double& dist, double& crs) {
    dist = gc_dist(lat1, lon1, lat2, lon2);
    crs = gc_crs(lat1, lon1, lat2, lon2);
}

void gc_point(double lat, double lon, double crs, double dist, double& lat2, double& lon2) {
    const double from = radians(lat);
    const double course = course_radians(crs);
    const double arc = dist * kPi / 10800;
    const double to = safe_asin(sin(from) * cos(arc) + cos(from) * sin(arc) * cos(course));
    const double dlon = std::atan2(sin(course) * sin(arc) * cos(from), cos(arc) - sin(from) * sin(to));
    lat2 = degrees(to);
    lon2 = degrees(signed_angle(radians(lon) + dlon));
}

// The two points and the crossing make a spherical triangle with the angles ang1, ang2 and ang3.
int GcIntersection(double lat1, double lon1, double crs1, double lat2, double lon2, double crs2, double& lat3,
                   double& lon3) {
    constexpr double kFlattestTriangle = 3.1622776601683795e-8;
    const double p1 = radians(lat1);
    const double p2 = radians(lat2);
    const double dlon = radians(lon2 - lon1);
    const double dst12 =
        2 * safe_asin(std::sqrt(squared(sin((p1 - p2) / 2)) + cos(p1) * cos(p2) * squared(sin(dlon / 2))));
    if (!(dst12 > 0)) return kNoIntersection;

    const double ang1 = signed_angle(course_radians(crs1) - initial_course(p1, p2, dlon));
    const double ang2 = signed_angle(initial_course(p2, p1, -dlon) - course_radians(crs2));
    const double sines = sin(ang1) * sin(ang2);
    if (!(sines > kFlattestTriangle)) return kNoIntersection;

    // Both angles are negative when the crossing lies to the left of the line from point 1 to point 2.
    const double ang3 = safe_acos(sines * cos(dst12) - cos(ang1) * cos(ang2));
    // Beyond a quarter circle from point 1 the law of sines below gives the mirror image of the crossing, a point on
    // the first course alone. Courses that point away from each other meet ahead only there, on the far side.
    if (cos(ang2) + cos(ang1) * cos(ang3) < 0) return kNoIntersection;
    const double dst13 = safe_asin(sin(dst12) * sin(std::abs(ang2)) / sin(ang3));
    GeoPoint crossing;
    gc_point(lat1, lon1, crs1, dst13 * kEarthRadiusNm, crossing.lat, crossing.lon);
    if (!lies_ahead(lat1, lon1, crs1, crossing) || !lies_ahead(lat2, lon2, crs2, crossing)) return kNoIntersection;
    lat3 = crossing.lat;
    lon3 = crossing.lon;
    return 0;
}

int mag_var_at(int lat, int lon) {
    const double declination = magnetic_declination(lat, lon, 1.0, 2005.0);
    // Not a rounding: 5.3 gives 6, and -5.9 gives -5.
    return to_int(declination) + (declination > 0.54 ? 1 : 0);
}

}  // namespace corvane
