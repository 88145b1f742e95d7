// SAVE ACTIVE FPL, SAVE PANEL STATE and the list of saved panel states.
#include "files/files.h"
#include "files/state.h"
#include "gnsxls/page_kit.h"

namespace corvane {
namespace {

using namespace gns;

// ---- The two save pages

constexpr int kNameLine = 2;

// `name` is a reference to the page's global name, so a name taken from the keyboard outlasts this
// object, which exists only for one call of the page.
struct SavePage {
    const char* title;
    std::string& name;
    const char* extension;
    bool keeps_spaces;
    void (*save)(std::string name);
};

void take_typed_name(const SavePage& page) {
    if (!page.keeps_spaces) {
        // The first character is left out of the erase and put back by left(), so only spaces
        // after it go: "A B C" becomes "ABC".
        std::string rest = mid(gnsxls_entry, 1);
        std::erase(rest, ' ');
        gnsxls_entry = left(gnsxls_entry, 1) + rest;
    }
    page.name = gnsxls_entry;
    gnsxls_entry_mode = 0;
    k(kNameLine) = 0;
}

void handle_save_keys(const SavePage& page) {
    // Saving takes two presses. While the name is being edited, ENTER only takes it over and ends
    // the editing; the next ENTER calls save with it. The else keeps one press from doing both,
    // which gives the pilot the "OK? ENTER" step in between.
    if (gnsxls_enter_key && gnsxls_entry_mode == 1) {
        take_typed_name(page);
    } else if (gnsxls_enter_key) {
        page.save(page.name);
        return_to_fpl();
    }
    if (gnsxls_lsk_pressed == GnsxlsLsk::L2) {
        // L2 opens the name field at stage 2 and closes it when pressed again. The next line tests
        // the stage after this change, so editing starts only on opening.
        set_only_stage(kNameLine, k(kNameLine) ? 0 : 2);
        if (k(kNameLine)) start_editing(page.name);
    }
}

void draw_save_page(const Screen& screen, const SavePage& page) {
    screen.white(90, 0, page.title);
    screen.green(96, 40, FlightPlan[0].ident);
    screen.green(240, 40, "-");
    if (flight_plan_last >= 0) screen.green(280, 40, FlightPlan[flight_plan_last].ident);
    screen.green(30, 80, "Filename:");
    if (k(kNameLine) == 2 && gnsxls_entry_mode == 1) {
        screen.field(30, 120, gnsxls_entry);
        screen.green(30 + kCellWidth * length(gnsxls_entry), 120, page.extension);
    } else {
        screen.green(30, 120, page.name + page.extension);
    }
    screen.marker(GnsxlsLsk::L2, ">");
    if (gnsxls_entry_mode == 0) screen.white(30, 360, "OK? ENTER");
}

void run_save_page(const Screen& screen, const SavePage& page) {
    // Keys come first so that the frame shows their effect. After a save this page is still drawn
    // once more, although return_to_fpl() has already run.
    handle_save_keys(page);
    draw_save_page(screen, page);
}

// ---- The list. L2 to L5 serve two rows each.

constexpr int kFirstListLine = 2, kLastListLine = 5;
int saved_panel_choice = 0;  // the highlighted entry of stored_pnl_list; 0 none

void restore_chosen_panel() {
    // Runs before the list is drawn, so the choice is the one found by the previous draw. The
    // stage test rejects a choice whose line has been switched off since then.
    if (saved_panel_choice <= 0 || !any_stage_set(kFirstListLine, kLastListLine)) return;
    LoadPanelState(stored_pnl_list[saved_panel_choice].name);
    ClearGnsxlsLineFlags();
    gnsxls_page = GnsxlsPageId::Fpl;
    gnsxls_fpl_view = kFplViewActive;
}

void draw_panel_list(const Screen& screen) {
    screen.white(45, 0, format("SAVED PANELS LIST %d/%d", gnsxls_panels_subpage, gnsxls_panels_pages));
    // Found again at each draw from the stages of L2 to L5, and left at 0 if the highlighted row
    // has no entry.
    saved_panel_choice = 0;
    // Entries of stored_pnl_list count from 1, rows from 0: row 0 of sub-page 1 is entry 1.
    const int first = kSavedPanelsPerPage * (gnsxls_panels_subpage - 1) + 1;
    for (int row = 0; row < kSavedPanelsPerPage && first + row <= stored_pnl_count; ++row) {
        const bool chosen = is_set(stage_of_row_pair(kFirstListLine, row));
        if (chosen) saved_panel_choice = first + row;
        screen.text(chosen ? kYellow : kGreen, 30, 80 + kRowHeight * row, stored_pnl_list[first + row].name);
        // One marker for each pair of rows: rows 0 and 1 share L2, rows 2 and 3 share L3.
        if (row % 2 == 0) screen.marker(GnsxlsLsk::L2 + row / 2, "<");
    }
}

}  // namespace

void GnsxlsSaveActiveFplPage(const DisplaySurface& surface, Canvas& canvas) {
    run_save_page(Screen(surface, canvas), {"SAVE ACTIVE FPL ", default_fpl_name, ".RTE", true,
                                            [](std::string name) { SaveFlightPlan(name + ".RTE"); }});
}

void GnsxlsSavePanelStatePage(const DisplaySurface& surface, Canvas& canvas) {
    run_save_page(Screen(surface, canvas), {"SAVE PANEL STATE ", default_panel_name, ".PNL", false, SavePanelState});
}

void GnsxlsSavedPanelsListPage(const DisplaySurface& surface, Canvas& canvas) {
    airway_target_mod = 0;
    // Must precede the ENTER handling, since restoring a panel switches the view to the active
    // plan and this line would undo that.
    gnsxls_fpl_view = kFplViewStored;
    gnsxls_panels_pages = page_count(stored_pnl_count, kSavedPanelsPerPage);
    turn_page(gnsxls_panels_subpage, gnsxls_panels_pages);
    if (gnsxls_enter_key) restore_chosen_panel();
    if (gnsxls_lsk_pressed >= GnsxlsLsk::L2 && gnsxls_lsk_pressed <= GnsxlsLsk::L5)
        cycle_stage(line_of_key(gnsxls_lsk_pressed));
    draw_panel_list(Screen(surface, canvas));
}

}  // namespace corvane
