// compare_pictures A.png B.png: do two pictures agree, but for the smoothing of their edges?
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A pixel agrees when each of its channels is within kLevels of the range that the other picture has within kReach
// pixels of it. The pictures agree when at most kMostStrays of their pixels do not.
constexpr int kReach = 2, kLevels = 64;
constexpr double kMostStrays = 0.0002;
constexpr double kLeastInk = 0.05;  // two blank pictures prove nothing

struct Picture {
    explicit Picture(const char* file) {
        cairo_surface_t* image = cairo_image_surface_create_from_png(file);
        if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
            width = cairo_image_surface_get_width(image);
            height = cairo_image_surface_get_height(image);
            const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image));
            pixels.assign(data, data + width * height);
        }
        cairo_surface_destroy(image);
    }
    int level(int x, int y, int channel) const {
        return pixels[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)] >> 8 * channel & 0xFF;
    }

    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

bool found_near(const Picture& picture, const Picture& other, int x, int y) {
    for (int channel = 0; channel < 3; ++channel) {
        int low = 255, high = 0;
        for (int dy = -kReach; dy <= kReach; ++dy) {
            for (int dx = -kReach; dx <= kReach; ++dx) {
                low = std::min(low, other.level(x + dx, y + dy, channel));
                high = std::max(high, other.level(x + dx, y + dy, channel));
            }
        }
        const int level = picture.level(x, y, channel);
        if (level < low - kLevels || level > high + kLevels) return false;
    }
    return true;
}

}  // namespace

int main(int count, char** files) {
    if (count != 3) return 2;
    const Picture a(files[1]), b(files[2]);
    if (a.pixels.empty() || a.width != b.width || a.height != b.height) {
        std::printf("%s and %s: unreadable, or not of one size\n", files[1], files[2]);
        return 1;
    }
    double strays = 0, ink = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            strays += !found_near(a, b, x, y) || !found_near(b, a, x, y);
            ink += std::max({a.level(x, y, 0), a.level(x, y, 1), a.level(x, y, 2)}) > 128;
        }
    }
    strays /= a.pixels.size();
    ink /= a.pixels.size();
    std::printf("%s and %s: %.4f %% of the pixels differ (%g %% may); %.1f %% are drawn on\n", files[1], files[2],
                100 * strays, 100 * kMostStrays, 100 * ink);
    return strays <= kMostStrays && ink >= kLeastInk ? 0 : 1;
}
