// The frame count, the user's folder, the failure switches and the faults that the modules report.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host_abi.h"

namespace corvane::host {

// Each is true while that part of the host is made to fail.
struct FailureSwitches {
    bool fsuipc, fsuipc_open, fsuipc_process;
    bool sound, sound_device, sound_buffer;
    bool simconnect, simconnect_open;
    bool traffic, traffic_interface;
    bool gps;
};

struct World {
    int64_t tick = 0;
    std::string app_data_folder;
    FailureSwitches failing{};
    std::vector<std::string> faults;
    bool faults_allowed = false;
    bool recording = true;  // of key events, FSUIPC writes, sounds and drawing
    int64_t records = 0;    // key events and FSUIPC writes so far, which puts the two in one order
};

inline World world;

extern const GaugeServices kGaugeServices;

// Throws Failure when a module has reported a fault.
void check_faults();

}  // namespace corvane::host
