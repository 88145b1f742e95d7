// DATABASE WPT: the matches of a look-up, one at a time. ENTER hands the one shown to the page that asked for it.
#include "fms/procedures.h"
#include "fms/route.h"
#include "fms/samples.h"
#include "gnlu/state.h"
#include "gnsxls/navigation_page.h"
#include "gnsxls/procedure_page.h"
#include "gnsxls/wpt_pages.h"
#include "navdb/navdb.h"

namespace corvane {
namespace {

using namespace gns;

// Each redraw steps through the candidates, then handles ENTER, then draws the candidate under the
// shared index. ENTER on an open direction choice only stores the choice. Otherwise it builds a
// leg from the candidate, and gnsxls_prev_page decides who receives it: a position, a fresh
// procedure page, an insertion into the active or stored plan, or a pending direct-to. The
// receiving function also sets the page, stages and entry line that the next redraw starts from.
std::string gnsxls_direct_turn_text;  // "DEFAULT", "LEFT", "RIGHT" or empty; only shown

// The index counts from 1, as the wrap-around in step_candidate shows.
const NavRecord& shown_candidate() { return wpt_candidates[gnsxls_wpt_candidate_index]; }

// The title's number moves with the index, but the procedure pages leave it as they find it.
void step_candidate() {
    int& index = gnsxls_wpt_candidate_index;
    int& number = gnsxls_dbwpt_subpage;
    if (gnsxls_prev_key) {
        // The number must be worked out before the index moves, since it tests the old index. With
        // three candidates and the index at 1, the number wraps to 3; with the index at 3 it drops
        // by one.
        number = index > 1 ? number - 1 : wpt_candidates_count;
        index = previous_page(index, wpt_candidates_count);
    }
    if (gnsxls_next_key) {
        number = index < wpt_candidates_count ? number + 1 : 1;
        index = next_page(index, wpt_candidates_count);
    }
}

// ---- NAVIGATION and INITIALIZATION take a position

void set_direct_from(const std::string& ident, double lat, double lon) {
    gnsxls_nav_from_leg = kDirectFromSlot;
    FlightPlan[kDirectFromSlot] = fix_leg(ident, lat, lon);
}

void return_to_navigation(const RouteLeg& fix) {
    gnsxls_page = GnsxlsPageId::Navigation;
    // With only the FROM line open, the fix becomes the start and the TO line opens for the second
    // fix. Nothing is steered until that one arrives.
    if (k(kFromLine) == 1 && k(kToLine) == 0) {
        set_direct_from(fix.ident, fix.lat, fix.lon);
        k(kToLine) = 1;
        return;
    }
    FlightPlan[kDirectToSlot] = fix_leg(fix.ident, fix.lat, fix.lon);
    // A target without a start is flown from the present position, which is stored as a leg named
    // "DIRECT". A start entered earlier is kept.
    if (FlightPlan[kDirectFromSlot].ident.empty()) set_direct_from("DIRECT", aircraft::lat, aircraft::lon);
    // The target has to be set before steer_direct is called.
    stpos = gnsxls_nav_to_leg = kDirectToSlot;
    steer_direct();
}

void return_to_initialization(const RouteLeg& fix) {
    init_pos_lat = fix.lat;
    init_pos_lon = fix.lon;
    nearest_apt_ident = gnsxls_entry;
    gnsxls_page = GnsxlsPageId::Initialization;
    ClearGnsxlsLineFlags();
    start_editing();
    // The page function clears the pressed key before ENTER is handled, so a key set here is still
    // pending when this redraw ends.
    gnsxls_lsk_pressed = GnsxlsLsk::R4;  // offers the position
}

// ---- The procedure pages start afresh at the airport that was entered there

void return_to_departure() {
    gnsxls_page = GnsxlsPageId::Departure;
    gnsxls_dep_list_page = 1;
    set_only_stage(kUpperList);  // the SIDs
    highlight_first_row();
    // The selections are dropped before the lists are built because they are passed in as filters;
    // an old runway or transition would otherwise narrow the new airport's list.
    SelSidId = SidWptTransId = SidWptRwyId = kNoSelection;
    LoadAirport(TmpDepAptId, kDepartureBlock);
    BuildSidList(SidWptRwyId, SidWptTransId);
    BuildSidTransitionList(SelSidId, SidWptRwyId, 0);
    gnsxls_sid_wpts_shown = 0;
}

void return_to_arrival() {
    gnsxls_page = GnsxlsPageId::Arrival;
    set_only_stage(kUpperList);  // the transitions
    highlight_first_row();
    ApprRwyId = SelStarId = StarWptTransId = kNoSelection;
    LoadAirport(TmpDestAptId, kDestinationBlock);
    BuildStarList(ApprRwyId, StarWptTransId);
    BuildStarTransitionList(SelStarId, ApprRwyId, 0);
    gnsxls_star_wpts_shown = 0;
}

void return_to_apch() {
    gnsxls_page = GnsxlsPageId::Apch;
    gnsxls_apch_list_page = 1;
    set_only_stage(kRunwayList);
    ApprRwyId = ApprId = ApprTransId = kNoSelection;
    // Without a destination the page still opens at its runway stage, but nothing is loaded,
    // listed or highlighted.
    if (!is_selected(TmpDestAptId)) return;
    LoadAirport(TmpDestAptId, kDestinationBlock);
    BuildRunwayApproachList(ApprId, ApprTransId);
    highlight_first_row();
}

// ---- FPL. A procedure that gains a fix is no longer that procedure, and an airport at either end is the flight's.

void insert_into_active_plan(const RouteLeg& fix) {
    const std::string& tag = FlightPlan[mod_route_stpos].tag;
    // Only the SID part is dissolved: a leg tagged SIDSTAR belongs to both procedures and stays in
    // the STAR.
    if (tag_is(tag, {"SID", "SIDSTAR"})) retag_legs(Route::Active, {{"SID", ""}, {"SIDSTAR", "STAR"}});
    if (tag_is(tag, {"APPR"})) retag_legs(Route::Active, {{"APPR", ""}});

    if (flight_plan_last == 0) mod_route_stpos = 1;  // a lone origin stays the origin
    // The insertion gets a pointer to stpos only when the target lies beyond leg 1; otherwise it
    // gets null and has no target to adjust.
    const auto index = insert_at_cursor(fix, stpos > 1 ? &stpos : nullptr);
    if (!index) return;
    // The cursor goes behind the new leg, so fixes entered one after another keep their order. A
    // fix that lands at index 2 leaves the cursor at 3.
    mod_route_stpos = *index + 1;
    default_bod_to_last_leg();

    // The start is tested before the end, so an airport that is the only leg, being at index 0 and
    // last at once, becomes the departure. The SID, transition and runway chosen for the former
    // airport are dropped with it.
    if (is_airport(fix) && *index == 0) {
        DepAptId = fix.ident;
        LoadAirport(DepAptId, kDepartureBlock);
        SidId = SidTransId = DepAptRwyId = kNoSelection;
    } else if (is_airport(fix) && *index == flight_plan_last) {
        DestAptId = fix.ident;
        LoadAirport(DestAptId, kDestinationBlock);
        StarId = StarTransId = ActApprTransId = DestAptRwyId = ActApprId = kNoSelection;
    }
    renew_predictions();
}

void insert_into_stored_plan(const RouteLeg& fix) {
    // This must come before the insertion, while the cursor still points at the leg whose
    // procedure is being broken.
    dissolve_stored_procedure(mod_route_stpos);
    const auto index = insert_at_cursor(fix, nullptr);
    if (!index) return;
    mod_route_stpos = *index + 1;

    // The same rule as in the active plan, but kept in the stored plan's own variables. No
    // predictions are renewed here.
    if (is_airport(fix) && *index == 0) {
        ModDepAptId = fix.ident;
        LoadAirport(ModDepAptId, kDepartureBlock);
        ModSidId = ModSidTransId = TmpDepAptRwyId = kNoSelection;
        gnsxls_sid_wpts_shown = 0;
    } else if (is_airport(fix) && *index == mod_route_last) {
        ModDestAptId = fix.ident;
        LoadAirport(ModDestAptId, kDestinationBlock);
        ModStarId = ModStarTransId = ModApprTransId = ModDestAptRwyId = ModApprId = kNoSelection;
    }
}

void insert_into_fpl(const RouteLeg& fix) {
    if (gnsxls_fpl_view != kFplViewActive && gnsxls_fpl_view != kFplViewStored) return;
    const Route route = shown_route();
    // One place past the last leg is allowed, for appending: with the last leg at 4, the cursor
    // may be 0 to 5.
    const bool cursor_in_route = mod_route_stpos >= 0 && mod_route_stpos <= route_last(route) + 1;
    if (!cursor_in_route || !route_has_room(route)) return return_to_fpl();
    route == Route::Active ? insert_into_active_plan(fix) : insert_into_stored_plan(fix);
    resume_fpl_editing();
}

// ---- DIRECT. The fix goes into a copy of the route, which the next ENTER there executes.

void prepare_direct_to(const RouteLeg& fix) {
    gnsxls_page = GnsxlsPageId::Direct;
    ClearGnsxlsLineFlags();
    // The prompt is raised to intercept only at the very end. If the route is full, DIRECT opens
    // without it, and ENTER there does not execute a copy that lacks the fix.
    gnlu_hold_mode = kLegsNoPrompt;
    if (!route_has_room(Route::Active)) return;

    CopyActiveToModRoute();
    if (mod_route_last < 0 || mod_route[0].ident == kEndMark) {  // without a route, it starts here
        mod_route[0] = fix_leg("DIRECT", aircraft::lat, aircraft::lon, "WPT");
        // An empty route has its last index at -1; the leg just written makes that 0.
        mod_route_last = std::max(mod_route_last, 0);
    }
    // The fix can't go before the starting leg, so a cursor at 0 or beyond the end is moved to 1,
    // right behind the start.
    if (mod_route_stpos < 1 || mod_route_stpos > mod_route_last + 1) mod_route_stpos = 1;
    insert_leg(Route::Modified, mod_route_stpos, fix);

    // The position is taken at this ENTER, not when the direct-to is executed.
    direct_from_lat = aircraft::lat;
    direct_from_lon = aircraft::lon;
    gnsxls_entry = fix.ident;
    gnlu_hold_mode = kLegsInterceptPrompt;
}

// ---- The page

void handle_enter() {
    if (flyover_selected()) {
        ClearGnsxlsLineFlags();
        gnsxls_flyover_text = gnsxls_entry;
    }
    // Storing the turn direction uses up the press; another ENTER is needed to hand over the fix.
    if (gnsxls_prev_page == GnsxlsPageId::Direct && direction_selected()) {
        ClearGnsxlsLineFlags();
        gnsxls_direct_turn_text = gnsxls_entry;
        return;
    }
    // A copy, since loading an airport overwrites the first candidate.
    const NavRecord& candidate = shown_candidate();
    const RouteLeg fix = fix_leg(candidate.ident, candidate.lat, candidate.lon, candidate.type, candidate.freq);
    switch (gnsxls_prev_page) {
        case GnsxlsPageId::Navigation: return return_to_navigation(fix);
        case GnsxlsPageId::Initialization: return return_to_initialization(fix);
        case GnsxlsPageId::Departure: return return_to_departure();
        case GnsxlsPageId::Arrival: return return_to_arrival();
        case GnsxlsPageId::Apch: return return_to_apch();
        case GnsxlsPageId::Fpl: return insert_into_fpl(fix);
        // DIRECT lands here, as does a previous page that has no case of its own.
        default: return prepare_direct_to(fix);
    }
}

const char* type_label(const std::string& type) {
    constexpr struct {
        const char *type, *label;
    } kLabels[] = {{"APT", "APT"}, {"N", "NDB"}, {"V", "VOR"}, {"I", "INT"}, {"O", "OOCTA"}};
    for (const auto& row : kLabels)
        if (type == row.type) return row.label;
    return "";
}

void draw(const Screen& screen, const NavRecord& candidate) {
    const PositionTexts position = position_texts(candidate.lat, candidate.lon, '0');
    screen.white(75, 0, format("DATABASE WPT %d/%d", gnsxls_dbwpt_subpage, wpt_candidates_count));
    screen.green(30, 80, "WAYPOINT");
    screen.green(300, 80, candidate.ident);
    screen.green(300, 120, type_label(candidate.type));
    screen.green(100, 160, "POS");
    screen.green(200, 160, position.lat);
    screen.green(200, 200, position.lon);
    // For an airport the page ends here: frequency, flyover and direction are drawn for other
    // fixes only.
    if (candidate.type == "APT") return;

    screen.green(30, 240, "FREQ");
    screen.green(300, 240, candidate.freq);
    draw_flyover(screen, 320);
    if (gnsxls_prev_page == GnsxlsPageId::Direct)
        draw_choice(screen, 360, "DIRECTION:", gnsxls_direct_turn_text, direction_selected());
}

}  // namespace

void GnsxlsDatabaseWptPage(const DisplaySurface& surface, Canvas& canvas) {
    gnsxls_lsk_pressed = GnsxlsLsk::None;  // or it would act on the page returned to
    // Stepping comes before ENTER, so if both keys are set in one redraw, ENTER takes the
    // candidate just stepped to.
    step_candidate();
    if (gnsxls_enter_key) handle_enter();
    draw(Screen(surface, canvas), shown_candidate());
}

}  // namespace corvane
