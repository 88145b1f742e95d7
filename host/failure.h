// The two ways in which a scenario ends early.
#pragma once

#include <stdexcept>

namespace corvane::host {

// A bad line, an unknown name or an expectation that does not hold. Never thrown through a module's code.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The scenario needs something that this system cannot observe.
struct Skipped : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace corvane::host
