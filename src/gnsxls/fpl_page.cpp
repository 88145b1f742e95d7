// FPL: the keys of the active plan, the stored plans and the company routes, and what their screens have in common.
#include "gnsxls/fpl_page.h"

#include "fms/holds.h"
#include "fms/route.h"

namespace corvane {
namespace gns {
namespace {

bool showing_active() { return gnsxls_fpl_view == kFplViewActive; }
bool showing_stored() { return gnsxls_fpl_view == kFplViewStored; }

// ---- Line keys

// The direct leg takes three rows: FR, TO and the dashes.
bool direct_leg_heads_page() { return !showing_stored() && gnsxls_fpl_subpage < 2 && stpos == kDirectToSlot; }

int leg_for_row(int row) {
    const int first = showing_active()   ? first_active_fpl_leg(gnsxls_fpl_subpage)
                      : showing_stored() ? first_stored_plan_leg()
                                         : 0;
    // On a direct leg row 4 is the origin, 4 - 4 = 0. Rows 1 to 3 would come out negative there,
    // which is why the handlers of L1 and L2 do not call edit_row() in that case.
    return first + row - (direct_leg_heads_page() ? 4 : 1);
}

bool can_select(int leg) { return showing_stored() || leg <= flight_plan_last + 1; }

void edit_row(int row) {
    const int leg = leg_for_row(row);
    if (can_select(leg)) {
        mod_route_stpos = leg;
        if (!showing_stored())
            gnsxls_entry = FlightPlan[leg].ident;
        else if (mod_route.has(leg))
            gnsxls_entry = mod_route[leg].ident;
    }
    select_fpl_row(row);
    start_editing();
}

void press_second_left_key(int stage) {
    if (stpos != kDirectToSlot) {
        // The first press selects row 2, the second row 3. At stage 2 nothing is set, and since
        // the caller has cleared the stages, the third press leaves the line off.
        if (stage < 2) edit_row(2 + stage);
    } else if (stage == 0) {
        select_fpl_row(3);  // the dashes under the direct-to fix
        start_editing();
    }
}

// `stage` is the line's before the press.
void press_line(int line, int stage) {
    switch (line) {
        case 1:
            if (stage == 0 && !direct_leg_heads_page()) edit_row(1);
            break;
        case 2: press_second_left_key(stage); break;
        case 3:
            if (stage < 2) edit_row(4 + stage);
            break;
        case 4:
            // L4 goes from row 6 to DEPART? to off. If row 6 lies beyond the end mark, the first
            // press goes straight to DEPART?.
            if (stage == 0 && can_select(leg_for_row(6)))
                edit_row(6);
            else if (stage < 2)
                k(kDepartLine) = 2;
            break;
        // Cycles 0, 1, 2, 0 from the stage before the press, as k(line) has already been cleared.
        default: k(line) = (stage + 1) % 3;
    }
    if (!showing_active()) return;
    // The active plan has no prompt at R4's first stage, so one press takes it from 0 to 2 and the
    // next back to 0.
    if (k(kSavePromptLine) == 1) k(kSavePromptLine) = 2;
    // A press of R5 that leaves it at stage 1 or 2 puts the saved column back, so an unconfirmed
    // choice is dropped.
    if (k(kColumnLine) != 0) gnsxls_fpl_column = gnsxls_fpl_column_saved;
}

std::optional<int> listed_cursor_leg() {
    const int row = selected_fpl_row();
    if (row == 0) return std::nullopt;
    if (showing_active()) return active_fpl_leg_in_row(row);
    return stored_plan_open() ? stored_plan_leg_in_row(row) : std::nullopt;
}

void handle_line_key() {
    if (gnsxls_lsk_pressed == GnsxlsLsk::None) return;
    // The stage has to be read before the flags are cleared, or each press would look like the
    // first.
    const int line = line_of_key(gnsxls_lsk_pressed), stage = k(line);
    // Any line key cancels a pending DELETE?, so a later ENTER cannot delete the newly selected
    // leg.
    gnsxls_fpl_clear_request = 0;
    ClearGnsxlsLineFlags();
    press_line(line, stage);
    // The listed leg overrides what edit_row() worked out. Flying to a point outside the route but
    // not in the direct-to slot, row 4 gives leg 3 there, while the list has leg 0 in it. Rows of
    // the active leg list none and keep edit_row()'s value.
    if (const auto leg = listed_cursor_leg()) {
        mod_route_stpos = *leg;
        gnsxls_entry = route_leg(shown_route(), *leg).ident;
        ParseGnsxlsEntry("", 1);
    }
}

// ---- ENTER on the active plan

// The end mark would not do in a file name.
std::string name_of_route_end(int leg) {
    // An empty route has a last index of -1, which must not be used to read the plan.
    return leg >= 0 && FlightPlan[leg].ident != kEndMark ? FlightPlan[leg].ident : "NONE";
}

std::string airport_name(const std::string& in_route, const std::string& chosen, int leg) {
    // First the route's own airport, then the one picked on a procedure page, then the fix at that
    // end of the route.
    return is_selected(in_route) ? in_route : is_selected(chosen) ? chosen : name_of_route_end(leg);
}

void open_save_route_page() {
    const int last = flight_plan_last;
    // Without at least two fixes and an airport at both ends ENTER does nothing here. A plan from
    // KSFO to KLAX gets the name KSFOKLAX.
    if (last < 1 || !is_airport(FlightPlan[0]) || !is_airport(FlightPlan[last])) return;
    default_fpl_name = airport_name(DepAptId, TmpDepAptId, 0) + airport_name(DestAptId, TmpDestAptId, last);
    gnsxls_entry = default_fpl_name;
    ClearGnsxlsLineFlags();
    gnsxls_page = GnsxlsPageId::SaveActiveFpl;
}

void open_save_panel_page() {
    default_panel_name = airport_name(DepAptId, "", 0) + airport_name(DestAptId, "", flight_plan_last);
    gnsxls_entry = default_panel_name;
    gnsxls_page = GnsxlsPageId::SavePanelState;
}

// False when it is refused: nothing but an airway can be entered on the leg being flown.
bool enter_on_active_fpl() {
    // Open prompts come before the typed entry, so ENTER on ERASE? or a save prompt never edits a
    // leg. The column choice is confirmed only when nothing is being typed.
    if (!gnsxls_entry_mode && column_choice_open()) {
        gnsxls_fpl_column_saved = gnsxls_fpl_column;
        ClearGnsxlsLineFlags();
    } else if (erase_offered()) {
        ClearActiveRoute();
        CommitHoldLegIndex();
        ClearGnsxlsLineFlags();
    } else if (save_offered()) {
        gnsxls_fpl_save_panel ? open_save_panel_page() : open_save_route_page();
    } else if (mod_route_stpos == stpos && stpos >= 1 && !gnsxls_entry.starts_with('#')) {
        // With stpos 3 on sub-page 1, row 2 gives the cursor leg 3, the one being flown. This also
        // stops a deletion of that leg.
        return false;
    } else if (gnsxls_entry_mode == 1) {
        edit_cursor_leg();
    }
    return true;
}

// False when it is refused.
bool handle_enter() {
    // Tested first for every view, since DEPART?, ARRIVE? and APPROACH? share the same stages on
    // the active and the stored plan.
    if (open_procedure_page()) return true;
    if (showing_active()) return enter_on_active_fpl();
    if (stored_plan_open() && gnsxls_entry_mode == 1) edit_cursor_leg();
    return true;
}

// ---- The page

void handle_page_turn() {
    if (showing_stored()) turn_stored_fpl_page();
    // A selected row would stand for another leg on the new sub-page, so a turn drops the
    // selection.
    if (showing_active() && turn_page(gnsxls_fpl_subpage, gnsxls_fpl_pages)) ClearGnsxlsLineFlags();
}

void handle_other_keys() {
    handle_line_key();
    // After the line keys, whose new stages it relies on.
    if (showing_stored()) handle_stored_fpl_keys();
    if (showing_active() && save_offered() && gnsxls_clear_key) gnsxls_fpl_save_panel = !gnsxls_fpl_save_panel;
}

// The row after the last leg is where the next fix is typed.
void prepare_active_route() {
    // With 0 here stored_plan_open() is false.
    airway_target_mod = 0;
    if (flight_plan_last == 0) {
        if (FlightPlan[0].ident.empty()) FlightPlan[0].ident = kEndMark;
    } else if (FlightPlan[flight_plan_last + 1].ident != kEndMark) {
        // Written only when missing, so calling this twice in a frame does no harm. The pages are
        // counted afterwards.
        mark_route_end(Route::Active);
    }
    count_active_fpl_pages();
}

}  // namespace

int selected_fpl_row() {
    // The lowest selected row wins if several stages are set.
    for (int row = 1; row <= kFplRows; ++row)
        if (fpl_row_selected(row)) return row;
    return 0;
}

void select_fpl_row(int row) {
    if (row >= 1 && row <= kFplRows) set_stage(kFplRowStages[row - 1]);
}

void select_fpl_leg(int leg) {
    const bool active = !stored_plan_open();
    // Rows above the leg in the whole list, the inverse of first_active_fpl_leg(). With stpos 3,
    // leg 9 has 9 - 2 = 7 rows above it, which is sub-page 2, row 2. On a direct leg, leg 3 has 6,
    // so sub-page 2, row 1.
    const int rows_above = !active ? leg : stpos == kDirectToSlot ? leg + 3 : leg - first_active_fpl_leg(1);
    // Legs already flown are not in the list, so nothing is selected for them.
    if (rows_above < 0) return;
    (active ? gnsxls_fpl_subpage : gnsxls_fpl_plan_subpage) = rows_above / kFplRows + 1;
    select_fpl_row(rows_above % kFplRows + 1);
}

int fpl_ident_x(const RouteLeg& leg) {
    return tag_is(leg.tag, {"SID", "SIDSTAR", "STAR", "APPR", "SIDAPPR", "STARAPPR", "SIDSTARAPPR"}) ? 116 : 96;
}

void draw_route_end(const Screen& screen, Route route, int y) {
    if (route_last(route) < 1) return;
    screen.green(240, y, "-");
    screen.green(280, y, route_leg(route, route_last(route)).ident);
}

void draw_route_prompts(const Screen& screen) {
    screen.prompt(32, 280, "DEPART", depart_offered());
    screen.prompt(32, 320, "ARRIVE", arrive_offered());
    screen.prompt(32, 360, "APPROACH", approach_offered());
    screen.prompt(340, 360, "ERASE", erase_offered());
    screen.marker(GnsxlsLsk::R4, ">");
    screen.marker(GnsxlsLsk::R5, ">");
}

}  // namespace gns

void GnsxlsFplPage(const DisplaySurface& surface, Canvas& canvas) {
    using namespace gns;
    // The keys need the end mark and the page count of the present route, so both are brought up
    // to date before any key is handled.
    if (showing_active()) prepare_active_route();
    handle_page_turn();
    // A refused ENTER ends the call here, before the other keys and the drawing.
    if (gnsxls_enter_key && !handle_enter()) return;
    // Once ENTER has opened another page, the stages are that page's.
    if (gnsxls_page == GnsxlsPageId::Fpl) handle_other_keys();

    const Screen screen(surface, canvas);
    if (showing_active()) {
        // Again, because a key may have deleted a leg or erased the route since the first call,
        // which moves the end mark and can reduce the sub-pages.
        prepare_active_route();
        draw_active_fpl(screen);
    } else if (showing_stored()) {
        draw_stored_fpl(screen);
    } else if (gnsxls_fpl_view == kFplViewCompanyRoutes) {
        draw_company_routes(screen);
    }
}

}  // namespace corvane
