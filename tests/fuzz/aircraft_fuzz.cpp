// An aircraft file of someone else's making, in the host's aircraft folder.
#include "fuzz/fuzz_host.h"
#include "link/config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corvane;
    fuzz::set_up();
    fuzz::write_file("SimObjects/Airplanes/Any/Aircraft.cfg", fuzz::input(data, size));
    simver = 10;
    aircraft_title = "lanric lx70";
    aircraft_model_name.clear();
    variant_attempts = 0;
    DetectAircraftVariant();
    return 0;
}
