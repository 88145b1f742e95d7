// Drawing on a display's surface: GDI+ on Windows, cairo on Linux.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/host_abi.h"

namespace corvane {

using Color = uint32_t;  // ARGB
inline constexpr Color kTransparent = 0x00000000;

// Points and rectangles take any mix of whole and real numbers.
struct PointF {
    constexpr PointF() = default;
    constexpr PointF(auto x_, auto y_) : x(x_), y(y_) {}
    double x = 0, y = 0;
};

struct RectF {
    constexpr RectF(auto x_, auto y_, auto width_, auto height_) : x(x_), y(y_), width(width_), height(height_) {}
    double x, y, width, height;
};

// A list of points in braces, an array or a vector. Only for parameters: it does not own them.
struct Points : std::span<const PointF> {
    using std::span<const PointF>::span;
    constexpr Points(std::initializer_list<PointF> list) : std::span<const PointF>(list.begin(), list.size()) {}
};

struct Pen {
    Color color;
    double width = 1;
    bool dashed = false;
};

// An unknown family falls back to one that the machine has.
struct Font {
    std::string_view family;
    double size;  // design units
    bool bold = true;
};

// A closed outline to clip to; each piece is joined to the one before. Angles are degrees, clockwise from 3 o'clock.
class Path {
public:
    Path& line(double x1, double y1, double x2, double y2);
    Path& arc(const RectF& box, double start, double sweep);
    Path& polygon(Points points);
    const std::vector<PointF>& outline() const { return outline_; }

private:
    std::vector<PointF> outline_;
};

enum class Smoothing { HighQuality = 2, AntiAlias = 4 };

// Lives for one redraw; the surface keeps its picture. Coordinates that are huge or not finite draw nothing wrong.
class Canvas {
public:
    explicit Canvas(DeviceContext context, Smoothing smoothing = Smoothing::AntiAlias);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void clear(Color color = kTransparent);

    // Resets the transform and scales it so that `width` x `height` design units fill the surface.
    void set_design_space(PixelSize surface, double width, double height);
    // Each of these applies to the drawn point first; pens, dashes and text follow.
    void reset_transform();
    void scale(double x, double y);
    void translate(double x, double y);
    void rotate(double degrees_clockwise);

    // A clip replaces the one before and stays where it is when the transform changes.
    void clip(const RectF& box);
    void clip(const Path& path);
    void reset_clip();

    void line(const Pen& pen, double x1, double y1, double x2, double y2);
    void polyline(const Pen& pen, Points points);
    void polygon(const Pen& pen, Points points);
    void rectangle(const Pen& pen, const RectF& box);
    void ellipse(const Pen& pen, const RectF& box);
    void arc(const Pen& pen, const RectF& box, double start, double sweep);

    void fill_rectangle(Color color, const RectF& box);
    void fill_polygon(Color color, Points points);  // even-odd
    void fill_ellipse(Color color, const RectF& box);

    // Texts are single-byte; "\xB0" is the degree sign. The point is the top left corner. They turn with the transform.
    void text(const Font& font, Color color, double x, double y, std::string_view text);
    // Flush with the right and bottom edges of the box.
    void text_right(const Font& font, Color color, const RectF& box, std::string_view text);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Starts the drawing library and returns a token other than 0. A Canvas works whether or not it has been stopped since.
uint64_t start_graphics();
void stop_graphics(uint64_t token);

}  // namespace corvane
