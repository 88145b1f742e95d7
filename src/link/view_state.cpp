// Whether the pilot is in the cockpit: view, pause and slew, which only the FSUIPC link tells.
#include "link/view_state.h"

#include "link/config.h"
#include "link/state.h"
#include "platform/host.h"

namespace corvane {
namespace {

// Reads four host values through FSUIPC in one exchange and turns them into the view globals.
// follow_view() keeps outside_cockpit as a two-way state, and the view kind is then passed on
// through the named variable "fview".
constexpr uint32_t kViewKindOffset = 0x8320;
constexpr uint32_t kPauseOffset = 0x0264;
constexpr uint32_t kCockpitActiveOffset = 0x0B24;
constexpr uint32_t kSlewOffset = 0x05DC;
constexpr int kLastInsideView = 2;

struct HostView {
    uint8_t kind = 0;
    uint16_t pause = 0, active = 0, slew = 0;
};

bool read_host_view(HostView& view) {
    FsuipcLink link;
    link.read(kViewKindOffset, view.kind);
    link.read(kPauseOffset, view.pause);
    link.read(kCockpitActiveOffset, view.active);
    link.read(kSlewOffset, view.slew);
    return link.process();
}

// Values other than 0 and 1 leave things as they are.
void follow_view(const HostView& view) {
    const bool inside = view.kind <= kLastInsideView;
    if (outside_cockpit == 0) {
        // One sign is enough to leave the cockpit, but coming back needs all four conditions at
        // once.
        if (!inside || view.pause == 1 || view.active == 0 || view.slew == 1) outside_cockpit = 1;
    } else if (inside && view.pause == 0 && view.active == 1 && view.slew == 0) {
        outside_cockpit = 0;
        // Reached only on the change back inside, so the request is made once per return, also
        // after a pause.
        if (PlayCoolingSounds == 1) cooling_sound_request = 1;
    }
    if (view.pause <= 1) pause_latch = view.pause;
    if (view.slew <= 1) slew_latch = view.slew;
}

}  // namespace

int UpdateViewState() {
    // Set first, so that a failed read leaves -1 while view_mode and the latches keep their last
    // values.
    sim_active = -1;
    HostView view;
    if (!read_host_view(view)) return 0;
    view_mode = view.kind;
    sim_active = view.active;
    follow_view(view);
    if (read_named_var("fview") != view_mode) write_named_var("fview", view_mode);
    return 0;
}

}  // namespace corvane
