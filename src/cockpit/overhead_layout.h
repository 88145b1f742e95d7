// What the two overhead gauges are assembled from: tables of switches and lamps whose rows carry element numbers.
#pragma once

#include <vector>

#include "cockpit/control.h"

namespace corvane::overhead {

struct SwitchImage {
    int position;
    int element;
};

struct SwitchRow {
    const char* name;
    ClickHandler handler;  // null for a switch without a click area
    const int* position;
    Box box;
    std::vector<SwitchImage> images;  // a position without one is part of the background
    Cursor cursor = Cursor::Hand;
    bool repeats = false;
};

// A control whose handler and position global are named as the control, and one whose position global adds "_pos";
// the box, the images and the rest follow.
#define SWITCH_ROW(control, ...) \
    ::corvane::overhead::SwitchRow { #control, control##_click, &control, __VA_ARGS__ }
#define SELECTOR_ROW(control, ...) \
    ::corvane::overhead::SwitchRow { #control, control##_click, &control##_pos, __VA_ARGS__ }

struct LampRow {
    int element;
    const char* name;
    Point corner;
    ShowRule lit = {};  // empty for a lamp that lights only in the test
    uint32_t color = element::kAmber;
};

// The images of the positions `first` to `last`, numbered upwards from `element`.
std::vector<SwitchImage> knob_images(int first, int last, int element);

// A gauge with its background as element 0 and fillers for all others.
GaugeDef blank_panel(const char* name, PixelSize size, int element_count);
void add_switch(GaugeDef& gauge, const SwitchRow& row);
void add_lamp(GaugeDef& gauge, const LampRow& row);

bool lamp_test_lit();
// The images change on two of every eighteen frames.
bool images_due();

}  // namespace corvane::overhead
