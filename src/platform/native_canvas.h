// What canvas.cpp needs of a drawing library. Points are in pixels, finite and near the surface.
#pragma once

#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/typeface.h"

namespace corvane::native {

// The surface that wants to be told of every mark; null when there is none.
StandInSurface* recorder_of(DeviceContext context);

// Nothing when the family is not installed.
std::optional<Typeface> measure_family(const std::string& family, bool bold);

// Lengths of a dash and of the gap after it, in pen widths.
inline constexpr double kDash = 3, kDashGap = 1;

struct Stroke {
    Pen pen;
    Matrix to_pixels;  // of the pen's width and dashes; without shift
    bool closed;
    double dash_offset;
};

struct Glyphs {
    const std::string& family;  // installed
    bool bold;
    double size;       // pixels
    Matrix to_pixels;  // stretches and turns each glyph; without shift
    std::string_view characters;
    Points origins;  // on the baseline
};

class Painter {
public:
    // False when the context has no pixels.
    Painter(DeviceContext context, Smoothing smoothing);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    explicit operator bool() const { return state_ != nullptr; }

    PixelSize size() const;
    void clear(Color color);
    // Fewer than three points leave nothing to draw on.
    void clip(Points outline);
    void reset_clip();
    void stroke(const Stroke& stroke, Points points);
    void fill(Color color, Points points);
    void show(Color color, const Glyphs& glyphs);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace corvane::native
