// The line keys of the RTE LEGS page.
#include "base/text.h"
#include "cockpit/instrument_state.h"
#include "fms/airway_legs.h"
#include "fms/holds.h"
#include "fms/leg_editing.h"
#include "fms/magnetic.h"
#include "fms/route.h"
#include "fms/route_edit.h"
#include "gnlu/legs_page.h"
#include "gnlu/screen.h"
#include "navdb/state.h"

namespace corvane {
namespace {

// Turns a line key press on the legs sheet into a route edit. The left keys work on fixes, the
// right keys on restrictions, and L6 and R6 follow the prompts at the bottom. What a press means
// depends on the scratchpad, an armed delete and gnlu_hold_mode. Choosing a leg to intercept or
// hold at takes more than one press, and gnlu_intc_leg, gnlu_hold_leg or the HOLD AT text in the
// scratchpad carries the choice between them.
constexpr double kInterceptLineLeadNm = 25;

// Entry 0 is left out: it can serve as the start of a leg but cannot be edited from a line.
bool in_route(int leg) { return leg >= 1 && leg <= mod_route_last; }

// ---- Left side: the fixes

void delete_line(LegsLine line) {
    // A hold has its own line, so deleting there removes the hold and not the leg. The last leg
    // cannot be deleted; its line gives the invalid delete message.
    if (line.is_hold) {
        hold_delete_pending = line.leg;
        DeleteHold(line.leg, kHoldDeleteAtExec);
    } else if (line.leg < mod_route_last) {
        DeleteLeg(line.leg, 0);
    } else {
        gnlu_invalid_delete();
    }
}

// Under an intercept or hold prompt the copy also records which leg was picked, and the next L6
// press acts on that leg.
void copy_ident_down(int leg) {
    gnlu_scratchpad = mod_route[leg].ident;
    if (gnlu_hold_mode == kLegsInterceptPrompt) gnlu_intc_leg = leg;
    if (gnlu_hold_mode == kLegsHoldAtPrompt) gnlu_hold_leg = leg;
}

// When the fix does not go in, the hold would land on another.
bool has_room_for_hold_fix(int leg) { return in_route(leg) && route_has_room(Route::Modified); }

void place_hold_fix(int leg) {
    // Candidates count from 1. Both this and the room are checked before anything is edited.
    const bool is_chosen = hold_fix_candidate >= 1 && hold_fix_candidate <= wpt_candidates_count;
    if (!is_chosen || !has_room_for_hold_fix(leg)) return gnlu_invalid_entry();
    // The fix must go in first, because AddHold refers to it by its leg number.
    EditLegEntry(leg, hold_fix_candidate);
    AddHold(leg, kHoldAsEdit);
    gnlu_scratchpad.clear();
}

// Handles entries such as ABCDE/-10, where the slash is at 5, the text before it is the ident and
// the distance is -10. The ident must be that of the line pressed, and a distance of zero is
// refused.
void enter_along_track_fix(int leg, int slash) {
    wpt_entry_text = left(gnlu_scratchpad, slash);
    gnlu_scratchpad = mid(gnlu_scratchpad, slash + 1);
    const int distance = parse_int(gnlu_scratchpad);
    if (distance == 0 || wpt_entry_text != mod_route[leg].ident) return gnlu_invalid_entry();
    along_track_dist = distance;
    EditLegEntry(leg, 0);
    gnlu_scratchpad.clear();
}

void enter_fix(int leg) {
    // A fix already at or after the pressed line is a shortcut along the route, so it is looked
    // for before the database is searched.
    for (int later = leg; later <= mod_route_last; ++later) {
        if (mod_route[later].ident == gnlu_scratchpad) return DirectTo(leg, later);
    }
    if (const int slash = position_of(gnlu_scratchpad, "/"); slash >= 2 && slash <= 5) {
        return enter_along_track_fix(leg, slash);
    }
    // One match goes in directly and several open the selection page. With none, the entry stays
    // in the scratchpad.
    const int matches = gnlu_look_up_entry();
    if (matches == 1) EditLegEntry(leg, 1);
    if (matches > 1) gnlu_open_select_waypoint(GnluPageId::RteLegs, leg);
    if (matches > 0) gnlu_scratchpad.clear();
}

void fix_key(LegsLine line) {
    // The armed delete is tested before the scratchpad, so text left there is not entered by
    // mistake.
    if (gnlu_delete_armed()) {
        delete_line(line);
    } else if (!gnlu_has_entry()) {
        if (line.leg < mod_route_last) copy_ident_down(line.leg);
    } else if (!in_route(line.leg)) {
        gnlu_invalid_entry();
    } else if (gnlu_hold_mode == kLegsHoldAtPrompt && gnlu_scratchpad.starts_with("HOLD AT ")) {
        place_hold_fix(line.leg);
    } else {
        enter_fix(line.leg);
    }
}

// ---- Right side: the restrictions

void delete_restriction(RouteLeg& fix) {
    fix.alt = fix.ias = fix.pred_mach = kNoRestriction;
    fix.Restr = kRestrNone;
    fix.alt_type = kAltAt;
    gnlu_scratchpad_msg.clear();
    // Called only from the active state; a route already being modified stays in its state.
    if (fms_fpln_active == kRouteActive) AdvanceFplnState();
}

// Copies nothing without an altitude, and a Mach number wins over a speed: 0.78 with 35000 gives
// 0.78/35000.
void copy_restriction_down(const RouteLeg& fix, int line) {
    if (fix.alt <= 0) return;
    if (fix.pred_mach > 0) {
        gnlu_scratchpad = format("%1.2f/%-3.0f", fix.pred_mach, fix.alt);
    } else if (fix.ias > 0) {
        gnlu_scratchpad = format(line == 2 || line == 3 ? "%.0f/%-3.0f" : "%5.0f/%-3.0f", fix.ias, fix.alt);
    }
}

void restriction_key(int leg, int line) {
    if (gnlu_delete_armed()) {
        delete_restriction(mod_route[leg]);
    } else if (gnlu_has_entry()) {
        EnterLegRestriction(leg);
    } else {
        copy_restriction_down(mod_route[leg], line);
    }
}

// ---- L6

void intercept_chosen_leg() {
    if (!in_route(gnlu_intc_leg)) return gnlu_invalid_entry();
    if (fms_fpln_active == kRouteActive) AdvanceFplnState();
    direct_intercept_latch = 1;
    mod_stpos = gnlu_intc_leg;
    RouteLeg& to = mod_route[gnlu_intc_leg];
    // The leg comes from the nearest placed entry before it, or from entry 0 when there is none.
    const RouteLeg& from = mod_route[placed_neighbour(Route::Modified, gnlu_intc_leg, -1).value_or(0)];
    // A course that belongs to the leg is kept; otherwise it becomes the magnetic course from the
    // entry before.
    if (!has_fixed_course(to)) to.crs = gc_magnetic_crs(from.lat, from.lon, to.lat, to.lon);
    // Without this reset the next L6 press would intercept the same leg again.
    gnlu_intc_leg = 0;
    gnlu_scratchpad.clear();
}

void go_direct_to_entry() {
    const int matches = gnlu_look_up_entry();
    if (matches < 1) return;
    EditLegEntry(active_or_first_leg(), 1);
    if (matches > 1) gnlu_open_select_waypoint(GnluPageId::RteLegs);
    gnlu_scratchpad.clear();
}

void hold_at_chosen_leg() {
    AddHold(gnlu_hold_leg, kHoldAsEdit);
    gnlu_scratchpad.clear();
    gnlu_page = GnluPageId::RteHold;
}

// The pilot then puts it on a line.
void choose_hold_fix() {
    // A single match is remembered as candidate 1 and marked by the HOLD AT text, which fix_key
    // recognises when a left key is pressed. Several matches open the selection page, and no mark
    // is set here.
    const int matches = gnlu_look_up_entry();
    if (matches > 1) gnlu_open_select_waypoint(GnluPageId::RteLegs);
    if (matches != 1) return;
    hold_fix_candidate = 1;
    gnlu_scratchpad.insert(0, "HOLD AT ");
}

void bottom_left_key() {
    // Erase comes before the prompts, so in a modified route L6 does not reach the intercept or
    // hold steps.
    if (fms_fpln_active == kRouteModified) return FmsErase();
    if (!gnlu_has_entry()) return;
    if (gnlu_hold_mode == kLegsInterceptPrompt) {
        gnlu_intc_leg > 0 ? intercept_chosen_leg() : go_direct_to_entry();
    } else if (gnlu_hold_mode == kLegsHoldAtPrompt) {
        gnlu_hold_leg > 0 ? hold_at_chosen_leg() : choose_hold_fix();
    }
}

// ---- R6

// The leg starts on the course line, well behind the aircraft.
void enter_intercept_course() {
    if (!in_route(active_or_first_leg())) return gnlu_invalid_entry();
    RouteLeg& fix = mod_route[active_or_first_leg()];
    fix.crs = parse_double(gnlu_scratchpad);
    // The extra 25 NM puts the start farther from the fix than the aircraft is. For course 090 and
    // an aircraft 40 NM from the fix, the line starts 65 NM out on 90 - 180 = -90, which is 270
    // magnetic before the change to true.
    const double line_length = gc_dist(aircraft::lat, aircraft::lon, fix.lat, fix.lon) + kInterceptLineLeadNm;
    gc_point(fix.lat, fix.lon, magnetic_to_true(fix.crs - 180), line_length, direct_from_lat, direct_from_lon);
    pending_direct_id = "DIRECT";
    gnlu_scratchpad.clear();
}

void hold_at_present_position() {
    // The room check below reads mod_route, so the active route has to be copied there first.
    if (fms_fpln_active == kRouteActive) CopyActiveToModRoute();
    if (!has_room_for_hold_fix(stpos)) return gnlu_invalid_entry();
    // Stands in for a database search: the present position becomes the only candidate, so
    // EditLegEntry can insert it as number 1 like any other fix. Assigning {} clears what an
    // earlier search left in the record.
    wpt_candidates_count = 1;
    NavRecord& here = wpt_candidates[1] = {};
    here.ident = "HOLD PPOS";
    here.lat = aircraft::lat;
    here.lon = aircraft::lon;
    here.type = "I";

    if (fms_fpln_active == kRouteActive) AdvanceFplnState();
    EditLegEntry(stpos, 1);
    AddHold(stpos, kHoldQuietly);
    gnlu_page = GnluPageId::RteHold;
}

void step_map_centre(int first_leg) {
    const int last = fms_fpln_active == kRouteActive ? flight_plan_last : mod_route_last;
    // The increment sits inside this test, so the lines below work with the new centre. On a sheet
    // of five lines starting at leg 6, a step from 10 to 11 leaves the sheet.
    const bool leaves_sheet = ++gnlu_map_ctr_leg >= first_leg + kLegsLines;
    // Past the route or the last sheet, the step starts over on sheet 1 at the active leg.
    if (gnlu_map_ctr_leg >= last || (leaves_sheet && gnlu_legs_subpage >= gnlu_legs_page_count)) {
        gnlu_legs_subpage = 1;
        gnlu_map_ctr_leg = active_or_first_leg();
    } else if (leaves_sheet) {
        ++gnlu_legs_subpage;
        gnlu_map_ctr_leg = 0;  // becomes the new sheet's first leg
    }
}

// The first condition that holds decides, so the prompts come before plan mode. Under the hold
// prompt without an active leg the key falls through to its ordinary uses.
void bottom_right_key(int first_leg) {
    if (gnlu_hold_mode == kLegsInterceptPrompt) {
        enter_intercept_course();
    } else if (gnlu_hold_mode == kLegsHoldAtPrompt && stpos != kNoActiveLeg) {
        hold_at_present_position();
    } else if (ehsi_mode == kEhsiPlan) {
        step_map_centre(first_leg);
    } else if (fms_fpln_active == kRouteBuilding) {
        AdvanceFplnState();
    } else {
        BuildRouteViaList();  // the edits made here have not reached the rows
        gnlu_page = GnluPageId::Rte;
    }
}

}  // namespace

void legs_act_on_line_key(const LegsSheet& sheet) {
    if (gnlu_lsk_pressed == GnluLsk::L6) return bottom_left_key();
    if (gnlu_lsk_pressed == GnluLsk::R6) return bottom_right_key(sheet.first_leg());
    if (const int line = gnlu_left_line()) {
        if (line == 1 || in_route(sheet.lines[line - 1].leg)) fix_key(sheet.lines[line - 1]);
    }
    if (const int line = gnlu_right_line()) {
        if (const int leg = sheet.lines[line - 1].leg; in_route(leg)) restriction_key(leg, line);
    }
}

}  // namespace corvane
