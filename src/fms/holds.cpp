// The list of holds. A record's place in the list is its number, so whatever moves records renumbers both routes.
#include "fms/holds.h"

#include <utility>

#include "base/text.h"
#include "fms/magnetic.h"
#include "fms/route.h"
#include "fms/route_edit.h"
#include "fms/state.h"
#include "gnlu/state.h"
#include "gnsxls/state.h"
#include "link/state.h"

namespace corvane {
namespace {

// Numbers start at 1; a 0 on a leg means that it carries no hold.
bool IsHoldNumber(int number) { return number >= 1 && number <= mod_holds_count; }

// Exchanges hold `number` and the next one.
void SwapWithNext(int number) {
    std::swap(mod_holds[number], mod_holds[number + 1]);
    for (const Route route : {Route::Active, Route::Modified}) {
        for (int i = 0; i <= route_last(route); ++i) {
            int& carried = route_leg(route, i).hold_no;
            // Both tests look at the old number, so a leg changes once: exchanging holds 2 and 3
            // turns a 2 into 3 and a 3 into 2. Without the else, the fresh 3 would turn back into
            // 2.
            if (carried == number)
                ++carried;
            else if (carried == number + 1)
                --carried;
        }
    }
}

// Insertion sort by leg, one neighbour at a time so that SwapWithNext keeps the legs' numbers
// right. Holds at legs 8, 12 and 5 end as 5, 8 and 12, and the leg that carried 3 carries 1.
// FlyHold counts on the earliest hold being number 1.
void SortHolds() {
    for (int next = 2; next <= mod_holds_count; ++next)
        for (int n = next - 1; n >= 1 && mod_holds[n + 1].leg < mod_holds[n].leg; --n) SwapWithNext(n);
}

// Takes every number that has no record off the legs.
void DropUnknownNumbers() {
    for (const Route route : {Route::Active, Route::Modified}) {
        for (int i = 0; i <= route_last(route); ++i) {
            int& carried = route_leg(route, i).hold_no;
            if (!IsHoldNumber(carried)) carried = 0;
        }
    }
}

// Swaps the record to the end and cuts it off there, so that later holds close up together with
// the numbers on their legs. Removing 1 of 3 turns 2 into 1 and 3 into 2; the leg that had 1 ends
// up with 3, which DropUnknownNumbers clears because the count is then 2.
void RemoveRecord(int number) {
    // Only the first hold is ever flown.
    if (number == 1) {
        // Tells SequenceLegs that the hold no longer keeps it from passing the fix; it then resets
        // the exit to none.
        if (hold_active == 1 && hold_target > 0) hold_exit = kHoldExitDone;
        hold_target = 0;
    }
    for (int n = number; n < mod_holds_count; ++n) SwapWithNext(n);
    mod_holds[mod_holds_count--] = {};
    DropUnknownNumbers();
    if (mod_holds_count == 0) hold_active = 0;
}

// -1 when no leg carries it.
int LegCarrying(Route route, int number) {
    for (int i = 0; i <= route_last(route); ++i)
        if (route_leg(route, i).hold_no == number) return i;
    return -1;
}

// On the GNLU only EXEC may make a pending route active.
void AdvanceStateForHoldEdit() {
    const bool waits_for_exec = fms_fpln_active == kRouteComplete || fms_fpln_active == kRouteModified;
    if (classic_series || !waits_for_exec) AdvanceFplnState();
}

// The inbound course comes from an earlier leg, so hold.leg must be at least 1 and index
// mod_route. leg_dist is left alone because FlyHold derives it: 1.0 minute at 210 kt gives 210 /
// 60 * 1.0 = 3.5 NM.
void TakeStandardPattern(HoldRecord& hold) {
    const RouteLeg& from = mod_route[placed_neighbour(Route::Modified, hold.leg, -1).value_or(hold.leg - 1)];
    hold.inbound = gc_magnetic_crs(from.lat, from.lon, hold.points[0].lat, hold.points[0].lon);
    hold.turn = kHoldTurnRight;
    hold.timed = kHoldByTime;
    hold.leg_time = 1.0;
}

void TakeEnteredPattern(HoldRecord& hold) {
    hold.inbound = parse_double(hold_inbound_text);
    hold.turn = hold_turn_dir;
    hold.timed = hold_leg_kind;
    if (hold.timed == kHoldByTime)
        hold.leg_time = parse_double(hold_time_text);
    else
        hold.leg_dist = parse_double(hold_dist_text);
}

HoldRecord NewHold(int leg) {
    HoldRecord hold;
    hold.ident = mod_route[leg].ident;
    // A pending_leg above 0 marks a hold that waits for EXEC. CommitHoldLegIndex zeroes it, and
    // DeleteActiveHolds spares the holds that still have it.
    hold.leg = hold.pending_leg = leg;
    hold.points[0].lat = mod_route[leg].lat;
    hold.points[0].lon = mod_route[leg].lon;
    if (classic_series)
        TakeEnteredPattern(hold);
    else
        TakeStandardPattern(hold);
    return hold;
}

}  // namespace

void AddHold(int leg, int mode) {
    if (mod_holds_count >= kMaxHolds || leg < 1 || leg > mod_route_last) return;
    mod_holds[++mod_holds_count] = NewHold(leg);
    // The leg needs its number before SortHolds, which may change it; the subpage below is
    // therefore read back from the leg.
    mod_route[leg].hold_no = mod_holds_count;
    if (classic_series) FlightPlan[leg].hold_no = mod_holds_count;
    hold_active = 1;
    SortHolds();

    if (mode == kHoldAsEdit && (fms_fpln_active == kRouteComplete || fms_fpln_active == kRouteActive)) {
        AdvanceStateForHoldEdit();
        gnlu_hold_subpage = mod_route[leg].hold_no;
    }
    gnlu_hold_page_count = mod_holds_count;
    gnlu_hold_leg = 0;
}

void ReviseHold(int number) {
    if (IsHoldNumber(number)) TakeEnteredPattern(mod_holds[number]);
}

void DeleteActiveHolds() {
    // Counts down, because a removal renumbers only the higher records, which have been checked by
    // then.
    for (int number = mod_holds_count; number >= 1; --number)
        if (mod_holds[number].pending_leg == 0) RemoveRecord(number);
    gnlu_hold_page_count = mod_holds_count;
}

void RebuildHolds() {
    mod_holds.clear();
    mod_holds_count = gnlu_hold_page_count = hold_active = hold_target = 0;
    for (int leg = 0; leg <= mod_route_last; ++leg) {
        // Old numbers refer to the cleared list, so each comes off before AddHold gives the leg a
        // new one.
        const bool had_hold = std::exchange(mod_route[leg].hold_no, 0) > 0;
        if (had_hold && leg < mod_route_last) AddHold(leg, kHoldQuietly);
    }
    // The GNS-XLS's entries are blank after an aircraft load, and a pattern without length cannot be flown.
    for (HoldRecord& hold : mod_holds.range(1, mod_holds_count))
        if (hold.leg_time == 0 && hold.leg_dist == 0) TakeStandardPattern(hold);
}

void DeleteHold(int leg, int mode) {
    DeleteHoldRecord(leg >= 0 && leg <= mod_route_last ? std::exchange(mod_route[leg].hold_no, 0) : 0, mode);
}

void DeleteHoldRecord(int number, int mode) {
    if (mode < kHoldDeleteAtExec) {
        if (IsHoldNumber(number)) RemoveRecord(number);
        hold_delete_pending = 0;
        gnlu_hold_page_count = mod_holds_count;
    } else if (const int leg = LegCarrying(Route::Modified, number); leg >= 0) {
        // The record itself stays, so the hold can still be flown until CommitHoldLegIndex finds
        // no FlightPlan leg that carries it.
        mod_route[leg].hold_no = 0;
    }
    if (mode > kHoldQuietly) AdvanceStateForHoldEdit();
    gnlu_scratchpad_msg.clear();
    if (mod_holds_count == 0 && gnlu_page == GnluPageId::RteHold) gnlu_page = GnluPageId::RteLegs;
}

void CommitHoldLegIndex() {
    DropUnknownNumbers();
    for (int number = mod_holds_count; number >= 1; --number) {
        mod_holds[number].leg = LegCarrying(Route::Active, number);
        mod_holds[number].pending_leg = 0;
        if (mod_holds[number].leg < 0) DeleteHoldRecord(number, kHoldQuietly);
    }
    // The new leg indices may have changed the order, so sorting waits until all of them are set.
    SortHolds();
}

}  // namespace corvane
