// The configuration file, as pilots edit it.
#include "fuzz/fuzz_host.h"
#include "link/config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    corvane::fuzz::set_up();
    corvane::fuzz::write_file("Tessivar/KV317.cfg", corvane::fuzz::input(data, size));
    corvane::ReadConfigFile();
    return 0;
}
