// Loading and searching navigation data that fills every table.
#include <sys/resource.h>

#include <cstdlib>

#include "bench.h"
#include "fms/state.h"
#include "fms/waypoint_entry.h"
#include "link/state.h"
#include "navdb/full_navdata.h"
#include "navdb/navdb.h"

using namespace corvane;

namespace {

void require(bool condition, const char* what) {
    if (condition) return;
    std::printf("FAILED: %s\n", what);
    ++bench::misses;
}

double peak_resident_mb() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Counting the words of the same files is the yardstick, so that the budget holds on any machine.
void measure_loading() {
    std::filesystem::current_path(base_folder + "/Tessivar/Navdata");
    const double counting = bench::milliseconds(5, [] {
        require(std::system("LC_ALL=C wc -w apts*.txt navs*.txt ints*.txt awys.txt >/dev/null") == 0, "wc runs");
    });
    // Only the first load pays for the tables' memory, and a flight has no other.
    const double loading = bench::milliseconds(1, load_navdata);
    require(apt_count == kMaxAirports && navaid_count == kMaxNavaids && int_count == kMaxIntersections &&
                awy_count == kMaxAirwayFixes,
            "the tables are full");
    bench::report("load_navdata, against 4 times wc -w", loading, 4 * counting);
    bench::report("resident after loading", peak_resident_mb(), 160, "MB");
}

void measure_near_queries() {
    bench::measure("near_airports_coarse", 3, 21, [] { near_airports_coarse(40, 5); });
    bench::measure("near_navaids_coarse", 3, 21, [] { near_navaids_coarse(40, 5); });
    bench::measure("near_fixes_coarse", 3, 21, [] { near_fixes_coarse(40, 5); });
    require(near_apt_candidates_count > 100 && near_navaid_candidates_count > 100 && near_fix_candidates_count > 1000,
            "the queries find their items");
}

// A typed ident is looked up in all three tables, and the last airport lies at the end of its own.
void measure_ident_lookup(const std::string& ident) {
    bench::measure("ident lookup, the last airport", 8, 11, [&] {
        wpt_entry_text = ident;
        ParseWaypointEntry(kSearchAll);
    });
    require(wpt_candidates_count >= 1 && wpt_candidates[1].ident == ident, "the lookup finds the airport");
}

void measure_airport(const std::string& ident) {
    bench::measure("LoadAirport, last departure", 100, 5, [&] { LoadAirport(ident, kDepartureBlock); });
    bench::measure("LoadAirport, last destination", 100, 5, [&] { LoadAirport(ident, kDestinationBlock); });
    require(departure_airport().sid_count == 40 && destination_airport().star_count == 40 && approach_list_count == 40,
            "the procedures are loaded");
}

}  // namespace

int main() {
    base_folder = std::filesystem::temp_directory_path() / "corvane-navdata-XXXXXX";
    if (!mkdtemp(base_folder.data())) return 2;
    const std::string last_airport = full_navdata::write_root(base_folder);
    measure_loading();
    measure_near_queries();
    measure_ident_lookup(last_airport);
    measure_airport(last_airport);
    std::filesystem::remove_all(base_folder);
    return bench::result();
}
