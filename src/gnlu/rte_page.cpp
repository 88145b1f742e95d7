// The RTE page: the airports on its first sheet, and the route as VIA and TO rows from the active one on.
#include <utility>

#include "base/text.h"
#include "fms/airway_legs.h"
#include "fms/route.h"
#include "gnlu/pages.h"
#include "gnlu/rte_entries.h"
#include "gnlu/screen.h"

namespace corvane {
namespace {

constexpr int kRowsPerPage = 5;

int gnlu_rte_page_count = 1;

// The first sheet takes two rows and each later one five. Two to six rows give 2 pages and seven
// give 3, so with row 1 active a full sheet is followed by one that starts with an empty row.
int count_pages() { return route_via_count < 2 ? 1 : (route_via_count - 2) / kRowsPerPage + 2; }

// The row that holds the active leg; 0 when none does.
int active_row() {
    // With no active leg the search starts from leg 1, the first after the origin.
    const int leg = stpos == kNoActiveLeg ? 1 : stpos;
    if (!mod_route.has(leg)) return 0;
    const std::string& via = mod_route[leg].via;
    for (int row = 1; row <= route_via_count; ++row) {
        const RouteViaRow& entry = rte_row(row);
        // Several rows can share an airway, so the name alone is not enough. With rows of one
        // airway at legs 3 and 8 and leg 5 active, the second is taken. A leg without a via
        // matches a DIRECT row.
        if ((entry.via == via || (entry.via == "DIRECT" && via.empty())) && entry.leg >= leg) return row;
    }
    return 0;
}

// On the pages after the first, which shows the active row and the next.
int row_on_line(int line) { return active_row() + 1 + kRowsPerPage * (gnlu_rte_subpage - 2) + line; }

// ---- Keys

void first_page_entry() {
    // Reached only with text in the scratchpad, as the enter_ routines require.
    switch (gnlu_lsk_pressed) {
        case GnluLsk::L1: return rte_enter_origin();
        case GnluLsk::L2: return rte_enter_company_route();
        case GnluLsk::L3: return rte_enter_runway();
        case GnluLsk::R1: return rte_enter_destination();
        // Taken as typed; the exchange empties the scratchpad in the same step.
        case GnluLsk::R2: fms_fltno = std::exchange(gnlu_scratchpad, "");
    }
}

// The VIA and TO keys come first because they also act on DELETE, and the TO keys on an empty
// scratchpad. The other keys need an entry.
void first_page_key() {
    switch (gnlu_lsk_pressed) {
        case GnluLsk::L4: return rte_via_key(active_row(), 2);
        case GnluLsk::L5: return rte_via_key(active_row() + 1, 1);
        case GnluLsk::R4: return rte_to_key(active_row(), AirwayExitRule::ReplaceRow);
        case GnluLsk::R5: return rte_to_key(active_row() + 1, AirwayExitRule::TrimLegs);
    }
    if (gnlu_has_entry()) first_page_entry();
}

void later_page_key() {
    if (const int line = gnlu_left_line()) rte_via_key(row_on_line(line), 1);
    if (const int line = gnlu_right_line()) {
        rte_to_key(row_on_line(line), line == 2 ? AirwayExitRule::TrimLegs : AirwayExitRule::ReplaceRow);
    }
}

// DELETE is refused here on the later sheets only. A change of gnlu_page does not stop the current
// draw: the rest of this page is still drawn.
void activate_or_perf_init() {
    if (gnlu_rte_subpage > 1 && gnlu_delete_armed()) {
        gnlu_invalid_delete();
    } else if (fms_fpln_active == kRouteBuilding) {
        AdvanceFplnState();
    } else {
        gnlu_page = GnluPageId::PerfInit;
    }
}

void act_on_line_key() {
    if (gnlu_lsk_pressed == GnluLsk::L6) {
        if (fms_fpln_active == kRouteModified) FmsErase();
    } else if (gnlu_lsk_pressed == GnluLsk::R6) {
        activate_or_perf_init();
    } else if (gnlu_rte_subpage == 1) {
        first_page_key();
    } else {
        later_page_key();
    }
}

// ---- Drawing

bool is_pending(const std::string& id) { return fms_fpln_active == kRouteModified && is_selected(id); }

// The box goes first, or it would cover the text. Its x is given apart from the text's because
// GnluDrawEntryBox starts its field 2 units further right.
void draw_pending(const GnluScreen& screen, double box_x, double x, double y, const std::string& id) {
    GnluDrawEntryBox(screen.canvas, box_x, y - 1, length(id));
    screen.data(x, y, id, kGnluBlack);
}

// A pending ident hides the committed one while the route is modified. The boxes show that an
// airport still has to be entered.
void draw_airports(const GnluScreen& screen) {
    screen.label(0, 26, "  O R I G I N");
    if (is_pending(TmpDepAptId)) {
        draw_pending(screen, 2, 0, 43, TmpDepAptId);
    } else if (is_selected(DepAptId)) {
        screen.data(0, 43, format("%-5s", DepAptId.c_str()));
    } else {
        screen.box_prompts(5, 48);
    }

    screen.label(315, 26, "D E S T");
    // Tested before the pending ident, unlike the origin: without a committed destination the
    // boxes are shown in any case.
    if (!is_selected(DestAptId)) {
        screen.box_prompts(290, 48);
    } else if (is_pending(TmpDestAptId)) {
        draw_pending(screen, 305, 305, 43, TmpDestAptId);
    } else {
        screen.data(305, 43, format("%5s", DestAptId.c_str()));
    }
}

void draw_runway(const GnluScreen& screen) {
    screen.label(0, 118, "  R U N W A Y");
    if (DepAptRwyId == kNoSelection) {
        screen.dashes(5, 132, "-----");
    } else if (is_pending(TmpDepAptRwyId)) {
        draw_pending(screen, 0, 5, 132, TmpDepAptRwyId);
    } else {
        screen.data(5, 132, DepAptRwyId);
    }
}

void draw_to(const GnluScreen& screen, int row, int y) { screen.data_right({283, y, 100, 25}, rte_row(row).to); }

void draw_empty_row(const GnluScreen& screen, int via_x, int to_x, int y) {
    screen.dashes(via_x, y, "------");
    screen.dashes(to_x, y, "-----");
}

bool is_open_ended(int row) { return rte_row(row).to == "THEN" || rte_row(row).to == "DISCO"; }

// Three cases, in this order: a row that still lacks its end, the row after such a gap, and a
// plain row. Swapping the first two would hide the entry boxes of an open row that follows
// another.
void draw_row(const GnluScreen& screen, int row, int y) {
    const bool on_first_page = gnlu_rte_subpage == 1;
    const RouteViaRow& entry = rte_row(row);
    if (is_open_ended(row)) {
        // THEN is an airway waiting for its exit, so its name stays in view. A DISCO row has only
        // dashes there.
        screen.data(0, y, entry.to == "THEN" ? entry.via : "- - - - - -");
        screen.label(180, y - 11, "THEN");
        screen.box_prompts(290, y + 5);
    } else if (is_open_ended(row - 1)) {
        // Row 1 cannot be taken for the end of a gap, because rte_row(0) is blank. On the first
        // sheet the TO field is left out here.
        screen.label(0, y - 11, "- -   R O U T E    D I S C O N T I N U I T Y  -");
        screen.dashes(0, y, "------");
        if (!on_first_page) draw_to(screen, row, y);
    } else {
        screen.data(on_first_page ? 5 : 0, y, entry.via);
        draw_to(screen, row, y);
    }
}

void draw_first_rows(const GnluScreen& screen) {
    const int row = active_row();
    screen.label(5, 155, "  V I A");
    screen.label(350, 155, "T O");
    if (row == 0) {
        draw_empty_row(screen, 5, 300, 170);
    } else {
        screen.data(5, 170, rte_row(row).via, fms_fpln_active >= kRouteActive ? kGnluMagenta : kGnluWhite);
        draw_to(screen, row, 170);
    }

    // With fewer than two rows the second line stays blank. From two on it gets dashes if no row
    // is active or the active one is the last.
    if (route_via_count < 2) return;
    if (row == 0 || row >= route_via_count) {
        draw_empty_row(screen, 5, 300, 210);
    } else {
        draw_row(screen, row + 1, 210);
    }
}

void draw_first_page(const GnluScreen& screen) {
    draw_airports(screen);
    screen.label(0, 73, "  C O   R O U T E");
    screen.data(0, 88, gnlu_coroute);
    screen.label(290, 73, "F L T  N O.");
    screen.data(290, 88, fms_fltno);
    if (is_selected(DepAptId)) draw_runway(screen);
    draw_first_rows(screen);
    screen.dashes(5, 240, "--------------------------");
}

void draw_later_page(const GnluScreen& screen) {
    screen.label(0, 26, "  V I A");
    screen.label(350, 26, "T O");
    // With row 1 active, page 2 starts at 1 + 1 + 0 + 1 = 3 and page 3 at row 8.
    const int first_row = row_on_line(1);
    for (int i = 0; i < kRowsPerPage; ++i) {
        const int y = 43 + 44 * i;
        if (first_row + i > route_via_count) {
            // One dashed row marks the end of the list, and the lines below it stay blank.
            draw_empty_row(screen, 0, 310, y);
            break;
        }
        draw_row(screen, first_row + i, y);
    }
    screen.dashes(5, 240, "-----------------------------");
}

void draw_prompts(const GnluScreen& screen) {
    if (fms_fpln_active == kRouteModified) screen.data(0, 253, "<ERASE");
    if (fms_fpln_active == kRouteBuilding) screen.data(260, 253, "ACTIVATE>");
    if (fms_fpln_active >= kRouteComplete) screen.data(250, 253, "PERF INIT>");
}

}  // namespace

// Each draw also handles the keys, so the order of the steps counts: rows and page first, then the
// line key, then the body.
void GnluRtePage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    gnlu_rte_page_count = count_pages();
    if (gnlu_rte_key == 1) {
        // The rows are built from the pending route, so an active route is copied there first. A
        // modified one is not, to keep its edits.
        if (fms_fpln_active == kRouteActive) CopyActiveToModRoute();
        BuildRouteViaList();
    }
    gnlu_turn_page(gnlu_rte_subpage, gnlu_rte_page_count);
    // Comes before the keys, so that R6 finds kRouteBuilding as soon as both airports are in.
    if (fms_fpln_active == kRouteNone && RouteAirportsEntered()) fms_fpln_active = kRouteBuilding;

    screen.route_status();
    screen.data(92, 0, "RTE");
    screen.label(310, 5, format("%2d / %-2d", gnlu_rte_subpage, gnlu_rte_page_count));
    // Before the body, so that rows, prompts and scratchpad show the effect of the key in the same
    // draw.
    act_on_line_key();
    if (gnlu_rte_subpage == 1) {
        draw_first_page(screen);
    } else {
        draw_later_page(screen);
    }
    draw_prompts(screen);
    screen.scratchpad();
}

}  // namespace corvane
