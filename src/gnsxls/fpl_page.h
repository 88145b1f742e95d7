// What the screens of the FPL page share. Rows count from 1.
#pragma once

#include <optional>

#include "gnsxls/page_kit.h"

namespace corvane::gns {

inline constexpr int kFplRows = 6;

// ---- Stages

// The stage that selects each row, from row 1: L1 has one row, L2 and L3 two each, L4 one.
inline constexpr LineStage kFplRowStages[kFplRows] = {{1, 1}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}};
inline bool fpl_row_selected(int row) { return row >= 1 && row <= kFplRows && is_set(kFplRowStages[row - 1]); }

// The prompts of both route screens. L4's second stage is DEPART?, L5's are ARRIVE? and APPROACH?. R4 offers SAVE FPL?
// or SAVE PNL? at stage 2 on ACTIVE FPL, ATC RTE? at 1 on a stored plan. R5's first stage is the choice of the value
// column on ACTIVE FPL and SELECT? on a stored plan, its second ERASE?.
inline constexpr int kDepartLine = 4, kArrivalLine = 5, kSavePromptLine = 9, kColumnLine = 10;
inline bool depart_offered() { return k(kDepartLine) == 2; }
inline bool arrive_offered() { return k(kArrivalLine) == 1; }
inline bool approach_offered() { return k(kArrivalLine) == 2; }
inline bool save_offered() { return k(kSavePromptLine) == 2; }
inline bool atc_route_offered() { return k(kSavePromptLine) == 1; }
inline bool column_choice_open() { return k(kColumnLine) == 1; }
inline bool select_offered() { return k(kColumnLine) == 1; }
inline bool erase_offered() { return k(kColumnLine) == 2; }
// COMPANY ROUTES shows its ORIGIN field while R2 has any stage.
inline constexpr int kCompanyOriginLine = 7;

// 0 when no row is selected.
int selected_fpl_row();
// Sets the stage of row 1 to 6 without clearing the others; any other row sets none.
void select_fpl_row(int row);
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
