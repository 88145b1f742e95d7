// ENTER on the FPL page: deleting a leg, and opening the pages that insert fixes, airways and procedures.
#include "fms/executive.h"
#include "fms/holds.h"
#include "fms/procedures.h"
#include "fms/waypoint_entry.h"
#include "gnsxls/fpl_page.h"
#include "gnsxls/procedure_page.h"
#include "gnsxls/wpt_pages.h"
#include "navdb/navdb.h"

namespace corvane::gns {
namespace {

// ---- Procedures

// A selection of the shown route, with dashes for none.
std::string selection(const std::string& of_active, const std::string& of_modified) {
    const std::string& id = shown_route() == Route::Active ? of_active : of_modified;
    return is_selected(id) ? id : kNoSelection;
}

void ask_for_airport() {
    // The callers set gnsxls_entry before this, so the field already has its text when editing
    // starts.
    k(kAirportLine) = kEditingAirport;
    start_editing();
}

// Each of the three pages opens at the first choice that is still to be made.
void open_departure() {
    gnsxls_page = GnsxlsPageId::Departure;
    gnsxls_apt_not_found = 0;
    gnsxls_dep_list_page = 1;
    // The page works on these copies of the shown route's selections. The tests below go through
    // them in the order airport, SID, transition, runway and stop at the first that is missing.
    SelSidId = selection(SidId, ModSidId);
    SidWptTransId = selection(SidTransId, ModSidTransId);
    SidWptRwyId = selection(DepAptRwyId, TmpDepAptRwyId);
    gnsxls_entry = TmpDepAptId = selection(DepAptId, ModDepAptId);

    if (!is_selected(TmpDepAptId)) {
        gnsxls_sid_wpts_shown = 0;
        ask_for_airport();
    } else if (!is_selected(SelSidId)) {
        BuildSidList(SidWptRwyId, SidWptTransId);
        // The page has already changed, so an airport without SIDs still opens it, but no list is
        // offered.
        if (departure_airport().sid_list_count < 1) return;
        gnsxls_sid_wpts_shown = 0;
        offer_list(kUpperList);
    } else if (!is_selected(SidWptTransId)) {
        open_list(kUpperList);
    } else if (!is_selected(SidWptRwyId)) {
        k(kAirportLine) = kEditingAirport;
    } else {
        // Everything is chosen: the SID's fixes are shown instead of a list, and SELECT is armed
        // at once.
        SelectSidIndex(SelSidId);
        BuildSidWaypointList(SelSidId);
        gnsxls_sid_wpts_shown = 1;
        arm_select();
    }
}

void open_arrival() {
    gnsxls_page = GnsxlsPageId::Arrival;
    gnsxls_apt_not_found = 0;
    gnsxls_arr_list_page = 1;
    gnsxls_star_wpts_shown = 0;
    ApprRwyId = selection(DestAptRwyId, ModDestAptRwyId);
    SelStarId = selection(StarId, ModStarId);
    StarWptTransId = selection(StarTransId, ModStarTransId);
    gnsxls_entry = TmpDestAptId = selection(DestAptId, ModDestAptId);

    if (!is_selected(TmpDestAptId)) {
        ask_for_airport();
    } else if (!is_selected(SelStarId)) {
        // The lists are built even if the airport has no STARs; only the offer depends on the
        // count.
        BuildStarList(ApprRwyId, StarWptTransId);
        BuildStarTransitionList(SelStarId, ApprRwyId, 0);
        if (destination_airport().star_list_count > 0) offer_list(kUpperList);
    } else if (!is_selected(StarWptTransId)) {
        open_list(kLowerList);
    } else if (!is_selected(ApprRwyId)) {
        // The runway is asked for last here, while open_approach() asks for it before the
        // approach, since the list of approaches is built from it.
        open_list(kRunwayList);
    } else {
        SelectStarIndex(SelStarId);
        BuildStarWaypointList(SelStarId);
        gnsxls_star_wpts_shown = 1;
        arm_select();
    }
}

void open_approach() {
    gnsxls_page = GnsxlsPageId::Apch;
    gnsxls_prev_page = GnsxlsPageId::Fpl;
    gnsxls_apch_list_page = 1;
    gnsxls_apch_wpts_shown = 0;
    ApprId = selection(ActApprId, ModApprId);
    ApprTransId = selection(ActApprTransId, ModApprTransId);
    TmpDestAptId = selection(DestAptId, ModDestAptId);
    ApprRwyId = selection(DestAptRwyId, ModDestAptRwyId);

    if (!is_selected(TmpDestAptId)) {
        // Only this case needs the airport in the entry, so the other cases leave gnsxls_entry as
        // it was.
        gnsxls_entry = TmpDestAptId;
        ask_for_airport();
    } else if (!is_selected(ApprRwyId)) {
        BuildRunwayApproachList(ApprId, ApprTransId);
        offer_list(kRunwayList);
    } else if (!is_selected(ApprId)) {
        BuildApproachList(ApprRwyId, ApprTransId);
        offer_list(kUpperList);
    } else if (!is_selected(ApprTransId)) {
        BuildApproachTransitionList();
        offer_list(kUpperList);
    } else {
        BuildApproachWaypointList();
        gnsxls_apch_wpts_shown = 1;
    }
}

// ---- Deleting. A procedure that loses a fix is no longer that procedure, so its other fixes lose their tag.

void dissolve_active_procedures(const std::string& tag) {
    if (tag_is(tag, {"SID", "SIDSTAR", "SIDSTARAPPR"}))
        retag_legs(Route::Active, {{"SID", ""}, {"SIDSTAR", "STAR"}, {"SIDSTARAPPR", "STARAPPR"}});
    // Sees the result of the step above. If the leg is tagged SIDSTAR, that step has turned it
    // into STAR, and this one then clears it along with the other STAR legs. A copy of the tag
    // would still read SIDSTAR here.
    if (tag_is(tag, {"STAR", "SIDSTAR", "SIDSTARAPPR"})) retag_legs(Route::Active, {{"STAR", ""}, {"SIDSTAR", "SID"}});
    if (tag_is(tag, {"APPR", "SIDAPPR", "STARAPPR", "SIDSTARAPPR"}))
        retag_legs(Route::Active, {{"APPR", ""}, {"SIDAPPR", "SID"}, {"STARAPPR", "STAR"}, {"SIDSTARAPPR", "SIDSTAR"}});
}

// True when the route now ends at another airport, which is then loaded.
bool adopt_destination(Route route, std::string& destination) {
    // A route of one fix has only an origin, which must not be taken for the destination.
    if (route_last(route) < 1) return false;
    const RouteLeg& last = route_leg(route, route_last(route));
    // A last fix that is a runway leaves the destination as it is. An unchanged airport returns
    // false too, so the callers keep its procedure selections.
    if (!is_airport(last) || is_runway_ident(last.ident) || last.ident == destination) return false;
    destination = last.ident;
    LoadAirport(destination, kDestinationBlock);
    return true;
}

void delete_active_leg(int leg) {
    // Must run while the leg is still in its slot, as the tag is read from there.
    dissolve_active_procedures(FlightPlan[leg].tag);  // by reference: each step sees what the one before left
    // An origin standing alone is not removed. stpos is handed over because removing a leg can
    // shift the active one; FollowActiveLeg() and CommitHoldLegIndex() must therefore come
    // afterwards.
    if (flight_plan_last > 0) remove_leg(Route::Active, leg, &stpos);
    FollowActiveLeg();
    CommitHoldLegIndex();
    // The runway, STAR and approach were chosen for the former airport and mean nothing at the new
    // one.
    if (adopt_destination(Route::Active, DestAptId))
        StarId = StarTransId = ActApprTransId = DestAptRwyId = ActApprId = kNoSelection;
}

void delete_stored_leg(int leg) {
    // Before the removal, for it looks up the tag by this leg's index.
    dissolve_stored_procedure(leg);
    remove_leg(Route::Modified, leg);
    if (adopt_destination(Route::Modified, ModDestAptId))
        ModStarId = ModStarTransId = ModApprTransId = ModDestAptRwyId = ModApprId = kNoSelection;
}

// ---- Inserting

void open_from_fpl(int page) {
    gnsxls_page = page;
    gnsxls_prev_page = GnsxlsPageId::Fpl;
}

void open_offset_wpt(Route route) {
    // Drops the asterisk; process_entry() has checked that there is one, so the text is not empty.
    // "ABC*" becomes "ABC", and a lone "*" becomes the default below.
    gnsxls_entry.pop_back();
    if (gnsxls_entry.empty()) gnsxls_entry = "TMPXX";
    wpt_entry_text = gnsxls_entry;
    ParseWaypointEntry(kSearchAll);
    // With no match the FPL page stays open, but the entry has already lost its asterisk.
    if (wpt_candidates_count < 1) return;

    open_from_fpl(GnsxlsPageId::OffsetWpt);
    offset_base_ident = gnsxls_entry;
    gnsxls_offset_index = 1;
    offset_brg_text = "-----";
    offset_dist_text = "------";
    offset_lat_text = offset_lon_text = "----------";
    // The edit texts are preset only for the active plan.
    if (route == Route::Modified) return;
    offset_brg_edit = offset_brg_text;
    offset_dist_edit = offset_dist_text;
}

void open_pilot_wpt() {
    open_from_fpl(GnsxlsPageId::PilotEnteredWpt);
    // A fix named like the end mark could never be deleted.
    pilot_wpt_name = gnsxls_entry.empty() || gnsxls_entry == kEndMark ? "TMP00" : gnsxls_entry;
    pilot_wpt_lat_text = pilot_wpt_lon_text = "----------";
    pilot_wpt_lat = pilot_wpt_lon = 0;
    k(kPositionLine) = 1;
    start_editing();
}

void process_entry(Route route, int leg) {
    // The tests below look at the first and last characters, so the entry is trimmed first. Their
    // order matters: airway, offset, known fix, and a new pilot waypoint only when the lookup has
    // failed.
    trim_entry();
    // On the active plan no airway can start at the origin's row; an entry with # there goes on to
    // the later tests.
    if (gnsxls_entry.starts_with('#') && (leg >= 1 || route == Route::Modified)) {
        LookupAirway(gnsxls_entry);
        open_from_fpl(GnsxlsPageId::Airway);
    } else if (gnsxls_entry.ends_with('*') && gnsxls_entry != kEndMark) {
        open_offset_wpt(route);
    } else if (!look_up_entry(GnsxlsPageId::Fpl)) {
        open_pilot_wpt();
    }
}

}  // namespace

void retag_legs(Route route, std::initializer_list<Retag> changes) {
    // Starts at 1, so the origin's tag is never changed.
    for (int i = 1; i <= route_last(route); ++i) {
        std::string& tag = route_leg(route, i).tag;
        // Only the first matching pair is applied to a leg. With SID to "" and SIDSTAR to SID in
        // one call, a SIDSTAR leg ends as SID and is not cleared as well.
        const auto change = std::find_if(changes.begin(), changes.end(), [&](Retag r) { return tag == r.from; });
        if (change != changes.end()) tag = change->to;
    }
}

void dissolve_stored_procedure(int leg) {
    // The tag is read again for each name. Once the leg's own tag has been cleared, the remaining
    // names no longer match.
    for (const char* tag : {"SID", "STAR", "APPR"})
        if (tag_is(mod_route[leg].tag, {tag})) retag_legs(Route::Modified, {{tag, ""}});
}

bool open_procedure_page() {
    void (*const open)() = depart_offered()     ? open_departure
                           : arrive_offered()   ? open_arrival
                           : approach_offered() ? open_approach
                                                : nullptr;
    if (!open) return false;
    // After the choice above, which reads the stages, and before open(), which sets stages of its
    // own on the new page.
    ClearGnsxlsLineFlags();
    open();
    return true;
}

void edit_cursor_leg() {
    const Route route = shown_route();
    const int leg = mod_route_stpos;
    // One past the last leg is allowed, as fixes are appended there. For a stored plan the slot
    // must exist as well, because it is read below.
    if (leg < 0 || leg > route_last(route) + 1 || (route == Route::Modified && !mod_route.has(leg))) return;
    if (gnsxls_fpl_clear_request != 1) return process_entry(route, leg);
    // The end mark can be typed over but not deleted.
    if (leg > route_last(route)) return;

    route == Route::Active ? delete_active_leg(leg) : delete_stored_leg(leg);
    // The cursor keeps its index, so the entry now takes the text of whatever has moved into that
    // slot.
    gnsxls_entry = route_leg(route, leg).ident;
    gnsxls_fpl_clear_request = 0;
}

void resume_fpl_editing() {
    const Route route = shown_route();
    const bool has_slot = route == Route::Active ? FlightPlan.has(mod_route_stpos) : mod_route.has(mod_route_stpos);
    // The FPL page has to be current before the row is selected, and the row selected before
    // editing starts in it. A cursor beyond the route's slots gets the end mark as its text.
    return_to_fpl();
    select_fpl_leg(mod_route_stpos);
    start_editing(has_slot ? route_leg(route, mod_route_stpos).ident : kEndMark);
}

}  // namespace corvane::gns
