// The RTE HOLD page: one holding pattern at a time. Its edits act at once, without EXEC.
#include "base/text.h"
#include "fms/holds.h"
#include "fms/route.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "gnlu/pages.h"
#include "gnlu/screen.h"
#include "navdb/great_circle.h"

namespace corvane {
namespace {

// Shows one record of mod_holds and writes line key entries straight into it. Each pass turns the
// page, acts on the key and then draws, so an edit is visible in the same pass. gnlu_hold_subpage
// is both the page number and the index into mod_holds, which counts from 1. Adding or leaving a
// hold leads to the legs page, with gnlu_hold_mode telling it what to prompt for.
constexpr int kMostHolds = 5;            // that the page offers
constexpr double kSlowestEtaSpeed = 60;  // kt
constexpr int kBestSpeed = 280;          // kt

// Guards every use of gnlu_hold_subpage as an index. With two holds, page 3 is a page without a
// record.
bool shows_hold() { return gnlu_hold_subpage >= 1 && gnlu_hold_subpage <= mod_holds_count; }

void enter_turn(HoldRecord& hold) {
    if (gnlu_scratchpad != "R" && gnlu_scratchpad != "L") return gnlu_invalid_entry();
    hold.turn = gnlu_scratchpad == "R" ? kHoldTurnRight : kHoldTurnLeft;
    gnlu_scratchpad.clear();
}

void enter_inbound_course(HoldRecord& hold) {
    if (!gnlu_has_entry()) return;
    const double course = parse_double(gnlu_scratchpad);
    // 360 is accepted and kept as 360, not turned into 0.
    if (course < 0 || course >= 361) return gnlu_invalid_entry();
    hold.inbound = course;
}

// The measure picks the field and is also stored in hold.timed, so the page shows one length and
// dashes the other. Entering 1.5 at L4 sets leg_time to 1.5 and dashes the distance, though the
// old leg_dist stays in the record. Zero and negative lengths are refused.
void enter_leg_length(HoldRecord& hold, int measure) {
    if (!gnlu_has_entry()) return;
    const double value = parse_double(gnlu_scratchpad);
    if (value <= 0) return gnlu_invalid_entry();
    (measure == kHoldByTime ? hold.leg_time : hold.leg_dist) = value;
    hold.timed = measure;
    gnlu_scratchpad.clear();
}

void return_to_legs(int prompt) {
    gnlu_hold_mode = prompt;
    gnlu_page = GnluPageId::RteLegs;
}

// Follows the prompt that draw_prompts shows for L6: erase while the route is modified, otherwise
// next hold, and nothing once five holds exist.
void erase_or_next_hold() {
    if (fms_fpln_active == kRouteModified) {
        FmsErase();
    } else if (mod_holds_count < kMostHolds) {
        return_to_legs(kLegsHoldAtPrompt);
    }
}

void exit_hold(const HoldRecord& hold) {
    if (mod_holds_count >= kMostHolds) return;
    // Read before the deletion, because hold refers to a record inside mod_holds.
    hold_delete_pending = hold.leg;
    DeleteHoldRecord(gnlu_hold_subpage, kHoldDeleteAtExec);
    return_to_legs(kLegsNoPrompt);
}

void act_on_line_key() {
    // L6 needs no record, so it is handled before the test that protects the index.
    if (gnlu_lsk_pressed == GnluLsk::L6) return erase_or_next_hold();
    if (!shows_hold()) return;
    HoldRecord& hold = mod_holds[gnlu_hold_subpage];
    switch (gnlu_lsk_pressed) {
        case GnluLsk::L2: return enter_turn(hold);
        case GnluLsk::L3: return enter_inbound_course(hold);
        case GnluLsk::L4: return enter_leg_length(hold, kHoldByTime);
        case GnluLsk::L5: return enter_leg_length(hold, kHoldByDistance);
        case GnluLsk::R6: return exit_hold(hold);
    }
}

// The speed comes from FlightPlan, not from mod_route, so a change still waiting for EXEC does not
// show here.
std::string target_speed_text(const HoldRecord& hold) {
    if (stpos == kNoActiveLeg || !FlightPlan.has(hold.leg) || FlightPlan[hold.leg].ias <= 0) return "--- KT";
    return format("%.0f KT", FlightPlan[hold.leg].ias);
}

std::string fix_eta_text(const HoldRecord& hold) {
    // The speed floor also keeps the division below away from zero. At 240 kt, a fix 120 NM away
    // gives 0.5 hours.
    if (stpos == kNoActiveLeg || fms_ground_speed <= kSlowestEtaSpeed || !shows_hold()) return "-----";
    const double distance = gc_dist(aircraft::lat, aircraft::lon, hold.points[0].lat, hold.points[0].lon);
    return gnlu_utc_after(distance / fms_ground_speed) + ".6Z";  // the unit does not compute tenths
}

void draw_hold(const GnluScreen& screen, const HoldRecord& hold) {
    screen.label(5, 26, "F I X");
    screen.data(0, 43, shows_hold() ? hold.ident : "---");
    screen.label(280, 26, "T G T  S P D");
    screen.data(280, 43, target_speed_text(hold));

    screen.label(5, 73, "T U R N  D I R");
    screen.data(0, 88, hold.turn == kHoldTurnRight ? "R" : "L");
    screen.label(280, 73, "F I X   E T A");
    screen.data(290, 88, fix_eta_text(hold));

    screen.label(5, 114, "I N B D   C R S");
    screen.data(0, 128, format("%03.0f", hold.inbound));

    screen.label(5, 155, "L E G  T I M E");
    screen.data(0, 170, hold.timed == kHoldByTime ? format("%1.1f   M I N", hold.leg_time) : "-.-  M I N");

    screen.label(5, 195, "L E G    D I S T");
    screen.data(0, 210, hold.timed == kHoldByDistance ? format("%2.1f - N M", hold.leg_dist) : "--.-  - N M");
    screen.label(240, 195, "B E S T    S P E E D");
    screen.data(310, 210, format("%3d", kBestSpeed));
    screen.label(370, 210, "K T");
}

void draw_prompts(const GnluScreen& screen) {
    screen.label(0, 240, "- - - - - - - - - - - - - - - - - - - - - - - - -");
    if (fms_fpln_active == kRouteModified) return screen.data(0, 253, "< ERASE");
    if (mod_holds_count < kMostHolds) screen.data(0, 253, "< NEXT HOLD");
    screen.data(220, 253, "EXIT HOLD >");
}

}  // namespace

void GnluRteHoldPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    gnlu_turn_page(gnlu_hold_subpage, gnlu_hold_page_count);
    screen.route_status(40);
    screen.data(92, 0, "RTE    HOLD");
    screen.label(290, 5, format("%d / %d", gnlu_hold_subpage, gnlu_hold_page_count));
    act_on_line_key();
    // The check is repeated after the key has acted, since an exit can lower mod_holds_count below
    // the page number.
    draw_hold(screen, shows_hold() ? mod_holds[gnlu_hold_subpage] : HoldRecord());
    draw_prompts(screen);
    screen.scratchpad();
}

}  // namespace corvane
