// Whether the pilot is in the cockpit, from the view, pause and slew that the FSUIPC link reads.
#include "link/view_state.h"

#include "link/config.h"
#include "link/fake_host.h"
#include "link/state.h"

namespace corvane {
namespace {

class ViewState : public FakeHost {
protected:
    static void host_reads(uint32_t view, uint32_t pause, uint32_t active, uint32_t slew) {
        link_values = {{0x8320, view}, {0x0264, pause}, {0x0B24, active}, {0x05DC, slew}};
    }
};

// Inside means a view kind of 2 or less, no pause, the cockpit active and no slew. Leaving takes any one of them;
// coming back takes all four exactly, and asks for the cooling sounds.
TEST_F(ViewState, OutsideAndBackIn) {
    const struct {
        int outside_before;
        uint32_t view, pause, active, slew;
        int outside, cooling;
    } cases[] = {
        {0, 2, 0, 1, 0, 0, 0}, {0, 3, 0, 1, 0, 1, 0}, {0, 1, 1, 1, 0, 1, 0}, {0, 1, 0, 0, 0, 1, 0},
        {0, 1, 0, 1, 1, 1, 0}, {1, 2, 0, 1, 0, 0, 1}, {1, 3, 0, 1, 0, 1, 0}, {1, 1, 2, 1, 0, 1, 0},
        {1, 1, 0, 2, 0, 1, 0}, {1, 1, 0, 1, 2, 1, 0},
    };
    PlayCoolingSounds = 1;
    for (const auto& [outside_before, view, pause, active, slew, outside, cooling] : cases) {
        SCOPED_TRACE(testing::Message() << outside_before << ": " << view << pause << active << slew);
        outside_cockpit = outside_before, cooling_sound_request = 0;
        host_reads(view, pause, active, slew);
        EXPECT_EQ(UpdateViewState(), 0);
        EXPECT_EQ(outside_cockpit, outside);
        EXPECT_EQ(cooling_sound_request, cooling);
        EXPECT_EQ(view_mode, static_cast<int>(view));
        EXPECT_EQ(sim_active, static_cast<int>(active));
        EXPECT_EQ(named["fview"], view);
    }
    outside_cockpit = 1, PlayCoolingSounds = 0;
    host_reads(1, 0, 1, 0);
    UpdateViewState();
    EXPECT_EQ(cooling_sound_request, 0) << "not with the cooling sounds off";
}

TEST_F(ViewState, PauseAndSlewAreLatchedAtZeroAndOne) {
    host_reads(1, 1, 1, 1);
    UpdateViewState();
    EXPECT_EQ(pause_latch, 1);
    EXPECT_EQ(slew_latch, 1);
    host_reads(1, 2, 1, 2);
    UpdateViewState();
    EXPECT_EQ(pause_latch, 1) << "other values leave them";
    EXPECT_EQ(slew_latch, 1);
    host_reads(1, 0, 1, 0);
    UpdateViewState();
    EXPECT_EQ(pause_latch, 0);
    EXPECT_EQ(slew_latch, 0);
}

TEST_F(ViewState, WithoutTheLinkNothingChanges) {
    fsuipc_opens = false;
    outside_cockpit = 1, pause_latch = 1, view_mode = 3, sim_active = 1;  // as the last read left them
    named["fview"] = 3;
    host_reads(1, 0, 1, 0);
    EXPECT_EQ(UpdateViewState(), 0);
    EXPECT_EQ(sim_active, -1);
    EXPECT_EQ(outside_cockpit, 1);
    EXPECT_EQ(pause_latch, 1);
    EXPECT_EQ(named["fview"], 3);
}

}  // namespace
}  // namespace corvane
