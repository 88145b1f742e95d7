// Panel configurations: which gauges of which modules stand in which window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane::host {

struct Window {
    uint32_t ident;
    std::string name;
    bool visible;
};

struct Placement {
    std::string module;
    std::string gauge;  // "*" for each of the module's
    std::string parameter;
    uint32_t window;
    int row;
};

struct PanelConfig {
    std::string title;
    std::vector<std::string> modules;
    std::vector<Window> windows;
    std::vector<Placement> placements;
};

// Reads panel/NAME.cfg of the root for each name. A name without such a file is a module, with all its gauges.
PanelConfig read_panel_config(const std::vector<std::string>& names);

}  // namespace corvane::host
