// Navaid, fix, route and traffic symbols.
#include "displays/map_symbols.h"

#include <array>

namespace corvane {
namespace {

// Draws in design units around a symbol's point.
struct Stencil {
    Canvas& canvas;
    // Design x is multiplied by fx and design y by fy, so a symbol can be stretched. Strokes take
    // their width from fx alone, which makes them one horizontal design unit wide.
    double x, y, fx, fy;

    // N is deduced from the braced list in the call, so a shape can have as many corners as it
    // lists. With x = 100 and fx = 2, a corner at design x -3 lands at 94.
    template <size_t N>
    std::array<PointF, N> placed(const PointF (&points)[N]) const {
        std::array<PointF, N> result;
        for (size_t i = 0; i < N; ++i) result[i] = {x + points[i].x * fx, y + points[i].y * fy};
        return result;
    }
    // Width and height scale separately, so a circle becomes an ellipse when fx and fy differ.
    RectF box(double left, double top, double size) const {
        return {x + left * fx, y + top * fy, size * fx, size * fy};
    }

    template <size_t N>
    void polyline(Color color, const PointF (&points)[N]) const {
        canvas.polyline({color, fx}, placed(points));
    }
    template <size_t N>
    void polygon(Color color, const PointF (&points)[N]) const {
        canvas.polygon({color, fx}, placed(points));
    }
    template <size_t N>
    void fill(Color color, const PointF (&points)[N]) const {
        canvas.fill_polygon(color, placed(points));
    }
};

void draw_ndb(const Stencil& at, int code) {
    at.polygon(code == MapColor::Cyan ? kSymbolCyan : kSymbolPaleGreen,
               {{0, 0}, {4, 0}, {6, 4}, {4, 8}, {0, 8}, {-2, 4}});
}

// Codes other than Magenta and Cyan, White included, come out grey. A polyline is not closed for
// the caller, so the list repeats its first point.
void draw_fix(const Stencil& at, int code) {
    const Color color = code == MapColor::Magenta ? kSymbolMagenta : code == MapColor::Cyan ? kSymbolCyan : kSymbolGrey;
    at.polyline(color, {{0, 0}, {3, 5}, {-3, 5}, {0, 0}});
}

// The parts are symmetrical about x = -0.5, not 0: the ellipse spans -3 to 2, the square -2 to 1,
// and the corners of the two leaves pair up as 5 and -6. Moving one part alone breaks the
// symmetry.
void draw_vor(const Stencil& at, int code) {
    const Color color = code == MapColor::Cyan ? kSymbolCyan : code == MapColor::Yellow ? kSymbolYellow : kSymbolWhite;
    at.canvas.ellipse({color, at.fx}, at.box(-3, 0, 5));
    at.polyline(color, {{0, 0}, {3, -3}, {5, 0}, {2, 2}, {0, 0}});
    at.polyline(color, {{-1, 0}, {-4, -3}, {-6, 0}, {-3, 2}, {-1, 0}});
    at.polygon(color, {{-2, 5}, {1, 5}, {1, 8}, {-2, 8}});
}

Color star_color(int code) {
    switch (code) {
        case MapColor::Cyan: return kSymbolCyan;
        case MapColor::PaleGreen: return kSymbolPaleGreen;
        case MapColor::Magenta: return kSymbolMagenta;
        case MapColor::Yellow: return kSymbolYellow;
        default: return kSymbolWhite;
    }
}

void draw_star(const Stencil& at, int code) {
    at.polyline(star_color(code), {{0, 0}, {1, 5}, {5, 6}, {1, 7}, {0, 11}, {-1, 7}, {-5, 6}, {-1, 5}, {0, 0}});
}

// The arrow occupies x from 6 to 14, just clear of the traffic shapes, which reach 5. Y grows
// downwards, so the climbing tip is at -5. Level and unknown trends add nothing.
void draw_trend(const Stencil& at, Color color, int trend) {
    if (trend == MapTrend::Climbing) {
        at.fill(color, {{10, -5}, {14, 0}, {6, 0}});
        at.polyline(color, {{10, 6}, {10, -2}});
    } else if (trend == MapTrend::Descending) {
        at.fill(color, {{10, 5}, {14, 0}, {6, 0}});
        at.polyline(color, {{12, 8}, {12, 2}});
    }
}

void draw_other_traffic(const Stencil& at, int code, int trend) {
    const Color color = code != MapColor::White ? kSymbolAqua : kSymbolWhite;
    at.fill(color, {{0, -5}, {5, 0}, {0, 5}, {-5, 0}});
    draw_trend(at, color, trend);
}

// The box starts at -5 and is 10 across, which centres the disc on the traffic's point.
void draw_threat(const Stencil& at, Color color, int trend) {
    at.canvas.fill_ellipse(color, at.box(-5, -5, 10));
    draw_trend(at, color, trend);
}

}  // namespace

// Only the three traffic kinds use the trend, and the two threat kinds ignore color_code because
// their colour is fixed here.
void draw_map_symbol(Canvas& canvas, double x, double y, int kind, int trend, double fx, double fy, int color_code) {
    const Stencil at{canvas, x, y, fx, fy};
    switch (kind) {
        case MapSymbol::Ndb: return draw_ndb(at, color_code);
        case MapSymbol::Fix: return draw_fix(at, color_code);
        case MapSymbol::Vor: return draw_vor(at, color_code);
        case MapSymbol::RouteFix: return draw_star(at, color_code);
        case MapSymbol::OtherTraffic: return draw_other_traffic(at, color_code, trend);
        case MapSymbol::AdvisoryTraffic: return draw_threat(at, kSymbolAmber, trend);
        case MapSymbol::ResolutionTraffic: return draw_threat(at, kSymbolRed, trend);
        default: return;
    }
}

}  // namespace corvane
