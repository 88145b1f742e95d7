// The STORED FLIGHT PLANS and STORED PANELS pages: lists of files, of which a left key loads one.
#include "base/text.h"
#include "files/files.h"
#include "files/state.h"
#include "fms/airway_legs.h"
#include "gnlu/pages.h"
#include "gnlu/screen.h"

namespace corvane {
namespace {

constexpr int kRowsPerPage = 6;

// Remembered between visits, even when the list has shrunk since.
int gnlu_fpl_subpage = 1;
int gnlu_pnl_subpage = 1;

// 0 for an empty line.
int entry_on_line(int page, int line, int count) {
    const int entry = kRowsPerPage * (page - 1) + line;
    return line >= 1 && entry >= 1 && entry <= count ? entry : 0;
}

// Turns and draws the page. Returns the entry that a left key has chosen, or 0.
template <typename List>
int run_file_list(const GnluScreen& screen, const char* title, const List& list, int count, int& page) {
    const int page_count = (count + kRowsPerPage - 1) / kRowsPerPage;
    gnlu_turn_page(page, page_count);
    screen.data(10, 0, title);
    screen.label(320, 7, format("%2d / %-2d", page, page_count));
    for (int line = 1; line <= kRowsPerPage; ++line) {
        if (const int entry = entry_on_line(page, line, count)) screen.data(0, 43 + 44 * (line - 1), list[entry].name);
    }
    return entry_on_line(page, gnlu_left_line(), count);
}

}  // namespace

void GnluStoredFlightPlansPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    const int chosen =
        run_file_list(screen, "STORED FLIGHT PLANS", stored_fpl_list, stored_fpl_count, gnlu_fpl_subpage);
    if (!chosen) return;
    LoadFlightPlan(stored_fpl_list[chosen].name);
    BuildRouteViaList();
    gnlu_rte_subpage = 1;
    gnlu_page = GnluPageId::Rte;
}

void GnluStoredPanelsPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    const int chosen = run_file_list(screen, "STORED PANELS", stored_pnl_list, stored_pnl_count, gnlu_pnl_subpage);
    if (chosen) LoadPanelState(stored_pnl_list[chosen].name);
    screen.scratchpad();
}

}  // namespace corvane
