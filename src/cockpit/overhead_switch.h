// The kinds of switch that the overhead panels are made of.
#pragma once

#include "cockpit/control.h"
#include "cockpit/state.h"

namespace corvane::overhead {

inline constexpr int kSignChimeDelayFrames = 9;

inline void publish_switch(const char* name, int position) {
    publish_control(name, position, PanelSoundCode::ToggleClick);
}

inline void two_way_switch(const char* name, int& position) {
    toggle_control(name, position, PanelSoundCode::ToggleClick);
}

inline void three_way_switch(const char* name, int& position, int click) {
    turn_rotary(position, click);
    publish_switch(name, position);
}

// Below battery power the counter keeps its value, so no new valve travel begins.
inline void start_valve_if_powered(int& transit) {
    if (power_source >= kPowerBattery) transit = kValveTransitFrames;
}

// The lever moves with or without power, and only the valve travel depends on it. The travel
// starts in the same way for opening and for closing.
inline void valve_switch(const char* name, int& position, int& transit) {
    start_valve_if_powered(transit);
    two_way_switch(name, position);
}

}  // namespace corvane::overhead
