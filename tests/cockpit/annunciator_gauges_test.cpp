// The lamp gauges as the host serves them, element by element.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace corvane
