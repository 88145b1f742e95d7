// Painting with cairo, on the pixels of the stand-in host.
#include <cairo-ft.h>
#include <cairo.h>
#include <dlfcn.h>

#include <cmath>
#include <deque>

#include "base/text.h"
#include "platform/native_canvas.h"

namespace corvane {

// Draws shapes and text with cairo straight into the pixel memory of a host surface, and finds and
// measures the typefaces for the text. measure_family and Painter::show share the cache in
// face_of, so the advances used for layout and the glyphs drawn come from the same font. A Painter
// wraps the surface's pixels for its lifetime, and each drawing call leaves an empty path and an
// identity matrix for the next one. A Painter without pixels has no state, so it has to be tested
// before other calls. cairo needs no start-up, hence the constant token.
uint64_t start_graphics() { return 1; }
void stop_graphics(uint64_t) {}

namespace native {
namespace {

// Fonts are measured at this size and the results divided by it, which gives metrics per unit of
// font size: an ascent of 905 becomes a baseline of 0.905.
constexpr double kMeasuringSize = 1000;

template <typename Object, void (*kDestroy)(Object*)>
struct Destroyer {
    void operator()(Object* object) const { kDestroy(object); }
};

template <typename Object, void (*kDestroy)(Object*)>
using Owned = std::unique_ptr<Object, Destroyer<Object, kDestroy>>;

struct Face {
    std::string family;
    bool bold;
    Owned<cairo_font_face_t, cairo_font_face_destroy> handle;  // null when the family is not installed
    // Glyph index for each character byte; codes below the space stay 0, the font's missing glyph.
    std::array<unsigned long, 256> glyph{};
    Typeface metrics;
};

// cairo's caches are never freed, so unloading it together with this module would leak them at every reload.
void keep_cairo_loaded() {
    // RTLD_NOLOAD only finds a library that is already loaded, and RTLD_NODELETE then pins it in
    // memory. The static makes this happen once.
    [[maybe_unused]] static void* const library = dlopen("libcairo.so.2", RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// Unhinted, so that glyphs have the shapes that the layout counts on.
const cairo_font_options_t* font_options() {
    static const auto options = [] {
        Owned<cairo_font_options_t, cairo_font_options_destroy> made(cairo_font_options_create());
        cairo_font_options_set_antialias(made.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(made.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(made.get(), CAIRO_HINT_METRICS_OFF);
        return made;
    }();
    return options.get();
}

// fontconfig always finds something; only the family itself will do.
cairo_font_face_t* open_family(const std::string& family, bool bold) {
    using Pattern = Owned<FcPattern, FcPatternDestroy>;
    const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT, FcTypeInteger,
                                        bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, nullptr));
    // Matching needs the pattern's unset properties filled in first.
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8 *name = nullptr, *file = nullptr;
    int index = 0;
    // A request for a missing Arial may come back as DejaVu Sans, which the name comparison turns
    // down. The weight is not compared, so a family without a bold face still passes with its
    // nearest one.
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &name) != FcResultMatch ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
        !equal_ignoring_case(reinterpret_cast<const char*>(name), family)) {
        return nullptr;
    }
    // Selects the face inside a font collection; it stays 0 when the pattern has none.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // Only file and index are carried over, so rendering settings in the matched pattern do not
    // alter the glyphs. The file string belongs to match, which therefore has to live until this
    // pattern is built.
    const Pattern plain(FcPatternBuild(nullptr, FC_FILE, FcTypeString, file, FC_INDEX, FcTypeInteger, index, nullptr));
    return cairo_ft_font_face_create_for_pattern(plain.get());
}

void measure(Face& face) {
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, kMeasuringSize, kMeasuringSize);
    cairo_matrix_init_identity(&identity);
    const Owned<cairo_scaled_font_t, cairo_scaled_font_destroy> font(
        cairo_scaled_font_create(face.handle.get(), &size, &identity, font_options()));
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(font.get(), &extents);
    face.metrics.baseline = extents.ascent / kMeasuringSize;
    face.metrics.line_height = extents.height / kMeasuringSize;

    const FT_Face outlines = cairo_ft_scaled_font_lock_face(font.get());
    if (!outlines) return;
    for (int c = ' '; c < 256; ++c) {
        face.glyph[c] = FT_Get_Char_Index(outlines, c);
        // FT_LOAD_NO_SCALE gives advances in font units, so 1139 in a font of 2048 units per em
        // becomes 0.556. Fonts without outlines can have 0 units per em, which would divide by
        // zero.
        if (outlines->units_per_EM == 0 || FT_Load_Glyph(outlines, face.glyph[c], FT_LOAD_NO_SCALE) != 0) continue;
        face.metrics.advance[c] = static_cast<float>(outlines->glyph->metrics.horiAdvance) / outlines->units_per_EM;
    }
    cairo_ft_scaled_font_unlock_face(font.get());
}

// Opens and measures each family and weight once. A deque does not move its elements when it grows
// at the end, so returned references stay valid. Failures are cached too, with a null handle, so a
// font installed later is not noticed.
const Face& face_of(const std::string& family, bool bold) {
    static std::deque<Face> faces;
    for (const Face& face : faces) {
        if (face.bold == bold && face.family == family) return face;
    }
    Face& face = faces.emplace_back(Face{family, bold});
    face.handle.reset(open_family(family, bold));
    if (face.handle) measure(face);
    return face;
}

void set_color(cairo_t* cairo, Color color) {
    // Colors are laid out as 0xAARRGGBB: 0x80FF0000 gives alpha 128 / 255 = 0.50 and red 1.
    const auto part = [color](int shift) { return (color >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgba(cairo, part(16), part(8), part(0), part(24));
}

void trace(cairo_t* cairo, Points points, bool closed) {
    // On an empty path the first cairo_line_to acts as a move, so no separate start is needed.
    for (const PointF& point : points) cairo_line_to(cairo, point.x, point.y);
    if (closed) cairo_close_path(cairo);
}

}  // namespace

StandInSurface* recorder_of(DeviceContext context) {
    auto* surface = static_cast<StandInSurface*>(context);
    return surface && surface->record ? surface : nullptr;
}

std::optional<Typeface> measure_family(const std::string& family, bool bold) {
    const Face& face = face_of(family, bold);
    if (!face.handle) return std::nullopt;
    return face.metrics;
}

struct Painter::State {
    ~State() { cairo_destroy(cairo); }

    cairo_t* cairo;
    PixelSize size;
    std::vector<cairo_glyph_t> glyphs;
};

Painter::Painter(DeviceContext context, Smoothing) {
    const auto* surface = static_cast<const StandInSurface*>(context);
    // Leaves state_ null, which operator bool reports as false.
    if (!surface || !surface->pixels || surface->size.width <= 0 || surface->size.height <= 0) return;
    keep_cairo_loaded();
    const auto [width, height] = surface->size;
    cairo_surface_t* image = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(surface->pixels),
                                                                 CAIRO_FORMAT_ARGB32, width, height, width * 4);
    state_.reset(new State{cairo_create(image), surface->size});
    // The context holds its own reference to the image, so this gives up only the local one.
    cairo_surface_destroy(image);
    cairo_set_fill_rule(state_->cairo, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_font_options(state_->cairo, font_options());
}

Painter::~Painter() = default;

PixelSize Painter::size() const { return state_->size; }

void Painter::clear(Color color) {
    cairo_t* cairo = state_->cairo;
    set_color(cairo, color);
    // SOURCE overwrites the alpha as well, whereas OVER would blend a translucent color with the
    // old picture.
    cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cairo);
    cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
}

// To whole pixels, as GDI+ clips.
void Painter::clip(Points outline) {
    cairo_t* cairo = state_->cairo;
    // cairo_clip intersects with the clip in force, so without the reset outlines could only
    // shrink the area.
    cairo_reset_clip(cairo);
    trace(cairo, outline, true);
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
    cairo_clip(cairo);
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_DEFAULT);
}

void Painter::reset_clip() { cairo_reset_clip(state_->cairo); }

void Painter::stroke(const Stroke& stroke, Points points) {
    cairo_t* cairo = state_->cairo;
    const Matrix& m = stroke.to_pixels;
    const cairo_matrix_t matrix{m.xx, m.yx, m.xy, m.yy, 0, 0};
    const double dashes[] = {kDash * stroke.pen.width, kDashGap * stroke.pen.width};
    // The path is traced before the matrix is set, so the points stay in pixels and only the pen's
    // width and dashes are stretched or turned.
    trace(cairo, points, stroke.closed);
    set_color(cairo, stroke.pen.color);
    cairo_set_matrix(cairo, &matrix);
    cairo_set_line_width(cairo, stroke.pen.width);
    // A count of 0 gives a solid line. A dashed pen of width 2 has dashes of 6 and gaps of 2.
    cairo_set_dash(cairo, dashes, stroke.pen.dashed ? 2 : 0, stroke.dash_offset);
    cairo_stroke(cairo);
    cairo_identity_matrix(cairo);
}

void Painter::fill(Color color, Points points) {
    trace(state_->cairo, points, true);
    set_color(state_->cairo, color);
    cairo_fill(state_->cairo);
}

void Painter::show(Color color, const Glyphs& glyphs) {
    cairo_t* cairo = state_->cairo;
    const Face& face = face_of(glyphs.family, glyphs.bold);
    state_->glyphs.clear();
    for (size_t i = 0; i < glyphs.characters.size(); ++i) {
        // Unsigned, so that codes above 127 do not become negative indexes.
        const unsigned char c = glyphs.characters[i];
        state_->glyphs.push_back({face.glyph[c], glyphs.origins[i].x, glyphs.origins[i].y});
    }
    // cairo keeps the glyph images of each font matrix. Coarse steps let a turning compass card find them again.
    const auto coarse = [&](double entry) { return std::round(entry * glyphs.size * 4) / 4; };
    const Matrix& m = glyphs.to_pixels;
    // With size 14, an entry of 0.9 gives 12.6, which is rounded to the nearest quarter, 12.5.
    const cairo_matrix_t matrix{coarse(m.xx), coarse(m.yx), coarse(m.xy), coarse(m.yy), 0, 0};
    // A matrix that cannot be inverted would put the cairo context into a lasting error state.
    // Rounding can cause one: a size of 0.1 makes the entries of an unturned glyph 0.
    if (matrix.xx * matrix.yy == matrix.xy * matrix.yx) return;
    cairo_set_font_face(cairo, face.handle.get());
    cairo_set_font_matrix(cairo, &matrix);
    set_color(cairo, color);
    cairo_show_glyphs(cairo, state_->glyphs.data(), static_cast<int>(state_->glyphs.size()));
}

}  // namespace native
}  // namespace corvane
