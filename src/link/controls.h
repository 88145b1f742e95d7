// The click codes that every control handler takes, and the one handler that the options turn.
#pragma once

namespace corvane {

// Left is also down or less, right up or more. The 3D cockpit can send any other number.
inline constexpr int kLeftClick = 1, kRightClick = 2;

// The radio panel's TCAS knob, which the panel defines; the option "Tcas" turns it once.
void tcas_knob_click(int click);

}  // namespace corvane
