// The page, line and character keys of the GNS-XLS.
#include "gnsxls/keys.h"

#include "files/files.h"
#include "files/state.h"
#include "fms/guidance_state.h"
#include "fms/magnetic.h"
#include "fms/route.h"
#include "gnlu/state.h"
#include "gnsxls/fpl_page.h"
#include "gnsxls/heading_vector_page.h"
#include "gnsxls/navigation_page.h"
#include "gnsxls/tune_page.h"

namespace corvane {
namespace {

using namespace gns;

constexpr int kDirectLegsPerPage = 18;
constexpr int kPageWithoutScreen = 17;

// False while the page keys wait for INITIALIZATION.
bool begin_page_key() {
    // The stages are cleared only once the keys work, so a page key pressed too early does not
    // wipe the stages preset for INITIALIZATION.
    if (fms_initialization) ClearGnsxlsLineFlags();
    return fms_initialization;
}

// Steps the sub-page of the page that is showing, or opens it at its first. True when it has been opened.
bool open_or_step(int page, int& subpage, int pages) {
    // This has to be settled before gnsxls_page is overwritten below. A page that was not showing
    // starts at 1, whatever sub-page it was left on.
    const bool opening = gnsxls_page != page;
    subpage = opening ? 1 : next_page(subpage, pages);
    gnsxls_page = page;
    return opening;
}

bool showing_active_fpl() { return gnsxls_page == GnsxlsPageId::Fpl && gnsxls_fpl_view == kFplViewActive; }

void show_fpl_view(int view) {
    gnsxls_fpl_view = view;
    gnsxls_fpl_subpage = gnsxls_fpl_list_subpage = 1;
}

void step_active_fpl() {
    // With two pages the first press goes from 1 to 2; the next makes 3, which is past the end and
    // moves on to the stored plans. A page count of 0 is treated as one page.
    if (++gnsxls_fpl_subpage <= std::max(gnsxls_fpl_pages, 1)) return;
    show_fpl_view(kFplViewStored);
    scan_flight_plan_files();
    FilterStoredFplList(kNoSelection);
}

void step_stored_plans() {
    // A stored plan is open while airway_target_mod is 1. The first press only closes it: the
    // sub-page goes to 0 so that the increment below lands on page 1 of the list.
    if (airway_target_mod == 1) {
        airway_target_mod = 0;
        gnsxls_fpl_list_subpage = 0;
    }
    if (++gnsxls_fpl_list_subpage <= std::max(fpl_list_pages, 1)) return;
    show_fpl_view(kFplViewActive);
    // A route that is already loaded is kept. Coming from INITIALIZATION, or with no leg beyond
    // the origin, the view opens on a new plan instead.
    if (gnsxls_prev_page != GnsxlsPageId::Initialization && flight_plan_last > 0) return;
    start_new_plan();
    gnsxls_entry = kEndMark;
    mod_route_stpos = 0;
}

void offer_active_leg_as_vector() {
    const ActiveWaypoints& leg = ActWpt[0];
    // A heading already being flown to an intercept is kept; in every other mode the offer starts
    // from the course of the leg.
    if (leg.vector_mode != kVectorIntercept) hdg_select_value = leg.mag_course;
    gnsxls_entry = format("%3.0f", hdg_select_value);
    intercept_course = leg.mag_course;
    gnsxls_hdgvec_to_ident = leg.ToId;
    gnsxls_hdgvec_to_leg = stpos;
}

void offer_no_vector() {
    gnsxls_entry = "---";
    hdg_select_value = intercept_course = -1;
    gnsxls_hdgvec_to_ident = kNoSelection;
}

void offer_existing_hold(const HoldRecord& hold) {
    hold_confirm = kHoldExists;
    hold_inbound_text = format("%3.0f", hold.inbound);
    hold_turn_dir = hold.turn;
    // Only the text of the hold's own kind is renewed below; the text for the other kind keeps its
    // former value.
    hold_leg_kind = hold.timed;
    if (hold.timed == kHoldByTime)
        hold_time_text = format("%.1f", hold.leg_time);
    else
        hold_dist_text = format("%.1f", hold.leg_dist);
}

// Inbound along the route, with the course field open.
void offer_new_hold(const RouteLeg& before, const RouteLeg& fix) {
    // The clearing comes first, so that the key and the entry mode set after it survive. R2 is the
    // key of the inbound course.
    ClearGnsxlsLineFlags();
    gnsxls_lsk_pressed = GnsxlsLsk::R2;
    gnsxls_entry_mode = 1;
    hold_inbound_text = hold_inbound_edit = format("%3.0f", gc_magnetic_crs(before.lat, before.lon, fix.lat, fix.lon));
    hold_time_text = hold_time_edit = "1.5";
    hold_leg_kind = kHoldByTime;
}

// The stage that marks each row of a DIRECT sub-page, in its left and right columns: the top key of a side serves one
// row, at its second stage, and each of the others two.
constexpr int kDirectRowsPerColumn = kDirectLegsPerPage / 2;
constexpr LineStage kDirectRowMarks[2][kDirectRowsPerColumn] = {
    {{1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {5, 1}, {5, 2}},
    {{6, 2}, {7, 1}, {7, 2}, {8, 1}, {8, 2}, {9, 1}, {9, 2}, {10, 1}, {10, 2}},
};
constexpr LineStage kDirectTargetMark{1, 1};  // the target outside the route, above the legs

void mark_active_leg_in_direct_list() {
    // This slot lies outside the route, so the page and row arithmetic below does not apply to it;
    // the sub-page stays at the 1 set on opening.
    if (stpos == kDirectToSlot) return set_stage(kDirectTargetMark);
    gnsxls_direct_subpage = stpos / kDirectLegsPerPage + 1;
    const int slot = stpos % kDirectLegsPerPage;
    set_stage(kDirectRowMarks[slot / kDirectRowsPerColumn][slot % kDirectRowsPerColumn]);
}

// A row below the first.
bool lower_fpl_row_selected() {
    for (int row = 2; row <= kFplRows; ++row)
        if (fpl_row_selected(row)) return true;
    return false;
}

void offer_direct_leg() {
    gnlu_hold_mode = kLegsNoPrompt;
    // With neither an active leg nor a route there is nothing to offer, so no entry is opened.
    // With a route but no active leg, the origin is offered and no row is marked.
    if (!has_active_leg() && flight_plan_last < 1) return;
    mod_route_stpos = has_active_leg() ? stpos : 0;
    start_editing(FlightPlan[mod_route_stpos].ident);
    if (has_active_leg()) mark_active_leg_in_direct_list();
}

}  // namespace

void gnsxls_key_nav() {
    if (!begin_page_key()) return;
    // The FR field is opened only when the page is first shown without an active leg. Further
    // presses just step the sub-pages.
    if (!open_or_step(GnsxlsPageId::Navigation, gnsxls_nav_subpage, kGnsxlsNavPages) || has_active_leg()) return;
    k(kFromLine) = 1;
    if (flight_plan_last >= 1) {
        gnsxls_nav_from_leg = 0;
        start_editing(FlightPlan[0].ident);
    } else {
        gnsxls_entry = kNoSelection;
    }
}

void gnsxls_key_vnav() {
    // Noted before begin_page_key clears the line flags, so that the choice below rests on the
    // state in which the key was pressed.
    const bool editing_leg = showing_active_fpl() && gnsxls_entry_mode == 1;
    if (!begin_page_key()) return;
    if (editing_leg)
        gnsxls_page = kPageWithoutScreen;
    else
        open_or_step(GnsxlsPageId::Vnav, gnsxls_vnav_subpage, gnsxls_vnav_pages);
}

void gnsxls_key_afis() {
    if (begin_page_key()) gnsxls_page = GnsxlsPageId::Afis;
}

void gnsxls_key_fpl() {
    if (!begin_page_key()) return;
    // From another page the key goes to the active plan, even if the stored list was the last view
    // shown.
    if (gnsxls_page != GnsxlsPageId::Fpl)
        show_fpl_view(kFplViewActive);
    else if (gnsxls_fpl_view == kFplViewActive)
        step_active_fpl();
    else if (gnsxls_fpl_view == kFplViewStored)
        step_stored_plans();
    gnsxls_fpl_column = gnsxls_fpl_column_saved;
    gnsxls_page = GnsxlsPageId::Fpl;
}

void gnsxls_key_panels() {
    if (!begin_page_key()) return;
    // The files are scanned only when the page opens. Stepping uses the page count worked out
    // then, and opening does not need the old count because it starts at 1.
    if (!open_or_step(GnsxlsPageId::SavedPanelsList, gnsxls_panels_subpage, gnsxls_panels_pages)) return;
    scan_panel_state_files();
    gnsxls_panels_pages = page_count(stored_pnl_count, kSavedPanelsPerPage);
}

void gnsxls_key_plan() {
    if (!begin_page_key()) return;
    open_or_step(GnsxlsPageId::Plan, gnsxls_plan_subpage, kGnsxlsPlanPages);
    if (gnsxls_plan_subpage == 1) gnlu_scratchpad_msg.clear();
}

void gnsxls_key_hdg() {
    if (!begin_page_key()) return;
    // Set after begin_page_key, which would otherwise clear it again.
    k(kHeadingLine) = 1;
    start_editing();
    gnsxls_hdgvec_suffix.clear();
    intercept_failed = intercept_pending = 0;
    if (has_active_leg())
        offer_active_leg_as_vector();
    else
        offer_no_vector();
    gnsxls_page = GnsxlsPageId::HeadingVector;
}

void gnsxls_key_tune() {
    // begin_page_key is not used here, so the line flags survive a change of tuning sub-page; only
    // the COMM sub-page resets them, through set_only_stage.
    if (!fms_initialization) return;
    open_or_step(GnsxlsPageId::Tune, gnsxls_tune_subpage, kTuneXpdrAdfPage);
    if (gnsxls_tune_subpage != kTuneCommPage) return;
    set_only_stage(kCommPresetOpen);
    start_editing(kNoSelection);
}

void gnsxls_key_direct() {
    if (!begin_page_key()) return;
    if (open_or_step(GnsxlsPageId::Direct, gnsxls_direct_subpage, gnsxls_direct_pages)) offer_direct_leg();
    gnsxls_flyover_text = "NO";
}

void gnsxls_key_hold() {
    // Remembered here and put back after the copy, so that the hold goes on the selected leg
    // whatever the copy does to this index.
    const int leg = mod_route_stpos;
    // Leg 0 is refused because a new hold takes its inbound course from the leg before the fix.
    if (!showing_active_fpl() || !lower_fpl_row_selected() || leg < 1 || leg > flight_plan_last) return;
    CopyActiveToModRoute();
    mod_route_stpos = leg;
    // Number 0 means that the leg has no hold yet.
    if (const int number = mod_route[leg].hold_no)
        offer_existing_hold(mod_holds[number]);
    else
        offer_new_hold(mod_route[leg - 1], mod_route[leg]);
    gnsxls_page = GnsxlsPageId::HoldingPattern;
    gnsxls_entry.clear();
}

void gnsxls_key_line(int key) {
    gnsxls_lsk_pressed = key;
    const bool plan_open =
        gnsxls_page == GnsxlsPageId::Fpl && gnsxls_fpl_view == kFplViewStored && airway_target_mod == 1;
    if (key != GnsxlsLsk::R4 || !plan_open) return;
    UplinkGpsRoute();
    // The key is used up here, so the page does not act on it as well. Any other key stays set
    // until the page is redrawn.
    gnsxls_lsk_pressed = GnsxlsLsk::None;
}

void gnsxls_key_character(char character) { ParseGnsxlsEntry(std::string(1, character), 0); }
void gnsxls_key_prev() { gnsxls_prev_key = 1; }
void gnsxls_key_next() { gnsxls_next_key = 1; }
void gnsxls_key_enter() { gnsxls_enter_key = 1; }

}  // namespace corvane
