// Reads PCM files with the plain 44-byte header into sound buffers.
#include "sound/wav.h"

#include "platform/files.h"

namespace corvane {
namespace {

constexpr size_t kHeaderSize = 44;

uint32_t little_endian(std::string_view bytes, size_t offset, size_t size) {
    uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<uint8_t>(bytes[offset + size]);
    return value;
}

bool has_plain_header(std::string_view file) {
    return file.size() >= kHeaderSize && file.substr(0, 4) == "RIFF" && file.substr(8, 4) == "WAVE" &&
           file.substr(12, 4) == "fmt " && file.substr(36, 4) == "data";
}

// The header's own byte rate and block size are not trusted.
WaveFormat format_of(std::string_view file) {
    WaveFormat format{};
    format.channels = static_cast<uint16_t>(little_endian(file, 22, 2));
    format.samples_per_second = little_endian(file, 24, 4);
    format.bits_per_sample = static_cast<uint16_t>(little_endian(file, 34, 2));
    format.block_align = static_cast<uint16_t>(format.bits_per_sample / 8 * format.channels);
    format.bytes_per_second = format.block_align * format.samples_per_second;
    return format;
}

// A header that promises more samples than the file has is refused, so it cannot ask for a huge buffer.
SoundBuffer CreateWavBuffer(SoundDevice* device, std::string_view file, const std::string& path, uint32_t& bytes) {
    if (!has_plain_header(file)) return {};
    bytes = little_endian(file, 40, 4);
    const WaveFormat format = format_of(file);
    if (bytes == 0 || bytes > file.size() - kHeaderSize || format.bytes_per_second == 0) return {};
    return SoundBuffer(device, format, bytes, path);
}

}  // namespace

SoundBuffer LoadWav(SoundDevice* device, const std::string& path) {
    if (!device) return {};
    const auto file = read_binary_file(path);
    if (!file) return {};
    uint32_t bytes = 0;
    SoundBuffer buffer = CreateWavBuffer(device, *file, path, bytes);
    if (buffer) buffer.fill(0, std::string_view(*file).substr(kHeaderSize, bytes));
    return buffer;
}

}  // namespace corvane
