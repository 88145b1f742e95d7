// Transforms, curves and the trimming of shapes.
#include "platform/geometry.h"

#include <algorithm>
#include <array>

#include "base/number.h"

namespace corvane {
namespace {

// Turns shapes into points that can be drawn: matrices are composed and checked, arcs become runs
// of points, and polygons and lines are cut against four edges in turn. Nothing is kept between
// calls. This limit on a coordinate decides which points is_drawable() accepts, and through it
// which matrices and lines.
constexpr double kFarthest = 1e12;
constexpr double kRoundnessTolerance = 0.08;  // pixels
constexpr int kMostSegments = 2048;

// One side of the bounds: inside is where `side` x (the coordinate - `limit`) is not negative.
struct Edge {
    double PointF::*coordinate;
    double limit, side;

    // A point on the limit counts as inside, as in Bounds::contains(). With a right limit of 100,
    // x = 120 gives -20 and is outside.
    bool inside(PointF p) const { return side * (p.*coordinate - limit) >= 0; }
    PointF crossing(PointF a, PointF b) const {
        // The ends must lie on different sides, which keeps the divisor from being zero. From
        // (-10, 0) to (10, 20) with a left limit of 0, part is 0.5 and the point (0, 10).
        const double part = (limit - a.*coordinate) / (b.*coordinate - a.*coordinate);
        PointF point{a.x + part * (b.x - a.x), a.y + part * (b.y - a.y)};
        point.*coordinate = limit;
        return point;
    }
};

std::array<Edge, 4> edges_of(const Bounds& b) {
    return {{{&PointF::x, b.left, 1}, {&PointF::x, b.right, -1}, {&PointF::y, b.top, 1}, {&PointF::y, b.bottom, -1}}};
}

// The angle of the circle that, once squeezed into the box, shows as that direction.
double circle_angle(const RectF& box, double direction) {
    if (box.width == box.height) return direction;
    // In a box of 200 x 100, a direction of 45 degrees needs a circle angle of about 63.4.
    const double angle =
        std::atan2(std::abs(box.width) * std::sin(direction), std::abs(box.height) * std::cos(direction));
    // Stays within half a turn of the direction; with the bare atan2 result, a full sweep would
    // shrink to nothing.
    return direction + std::remainder(angle - direction, 2 * kPi);
}

}  // namespace

Matrix Matrix::after(const Matrix& first) const {
    const PointF shift = apply({first.x0, first.y0});
    return {xx * first.xx + xy * first.yx,
            yx * first.xx + yy * first.yx,
            xx * first.xy + xy * first.yy,
            yx * first.xy + yy * first.yy,
            shift.x,
            shift.y};
}

Matrix Matrix::inverse() const {
    const double determinant = xx * yy - xy * yx;
    // Needs a non-zero determinant, which holds for a usable() matrix.
    const Matrix linear{yy / determinant, -yx / determinant, -xy / determinant, xx / determinant};
    return linear.after({1, 0, 0, 1, -x0, -y0});
}

double Matrix::mean_scale() const { return std::sqrt(std::abs(xx * yy - xy * yx)); }
double Matrix::greatest_scale() const { return std::sqrt(std::max(xx * xx + yx * yx, xy * xy + yy * yy)); }
// NaN fails these comparisons, so it is refused too.
bool Matrix::usable() const { return mean_scale() > 1e-4 && greatest_scale() < 1e4 && is_drawable({x0, y0}); }

Bounds bounds_of(Points points) {
    // Inside out, so that the first point replaces all four sides.
    Bounds bounds{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const PointF& p : points) {
        bounds = {std::min(bounds.left, p.x), std::min(bounds.top, p.y), std::max(bounds.right, p.x),
                  std::max(bounds.bottom, p.y)};
    }
    return bounds;
}

bool is_drawable(PointF point) { return std::abs(point.x) < kFarthest && std::abs(point.y) < kFarthest; }

void append_arc(std::vector<PointF>& points, const RectF& box, double start, double sweep, int segments) {
    const double first = circle_angle(box, radians(start));
    const double last = circle_angle(box, radians(start + std::clamp(sweep, -360.0, 360.0)));
    // Equal steps of the circle angle, both ends included; `segments` must be positive.
    for (int i = 0; i <= segments; ++i) {
        const double angle = first + (last - first) * i / segments;
        points.emplace_back(box.x + box.width / 2 * (1 + std::cos(angle)),
                            box.y + box.height / 2 * (1 + std::sin(angle)));
    }
}

int arc_segments(const RectF& box, double sweep, double scale) {
    const double radius = std::max(std::abs(box.width), std::abs(box.height)) / 2 * scale;
    const double angle = radians(std::min(std::abs(sweep), 360.0));
    // A chord over angle t strays about radius * t * t / 8 from the arc, which gives the step. A
    // full circle of radius 100 pixels takes about 79 segments.
    return std::clamp(to_int(angle * std::sqrt(radius / (8 * kRoundnessTolerance))) + 1, 8, kMostSegments);
}

void trim_polygon(std::vector<PointF>& points, const Bounds& bounds) {
    if (std::ranges::all_of(points, [&](PointF p) { return bounds.contains(p); })) return;
    std::vector<PointF> kept;
    for (const Edge& edge : edges_of(bounds)) {
        kept.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            // The last point pairs with the first, which closes the polygon. A shape wholly beyond
            // one edge ends up empty.
            const PointF from = points[i], to = points[(i + 1) % points.size()];
            if (edge.inside(from)) kept.push_back(from);
            if (edge.inside(from) != edge.inside(to)) kept.push_back(edge.crossing(from, to));
        }
        points.swap(kept);
    }
}

bool trim_line(PointF& from, PointF& to, const Bounds& bounds) {
    if (!is_drawable(from) || !is_drawable(to)) return false;
    for (const Edge& edge : edges_of(bounds)) {
        const bool from_inside = edge.inside(from), to_inside = edge.inside(to);
        if (!from_inside && !to_inside) return false;
        // The outside end moves, and the next edge sees the moved line. After a false result the
        // ends may therefore have changed.
        if (from_inside != to_inside) (from_inside ? to : from) = edge.crossing(from, to);
    }
    return true;
}

}  // namespace corvane
