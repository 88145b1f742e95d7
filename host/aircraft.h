// The stand-in's aircraft. It follows key events and holds every value in the simulator's raw units; it knows nothing
// of routes or of the modules.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/host_abi.h"

namespace corvane::host::aircraft {

inline constexpr int kTicksPerSecond = 18;

// Parked, cold and dark.
void reset();
// Advances the clock and, unless frozen or paused, everything that moves, by one tick.
void step();

// Acts at once. An event from the scripted pilot can be blocked by a controls lock; one from a module cannot.
void act_on(KeyEvent event, int32_t value, bool from_pilot);

// Fills the record's value; leaves it alone for a token that the aircraft does not have.
void read_token(ModuleVar& variable);
// Holds a token at a raw value until it is released. False for a token that the aircraft does not have.
bool pin_token(Token token, double raw);
bool release_token(Token token);

// The simulation variables of calculator code. Names and units are in upper case.
std::optional<double> read_variable(std::string_view name, int index, std::string_view unit);
const char* read_text_variable(std::string_view name);  // null when there is none

// State by name, in ordinary units. False or nothing for an unknown name; false also for a read-only state or a value
// outside its limits. "title", "date" (2026-06-15) and "time" (12:00:00) can only be set.
bool set_state(std::string_view name, std::string_view value);
std::optional<double> state(std::string_view name);

// The script commands that only concern the aircraft and its surroundings: placing it, stations, the GPS plan.
bool has_command(std::string_view name);
// Returns what is wrong, or an empty text.
std::string run_command(std::span<const std::string> words);

// FSUIPC offsets.
void read_offset(uint32_t offset, std::span<uint8_t> bytes);
void write_offset(uint32_t offset, std::span<const uint8_t> bytes);

// At a fixed address.
GpsData& gps_data();

}  // namespace corvane::host::aircraft
