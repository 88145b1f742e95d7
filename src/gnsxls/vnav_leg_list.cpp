// The later VNAV sub-pages: the legs with their altitudes, and the tops of climb and descent between them.
#include "fms/guidance_state.h"
#include "gnsxls/vnav_page.h"

namespace corvane::gns {
namespace {

// R2 to R5 serve two rows each, with the stages 7 to 10.
constexpr int kFirstLine = 7, kLastLine = 10;

// Outlives the call: R2 to R5 choose the leg in one call and ENTER arrives in a later one. The
// leg's number is kept, not its row, because the rows shift when a top or the active leg is
// passed.
int vnav_edit_leg = 0;  // in FlightPlan

struct Row {
    enum { Empty, Leg, TopOfClimb, TopOfDescent } kind = Empty;
    int leg = 0;
};
using Rows = Table<Row, kVnavRowsPerPage + 1>;  // the row below R5's is always empty

// Counts from the active leg, or from the origin when there is none, and gives back a row for each
// top counted as shown earlier. With stpos 3, toc_leg 5 and tod_leg 12, sub-page 2 holds 3, 4,
// #TOC, 5, 6, 7, 8. For sub-page 3, 7 + 3 gives 10, and the top of climb lowers it to 9.
int first_leg_listed() {
    const int rows_before = kVnavRowsPerPage * (gnsxls_vnav_subpage - 2);
    const bool no_active_leg = stpos < 0 || stpos == kNoActiveLeg;
    const bool from_origin = no_active_leg || stpos == kDirectToSlot;
    if (from_origin && rows_before == 0) return 0;

    int first = rows_before + (from_origin ? 1 : stpos);
    if (rows_before > 0 && flight_plan_last >= 6) {
        // Each top has taken a row of an earlier sub-page.
        if (toc_leg >= 1 && toc_leg <= first) --first;
        // Compares with the value that the top of climb may already have lowered. With tops at 5
        // and 10 and a first of 10 lowered to 9, leg 10 is still to come, so nothing more is taken
        // off.
        if (tod_leg >= 1 && tod_leg <= first) --first;
    }
    if (no_active_leg && first >= 1) --first;
    return from_origin ? std::min(first, rows_before) : first;
}

Rows list_rows() {
    Rows rows;
    if (flight_plan_last < 1) return rows;
    const bool on_route = has_active_leg() && stpos != kDirectToSlot;
    bool toc_due = on_route && toc == 0, tod_due = on_route && tod == 0;
    int leg = std::max(first_leg_listed(), 0);
    for (int row = 0; row < kVnavRowsPerPage && leg <= flight_plan_last; ++row) {
        // A top takes a row without advancing `leg`, so the next row looks at the same leg again.
        // Clearing the flag lets that row move on: from leg 3 with toc_leg 5 the rows are 3, 4,
        // #TOC, 5. When both tops fall on one leg, the climb comes first.
        if (toc_due && leg == toc_leg) {
            rows[row].kind = Row::TopOfClimb;
            toc_due = false;
        } else if (tod_due && leg == tod_leg) {
            rows[row].kind = Row::TopOfDescent;
            tod_due = false;
        } else {
            rows[row] = {Row::Leg, leg++};
        }
    }
    return rows;
}

void take_entry() {
    // An entry that parses to zero changes nothing, so ENTER on the dashes or on "0" just closes
    // the edit. The erase question has no number in it and needs its own test.
    if (parse_int(gnsxls_entry) != 0 || erase_is_asked()) {
        // vnav_edit_leg keeps its value after an edit ends. Without the stage test, an ENTER with
        // no edit open would write to that old leg.
        if (any_stage_set(kFirstLine, kLastLine)) enter_leg_altitude(FlightPlan[vnav_edit_leg]);
        renew_vnav_target();
        renew_vertical_profile();
    }
    ClearGnsxlsLineFlags();
}

// Steps from the upper row to the lower and out, passing over what is not a leg.
void press_row_key(const Rows& rows, int line) {
    const Row &upper = rows[2 * (line - kFirstLine)], &lower = rows[2 * (line - kFirstLine) + 1];
    const auto edit = [&](const Row& row, int stage) {
        vnav_edit_leg = row.leg;
        edit_leg_altitude(FlightPlan[row.leg], line, stage);
    };
    // The first press opens the upper row if it is a leg. If a top stands there, control falls
    // through to the lower row, so one press reaches the leg beneath it. At stage 1 the press goes
    // on to the lower row, and at stage 2 it closes the edit.
    if (k(line) == 0) {
        if (upper.kind == Row::Leg) return edit(upper, 1);
        if (upper.kind == Row::Empty || line == kLastLine) return;
    }
    if (k(line) < 2 && lower.kind == Row::Leg)
        edit(lower, 2);
    else
        ClearGnsxlsLineFlags();
}

void draw_row(const Screen& screen, const Row& row, int y, bool editing) {
    if (row.kind == Row::Empty) return;
    if (row.kind == Row::Leg) {
        const RouteLeg& leg = FlightPlan[row.leg];
        screen.text(leg.Restr == kRestrAltitude ? kMagenta : kGreen, 30, y, leg.ident);
        // Leg 0 shows dashes whatever its altitude.
        const bool blank = leg.alt == kNoRestriction || row.leg == 0;
        screen.value_or_entry(kCyan, 320, y, blank ? "------" : format("%5.0f", leg.alt), editing, 6);
        return;
    }
    if (row.kind == Row::TopOfClimb)
        screen.magenta(30, y, "#TOC");
    else
        screen.text(toc == 1 ? kMagenta : kCyan, 30, y, "#TOD");
    screen.cyan(320, y, format("%5d", cruise_alt));
}

}  // namespace

void run_vnav_leg_list(const Screen& screen, bool enter) {
    // ENTER comes before the rows are built because it can move the tops, and the key before the
    // drawing so that a newly opened field appears in the same call.
    if (enter) take_entry();
    const Rows rows = list_rows();
    if (gnsxls_lsk_pressed >= GnsxlsLsk::R2 && gnsxls_lsk_pressed <= GnsxlsLsk::R5)
        press_row_key(rows, line_of_key(gnsxls_lsk_pressed));
    for (int row = 0; row < kVnavRowsPerPage; ++row)
        draw_row(screen, rows[row], 80 + kRowHeight * row, is_set(stage_of_row_pair(kFirstLine, row)));
}

}  // namespace corvane::gns
