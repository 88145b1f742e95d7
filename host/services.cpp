// The service table that every module gets, and the services that are looked up by name.
#include <string_view>

#include "host/aircraft.h"
#include "host/events.h"
#include "host/failure.h"
#include "host/fsuipc.h"
#include "host/panel.h"
#include "host/simconnect.h"
#include "host/sound.h"
#include "host/traffic.h"
#include "host/variables.h"
#include "host/world.h"

namespace corvane::host {
namespace {

// Gives the modules one table of calls and answers them from the simulated state. Window calls
// change or read the window found by its number, while the calls for keys, variables and
// calculator code go on to functions elsewhere in the host. Other services are looked up by name,
// and flags in world can make a look-up come back empty. A fault that a module reports is only
// stored in world, and check_faults throws it later, from the host's own call.
constexpr StandInEnvironment kEnvironment = {
    .unix_time = [] { return static_cast<int64_t>(aircraft::state("unix_time").value()); },
    .app_data_folder = [] { return world.app_data_folder.c_str(); },
    .report_fault = [](const char* what) { world.faults.emplace_back(what); },
};

// The failure flags are read at each look-up, so setting one later does not take back a pointer
// that a module already holds.
const void* look_up_service(const char* service) {
    const std::string_view name = service;
    if (name == FsuipcService::kName) return world.failing.fsuipc ? nullptr : &kFsuipc;
    if (name == StandInSound::kName) return world.failing.sound ? nullptr : &kSoundDevice;
    if (name == StandInEnvironment::kName) return &kEnvironment;
    if (name == TrafficService::kName) return world.failing.traffic ? nullptr : &kTrafficService;
    if (name == SimConnectService::kName) return world.failing.simconnect ? nullptr : &kSimConnect;
    return nullptr;
}

// The stand-in updates and draws the elements itself.
void default_routine(Element*) {}

}  // namespace

const GaugeServices kGaugeServices = {
    .is_window_visible = [](uint32_t ident) -> int32_t {
        // An unknown window and a hidden one both give 0.
        const Window* window = find_window(ident);
        return window && window->visible;
    },
    .toggle_window = [](uint32_t ident) -> int32_t {
        Window* window = find_window(ident);
        if (window) window->visible = !window->visible;
        // Tells whether the window exists, not whether it is now visible.
        return window != nullptr;
    },
    .send_key_event = [](KeyEvent event, uint32_t value) { post_key_event(event, value, false); },
    .register_key_handler = add_key_hook,
    .unregister_key_handler = remove_key_hook,
    .read_token = [](ModuleVar* variable) { aircraft::read_token(*variable); },
    .publish_variable = [](const char* name, uint32_t, void* address) { publish_variable(name, address); },
    .bind_variable = bind_variable,
    .register_named = register_named,
    .look_up_named = look_up_named,
    .unregister_named = unregister_named,
    .read_named = read_named,
    .write_named = write_named,
    .evaluate = evaluate,
    .look_up_service = look_up_service,
    .default_routines = {default_routine, default_routine, default_routine, default_routine, default_routine,
                         default_routine, default_routine},
};

void check_faults() {
    if (world.faults.empty() || world.faults_allowed) return;
    // Copied before the clear, which destroys the string. Later faults are dropped with it, so one
    // exception stands for the whole list. While faults are allowed the list is left as it is.
    const std::string first = world.faults.front();
    world.faults.clear();
    throw Failure("a module reported a fault: " + first);
}

}  // namespace corvane::host
