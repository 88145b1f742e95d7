// Keeps the cockpit in step with what the pilot does through the host's own keys and controls.
#pragma once

#include "platform/key_events.h"

namespace corvane {

// The host calls it for every key event, the module's own too.
void KeyEventHandler(KeyEvent event, int value);

}  // namespace corvane
