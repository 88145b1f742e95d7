// The PLAN sub-pages on which the departure and the arrival runway are chosen.
#include "gnlu/state.h"
#include "gnsxls/plan_page.h"
#include "navdb/state.h"

namespace corvane::gns {
namespace {

// Each key proposes two runways in turn: L2 the first and the second, R5 the last two.
constexpr int kRunwayKeys[] = {GnsxlsLsk::L2, GnsxlsLsk::L3, GnsxlsLsk::L4, GnsxlsLsk::L5,
                               GnsxlsLsk::R2, GnsxlsLsk::R3, GnsxlsLsk::R4, GnsxlsLsk::R5};
// kPairs has to equal the number of keys above. Two runways to a key make 16, which fill two
// columns of eight.
constexpr int kPairs = 8, kRunwaysPerColumn = 8;

int gnsxls_dep_rwy_candidate = 0, gnsxls_dest_rwy_candidate = 0;  // the runway that ENTER will select; 0 none

// Holds references, so one set of functions serves departure and arrival and writes straight into
// the globals of whichever was passed.
struct RunwayChoice {
    const AirportData& airport;
    int& candidate;
    // Counts from 1, like the candidate, and indexes airport.runways directly.
    int& selected;
    std::string& ident;
    std::string& procedure_runway;
};

int& stage_of_pair(int pair) { return k(line_of_key(kRunwayKeys[pair])); }

void select_proposed(const RunwayChoice& choice) {
    for (int pair = 0; pair < kPairs; ++pair) {
        // propose() leaves at most one pair with a stage, so a single runway is selected. Without
        // a proposal ENTER changes nothing.
        if (stage_of_pair(pair) == 0) continue;
        // L4 is pair 2, so its stages 1 and 2 stand for runways 5 and 6.
        choice.selected = 2 * pair + stage_of_pair(pair);
        choice.procedure_runway = choice.ident = choice.airport.runways[choice.selected].ident;
        choice.candidate = stage_of_pair(pair) = 0;
    }
}

void propose(const RunwayChoice& choice, int pair) {
    // Has to be read before the clearing below wipes it. Presses step 1, 2, 0, and the third
    // withdraws the proposal.
    const int stage = (stage_of_pair(pair) + 1) % 3;
    // Drops a proposal made with any other key.
    gnsxls_line_stage.clear();
    stage_of_pair(pair) = stage;
    choice.candidate = stage ? 2 * pair + stage : 0;
    gnsxls_lsk_pressed = GnsxlsLsk::None;
}

void draw_runways(const Screen& screen, const RunwayChoice& choice) {
    // An airport with more than 16 runways shows the first 16.
    for (int slot = 0; slot < std::min(choice.airport.rwy_count, 2 * kPairs); ++slot) {
        const int runway = slot + 1;
        const bool on_left = slot < kRunwaysPerColumn;
        const int x = on_left ? 30 : 360, y = 80 + kRowHeight * (slot % kRunwaysPerColumn);
        const std::string& ident = choice.airport.runways[runway].ident;
        const std::string text = format("RW%-3s", ident.c_str());
        if (runway == choice.candidate) {
            screen.field(x, y, text + "?");
            // Drawing also fills the entry line, which then holds the proposed runway.
            gnsxls_entry = ident;
        } else {
            screen.text(runway == choice.selected ? kYellow : kGreen, x, y, text);
        }
        if (slot % 2 == 0) screen.marker(kRunwayKeys[slot / 2], on_left ? ">" : "<");
    }
}

// A proposal lives in its line's stage, which a page change clears.
void drop_abandoned_proposal(const RunwayChoice& choice) {
    // Reverses the numbering in propose(): candidate 6 gives pair 2, stage 2. A candidate of 0
    // gives pair 0, still a valid index, and the test below ignores it.
    const int pair = (choice.candidate - 1) / 2, stage = (choice.candidate - 1) % 2 + 1;
    if (choice.candidate > 0 && stage_of_pair(pair) != stage) choice.candidate = 0;
}

void run_choice(const Screen& screen, const RunwayChoice& choice) {
    // Has to run first, so that a candidate whose stage has gone is neither drawn nor kept. ENTER
    // then settles the old proposal before a key makes a new one.
    drop_abandoned_proposal(choice);
    if (gnsxls_enter_key) select_proposed(choice);
    for (int pair = 0; pair < kPairs; ++pair)
        if (gnsxls_lsk_pressed == kRunwayKeys[pair]) propose(choice, pair);
    draw_runways(screen, choice);
}

void draw_runway_data(const Screen& screen, const RunwayRecord& runway) {
    screen.yellow(160, 120, format("%05dFT", runway.length_ft));
    // 8000 ft reads 2438M.
    screen.yellow(160, 160, format("%04.0fM", runway.length_ft * 0.3048));
    screen.yellow(160, 200, format("FR-CRS %03.0f", runway.heading));
    if (sel_appr_trans_index >= 1) {
        const ApproachRow& approach = approach_list[sel_appr_index];
        screen.yellow(160, 240, approach.name + " " + approach.runway);
    }
    screen.yellow(160, 280, runway.appr_info);
}

}  // namespace

void run_departure_runways(const Screen& screen) {
    screen.white(30, 40, "DEPARTURE RUNWAYS");
    screen.magenta(360, 40, DepAptId);
    run_choice(screen, {departure_airport(), gnsxls_dep_rwy_candidate, fms_dep_rwy_pos, DepAptRwyId, SidWptRwyId});
}

void run_arrival_runways(const Screen& screen) {
    screen.white(50, 40, "ARRIVAL RUNWAYS");
    screen.magenta(350, 40, DestAptId);
    run_choice(screen, {destination_airport(), gnsxls_dest_rwy_candidate, fms_dest_rwy_pos, DestAptRwyId, ApprRwyId});
    // Comes after run_choice(), so a runway just selected with ENTER has its data drawn in the
    // same redraw.
    if (fms_dest_rwy_pos >= 1) draw_runway_data(screen, destination_airport().runways[fms_dest_rwy_pos]);
}

}  // namespace corvane::gns
