// What the screens of the FPL page share. Rows count from 1.
#pragma once

#include <optional>

#include "gnsxls/page_kit.h"

namespace corvane::gns {

inline constexpr int kFplRows = 6;

// The stages that the prompts of both route screens stand on.
inline bool depart_offered() { return k(4) == 2; }
inline bool arrive_offered() { return k(5) == 1; }
inline bool approach_offered() { return k(5) == 2; }
inline bool erase_offered() { return k(10) == 2; }

// 0 when no row is selected.
int selected_fpl_row();
// Turns to the sub-page that lists this leg of the shown route, and selects its row.
void select_fpl_leg(int leg);
// The fixes of a procedure are indented.
int fpl_ident_x(const RouteLeg& leg);
// After the origin: a dash and the last fix.
void draw_route_end(const Screen& screen, Route route, int y);
// DEPART, ARRIVE, APPROACH, ERASE and the markers.
void draw_route_prompts(const Screen& screen);

// ---- ENTER

// False when none of DEPART?, ARRIVE? and APPROACH? is showing.
bool open_procedure_page();
// Deletes the cursor leg of the shown route, or opens the page that inserts what was typed there.
void edit_cursor_leg();
// After an insertion: opens the FPL page with the cursor leg's row ready for the next fix.
void resume_fpl_editing();

struct Retag {
    const char *from, *to;
};
void retag_legs(Route route, std::initializer_list<Retag> changes);
// Takes the tag off all legs of the procedure that this leg of the stored plan belongs to.
void dissolve_stored_procedure(int leg);

// ---- ACTIVE FPL

inline int gnsxls_fpl_save_panel = 0;  // 1: R4 offers to save the panel state instead of the route

void count_active_fpl_pages();
// The leg that a full list would have in row 1 of this sub-page.
int first_active_fpl_leg(int subpage);
// None for the rows of the active leg, and beyond the end mark.
std::optional<int> active_fpl_leg_in_row(int row);
void draw_active_fpl(const Screen& screen);

// ---- Stored plans

inline bool stored_plan_open() { return gnsxls_fpl_view == kFplViewStored && airway_target_mod == 1; }
inline int first_stored_plan_leg() { return (gnsxls_fpl_plan_subpage - 1) * kFplRows; }
std::optional<int> stored_plan_leg_in_row(int row);
void turn_stored_fpl_page();
// The list's choice, SELECT and ERASE. Runs after the line keys.
void handle_stored_fpl_keys();
void draw_stored_fpl(const Screen& screen);
void draw_company_routes(const Screen& screen);

}  // namespace corvane::gns
