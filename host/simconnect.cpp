// Connections and their subscriptions.
#include "host/simconnect.h"

#include <algorithm>
#include <list>
#include <optional>
#include <string>
#include <utility>

#include "host/aircraft.h"
#include "host/events.h"
#include "host/world.h"

namespace corvane::host {
namespace {

// Holds the connected clients and passes them simulated system events through the procedure each
// has set. A connection handle is the address of its Client in the list, and a subscription
// remembers the value it last sent. Closing only marks a client, so its handle stays valid until
// drop_simconnect_clients frees the whole list.
constexpr uint32_t kPauseOffset = 0x0264;

struct Subscription {
    uint32_t client_event;
    std::string system_event;
    // Empty until the first send, so that a first value of 0 still counts as new.
    std::optional<uint32_t> last_sent;
};

struct Client {
    void (*procedure)(const SimMessage*) = nullptr;
    bool greeted = false, closed = false;
    std::list<Subscription> subscriptions;
};

// A list, because handles point at its elements and a procedure may open or subscribe during a
// dispatch. Appending moves nothing and keeps the loops' iterators valid.
std::list<Client> clients;

Client& client_of(void* connection) { return *static_cast<Client*>(connection); }

std::optional<uint32_t> present_value(const std::string& system_event) {
    if (system_event == "Sound") return system_sound;
    if (system_event == "Pause") return is_paused();
    if (system_event == "View") return system_view;
    return std::nullopt;
}

void subscribe(void* connection, uint32_t client_event, const char* system_event) {
    std::list<Subscription>& subscriptions = client_of(connection).subscriptions;
    // The first subscription under a client event wins, even if the second names another system
    // event.
    if (std::ranges::count(subscriptions, client_event, &Subscription::client_event)) return;
    subscriptions.push_back({client_event, system_event});
}

void transmit(void*, uint32_t, uint32_t client_event, uint32_t data, uint32_t, uint32_t) {
    if (world.recording) transmitted_events.push_back({client_event, data});
}

void tell(const Client& client, const SimMessage& message) {
    // Checked for each message, since the procedure may close its own connection halfway through a
    // dispatch.
    if (client.closed) return;
    client.procedure(&message);
    deliver_key_events();
}

}  // namespace

const SimConnectService kSimConnect = {
    .open = [](const char*) -> void* { return world.failing.simconnect_open ? nullptr : &clients.emplace_back(); },
    .set_dispatch = [](void* connection,
                       void (*procedure)(const SimMessage*)) { client_of(connection).procedure = procedure; },
    .subscribe = subscribe,
    .transmit = transmit,
    .close = [](void* connection) { client_of(connection).closed = true; },
};

bool is_paused() {
    uint8_t bytes[2] = {};
    aircraft::read_offset(kPauseOffset, bytes);
    return bytes[0] != 0;
}

int simconnect_client_count() { return std::ranges::count(clients, false, &Client::closed); }

void dispatch_simconnect_messages() {
    for (Client& client : clients) {
        // Not marked as greeted yet, so the open message waits until a procedure is set.
        if (!client.procedure) continue;
        if (!std::exchange(client.greeted, true)) tell(client, {SimMessageKind::Open});
        for (Subscription& subscription : client.subscriptions) {
            const std::optional<uint32_t> value = present_value(subscription.system_event);
            // Stores the new value and compares the old one. With View at 2, the first pass sends
            // 2 and the next sends nothing. An event name without a value is empty on both sides
            // and stops here, so the dereference below always has a value.
            if (value == std::exchange(subscription.last_sent, value)) continue;
            tell(client, {SimMessageKind::Event, subscription.client_event, *value});
        }
    }
}

void drop_simconnect_clients() { clients.clear(); }

}  // namespace corvane::host
