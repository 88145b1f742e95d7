// Great-circle formulas.
#include "host/geo.h"

#include <algorithm>

#include "base/number.h"
#include "host/aircraft.h"

namespace corvane::host {
namespace {

// Measures along great circles on a sphere, in degrees and nautical miles. displaced reverses what
// distance_nm and true_bearing measure, and cross_track_nm is built on those two.
constexpr double kEarthRadiusNm = 3440.066;

double sine(double angle) { return std::sin(radians(angle)); }
double cosine(double angle) { return std::cos(radians(angle)); }

}  // namespace

Position own_position() { return {aircraft::state("lat").value(), aircraft::state("lon").value()}; }

double distance_nm(Position from, Position to) {
    const double north = sine((to.lat - from.lat) / 2), east = sine((to.lon - from.lon) / 2);
    const double haversine = north * north + cosine(from.lat) * cosine(to.lat) * east * east;
    // Rounding can carry the haversine just past 1, where asin has no result.
    return 2 * kEarthRadiusNm * std::asin(std::sqrt(std::clamp(haversine, 0.0, 1.0)));
}

double true_bearing(Position from, Position to) {
    const double east = sine(to.lon - from.lon) * cosine(to.lat);
    const double north = cosine(from.lat) * sine(to.lat) - sine(from.lat) * cosine(to.lat) * cosine(to.lon - from.lon);
    // atan2 gives -180 to 180: -90 becomes 270, while 90 becomes 450 and fmod brings it back to
    // 90.
    return std::fmod(degrees(std::atan2(east, north)) + 360, 360);
}

Position displaced(Position from, double true_bearing, double distance_nm) {
    const double arc = degrees(distance_nm / kEarthRadiusNm);
    const double sine_lat = sine(from.lat) * cosine(arc) + cosine(from.lat) * sine(arc) * cosine(true_bearing);
    const double east =
        std::atan2(sine(true_bearing) * sine(arc) * cosine(from.lat), cosine(arc) - sine(from.lat) * sine_lat);
    // remainder keeps the longitude within 180 either way: 179 + 3 gives -178.
    return {degrees(std::asin(std::clamp(sine_lat, -1.0, 1.0))), std::remainder(from.lon + degrees(east), 360)};
}

double cross_track_nm(Position point, Position from, Position to) {
    // The difference needs no wrapping, as only its sine is used; that sine also gives the result
    // its sign.
    const double off_course = true_bearing(from, point) - true_bearing(from, to);
    return kEarthRadiusNm * std::asin(std::sin(distance_nm(from, point) / kEarthRadiusNm) * sine(off_course));
}

}  // namespace corvane::host
