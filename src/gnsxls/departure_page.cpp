// DEPARTURE: runway, SID and transition, in any order. Each choice narrows the lists of the other two.
#include "fms/procedures.h"
#include "gnsxls/procedure_page.h"

namespace corvane {
namespace {

using namespace gns;

// Collects a runway, a SID and a transition, each kNoSelection until chosen. ENTER stores the
// highlighted row in the selection of the open list, then opens a list for what is still missing.
// With all three set, the SID's waypoints appear, and SELECT copies the choice into the active
// route or the stored plan, whichever FPL shows. The line keys go back a step by reopening a list
// and dropping its selection. A redraw turns the page, handles ENTER, handles the line key and
// then draws.
constexpr ListStage kSidList = kUpperList, kTransitionList = kLowerList;

// Counted while drawing and used by the next redraw to turn pages, so it has to outlive the call.
int gnsxls_dep_list_pages = 1;
int sel_sid_trans_index = 0;

// ---- SELECT and ERASE

void select_into_active_route() {
    InsertDepartureActive();
    gnsxls_fpl_subpage = 1;
    SidId = SelSidId;
    SidTransId = SidWptTransId;
    DepAptRwyId = SidWptRwyId;
    DepAptId = TmpDepAptId;
    // A result of 0 leaves the former runway position in place. DepAptRwyId must be set by now,
    // since it names the runway to look for.
    if (const int runway = put_leg_on_runway(FlightPlan[0], departure_airport(), DepAptRwyId)) fms_dep_rwy_pos = runway;
    renew_predictions();
}

void select_into_stored_plan() {
    InsertDeparture();
    ModSidId = SelSidId;
    ModSidTransId = SidWptTransId;
    TmpDepAptRwyId = SidWptRwyId;
    ModDepAptId = TmpDepAptId;
    // The result is ignored here: fms_dep_rwy_pos follows the active route only.
    put_leg_on_runway(mod_route[0], departure_airport(), TmpDepAptRwyId);
}

void select_sid() {
    shown_route() == Route::Active ? select_into_active_route() : select_into_stored_plan();
    gnsxls_dep_list_page = 0;
    return_to_fpl();
}

void GnsxlsEraseSidLegs() { erase_procedure_legs("SID"); }

void erase_sid() {
    ClearGnsxlsLineFlags();
    GnsxlsEraseSidLegs();
    gnsxls_page = GnsxlsPageId::Fpl;
}

// ---- The choices

void show_waypoints() {
    SelectSidIndex(SelSidId);  // the list has left its own row number there
    BuildSidWaypointList(SelSidId);
    gnsxls_dep_list_page = 1;
    gnsxls_sid_wpts_shown = 1;
    arm_select();
}

// A lone transition needs no choosing.
void go_on_to_transition() {
    BuildSidTransitionList(SelSidId, SidWptRwyId, 0);
    // Rows count from 1, so a lone transition is trans_list[1]. An empty list is offered like one
    // with several rows.
    if (departure_airport().trans_list_count != 1) return offer_list(kTransitionList);
    SidWptTransId = departure_airport().trans_list[1];
    // If the runway was chosen earlier, the lone transition completes the set and the waypoints
    // follow at once; otherwise the runway is asked for.
    is_selected(SidWptRwyId) ? show_waypoints() : offer_list(kRunwayList);
}

void go_on_to_runway() {
    FilterSidsByRunway(SelSidId);
    offer_list(kRunwayList);
}

void take_choice(std::string& selection) {
    // The entry is saved first, before the stages are cleared and the next list can put its own
    // row on the entry line.
    selection = gnsxls_entry;
    ClearGnsxlsLineFlags();
    gnsxls_dep_list_page = 1;
}

void choose_runway() {
    take_choice(SidWptRwyId);
    gnsxls_entry = kNoSelection;
    BuildSidList(SidWptRwyId, SidWptTransId);
    // If the runway was the last of the three to be chosen, neither branch runs and handle_enter
    // goes on to the waypoints.
    if (!is_selected(SelSidId))
        offer_list(kSidList);
    else if (!is_selected(SidWptTransId))
        go_on_to_transition();
}

void choose_sid() {
    take_choice(SelSidId);
    SelectSidIndex(SelSidId);
    if (!is_selected(SidWptRwyId))
        go_on_to_runway();
    else if (!is_selected(SidWptTransId))
        go_on_to_transition();
}

void take_lone_sid() {
    BuildSidList(SidWptRwyId, SidWptTransId);
    // Only a single match is taken without asking. With none or several, SelSidId stays unselected
    // and choose_transition opens the SID list.
    if (departure_airport().sid_list_count != 1) return;
    SelSidId = departure_airport().sid_list[1];
    SelectSidIndex(SelSidId);
}

void choose_transition() {
    take_choice(SidWptTransId);
    if (!is_selected(SelSidId)) take_lone_sid();
    if (!is_selected(SelSidId))
        offer_list(kSidList);
    else if (!is_selected(SidWptRwyId))
        go_on_to_runway();
    highlight_first_row();
}

// Declared early because handle_enter has to know which list is open; the definition stands with
// the drawing code.
std::optional<ChoiceList> open_choices();

void handle_enter() {
    if (gnsxls_sid_wpts_shown && select_armed()) return select_sid();
    if (gnsxls_sid_wpts_shown && erase_armed()) return erase_sid();
    // Without a highlighted row the entry line holds a name from another list, or the airport.
    if (nothing_highlighted(open_choices(), gnsxls_dep_list_page)) return;

    // The runway list is tested before the airport edit, so ENTER picks a runway if both are open.
    if (is_open(kRunwayList))
        choose_runway();
    else if (editing_airport())
        enter_airport(kDepartureBlock, TmpDepAptId);
    else if (is_open(kSidList))
        choose_sid();
    else if (is_open(kTransitionList))
        choose_transition();

    // Tested after the choice, so the ENTER that fills the last gap also shows the waypoints. The
    // flag prevents a second build when go_on_to_transition has already shown them.
    const bool complete = is_selected(SelSidId) && is_selected(SidWptTransId) && is_selected(SidWptRwyId);
    if (complete && !gnsxls_sid_wpts_shown) show_waypoints();
}

// ---- Line keys

void reopen_runway_list() {
    open_list(kRunwayList);
    SidWptRwyId = kNoSelection;
    gnsxls_sid_wpts_shown = 0;
    gnsxls_dep_list_page = 1;
    FilterSidsByRunway(SelSidId);
    if (departure_airport().rwy_list_count > 0) offer_list(kRunwayList);
}

void press_airport_line() {
    reset_left_stages(kFirstLeftLine, kFirstRowsLine);
    k(kChoiceLine) = 0;
    if (!is_open(kRunwayList)) k(kFirstRowsLine) = 0;
    // The first press opens the airport for editing. A second press closes it again if no airport
    // is selected, or else moves on to the runway list. From another stage of this line, the press
    // returns to the airport with its present name.
    if (k(kAirportLine) == 0) {
        k(kAirportLine) = kEditingAirport;
        start_editing(TmpDepAptId);
    } else if (!is_selected(TmpDepAptId)) {
        k(kAirportLine) = gnsxls_entry_mode = 0;
    } else if (editing_airport()) {
        reopen_runway_list();
    } else {
        k(kAirportLine) = kEditingAirport;
        gnsxls_entry_mode = 0;
        gnsxls_entry = TmpDepAptId;
    }
    gnsxls_lsk_pressed = GnsxlsLsk::None;
}

void open_next_list() {
    gnsxls_sid_wpts_shown = 0;
    // Repeated presses alternate: from the SID list to the transitions, and from there, or from no
    // list, back to the SIDs. The selection of the list being opened is dropped, while the other
    // choices go on filtering it.
    if (is_open(kSidList)) {
        open_list(kTransitionList);
        BuildSidTransitionList(SelSidId, SidWptRwyId, 0);
        SidWptTransId = kNoSelection;
    } else {
        open_list_at_top(kSidList);
        SelSidId = kNoSelection;
        BuildSidList(SidWptRwyId, SidWptTransId);
    }
}

void press_sid_line() {
    if (is_selected(TmpDepAptId)) open_next_list();
    reset_left_stages();
    k(kAirportLine) = 0;
    gnsxls_dep_list_page = 1;
    gnsxls_lsk_pressed = GnsxlsLsk::None;
}

// The right keys keep their stages here, so ERASE? can stand beside SELECT?.
void press_row_key() {
    reset_left_stages(kFirstLeftLine, line_of_key(gnsxls_lsk_pressed));
    step_row_key(gnsxls_sid_wpts_shown);
}

void handle_line_key() {
    if (row_key_pressed()) press_row_key();
    if (gnsxls_lsk_pressed == GnsxlsLsk::R1) press_airport_line();
    if (gnsxls_lsk_pressed == GnsxlsLsk::R2) press_sid_line();
}

// ---- Drawing

std::optional<ChoiceList> open_choices() {
    const AirportData& airport = departure_airport();
    if (is_open(kRunwayList)) return runway_choices(airport);
    if (is_open(kSidList))
        return choices(ChoiceList::Procedures, airport.sid_list, airport.sid_list_count, sel_sid_index);
    if (!is_open(kTransitionList)) return std::nullopt;
    return choices(ChoiceList::Transitions, airport.trans_list, airport.trans_list_count, sel_sid_trans_index);
}

void draw(const Screen& screen) {
    const auto list = open_choices();
    int& page = gnsxls_dep_list_page;
    gnsxls_dep_list_pages = gnsxls_sid_wpts_shown ? waypoint_pages(sid_wpt_count) : list ? list_pages(*list) : 1;
    // With neither waypoints nor a list there is nothing to page through, so a page number left
    // from a longer list is reset.
    if (!gnsxls_sid_wpts_shown && !list) page = 1;

    draw_procedure_title(screen, "DEPARTURE", kYellow, TmpDepAptId, page, gnsxls_dep_list_pages);
    draw_runway_line(screen, SidWptRwyId, is_open(kRunwayList));
    draw_choice_line(screen, kSidList, "SID", SelSidId);
    draw_choice_line(screen, kTransitionList, "TRANSITION", SidWptTransId);
    if (gnsxls_sid_wpts_shown) draw_procedure_waypoints(screen, "WAYPOINTS OF SID:", sid_wpt_rows, sid_wpt_count, page);
    if (list) show_choice_list(screen, *list, page, is_open(kRunwayList) ? 30 : 40);
    draw_airport_request(screen, TmpDepAptId);

    screen.marker(GnsxlsLsk::R1, ">");
    if (is_selected(TmpDepAptId)) screen.marker(GnsxlsLsk::R2, ">");
    // An open transition list means open_choices returned a value, whichever list it found first,
    // so the dereference has something to read.
    if (is_open(kTransitionList)) draw_row_markers(screen, *list, page, ">", "<");
}

}  // namespace

void GnsxlsDeparturePage(const DisplaySurface& surface, Canvas& canvas) {
    // Empty names become dashes before the handlers run, as they compare and test these
    // selections.
    dash_empty_selections({&TmpDepAptId, &SidWptRwyId, &SelSidId, &SidWptTransId});
    turn_page(gnsxls_dep_list_page, gnsxls_dep_list_pages);
    if (gnsxls_enter_key) handle_enter();
    handle_line_key();
    draw(Screen(surface, canvas));
}

}  // namespace corvane
