// FLIGHT PLAN LIST, the stored plan opened from it into mod_route, and the COMPANY ROUTES form.
#include "files/files.h"
#include "files/state.h"
#include "fms/guidance_state.h"
#include "fms/procedures.h"
#include "fms/route.h"
#include "frame/config.h"
#include "frame/state.h"
#include "gnsxls/fpl_page.h"
#include "navdb/navdb.h"

namespace corvane::gns {
namespace {

// Lists the stored plans eight to a page, loads the chosen one into mod_route for viewing and, on
// SELECT, executes it as the active route. The key, page-turn and draw entry points all ask
// stored_plan_open() whether the list or the open plan is on show, so both halves share one set of
// keys. Key handling has to run before drawing, because it sets fpl_list_page, the page count and
// the end mark that the drawing reads. The COMPANY ROUTES form stands apart and shares nothing
// with the list but the entry line.
constexpr int kPlansPerPage = 8;
constexpr int kFirstListLine = 7;  // R2 to R5 serve two entries each
constexpr char kNewPlan[] = "NEXT FPL";

int gnsxls_fpl_plan_pages = 1;
int gnsxls_fpl_plan_number = 1;

// ---- The list. Slots count from 0.

int& stage_of_slot(int slot) { return k(stage_of_row_pair(kFirstListLine, slot).line); }
bool slot_selected(int slot) { return is_set(stage_of_row_pair(kFirstListLine, slot)); }

// fpl_list_page is the index of the page's first entry and counts from 1. On page 2 it is 9, so
// slot 3 reads entry 12, and with 11 filtered plans the result is null.
const StoredRoute* plan_in_slot(int slot) {
    return fpl_list_page + slot <= stored_fpl_filtered_count ? &stored_fpl_filtered[fpl_list_page + slot] : nullptr;
}

void open_plan(const StoredRoute& plan) {
    gnsxls_fpl_plan_number = plan.list_index;
    // list_index refers to the unfiltered stored_fpl_list, so the name is looked up there and not
    // in the filtered list. NEXT FPL is recognised by its origin text and is loaded under that
    // same text.
    LoadFlightPlan(plan.origin == kNewPlan ? kNewPlan : stored_fpl_list[plan.list_index].name);
    airway_target_mod = 1;
    gnsxls_fpl_plan_subpage = 1;
    ClearGnsxlsLineFlags();
}

void handle_list_keys() {
    // Page 3 gives 8 * 2 + 1 = 17. This has to precede the loop, since plan_in_slot counts from
    // it.
    fpl_list_page = kPlansPerPage * (gnsxls_fpl_list_subpage - 1) + 1;
    for (int slot = 0; slot < kPlansPerPage; ++slot) {
        if (!slot_selected(slot)) continue;
        const StoredRoute* plan = plan_in_slot(slot);
        if (plan && gnsxls_enter_key) open_plan(*plan);
        // An odd slot is the second entry of its line key. With three plans R3 can step to slot 3,
        // which is empty, so the stage goes back to 0 and the key selects nothing.
        if (!plan && slot % 2 == 1) stage_of_slot(slot) = 0;
    }
}

void draw_list_entry(const Screen& screen, const StoredRoute& plan, int y, bool selected) {
    const std::string number = format("%d", plan.list_index);
    if (plan.origin != kNewPlan) {
        screen.green(30, y, plan.origin);
        screen.green(220, y, plan.destination);
        // A selected entry gets its number from the cursor code below instead, in black.
        if (!selected) screen.green(395, y, number);
    } else if (selected) {
        // NEXT FPL has no airports to show, and unselected it draws nothing.
        screen.yellow(30, y, kNewPlan);
    }
    if (!selected) return;
    screen.cursor(400, y, length(number));
    screen.black(395, y, number);
}

void draw_list(const Screen& screen) {
    screen.white(45, 0, format("FLIGHT PLAN LIST %d/%d", gnsxls_fpl_list_subpage, fpl_list_pages));
    // Stops at the first empty slot, which is enough because plan_in_slot is null for every slot
    // after it as well.
    for (int slot = 0; slot < kPlansPerPage && plan_in_slot(slot); ++slot) {
        draw_list_entry(screen, *plan_in_slot(slot), 80 + slot * kRowHeight, slot_selected(slot));
        // Two slots share a key, so the marker goes on the even one: slot 4 gives R2 + 2, which is
        // R4.
        if (slot % 2 == 0) screen.marker(GnsxlsLsk::R2 + slot / 2, ">");
    }
}

// ---- The open plan

void forget_procedures() {
    SidId = SidTransId = StarId = StarTransId = ActApprId = ActApprTransId = kNoSelection;
    ModSidId = ModSidTransId = ModStarId = ModStarTransId = ModApprId = ModApprTransId = kNoSelection;
    DepAptRwyId = DestAptRwyId = TmpDepAptRwyId = ModDestAptRwyId = ModDepAptId = ModDestAptId = kNoSelection;
}

// A leg that is named for a runway does not tell its airport, but the plan knew it.
void name_airport(std::string& airport, const RouteLeg& leg, const std::string& planned) {
    // If the plan named no airport either, the old value stays. For an ordinary airport leg, a
    // value already selected wins over the leg's ident.
    if (is_runway_ident(leg.ident)) {
        if (is_selected(planned)) airport = planned;
    } else if (!is_selected(airport)) {
        airport = leg.ident;
    }
}

void set_up_destination(const std::string& planned) {
    const RouteLeg& leg = FlightPlan[flight_plan_last];
    if (!is_airport(leg)) return;
    // LoadAirport takes DestAptId, so the name has to be settled first.
    name_airport(DestAptId, leg, planned);
    LoadAirport(DestAptId, kDestinationBlock);
    BuildStarList(kNoSelection, kNoSelection);
    bod_lat = leg.lat;
    bod_lon = leg.lon;
    bod_pos = flight_plan_last;
    if (!leg.note1.empty()) ApprRwyId = DestAptRwyId = leg.note1;
}

void set_up_origin(const std::string& planned) {
    const RouteLeg& leg = FlightPlan[0];
    if (!is_airport(leg)) return;
    name_airport(DepAptId, leg, planned);
    LoadAirport(DepAptId, kDepartureBlock);
    BuildSidList(kNoSelection, kNoSelection);
    if (!leg.note1.empty()) SidWptRwyId = DepAptRwyId = leg.note1;
}

void select_plan() {
    ClearGnsxlsLineFlags();
    // A last index below 1 means fewer than two legs, which is not enough to execute.
    if (mod_route_last < 1) return;
    // Copies are needed because forget_procedures sets both fields to kNoSelection before the
    // set-up calls use them.
    const std::string origin = ModDepAptId, destination = ModDestAptId;
    FmsExecute();
    descent_ias = descent_ias_default;
    cruise_ias = cruise_ias_default;
    lowest_total_fuel = 0;
    if (flight_plan_last >= 1) {
        gnsxls_fpl_view = kFplViewActive;
        gnsxls_fpl_subpage = 1;
        forget_procedures();
    }
    set_up_destination(destination);
    set_up_origin(origin);
}

void handle_plan_keys() {
    // A row without a leg leaves mod_route_stpos where it was.
    if (const auto leg = stored_plan_leg_in_row(selected_fpl_row())) mod_route_stpos = *leg;
    if (!gnsxls_enter_key) return;
    // SELECT takes precedence when ENTER could also mean erase.
    if (select_offered()) {
        select_plan();
    } else if (erase_offered()) {
        ClearModRoute();
        ClearGnsxlsLineFlags();
    }
}

void prepare_plan() {
    // mod_route_last is an index, so the legs number one more, and the end mark needs another row:
    // last index 8 asks for 10 rows.
    gnsxls_fpl_plan_pages = page_count(mod_route_last + 2, kFplRows);
    // A shorter route can leave the page number past the end, so it is pulled back into range.
    gnsxls_fpl_plan_subpage = std::clamp(gnsxls_fpl_plan_subpage, 1, gnsxls_fpl_plan_pages);
    mark_route_end(Route::Modified);
}

void draw_plan_row(const Screen& screen, int row, int index) {
    const RouteLeg& leg = mod_route[index];
    const int y = row * kRowHeight;
    const bool editing = gnsxls_entry_mode == 1 && row == selected_fpl_row();
    if (tag_is(leg.tag, {"APPR"})) screen.white(30, y, leg.note2);
    screen.value_or_entry(kGreen, fpl_ident_x(leg), y, leg.ident, editing, 6);
    if (editing && gnsxls_fpl_clear_request == 1) screen.yellow(230, y, "DELETE?");
    if (index == 0) draw_route_end(screen, Route::Modified, y);
}

void draw_plan(const Screen& screen) {
    screen.white(
        30, 0, format("FLIGHT PLAN %d  %d/%d", gnsxls_fpl_plan_number, gnsxls_fpl_plan_subpage, gnsxls_fpl_plan_pages));
    for (int row = 1; row <= kFplRows; ++row)
        if (const auto leg = stored_plan_leg_in_row(row)) draw_plan_row(screen, row, *leg);
    screen.prompt(300, 280, "ATC RTE", atc_route_offered());
    screen.prompt(320, 320, "SELECT", select_offered());
    draw_route_prompts(screen);
}

}  // namespace

// A full plan has no row for the end mark.
std::optional<int> stored_plan_leg_in_row(int row) {
    const int leg = first_stored_plan_leg() + row - 1;
    // With mod_route_last 4, leg 5 still passes as the row of the end mark, while leg 6 does not.
    if (row < 1 || leg > mod_route_last + 1 || !mod_route.has(leg)) return std::nullopt;
    return leg;
}

void turn_stored_fpl_page() {
    if (gnsxls_next_key) ClearGnsxlsLineFlags();
    // An empty list may count 0 pages, so the list branch turns within at least one.
    if (stored_plan_open())
        turn_page(gnsxls_fpl_plan_subpage, gnsxls_fpl_plan_pages);
    else
        turn_page(gnsxls_fpl_list_subpage, std::max(fpl_list_pages, 1));
}

void handle_stored_fpl_keys() {
    stored_plan_open() ? handle_plan_keys() : handle_list_keys();
    // Asked again because the keys may just have opened or closed a plan; a newly opened one needs
    // its page count before it is drawn.
    if (stored_plan_open()) prepare_plan();
}

void draw_stored_fpl(const Screen& screen) { stored_plan_open() ? draw_plan(screen) : draw_list(screen); }

void draw_company_routes(const Screen& screen) {
    screen.white(100, 0, "COMPANY ROUTES");
    screen.yellow(30, 80, "ORIGIN:");
    // The entry shows only while the origin line is open; the other headings carry fixed dashes.
    if (k(kCompanyOriginLine) != 0) screen.field(96, 80, gnsxls_entry, 6);
    screen.yellow(350, 80, "------");
    screen.magenta(30, 120, "DESTINATION:");
    screen.magenta(350, 120, "------");
    screen.green(30, 160, "VIA:");
    screen.green(350, 160, "------");
    screen.green(30, 240, "R#");
    screen.green(100, 240, "------");
}

}  // namespace corvane::gns
