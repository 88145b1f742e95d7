// What must hold of both routes and the hold list whatever the crew does; the stand-in host asks after each frame.
#pragma once

#include <string>

namespace corvane {

// The first broken rule, in words; empty while all hold.
std::string BrokenRouteRule();

}  // namespace corvane
