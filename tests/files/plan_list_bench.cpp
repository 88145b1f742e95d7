// Listing a full folder of stored plans of 40 legs each.
#include <filesystem>

#include "base/text.h"
#include "bench.h"
#include "files/files.h"
#include "files/folders.h"
#include "files/state.h"
#include "platform/files.h"

using namespace corvane;

// Writes 499 route files to a temporary folder and times scan_flight_plan_files over them. The
// list also holds the NEW FPL entry, so the scan must count 500; any other count makes the run
// return 1, since the timing would not cover a full list.
int main() {
    base_folder = std::filesystem::temp_directory_path() / "corvane-plans-XXXXXX";
    if (!mkdtemp(base_folder.data())) return 1;
    std::filesystem::create_directories(base_folder + "/Tessivar/flightplans");
    std::string plan = "[FlightPlan]\n";
    for (int leg = 0; leg < 40; ++leg)
        plan += format("FIX%02d            40.30000  %d.60000  INT ---    UA1\n", leg, leg);
    for (int i = 0; i < 499; ++i) save_text_file(flight_plan_folder() + format("plan%03d.rte", i), plan);

    bench::measure("Listing 499 route files", 150, 5, scan_flight_plan_files);
    std::filesystem::remove_all(base_folder);
    return stored_fpl_count == 500 ? bench::result() : 1;
}
