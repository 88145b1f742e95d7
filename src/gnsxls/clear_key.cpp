// The GNS-XLS's CLR key. Besides taking back a character, it steps the choice in fields that are not typed.
#include "autoflight/state.h"
#include "gnsxls/heading_vector_page.h"
#include "gnsxls/holding_pattern_page.h"
#include "gnsxls/keys.h"
#include "gnsxls/navigation_page.h"
#include "gnsxls/vnav_page.h"
#include "gnsxls/wpt_pages.h"

namespace corvane {
namespace {

using namespace gns;

// Sends one press of CLR to the handler of the page on display and, where a page has none, deletes
// the last typed character. A table pairs pages with handlers. A handler steps a choice, goes back
// a page, raises a request or passes the press on to ParseGnsxlsEntry. The stages read through k()
// tell which field of the page is meant, and gnsxls_entry_fresh tells offered text from typed
// text.
void take_back_character() { ParseGnsxlsEntry(kGnsxlsClearText, 0); }

// Any value but 1 becomes 1, so an unset 0 goes to 1 first and then alternates 2, 1, 2.
void toggle_one_two(int& choice) { choice = choice == 1 ? 2 : 1; }

void toggle_flyover() {
    if (flyover_selected()) gnsxls_entry = gnsxls_entry == "NO" ? "YES" : "NO";
}

void clear_on_heading_vector() {
    if (k(kActionLine) != 1) return;
    gnsxls_hdgvec_suffix = "?";
    int& choice = gnsxls_hdgvec_selection;
    // The cycle is heading select, intercept, cancel, heading select. With fewer than two legs
    // (flight_plan_last below 1) intercept is left out.
    if (choice == kHdgvecHdgSelect)
        choice = flight_plan_last >= 1 ? kHdgvecIntercept : kHdgvecCancel;
    else
        choice = choice == kHdgvecIntercept ? kHdgvecCancel : kHdgvecHdgSelect;
}

void clear_on_database_wpt() {
    if (direction_selected() && gnsxls_prev_page == GnsxlsPageId::Direct)
        gnsxls_entry = gnsxls_entry == "DEFAULT" ? "LEFT" : gnsxls_entry == "LEFT" ? "RIGHT" : "DEFAULT";
    toggle_flyover();
}

void clear_on_holding_pattern() {
    if (k(kTurnLine) == 1) toggle_one_two(hold_turn_dir);
    if (k(kExitLine) == 1) toggle_one_two(hold_exit_choice);
}

// The page left behind takes its stages with it: the one shown next reads them with meanings of its own.
void return_to_previous_page() {
    ClearGnsxlsLineFlags();
    gnsxls_page = gnsxls_prev_page;
}

void clear_on_apch() {
    if (gnsxls_prev_page == GnsxlsPageId::Fpl && !gnsxls_entry_mode)
        return_to_previous_page();
    else
        take_back_character();
}

void clear_on_airway() {
    return_to_previous_page();
    gnsxls_entry.clear();
}

// The cursor leg can be a left-over that lies beyond the modified route's table.
bool cursor_is_on_a_leg() {
    // has() must come before the index, and the end mark's row does not count as a leg.
    if (gnsxls_fpl_view == kFplViewActive)
        return FlightPlan.has(mod_route_stpos) && FlightPlan[mod_route_stpos].ident != kEndMark;
    return gnsxls_fpl_view == kFplViewStored && airway_target_mod == 1 && mod_route.has(mod_route_stpos) &&
           mod_route[mod_route_stpos].ident != kEndMark;
}

void clear_on_fpl() {
    // An open column choice goes first. A fresh entry then requests removal of the leg, but once a
    // key has been typed the entry is no longer fresh and CLR only shortens the text.
    if (!gnsxls_entry_mode && gnsxls_fpl_view == kFplViewActive && column_choice_open())
        gnsxls_fpl_column = next_page(gnsxls_fpl_column, kFplColumnAlt);
    else if (gnsxls_entry_fresh == 1 && cursor_is_on_a_leg())
        gnsxls_fpl_clear_request = 1;
    else
        take_back_character();
}

void step_eta_alt_choice() {
    // The text on the entry line outranks the mode: with "ALT?" there, the next is "ETA?" even if
    // the page shows ETA. The mode decides only when neither question is there yet.
    const bool at_eta = gnsxls_entry == "ETA?" || (gnsxls_entry != "ALT?" && gnsxls_nav_eta_alt_mode == kNavShowsEta);
    gnsxls_entry = at_eta ? "ALT?" : "ETA?";
}

void step_lnav_choice() {
    int& choice = gnsxls_nav_lnav_choice;
    // Without a choice so far, the first press offers the opposite of the present state: lnav at 1
    // gives off, lnav at 0 gives on.
    const bool at_on = choice == kLnavNoChoice ? lnav != 0 : choice == kLnavChoiceOn;
    choice = at_on ? kLnavChoiceOff : kLnavChoiceOn;
}

void clear_on_navigation() {
    if (k(kEtaAltLine) == 1) step_eta_alt_choice();
    if (k(kLnavLine) == 1) step_lnav_choice();
    if (k(kEtaAltLine) != 1 && k(kLnavLine) != 1) take_back_character();
}

void clear_on_vnav() {
    // Only untouched text turns into the question; typed text is shortened as usual.
    if (gnsxls_entry_fresh == 1 && (gnsxls_vnav_subpage >= 2 || k(kTargetLine) == 1))
        gnsxls_entry = "ERASE?";
    else
        take_back_character();
}

constexpr struct {
    int page;
    void (*action)();
} kClearRules[] = {
    {GnsxlsPageId::HeadingVector, clear_on_heading_vector},
    {GnsxlsPageId::DatabaseWpt, clear_on_database_wpt},
    {GnsxlsPageId::PilotEnteredWpt, toggle_flyover},
    {GnsxlsPageId::OffsetWpt, toggle_flyover},
    {GnsxlsPageId::HoldingPattern, clear_on_holding_pattern},
    {GnsxlsPageId::Apch, clear_on_apch},
    {GnsxlsPageId::Airway, clear_on_airway},
    {GnsxlsPageId::Fpl, clear_on_fpl},
    {GnsxlsPageId::Navigation, clear_on_navigation},
    {GnsxlsPageId::Vnav, clear_on_vnav},
};

}  // namespace

void gnsxls_key_clear() {
    gnsxls_clear_key = 1;
    for (const auto& rule : kClearRules)
        if (rule.page == gnsxls_page) return rule.action();
    take_back_character();
}

}  // namespace corvane
