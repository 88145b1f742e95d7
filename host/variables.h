// Named variables, the variables that modules publish, and calculator code.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host_abi.h"

namespace corvane::host {

struct NamedVariable {
    std::string name;
    double value = 0;
    bool registered = false;
};

// The id of a variable is its index + 1. None is ever removed.
std::deque<NamedVariable>& named_variables();
// Null when nobody has used the name. Case does not matter.
NamedVariable* find_named(std::string_view name);

uint32_t look_up_named(const char* name);
uint32_t register_named(const char* name);
void unregister_named(const char* name);
double read_named(uint32_t id);
void write_named(uint32_t id, double value);

void publish_variable(const char* name, void* address);
void* published_address(const char* name);
// A record among a module's globals stays bound: it follows when the variable is published or withdrawn later.
void bind_variable(ModuleVar* variable, const char* name);
// For when the modules are gone.
void forget_published_variables();

// Returns 0 for code that it does not understand.
int32_t evaluate(const char* code, double* number, int32_t* integer, const char** text);

}  // namespace corvane::host
