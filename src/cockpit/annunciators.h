// The steps of the lamp pass, and the three ways in which a lamp reaches its named variable.
#pragma once

#include "cockpit/state.h"
#include "platform/host.h"

namespace corvane::lamps {

struct Lamp {
    const char* name;
    int& state;
};

inline void write_every_pass(const Lamp& lamp, int value) {
    lamp.state = value;
    write_named_var(lamp.name, value);
}

inline void write_on_change(const Lamp& lamp, bool lit) {
    if (lamp.state != int{lit}) write_every_pass(lamp, lit);
}

// And once more as it goes out.
inline void write_while_lit(const Lamp& lamp, bool lit) {
    if (lit || lamp.state) write_every_pass(lamp, lit);
}

inline bool panel_power() { return power_source >= kPowerBattery; }
// The half of each second in which the attention getters shine.
bool flash_on();

// The intake-low and engine anti-ice valve lamps, each written by `write`. The lower overhead panel keeps them as
// well, as they change; whichever runs first changes them.
void light_engine_ice_lamps(void (*write)(const Lamp& lamp, bool lit));

// In the order of the pass: the warning system gathers the system lamps into its groups.
void light_system_lamps();
void light_flight_lamps();
void run_warning_system();
void light_status_lamps();

}  // namespace corvane::lamps
