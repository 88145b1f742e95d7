// The lists of stored flight plans and panel states, from which the pilot picks.
#include "base/text.h"
#include "files/files.h"
#include "files/folders.h"
#include "files/host_plan.h"
#include "files/state.h"
#include "fms/state.h"
#include "platform/files.h"

namespace corvane {
namespace {

// Fills the pick lists by walking the folders. Plan files are really read, through
// LoadFlightPlanPreview, and copied from the one shared preview into entries of their own. The
// filtered list holds only a plan's two ends and an index back into the full list, so the full one
// must be complete before it is filtered. The limit of 499 plans does not count the closing NEW
// FPL entry.
constexpr int kMaxListedPlans = 499;
constexpr int kMaxListedPanels = 200;
constexpr int kPlansPerListPage = 8;

bool is_plan_name(const std::string& name) {
    const std::string upper = to_upper(name);
    // Listing a .PLN makes the converted file in this same folder, so without this test the scan
    // could offer its own working copy.
    return !equal_ignoring_case(name, kConvertedPlanName) && (upper.ends_with(".PLN") || upper.ends_with(".RTE"));
}

StoredRoute& add_entry(std::string name, std::string origin, std::string destination, int last) {
    StoredRoute& entry = stored_fpl_list[++stored_fpl_count];
    entry.name = std::move(name);
    entry.origin = std::move(origin);
    entry.destination = std::move(destination);
    entry.last = last;
    return entry;
}

void list_plan(const std::string& name) {
    // A failed conversion leaves the preview count untouched, and this plan would then be listed
    // with the legs of the one before.
    preview_route_last = -1;
    LoadFlightPlanPreview(name);
    const int last = preview_route_last;
    if (last < 1) return;
    StoredRoute& entry = add_entry(name, preview_route[0].ident, preview_route[last].ident, last);
    for (int i = 0; i <= last; ++i) entry.legs[i] = preview_route[i];
}

}  // namespace

int scan_flight_plan_files() {
    stored_fpl_count = 0;
    for (const FolderEntry& file : list_folder(flight_plan_folder(), "*.*")) {
        if (stored_fpl_count < kMaxListedPlans && is_plan_name(file.name)) list_plan(file.name);
    }
    add_entry("NEW FPL", "NEXT FPL", "", 0);
    FilterStoredFplList(kNoSelection);
    stored_fpl_scanned = 1;
    return stored_fpl_scanned;
}

void FilterStoredFplList(std::string origin) {
    stored_fpl_filtered_count = 0;
    for (int i = 1; i <= stored_fpl_count; ++i) {
        const StoredRoute& plan = stored_fpl_list[i];
        // NEW FPL has the origin NEXT FPL, so asking for an airport hides it.
        if (origin != kNoSelection && plan.origin != origin) continue;
        StoredRoute& entry = stored_fpl_filtered[++stored_fpl_filtered_count];
        entry.origin = plan.origin;
        entry.destination = plan.destination;
        entry.list_index = i;
    }
    if (stored_fpl_filtered_count > 0) {
        // Rounds up: 17 plans give (17 + 7) / 8 = 3 pages.
        fpl_list_pages = (stored_fpl_filtered_count + kPlansPerListPage - 1) / kPlansPerListPage;
    }
    if (fpl_list_page == 0) fpl_list_page = 1;
}

void scan_panel_state_files() {
    stored_pnl_count = 0;
    for (const FolderEntry& file : list_folder(panel_state_folder(), "*.pnl")) {
        if (file.is_folder || stored_pnl_count == kMaxListedPanels) continue;
        ++stored_pnl_count;
        stored_pnl_list[stored_pnl_count] = {to_upper(file.name), stored_pnl_count};
    }
}

}  // namespace corvane
