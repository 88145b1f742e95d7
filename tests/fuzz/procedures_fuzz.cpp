// The procedure files: the same bytes as departures, arrivals and approaches, over the sample's airports.
#include "fuzz/fuzz_host.h"
#include "navdb/navdb.h"

// Lays down one airport once, then for each input overwrites the three procedure files, loads them
// for that airport, and builds the approach names and the transition list.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corvane;
    fuzz::set_up();
    // A static initializer runs once per process, so only the first input pays for it.
    static const bool airports = [] {
        fuzz::write_file("Tessivar/Navdata/apts.txt",
                         "XALD ALDER 200 40.0000 2.0000 09_8400_40.0000_1.9850_090_109.10 "
                         "27_8400_40.0000_2.0150_270_109.50\r\n");
        load_navdata();
        return true;
    }();
    (void)airports;
    for (const char* file : {"sids", "stars", "apps"})
        fuzz::write_file(std::string("Tessivar/Navdata/") + file + ".txt", fuzz::input(data, size));
    LoadSids("XALD");
    LoadStars("XALD");
    LoadApproaches("XALD");
    BuildApproachNames("27");
    BuildApproachTransitionList();
    return 0;
}
