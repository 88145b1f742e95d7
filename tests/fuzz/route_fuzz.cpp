// A stored route file, loaded for editing and for the preview.
#include "files/files.h"
#include "fuzz/fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    corvane::fuzz::set_up();
    corvane::fuzz::write_file("Tessivar/flightplans/FUZZ.RTE", corvane::fuzz::input(data, size));
    corvane::LoadFlightPlan("FUZZ.RTE");
    corvane::LoadFlightPlanPreview("FUZZ.RTE");
    return 0;
}
