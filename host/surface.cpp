// Keeps what a display drew.
#include "host/surface.h"

#include <algorithm>

#include "base/number.h"
#include "host/world.h"

namespace corvane::host {

// Gives an element a bitmap to draw on and keeps the marks that the bitmap reports back through
// record. The scale starts at 0, so this first configure always creates a bitmap. The bitmap holds
// a pointer to this object, which must therefore stay at its address.
Surface::Surface(Element& element) : element_(element) { configure(1, false); }

void Surface::configure(double scale, bool rasterises) {
    if (scale == scale_ && rasterises == rasterises_) return;
    scale_ = scale;
    rasterises_ = rasterises;
    const auto scaled = [&](int length) { return std::max(1, to_int(length * scale + 0.5)); };
    element_.pixel_size = {scaled(element_.box.width), scaled(element_.box.height)};
    bitmap_ = std::make_unique<os::Bitmap>(element_.pixel_size, rasterises, record, this);
    // The assignment above destroyed the old bitmap, so the element must get the new context.
    element_.device_context = bitmap_->context();
    redraws_when_blanked_ = redraws_;
}

void Surface::record(StandInSurface* context, const DrawnMark* drawn) {
    Surface& surface = *static_cast<Surface*>(context->host_data);
    // The old marks go only when something is drawn, so a frame without drawing keeps them and
    // counts no redraw.
    if (surface.redraw_expected_) {
        surface.redraw_expected_ = false;
        surface.mark_count_ = 0;
        ++surface.redraws_;
    }
    // A clear drops the marks before it and is not stored itself, though it can begin a redraw.
    if (drawn->kind == MarkKind::Clear) surface.mark_count_ = 0;
    if (drawn->kind == MarkKind::Clear || !world.recording) return;
    if (surface.mark_count_ == surface.marks_.size()) surface.marks_.emplace_back();
    Mark& mark = surface.marks_[surface.mark_count_++];
    mark.kind = drawn->kind;
    mark.color = drawn->color;
    mark.size = drawn->size;
    mark.dashed = drawn->dashed;
    mark.visible = drawn->visible;
    mark.text = drawn->text ? drawn->text : "";
    mark.points.assign(drawn->points, drawn->points + 2 * drawn->point_count);
}

}  // namespace corvane::host
