// The main geomagnetic field as a sum of spherical harmonics, with NOAA's public-domain WMM-2005 coefficients.
#include "platform/magnetic_model.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"

namespace corvane {
namespace {

// Computes the angle between true and magnetic north from a table of harmonic terms. The geodetic
// position is first converted to a latitude and radius from the Earth's centre, and the Legendre
// values and slopes are computed once for that latitude. Each table term, moved from the epoch to
// the wanted year, then adds its share to the north, east and down components. Finally the
// components are turned back to the local horizon, and the declination is read from east and
// north. Nothing is kept between calls.
constexpr int kMaxDegree = 12;
constexpr double kEpoch = 2005.0;
// Radius to which the coefficients refer; it is a sphere's and not interchangeable with the
// ellipsoid's two radii below.
constexpr double kReferenceRadiusKm = 6371.2;
constexpr double kEquatorRadiusKm = 6378.137;
constexpr double kPolarRadiusKm = 6356.7523142;

// The field order matters, because the table's rows and the structured binding in
// magnetic_declination both rely on it. The order m runs from 0 to n, and n may not exceed
// kMaxDegree, which sizes the Legendre arrays.
struct GaussTerm {
    int n, m;               // degree and order
    double g, h;            // nT at the epoch
    double g_rate, h_rate;  // nT a year
};

// clang-format off
constexpr GaussTerm kTerms[] = {
    { 1,  0, -29556.8,     0.0,   8.0,   0.0}, { 1,  1,  -1671.7,  5079.8,  10.6, -20.9},
    { 2,  0,  -2340.6,     0.0, -15.1,   0.0}, { 2,  1,   3046.9, -2594.7,  -7.8, -23.2},
    { 2,  2,   1657.0,  -516.7,  -0.8, -14.6}, { 3,  0,   1335.4,     0.0,   0.4,   0.0},
    { 3,  1,  -2305.1,  -199.9,  -2.6,   5.0}, { 3,  2,   1246.7,   269.3,  -1.2,  -7.0},
    { 3,  3,    674.0,  -524.2,  -6.5,  -0.6}, { 4,  0,    919.8,     0.0,  -2.5,   0.0},
    { 4,  1,    798.1,   281.5,   2.8,   2.2}, { 4,  2,    211.3,  -226.0,  -7.0,   1.6},
    { 4,  3,   -379.4,   145.8,   6.2,   5.8}, { 4,  4,    100.0,  -304.7,  -3.8,   0.1},
    { 5,  0,   -227.4,     0.0,  -2.8,   0.0}, { 5,  1,    354.6,    42.4,   0.7,   0.0},
    { 5,  2,    208.7,   179.8,  -3.2,   1.7}, { 5,  3,   -136.5,  -123.0,  -1.1,   2.1},
    { 5,  4,   -168.3,   -19.5,   0.1,   4.8}, { 5,  5,    -14.1,   103.6,  -0.8,  -1.1},
    { 6,  0,     73.2,     0.0,  -0.7,   0.0}, { 6,  1,     69.7,   -20.3,   0.4,  -0.6},
    { 6,  2,     76.7,    54.7,  -0.3,  -1.9}, { 6,  3,   -151.2,    63.6,   2.3,  -0.4},
    { 6,  4,    -14.9,   -63.4,  -2.1,  -0.5}, { 6,  5,     14.6,    -0.1,  -0.6,  -0.3},
    { 6,  6,    -86.3,    50.4,   1.4,   0.7}, { 7,  0,     80.1,     0.0,   0.2,   0.0},
    { 7,  1,    -74.5,   -61.5,  -0.1,   0.6}, { 7,  2,     -1.4,   -22.4,  -0.3,   0.4},
    { 7,  3,     38.5,     7.2,   1.1,   0.2}, { 7,  4,     12.4,    25.4,   0.6,   0.3},
    { 7,  5,      9.5,    11.0,   0.5,  -0.8}, { 7,  6,      5.7,   -26.4,  -0.4,  -0.2},
    { 7,  7,      1.8,    -5.1,   0.6,   0.1}, { 8,  0,     24.9,     0.0,   0.1,   0.0},
    { 8,  1,      7.7,    11.2,   0.3,  -0.2}, { 8,  2,    -11.6,   -21.0,  -0.4,   0.1},
    { 8,  3,     -6.9,     9.6,   0.3,   0.3}, { 8,  4,    -18.2,   -19.8,  -0.3,   0.4},
    { 8,  5,     10.0,    16.1,   0.2,   0.1}, { 8,  6,      9.2,     7.7,   0.4,  -0.2},
    { 8,  7,    -11.6,   -12.9,  -0.7,   0.4}, { 8,  8,     -5.2,    -0.2,   0.4,   0.4},
    { 9,  0,      5.6,     0.0,   0.0,   0.0}, { 9,  1,      9.9,   -20.1,   0.0,   0.0},
    { 9,  2,      3.5,    12.9,   0.0,   0.0}, { 9,  3,     -7.0,    12.6,   0.0,   0.0},
    { 9,  4,      5.1,    -6.7,   0.0,   0.0}, { 9,  5,    -10.8,    -8.1,   0.0,   0.0},
    { 9,  6,     -1.3,     8.0,   0.0,   0.0}, { 9,  7,      8.8,     2.9,   0.0,   0.0},
    { 9,  8,     -6.7,    -7.9,   0.0,   0.0}, { 9,  9,     -9.1,     6.0,   0.0,   0.0},
    {10,  0,     -2.3,     0.0,   0.0,   0.0}, {10,  1,     -6.3,     2.4,   0.0,   0.0},
    {10,  2,      1.6,     0.2,   0.0,   0.0}, {10,  3,     -2.6,     4.4,   0.0,   0.0},
    {10,  4,      0.0,     4.8,   0.0,   0.0}, {10,  5,      3.1,    -6.5,   0.0,   0.0},
    {10,  6,      0.4,    -1.1,   0.0,   0.0}, {10,  7,      2.1,    -3.4,   0.0,   0.0},
    {10,  8,      3.9,    -0.8,   0.0,   0.0}, {10,  9,     -0.1,    -2.3,   0.0,   0.0},
    {10, 10,     -2.3,    -7.9,   0.0,   0.0}, {11,  0,      2.8,     0.0,   0.0,   0.0},
    {11,  1,     -1.6,     0.3,   0.0,   0.0}, {11,  2,     -1.7,     1.2,   0.0,   0.0},
    {11,  3,      1.7,    -0.8,   0.0,   0.0}, {11,  4,     -0.1,    -2.5,   0.0,   0.0},
    {11,  5,      0.1,     0.9,   0.0,   0.0}, {11,  6,     -0.7,    -0.6,   0.0,   0.0},
    {11,  7,      0.7,    -2.7,   0.0,   0.0}, {11,  8,      1.8,    -0.9,   0.0,   0.0},
    {11,  9,      0.0,    -1.3,   0.0,   0.0}, {11, 10,      1.1,    -2.0,   0.0,   0.0},
    {11, 11,      4.1,    -1.2,   0.0,   0.0}, {12,  0,     -2.4,     0.0,   0.0,   0.0},
    {12,  1,     -0.4,    -0.4,   0.0,   0.0}, {12,  2,      0.2,     0.3,   0.0,   0.0},
    {12,  3,      0.8,     2.4,   0.0,   0.0}, {12,  4,     -0.3,    -2.6,   0.0,   0.0},
    {12,  5,      1.1,     0.6,   0.0,   0.0}, {12,  6,     -0.5,     0.3,   0.0,   0.0},
    {12,  7,      0.4,     0.0,   0.0,   0.0}, {12,  8,     -0.3,     0.0,   0.0,   0.0},
    {12,  9,     -0.3,     0.3,   0.0,   0.0}, {12, 10,     -0.1,    -0.9,   0.0,   0.0},
    {12, 11,     -0.3,    -0.4,   0.0,   0.0}, {12, 12,     -0.1,     0.8,   0.0,   0.0},
};
// clang-format on

// Schmidt semi-normalised associated Legendre functions of the latitude's sine, and their slopes towards the north.
struct Legendre {
    // Only [0][0] starts at 1, and the recursion grows from it. Entries with m above n stay 0.
    double value[kMaxDegree + 1][kMaxDegree + 1] = {{1}};
    double slope[kMaxDegree + 1][kMaxDegree + 1] = {};
};

// Builds each degree from the two below it, so n has to rise. Within a degree the diagonal comes
// from the previous diagonal, and the other orders from the same order in lower degrees.
Legendre legendre_at(double latitude) {
    const double s = std::sin(latitude);
    const double c = std::cos(latitude);
    Legendre result;
    auto& [p, dp] = result;
    for (int n = 1; n <= kMaxDegree; ++n) {
        // The Schmidt factor sqrt((2n - 1) / 2n), which is 0.866 for n = 2. Degree 1 is the
        // exception, because the normalisation doubles the square of all orders above 0.
        const double diagonal = n == 1 ? 1 : std::sqrt(1 - 0.5 / n);
        p[n][n] = diagonal * c * p[n - 1][n - 1];
        // The product rule applied to the line above; the slope of the cosine is minus the sine.
        dp[n][n] = diagonal * (c * dp[n - 1][n - 1] - s * p[n - 1][n - 1]);
        // Keeps the index from becoming -1.
        const int two_below = std::max(n - 2, 0);  // its weight is 0 for n = 1
        for (int m = 0; m < n; ++m) {
            // As m is at most n - 1, this root is real and the norm below is above 0.
            const double weight = std::sqrt((n - 1) * (n - 1) - m * m);
            const double norm = std::sqrt(n * n - m * m);
            // For n = 2 and m = 0 the weight is 1 and the norm 2, giving (3 * s * s - 1) / 2, so a
            // sine of 0.5 yields -0.125.
            p[n][m] = ((2 * n - 1) * s * p[n - 1][m] - weight * p[two_below][m]) / norm;
            dp[n][m] = ((2 * n - 1) * (s * dp[n - 1][m] + c * p[n - 1][m]) - weight * dp[two_below][m]) / norm;
        }
    }
    return result;
}

struct Geocentric {
    double latitude;  // rad
    double radius_km;
};

// The ellipsoid is flattened, so its vertical misses the centre except at the equator and the
// poles. At 45 degrees north on the surface the geocentric latitude is about 44.81 degrees.
Geocentric to_geocentric(double latitude, double height_km) {
    constexpr double kAxisRatioSquared = kPolarRadiusKm * kPolarRadiusKm / (kEquatorRadiusKm * kEquatorRadiusKm);
    const double s = std::sin(latitude);
    // Length of the vertical from the surface to the Earth's axis: the equator radius at latitude
    // 0, and longer towards the poles.
    const double normal = kEquatorRadiusKm / std::sqrt(1 - (1 - kAxisRatioSquared) * s * s);
    const double from_axis = (normal + height_km) * std::cos(latitude);
    // The axis ratio shortens the vertical to the part that ends at the equator's plane. At a pole
    // this leaves exactly the polar radius plus the height.
    const double from_equator = (normal * kAxisRatioSquared + height_km) * s;
    return {std::atan2(from_equator, from_axis), std::hypot(from_axis, from_equator)};
}

}  // namespace

double magnetic_declination(double lat, double lon, double height_km, double year) {
    // At a pole itself no direction is north.
    const double geodetic = radians(std::clamp(lat, -89.999, 89.999));
    const Geocentric place = to_geocentric(geodetic, height_km);
    const Legendre legendre = legendre_at(place.latitude);

    double north = 0;
    double east = 0;
    double down = 0;
    for (const auto& [n, m, g_epoch, h_epoch, g_rate, h_rate] : kTerms) {
        // The change is linear: the first term's -29556.8 at 8.0 a year is -29536.8 in 2007.5. The
        // year is not limited, so dates far from the epoch are extrapolated.
        const double g = g_epoch + g_rate * (year - kEpoch);
        const double h = h_epoch + h_rate * (year - kEpoch);
        // Higher degrees fade faster with height, because the exponent grows with n.
        const double falloff = std::pow(kReferenceRadiusKm / place.radius_km, n + 2);
        // Longitudes need no wrapping: 190 and -170 give the same sine and cosine.
        const double c = std::cos(m * radians(lon));
        const double s = std::sin(m * radians(lon));
        north -= falloff * (g * c + h * s) * legendre.slope[n][m];
        // Terms with m = 0 do not vary with longitude and add nothing here. The clamped latitude
        // keeps the divisor above 0.
        east += falloff * m * (g * s - h * c) * legendre.value[n][m] / std::cos(place.latitude);
        // The radial field points outwards, hence the minus for down.
        down -= falloff * (n + 1) * (g * c + h * s) * legendre.value[n][m];
    }

    // The local horizon is tilted against that of the sphere.
    const double tilt = place.latitude - geodetic;
    // The tilt turns about the east axis, so east needs no correction. Only the ratio of the
    // components matters, so the nT cancel, and atan2 covers -180 to 180 degrees even where north
    // is negative.
    return degrees(std::atan2(east, north * std::cos(tilt) - down * std::sin(tilt)));
}

}  // namespace corvane
