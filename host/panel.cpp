// Loads modules, makes instances of their gauges and serves them.
#include "host/panel.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "host/aircraft.h"
#include "host/events.h"
#include "host/failure.h"
#include "host/simconnect.h"
#include "host/traffic.h"
#include "host/variables.h"
#include "host/world.h"

namespace corvane::host {
namespace {

// Turns a panel configuration into running gauges and drives them frame by frame. load_panel reads
// the configuration, loads the modules, gives each placed gauge its own copy of header and
// elements, and then serves the calls that install, initialize and connect it. run_frames moves
// the world on and, while the panel is connected, lets the gauges update, compute their elements
// and draw. All state hangs on the global panel, whose instances point into its windows and into
// the loaded modules, so loading and unloading keep a fixed order.
constexpr std::string_view kServerGauge = "SERVER";

void load_module(const std::string& name) {
    void* library = os::load_library(panel.module_folder + "/" + name + os::kModuleSuffix);
    auto* imports = static_cast<ImportRecord*>(os::find_export(library, "ImportTable"));
    auto* linkage = static_cast<LinkageRecord*>(os::find_export(library, "Linkage"));
    if (!imports || !linkage || linkage->module_id != kModuleId || linkage->version != kModuleVersion) {
        os::free_library(library);
        throw Failure(name + " is not a gauge module");
    }
    // The services are filled in before init runs, so that init can already call them.
    for (auto& entry : imports->entries) {
        if (entry.id == kGaugeServicesImport) entry.services = &kGaugeServices;
    }
    panel.modules.push_back({name, library, linkage});
    if (linkage->init) linkage->init();
    deliver_key_events();
}

// Gives the instance a list of its own, so that two instances of one gauge do not share records.
// In the list, next points to a pointer to the following element, and a null next ends it.
void copy_elements(Instance& instance) {
    for (const Element* element = instance.header.elements; element;
         element = element->next ? *element->next : nullptr) {
        instance.elements.push_back({*element});
    }
    // The pointers are set only now that the vector is complete, since a push_back could move the
    // records. Each next points to the element's own link, which the following turn fills:
    // header.elements leads to the first record, its next to the first link, and that to the
    // second record.
    Element** link = &instance.header.elements;
    for (LiveElement& element : instance.elements) {
        Element& record = element.record;
        *link = &record;
        link = &element.link;
        if (record.next) record.next = link;
        if (record.kind == ElementKind::Drawing) instance.surfaces.emplace_back(record).configure(1, panel.rasterising);
        // Elements without a token or callback keep value, x and y at 0 and are passed over in
        // each frame.
        if (record.source.token != Token{} || record.value || record.x || record.y) {
            instance.computed.push_back(&element);
        }
    }
}

// The configuration reader lists the module of every placement, so find cannot miss here. A gauge
// that the module lacks is noted in panel.missing and does not stop the loading.
void place(const Placement& placement) {
    const LoadedModule& module = *std::ranges::find(panel.modules, placement.module, &LoadedModule::name);
    bool found = placement.gauge == "*";
    for (const GaugeHeader* header : module.gauges()) {
        if (placement.gauge != "*" && placement.gauge != header->name) continue;
        found = true;
        const auto position = header->name == kServerGauge ? panel.instances.begin() : panel.instances.end();
        Instance& instance = *panel.instances.insert(
            position, Instance{*header, placement.parameter, find_window(placement.window), placement.row});
        // Taken only from the instance in the list, where it stays put: the characters of a short
        // string move along with their owner.
        instance.header.parameters = instance.parameter.c_str();
        copy_elements(instance);
    }
    if (!found) panel.missing.push_back(placement.gauge);
}

void serve_all(GaugeService service) {
    for (Instance& instance : panel.instances) serve(instance, service);
}

// Each callback is a call into the module of its own, so the key hook hears its events before the next one runs.
void compute_elements(Instance& instance) {
    const auto call = [](ElementCallback callback, Element& record, double& result) {
        if (!callback) return;
        result = callback(&record);
        deliver_key_events();
    };
    for (LiveElement* element : instance.computed) {
        Element& record = element->record;
        if (record.source.token != Token{}) aircraft::read_token(record.source);
        call(record.value, record, element->value);
        call(record.x, record, element->x);
        call(record.y, record, element->y);
    }
}

int64_t redraw_count(const Instance& instance) {
    int64_t count = 0;
    for (const Surface& surface : instance.surfaces) count += surface.redraws();
    return count;
}

// Adds the time only when a surface was redrawn. Frames that a display skips would otherwise pull
// the mean down.
void draw_display(Instance& instance) {
    for (Surface& surface : instance.surfaces) surface.expect_redraw();
    const int64_t redraws_before = redraw_count(instance);
    const Stopwatch stopwatch;
    serve(instance, GaugeService::PreDraw);
    if (redraw_count(instance) != redraws_before) instance.redraw_time.add(stopwatch.milliseconds());
}

// A gauge in a hidden window is updated, but not drawn.
void run_instance(Instance& instance) {
    serve(instance, GaugeService::PreUpdate);
    compute_elements(instance);
    serve(instance, GaugeService::PostUpdate);
    if (!instance.window->visible) return;
    if (instance.surfaces.empty()) {
        serve(instance, GaugeService::PreDraw);
    } else {
        draw_display(instance);
    }
    serve(instance, GaugeService::PostDraw);
}

void run_gauges() {
    const Stopwatch frame_stopwatch;
    for (Instance& instance : panel.instances) {
        if (!instance.timed) {
            run_instance(instance);
            continue;
        }
        const Stopwatch stopwatch;
        run_instance(instance);
        instance.frame_time.add(stopwatch.milliseconds());
    }
    panel.frame_time.add(frame_stopwatch.milliseconds());
}

}  // namespace

void Timing::add(double milliseconds) {
    ++count;
    total += milliseconds;
    longest = std::max(longest, milliseconds);
}

double Timing::mean() const {
    if (count == 0) throw Failure("nothing has been timed");
    return total / count;
}

std::vector<const GaugeHeader*> LoadedModule::gauges() const {
    return {std::begin(linkage->gauges), std::ranges::find(linkage->gauges, nullptr)};
}

// The value is held within the scale, so a needle stops at its end. With values 0 to 100 over -150
// to 150 degrees, 25 gives a share of 0.25 and so -75 degrees, and 130 gives 150. For other kinds
// the value is the angle.
double LiveElement::angle() const {
    if (record.kind != ElementKind::Needle) return value;
    const NeedleScale& scale = record.scale;
    const double share = std::clamp((value - scale.min_value) / (scale.max_value - scale.min_value), 0.0, 1.0);
    return scale.min_angle + share * (scale.max_angle - scale.min_angle);
}

void load_panel(std::vector<std::string> config_names) {
    if (!panel.modules.empty()) throw Failure("a panel is loaded already");
    const Stopwatch stopwatch;
    const PanelConfig config = read_panel_config(config_names);
    panel.config_names = std::move(config_names);
    // Set before the first placement, because instances keep pointers into this vector. It must
    // not change size while they live.
    panel.windows = config.windows;
    if (!config.title.empty() && !panel.keep_title) aircraft::set_state("title", config.title);
    std::ranges::for_each(config.modules, load_module);
    std::ranges::for_each(config.placements, place);
    serve_all(GaugeService::PreInstall);
    serve_all(GaugeService::PreInitialize);
    connect_panel();
    panel.load_ms = stopwatch.milliseconds();
}

void unload_panel() {
    // exchange clears the flag and returns what it was, so a panel that is disconnected already
    // gets no second Disconnect.
    if (std::exchange(panel.connected, false)) serve_all(GaugeService::Disconnect);
    for (const LoadedModule& module : panel.modules) {
        if (module.linkage->deinit) module.linkage->deinit();
    }
    remove_all_key_hooks();
    forget_published_variables();
    panel.instances.clear();
    panel.missing.clear();
    // The libraries go after the instances and key hooks, which hold pointers to the modules' code
    // and data.
    for (const LoadedModule& module : std::exchange(panel.modules, {})) os::free_library(module.library);
    drop_simconnect_clients();
    check_faults();
}

void connect_panel() {
    panel.connected = true;
    serve_all(GaugeService::Connect);
    check_faults();
}

void disconnect_panel() {
    panel.connected = false;
    serve_all(GaugeService::Disconnect);
    check_faults();
}

void serve(Instance& instance, GaugeService service) {
    if (!instance.header.callback) return;
    instance.header.callback(&instance.header, service, 0);
    deliver_key_events();
}

// The world moves first, so that the gauges see the aircraft, traffic and messages of this frame.
// While the panel is disconnected the world goes on without them. A count of 0 or less does
// nothing.
void run_frames(int64_t count) {
    for (; count > 0; --count) {
        ++world.tick;
        aircraft::step();
        move_traffic();
        dispatch_simconnect_messages();
        if (panel.connected) run_gauges();
        check_faults();
    }
}

// This also puts every surface back to scale 1, which take_picture relies on after painting at
// another scale.
void set_rasterising(bool on) {
    panel.rasterising = on;
    for (Instance& instance : panel.instances) {
        for (Surface& surface : instance.surfaces) surface.configure(1, on);
    }
}

Window* find_window(uint32_t ident) {
    const auto found = std::ranges::find(panel.windows, ident, &Window::ident);
    return found == panel.windows.end() ? nullptr : &*found;
}

Window& window_named(std::string_view name) {
    for (Window& window : panel.windows) {
        if (window.name == name || std::to_string(window.ident) == name) return window;
    }
    throw Failure("unknown window " + std::string(name));
}

// "GNLU:2@5004" splits into gauge GNLU, parameter 2 and window 5004. A part that is left out
// matches anything. The first match in a visible window is returned at once, and the first hidden
// one is kept in case there is no other.
Instance& instance_named(std::string_view name) {
    if (panel.modules.empty()) throw Failure("no panel is loaded");
    const std::vector<std::string_view> place = split(name, '@');
    const std::vector<std::string_view> gauge = split(place[0], ':');
    const Window* window = place.size() > 1 ? &window_named(place[1]) : nullptr;
    Instance* found = nullptr;
    for (Instance& instance : panel.instances) {
        if (gauge[0] != instance.header.name || (gauge.size() > 1 && gauge[1] != instance.parameter)) continue;
        if (window && instance.window != window) continue;
        if (instance.window->visible) return instance;
        if (!found) found = &instance;
    }
    if (!found) throw Failure("unknown gauge " + std::string(name));
    return *found;
}

// Numbers count from 0 in the order of the gauge's list. The names met on the way are gathered for
// the message.
LiveElement& element_named(Instance& instance, std::string_view name) {
    std::string known;
    for (LiveElement& element : instance.elements) {
        if (name == element.record.name || name == std::to_string(&element - instance.elements.data())) return element;
        if (*element.record.name) known += format(" %s", element.record.name);
    }
    throw Failure(
        format("%s has no element %s; it has:%s", instance.header.name, std::string(name).c_str(), known.c_str()));
}

}  // namespace corvane::host
