// The surface of one drawing element: its pixels, and the record of its last redraw.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/system.h"

namespace corvane::host {

struct Mark {
    MarkKind kind;
    uint32_t color;
    double size;
    bool dashed;
    bool visible;  // some of it is on screen: on the surface and within the clip
    std::string text;
    std::vector<double> points;  // x, y pairs
};

class Surface {
public:
    explicit Surface(Element& element);

    // Starts blank, unless it is so already. The element gets the new context and size.
    void configure(double scale, bool rasterises);
    // The next mark, if one comes, begins a new redraw.
    void expect_redraw() { redraw_expected_ = true; }

    const Element& element() const { return element_; }
    std::span<const uint32_t> pixels() const { return bitmap_->pixels(); }
    std::span<const Mark> marks() const { return {marks_.data(), mark_count_}; }
    int64_t redraws() const { return redraws_; }
    // It has been drawn on, but not since it started blank.
    bool lags() const { return redraws_ > 0 && redraws_ == redraws_when_blanked_; }

private:
    static void record(StandInSurface* context, const DrawnMark* drawn);

    Element& element_;
    std::unique_ptr<os::Bitmap> bitmap_;
    double scale_ = 0;
    bool rasterises_ = false;
    std::vector<Mark> marks_;  // slots are used again, so that a redraw allocates nothing
    size_t mark_count_ = 0;
    bool redraw_expected_ = true;
    int64_t redraws_ = 0, redraws_when_blanked_ = 0;
};

}  // namespace corvane::host
