// Turns the overhead panels' tables into elements and click areas.
#include "cockpit/overhead_layout.h"

#include "base/text.h"
#include "cockpit/lamp_state.h"
#include "cockpit/state.h"
#include "fms/samples.h"

namespace corvane::overhead {

// Fills a gauge's element list and click areas from table rows. blank_panel must come first, since
// it sizes the list; add_switch and add_lamp then replace fillers at the numbers the rows carry,
// and at() throws for a number beyond the list.
std::vector<SwitchImage> knob_images(int first, int last, int element) {
    std::vector<SwitchImage> images;
    for (int position = first; position <= last; ++position) images.push_back({position, element++});
    return images;
}

// element_count must be at least 1, because element 0 is written without a check.
GaugeDef blank_panel(const char* name, PixelSize size, int element_count) {
    GaugeDef gauge{name, 313, size, std::vector<ElementDef>(element_count, element::filler())};
    gauge.elements[0] = element::image("background", {0, 0, size.width, size.height});
    return gauge;
}

void add_switch(GaugeDef& gauge, const SwitchRow& row) {
    for (const SwitchImage& image : row.images) {
        gauge.elements.at(image.element) = element::image(format("%s_%d", row.name, image.position), row.box,
                                                          at_position(*row.position, image.position));
    }
    if (!row.handler) return;
    const MouseArea click_area = area::control(row.name, row.box, row.handler, row.cursor);
    gauge.areas.push_back(row.repeats ? area::repeating(click_area) : click_area);
}

void add_lamp(GaugeDef& gauge, const LampRow& row) {
    // The rule keeps its own copy of lit, since the row may be gone by the time it is asked; an
    // empty rule is not called.
    gauge.elements.at(row.element) = element::lamp(row.name, {row.corner.x, row.corner.y, 42, 24}, row.color,
                                                   [lit = row.lit] { return lamp_test_lit() || (lit && lit()); });
}

bool lamp_test_lit() { return emer_dc_powered && annun_ovhd_test == 1; }

bool images_due() { return global_flash_ctr == 0 || global_flash_ctr == 8; }

}  // namespace corvane::overhead
