// The navigation database's own files: the same bytes as fixes, airways, airports and navaids at once.
#include "fuzz/fuzz_host.h"
#include "navdb/navdb.h"
#include "navdb/state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corvane;
    fuzz::set_up();
    for (const char* file : {"ints", "awys", "apts", "navs"})
        fuzz::write_file(std::string("Tessivar/Navdata/") + file + ".txt", fuzz::input(data, size));
    load_navdata();
    LoadAirport("XALD", kDepartureBlock);
    LookupAirway("UA1");
    FindNearestAirport();
    return 0;
}
