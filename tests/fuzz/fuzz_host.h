// What the fuzzed readers stand on: a throw-away root, and the few host services that reading touches, answered
// with nothing. A fault that a reader reports, or a buffer filled beyond what was asked for, stops the run.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "link/state.h"
#include "platform/host.h"

namespace corvane::fuzz {

// Made at the first input, removed when the program ends.
class Root {
public:
    Root() : path_(std::filesystem::temp_directory_path().string() + "/corvane-fuzz-XXXXXX") {
        // mkdtemp replaces the six X characters in place, which is why it is given the string's
        // own writable storage. Without a folder there is nowhere to write inputs, so the run
        // ends.
        if (!mkdtemp(path_.data())) std::abort();
    }
    // Runs at a normal exit. After an abort the destructors of static objects are not run, so the
    // folder stays behind with the last input in it.
    ~Root() { std::filesystem::remove_all(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

inline const std::string& root() {
    // Built on the first call and shared by all later inputs, which therefore overwrite each
    // other's files in one folder.
    static const Root made;
    return made.path();
}

// `name` is relative to the root, with "/" between folders.
inline void write_file(const std::string& name, std::string_view bytes) {
    const std::filesystem::path file = root() + "/" + name;
    std::filesystem::create_directories(file.parent_path());
    // Opening truncates the file, so a short input leaves no tail of a longer one before it.
    // Binary mode keeps each byte as the fuzzer made it.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A view without a copy, valid only as long as the fuzzer's data. It may contain zero bytes and
// has no terminator.
inline std::string_view input(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Its size is exactly the number of bytes requested, which is the limit that fill checks against.
struct Buffer {
    std::vector<char> samples;
};

// The clock is fixed, so an input behaves the same whenever it is replayed.
inline const StandInEnvironment kEnvironment = {
    .unix_time = [] { return int64_t{1781870400}; },  // 2026-06-19 12:00 UTC
    .app_data_folder = [] { return root().c_str(); },
    .report_fault =
        [](const char* what) {
            std::fprintf(stderr, "a reader reported a fault: %s\n", what);
            // Aborting turns the reported fault into a crash, which makes the fuzzer keep the
            // input.
            std::abort();
        },
};

inline const StandInSound kSound = {
    .create_device = []() -> void* { return const_cast<StandInSound*>(&kSound); },
    .release_device = [](void*) {},
    .create_buffer = [](void*, const WaveFormat*, uint32_t bytes, const char*) -> void* {
        return new Buffer{std::vector<char>(bytes)};
    },
    .fill = [](void* buffer, uint32_t offset, const void* data, uint32_t bytes) -> int32_t {
        std::vector<char>& samples = static_cast<Buffer*>(buffer)->samples;
        // The offset is tested first so that the subtraction cannot wrap. In a buffer of 100
        // bytes, 50 bytes at 60 fail because only 40 remain, while adding the two 32-bit numbers
        // could overflow and slip through.
        if (offset > samples.size() || bytes > samples.size() - offset) {
            std::fprintf(stderr, "%u bytes at %u filled into a buffer of %zu\n", bytes, offset, samples.size());
            std::abort();
        }
        std::memcpy(samples.data() + offset, data, bytes);
        return 1;
    },
    .rewind = [](void*) {},
    .set_volume = [](void*, int32_t) -> int32_t { return 1; },
    .play = [](void*, int32_t) {},
    .stop = [](void*) {},
    .status = [](void*) -> uint32_t { return 0; },
    .release_buffer = [](void* buffer) { delete static_cast<Buffer*>(buffer); },
};

inline void answer_nothing(Element*) {}

// Reads give 0, every name gets the same identifier 1, and writes vanish, so what a reader does
// depends on the file and on the globals.
inline const GaugeServices kServices = {
    .is_window_visible = [](uint32_t) -> int32_t { return 0; },
    .toggle_window = [](uint32_t) -> int32_t { return 0; },
    .send_key_event = [](KeyEvent, uint32_t) {},
    .register_key_handler = [](KeyEventCallback, void*) {},
    .unregister_key_handler = [](KeyEventCallback) {},
    .read_token = [](ModuleVar* variable) { variable->value.number = 0; },
    .publish_variable = [](const char*, uint32_t, void*) {},
    .bind_variable = [](ModuleVar*, const char*) {},
    .register_named = [](const char*) -> uint32_t { return 1; },
    .look_up_named = [](const char*) -> uint32_t { return 1; },
    .unregister_named = [](const char*) {},
    .read_named = [](uint32_t) { return 0.0; },
    .write_named = [](uint32_t, double) {},
    .evaluate = [](const char*, double*, int32_t*, const char**) -> int32_t { return 0; },
    .look_up_service = [](const char* name) -> const void* {
        // Compared as text, because the caller's pointer need not be the same as kName.
        if (std::string_view(name) == StandInEnvironment::kName) return &kEnvironment;
        if (std::string_view(name) == StandInSound::kName) return &kSound;
        return nullptr;
    },
    .default_routines = {answer_nothing, answer_nothing, answer_nothing, answer_nothing, answer_nothing, answer_nothing,
                         answer_nothing},
};

// Call at the start of each input: the services, and the root as the simulator's folder.
inline void set_up() {
    // Must come before the reader under test is called, because this entry is how it reaches the
    // services.
    ImportTable.entries[0].services = &kServices;
    base_folder = root();
}

}  // namespace corvane::fuzz
