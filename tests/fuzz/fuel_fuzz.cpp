// The fuel file in the user's folder.
#include "files/files.h"
#include "fuzz/fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    corvane::fuzz::set_up();
    corvane::fuzz::write_file("Tessivar/kv317_fuel.cfg", corvane::fuzz::input(data, size));
    corvane::LoadFuelFile();
    return 0;
}
