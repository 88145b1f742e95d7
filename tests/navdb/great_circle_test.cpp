// Great-circle geometry and the magnetic model, against published and hand-worked figures.
#include "navdb/great_circle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/magnetic_model.h"

namespace corvane {
namespace {

TEST(GreatCircle, DistanceAndCourse) {
    const struct {
        double lat1, lon1, lat2, lon2, dist, crs;
    } cases[] = {
        {33 + 57 / 60.0, -(118 + 24 / 60.0), 40 + 38 / 60.0, -(73 + 47 / 60.0), 2143.7, 65.89},
        {50, 10, 51, 10, 60, 360},
        {-33, 151, -34, 151, 60, 180},
        {0, 179.5, 0, -179.5, 60, 90},
        {0, 1, 0, -1, 120, 270},
        {0, 0, 1, 0.01222, 60, 360},  // 0.7 degrees
        {0, 0, 1, 0.02095, 60, 1.2},
    };
    for (const auto& c : cases) {
        double dist, crs;
        gc_dist_crs(c.lat1, c.lon1, c.lat2, c.lon2, dist, crs);
        EXPECT_NEAR(dist, c.dist, 0.05);
        EXPECT_NEAR(crs, c.crs, 0.005) << c.dist;
    }
}

TEST(GreatCircle, APointIsNoDistanceFromItself) {
    for (double lat = -89; lat < 89; lat += 0.37) EXPECT_NEAR(gc_dist(lat, 8, lat, 8), 0, 1e-3) << lat;
}

TEST(GreatCircle, ModuloIsNeverNegativeNorTheModulus) {
    EXPECT_EQ(fmod_pos(-10, 360), 350);
    EXPECT_EQ(fmod_pos(720, 360), 0);
    EXPECT_EQ(fmod_pos(-1e-20, 360), 0);
}

TEST(GreatCircle, PointAtCourseAndDistance) {
    const struct {
        double lat, lon, crs, dist, lat2, lon2;
    } cases[] = {
        {50, 10, 360, 60, 51, 10},
        {0, 179.5, 90, 60, 0, -179.5},
        {-20, 190, 45, 0, -20, -170},
        {33.95, -118.4, 65.892, 2143.73, 40.6333, -73.7833},
    };
    for (const auto& c : cases) {
        double lat, lon;
        gc_point(c.lat, c.lon, c.crs, c.dist, lat, lon);
        EXPECT_NEAR(lat, c.lat2, 0.001);
        EXPECT_NEAR(lon, c.lon2, 0.001);
    }
}

TEST(GreatCircle, Intersection) {
    constexpr double kUntouched = 777;
    constexpr double kRadPerDeg = 0.017453292519943295;
    const struct {
        double lat1, lon1, crs1, lat2, lon2, crs2, lat3, lon3;
    } cases[] = {
        {50, 10, 45, 50, 11, 315, 50.318, 10.5},
        {50, 11, 315, 50, 10, 45, 50.318, 10.5},
        {-50, 10, 135, -50, 11, 225, -50.318, 10.5},
        {50, 179.5, 45, 50, -179.5, 315, 50.318, 180},
        {-1, 5, 360, 0, 4, 90, 0, 5},
        // Over the pole, 180 degrees of longitude from point 1; point 2 heads for the vertex at 80N 135E.
        {80, 0, 360, 80, 90, std::atan(1 / std::sin(80 * kRadPerDeg)) / kRadPerDeg, 80, 180},
        // Near the pole, 52 and 30 NM on.
        {89.5, -10, 30, 89.5, 170, 300, 89.50001, 110.00094},
        {51.646111, 0.151667, 135, 51.330875, 0.034811, 45, 51.52456, 0.34677},
        {0, 0, 90, 0, 1, 90, kUntouched, kUntouched},       // the same great circle
        {50, 10, 45, 50, 11, 225, kUntouched, kUntouched},  // to opposite sides
        {50, 10, 45, 50, 10, 315, kUntouched, kUntouched},  // from one point
        // Pointing away from each other: the lines cross behind both, and ahead only on the far side of the earth.
        {40, 2, 270, 40, 3, 90, kUntouched, kUntouched},
        {40, 3, 90, 40, 2, 270, kUntouched, kUntouched},
        {51.646111, 0.151667, 45, 51.330875, 0.034811, 135, kUntouched, kUntouched},
        {51.330875, 0.034811, 135, 51.646111, 0.151667, 45, kUntouched, kUntouched},
        {50, 179.5, 225, 50, -179.5, 135, kUntouched, kUntouched},
        {80, 0, 180, 80, 90, 180, kUntouched, kUntouched},  // the poles: 600 NM behind, 10200 NM ahead
        // One points away: the crossing at 50.318N 10.5E lies behind the other.
        {50, 10, 45, 50, 11, 135, kUntouched, kUntouched},
        {50, 11, 135, 50, 10, 45, kUntouched, kUntouched},
        // Converging only beyond a quarter circle: they meet 8100 NM on, at 45N 180E.
        {0, 0, 360, 0, 1, 1, kUntouched, kUntouched},
    };
    for (const auto& c : cases) {
        double lat = kUntouched, lon = kUntouched;
        EXPECT_EQ(GcIntersection(c.lat1, c.lon1, c.crs1, c.lat2, c.lon2, c.crs2, lat, lon),
                  c.lat3 == kUntouched ? kNoIntersection : 0);
        EXPECT_NEAR(lat, c.lat3, 0.001);
        EXPECT_NEAR(std::remainder(lon - c.lon3, 360), 0, 0.001);
    }
}

TEST(MagneticModel, GivesThePublishedDeclinationsOf2006) {
    // At sea level; rows from 80N to 80S by 40 degrees, columns from 0 eastwards by 60 degrees.
    const double published[5][6] = {
        {-7.55, 35.53, 0.85, 9.32, 36.35, -55.92},       {-1.13, 4.98, -7.27, 5.85, 14.93, -17.98},
        {-6.60, -4.20, 1.12, 9.63, 9.18, -14.48},        {-23.47, -45.20, -3.42, 21.73, 22.43, -2.45},
        {-21.65, -74.13, -140.50, 131.73, 70.50, 23.95},
    };
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 6; ++column) {
            EXPECT_NEAR(magnetic_declination(80 - 40 * row, 60 * column, 0, 2006), published[row][column], 0.02);
        }
    }
}

// The published figures of 2006 lie far enough from a whole degree to hold for 2005.
TEST(MagneticModel, VariationIsTruncatedAndRaisedByOneWhenEasterly) {
    EXPECT_EQ(mag_var_at(-40, -120), 23);  // 22.43
    EXPECT_EQ(mag_var_at(0, 180), 10);     // 9.63
    EXPECT_EQ(mag_var_at(0, 0), -6);       // -6.60
}

}  // namespace
}  // namespace corvane
