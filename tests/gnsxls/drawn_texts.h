// The texts that one redraw of a page puts on the screen, by their top left corner.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "base/text.h"
#include "gnsxls/gnsxls.h"
#include "gnsxls/pages.h"
#include "platform/canvas.h"
#include "platform/host_abi.h"

namespace corvane {

struct DrawnText {
    std::string text;
    double x, y;
};
inline std::vector<DrawnText> drawn_texts;

inline void record_text(StandInSurface*, const DrawnMark* mark) {
    if (mark->kind == MarkKind::Text) drawn_texts.push_back({mark->text, mark->points[0], mark->points[1]});
}

// Without its outer blanks; "(nothing)" when no text starts there.
inline std::string text_at(CduPageFn page, double x, double y) {
    StandInSurface context{nullptr, {495, 400}, record_text, nullptr};
    Canvas canvas(&context);
    drawn_texts.clear();
    page({495, 400}, canvas);
    ClearGnsxlsOneshotFlags();
    for (const DrawnText& drawn : drawn_texts)
        if (std::abs(drawn.x - x) < 0.5 && std::abs(drawn.y - y) < 0.5) return std::string(trim(drawn.text));
    return "(nothing)";
}

}  // namespace corvane
