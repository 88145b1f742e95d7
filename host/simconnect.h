// The SimConnect stand-in: it tells its clients of the Sound, Pause and View system events.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host_abi.h"

namespace corvane::host {

struct TransmittedEvent {
    uint32_t client_event, data;
};

inline uint32_t system_sound = 1;
inline uint32_t system_view = 2;  // the virtual cockpit
inline std::vector<TransmittedEvent> transmitted_events;

extern const SimConnectService kSimConnect;

bool is_paused();
int simconnect_client_count();
// Once a frame: "open" to a new client, then each subscribed value that the client has not had yet.
void dispatch_simconnect_messages();
void drop_simconnect_clients();

}  // namespace corvane::host
