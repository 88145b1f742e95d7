#include "cockpit/radio_controls.h"

#include <gtest/gtest.h>

#include "cockpit/instrument_state.h"
#include "frame/state.h"

namespace corvane {
namespace {

TEST(TcasRange, StepsWithinItsSeriesAndRecoversFromTheOthers) {
    const struct {
        int classic;
        double from, raised, lowered;
    } cases[] = {{0, 10, 20, 10}, {0, 20, 40, 10}, {0, 40, 40, 20}, {0, 5, 10, 10},
                 {1, 3, 5, 3},    {1, 5, 10, 3},   {1, 10, 10, 5},  {1, 40, 40, 3}};
    for (const auto& c : cases) {
        classic_series = c.classic;
        vsi_tcas_rng = c.from;
        tcas_rng_incr_click();
        EXPECT_EQ(vsi_tcas_rng, c.raised) << c.classic << " " << c.from;
        vsi_tcas_rng = c.from;
        tcas_rng_decr_click();
        EXPECT_EQ(vsi_tcas_rng, c.lowered) << c.classic << " " << c.from;
    }
}

}  // namespace
}  // namespace corvane
