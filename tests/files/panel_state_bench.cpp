// Saving and restoring a panel state with the longest route. There is no navigation data, so no airport is loaded.
#include <cstdlib>
#include <filesystem>

#include "base/text.h"
#include "bench.h"
#include "files/files.h"
#include "fms/guidance_state.h"
#include "fms/route.h"
#include "fms/route_edit.h"
#include "fms/state.h"
#include "link/state.h"

using namespace corvane;

int main() {
    base_folder = std::filesystem::temp_directory_path() / "corvane-panel-XXXXXX";
    if (!mkdtemp(base_folder.data())) return 2;
    std::filesystem::create_directories(base_folder + "/Tessivar/PanelStates/KV317");
    for (int i = 0; i <= max_route_legs; ++i) append_leg(Route::Modified, fix_leg(format("W%d", i), 40, i / 10.0, "I"));
    cruise_alt = 24000;
    FmsExecute();

    bench::measure("SavePanelState, 200 legs", 20, 11, [] { SavePanelState("long"); });
    ClearActiveRoute();
    bench::measure("LoadPanelState, 200 legs", 20, 11, [] { LoadPanelState("long.pnl"); });
    std::filesystem::remove_all(base_folder);
    return flight_plan_last == max_route_legs ? bench::result() : 2;
}
