// Painting with the flat interface of GDI+, on the host's device context.
#include <windows.h>
// After windows.h, which it needs.
#include <objidl.h>
// After objidl.h.
#include <gdiplus.h>

#include <algorithm>

#include "platform/native_canvas.h"

namespace corvane {

namespace gdi = Gdiplus;
using namespace Gdiplus::DllExports;

// Returns 0 on failure, which stop_graphics() ignores. Every other token needs one stop of its
// own.
uint64_t start_graphics() {
    ULONG_PTR token = 0;
    const gdi::GdiplusStartupInput input;
    return gdi::GdiplusStartup(&token, &input, nullptr) == gdi::Ok ? token : 0;
}

void stop_graphics(uint64_t token) {
    if (token != 0) gdi::GdiplusShutdown(token);
}

namespace native {
namespace {

// GDI reports widths in whole pixels. At this size the rounding is lost once they are divided down
// to fractions of the font size.
constexpr int kMeasuringSize = 2048;

// Deletes a GDI+ object at the end of the scope. The creating call fills it through its address.
template <typename Object, auto kDelete>
struct Scoped {
    Scoped() = default;
    // A copy would delete the same object a second time.
    Scoped(const Scoped&) = delete;
    ~Scoped() {
        if (object) kDelete(object);
    }
    // Lets the object be passed straight to the flat GDI+ calls and be tested for null.
    operator Object*() const { return object; }
    Object* object = nullptr;
};

struct Brush : Scoped<gdi::GpSolidFill, GdipDeleteBrush> {
    explicit Brush(Color color) { GdipCreateSolidFill(color, &object); }
};

// Gives exactly one wide character for each byte, so that character i still belongs to origin i in
// show(). A byte whose conversion fails keeps its own value as the character code.
std::wstring widened(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    for (size_t i = 0; i < text.size(); ++i) {
        // One at a time, so that each keeps its place. The degree sign is ours, whatever the code page says.
        const unsigned char c = text[i];
        if (c < 0x80 || c == 0xB0 || !MultiByteToWideChar(CP_ACP, 0, &text[i], 1, &wide[i], 1)) wide[i] = c;
    }
    return wide;
}

std::wstring wide_name(const std::string& name) {
    wchar_t wide[LF_FACESIZE];
    // The length of -1 includes the terminator. A name of more than 31 characters doesn't fit, so
    // the call fails and the name becomes empty.
    return MultiByteToWideChar(CP_ACP, 0, name.c_str(), -1, wide, LF_FACESIZE) ? wide : L"";
}

struct Family : Scoped<gdi::GpFontFamily, GdipDeleteFontFamily> {
    explicit Family(const std::string& name) {
        // A family that isn't installed leaves the object null, which callers test and the
        // destructor skips.
        if (GdipCreateFontFamilyFromName(wide_name(name).c_str(), nullptr, &object) != gdi::Ok) object = nullptr;
    }
};

int style_of(bool bold) { return bold ? gdi::FontStyleBold : gdi::FontStyleRegular; }

void measure_advances(const std::string& family, bool bold, Typeface& face) {
    const HDC context = CreateCompatibleDC(nullptr);
    // The negative height asks for the em size and not the height of the whole cell. Widths
    // divided by it are therefore fractions of the font size: 1366 pixels of 2048 give 0.667.
    const HFONT font = CreateFontA(-kMeasuringSize, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                   DEFAULT_CHARSET, OUT_TT_PRECIS, 0, 0, 0, family.c_str());
    const HGDIOBJ before = SelectObject(context, font);
    for (int c = ' '; c < 256; ++c) {
        const wchar_t wide = widened(std::string(1, static_cast<char>(c)))[0];
        int width = 0;
        GetCharWidth32W(context, wide, wide, &width);
        face.advance[c] = static_cast<float>(width) / kMeasuringSize;
    }
    // GDI doesn't delete a font properly while it is selected, so the previous one goes back in
    // first.
    SelectObject(context, before);
    DeleteObject(font);
    DeleteDC(context);
}

}  // namespace

StandInSurface* recorder_of(DeviceContext) { return nullptr; }

// Gives nothing when the family isn't installed or reports no em size for the style. The metrics
// are in the font's design units: with an em of 2048, an ascent of 1854 gives a baseline of 0.905.
std::optional<Typeface> measure_family(const std::string& name, bool bold) {
    const Family family(name);
    UINT16 em = 0, ascent = 0, spacing = 0;
    if (!family || GdipGetEmHeight(family, style_of(bold), &em) != gdi::Ok || em == 0) return std::nullopt;
    GdipGetCellAscent(family, style_of(bold), &ascent);
    GdipGetLineSpacing(family, style_of(bold), &spacing);
    Typeface face;
    face.baseline = static_cast<double>(ascent) / em;
    face.line_height = static_cast<double>(spacing) / em;
    measure_advances(name, bold, face);
    return face;
}

struct Painter::State {
    ~State() {
        // The graphics object has to go before the stop, as GDI+ objects must not be used after
        // the shutdown.
        if (graphics) GdipDeleteGraphics(graphics);
        stop_graphics(token);
    }

    // Makes `to_pixels` the world transform, and fills `points` with what it takes to those pixels.
    int place(Points pixels, const Matrix& to_pixels = {}) {
        Scoped<gdi::GpMatrix, GdipDeleteMatrix> matrix;
        GdipCreateMatrix2(to_pixels.xx, to_pixels.yx, to_pixels.xy, to_pixels.yy, 0, 0, &matrix.object);
        GdipSetWorldTransform(graphics, matrix);
        // The inverse cancels the world transform for positions, while pens and glyphs still take
        // their shape from it. With a horizontal factor of 2, pixel 100 is stored as 50 and lands
        // on 100 again, but a glyph comes out twice as wide.
        const Matrix to_world = to_pixels.inverse();
        // One list serves all drawing calls to save allocations. Its contents last only until the
        // next place().
        points.clear();
        for (const PointF& pixel : pixels) {
            const PointF point = to_world.apply(pixel);
            points.emplace_back(static_cast<float>(point.x), static_cast<float>(point.y));
        }
        return static_cast<int>(points.size());
    }

    // GDI+ counts its starts, so this one keeps it running whatever the gauges have stopped.
    uint64_t token = start_graphics();
    gdi::GpGraphics* graphics = nullptr;
    PixelSize size{};
    std::vector<gdi::PointF> points;
};

// The state is handed to state_ only after every step that can fail. The other methods use state_
// without a test, so they need a Painter whose setup succeeded.
Painter::Painter(DeviceContext context, Smoothing smoothing) {
    if (!context) return;
    auto state = std::make_unique<State>();
    const HDC device = static_cast<HDC>(context);
    RECT box;
    if (state->token == 0 || GetClipBox(device, &box) == ERROR) return;
    if (GdipCreateFromHDC(device, &state->graphics) != gdi::Ok) return;
    // These are the clip box's far edges, measured from the context's origin, and not its width
    // and height.
    state->size = {box.right, box.bottom};
    GdipSetPageUnit(state->graphics, gdi::UnitPixel);
    // Whole coordinates then fall on the edges between pixels and not on their centres.
    GdipSetPixelOffsetMode(state->graphics, gdi::PixelOffsetModeHalf);
    // The cast relies on Smoothing having the same values as the GDI+ enumeration.
    GdipSetSmoothingMode(state->graphics, static_cast<gdi::SmoothingMode>(smoothing));
    GdipSetTextRenderingHint(state->graphics, gdi::TextRenderingHintAntiAlias);
    state_ = std::move(state);
}

// Defined here because State is complete only in this file, and deleting it needs the full type.
Painter::~Painter() = default;

PixelSize Painter::size() const { return state_->size; }

void Painter::clear(Color color) {
    state_->place({});
    GdipGraphicsClear(state_->graphics, color);
}

// Replaces the previous clip and doesn't intersect with it.
void Painter::clip(Points outline) {
    const int count = state_->place(outline);
    if (count < 3) {
        // Fewer than three points enclose nothing, so the clip becomes empty and drawing has no
        // effect until the next clip() or reset_clip().
        GdipSetClipRectI(state_->graphics, 0, 0, 0, 0, gdi::CombineModeReplace);
        return;
    }
    Scoped<gdi::GpPath, GdipDeletePath> path;
    GdipCreatePath(gdi::FillModeAlternate, &path.object);
    GdipAddPathPolygon(path, state_->points.data(), count);
    GdipSetClipPath(state_->graphics, path, gdi::CombineModeReplace);
}

void Painter::reset_clip() { GdipResetClip(state_->graphics); }

void Painter::stroke(const Stroke& stroke, Points points) {
    const int count = state_->place(points, stroke.to_pixels);
    Scoped<gdi::GpPen, GdipDeletePen> pen;
    GdipCreatePen1(stroke.pen.color, stroke.pen.width, gdi::UnitWorld, &pen.object);
    if (stroke.pen.dashed) {
        GdipSetPenDashStyle(pen, gdi::DashStyleDash);
        // GDI+ counts the dash offset in pen widths: an offset of 6 with a pen of width 2 becomes
        // 3.
        GdipSetPenDashOffset(pen, stroke.dash_offset / stroke.pen.width);
    }
    // Closing a line of two points would add nothing, so that case is drawn as an open line.
    const auto draw = stroke.closed && count > 2 ? GdipDrawPolygon : GdipDrawLines;
    draw(state_->graphics, pen, state_->points.data(), count);
}

void Painter::fill(Color color, Points points) {
    const int count = state_->place(points);
    // With the alternate mode, areas that the outline covers twice stay unfilled. The temporary
    // brush lives until the call has returned.
    GdipFillPolygon(state_->graphics, Brush(color), state_->points.data(), count, gdi::FillModeAlternate);
}

void Painter::show(Color color, const Glyphs& glyphs) {
    const Family family(glyphs.family);
    Scoped<gdi::GpFont, GdipDeleteFont> font;
    if (!family ||
        GdipCreateFont(family, glyphs.size, style_of(glyphs.bold), gdi::UnitPixel, &font.object) != gdi::Ok) {
        return;
    }
    // The number of origins decides how many characters are drawn, so `characters` must hold at
    // least that many.
    const int count = state_->place(glyphs.origins, glyphs.to_pixels);
    const std::wstring text = widened(glyphs.characters);
    // wchar_t has 16 bits on Windows, which allows the cast. The lookup option says that the
    // values are characters and not glyph indices, and each one is placed at its own point.
    GdipDrawDriverString(state_->graphics, reinterpret_cast<const UINT16*>(text.data()), count, font, Brush(color),
                         state_->points.data(), gdi::DriverStringOptionsCmapLookup, nullptr);
}

}  // namespace native
}  // namespace corvane
