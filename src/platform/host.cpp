// Calls through the service table that the host puts into ImportTable.
#include "platform/host.h"

#include <cstdio>
#include <exception>

extern "C" {
// Carries calls from the module to the host through one table of function pointers, and key events
// back. The host finds this exported record and fills in the null pointer; the zero entry ends the
// list. The functions below fetch the pointer anew at each call, so they give their empty results
// until it is set.
[[gnu::visibility("default")]] corvane::ImportRecord ImportTable = {
    {{corvane::kGaugeServicesImport, nullptr}, {0, nullptr}}};
}

namespace corvane {
namespace {

constexpr uint32_t kFsuipcBufferSize = 1024;

// One handler for the module: a later registration replaces the earlier one.
KeyHandler key_handler = nullptr;

const GaugeServices* host() { return ImportTable.entries[0].services; }

void on_key_event(KeyEvent event, uint32_t value, void*) {
    // The cast undoes the one in send_key_event(): -1 travels as 4294967295 and arrives as -1.
    guarded([&] { key_handler(event, static_cast<int>(value)); });
}

ModuleVar token_record(Token token) {
    // Zeroed first, so that without a host the number and word read as 0 and the text as null.
    ModuleVar variable{};
    variable.token = token;
    read_module_var(variable);
    return variable;
}

}  // namespace

bool is_panel_window_visible(int ident) { return host() && host()->is_window_visible(ident); }
int toggle_panel_window(int ident) { return host() ? host()->toggle_window(ident) : 0; }

void send_key_event(KeyEvent event, int value) {
    if (host()) host()->send_key_event(event, static_cast<uint32_t>(value));
}

void register_key_handler(KeyHandler handler) {
    // Set before the host learns of on_key_event(), which calls it without a null check.
    key_handler = handler;
    if (host()) host()->register_key_handler(on_key_event, nullptr);
}

void unregister_key_handler() {
    if (host()) host()->unregister_key_handler(on_key_event);
}

void read_module_var(ModuleVar& variable) {
    if (host()) host()->read_token(&variable);
}

// The value is a union, so the caller must pick the reader that fits the token: number, word or
// text.
double read_token(Token token) { return token_record(token).value.number; }
uint32_t read_token_word(Token token) { return token_record(token).value.word; }

std::string read_token_text(Token token) {
    const char* text = token_record(token).value.text;
    // The copy lets the caller keep the text whatever the host does with its own.
    return text ? text : "";
}

void publish_module_var(const char* name, uint32_t type, void* address) {
    if (host()) host()->publish_variable(name, type, address);
}

void bind_module_var(ModuleVar& variable, const char* name) {
    if (host()) host()->bind_variable(&variable, name);
}

uint32_t register_named_var(const char* name) { return host() ? host()->register_named(name) : 0; }

void unregister_named_var(const char* name) {
    if (host()) host()->unregister_named(name);
}

// The id selects the other overload. Looking up a new name creates the variable, so even a read
// can do that.
double read_named_var(const char* name) { return host() ? read_named_var(host()->look_up_named(name)) : 0; }

void write_named_var(const char* name, double value) {
    if (host()) write_named_var(host()->look_up_named(name), value);
}

double read_named_var(uint32_t id) { return host() ? host()->read_named(id) : 0; }

void write_named_var(uint32_t id, double value) {
    if (host()) host()->write_named(id, value);
}

double evaluate_number(const char* code) {
    double number = 0;
    // Only the wanted place is passed; the host skips null ones. The 0 stands if nothing is
    // written.
    if (host()) host()->evaluate(code, &number, nullptr, nullptr);
    return number;
}

int evaluate_integer(const char* code) {
    int32_t integer = 0;
    if (host()) host()->evaluate(code, nullptr, &integer, nullptr);
    return integer;
}

std::string evaluate_text(const char* code) {
    const char* text = nullptr;
    if (host()) host()->evaluate(code, nullptr, nullptr, &text);
    return text ? text : "";
}

void run_default_gauge_routine(int routine, Element* elements) {
    // `routine` is used as an index unchecked and must be from 0 to kGaugeRoutineCount - 1.
    if (host()) host()->default_routines[routine](elements);
}

const void* look_up_service(const char* name) { return host() ? host()->look_up_service(name) : nullptr; }

void report_caught_exception() noexcept {
    const char* what = "unknown exception";
    try {
        // Rethrows the exception being handled to learn its type; with none in flight this would
        // end the program.
        throw;
    } catch (const std::exception& exception) {
        what = exception.what();  // alive until the caller's catch block ends
    } catch (...) {
    }
    if (const auto* environment = host_service<StandInEnvironment>()) {
        environment->report_fault(what);
    } else {
        std::fprintf(stderr, "Corvane: %s\n", what);
    }
}

FsuipcLink::FsuipcLink() : service_(host_service<FsuipcService>()) {
    // A null service_ marks a link that did not open: reads, writes and process() then return
    // false, and the destructor does not close it.
    if (service_ && !service_->open(kFsuipcBufferSize)) service_ = nullptr;
}

FsuipcLink::~FsuipcLink() {
    if (service_) service_->close();
}

}  // namespace corvane
