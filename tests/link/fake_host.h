// Just enough of a host for the frame's own routines: it answers token reads and calculator code from tables, keeps
// named variables by name, records the key events that are sent, and answers FSUIPC offsets from a table.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/host_abi.h"

namespace corvane {

class FakeHost : public testing::Test {
protected:
    using Events = std::vector<KeyEvent>;

    static inline std::map<Token, double> tokens;
    static inline std::map<Token, uint32_t> words;  // the flag and BCD tokens, which the host hands over as words
    static inline std::map<std::string, double> calculated;  // calculator code, answered into any slot
    static inline std::map<std::string, double> named;
    static inline std::vector<std::string> registered;
    static inline std::vector<std::string> released;
    static inline std::map<uint32_t, int> link_writes;       // those that a process() has sent
    static inline std::map<uint32_t, uint32_t> link_values;  // what the offsets read
    static inline Events sent;
    static inline bool fsuipc_opens = true;

    FakeHost() {
        tokens.clear();
        words.clear();
        calculated.clear();
        named.clear();
        registered.clear();
        released.clear();
        link_writes.clear();
        link_values.clear();
        sent.clear();
        services_.send_key_event = [](KeyEvent event, uint32_t) { sent.push_back(event); };
        services_.read_token = [](ModuleVar* variable) {
            const auto found = tokens.find(variable->token);
            if (found != tokens.end()) variable->value.number = found->second;
            if (words.contains(variable->token)) variable->value.word = words[variable->token];
        };
        services_.register_named = [](const char* name) -> uint32_t {
            registered.push_back(name);
            return id_of(name);
        };
        services_.unregister_named = [](const char* name) { released.push_back(name); };
        services_.look_up_named = [](const char* name) { return id_of(name); };
        services_.read_named = [](uint32_t id) { return named[names_.at(id)]; };
        services_.write_named = [](uint32_t id, double value) { named[names_.at(id)] = value; };
        services_.evaluate = [](const char* code, double* number, int32_t* integer, const char**) -> int32_t {
            const auto found = calculated.find(code);
            if (found == calculated.end()) return 0;
            if (number) *number = found->second;
            if (integer) *integer = static_cast<int32_t>(found->second);
            return 1;
        };
        services_.look_up_service = [](const char*) -> const void* { return &link_; };
        fsuipc_opens = true;
        link_.open = [](uint32_t) -> int32_t { return fsuipc_opens; };
        drop_requests();
        link_.read = [](uint32_t offset, uint32_t size, void* destination) {
            reads_.push_back({offset, size, destination});
            return 1;
        };
        link_.write = [](uint32_t offset, uint32_t, const void* source) {
            writes_[offset] = *static_cast<const uint8_t*>(source);
            return 1;
        };
        link_.process = [] {
            for (const auto& [offset, value] : writes_) link_writes[offset] = value;
            for (const auto& [offset, size, destination] : reads_) {
                const uint32_t value = link_values[offset];
                std::memcpy(destination, &value, std::min<uint32_t>(size, sizeof value));
            }
            drop_requests();
            return 1;
        };
        link_.close = drop_requests;
        ImportTable.entries[0].services = &services_;
    }

private:
    struct Read {
        uint32_t offset, size;
        void* destination;
    };

    static void drop_requests() {
        reads_.clear();
        writes_.clear();
    }

    static uint32_t id_of(const std::string& name) {
        for (size_t id = 0; id < names_.size(); ++id) {
            if (names_[id] == name) return static_cast<uint32_t>(id);
        }
        names_.push_back(name);
        return static_cast<uint32_t>(names_.size() - 1);
    }

    static inline GaugeServices services_{};
    static inline FsuipcService link_{};
    static inline std::vector<std::string> names_;
    // FSUIPC carries out reads and writes only when asked to process them, and forgets the rest when closed.
    static inline std::vector<Read> reads_;
    static inline std::map<uint32_t, int> writes_;
};

}  // namespace corvane
