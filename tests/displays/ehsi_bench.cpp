// What a redraw of the EHSI costs at twice its design size, turning, with full tables and the longest route.
#include "bench.h"
#include "cockpit/efis_selectors.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "displays/render.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "navdb/full_navdata.h"

using namespace corvane;

namespace {

// Fills entries 1 to count and leaves entry 0 alone; returning count lets the caller set the
// table's counter in the same statement. The seed shifts the run of places used.
int fill(auto& table, int count, int seed, const char* type, std::string (*ident)(int)) {
    for (int n = 1; n <= count; ++n) {
        const GeoPoint at = full_navdata::place(n + seed);
        table[n] = {.ident = ident(n), .lat = at.lat, .lon = at.lon, .type = type};
    }
    return count;
}

}  // namespace

int main() {
    apt_count = fill(apt_table, kMaxAirports, 0, "APT", full_navdata::airport_ident);
    // Seeded with the airport count, so the navaids take the places that follow the airports' last
    // one.
    navaid_count = fill(navaid_table, kMaxNavaids, kMaxAirports, "V", full_navdata::navaid_ident);
    awy_count = fill(awy_table, kMaxAirwayFixes, 2 * kMaxNavaids, "I", full_navdata::fix_ident);
    for (int i = 0; i <= max_active_route_legs; ++i) {
        // Each leg goes 0.025 degrees north, so 200 legs span 5 degrees, or 300 NM, while the sine
        // swings the route half a degree of longitude either side of 2 E.
        FlightPlan[i] = {
            .ident = full_navdata::fix_ident(i), .lat = 40 + 0.025 * i, .lon = 2 + 0.5 * std::sin(i * 0.2)};
    }
    // An index, not a count: the loop above fills this entry too.
    flight_plan_last = max_active_route_legs;
    stpos = efis_powered = ehsi_show_airports = ehsi_show_fixes = ehsi_show_navaids = 1;
    ehsi_brightness = 1;
    ehsi_rng = 320;
    ehsi_crs_mode = kCourseFms, ehsi_nav_source = kSecondCourseFms, ehsi_brg_ptr = kBearingWaypoint;
    aircraft::lat = 40, aircraft::lon = 2;

    std::vector<uint32_t> pixels(660 * 620);
    // The surface draws into the vector's memory, so both must keep the same 660 by 620 size.
    StandInSurface screen{pixels.data(), {660, 620}};
    const auto measure = [&](const char* what, int mode, double budget) {
        ehsi_mode = mode;
        aircraft::hdg = 0;
        bench::measure(what, budget, 100, [&] {
            DisplaySurface surface;
            // The heading advances before it is copied, so both values agree and no redraw repeats
            // the previous picture.
            true_heading_sampled = aircraft::hdg += 0.2;
            render_ehsi(surface, &screen, screen.size, ViewKind::Normal, CockpitKind::Panel);
        });
    };
    measure("EHSI: full compass", kEhsiFullCompass, 2);
    measure("EHSI: arc", kEhsiArc, 2);
    measure("EHSI: map, 320 NM, all layers, 200 legs in view", kEhsiMap, 6);
    return bench::result();
}
