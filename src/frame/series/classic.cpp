// Linkage and gauge table of the classic series.
#include "platform/gauge.h"

extern "C" {
[[gnu::visibility("default")]] corvane::LinkageRecord Linkage = corvane::make_linkage([] {}, [] {}, {});
}
