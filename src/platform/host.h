// The host's gauge services as plain functions. Without a host, reads give 0 and writes go nowhere.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host_abi.h"
#include "platform/key_events.h"
#include "platform/tokens.h"

extern "C" corvane::ImportRecord ImportTable;

namespace corvane {

bool is_panel_window_visible(int ident);
int toggle_panel_window(int ident);

void send_key_event(KeyEvent event, int value = 0);
using KeyHandler = void (*)(KeyEvent event, int value);
void register_key_handler(KeyHandler handler);
void unregister_key_handler();

void read_module_var(ModuleVar& variable);
double read_token(Token token);
uint32_t read_token_word(Token token);
std::string read_token_text(Token token);

void publish_module_var(const char* name, uint32_t type, void* address);
void bind_module_var(ModuleVar& variable, const char* name);

uint32_t register_named_var(const char* name);
void unregister_named_var(const char* name);
// By name, the id is looked up at every access, which keeps it right across a disconnect.
double read_named_var(const char* name);
void write_named_var(const char* name, double value);
double read_named_var(uint32_t id);
void write_named_var(uint32_t id, double value);

double evaluate_number(const char* code);
int evaluate_integer(const char* code);
std::string evaluate_text(const char* code);

void run_default_gauge_routine(int routine, Element* elements);

const void* look_up_service(const char* name);
template <typename Service>
const Service* host_service() {
    return static_cast<const Service*>(look_up_service(Service::kName));
}

// Call only from a catch block.
void report_caught_exception() noexcept;

// Every entry from the host runs inside this, so that no exception crosses into it.
template <typename Body>
void guarded(const Body& body) noexcept {
    try {
        body();
    } catch (...) {
        report_caught_exception();
    }
}

// One conversation with FSUIPC: opened on construction, closed on destruction. False when it did not open.
class FsuipcLink {
public:
    FsuipcLink();
    ~FsuipcLink();
    FsuipcLink(const FsuipcLink&) = delete;
    FsuipcLink& operator=(const FsuipcLink&) = delete;

    explicit operator bool() const { return service_ != nullptr; }

    // The type gives the width. `destination` is filled by process().
    template <typename Integer>
    bool read(uint32_t offset, Integer& destination) {
        return service_ && service_->read(offset, sizeof destination, &destination);
    }
    template <typename Integer>
    bool write(uint32_t offset, Integer value) {
        return service_ && service_->write(offset, sizeof value, &value);
    }
    bool process() { return service_ && service_->process(); }

private:
    const FsuipcService* service_;
};

}  // namespace corvane
