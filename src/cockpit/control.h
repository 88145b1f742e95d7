// What all control handlers and panel gauges share. A handler moves its global, sends what the host must act on, and
// ends with publish_control(), whether or not the control has moved.
#pragma once

#include <initializer_list>

#include "link/controls.h"
#include "platform/gauge.h"
#include "platform/key_events.h"
#include "sound/state.h"

namespace corvane {

// kLeftClick and kRightClick are in link/controls.h.
using ClickHandler = void (*)(int click);

// 0 becomes 1, anything else 0.
void toggle_position(int& position);
// Left goes up through `first` to `last` and round again, right goes down. Any other position or click stays.
void turn_rotary(int& position, int click, int first = 0, int last = 2);
// Left subtracts one, right adds one, within the stops. Any other click changes nothing.
void turn_bounded(int& position, int click, int lowest, int highest);
// One step along a dial whose positions are listed from left to right. Stays at the ends and off the dial.
// True when it has moved.
bool turn_dial(int& position, int click, std::initializer_list<int> dial);

// For a host state that has only a toggle event: sends it when the host differs from the switch.
void align_host(int position, double host_state, KeyEvent toggle);

// Writes the control's named variable and asks for its sound.
void publish_control(const char* name, double position, PanelSoundCode sound);
// A whole handler for a plain two-position switch.
void toggle_control(const char* name, int& position, PanelSoundCode sound);

// The rules keep a reference to the global and read it each time.
ShowRule at_position(const int& position, int value);
// The lamp's state is 1 and the panels have power.
ShowRule powered_lamp(const int& lamp);
// The lighting variable is non-zero and the panels have power.
ShowRule backlit_by(const char* lighting_variable);

// The callback of a gauge that only applies its show rules, on one service.
std::function<void(GaugeHeader&, GaugeService)> show_rules_on(GaugeService service);

}  // namespace corvane
