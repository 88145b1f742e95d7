// The keys, route edits and screen parts that DEPARTURE, ARRIVAL and APCH share.
#include "gnsxls/procedure_page.h"

#include <utility>

#include "fms/executive.h"
#include "fms/holds.h"
#include "fms/procedures.h"
#include "navdb/navdb.h"

namespace corvane::gns {
namespace {

// Turns row-key presses into a highlighted list row, and that row into the text ENTER reads.
// step_row_key moves the pressed key's line stage on and derives gnsxls_proc_row from it;
// show_choice_list then draws that row with a question mark and copies its name to gnsxls_entry
// and its place to the page's index. Drawing a list therefore changes shared state, and
// nothing_highlighted tells when the entry holds no choice from it. The remaining functions load
// an airport into its data block and edit legs of the route.
constexpr int kListRows = 12, kWaypointRows = 8;  // to a page, in two columns
constexpr int kLabelX = 53, kRightX = 292;

// In the order of their rows.
constexpr int kRowKeys[] = {GnsxlsLsk::L3, GnsxlsLsk::L4, GnsxlsLsk::L5, GnsxlsLsk::R3, GnsxlsLsk::R4, GnsxlsLsk::R5};

// 0 for any other key.
int upper_row_of(int key) {
    // A key's index doubles because it serves two rows: L4 has index 1 and gives 2 * 1 + 1 = 3, R3
    // has index 3 and gives 7, the top of the right column.
    const auto found = std::ranges::find(kRowKeys, key);
    return found == std::end(kRowKeys) ? 0 : 2 * static_cast<int>(found - kRowKeys) + 1;
}

int rows_before(int page, int per_page) { return std::max(page - 1, 0) * per_page; }
// With 14 names, page 2 has min(14 - 12, 12) = 2 rows. A page past the end gives 0 or less, which
// the drawing loops take as no rows.
int rows_on_page(int count, int page, int per_page) { return std::min(count - rows_before(page, per_page), per_page); }
int count_of(const ChoiceList& list) { return static_cast<int>(list.names.size()); }

// Rows count from 1, down the left column and then the right.
PointF row_point(int row, int per_page, int left_x, int top_y) {
    const int per_column = per_page / 2;
    // Row 8 of a 12-row list is past the 6 of the left column, so it stands at the right, (8 - 1)
    // % 6 = 1 row below the top.
    const int x = row <= per_column ? left_x : kRightX, y = top_y + (row - 1) % per_column * kRowHeight;
    return PointF(x, y);
}

std::string row_text(ChoiceList::Kind kind, const std::string& name, bool highlighted) {
    const char* const mark = highlighted ? "?" : "";
    if (kind == ChoiceList::Runways) return format("RW%-3s%s", name.c_str(), mark);
    if (kind == ChoiceList::Transitions) return format("%-5s%s", name.c_str(), mark);
    return highlighted ? format("%-6s?", name.c_str()) : name;
}

void draw_labelled_line(const Screen& screen, int y, const char* label, const std::string& value, bool open) {
    screen.text(open ? kYellow : kGreen, kLabelX, y, label);
    screen.text(open ? kYellow : kGreen, kRightX, y, value);
}

void leave_shared_fix(std::string& tag, std::string_view procedure) {
    // Taking "SID" out of "SIDSTAR" leaves "STAR". A plain "SID" is not in this list and stays
    // whole, so erase_procedure_legs can still recognise the leg as one to remove.
    if (tag_is(tag, {"SIDSTAR", "SIDAPPR", "STARAPPR", "SIDSTARAPPR"}) && contains(tag, procedure))
        tag.erase(tag.find(procedure), procedure.size());
}

}  // namespace

void open_list_at_top(ListStage list) {
    open_list(list);
    gnsxls_proc_row = 1;
}

void offer_list(ListStage list) {
    open_list(list);
    highlight_first_row();
}

void reset_left_stages(int first, int kept) {
    for (int line = first; line <= kLastLeftLine; ++line)
        if (line != kept) k(line) = 0;
}

void reset_row_stages() {
    for (int key : kRowKeys) k(line_of_key(key)) = 0;
}

bool row_key_pressed() { return upper_row_of(gnsxls_lsk_pressed) > 0; }

// Needs row_key_pressed to be true: for another key upper_row_of gives 0, and the row worked out
// below would belong to no key.
void step_row_key(bool waypoints_shown) {
    const int key = std::exchange(gnsxls_lsk_pressed, GnsxlsLsk::None);
    const bool is_prompt = waypoints_shown && (key == GnsxlsLsk::L5 || key == GnsxlsLsk::R5);
    int& stage = k(line_of_key(key));
    // A prompt has no lower row to step to, so a second press disarms it instead of going on to
    // stage 2.
    if (is_prompt && stage == 1) {
        stage = 0;
        return;
    }
    stage = (stage + 1) % 3;
    // L4 starts at row 3, so its presses give 3 + 1 - 1 = 3, then 4, then stage 0 with no row
    // highlighted.
    gnsxls_proc_row = stage == 0 ? 0 : upper_row_of(key) + stage - 1;
}

void step_only_row_key(bool waypoints_shown) {
    // The other stages must be cleared first: step_row_key sets gnsxls_lsk_pressed to None, after
    // which this loop would match no key and clear the new stage too.
    for (int key : kRowKeys)
        if (key != gnsxls_lsk_pressed) k(line_of_key(key)) = 0;
    step_row_key(waypoints_shown);
}

void dash_empty_selections(std::initializer_list<std::string*> selections) {
    for (std::string* selection : selections)
        if (selection->empty()) *selection = kNoSelection;
}

bool enter_airport(int block, std::string& chosen_airport) {
    // For an entry of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the ident is
    // empty.
    const std::string ident = gnsxls_entry.substr(0, gnsxls_entry.find_last_not_of(' ') + 1);
    const int runways = airport_data[block].rwy_count;
    gnsxls_apt_not_found = !LoadAirport(ident, block);
    if (gnsxls_apt_not_found) {
        airport_data[block].rwy_count = runways;  // the block's airport is still in the route
        return false;
    }
    chosen_airport = ident;
    gnsxls_prev_page = gnsxls_page;
    gnsxls_page = GnsxlsPageId::DatabaseWpt;
    return true;
}

int put_leg_on_runway(RouteLeg& leg, const AirportData& airport, const std::string& runway) {
    const int index = RunwayIndex(airport, runway);
    if (index == 0 || !is_airport(leg)) return index;  // a full route has had no room for the airport
    leg.ident = "RW" + runway;
    leg.note1 = runway;
    leg.lat = airport.runways[index].lat;
    leg.lon = airport.runways[index].lon;
    return index;
}

void erase_procedure_legs(std::string_view procedure) {
    const Route route = shown_route();
    const bool active = route == Route::Active;
    if (route_last(route) < 1) return;
    // Runs from the end so that a removal does not shift the legs still to be visited.
    for (int i = route_last(route); i >= 0; --i) {
        if (active && bod_pos == i) bod_pos = flight_plan_last;
        std::string& tag = route_leg(route, i).tag;
        leave_shared_fix(tag, procedure);
        // The tag is tested after leave_shared_fix, so a fix that still belongs to another
        // procedure no longer matches. The last index is read afresh because it falls with each
        // removal.
        if (tag_is(tag, {procedure}) && i < route_last(route)) remove_leg(route, i, active ? &stpos : nullptr);
    }
    if (!active) return;
    // These wait until the loop is done and the leg indexes have settled.
    FollowActiveLeg();
    CommitHoldLegIndex();
}

ChoiceList runway_choices(const AirportData& airport) {
    const auto listed = airport.rwy_list.range(1, airport.rwy_list_count);
    return {ChoiceList::Runways, {listed.begin(), listed.end()}};
}

bool nothing_highlighted(const std::optional<ChoiceList>& open, int page) {
    // Row 0 comes from a key's third press. A row can also lie past a short page: with 14 names,
    // L4 on page 2 asks for row 3 of 2.
    return open && !(gnsxls_proc_row >= 1 && gnsxls_proc_row <= rows_on_page(count_of(*open), page, kListRows));
}

int list_pages(const ChoiceList& list) { return page_count(count_of(list), kListRows); }
int waypoint_pages(int count) { return page_count(count, kWaypointRows); }

void draw_procedure_title(const Screen& screen, const char* title, Color airport_color, const std::string& airport,
                          int page, int pages) {
    screen.white(32, 0, title);
    if (editing_airport()) {
        screen.cursor(232, 0, length(gnsxls_entry));
        screen.black(230, 0, gnsxls_entry);
    } else {
        screen.text(airport_color, 230, 0, airport);
    }
    screen.white(360, 0, format("%d/%d", page, pages));
}

void draw_runway_line(const Screen& screen, const std::string& runway, bool open) {
    draw_labelled_line(screen, 40, "RUNWAY", is_selected(runway) ? "RW" + runway : kNoSelection, open);
}

void draw_choice_line(const Screen& screen, ListStage list, const char* label, const std::string& choice) {
    // The stage doubles as the line's place: the upper list has stage 1 and y 80, the lower one
    // stage 2 and y 120.
    draw_labelled_line(screen, 40 + list.stage * kRowHeight, label, choice, is_open(list));
}

void draw_procedure_waypoints(const Screen& screen, const char* heading, const ProcWaypointList& rows, int count,
                              int page, bool with_roles) {
    screen.white(kLabelX, 160, heading);
    for (int row = 1; row <= rows_on_page(count, page, kWaypointRows); ++row) {
        // This table counts from 1, so row 1 of page 2 is entry 8 + 1 = 9. The four rows of a
        // column end at y 320, above the prompts.
        const ProcWaypointRow& fix = rows[rows_before(page, kWaypointRows) + row];
        const auto [x, y] = row_point(row, kWaypointRows, 30, 200);
        if (with_roles) screen.white(x, y, format("%-3s", fix.role.c_str()));
        screen.green(with_roles ? x + 80 : x, y, fix.ident);
    }
    screen.prompt(30, 360, "SELECT", k(kSelectLine) != 0);
    screen.prompt(320, 360, "ERASE", k(kEraseLine) != 0);
}

void show_choice_list(const Screen& screen, const ChoiceList& list, int page, int left_x) {
    const int before = rows_before(page, kListRows);
    // Counts from 1 through the whole list: row 2 of page 2 is 12 + 2 = 14, while names counts
    // from 0 and has it at 13. With no row highlighted only the page's offset is stored, so check
    // nothing_highlighted before using it.
    if (list.highlighted_index) *list.highlighted_index = before + gnsxls_proc_row;
    for (int row = 1; row <= rows_on_page(count_of(list), page, kListRows); ++row) {
        const std::string& name = list.names[before + row - 1];
        const auto [x, y] = row_point(row, kListRows, left_x, 160);
        if (row == gnsxls_proc_row) {
            screen.field(x, y, row_text(list.kind, name, true));
            gnsxls_entry = name;
        } else {
            screen.green(x, y, row_text(list.kind, name, false));
        }
    }
}

void draw_row_markers(const Screen& screen, const ChoiceList& list, int page, const char* on_left,
                      const char* on_right) {
    // A key gets its marker when its upper row exists: 8 names mark L3, L4, L5 and R3, but not R4,
    // which starts at row 9.
    for (int key : kRowKeys)
        if (upper_row_of(key) <= rows_on_page(count_of(list), page, kListRows))
            screen.marker(key, key < GnsxlsLsk::R1 ? on_left : on_right);
}

void draw_airport_request(const Screen& screen, const std::string& airport) {
    if (is_selected(airport)) return;
    if (gnsxls_apt_not_found) screen.yellow(kLabelX, 340, "AIRPORT NOT FOUND");
    screen.white(kLabelX, 360, "ENTER AIRPORT ID");
}

}  // namespace corvane::gns
