// Mouse events on a gauge instance. Points and boxes are in gauge pixels.
#pragma once

#include <string_view>
#include <vector>

#include "host/panel.h"

namespace corvane::host {

struct ClickArea {
    std::string_view name;
    Box box;
    Box reach;  // the part of the box that lies inside its parents
    const MouseRect* record;
};

std::vector<ClickArea> click_areas(const Instance& instance);
// Throws Failure when there is none.
ClickArea area_named(const Instance& instance, std::string_view name);
// A point at which this area gets the event, and not one that lies over it. Throws Failure when there is none.
Point point_in(const Instance& instance, const ClickArea& area, uint32_t flags);

// Goes to the first area under the point that listens to the flags, and to `also` when that is given. False for none.
bool send_mouse(const Instance& instance, Point point, uint32_t flags, uint32_t also = 0);
// A press, and for the left button its release.
void click(const Instance& instance, Point point, uint32_t button);

}  // namespace corvane::host
