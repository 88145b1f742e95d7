// What both main modules do when the host loads and unloads them.
#include "frame/frame.h"
#include "link/state.h"
#include "link/util.h"
#include "platform/system.h"

namespace corvane {
namespace {

WindowHandle host_main_window = nullptr;

}  // namespace

void fill_base_folder() {
    if (base_folder.empty()) base_folder = current_directory();
}

void start_module() {
    fill_base_folder();
    if (sound_device_created == 0) {
        host_main_window = find_window_by_class(kHostWindowClass);
        g_pDirectSound = create_sound_device(host_main_window);
        sound_device_created = 1;
    }
}

void module_deinit() {
    if (g_pDirectSound) release_sound_device(g_pDirectSound);
    g_pDirectSound = nullptr;
    sound_device_created = 0;
}

}  // namespace corvane
