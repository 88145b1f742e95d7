// Linked into the builds without the crash reporter.
#include "platform/system.h"

namespace corvane {

void start_crash_reporter() {}

}  // namespace corvane
