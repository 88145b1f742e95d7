// Sound through DirectSound 8.
#include "platform/audio.h"

#include <windows.h>
// After windows.h, which it needs.
#include <dsound.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace corvane {
namespace {

// DirectSound frees a device's buffers together with the device. A SoundBuffer therefore holds a voice, which the
// device empties when it goes first.
struct Voice {
    IDirectSoundBuffer8* buffer;
    SoundDevice* device;
};

// Gives null both for a sound that never got a buffer and for one whose device has gone, so the
// methods below need this one test before they touch DirectSound.
IDirectSoundBuffer8* buffer_of(void* handle) { return handle ? static_cast<Voice*>(handle)->buffer : nullptr; }

// Needs a voice that still has its buffer. The voice is emptied and not deleted, because the
// SoundBuffer that holds it still points to it and finds out from the null buffer.
void silence(Voice& voice) {
    voice.buffer->Stop();
    voice.buffer->Release();
    voice = {};
}

IDirectSoundBuffer8* create_buffer(IDirectSound8& output, const WaveFormat& format, uint32_t bytes) {
    WAVEFORMATEX wave{WAVE_FORMAT_PCM,
                      format.channels,
                      format.samples_per_second,
                      format.bytes_per_second,
                      format.block_align,
                      format.bits_per_sample,
                      0};
    DSBUFFERDESC description{};
    description.dwSize = sizeof description;
    // DirectSound refuses SetVolume on a buffer that was created without this flag.
    description.dwFlags = DSBCAPS_CTRLVOLUME;
    description.dwBufferBytes = bytes;
    description.lpwfxFormat = &wave;

    IDirectSoundBuffer* created = nullptr;
    // A block size of 0 is turned down before DirectSound sees the format.
    if (format.block_align == 0 || FAILED(output.CreateSoundBuffer(&description, &created, nullptr))) return nullptr;
    void* buffer = nullptr;
    const HRESULT result = created->QueryInterface(IID_IDirectSoundBuffer8, &buffer);
    // The query took a reference of its own, so the first interface is given back whether or not
    // the query succeeded.
    created->Release();
    return SUCCEEDED(result) ? static_cast<IDirectSoundBuffer8*>(buffer) : nullptr;
}

}  // namespace

struct SoundDevice {
    IDirectSound8* output;
    // Only voices with a live buffer are listed. The device doesn't own them: each is deleted by
    // its SoundBuffer's release().
    std::vector<Voice*> voices;
};

WindowHandle find_window_by_class(const char* window_class) { return FindWindowA(window_class, nullptr); }

SoundDevice* create_sound_device(WindowHandle window) {
    IDirectSound8* output = nullptr;
    if (FAILED(DirectSoundCreate8(nullptr, &output, nullptr))) return nullptr;
    // Without a window the device would refuse the level, and then refuse to play.
    output->SetCooperativeLevel(window ? static_cast<HWND>(window) : GetDesktopWindow(), DSSCL_PRIORITY);
    return new SoundDevice{output, {}};
}

// The voices go first, while their buffers still exist. Once the device is released, their
// pointers would lead nowhere.
void release_sound_device(SoundDevice* device) {
    if (!device) return;
    for (Voice* voice : device->voices) silence(*voice);
    device->output->Release();
    delete device;
}

SoundBuffer::SoundBuffer(SoundDevice* device, const WaveFormat& format, uint32_t bytes, const std::string&) {
    IDirectSoundBuffer8* buffer = device ? create_buffer(*device->output, format, bytes) : nullptr;
    // The voice is entered in the device's list and in handle_ together, so that whichever side
    // goes first can reach it.
    if (buffer) handle_ = device->voices.emplace_back(new Voice{buffer, device});
}

// Writes the samples from the byte at `offset` on. Without a buffer, without samples or when the
// lock is refused, it returns false and copies nothing.
bool SoundBuffer::fill(uint32_t offset, std::string_view samples) {
    IDirectSoundBuffer8* buffer = buffer_of(handle_);
    if (!buffer || samples.empty()) return false;
    void *first = nullptr, *wrapped = nullptr;
    DWORD first_size = 0, wrapped_size = 0;
    const DWORD bytes = static_cast<DWORD>(samples.size());
    // The buffer is a ring, so the locked range may come in two parts. With 1000 bytes, an offset
    // of 900 and 300 samples bytes, the first part has 100 bytes and the wrapped part has the
    // other 200, from the buffer's start.
    if (FAILED(buffer->Lock(offset, bytes, &first, &first_size, &wrapped, &wrapped_size, 0))) return false;
    std::memcpy(first, samples.data(), first_size);
    if (wrapped) std::memcpy(wrapped, samples.data() + first_size, wrapped_size);
    buffer->Unlock(first, first_size, wrapped, wrapped_size);
    return true;
}

void SoundBuffer::rewind() {
    if (auto* buffer = buffer_of(handle_)) buffer->SetCurrentPosition(0);
}

// DirectSound only attenuates: 0 is the level of the samples themselves and -10000 is silence.
void SoundBuffer::set_volume(int hundredths_db) {
    if (auto* buffer = buffer_of(handle_)) buffer->SetVolume(hundredths_db);
}

// Play() goes on from the current position and doesn't restart a buffer that is already playing.
// To hear a sound from its beginning, rewind() it first.
void SoundBuffer::play() {
    if (auto* buffer = buffer_of(handle_)) buffer->Play(0, 0, 0);
}

void SoundBuffer::play_looping() {
    if (auto* buffer = buffer_of(handle_)) buffer->Play(0, 0, DSBPLAY_LOOPING);
}

void SoundBuffer::stop() {
    if (auto* buffer = buffer_of(handle_)) buffer->Stop();
}

uint32_t SoundBuffer::status() const {
    static_assert(kSoundPlaying == DSBSTATUS_PLAYING && kSoundLooping == DSBSTATUS_LOOPING);
    DWORD flags = 0;
    if (auto* buffer = buffer_of(handle_)) buffer->GetStatus(&flags);
    // Other DirectSound flags, such as the one for a lost buffer, are masked out. Without a buffer
    // the result is 0.
    return flags & (kSoundPlaying | kSoundLooping);
}

void SoundBuffer::release() {
    // Emptying the handle first makes a second call harmless, and the voice is deleted on every
    // way out.
    const std::unique_ptr<Voice> voice(static_cast<Voice*>(std::exchange(handle_, nullptr)));
    // A voice that its device has emptied has no device pointer either, so there is no list to
    // remove it from.
    if (!voice || !voice->buffer) return;
    // This has to come before silence(), which clears the device pointer.
    std::erase(voice->device->voices, voice.get());
    silence(*voice);
}

}  // namespace corvane
