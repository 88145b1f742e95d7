// The stand-in on Linux.
#include "host/system.h"

#include <cairo.h>
#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/failure.h"

namespace corvane::host::os {

// Provides what the host needs from Linux: loading modules, facts about its own process, and
// bitmaps, with cairo to write and read PNG files. A Bitmap's context is a pointer to the surface
// in its state, and that surface points at the pixels beside it, so neither may be used once the
// Bitmap is gone.
const bool kIsLinux = true;
const char* const kModuleSuffix = ".so";

void* load_library(const std::string& path) {
    // RTLD_NOW makes a missing symbol fail here and not at some later call. RTLD_LOCAL keeps a
    // module's symbols from serving libraries loaded after it.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) throw Failure(dlerror());
    return library;
}

void* find_export(void* library, const char* name) { return dlsym(library, name); }
void free_library(void* library) { dlclose(library); }

bool is_static_address(const void* address) {
    Dl_info info;
    // dladdr finds only addresses inside a loaded program or library, so heap and stack addresses
    // give false.
    return dladdr(address, &info) != 0;
}

std::string executable_folder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

double resident_megabytes() {
    double total_pages = 0, resident_pages = 0;
    std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
    // statm counts in pages: 25600 resident pages of 4096 bytes make 100 megabytes.
    return resident_pages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

struct Bitmap::State {
    std::vector<uint32_t> pixels;
    StandInSurface surface;
};

Bitmap::Bitmap(PixelSize size, bool rasterises, MarkRecorder recorder, void* recorder_data) : state_(new State) {
    // Otherwise the vector stays empty and the surface gets a null pointer, with just the size and
    // the recorder.
    if (rasterises) state_->pixels.resize(static_cast<size_t>(size.width) * size.height);
    state_->surface = {rasterises ? state_->pixels.data() : nullptr, size, recorder, recorder_data};
}

Bitmap::~Bitmap() = default;

DeviceContext Bitmap::context() const { return &state_->surface; }
std::span<uint32_t> Bitmap::pixels() const { return state_->pixels; }

bool write_png(const std::string& path, const Picture& picture) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(picture.pixels.data()));
    // cairo uses the picture's own memory without copying, so the pixels must outlive the surface.
    // Rows are four bytes a pixel with no padding.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_RGB24, picture.size.width,
                                                                   picture.size.height, picture.size.width * 4);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

Picture read_png(const std::string& path) {
    Picture picture;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    // For a file that can't be read cairo returns an error surface, not null. Its format is
    // neither of the two below, so the picture comes back empty.
    const cairo_format_t layout = cairo_image_surface_get_format(surface);
    if (layout == CAIRO_FORMAT_RGB24 || layout == CAIRO_FORMAT_ARGB32) {
        picture.size = {cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
        const auto* first = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
        picture.pixels.assign(first, first + static_cast<size_t>(picture.size.width) * picture.size.height);
    }
    cairo_surface_destroy(surface);
    return picture;
}

}  // namespace corvane::host::os
