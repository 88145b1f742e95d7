// Other aircraft, which fly straight on, and the service through which a module sees them.
#pragma once

#include <string>
#include <vector>

#include "host/geo.h"
#include "platform/host_abi.h"

namespace corvane::host {

struct OtherAircraft {
    std::string id;
    Position position;
    double altitude = 0;        // ft
    double heading = 0;         // true
    double speed = 0;           // kt
    double vertical_speed = 0;  // ft/min
    std::string model = "JET";
    bool engine_running = true;
    std::string failing_property;  // its reads fail
    bool just_placed = true;       // the next frame sees it where the script put it, and moves it from then on
};

struct Traffic {
    std::vector<OtherAircraft> others;  // in the order added
    bool nearest_first = true;          // how the service lists them
    bool special_mode = false;
    bool lists_nothing = false;  // not even the own aircraft
};

inline Traffic traffic;

extern const TrafficService kTrafficService;

OtherAircraft own_aircraft();
void move_traffic();

}  // namespace corvane::host
