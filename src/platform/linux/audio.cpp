// Sound through the host's stand-in device.
#include "platform/audio.h"

#include "platform/host.h"

namespace corvane {
namespace {

// Kept from the device's creation, because buffers are released while the module is being unloaded.
const StandInSound* sound = nullptr;

}  // namespace

WindowHandle find_window_by_class(const char*) { return nullptr; }

// The service pointer is stored before a device exists, so whoever holds a non-null device from
// here can count on sound being set.
SoundDevice* create_sound_device(WindowHandle) {
    const auto* service = host_service<StandInSound>();
    if (!service) return nullptr;
    sound = service;
    return static_cast<SoundDevice*>(sound->create_device());
}

void release_sound_device(SoundDevice* device) {
    if (device) sound->release_device(device);
}

// Without a device the handle stays null, which turns the other methods into no-ops and leaves the
// module running silently.
SoundBuffer::SoundBuffer(SoundDevice* device, const WaveFormat& format, uint32_t bytes, const std::string& file)
    : handle_(device ? sound->create_buffer(device, &format, bytes, file.c_str()) : nullptr) {}

// False when there is no buffer or no samples; the host is not called in either case.
bool SoundBuffer::fill(uint32_t offset, std::string_view samples) {
    return handle_ && !samples.empty() &&
           sound->fill(handle_, offset, samples.data(), static_cast<uint32_t>(samples.size()));
}

void SoundBuffer::rewind() {
    if (handle_) sound->rewind(handle_);
}

void SoundBuffer::set_volume(int hundredths_db) {
    if (handle_) sound->set_volume(handle_, hundredths_db);
}

void SoundBuffer::play() {
    if (handle_) sound->play(handle_, false);
}

void SoundBuffer::play_looping() {
    if (handle_) sound->play(handle_, true);
}

void SoundBuffer::stop() {
    if (handle_) sound->stop(handle_);
}

// A missing buffer reports 0, with no status bits set.
uint32_t SoundBuffer::status() const { return handle_ ? sound->status(handle_) : 0; }

// The handle is cleared as it is handed over, so a second release does nothing.
void SoundBuffer::release() {
    if (handle_) sound->release_buffer(std::exchange(handle_, nullptr));
}

}  // namespace corvane
