// Whether the pilot is in the cockpit, as the host's view, pause and slew tell.
#pragma once

namespace corvane {

// Reads view, pause and slew from the host. Once a frame.
int UpdateViewState();

}  // namespace corvane
