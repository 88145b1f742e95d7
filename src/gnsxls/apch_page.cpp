// APCH: runway, type of approach and transition. The airport and the runway are those of ARRIVAL.
#include "fms/executive.h"
#include "fms/procedures.h"
#include "gnsxls/procedure_page.h"
#include "navdb/navdb.h"

namespace corvane {
namespace {

using namespace gns;

// Lets the pilot put together an approach from a runway, a type and a transition, then insert it
// into the shown route or erase it. On each pass GnsxlsApchPage handles ENTER, then a line key,
// and only then asks open_choices what to draw, since either may have changed the open list. The
// line stages that is_open reads say which list that is, and a selection not yet made holds
// kNoSelection. ENTER takes the highlighted row and moves on to what is still missing; with the
// waypoints shown and no list open it carries out SELECT or ERASE.
constexpr ListStage kApproachList = kUpperList, kTransitionList = kLowerList;

// ---- SELECT and ERASE

int end_route_on_runway(Route route) {
    // Takes the last leg as the route stands now, so the approach must be inserted before this is
    // called. A result of 0 makes select_into_active_route keep the earlier runway position.
    return put_leg_on_runway(route_leg(route, route_last(route)), destination_airport(), ApprRwyId);
}

// The order matters: legs first, then the runway on the new last leg, and only then the active leg
// and the predictions, which depend on the finished route.
void select_into_active_route() {
    InsertApproachActive();
    gnsxls_fpl_column = gnsxls_fpl_column_saved;
    ActApprTransId = ApprTransId;
    ActApprId = ApprId;
    DestAptId = TmpDestAptId;
    DestAptRwyId = ApprRwyId;
    if (const int runway = end_route_on_runway(Route::Active)) fms_dest_rwy_pos = runway;
    FollowActiveLeg();
    renew_predictions();
}

// Records the choices in the Mod variables, leaving DestAptId, DestAptRwyId and the runway
// position to the active route's version.
void select_into_stored_plan() {
    UpdateApproachLegs(0);
    ModApprTransId = ApprTransId;
    ModApprId = ApprId;
    ModDestAptId = TmpDestAptId;
    ModDestAptRwyId = ApprRwyId;
    end_route_on_runway(Route::Modified);
}

void select_approach() {
    gnsxls_apch_wpts_shown = 0;
    shown_route() == Route::Active ? select_into_active_route() : select_into_stored_plan();
    gnsxls_page = GnsxlsPageId::Fpl;
    ClearGnsxlsLineFlags();
}

void GnsxlsEraseApproachLegs() { erase_procedure_legs("APPR"); }

void erase_approach() {
    ClearGnsxlsLineFlags();
    GnsxlsEraseApproachLegs();
    gnsxls_page = GnsxlsPageId::Fpl;
}

// ---- The choices

void take_airport() {
    gnsxls_prev_page = GnsxlsPageId::Apch;
    if (enter_airport(kDestinationBlock, TmpDestAptId)) return;
    // After a failed entry the airport is back to dashes and no longer being edited, so the next
    // R1 starts typing afresh.
    TmpDestAptId = kNoSelection;
    k(kAirportLine) = gnsxls_entry_mode = 0;
}

void take_choice(std::string& selection) {
    selection = gnsxls_entry;
    ClearGnsxlsLineFlags();
}

// False when there is none, or more than one.
bool take_lone_approach() {
    // Rebuilds the list for the present runway and transition even if it then returns false, so
    // callers can open kApproachList without building it again.
    BuildApproachList(ApprRwyId, ApprTransId);
    if (destination_airport().appr_count != 1) return false;
    // The table counts from 1, so a lone approach sits at index 1.
    ApprId = destination_airport().approaches[1].designator;
    return true;
}

void list_runways() { BuildRunwayApproachList(ApprId, ApprTransId); }

// Arms SELECT only if the approach has waypoints, whereas show_waypoints_and_arm does so in any
// case.
void show_waypoints() {
    BuildApproachWaypointList();
    if (appr_wpt_count > 0) arm_select();
}

void show_waypoints_and_arm() {
    BuildApproachWaypointList();
    arm_select();
}

void choose_runway() {
    take_choice(ApprRwyId);
    gnsxls_entry = kNoSelection;
    // The new runway is already stored, so it narrows the search. An approach chosen earlier is
    // kept, a single match is taken without asking, and otherwise the pilot picks from the list.
    if (!is_selected(ApprId) && !take_lone_approach()) return open_list_at_top(kApproachList);
    if (is_selected(ApprTransId)) return show_waypoints();
    BuildApproachTransitionList();
    open_list_at_top(kTransitionList);
}

void go_on_to_transition() {
    BuildApproachTransitionList();
    const int transitions = destination_airport().appr_trans_list_count;
    if (transitions > 1) return open_list_at_top(kTransitionList);
    if (transitions == 1) ApprTransId = destination_airport().appr_trans_list[1];
    if (transitions == 1 && is_selected(ApprRwyId)) return show_waypoints_and_arm();
    // Reached with no transitions at all, or with a lone one that has been taken while the runway
    // is still missing.
    list_runways();
    offer_list(kRunwayList);
}

void choose_approach() {
    take_choice(ApprId);
    gnsxls_apch_list_page = 1;
    if (!is_selected(ApprTransId)) return go_on_to_transition();
    if (is_selected(ApprRwyId)) return show_waypoints();
    list_runways();
    open_list(kRunwayList);
}

void choose_transition() {
    take_choice(ApprTransId);
    if (is_selected(ApprRwyId) && is_selected(ApprId)) return show_waypoints_and_arm();
    if (!is_selected(ApprId) && !take_lone_approach()) return open_list(kApproachList);
    if (is_selected(ApprRwyId)) return BuildApproachWaypointList();
    list_runways();
    open_list_at_top(kRunwayList);
}

std::optional<ChoiceList> open_choices();

void handle_enter() {
    if (editing_airport()) take_airport();
    // Without a highlighted row the entry line holds an earlier choice, which would become a runway "RWILS".
    if (nothing_highlighted(open_choices(), gnsxls_apch_list_page)) return;
    // At most one branch runs, so a list opened by a choice waits for the next ENTER. Open lists
    // come ahead of SELECT and ERASE.
    if (is_open(kRunwayList))
        choose_runway();
    else if (is_open(kApproachList))
        choose_approach();
    else if (is_open(kTransitionList))
        choose_transition();
    else if (gnsxls_apch_wpts_shown && select_armed())
        select_approach();
    else if (gnsxls_apch_wpts_shown && erase_armed())
        erase_approach();
}

// ---- Line keys

// The airport is typed here only while there is none.
void press_airport_line() {
    // With an airport at hand the key reopens the runway list and drops the runway, so waypoints
    // shown for the old one are hidden.
    if (editing_airport() || is_selected(TmpDestAptId)) {
        open_list_at_top(kRunwayList);
        ApprRwyId = kNoSelection;
        gnsxls_entry_mode = gnsxls_apch_wpts_shown = 0;
    } else {
        set_only_stage(kAirportLine, kEditingAirport);
        gnsxls_entry_mode = 1;
        gnsxls_entry = kNoSelection;
        gnsxls_apt_not_found = 0;
        list_runways();
    }
    reset_left_stages(kFirstRowsLine);
    k(kChoiceLine) = 0;
    // Uses up the press, so that it is not handled again on the next pass.
    gnsxls_lsk_pressed = GnsxlsLsk::None;
}

void open_next_list() {
    // Must be read before the flags are cleared, since clearing closes the list. R2 alternates:
    // from an open approach list it goes to the transitions, and from anywhere else to the
    // approaches.
    const bool to_transitions = is_open(kApproachList);
    ClearGnsxlsLineFlags();
    gnsxls_apch_wpts_shown = 0;
    gnsxls_apch_list_page = 1;
    if (to_transitions) {
        open_list_at_top(kTransitionList);
        ApprTransId = kNoSelection;
        BuildApproachTransitionList();
    } else {
        open_list_at_top(kApproachList);
        ApprId = kNoSelection;
        BuildApproachList(ApprRwyId, ApprTransId);
    }
}

void press_approach_line() {
    if (is_selected(TmpDestAptId)) open_next_list();
    gnsxls_apt_not_found = 0;
    gnsxls_lsk_pressed = GnsxlsLsk::None;
}

void handle_line_key() {
    if (row_key_pressed()) step_only_row_key(gnsxls_apch_wpts_shown);
    if (gnsxls_lsk_pressed == GnsxlsLsk::R1) press_airport_line();
    if (gnsxls_lsk_pressed == GnsxlsLsk::R2) press_approach_line();
}

// ---- Drawing

ChoiceList approach_choices(const AirportData& airport) {
    ChoiceList list{ChoiceList::Procedures, {}, &gnsxls_appr_index};
    for (const ProcedureRecord& approach : airport.approaches.range(1, airport.appr_count))
        list.names.push_back(approach.designator);
    return list;
}

std::optional<ChoiceList> open_choices() {
    const AirportData& airport = destination_airport();
    if (is_open(kRunwayList)) return runway_choices(airport);
    if (is_open(kApproachList)) return approach_choices(airport);
    if (!is_open(kTransitionList)) return std::nullopt;
    return choices(ChoiceList::Transitions, airport.appr_trans_list, airport.appr_trans_list_count,
                   sel_appr_trans_index);
}

// Returns the number of pages.
int turn_list_page(const std::optional<ChoiceList>& list) {
    int& page = gnsxls_apch_list_page;
    // With nothing to page through, the number goes back to 1, so a later list does not start on a
    // page it lacks.
    if (!list && !gnsxls_apch_wpts_shown) return page = 1;
    const int pages = list ? list_pages(*list) : waypoint_pages(appr_wpt_count);
    if (gnsxls_next_key) page = next_page(page, pages);
    if (gnsxls_prev_key) page = previous_page(page, pages);
    return pages;
}

void draw(const Screen& screen, const std::optional<ChoiceList>& list, int pages) {
    const int page = gnsxls_apch_list_page;
    draw_procedure_title(screen, "APCH", kMagenta, TmpDestAptId, page, pages);
    draw_runway_line(screen, ApprRwyId, is_open(kRunwayList));
    draw_choice_line(screen, kApproachList, "TYPE", ApprId);
    draw_choice_line(screen, kTransitionList, "TRANSITION", ApprTransId);
    if (gnsxls_apch_wpts_shown)
        draw_procedure_waypoints(screen, "WPTS OF APPROACH:", appr_wpt_rows, appr_wpt_count, page, true);
    if (list) show_choice_list(screen, *list, page);
    draw_airport_request(screen, TmpDestAptId);

    if (is_selected(TmpDestAptId)) {
        screen.marker(GnsxlsLsk::R1, ">");
        screen.marker(GnsxlsLsk::R2, ">");
    }
    // list has a value here, because open_choices returns one whenever the transition stage is
    // open and no stage changes between that call and this line.
    if (is_open(kTransitionList)) draw_row_markers(screen, *list, page, "<", ">");
}

}  // namespace

void GnsxlsApchPage(const DisplaySurface& surface, Canvas& canvas) {
    dash_empty_selections({&TmpDestAptId, &ApprRwyId, &ApprId, &ApprTransId});
    if (gnsxls_enter_key) handle_enter();
    handle_line_key();
    const auto list = open_choices();
    const int pages = turn_list_page(list);
    draw(Screen(surface, canvas), list, pages);
}

}  // namespace corvane
