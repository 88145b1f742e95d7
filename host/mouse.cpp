// Hit testing in a gauge's nested rectangles.
#include "host/mouse.h"

#include <algorithm>

#include "base/text.h"
#include "host/events.h"
#include "host/failure.h"
#include "host/world.h"

namespace corvane::host {
namespace {

// Finds a gauge's clickable areas and sends mouse events to their callbacks. click_areas flattens
// the nested records into areas in gauge coordinates, area_named picks one by name, and point_in
// looks for a point that hits it, which send_mouse can then use. Where areas overlap, the first in
// record order that accepts the flags wins.
bool is_inside(Point point, const Box& box) {
    return point.x >= box.x && point.x < box.x + box.width && point.y >= box.y && point.y < box.y + box.height;
}

// Boxes that don't meet give a width or height of 0 or less, in which no point lies: 0 to 10 and
// 20 to 30 give x 20 and width -10.
Box overlap(const Box& a, const Box& b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

const ClickArea* first_match(const std::vector<ClickArea>& areas, Point point, uint32_t flags) {
    for (const ClickArea& area : areas) {
        // The mask must hold all the flags, not just one of them.
        if ((area.record->mask & flags) == flags && is_inside(point, area.reach)) return &area;
    }
    return nullptr;
}

}  // namespace

std::vector<ClickArea> click_areas(const Instance& instance) {
    std::vector<ClickArea> areas, parents;
    const GaugeHeader& header = instance.header;
    for (int i = 0; header.mouse_rects && header.mouse_rects[i].kind != MouseRectKind::End; ++i) {
        const MouseRect& record = header.mouse_rects[i];
        if (record.kind == MouseRectKind::CloseParent) {
            // Ends the innermost parent; a close without an open parent is ignored.
            if (!parents.empty()) parents.pop_back();
            continue;
        }
        const char* name = header.mouse_names ? header.mouse_names[i] : nullptr;
        // `box` stays whole as the origin for callbacks, while `reach` is cut down to what the
        // parents leave.
        ClickArea area{name ? name : "", record.box, record.box, &record};
        if (!parents.empty()) {
            // Records are placed relative to their parent: x 5 in a parent at 40 becomes 45. The
            // parent was shifted the same way, so one addition is enough at any depth.
            area.box.x += parents.back().box.x;
            area.box.y += parents.back().box.y;
            area.reach = overlap(area.box, parents.back().reach);
        }
        (record.kind == MouseRectKind::Parent ? parents : areas).push_back(area);
    }
    return areas;
}

ClickArea area_named(const Instance& instance, std::string_view name) {
    const std::vector<ClickArea> areas = click_areas(instance);
    if (const auto found = std::ranges::find(areas, name, &ClickArea::name); found != areas.end()) return *found;
    std::string known;
    for (const ClickArea& area : areas) known.append(" ").append(area.name);
    throw Failure(
        format("%s has no area %s; it has:%s", instance.header.name, std::string(name).c_str(), known.c_str()));
}

Point point_in(const Instance& instance, const ClickArea& area, uint32_t flags) {
    const std::vector<ClickArea> areas = click_areas(instance);
    const auto reaches = [&](Point point) {
        const ClickArea* hit = first_match(areas, point, flags);
        // Records are compared because the areas are fresh copies. A point where no area accepts
        // the flags passes too.
        return is_inside(point, area.reach) && (!hit || hit->record == area.record);
    };
    const Box& box = area.reach;
    if (const Point centre{box.x + box.width / 2, box.y + box.height / 2}; reaches(centre)) return centre;
    // The centre may be covered, so the first free point is sought row by row.
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            if (reaches({x, y})) return {x, y};
        }
    }
    throw Failure(format("area %s of %s is covered by another or lies outside the gauge",
                         std::string(area.name).c_str(), instance.header.name));
}

bool send_mouse(const Instance& instance, Point point, uint32_t flags, uint32_t also) {
    const std::vector<ClickArea> areas = click_areas(instance);
    // `also` narrows the choice of area, but the callback is not told of it.
    const ClickArea* area = first_match(areas, point, flags | also);
    if (!area || !area->record->callback) return false;
    const Point within{point.x - area->box.x, point.y - area->box.y};
    area->record->callback(&within, flags);
    // The callback may have posted key events; the hooks get them before faults are checked.
    deliver_key_events();
    check_faults();
    return true;
}

void click(const Instance& instance, Point point, uint32_t button) {
    send_mouse(instance, point, button);
    // The release is matched anew, so it can reach a different area from the press, or none.
    if (button == kMouseLeft) send_mouse(instance, point, kMouseLeftRelease);
}

}  // namespace corvane::host
