// Key events: their effect, their way to the modules' hooks, and their record.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host_abi.h"

namespace corvane::host {

struct SentEvent {
    KeyEvent event;
    int32_t value;
    int64_t tick;
    bool from_pilot;
    int64_t order;  // among key events and FSUIPC writes
};

inline std::vector<SentEvent> sent_events;

// Acts at once; the hooks hear of it in deliver_key_events(). The autopilot master alone acts after they have.
void post_key_event(KeyEvent event, uint32_t value, bool from_pilot);
// Call whenever a call into a module has returned.
void deliver_key_events();

void add_key_hook(KeyEventCallback hook, void* user_data);
void remove_key_hook(KeyEventCallback hook);
void remove_all_key_hooks();

}  // namespace corvane::host
