// Paints gauges element by element, and sets them side by side in their rows.
#include "host/schematic.h"

#include <algorithm>
#include <utility>

#include "base/number.h"
#include "base/text.h"
#include "host/aircraft.h"
#include "host/mouse.h"
#include "platform/canvas.h"

namespace corvane::host {
namespace {

// Paints gauges from their element records and puts several of them on one sheet. take_picture
// first has the displays rasterised at the wanted scale, which may run frames, then paints and
// puts the surfaces back to the panel's own setting. paint_gauge lays down the ground, then goes
// through the elements in list order, so that later ones cover earlier ones. Vector parts go
// through a canvas in gauge pixels, while the pixels of a display are blended straight into the
// bitmap at its final size.
constexpr Color kOpaque = 0xFF000000, kBackdrop = 0xFF101214, kPanelGrey = 0xFF2C3136, kPartGrey = 0xFF59626B,
                kDarkLamp = 0xFF454B52, kLabelGrey = 0xFFD0D6DC, kAreaBlue = 0xFF4F86B8, kWhite = 0xFFFFFFFF,
                kDigitAmber = 0xFFFFB000;
constexpr std::string_view kLabelFamily = "Arial";
constexpr double kLabelAspect = 0.54, kDigitAspect = 0.62;  // a character's width for a font size of 1
// Gap and caption height are in pixels of the finished picture; the widest row is for scale 1 and
// grows with the scale.
constexpr int kGap = 8, kCaptionHeight = 14, kWidestRow = 1900;
constexpr int kSettlingFrames = 3;

RectF rect(const Box& box) { return {box.x, box.y, box.width, box.height}; }
// A one-pixel line on the pixels' centres, so that it is drawn crisp and not smeared over two rows.
RectF outline(const RectF& box) { return {box.x + 0.5, box.y + 0.5, box.width - 1, box.height - 1}; }
Color color_or(const Element& record, Color plain) { return record.color ? record.color : plain; }

// Breaks only between words, so a word longer than the columns gets a line of its own and the
// caller has to check. With 9 columns FUEL_PUMP_L gives "FUEL PUMP" and "L".
std::vector<std::string> wrap(std::string_view name, int columns) {
    std::vector<std::string> lines;
    for (const std::string_view word : tokens(name, "_ ")) {
        if (lines.empty() || length(lines.back()) + 1 + length(word) > columns) {
            lines.emplace_back(word);
        } else {
            lines.back().append(" ").append(word);
        }
    }
    return lines;
}

// In the largest font in which the name fits the box.
void paint_label(Canvas& canvas, const RectF& box, std::string_view name, Color color) {
    for (double size = 10;; size -= 0.5) {
        const int columns = to_int((box.width - 2) / (size * kLabelAspect));
        const std::vector<std::string> lines = wrap(name, columns);
        const bool fits = lines.size() * size <= box.height - 1 &&
                          std::ranges::all_of(lines, [&](const std::string& line) { return length(line) <= columns; });
        // At size 4 the label is painted whether it fits or not, which also ends the loop.
        if (!fits && size > 4) continue;
        for (size_t i = 0; i < lines.size(); ++i) {
            canvas.text({kLabelFamily, size, false}, color, box.x, box.y + i * size, lines[i]);
        }
        return;
    }
}

// An image over more than half of the gauge's area. In a gauge of 200 by 100, a box of 150 by 70
// counts, as 21000 is more than 20000.
bool is_background(const Box& box, PixelSize gauge) {
    return 2.0 * box.width * box.height > gauge.width * gauge.height;
}

void paint_image(Canvas& canvas, const Element& record, const RectF& box, bool background) {
    // Only the outline, as a filled background would cover the dark lamps, click areas and
    // displays that paint_ground has put there.
    if (background && !record.color) return canvas.rectangle({kPartGrey}, outline(box));
    canvas.fill_rectangle(color_or(record, kPartGrey), box);
    canvas.rectangle({kBackdrop}, outline(box));
    paint_label(canvas, box, record.name, record.color ? kOpaque : kLabelGrey);
}

void paint_needle(Canvas& canvas, const LiveElement& element) {
    const Box& box = element.record.box;
    const double radius = std::min(box.width, box.height) / 2.0;
    const NeedleScale& scale = element.record.scale;
    canvas.translate(box.x + box.width / 2.0, box.y + box.height / 2.0);
    // The needle's 0 points up and the arc's 0 to the right, hence the 90 degrees. The sweep is
    // negative on a scale that runs backwards, and is held to one full turn.
    canvas.arc({kPartGrey}, {-radius, -radius, 2 * radius, 2 * radius}, scale.min_angle - 90,
               std::clamp(scale.max_angle - scale.min_angle, -360.0, 360.0));
    canvas.rotate(element.angle());
    canvas.line({color_or(element.record, kWhite), std::max(1.5, radius / 20)}, 0, radius / 8, 0, -radius * 0.95);
}

void paint_string(Canvas& canvas, const Element& record) {
    const Box& box = record.box;
    // The smaller of what the height and the width allow, counted from character_count and not
    // from the present text. For 8 characters in a box of 100 by 20, the height gives 17 and the
    // width 100 / (0.62 * 8.5), about 19, so 17 is used.
    const double size = std::min(box.height * 0.85, box.width / (kDigitAspect * (record.character_count + 0.5)));
    canvas.fill_rectangle(kOpaque, rect(box));
    canvas.text({"Courier New", size}, color_or(record, kDigitAmber), box.x, box.y + (box.height - size * 1.15) / 2,
                record.text);
}

// A cross that moves and turns behind the box, and the numbers that put it there.
void paint_mover(Canvas& canvas, const LiveElement& element) {
    const Element& record = element.record;
    const RectF box = rect(record.box);
    std::string label = record.name;
    if (record.x) label += format(" %.4g", element.x);
    if (record.y) label += format(" %.4g", element.y);
    canvas.rectangle({kPartGrey}, outline(box));
    paint_label(canvas, box, label, kLabelGrey);
    // The clip comes before the transforms, so it stays on the upright box while the cross moves
    // and turns.
    canvas.clip(box);
    canvas.translate(box.x + box.width / 2, box.y + box.height / 2);
    canvas.rotate(element.angle());
    // Moving after turning shifts the cross along its own turned axes: at 90 degrees a positive x
    // moves it down.
    canvas.translate(element.x * record.pixels_per_unit, element.y * record.pixels_per_unit);
    const Pen pen{color_or(record, kWhite), 1.5};
    canvas.line(pen, -box.width / 2, 0, box.width / 2, 0);
    canvas.line(pen, 0, 0, 0, -box.height / 3);
}

void paint_element(Canvas& canvas, const LiveElement& element, PixelSize gauge) {
    const Element& record = element.record;
    RectF box = rect(record.box);
    switch (record.kind) {
        case ElementKind::Needle: return paint_needle(canvas, element);
        case ElementKind::String: return paint_string(canvas, record);
        case ElementKind::MovingImage:
        case ElementKind::Sprite: return paint_mover(canvas, element);
        case ElementKind::Slider:
            // The box itself moves, so the label travels with the slider.
            box.x += element.x * record.pixels_per_unit;
            box.y += element.y * record.pixels_per_unit;
            return paint_image(canvas, record, box, false);
        case ElementKind::Image: return paint_image(canvas, record, box, is_background(record.box, gauge));
        // paint_gauge lays the display's pixels itself.
        case ElementKind::Drawing: return;
    }
}

// What is there whatever the state: dark lamps and click areas. An area over a display would only hide it.
void paint_ground(Canvas& canvas, const Instance& instance) {
    canvas.clear(kPanelGrey);
    for (const LiveElement& element : instance.elements) {
        const Element& record = element.record;
        // An image with a colour is taken for a lamp. A shown one is left to paint_element, and a
        // hidden one without a colour leaves no trace.
        if (record.kind != ElementKind::Image || !record.color || element.shown()) continue;
        canvas.fill_rectangle(kBackdrop, rect(record.box));
        paint_label(canvas, rect(record.box), record.name, kDarkLamp);
    }
    for (const ClickArea& area : click_areas(instance)) {
        canvas.rectangle({kAreaBlue}, outline(rect(area.box)));
        paint_label(canvas, rect(area.box), area.name, kLabelGrey);
    }
    for (const Surface& surface : instance.surfaces) canvas.fill_rectangle(kOpaque, rect(surface.element().box));
}

// GDI leaves the alpha of what it draws at 0, so a coloured pixel without alpha counts as opaque.
uint32_t blend(uint32_t over, uint32_t under) {
    const uint32_t alpha = over >> 24;
    if (alpha == 0) return over ? over | kOpaque : under;
    // The colour of `over` counts as multiplied by its alpha already, so only `under` is weighted.
    // 0x80800000 over white gives red 128 + 127 = 255 and green and blue 127. The min keeps a sum
    // above 255 from spilling into the next channel.
    uint32_t result = kOpaque;
    for (const int shift : {0, 8, 16}) {
        result |= std::min(255u, (over >> shift & 255) + (under >> shift & 255) * (255 - alpha) / 255) << shift;
    }
    return result;
}

void lay_over(std::span<uint32_t> target, PixelSize target_size, std::span<const uint32_t> source, PixelSize size,
              Point corner) {
    // The bounds cut off what sticks out of the target. With corner.x at -3 and a width of 10,
    // columns 3 to 9 land on 0 to 6.
    for (int y = std::max(0, -corner.y); y < std::min(size.height, target_size.height - corner.y); ++y) {
        for (int x = std::max(0, -corner.x); x < std::min(size.width, target_size.width - corner.x); ++x) {
            uint32_t& pixel = target[(corner.y + y) * target_size.width + corner.x + x];
            pixel = blend(source[y * size.width + x], pixel);
        }
    }
}

os::Picture finished(const os::Bitmap& bitmap, PixelSize size) {
    os::Picture picture{size, {bitmap.pixels().begin(), bitmap.pixels().end()}};
    for (uint32_t& pixel : picture.pixels) pixel |= kOpaque;
    return picture;
}

os::Picture paint_gauge(const Instance& instance, double scale) {
    const auto scaled = [&](int value) { return to_int(value * scale + 0.5); };
    const PixelSize gauge = instance.header.size;
    const PixelSize size{std::max(1, scaled(gauge.width)), std::max(1, scaled(gauge.height))};
    const os::Bitmap bitmap(size, true);
    // Each paint gets a canvas of its own, so the clip and transforms of one element do not reach
    // the next, and no canvas is open while lay_over writes the pixels.
    const auto on_canvas = [&](const auto& paint) {
        Canvas canvas(bitmap.context());
        canvas.scale(scale, scale);
        paint(canvas);
    };
    on_canvas([&](Canvas& canvas) { paint_ground(canvas, instance); });
    auto surface = instance.surfaces.begin();
    for (const LiveElement& element : instance.elements) {
        const Element& record = element.record;
        if (record.kind == ElementKind::Drawing) {
            const Point corner{scaled(record.box.x), scaled(record.box.y)};
            if (element.shown()) lay_over(bitmap.pixels(), size, surface->pixels(), record.pixel_size, corner);
            // copy_elements made one surface per Drawing in list order, so this must step on for a
            // hidden display too, or the later ones would show the wrong pixels.
            ++surface;
        } else if (element.shown()) {
            on_canvas([&](Canvas& canvas) { paint_element(canvas, element, gauge); });
        }
    }
    return finished(bitmap, size);
}

struct Tile {
    std::string caption;
    os::Picture picture;
    Point corner;
};

os::Picture paint_rows(const std::vector<Instance*>& instances, double scale) {
    std::vector<Tile> tiles;
    PixelSize size{kGap, kGap};
    Point next{};
    int row = -1;
    for (const Instance* instance : instances) {
        os::Picture picture = paint_gauge(*instance, scale);
        // exchange stands first so that it runs every time and `row` follows the instance.
        // Starting from -1, the first gauge opens a row: a picture of 100 by 50 with a short
        // caption stands at 8, 22, makes the sheet 116 by 80, and the next row starts at 94.
        if (instance->row != std::exchange(row, instance->row) || next.x + picture.size.width > kWidestRow * scale) {
            next = {kGap, size.height + kCaptionHeight};
        }
        const std::string caption = format("%s %s", instance->header.name, instance->parameter.c_str());
        const Point corner = next;
        // A caption counts 7 pixels a character, so a long one over a narrow gauge does not run
        // into its neighbour.
        next.x += std::max(picture.size.width, 7 * length(caption)) + kGap;
        size = {std::max(size.width, next.x), std::max(size.height, corner.y + picture.size.height + kGap)};
        tiles.push_back({caption, std::move(picture), corner});
    }
    const os::Bitmap bitmap(size, true);
    {
        Canvas canvas(bitmap.context());
        canvas.clear(kBackdrop);
        for (const Tile& tile : tiles) {
            canvas.text({kLabelFamily, 10}, kLabelGrey, tile.corner.x, tile.corner.y - kCaptionHeight, tile.caption);
        }
    }
    for (const Tile& tile : tiles) lay_over(bitmap.pixels(), size, tile.picture.pixels, tile.picture.size, tile.corner);
    return finished(bitmap, size);
}

// A display with a low refresh rate may need a whole second.
void rasterise(const std::vector<Instance*>& instances, double scale) {
    // The surfaces hold pixels at this scale already, so no frames need to run.
    if (panel.rasterising && scale == 1) return;
    std::vector<Surface*> surfaces;
    for (Instance* instance : instances) {
        for (Surface& surface : instance->surfaces) surfaces.push_back(&surface);
    }
    if (surfaces.empty()) return;
    for (Surface* surface : surfaces) surface->configure(scale, true);
    // These are real frames: the aircraft and traffic move on while the displays redraw. After
    // them, frames run one by one until no surface lags, for one second of ticks at most.
    run_frames(kSettlingFrames);
    for (int i = 0; i < aircraft::kTicksPerSecond && std::ranges::any_of(surfaces, &Surface::lags); ++i) run_frames(1);
}

}  // namespace

// A single gauge is painted bare, without caption or gap. An empty list gives an 8 by 8 piece of
// backdrop.
os::Picture take_picture(const std::vector<Instance*>& instances, double scale) {
    rasterise(instances, scale);
    os::Picture picture = instances.size() == 1 ? paint_gauge(*instances[0], scale) : paint_rows(instances, scale);
    set_rasterising(panel.rasterising);
    return picture;
}

}  // namespace corvane::host
