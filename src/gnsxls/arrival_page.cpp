// ARRIVAL: runway, transition and STAR.
#include "fms/executive.h"
#include "fms/procedures.h"
#include "gnsxls/procedure_page.h"

namespace corvane {
namespace {

using namespace gns;

// Lets the pilot choose a runway, a transition and a STAR, then insert the STAR into the shown
// route or erase it. GnsxlsArrivalPage turns the page, handles ENTER, then a line key, and draws
// last. The line stages say which list is open and so what ENTER means, while the selections
// already made narrow the lists built for the others. The ENTER that completes all three
// selections also brings up the waypoints, and a later one acts on SELECT or ERASE.
constexpr ListStage kTransitionList = kUpperList, kStarList = kLowerList;

// Counted by draw at the end of one pass and used by turn_page at the start of the next, so a turn
// works with the page count last drawn.
int gnsxls_arr_list_pages = 1;
int sel_star_trans_index = 0;

// ---- SELECT and ERASE

// The selections written are the active route's, even when the STAR goes into a stored plan.
void select_star() {
    gnsxls_star_wpts_shown = 0;
    // Only the active route needs its leg followed and its predictions renewed, and both must wait
    // until the legs are in.
    if (shown_route() == Route::Active) {
        InsertArrivalActive();
        FollowActiveLeg();
        renew_predictions();
        gnsxls_fpl_subpage = 1;
    } else {
        InsertArrival();
    }
    StarId = SelStarId;
    StarTransId = StarWptTransId;
    DestAptRwyId = ApprRwyId;
    // An index of 0 means no such runway, and the earlier position then stays.
    if (const int runway = RunwayIndex(destination_airport(), DestAptRwyId)) fms_dest_rwy_pos = runway;
    DestAptId = TmpDestAptId;
    return_to_fpl();
}

void GnsxlsEraseStarLegs() { erase_procedure_legs("STAR"); }

void erase_star() {
    ClearGnsxlsLineFlags();
    GnsxlsEraseStarLegs();
    gnsxls_page = GnsxlsPageId::Fpl;
}

// ---- The choices

// Opens the next line that is still to be chosen with dashes on the entry line, which the same ENTER then takes.
void choose_runway() {
    ClearGnsxlsLineFlags();
    ApprRwyId = gnsxls_entry;
    // Built with the runway just stored, so the STAR list is ready if it is the one opened below.
    BuildStarList(ApprRwyId, StarWptTransId);
    if (is_selected(StarWptTransId) && is_selected(SelStarId)) return;
    open_list(is_selected(StarWptTransId) ? kStarList : kTransitionList);
    gnsxls_entry = kNoSelection;
}

void take_lone_star() {
    BuildStarList(ApprRwyId, StarWptTransId);
    // With none or several the STAR stays unchosen, and choose_transition opens the list just
    // built.
    if (destination_airport().star_list_count != 1) return;
    SelStarId = destination_airport().star_list[1];
    SelectStarIndex(SelStarId);
}

void choose_transition() {
    StarWptTransId = gnsxls_entry;
    ClearGnsxlsLineFlags();
    if (!is_selected(SelStarId)) take_lone_star();
    if (!is_selected(SelStarId)) {
        open_list_at_top(kStarList);
        // A lone STAR has been taken by now, so the list is empty or holds at least two. The
        // comparison gives stage 0 for the first case and 1 for the second.
        k(kFirstRowsLine) = destination_airport().star_list_count > 1;
    } else if (!is_selected(ApprRwyId)) {
        FilterStarsByRunway(SelStarId);
        open_list_at_top(kRunwayList);
        k(kFirstRowsLine) = destination_airport().rwy_list_count > 0;
    }
    gnsxls_arr_list_page = 1;
}

// Takes the transition when exactly one leg of the STAR names one. With any other count, or a STAR
// that is not in the table, the selection stays as it was, and choose_star offers the list if it
// is still unset.
void take_lone_transition() {
    const auto stars = destination_airport().stars.range(1, destination_airport().star_count);
    const auto star = std::ranges::find(stars, SelStarId, &ProcedureRecord::name);
    if (star == stars.end()) return;
    const auto legs = star->legs.range(1, star->leg_count);
    const auto has_transition = [](const ProcLeg& leg) { return !leg.transition.empty(); };
    if (std::ranges::count_if(legs, has_transition) == 1)
        StarWptTransId = std::ranges::find_if(legs, has_transition)->transition;
}

void choose_star() {
    SelStarId = gnsxls_entry;
    // The transition list and the runways are both prepared before the stages are set, so
    // whichever choice is still missing can be opened at once. FilterStarsByRunway is given the
    // STAR, not a runway.
    BuildStarTransitionList(SelStarId, ApprRwyId, 0);
    FilterStarsByRunway(SelStarId);
    ClearGnsxlsLineFlags();
    gnsxls_arr_list_page = gnsxls_proc_row = 1;
    SelectStarIndex(SelStarId);
    take_lone_transition();
    if (!is_selected(StarWptTransId))
        offer_list(kTransitionList);
    else if (!is_selected(ApprRwyId))
        open_list(kRunwayList);
}

void show_waypoints() {
    gnsxls_arr_list_page = 1;
    gnsxls_star_wpts_shown = 1;
    SelectStarIndex(SelStarId);  // the list has left its own row number there
    BuildStarWaypointList(SelStarId);
    // Clearing comes before arm_select, so that the arming is what remains for the next ENTER.
    ClearGnsxlsLineFlags();
    arm_select();
}

std::optional<ChoiceList> open_choices();

void handle_enter() {
    // Without a highlighted row the entry line holds the airport, which would become a runway "RWXBRK".
    if (nothing_highlighted(open_choices(), gnsxls_arr_list_page)) return;
    // Stands outside the chain below, so the same ENTER carries on after a runway. With neither
    // transition nor STAR chosen, choose_runway opens the transitions with dashes as the entry,
    // choose_transition takes those dashes, and then a lone STAR is taken or the STAR list opens.
    if (is_open(kRunwayList)) choose_runway();
    // The return is needed: select_star hides the waypoints but leaves all three selections
    // standing, so the test at the end would show them again.
    if (gnsxls_star_wpts_shown && select_armed()) return select_star();
    if (gnsxls_star_wpts_shown && erase_armed()) return erase_star();

    if (editing_airport())
        enter_airport(kDestinationBlock, TmpDestAptId);
    else if (is_open(kTransitionList))
        choose_transition();
    else if (is_open(kStarList))
        choose_star();

    // Tested after every choice, so it does not matter which of the three came last. Waypoints
    // already on show are not built again.
    const bool complete = is_selected(SelStarId) && is_selected(StarWptTransId) && is_selected(ApprRwyId);
    if (complete && !gnsxls_star_wpts_shown) show_waypoints();
}

// ---- Line keys

void press_airport_line() {
    // Repeated presses step the line from 0 to typing the airport. From there it goes back to 0 if
    // there is still no airport, or on to the runway list if there is one. Any other stage returns
    // to the airport, with its name on the entry line.
    if (k(kAirportLine) == 0) {
        k(kAirportLine) = kEditingAirport;
        start_editing(TmpDestAptId);
    } else if (!is_selected(TmpDestAptId)) {
        k(kAirportLine) = gnsxls_entry_mode = 0;
    } else if (editing_airport()) {
        open_list(kRunwayList);
        ApprRwyId = kNoSelection;
        gnsxls_star_wpts_shown = 0;
        FilterStarsByRunway(SelStarId);
    } else {
        k(kAirportLine) = kEditingAirport;
        gnsxls_entry_mode = 0;
        gnsxls_entry = TmpDestAptId;
    }
    k(kChoiceLine) = 0;
    reset_row_stages();
    gnsxls_lsk_pressed = GnsxlsLsk::None;
}

void press_star_line() {
    // The key swaps the two lists, going to the transitions unless they are already open. Only the
    // line being reopened loses its selection; the other one is kept and passed on to build the
    // list.
    if (is_open(kTransitionList)) {
        open_list(kStarList);
        SelStarId = kNoSelection;
        BuildStarList(ApprRwyId, StarWptTransId);
    } else {
        open_list_at_top(kTransitionList);
        StarWptTransId = kNoSelection;
        BuildStarTransitionList(SelStarId, ApprRwyId, 0);
    }
    gnsxls_star_wpts_shown = 0;
    gnsxls_arr_list_page = 1;
    k(kAirportLine) = 0;
    reset_row_stages();
    gnsxls_lsk_pressed = GnsxlsLsk::None;
}

void handle_line_key() {
    if (row_key_pressed()) step_only_row_key(gnsxls_star_wpts_shown);
    if (gnsxls_lsk_pressed == GnsxlsLsk::R1) press_airport_line();
    if (gnsxls_lsk_pressed == GnsxlsLsk::R2 && is_selected(TmpDestAptId)) press_star_line();
}

// ---- Drawing

std::optional<ChoiceList> open_choices() {
    const AirportData& airport = destination_airport();
    if (is_open(kRunwayList)) return runway_choices(airport);
    if (is_open(kStarList))
        return choices(ChoiceList::Procedures, airport.star_list, airport.star_list_count, sel_star_index);
    if (!is_open(kTransitionList)) return std::nullopt;
    return choices(ChoiceList::Transitions, airport.trans_list, airport.trans_list_count, sel_star_trans_index);
}

void draw(const Screen& screen) {
    const auto list = open_choices();
    int& page = gnsxls_arr_list_page;
    // Waypoints take precedence over an open list. With neither there is one page, and the next
    // line puts the page number back to it.
    gnsxls_arr_list_pages = gnsxls_star_wpts_shown ? waypoint_pages(star_wpt_count) : list ? list_pages(*list) : 1;
    if (!gnsxls_star_wpts_shown && !list) page = 1;

    draw_procedure_title(screen, "ARRIVAL", kMagenta, TmpDestAptId, page, gnsxls_arr_list_pages);
    draw_runway_line(screen, ApprRwyId, is_open(kRunwayList) && is_selected(TmpDestAptId));
    draw_choice_line(screen, kTransitionList, "TRANSITION", StarWptTransId);
    draw_choice_line(screen, kStarList, "STAR", SelStarId);
    if (gnsxls_star_wpts_shown)
        draw_procedure_waypoints(screen, "WAYPOINTS OF STAR:", star_wpt_rows, star_wpt_count, page);
    if (list) show_choice_list(screen, *list, page);
    draw_airport_request(screen, TmpDestAptId);

    screen.marker(GnsxlsLsk::R1, "<");
    if (is_selected(TmpDestAptId)) screen.marker(GnsxlsLsk::R2, "<");
    if (list) draw_row_markers(screen, *list, page, ">", "<");
}

}  // namespace

void GnsxlsArrivalPage(const DisplaySurface& surface, Canvas& canvas) {
    dash_empty_selections({&TmpDestAptId, &ApprRwyId, &StarWptTransId, &SelStarId});
    // Turning comes before ENTER, so the highlight test in handle_enter looks at the page just
    // turned to.
    turn_page(gnsxls_arr_list_page, gnsxls_arr_list_pages);
    if (gnsxls_enter_key) handle_enter();
    handle_line_key();
    draw(Screen(surface, canvas));
}

}  // namespace corvane
