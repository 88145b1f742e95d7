// Queues reads and writes, and carries them out in their order.
#include "host/fsuipc.h"

#include <algorithm>
#include <cstring>

#include "host/aircraft.h"
#include "host/world.h"

namespace corvane::host {
namespace {

// Holds a module's reads and writes until it asks for them to be processed. enqueue gives each
// request its place in the transfer buffer, and process_requests carries them out in order and
// empties the queue, so a link must be open first and each round starts anew.
struct Request {
    uint32_t offset, size;
    uint8_t* destination;  // null for a write
    size_t position;       // of its bytes in the transfer buffer
};

bool is_open = false;
size_t capacity = 0;
std::vector<Request> requests;
std::vector<uint8_t> transfer_buffer;

void drop_requests() {
    requests.clear();
    transfer_buffer.clear();
}

bool enqueue(uint32_t offset, uint32_t size, void* destination, const void* source) {
    const size_t position = transfer_buffer.size();
    // Reads take up room as well: with 96 of 100 bytes used, a request for 8 is refused.
    if (!is_open || position + size > capacity) return false;
    requests.push_back({offset, size, static_cast<uint8_t*>(destination), position});
    transfer_buffer.resize(position + size);
    // A write's bytes are taken now, while a read fills its destination only during processing, so
    // that memory must last until then.
    if (source) std::copy_n(static_cast<const uint8_t*>(source), size, transfer_buffer.data() + position);
    return true;
}

void carry_out(const Request& request) {
    if (request.destination) return aircraft::read_offset(request.offset, {request.destination, request.size});
    const uint8_t* bytes = transfer_buffer.data() + request.position;
    aircraft::write_offset(request.offset, {bytes, request.size});
    uint64_t value = 0;
    // A write shorter than eight bytes leaves the rest of the value 0.
    std::memcpy(&value, bytes, std::min<size_t>(request.size, sizeof value));
    if (world.recording) offset_writes.push_back({request.offset, request.size, value, world.tick, ++world.records});
}

int32_t open_link(uint32_t buffer_size) {
    if (is_open || world.failing.fsuipc_open) return 0;
    capacity = buffer_size;
    is_open = true;
    return 1;
}

int32_t process_requests() {
    const bool works = is_open && !world.failing.fsuipc_process;
    if (works) std::ranges::for_each(requests, carry_out);
    // Also after a failure, so that no request lingers into the next round.
    drop_requests();
    return works;
}

void close_link() {
    drop_requests();
    is_open = false;
}

}  // namespace

const FsuipcService kFsuipc = {
    .open = open_link,
    .read = [](uint32_t offset, uint32_t size, void* to) -> int32_t { return enqueue(offset, size, to, nullptr); },
    .write = [](uint32_t offset, uint32_t size, const void* from) -> int32_t {
        return enqueue(offset, size, nullptr, from);
    },
    .process = process_requests,
    .close = close_link,
};

}  // namespace corvane::host
