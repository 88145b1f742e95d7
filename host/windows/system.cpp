// The stand-in on Windows.
#include "host/system.h"

// clang-format off
#include <windows.h>
#include <gdiplus.h>
#include <psapi.h>
// clang-format on

#include <filesystem>

#include "base/text.h"
#include "host/failure.h"

namespace corvane::host::os {
namespace {

// Implements the host's system layer with Win32, GDI and GDI+: module loading, process queries,
// off-screen drawing surfaces and PNG files. A handle from load_library goes to find_export and at
// last to free_library. A Bitmap owns a memory device context with a DIB section selected into it,
// so drawing through context() lands in the memory that pixels() exposes. The PNG functions do not
// use that class; they start GDI+ for the length of one call.
constexpr CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// Keeps GDI+ running for the object's lifetime. Declare it before the Gdiplus objects of the same
// scope: destruction runs in reverse, and they must be gone before the shutdown.
class GraphicsLibrary {
public:
    GraphicsLibrary() {
        const Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&token_, &input, nullptr);
    }
    ~GraphicsLibrary() { Gdiplus::GdiplusShutdown(token_); }

private:
    ULONG_PTR token_ = 0;
};

std::wstring native_path(const std::string& path) { return std::filesystem::path(path).make_preferred().wstring(); }

}  // namespace

const bool kIsLinux = false;
const char* const kModuleSuffix = ".dll";

void* load_library(const std::string& path) {
    HMODULE library = LoadLibraryW(native_path(path).c_str());
    if (!library) throw Failure(format("cannot load %s: error %lu", path.c_str(), GetLastError()));
    return library;
}

void* find_export(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void free_library(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

// MEM_IMAGE marks pages mapped from an executable or DLL, so a module's globals pass while heap
// and stack addresses do not.
bool is_static_address(const void* address) {
    MEMORY_BASIC_INFORMATION region;
    return VirtualQuery(address, &region, sizeof region) && region.Type == MEM_IMAGE;
}

std::string executable_folder() {
    wchar_t path[4 * MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, std::size(path));
    return std::filesystem::path(path).parent_path().string();
}

double resident_megabytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.WorkingSetSize) / (1 << 20);
}

struct Bitmap::State {
    HDC context;
    HBITMAP section;
    std::span<uint32_t> pixels;
};

// GDI+ always rasterises, so a bitmap that should not is a single pixel.
Bitmap::Bitmap(PixelSize size, bool rasterises, MarkRecorder, void*) : state_(new State) {
    if (!rasterises) size = {1, 1};
    BITMAPINFO info{};
    // The negative height makes the rows run top-down, so pixel (x, y) is at index y * width + x.
    info.bmiHeader = {sizeof info.bmiHeader, size.width, -size.height, 1, 32, BI_RGB};
    void* bits = nullptr;
    state_->context = CreateCompatibleDC(nullptr);
    state_->section = CreateDIBSection(state_->context, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!state_->section) throw Failure("cannot make a drawing surface");
    SelectObject(state_->context, state_->section);
    // Without rasterising the span stays empty, although the one-pixel section still backs the
    // context.
    if (rasterises) state_->pixels = {static_cast<uint32_t*>(bits), static_cast<size_t>(size.width) * size.height};
}

Bitmap::~Bitmap() {
    // The context goes first, because GDI does not delete a bitmap that is still selected into
    // one.
    DeleteDC(state_->context);
    DeleteObject(state_->section);
}

DeviceContext Bitmap::context() const { return state_->context; }

std::span<uint32_t> Bitmap::pixels() const {
    // GDI batches drawing calls; without the flush a caller could read pixels that earlier drawing
    // has not reached yet.
    GdiFlush();
    return state_->pixels;
}

bool write_png(const std::string& path, const Picture& picture) {
    const GraphicsLibrary library;
    auto* bytes = reinterpret_cast<BYTE*>(const_cast<uint32_t*>(picture.pixels.data()));
    // GDI+ uses the caller's pixels in place, so the picture must outlive this bitmap. The stride
    // is four bytes per pixel.
    Gdiplus::Bitmap bitmap(picture.size.width, picture.size.height, picture.size.width * 4, PixelFormat32bppRGB, bytes);
    return bitmap.Save(native_path(path).c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
}

Picture read_png(const std::string& path) {
    const GraphicsLibrary library;
    Gdiplus::Bitmap bitmap(native_path(path).c_str());
    Picture picture;
    // A file that cannot be opened or decoded gives an empty picture, not a Failure.
    if (bitmap.GetLastStatus() != Gdiplus::Ok) return picture;
    picture.size = {static_cast<int32_t>(bitmap.GetWidth()), static_cast<int32_t>(bitmap.GetHeight())};
    for (int y = 0; y < picture.size.height; ++y) {
        for (int x = 0; x < picture.size.width; ++x) {
            Gdiplus::Color color;
            bitmap.GetPixel(x, y, &color);
            picture.pixels.push_back(color.GetValue());
        }
    }
    return picture;
}

}  // namespace corvane::host::os
