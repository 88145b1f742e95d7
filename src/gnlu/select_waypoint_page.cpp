// The SELECT WAYPOINT page: the choice among fixes that share an ident, on behalf of the page that asked.
#include <algorithm>

#include "base/text.h"
#include "files/position_text.h"
#include "fms/airway_legs.h"
#include "fms/leg_editing.h"
#include "fms/route.h"
#include "fms/waypoint_entry.h"
#include "gnlu/pages.h"
#include "gnlu/screen.h"
#include "navdb/state.h"

namespace corvane {
namespace {

constexpr int kRowsPerPage = 6;

// 0 for an empty line.
int candidate_on_line(int line) {
    const int candidate = kRowsPerPage * (gnlu_selwpt_subpage - 1) + line;
    return candidate >= 1 && candidate <= wpt_candidates_count ? candidate : 0;
}

// Ends an entry begun in enter_fix, which found more than one match. The candidate is copied first
// because InsertDisco is told only the leg.
void insert_on_route_row(int candidate) {
    CopyCandidateToSelWpt(candidate);
    InsertDisco(FindOrInitRoute(gnlu_sel_wpt_leg));
    BuildRouteViaList();
    NoteRouteEdited();
    gnlu_scratchpad.clear();
}

// True when the asking page is to return.
bool choose(int candidate) {
    // The asking page is tested before the leg number, because for the RTE page that number is a
    // row and must not reach EditLegEntry.
    if (gnlu_select_wpt_return_page == GnluPageId::RefNavData) {
        if (candidate) CopyCandidateToRefWpt(candidate);
    } else if (gnlu_select_wpt_return_page == GnluPageId::Rte) {
        if (candidate) insert_on_route_row(candidate);
    } else if (gnlu_sel_wpt_leg >= 1) {
        if (candidate) EditLegEntry(gnlu_sel_wpt_leg, candidate);
        // Needed after a left key even when the line was empty.
        if (gnlu_left_line()) BuildRouteViaList();
    } else {
        if (gnlu_hold_mode != kLegsHoldAtPrompt) return false;
        if (candidate) hold_fix_candidate = candidate;
        // An entry ABC becomes "HOLD AT ABC". Unlike the other branches, this one returns to the
        // asking page from an empty line too.
        gnlu_scratchpad.insert(0, "HOLD AT ");
        return true;
    }
    return candidate > 0;
}

void draw_candidate(const GnluScreen& screen, const NavRecord& fix, int y) {
    // Any type other than V or N is shown as an intersection.
    const char* kind = fix.type == "V" ? "VOR" : fix.type == "N" ? "NDB" : "INT";
    screen.data(40, y, format("%-6s  %3s  %6s", fix.ident.c_str(), kind, fix.freq.c_str()));
    std::string lat, lon;
    // The longitude is passed with the opposite sign to the record's.
    FormatDmsLatLon(fix.lat, -fix.lon, lat, lon);
    screen.label(55, y + 20, format("%-12s %-12s", lat.c_str(), lon.c_str()));
}

}  // namespace

void GnluSelectWaypointPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    // Rounds up: seven candidates give 12 / 6 = 2 pages. With none the division gives 0, and the
    // max keeps one page for the paging and the title.
    const int gnlu_selwpt_page_count = std::max((wpt_candidates_count + kRowsPerPage - 1) / kRowsPerPage, 1);
    gnlu_turn_page_reversed(gnlu_selwpt_subpage, gnlu_selwpt_page_count);
    screen.data(40, 0, "SELECT WAYPOINT");
    screen.data(300, 0, format("%2d/%2d", gnlu_selwpt_subpage, gnlu_selwpt_page_count));
    for (int line = 1; line <= kRowsPerPage; ++line) {
        if (const int candidate = candidate_on_line(line)) {
            draw_candidate(screen, wpt_candidates[candidate], 43 + 44 * (line - 1));
        }
    }

    // Both sides choose the same line. Only one key is held at a time, so at least one value is 0
    // and the max is the line pressed.
    const int line = std::max(gnlu_left_line(), gnlu_right_line());
    // The page changes only after the choice is stored. An empty line normally leaves this page
    // open.
    if (line && choose(candidate_on_line(line))) gnlu_page = gnlu_select_wpt_return_page;
}

}  // namespace corvane
