// What the stand-in needs of the operating system.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/host_abi.h"

namespace corvane::host::os {

// Where this is true the modules draw and play through the stand-in, which can then tell what they drew and played.
extern const bool kIsLinux;
extern const char* const kModuleSuffix;

// Loads privately. Throws Failure.
void* load_library(const std::string& path);
void* find_export(void* library, const char* name);
void free_library(void* library);
// True for the globals of a loaded module; false for the stack and the heap.
bool is_static_address(const void* address);

std::string executable_folder();
double resident_megabytes();

using MarkRecorder = void (*)(StandInSurface* surface, const DrawnMark* mark);

// Premultiplied ARGB pixels behind a device context. One that does not rasterise accepts drawing and has no pixels.
class Bitmap {
public:
    Bitmap(PixelSize size, bool rasterises, MarkRecorder recorder = nullptr, void* recorder_data = nullptr);
    ~Bitmap();

    DeviceContext context() const;
    std::span<uint32_t> pixels() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

struct Picture {
    PixelSize size{};
    std::vector<uint32_t> pixels;  // opaque
};

bool write_png(const std::string& path, const Picture& picture);
// Empty when it cannot be read.
Picture read_png(const std::string& path);

}  // namespace corvane::host::os
