// A plan of the simulator's, in its key-value or its XML form, converted and loaded.
#include "files/files.h"
#include "fuzz/fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    corvane::fuzz::set_up();
    corvane::fuzz::write_file("Tessivar/flightplans/FUZZ.PLN", corvane::fuzz::input(data, size));
    corvane::LoadFlightPlan("FUZZ.PLN");
    return 0;
}
