// The lamp gauges as the host serves them, element by element.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <utility>

#include "autoflight/state.h"
#include "link/gauges.h"
#include "link/util.h"

namespace corvane {
namespace {

// The CAT 3 and AUTOLAND lamps (elements 7 and 8) light from below 1500 ft on; the third lamp beside them (9) belongs
// to the lamp test alone.
TEST(FlightAnnunciators, AutolandLampsLightFromTheApproachOn) {
    GaugeHeader& gauge = *make_linkage(nullptr, nullptr, {fltannuns_gauge}).gauges[0];
    const auto shown = [&](int element) {
        return !(NthListElement(gauge.elements, element)->image_flags & kImageHidden);
    };
    for (const auto& [mode, lit] :
         {std::pair{kAutolandArmed, false}, {kAutolandApproach, true}, {kAutolandFlare, true}}) {
        autoland_mode = mode;
        gauge.callback(&gauge, GaugeService::PreUpdate, 0);
        EXPECT_EQ(shown(7), lit) << mode;
        EXPECT_EQ(shown(8), lit) << mode;
        EXPECT_FALSE(shown(9)) << mode;
    }
}

// The 76 lamps of the warning panel lie row by row, each in a place of its own on the panel.
TEST(WarningPanel, EachLampHasItsOwnPlace) {
    const GaugeDef panel = annunciator_gauge();
    std::set<std::tuple<int, int>> corners;
    for (int element = 1; element <= 76; ++element) {
        const Box box = panel.elements.at(element).record.box;
        EXPECT_TRUE(corners.emplace(box.x, box.y).second) << element;
        EXPECT_LE(box.x + box.width, panel.size.width) << element;
        EXPECT_LE(box.y + box.height, panel.size.height) << element;
    }
}

}  // namespace
}  // namespace corvane
