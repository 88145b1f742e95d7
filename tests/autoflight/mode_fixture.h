// A host that only records what the mode logic sends, and an aircraft in level flight at 5000 ft and 220 kt.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "autoflight/modes.h"
#include "autoflight/state.h"
#include "cockpit/state.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/state.h"
#include "platform/host.h"

namespace corvane::mode_test {

using enum KeyEvent;

// The implicit constructor lets a bare KeyEvent stand in an expected list. It then means value 0,
// and the comparison checks that value too.
struct Event {
    KeyEvent id;
    int value;
    Event(KeyEvent event, int with = 0) : id(event), value(with) {}
    bool operator==(const Event&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Event& event) {
        return out << static_cast<uint32_t>(event.id) << "(" << event.value << ")";
    }
};
using Events = std::vector<Event>;
using Bytes = std::vector<std::pair<uint32_t, int>>;  // offset and value

// These recorders are globals because the host callbacks are plain functions without captures.
// SetUp does not empty them.
inline Events sent;
inline Bytes written;
inline bool link_up = true;
inline std::map<Token, double> host_tokens;
inline std::map<Token, uint32_t> host_words;
inline std::vector<std::pair<std::string, double>> variables;

// Returns what was recorded since the last take and leaves the list empty, so a test can check one
// step at a time; was_sent() below only looks.
inline Events take_events() { return std::exchange(sent, {}); }
inline Bytes take_bytes() { return std::exchange(written, {}); }
inline bool was_sent(Event event) { return std::ranges::count(sent, event) > 0; }

// A variable that nothing has written is a failure.
inline double variable(const std::string& name) {
    for (const auto& [known, value] : variables)
        if (known == name) return value;
    // Looking a name up already enters it with 0, so only a name never looked up fails here. The
    // failure is not fatal, and the test goes on with -1.
    ADD_FAILURE() << name << " was never written";
    return -1;
}

// Sets the host's token and the sampled copy together, so code reading either one sees the same
// state.
inline void set_autopilot(int on) { host_tokens[Token::ApMaster] = ap_master_sampled = on; }

class Autoflight : public testing::Test {
protected:
    void SetUp() override {
        // link_up is read at each open, so a test can drop the link midway.
        link_.open = [](uint32_t) -> int32_t { return link_up; };
        link_.write = [](uint32_t offset, uint32_t size, const void* source) -> int32_t {
            // Only the first byte is recorded, so a wider write has to fail here rather than lose
            // its rest unseen.
            EXPECT_EQ(size, 1u);
            written.emplace_back(offset, *static_cast<const uint8_t*>(source));
            return 1;
        };
        link_.process = []() -> int32_t { return 1; };
        link_.close = [] {};
        host_.look_up_service = [](const char* name) -> const void* {
            return std::string(name) == FsuipcService::kName ? &link_ : nullptr;
        };
        host_.send_key_event = [](KeyEvent event, uint32_t value) {
            sent.emplace_back(event, static_cast<int>(value));
        };
        host_.read_token = [](ModuleVar* read) {
            // A token that no test has set is created here and reads 0; one listed in host_words
            // gets its word afterwards.
            read->value.number = host_tokens[read->token];
            if (host_words.contains(read->token)) read->value.word = host_words[read->token];
        };
        host_.evaluate = [](const char*, double*, int32_t*, const char**) -> int32_t { return 1; };
        // The id is the index into variables. Unknown names are appended and none is removed, so
        // an id stays valid; read_named and write_named use it unchecked.
        host_.look_up_named = [](const char* name) -> uint32_t {
            for (uint32_t id = 0; id < variables.size(); ++id)
                if (variables[id].first == name) return id;
            variables.emplace_back(name, 0);
            return variables.size() - 1;
        };
        host_.read_named = [](uint32_t id) { return variables[id].second; };
        host_.write_named = [](uint32_t id, double value) { variables[id].second = value; };
        ImportTable.entries[0].services = &host_;

        fms_last_tick = 0;  // the executive has had its run of this tick
        // Equal altitudes leave no climb or descent pending, so a test creates one by moving a
        // single value.
        indicated_altitude = ra_ft_sampled = alt_selected_sampled = alt_window_val = 5000;
        aircraft::ias = 220;
        aircraft::hdg = 90;
    }

private:
    // Static, because the callbacks have no captures and ImportTable keeps its pointer after the
    // fixture object of a test is gone.
    static inline GaugeServices host_{};
    static inline FsuipcService link_{};
};

}  // namespace corvane::mode_test
