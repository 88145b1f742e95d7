// The canvas of every system: it transforms, trims and lays out, and leaves only the pixels to a native::Painter.
#include "platform/canvas.h"

#include <algorithm>
#include <deque>

#include "base/number.h"
#include "platform/native_canvas.h"

namespace corvane {
namespace {

constexpr double kWidestPen = 1000;     // pixels
constexpr double kLargestGlyph = 1000;  // pixels
// The factor never goes below this, so a text keeps at least 70 percent of its natural width even
// if it then still runs past the surface.
constexpr double kMostSqueeze = 0.7;
constexpr double kPathScale = 4;  // a Path is made before it is known how large it will show
constexpr Bounds kEverywhere{-INFINITY, -INFINITY, INFINITY, INFINITY};

struct InstalledFont {
    std::string asked_for;
    bool bold;
    Typeface face;
    std::string family;  // empty when the machine has nothing to draw it with
};

// A miss is worked out once and kept, including the case where nothing was found, so the machine
// is not asked again for the same font. The deque matters: growing at the end leaves earlier
// entries in place, and callers hold references to them.
const InstalledFont& installed_font(const Font& font) {
    static std::deque<InstalledFont> known;
    for (const InstalledFont& entry : known) {
        if (entry.bold == font.bold && entry.asked_for == font.family) return entry;
    }
    InstalledFont entry{std::string(font.family), font.bold, fallback_typeface(font.family, font.bold)};
    if (const auto own = native::measure_family(entry.asked_for, font.bold)) {
        entry.face = *own;
        entry.family = entry.asked_for;
    }
    for (const std::string_view family : entry.face.stand_ins) {
        if (entry.family.empty() && native::measure_family(std::string(family), font.bold)) entry.family = family;
    }
    return known.emplace_back(std::move(entry));
}

// Advances are fractions of the font size: two characters of 0.5 and 0.25 at size 12 come to 9
// units. Reading bytes as unsigned keeps a character such as 0xB0 at index 176 instead of a
// negative one.
double text_width(const Typeface& face, double size, std::string_view text) {
    double width = 0;
    for (const unsigned char c : text) width += face.advance[c];
    return width * size;
}

// The order is top left, top right, bottom right, bottom left. State::text relies on indexes 0 and
// 2 being opposite corners.
std::array<PointF, 4> corners(const RectF& box) {
    const double right = box.x + box.width, bottom = box.y + box.height;
    return {{{box.x, box.y}, {right, box.y}, {right, bottom}, {box.x, bottom}}};
}

// A box of zero size passes; a negative or NaN size does not, because both comparisons must hold.
bool is_upright(const RectF& box) { return box.width >= 0 && box.height >= 0; }
bool same(PointF a, PointF b) { return a.x == b.x && a.y == b.y; }

}  // namespace

// The transform, the clip and the working buffers of one canvas. A mark goes to the recorder, the
// painter or both, whichever the context gave. Most methods hand points on through `placed`, so a
// call that places other points overwrites what an earlier one left there.
struct Canvas::State {
    State(DeviceContext context, Smoothing smoothing)
        : recorder(native::recorder_of(context)), painter(context, smoothing) {
        // The painter's size comes first, then the recorder's. With neither, the surface is empty.
        const PixelSize size = painter ? painter.size() : recorder ? recorder->size : PixelSize{};
        surface = {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    }

    // Fills `placed`. False when a point cannot be drawn.
    bool place(Points points) {
        // Emptied before the transform is checked, so an unusable transform leaves no points. A
        // point that cannot be drawn also gives false but leaves the whole list filled, and
        // paint_outline relies on that difference to save the drawable parts.
        placed.clear();
        if (!to_pixels.usable()) return false;
        for (const PointF& point : points) placed.push_back(to_pixels.apply(point));
        return std::ranges::all_of(placed, is_drawable);
    }

    // Whether the clip and the surface leave some of what reaches this far to be seen.
    bool shows(const Bounds& reach) const { return clip_bounds.touches(reach) && surface.touches(reach); }

    // Tells the host of the points in `placed`, which need not show.
    void record(MarkKind kind, Color color, double size = 0, bool dashed = false, const char* text = nullptr) {
        if (recorder) record(kind, color, size, dashed, text, shows(bounds_of(placed)));
    }

    // Visibility is passed in because a text records only two corners, while its reach must be
    // taken from all four.
    void record(MarkKind kind, Color color, double size, bool dashed, const char* text, bool visible) {
        if (!recorder) return;
        recorded.clear();
        // Pixels are turned back into design units. With 1024 pixels for 512 design units,
        // `unit.x` is 2 and pixel 300 is recorded as 150.
        for (const PointF& point : placed) recorded.insert(recorded.end(), {point.x / unit.x, point.y / unit.y});
        // Sizes follow every scaling made after the design space was set. With a unit of 2 by 2
        // and a further scale of 1.5, the mean scale is 3, so a size of 10 is recorded as 10 * 3 /
        // 2 = 15.
        const double design_size = size * to_pixels.mean_scale() / std::sqrt(std::abs(unit.x * unit.y));
        // The mark borrows its points and text. The next mark refills the same buffers, so the
        // pointers hold only for this call.
        const DrawnMark mark{
            kind, color, text, design_size, dashed, static_cast<int32_t>(placed.size()), recorded.data(), visible};
        recorder->record(recorder, &mark);
    }

    // Recording comes first and uses the untrimmed points; painting then places them anew and may
    // trim them. An outline with an undrawable point is not recorded, yet its drawable parts may
    // still be painted.
    void outline(const Pen& pen, Points points, bool closed) {
        if (recorder && place(points)) record(MarkKind::Outline, pen.color, pen.width, pen.dashed);
        if (painter) paint_outline(pen, points, closed);
    }

    void fill(Color color, Points points) {
        if (recorder && place(points)) record(MarkKind::Fill, color);
        if (painter) paint_fill(color, points);
    }

    // The result is a view of `curve_points` and lasts until the next curve is made. A closed
    // curve drops the point that ends the sweep, since closing already joins the last point to the
    // first.
    Points curve(const RectF& box, double start, double sweep, int segments, bool closed) {
        curve_points.clear();
        append_arc(curve_points, box, start, sweep, segments);
        if (closed) curve_points.pop_back();
        return curve_points;
    }

    Points smooth_curve(const RectF& box, double start, double sweep, bool closed) {
        return curve(box, start, sweep, arc_segments(box, sweep, to_pixels.greatest_scale()), closed);
    }

    // The recorded curve has a fixed four segments, so its number of points does not depend on
    // scale. The painted one has as many as its size in pixels calls for.
    void outline_curve(const Pen& pen, const RectF& box, double start, double sweep, bool closed) {
        if (recorder && place(curve(box, start, sweep, 4, closed))) {
            record(MarkKind::Outline, pen.color, pen.width, pen.dashed);
        }
        if (painter) paint_outline(pen, smooth_curve(box, start, sweep, closed), closed);
    }

    void paint_fill(Color color, Points points) {
        if (!place(points)) return;
        // Trimming one pixel outside the surface keeps the cut edges out of the picture. What is
        // left may have fewer than three points, which enclose nothing.
        trim_polygon(placed, surface.grown(1));
        if (placed.size() >= 3) painter.fill(color, placed);
    }

    void paint_outline(Pen pen, Points points, bool closed) {
        const double pixels_wide = pen.width * to_pixels.greatest_scale();
        // Written as a negated "less than" so that a NaN width is turned away along with one that
        // is too wide.
        if (points.size() < 2 || !(std::abs(pixels_wide) < kWidestPen)) return;
        // At a mean scale of 0.25, a pen of width 1 is raised to 4 design units, which is one
        // pixel.
        pen.width = std::max(pen.width, 1 / to_pixels.mean_scale());  // no line is thinner than a pixel
        const native::Stroke stroke{pen, to_pixels.without_shift(), closed, 0};
        // A pen 3 pixels wide gives 5 * 3 + 8 = 23 pixels around the surface. Line ends cut at
        // that distance, and their joins, stay out of sight.
        const Bounds reach = surface.grown(5 * std::abs(pixels_wide) + 8);  // a mitre reaches five widths
        // Usually the whole line is near enough to be stroked in one call. Otherwise it is cut up,
        // unless the transform was unusable and left nothing in `placed`.
        if (place(points) && std::ranges::all_of(placed, [&](PointF p) { return reach.contains(p); })) {
            painter.stroke(stroke, placed);
        } else if (!placed.empty()) {
            // Stretches are stroked as open lines, so the closing edge has to be added as an
            // ordinary segment.
            if (closed) placed.push_back(placed.front());
            paint_stretches_within(reach, stroke);
        }
    }

    // Strokes each stretch of `placed` that lies inside, with the dashes where the whole line would have them.
    void paint_stretches_within(const Bounds& reach, native::Stroke stroke) {
        // Dashes are measured in the pen's units, not in pixels, so each step is taken back
        // through the transform before its length is found. The matrix has no shift, which makes
        // it fit for differences between points.
        const Matrix to_pen = stroke.to_pixels.inverse();
        const auto distance = [&](PointF a, PointF b) {
            const PointF step = to_pen.apply({b.x - a.x, b.y - a.y});
            return std::hypot(step.x, step.y);
        };
        stroke.closed = false;
        std::vector<PointF> stretch;
        double travelled = 0;
        for (size_t i = 1; i < placed.size(); ++i) {
            PointF from = placed[i - 1], to = placed[i];
            if (trim_line(from, to, reach)) {
                // A start that differs from the end of the last stretch means the line left the
                // area and came back. The finished stretch is stroked with its own dash offset
                // before a new one begins.
                if (stretch.empty() || !same(stretch.back(), from)) {
                    if (!stretch.empty()) painter.stroke(stroke, stretch);
                    stretch.assign(1, from);
                    // The offset is the distance already travelled, reduced to one dash period. If
                    // a dash and its gap came to 4 pen widths and the pen were 2 wide, the period
                    // would be 8, and a stretch entered after 21 units would start 5 into the
                    // pattern.
                    stroke.dash_offset = std::fmod(travelled + distance(placed[i - 1], from),
                                                   (native::kDash + native::kDashGap) * stroke.pen.width);
                }
                stretch.push_back(to);
            }
            // One infinite or NaN length would spoil the sum for every later stretch, so a segment
            // with such an end counts as having no length.
            if (is_drawable(placed[i - 1]) && is_drawable(placed[i])) travelled += distance(placed[i - 1], placed[i]);
        }
        if (!stretch.empty()) painter.stroke(stroke, stretch);
    }

    void clip(Points outline) {
        // An outline that cannot be placed becomes an empty clip; the earlier clip does not stay
        // in force.
        if (!place(outline)) placed.clear();
        // Taken before trimming and before the return below, because `shows` needs the bounds even
        // when there is only a recorder.
        clip_bounds = bounds_of(placed);
        if (!painter) return;
        trim_polygon(placed, surface.grown(1));
        painter.clip(placed);
    }

    // Without a painter the built-in metrics are used and the machine's fonts are not looked up.
    const Typeface& typeface(const Font& font) const {
        return painter ? installed_font(font).face : fallback_typeface(font.family, font.bold);
    }

    // The factor on a text's width that brings its end back onto the surface.
    double squeeze_to_fit(double left, double y, double width) const {
        // Only text that runs level from left to right is squeezed; for turned or mirrored text
        // the right edge says nothing about its room.
        if (to_pixels.xy != 0 || to_pixels.yx != 0 || to_pixels.xx <= 0 || width <= 0) return 1;
        // Room is in design units. With the surface ending at pixel 400, a text starting at pixel
        // 340 and a scale of 2, it is 30: a width of 40 gives 0.75, while a width of 60 gives 0.5
        // and is held at 0.7.
        const double room = (surface.right - to_pixels.apply({left, y}).x) / to_pixels.xx;
        return std::clamp(room / width, kMostSqueeze, 1.0);
    }

    void text(const Font& font, Color color, PointF corner, std::string_view text) {
        if (text.empty() || !(font.size > 0)) return;
        const Typeface& face = typeface(font);
        const double padding = kTextPadding * font.size;
        // Trailing spaces leave no ink and must not cause a squeeze. For a text of spaces alone
        // the search gives npos, adding 1 wraps to 0, and the width is 0.
        const double inked = text_width(face, font.size, text.substr(0, text.find_last_not_of(' ') + 1));
        const double squeeze = face.keeps_on_screen ? squeeze_to_fit(corner.x + padding, corner.y, inked) : 1;
        const double width = text_width(face, font.size, text) * squeeze + 2 * padding;

        const auto box = corners({corner.x, corner.y, width, face.line_height * font.size});
        if (!place(box)) return;
        // The reach is taken from all four corners, before the recorder's branch cuts `placed`
        // down to two.
        const Bounds reach = bounds_of(placed);
        if (recorder) {
            placed = {placed[0], placed[2]};
            // The copy supplies the closing zero that a string_view need not have.
            record(MarkKind::Text, color, font.size, false, characters.assign(text).c_str(), shows(reach));
        }
        if (painter && clip_bounds.touches(reach)) {
            paint_text(font, color, {corner.x + padding, corner.y + face.baseline * font.size}, squeeze, text);
        }
    }

    void paint_text(const Font& font, Color color, PointF pen, double squeeze, std::string_view text) {
        const InstalledFont& installed = installed_font(font);
        const Typeface& face = installed.face;
        const double largest = font.size * to_pixels.greatest_scale();
        const double pixels_high = font.size * face.glyph_height * to_pixels.mean_scale();
        if (installed.family.empty() || largest > kLargestGlyph || pixels_high < 1) return;

        const Bounds reach = surface.grown(2 * largest);
        characters.clear();
        placed.clear();
        for (const unsigned char c : text) {
            const PointF origin = to_pixels.apply({pen.x + face.shift[c] * font.size * squeeze, pen.y});
            pen.x += face.advance[c] * font.size * squeeze;
            // Spaces, control characters and far-off characters still advance the pen but are not
            // drawn. The character and its origin are added together, so the two lists stay the
            // same length.
            if (c <= ' ' || !reach.contains(origin)) continue;
            characters += static_cast<char>(c);
            placed.push_back(origin);
        }
        if (placed.empty()) return;
        // The font is asked for at its final pixel height, so the matrix must undo the scaling
        // already counted in it. At size 10, glyph height 1.2 and mean scale 2, `pixels_high` is
        // 24; the vertical stretch is 1.2 * 10 / 24 = 0.5, which the transform's 2 brings back to
        // 1.
        const double shrink = font.size / pixels_high;
        const Matrix stretch{face.glyph_width * squeeze * shrink, 0, 0, face.glyph_height * shrink};
        painter.show(color, {installed.family, font.bold, pixels_high, to_pixels.without_shift().after(stretch),
                             characters, placed});
    }

    StandInSurface* recorder;
    native::Painter painter;
    Bounds surface;
    Bounds clip_bounds = kEverywhere;
    Matrix to_pixels;
    // Changed by set_design_space alone. Later scaling, moving and turning leave it, so marks are
    // recorded where they end up in the design space.
    PointF unit{1, 1};  // pixels to a design unit

    // Room to work in, kept so that a mark allocates nothing.
    std::vector<PointF> placed, curve_points;
    std::vector<double> recorded;
    std::string characters;
};

Path& Path::line(double x1, double y1, double x2, double y2) { return polygon({{x1, y1}, {x2, y2}}); }

Path& Path::arc(const RectF& box, double start, double sweep) {
    append_arc(outline_, box, start, sweep, arc_segments(box, sweep, kPathScale));
    return *this;
}

Path& Path::polygon(Points points) {
    outline_.insert(outline_.end(), points.begin(), points.end());
    return *this;
}

Canvas::Canvas(DeviceContext context, Smoothing smoothing) : state_(std::make_unique<State>(context, smoothing)) {}
// Defined here because unique_ptr needs the complete State to delete it.
Canvas::~Canvas() = default;

void Canvas::clear(Color color) {
    // A clear has no points of its own, and those of the previous mark must not be recorded with
    // it.
    state_->placed.clear();
    state_->record(MarkKind::Clear, color);
    if (state_->painter) state_->painter.clear(color);
}

void Canvas::set_design_space(PixelSize surface, double width, double height) {
    const PointF unit{surface.width / width, surface.height / height};
    state_->to_pixels = {unit.x, 0, 0, unit.y};
    // A zero width or height gives an unusable transform, which stops later marks from being
    // placed. The old unit is then kept, so recording never divides by an unusable one.
    if (state_->to_pixels.usable()) state_->unit = unit;
}

void Canvas::reset_transform() { state_->to_pixels = {}; }
void Canvas::scale(double x, double y) { state_->to_pixels = state_->to_pixels.after({x, 0, 0, y}); }
void Canvas::translate(double x, double y) { state_->to_pixels = state_->to_pixels.after({1, 0, 0, 1, x, y}); }

void Canvas::rotate(double degrees_clockwise) {
    const double sine = std::sin(radians(degrees_clockwise)), cosine = std::cos(radians(degrees_clockwise));
    state_->to_pixels = state_->to_pixels.after({cosine, sine, -sine, cosine});
}

void Canvas::clip(const RectF& box) { state_->clip(corners(box)); }
void Canvas::clip(const Path& path) { state_->clip(path.outline()); }

void Canvas::reset_clip() {
    // These bounds and the painter's own clip describe the same area and have to be reset
    // together.
    state_->clip_bounds = kEverywhere;
    if (state_->painter) state_->painter.reset_clip();
}

void Canvas::line(const Pen& pen, double x1, double y1, double x2, double y2) { polyline(pen, {{x1, y1}, {x2, y2}}); }
void Canvas::polyline(const Pen& pen, Points points) { state_->outline(pen, points, false); }
void Canvas::polygon(const Pen& pen, Points points) { state_->outline(pen, points, true); }

void Canvas::rectangle(const Pen& pen, const RectF& box) {
    if (is_upright(box)) polygon(pen, corners(box));
}

void Canvas::ellipse(const Pen& pen, const RectF& box) { state_->outline_curve(pen, box, 0, 360, true); }

void Canvas::arc(const Pen& pen, const RectF& box, double start, double sweep) {
    if (is_upright(box)) state_->outline_curve(pen, box, start, sweep, false);
}

void Canvas::fill_rectangle(Color color, const RectF& box) {
    if (is_upright(box)) fill_polygon(color, corners(box));
}

void Canvas::fill_polygon(Color color, Points points) { state_->fill(color, points); }

void Canvas::fill_ellipse(Color color, const RectF& box) {
    State& state = *state_;
    // The coarse curve must be recorded before the smooth one is made, as both are built in
    // `curve_points`.
    if (state.recorder && state.place(state.curve(box, 0, 360, 4, true))) state.record(MarkKind::Fill, color);
    if (state.painter) state.paint_fill(color, state.smooth_curve(box, 0, 360, true));
}

void Canvas::text(const Font& font, Color color, double x, double y, std::string_view text) {
    if (state_->recorder || state_->painter) state_->text(font, color, {x, y}, text);
}

void Canvas::text_right(const Font& font, Color color, const RectF& box, std::string_view text) {
    if (!state_->recorder && !state_->painter) return;
    const Typeface& face = state_->typeface(font);
    // This is the natural width with padding on both sides, as State::text lays it out. For a box
    // from 10 to 110 and a padded width of 34, the text starts at 76.
    const double width = text_width(face, font.size, text) + 2 * kTextPadding * font.size;
    state_->text(font, color, {box.x + box.width - width, box.y + box.height - face.line_height * font.size}, text);
}

}  // namespace corvane
