// Transforms, curves and the trimming of shapes, for the canvas.
#pragma once

#include "platform/canvas.h"

namespace corvane {

struct Matrix {
    double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;

    PointF apply(PointF p) const { return {xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0}; }
    // The transform that applies `first` and then this one.
    Matrix after(const Matrix& first) const;
    Matrix without_shift() const { return {xx, yx, xy, yy}; }
    Matrix inverse() const;
    // The mean and the greater of the factors by which it stretches lengths.
    double mean_scale() const;
    double greatest_scale() const;
    // False when it flattens, blows up or is not finite.
    bool usable() const;
};

struct Bounds {
    double left, top, right, bottom;

    bool contains(PointF p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    bool touches(const Bounds& b) const {
        return b.right >= left && b.left <= right && b.bottom >= top && b.top <= bottom;
    }
    Bounds grown(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
};

// Of no points: bounds that touch nothing.
Bounds bounds_of(Points points);

// Finite, and small enough that a line to it can still be placed to a fraction of a pixel.
bool is_drawable(PointF point);

// Appends `segments` + 1 points. Angles are degrees, clockwise from 3 o'clock, as seen from the centre.
void append_arc(std::vector<PointF>& points, const RectF& box, double start, double sweep, int segments);
// As many as make it look round at `scale` pixels to the unit.
int arc_segments(const RectF& box, double sweep, double scale);

// The drawing libraries work in fixed point and go wrong far from the surface, so shapes are trimmed to it first.
void trim_polygon(std::vector<PointF>& points, const Bounds& bounds);
// Moves the ends onto the bounds. False when no part of the line is inside.
bool trim_line(PointF& from, PointF& to, const Bounds& bounds);

}  // namespace corvane
