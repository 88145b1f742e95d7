// The queue between a key event and the hooks.
#include "host/events.h"

#include <utility>

#include "base/text.h"
#include "host/aircraft.h"
#include "host/failure.h"
#include "host/world.h"
#include "platform/key_events.h"

namespace corvane::host {
namespace {

// Queues key events and hands them to the hooks in the order they were posted. post_key_event
// applies an event at once, except the autopilot toggle, which deliver_key_events applies after
// the hooks have heard of it. Events that a hook posts meanwhile join the same delivery.
constexpr int kMostEventsInARow = 10000;

struct Hook {
    KeyEventCallback callback;
    void* user_data;
};

std::vector<Hook> hooks;
std::vector<SentEvent> queue;
int queued = 0;

}  // namespace

void post_key_event(KeyEvent event, uint32_t value, bool from_pilot) {
    const SentEvent sent{event, static_cast<int32_t>(value), world.tick, from_pilot, ++world.records};
    if (world.recording) sent_events.push_back(sent);
    queue.push_back(sent);
    ++queued;
    if (event != KeyEvent::AutopilotToggle) aircraft::act_on(event, sent.value, from_pilot);
}

void deliver_key_events() {
    if (queued == 0) return;
    int delivered = 0;
    // `queued` is read again each round, so events added by hooks get their turn.
    for (; delivered < queued && delivered < kMostEventsInARow; ++delivered) {
        // A copy, because a hook that posts an event can make the vector move its contents.
        const SentEvent sent = queue[delivered];
        for (size_t i = 0; i < hooks.size(); ++i) hooks[i].callback(sent.event, sent.value, hooks[i].user_data);
        if (sent.event == KeyEvent::AutopilotToggle) aircraft::act_on(sent.event, sent.value, sent.from_pilot);
    }
    const KeyEvent last = queue.back().event;
    queue.clear();
    // More queued than delivered means that the limit ended the loop. The queue is emptied before
    // the throw.
    if (std::exchange(queued, 0) > delivered) {
        throw Failure(format("a key hook answers event %u without end", static_cast<unsigned>(last)));
    }
}

void add_key_hook(KeyEventCallback hook, void* user_data) { hooks.push_back({hook, user_data}); }

void remove_key_hook(KeyEventCallback hook) {
    std::erase_if(hooks, [&](const Hook& other) { return other.callback == hook; });
}

void remove_all_key_hooks() { hooks.clear(); }

}  // namespace corvane::host
