// Linkage and gauge table of the later series.
#include "platform/gauge.h"

extern "C" {
[[gnu::visibility("default")]] corvane::LinkageRecord Linkage = corvane::make_linkage([] {}, [] {}, {});
}
