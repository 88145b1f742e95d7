// DEP/ARR INDEX, DEPARTURES and ARRIVALS: procedures in the left column, runways and approaches in the right one.
#include <algorithm>
#include <span>

#include "base/text.h"
#include "fms/procedures.h"
#include "fms/route.h"
#include "gnlu/pages.h"
#include "gnlu/screen.h"
#include "navdb/navdb.h"

namespace corvane {
namespace {

// Draws the three pages and acts on their line keys in the same pass. Each call builds views of
// the airport's lists, works out the page count, draws, and then passes a pressed key to the
// selection functions. SIDs and STARs share one column type bound to the page's globals, while the
// right column of ARRIVALS follows a state derived from three flags. Rows and list entries count
// from 1 throughout, and an approach choice is carried by its text across changes of the list.
constexpr int kLines = 5;
constexpr int kLeftMarkX = 110, kRightMarkX = 193;
// Values of gnlu_sid_sel_flag and gnlu_star_sel_flag.
constexpr int kNotChosen = 0, kChosen = 1, kChosenEarlier = 2;

// A list whose entries count from 1.
struct Names {
    // A view, not a copy: the strings stay in the table, which has to outlive this object. The
    // count is fixed here and does not follow a later change of the list.
    template <int N>
    Names(const Table<std::string, N>& table, int count) : entries(table.range(1, count)) {}

    int count() const { return static_cast<int>(entries.size()); }
    bool has(int entry) const { return entry >= 1 && entry <= count(); }
    // Not range-checked, so callers ask has() first. Entry 1 is element 0 of the span.
    const std::string& operator[](int entry) const { return entries[entry - 1]; }
    // Looks from entry `first` to the end of the list, not just over one page. The has() test
    // comes first because subspan() must not start beyond the end.
    bool holds_from(int first, const std::string& name) const {
        return has(first) && std::ranges::count(entries.subspan(first - 1), name) > 0;
    }

    std::span<const std::string> entries;
};

int line_y(int line) { return 43 + 44 * (line - 1); }
int row_on(int page, int line) { return kLines * (page - 1) + line; }
// Rounds up: 11 rows at 5 a page need 3 pages, and 0 rows give 0 pages.
int pages_for(int rows, int rows_per_page = kLines) { return (rows + rows_per_page - 1) / rows_per_page; }
// The sixth key belongs to the footer, so it becomes 0 here, the same as no key.
int list_line(int key_line) { return key_line <= kLines ? key_line : 0; }

void draw_mark(const GnluScreen& screen, double x, double y) {
    screen.data(x, y, fms_fpln_active == kRouteActive ? "<ACT>" : "<SEL>");
}

void act_on_footer_keys() {
    if (gnlu_lsk_pressed == GnluLsk::R6) gnlu_page = GnluPageId::Rte;
    if (gnlu_lsk_pressed != GnluLsk::L6) return;
    // The same test picks the prompt in draw_footer(); the two must agree, or the key would do
    // something other than its label says.
    if (fms_fpln_active == kRouteModified) return FmsErase();
    gnlu_page = GnluPageId::DepArrIndex;
}

void draw_footer(const GnluScreen& screen, PointF separator, PointF route_prompt) {
    screen.dashes(separator.x, separator.y, "----------------------------");
    screen.data(-5, route_prompt.y, fms_fpln_active == kRouteModified ? "<ERASE" : "<INDEX");
    screen.data(route_prompt.x, route_prompt.y, "ROUTE>");
    screen.scratchpad();
}

// ---- The left column: all SIDs or STARs, then the chosen one with its transitions below it

// The page's own globals for its column, which a line key writes through.
struct ProcedureColumn {
    Names procedures, transitions;
    const std::string& procedure;
    std::string& transition;
    // A reference, so act_on_left_key() hands on the index as it stands at that moment.
    const int& record;
    int& stage;
    int& transition_chosen;
    int& page;
    void (*select)(int row, int mode);
    double x;

    // After an earlier choice the whole list is open again, with the chosen name marked; only
    // kChosen reduces it to one name.
    bool lists_procedures() const { return stage == kNotChosen || stage == kChosenEarlier; }
    // The extra row is the chosen procedure itself, which sits above its transitions.
    int rows() const { return lists_procedures() ? procedures.count() : transitions.count() + 1; }
    int transition_on(int line) const { return row_on(page, line) - 1; }
};

void draw_procedures(const GnluScreen& screen, const ProcedureColumn& column) {
    const auto draw = [&](const std::string& name, int line) {
        screen.data(column.x, line_y(line), format("%-6s", name.c_str()));
        if (name == column.procedure) draw_mark(screen, kLeftMarkX, line_y(line));
    };
    if (!column.lists_procedures()) {
        // The chosen name is drawn only while the list still holds it, and only on page 1, where
        // row 1 is.
        if (column.page == 1 && column.procedures.holds_from(1, column.procedure)) draw(column.procedure, 1);
        return;
    }
    if (column.procedures.count() < 1) screen.data(-5, 43, "- N O N E -");
    for (int line = 1; line <= kLines; ++line) {
        const int row = row_on(column.page, line);
        if (column.procedures.has(row)) draw(column.procedures[row], line);
    }
}

void draw_transitions(const GnluScreen& screen, const ProcedureColumn& column) {
    if (column.stage != kChosen) return;
    const int first = column.transition_on(column.page == 1 ? 2 : 1);
    if (column.transitions.has(first)) screen.label(0, column.page == 1 ? 73 : 26, "  T R A N S");
    if (column.transition_chosen) {
        // A chosen transition stands alone below the procedure. It is left out on pages that start
        // after it: entry 3 shows on page 1, but not on page 2, which starts at entry 5.
        if (!column.transitions.holds_from(first, column.transition)) return;
        screen.data(0, 88, format("%-5s", column.transition.c_str()));
        return draw_mark(screen, kLeftMarkX, 88);
    }
    for (int line = 1; line <= kLines; ++line) {
        const int entry = column.transition_on(line);
        if (column.transitions.has(entry))
            screen.data(0, line_y(line), format("%-5s", column.transitions[entry].c_str()));
    }
}

void act_on_left_key(ProcedureColumn& column) {
    const int line = list_line(gnlu_left_line());
    if (!line) return;
    if (column.lists_procedures()) {
        // A key beside an empty line leaves the selection and the page as they were.
        if (!column.procedures.has(row_on(column.page, line))) return;
        column.select(row_on(column.page, line), 0);
        column.stage = kChosen;
    } else {
        if (!column.transitions.has(column.transition_on(line))) return;
        // Stored before select() runs, so the new name is already in the page's global during that
        // call.
        column.transition = column.transitions[column.transition_on(line)];
        column.select(column.record, 1);
        column.transition_chosen = 1;
    }
    // The list has just changed its contents and perhaps its length, so the view goes back to its
    // start.
    column.page = 1;
}

// ---- Runways

Names runways_of(const AirportData& airport) { return {airport.rwy_list, airport.rwy_list_count}; }

void draw_chosen_runway(const GnluScreen& screen, const Names& runways, int page, const std::string& runway) {
    if (!runways.holds_from(row_on(page, 1), runway)) return;
    draw_mark(screen, kRightMarkX, 43);
    screen.data(330, 43, format("%-3s", runway.c_str()));
}

void draw_departure_runways(const GnluScreen& screen) {
    const Names runways = runways_of(departure_airport());
    screen.label(270, 26, "R U N W A Y S");
    // Once chosen, the runway replaces the list; before that, a runway matching DepAptRwyId is
    // only marked within it.
    if (gnlu_dep_rwy_sel_flag) return draw_chosen_runway(screen, runways, gnlu_dep_subpage, DepAptRwyId);
    for (int line = 1; line <= kLines; ++line) {
        const int row = row_on(gnlu_dep_subpage, line);
        if (!runways.has(row)) continue;
        screen.data(330, line_y(line), format("%-3s", runways[row].c_str()));
        if (runways[row] == DepAptRwyId) draw_mark(screen, kRightMarkX, line_y(line));
    }
}

// ---- The right column of ARRIVALS: the approaches and the runways in one list, until one of them is chosen

// A chosen approach rules out the runway's choice; its transition may be chosen in turn.
enum class RightColumn { Lists, RunwayChosen, ApproachChosen, TransitionChosen };

// The approach flag is tested first and so outranks the runway flag when both are set.
RightColumn right_column() {
    if (gnlu_appr_sel_flag)
        return gnlu_appr_trans_sel_flag ? RightColumn::TransitionChosen : RightColumn::ApproachChosen;
    return gnlu_dest_rwy_sel_flag ? RightColumn::RunwayChosen : RightColumn::Lists;
}

bool approach_chosen(RightColumn right) {
    return right == RightColumn::ApproachChosen || right == RightColumn::TransitionChosen;
}

constexpr int kTransitionsPerPage = kLines - 1;  // below the approach, which heads every page

Names approach_transitions() {
    return {destination_airport().appr_trans_list, destination_airport().appr_trans_list_count};
}
int approach_transition_on(int line) { return kTransitionsPerPage * (gnlu_arr_subpage - 1) + line - 1; }
bool is_approach_row(int row) { return row >= 1 && row <= approach_list_count; }
std::string approach_text(int row) { return approach_list[row].name + approach_list[row].runway; }
// Empty without a choice.
std::string chosen_approach_text() {
    return sel_appr_index >= 1 && approach_list.has(sel_appr_index) ? approach_text(sel_appr_index) : "";
}

// Without approaches, "-NONE-" takes their row.
int rows_above_runways(RightColumn right) {
    return right == RightColumn::RunwayChosen ? 0 : std::max(approach_list_count, 1);
}
int arrival_runway_on(RightColumn right, int line) {
    return row_on(gnlu_arr_subpage, line) - rows_above_runways(right);
}

int right_column_pages(RightColumn right) {
    const int transitions = approach_transitions().count();
    switch (right) {
        // Nine transitions at four a page need 3 pages. The lower bound of 1 leaves a page for an
        // approach that has none.
        case RightColumn::ApproachChosen: return std::max(pages_for(transitions, kTransitionsPerPage), 1);
        case RightColumn::TransitionChosen:
        case RightColumn::RunwayChosen: return 1;
        case RightColumn::Lists: break;
    }
    return pages_for(rows_above_runways(right) + transitions + destination_airport().rwy_list_count);
}

void draw_right_entry(const GnluScreen& screen, int line, const std::string& text, bool marked) {
    screen.data_right({240, line_y(line), 150, 25}, text);
    if (marked) draw_mark(screen, kRightMarkX, line_y(line));
}

void draw_approach_label(const GnluScreen& screen) {
    // A later page gets the heading only if it opens with an approach: with 7 of them, page 2
    // starts at row 6 and has it, page 3 at row 11 does not.
    if (gnlu_arr_subpage == 1 || is_approach_row(row_on(gnlu_arr_subpage, 1)))
        screen.label(220, 26, "A P P R O A C H E S");
}

void draw_approaches(const GnluScreen& screen) {
    draw_approach_label(screen);
    if (approach_list_count < 1 && gnlu_arr_subpage == 1) screen.data(275, 43, "-NONE-");
    for (int line = 1; line <= kLines; ++line) {
        const int row = row_on(gnlu_arr_subpage, line);
        if (is_approach_row(row)) draw_right_entry(screen, line, approach_text(row), row == sel_appr_index);
    }
}

void draw_chosen_approach(const GnluScreen& screen, RightColumn right) {
    const Names transitions = approach_transitions();
    const std::string approach = chosen_approach_text();
    draw_approach_label(screen);
    draw_mark(screen, kRightMarkX, 43);
    // The row can be lost when the list is narrowed and the index falls to 0; the stored ident and
    // runway then still name the approach.
    screen.data(280, 43, approach.empty() ? ApprId + ApprRwyId : approach);
    if (gnlu_arr_subpage - kLines <= transitions.count()) screen.label(300, 73, "T R A N S");
    if (transitions.count() < 1 && gnlu_arr_subpage == 1) screen.data(200, 88, "-NONE-");

    if (right == RightColumn::TransitionChosen) {
        // Position 0 means that no transition is known, so nothing more is drawn.
        if (!transitions.has(appr_trans_sel_lst_pos)) return;
        draw_mark(screen, kRightMarkX, 87);
        return screen.data(280, 87, format("%5s", transitions[appr_trans_sel_lst_pos].c_str()));
    }
    for (int line = 2; line <= kLines; ++line) {
        const int entry = approach_transition_on(line);
        if (!transitions.has(entry)) continue;
        screen.data(280, line_y(line), transitions[entry]);
        if (entry == appr_trans_sel_lst_pos) draw_mark(screen, kRightMarkX, line_y(line));
    }
}

void draw_arrival_runways(const GnluScreen& screen, RightColumn right) {
    const Names runways = runways_of(destination_airport());
    const bool chosen = right == RightColumn::RunwayChosen;
    for (int line = 1; line <= kLines; ++line) {
        const int entry = arrival_runway_on(right, line);
        if (entry == 1 || (line == 1 && runways.has(entry))) screen.label(270, line_y(line) - 14, "R U N W A Y S");
        if (chosen || !runways.has(entry)) continue;
        draw_right_entry(screen, line, format("%-3s", runways[entry].c_str()), runways[entry] == DestAptRwyId);
    }
    if (chosen) draw_chosen_runway(screen, runways, gnlu_arr_subpage, DestAptRwyId);
    const bool begins_with_runways = chosen || row_on(gnlu_arr_subpage, 1) > approach_list_count;
    if (runways.count() < 1 && begins_with_runways) screen.data(275, 88, "-NONE -");
}

// A STAR narrows the approach list, which can move the chosen approach to another row.
template <typename Choice>
void keeping_approach(const Choice& choose) {
    const std::string approach = chosen_approach_text();
    choose();
    if (approach.empty()) return;
    for (int row = 1; row <= approach_list_count; ++row) {
        if (approach_text(row) == approach) sel_appr_index = row;
    }
    // Needed because the old index may now point at a different approach, which would otherwise
    // appear as chosen.
    if (chosen_approach_text() != approach) sel_appr_index = 0;
}

void insert_approach() {
    BuildApproachWaypointList();
    UpdateApproachLegs(1);
}

void choose_approach(int row) {
    // Has to be set before keeping_approach(), which reads the text to preserve through this
    // index.
    sel_appr_index = row;
    appr_trans_sel_lst_pos = 0;
    // The name and runway are copied while `row` still fits the list; the arrival selection below
    // may narrow it and move the rows.
    ApprId = approach_list[row].name;
    DestAptRwyId = ApprRwyId = approach_list[row].runway;
    keeping_approach([] { SelectArrivalItem(FindArrivalListIndex()); });
    // Cleared before insert_approach(), so a transition of the previous approach is not in effect
    // when the legs are built.
    ApprTransId = kNoSelection;
    insert_approach();
    BuildApproachTransitionList();
    gnlu_appr_sel_flag = 1;
    // The right column now shows one approach with its transitions, which start on page 1.
    gnlu_arr_subpage = 1;
}

void choose_approach_transition(int entry) {
    // Stops a key beside an empty line before it changes anything.
    if (!approach_transitions().has(entry)) return;
    appr_trans_sel_lst_pos = entry;
    ApprTransId = approach_transitions()[entry];
    insert_approach();
    gnlu_appr_trans_sel_flag = 1;
}

void act_on_arrival_right_key(RightColumn right) {
    const int line = list_line(gnlu_right_line());
    if (!line) return;
    if (approach_chosen(right)) {
        if (line > 1) choose_approach_transition(approach_transition_on(line));
    } else if (right == RightColumn::Lists && is_approach_row(row_on(gnlu_arr_subpage, line))) {
        choose_approach(row_on(gnlu_arr_subpage, line));
    } else {
        // Runway choices go through the same protection as STARs, as they can change the approach
        // list too.
        keeping_approach([right, line] { SelectArrivalItem(arrival_runway_on(right, line)); });
    }
}

void open_arrivals() {
    gnlu_page = GnluPageId::Arrivals;
    gnlu_arr_subpage = 1;
    // Reopening the page lists all STARs again, but keeps the earlier one marked.
    if (gnlu_star_sel_flag == kChosen) gnlu_star_sel_flag = kChosenEarlier;
    gnlu_star_trans_sel_flag = 0;
    BuildStarList(kNoSelection, kNoSelection);
    FilterStarsByRunway(kNoSelection);
    // Only the flags are cleared. The approach index and the runway name stay, so the reopened
    // lists can still mark the earlier choice.
    gnlu_dest_rwy_sel_flag = gnlu_appr_sel_flag = gnlu_appr_trans_sel_flag = 0;
}

}  // namespace

void GnluDepArrIndexPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    // Both keys need an airport: without an ident for that end of the route, the press is ignored.
    if (gnlu_lsk_pressed == GnluLsk::L1 && DepAptId != kNoSelection) ResetDepartureSelection();
    if (gnlu_lsk_pressed == GnluLsk::R2 && DestAptId != kNoSelection) open_arrivals();
    screen.data(100, 0, "DEP/ARR  INDEX");
    screen.label(322, 5, "1 / 1");  // clear of the title
    screen.data(5, 43, "<DEP");
    screen.data(150, 43, DepAptId, kGnluMagenta);
    screen.data(150, 88, DestAptId, kGnluMagenta);
    screen.data(320, 88, "ARR>");
    screen.scratchpad();
}

void GnluDeparturesPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    const AirportData& airport = departure_airport();
    ProcedureColumn sids{.procedures = {airport.sid_list, airport.sid_list_count},
                         .transitions = {airport.trans_list, airport.trans_list_count},
                         .procedure = SidId,
                         .transition = SidTransId,
                         .record = sel_sid_index,
                         .stage = gnlu_sid_sel_flag,
                         .transition_chosen = gnlu_sid_trans_sel_flag,
                         .page = gnlu_dep_subpage,
                         .select = SelectSid,
                         .x = 0};
    // Both columns turn together, so the longer one sets the count: 7 SIDs and 12 runways make 3
    // pages.
    const int gnlu_dep_page_count = pages_for(std::max(sids.rows(), airport.rwy_list_count));
    gnlu_turn_page(gnlu_dep_subpage, gnlu_dep_page_count);
    screen.data(-5, 0, format("   %4s DEPARTURES", DepAptId.c_str()));
    screen.label(310, 0, format("%2d / %2d", gnlu_dep_subpage, gnlu_dep_page_count));

    if (sids.lists_procedures() || gnlu_dep_subpage == 1) screen.label(0, 26, "  S I D S");
    draw_procedures(screen, sids);
    draw_transitions(screen, sids);
    if (sids.stage == kChosen && sids.transitions.count() < 1) screen.data(-5, 88, "-NONE-");
    // Comes after the drawing of the column, whose views keep the counts taken above. A choice
    // made here therefore shows on the left at the next draw.
    act_on_left_key(sids);

    draw_departure_runways(screen);
    if (const int line = list_line(gnlu_right_line())) SelectDepartureItem(row_on(gnlu_dep_subpage, line));
    act_on_footer_keys();
    draw_footer(screen, {2, 248}, {280, 263});
}

void GnluArrivalsPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    const AirportData& airport = destination_airport();
    // Read once for the whole pass, so the right key is judged by the layout that was drawn, even
    // if a selection changes the flags meanwhile.
    const RightColumn right = right_column();
    ProcedureColumn stars{.procedures = {airport.star_list, airport.star_list_count},
                          .transitions = {airport.trans_list, airport.trans_list_count},
                          .procedure = StarId,
                          .transition = StarTransId,
                          .record = sel_star_index,
                          .stage = gnlu_star_sel_flag,
                          .transition_chosen = gnlu_star_trans_sel_flag,
                          .page = gnlu_arr_subpage,
                          .select = SelectStar,
                          .x = -5};
    const int gnlu_arr_page_count = std::max(pages_for(stars.rows()), right_column_pages(right));
    // A choice or a narrower list can leave the page number beyond the end: page 3 of a list cut
    // to one page becomes page 1.
    gnlu_arr_subpage = std::min(gnlu_arr_subpage, gnlu_arr_page_count);
    gnlu_turn_page(gnlu_arr_subpage, gnlu_arr_page_count);
    screen.data(-5, 0, format("   %s ARRIVALS", DestAptId.c_str()));
    screen.label(310, 0, format("%2d / %-2d", gnlu_arr_subpage, gnlu_arr_page_count));

    if (stars.stage == kNotChosen || (stars.stage == kChosen && gnlu_arr_subpage == 1))
        screen.label(0, 26, "  S T A R S");
    draw_procedures(screen, stars);
    draw_transitions(screen, stars);
    // Wrapped because choosing a STAR can reorder the approaches. It runs before the right column
    // is drawn, which then shows the new list.
    if (gnlu_left_line()) keeping_approach([&] { act_on_left_key(stars); });

    if (approach_chosen(right)) {
        draw_chosen_approach(screen, right);
    } else {
        if (right == RightColumn::Lists) draw_approaches(screen);
        draw_arrival_runways(screen, right);
    }
    act_on_arrival_right_key(right);
    act_on_footer_keys();
    draw_footer(screen, {5, 240}, {285, 253});
}

}  // namespace corvane
