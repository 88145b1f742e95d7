// The FSUIPC link, and the record of what was written through it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host_abi.h"

namespace corvane::host {

struct OffsetWrite {
    uint32_t offset, size;
    uint64_t value;  // the first eight bytes
    int64_t tick;
    int64_t order;  // among key events and FSUIPC writes
};

inline std::vector<OffsetWrite> offset_writes;

extern const FsuipcService kFsuipc;

}  // namespace corvane::host
