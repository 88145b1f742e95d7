// The loaded modules, their gauge instances and the frame loop.
#pragma once

#include <chrono>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "host/panel_config.h"
#include "host/surface.h"

namespace corvane::host {

class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

struct Timing {
    int64_t count = 0;
    double total = 0, longest = 0;  // ms

    void add(double milliseconds);
    double mean() const;  // throws Failure when nothing was timed
};

struct LoadedModule {
    std::string name;
    void* library;
    LinkageRecord* linkage;

    std::vector<const GaugeHeader*> gauges() const;
};

// An instance's copy of an element, with what its callbacks last returned.
struct LiveElement {
    Element record;
    Element* link = nullptr;
    double value = 0, x = 0, y = 0;

    bool shown() const { return !(record.image_flags & kImageHidden); }
    // Degrees clockwise, of a needle or a sprite.
    double angle() const;
};

struct Instance {
    GaugeHeader header;
    std::string parameter;
    Window* window;
    int row;
    std::vector<LiveElement> elements;
    std::vector<LiveElement*> computed;  // those with a token or a callback
    std::list<Surface> surfaces;
    bool timed = false;
    Timing frame_time, redraw_time;
};

struct Panel {
    std::string module_folder;
    std::vector<std::string> config_names;
    std::vector<LoadedModule> modules;
    std::vector<Window> windows;
    std::list<Instance> instances;     // SERVER first
    std::vector<std::string> missing;  // configured gauges that their module does not have
    bool connected = false;
    bool rasterising = false;
    bool keep_title = false;  // the script has chosen one
    double load_ms = 0;
    Timing frame_time;  // of all gauges together
};

inline Panel panel;

// All of these throw Failure, also for a fault that a module reports meanwhile.
void load_panel(std::vector<std::string> config_names);
void unload_panel();
void connect_panel();
void disconnect_panel();
void serve(Instance& instance, GaugeService service);
void run_frames(int64_t count);

// For all surfaces, at their natural size.
void set_rasterising(bool on);

// Null when there is none.
Window* find_window(uint32_t ident);
// By ident or name.
Window& window_named(std::string_view name);
// "EICAS", "EICAS:2" (by parameter) or "GNLU@5004" (by window). An instance in a visible window is preferred.
Instance& instance_named(std::string_view name);
// By name or number.
LiveElement& element_named(Instance& instance, std::string_view name);

}  // namespace corvane::host
