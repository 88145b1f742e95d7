// Where the pilot's files lie.
#pragma once

#include <string>
#include <string_view>

#include "link/state.h"

namespace corvane {

// Both end in "\".
inline std::string flight_plan_folder() { return base_folder + "\\Tessivar\\flightplans\\"; }
inline std::string panel_state_folder() { return base_folder + "\\Tessivar\\PanelStates\\KV317\\"; }

// Names to save under are typed, or made of idents read from files, and must not lead out of their folder.
inline bool is_plain_file_name(std::string_view name) { return name.find_first_of("/\\:") == name.npos; }

}  // namespace corvane
