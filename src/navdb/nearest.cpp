// What lies around a point. The coarse queries scan whole tables inside a frame, so a cheap test of latitude and
// longitude comes before the trigonometry.
#include <algorithm>
#include <cmath>
#include <span>

#include "base/number.h"
#include "fms/samples.h"
#include "navdb/great_circle.h"
#include "navdb/navdb.h"

namespace corvane {
namespace {

constexpr double kNmPerDegree = 60;
constexpr double kRoundingNm = 1e-6;  // keeps an item that lies exactly on the rim
constexpr double kCoarseRadiusNm = 600;

class Circle {
public:
    Circle(double lat, double lon, double radius_nm)
        : centre_{lat, lon}, radius_nm_(radius_nm + kRoundingNm), half_height_(radius_nm_ / kNmPerDegree) {
        const bool holds_pole = std::abs(lat) + half_height_ >= 90;
        half_width_ = holds_pole ? 180 : degrees(std::asin(std::sin(radians(half_height_)) / std::cos(radians(lat))));
    }

    GeoPoint centre() const { return centre_; }

    bool holds(const NavRecord& item) const {
        const double dlat = std::abs(item.lat - centre_.lat);
        const double dlon = std::abs(item.lon - centre_.lon);
        // One branch that nearly always goes the same way costs far less than three that cannot be foreseen.
        if (std::max(dlat - half_height_, std::min(dlon, 360 - dlon) - half_width_) > 0) return false;
        return gc_dist(centre_.lat, centre_.lon, item.lat, item.lon) <= radius_nm_;
    }

private:
    GeoPoint centre_;
    double radius_nm_;
    double half_height_;  // deg of latitude
    double half_width_;   // deg of longitude
};

enum class Copy { Position, PositionAndKind };

// A list that fills up keeps the first items in table order, not the nearest.
template <int N>
void collect(std::span<const NavRecord> source, const Circle& circle, Copy copy, Table<NavRecord, N>& list, int& count,
             GeoPoint& reference) {
    count = 0;
    reference = circle.centre();
    for (const NavRecord& item : source) {
        if (!circle.holds(item)) continue;
        NavRecord& entry = list[++count];
        entry.ident = item.ident;
        entry.lat = item.lat;
        entry.lon = item.lon;
        if (copy == Copy::PositionAndKind) {
            entry.type = item.type;
            entry.freq = item.freq;
        }
        if (count == N - 1) break;
    }
}

}  // namespace

void near_airports_coarse(double lat, double lon) {
    collect(apt_table.range(1, apt_count), {lat, lon, kCoarseRadiusNm}, Copy::Position, near_apt_candidates,
            near_apt_candidates_count, near_apt_candidates_ref);
}

void near_airports_fine(double lat, double lon) {
    collect(near_apt_candidates.range(1, near_apt_candidates_count), {lat, lon, 180}, Copy::Position, near_airports,
            near_airports_count, near_airports_ref);
}

void near_fixes_coarse(double lat, double lon) {
    collect(awy_table.range(1, awy_count), {lat, lon, kCoarseRadiusNm}, Copy::PositionAndKind, near_fix_candidates,
            near_fix_candidates_count, near_fix_candidates_ref);
}

void near_fixes_fine(double lat, double lon) {
    collect(near_fix_candidates.range(1, near_fix_candidates_count), {lat, lon, 200}, Copy::Position, near_fixes,
            near_fixes_count, near_fixes_ref);
}

void near_navaids_coarse(double lat, double lon) {
    collect(navaid_table.range(1, navaid_count), {lat, lon, kCoarseRadiusNm}, Copy::PositionAndKind,
            near_navaid_candidates, near_navaid_candidates_count, near_navaid_candidates_ref);
}

void near_navaids_fine(double lat, double lon) {
    collect(near_navaid_candidates.range(1, near_navaid_candidates_count), {lat, lon, 320}, Copy::PositionAndKind,
            near_navaids, near_navaids_count, near_navaids_ref);
}

void FindNearestAirport() {
    double best_nm = 99999;
    for (const NavRecord& airport : apt_table.range(1, apt_count)) {
        if (std::abs(airport.lat - aircraft::lat) * kNmPerDegree > best_nm) continue;
        const double distance = gc_dist(aircraft::lat, aircraft::lon, airport.lat, airport.lon);
        if (distance < best_nm) {
            best_nm = distance;
            nearest_apt_ident = airport.ident;
        }
    }
}

int FindCandidateIndex(std::string_view name) {
    for (int row = 1; row <= wpt_candidates_count; ++row) {
        if (wpt_candidates[row].ident == name) return row;
    }
    return 0;
}

}  // namespace corvane
