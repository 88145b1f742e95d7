// What the executive does along the vertical profile: the VNAV target, top of climb and descent, and speed changes.
#include <algorithm>
#include <utility>

#include "autoflight/control_loops.h"
#include "autoflight/state.h"
#include "base/number.h"
#include "fms/executive_steps.h"
#include "fms/guidance_state.h"
#include "fms/predictions.h"
#include "fms/profile.h"
#include "fms/state.h"
#include "gnlu/state.h"
#include "link/config.h"
#include "link/util.h"
#include "navdb/great_circle.h"
#include "platform/host.h"

namespace corvane {
namespace {

constexpr double kTodReachedNm = 1.5;
constexpr double kMissedTodReachedNm = 10;
constexpr int kTodCourseTolerance = 19;  // deg
constexpr double kSpeedGateNm = 35;

// Set by AllowForMissedTopOfDescent and used up by the next NearTopOfDescent, so it widens one
// test only.
bool cruise_fix_missed = false;

bool VnavFliesRoute() { return vnav == 1 && fms_fpln_active >= kRouteActive; }

// The search starts beyond the active leg, so a restriction there does not count. Without a later
// one, or with stpos at kNoActiveLeg or kDirectToSlot, the result is the last leg.
int NextDescentRestriction() {
    for (int i = stpos + 1; i < flight_plan_last; ++i)
        if (has_descent_restriction(FlightPlan[i])) return i;
    return flight_plan_last;
}

void AimAtTopOfClimb() {
    cross_at_elev = cruise_alt;
    bod_lat = toc_lat;
    bod_lon = toc_lon;
    // A restricted leg no further along than the predicted top of climb is met before cruise, so
    // it replaces the top of climb as the target.
    if (bod_pos <= PredictToc(1)) AimVnavAtLeg(bod_pos);
}

// Until init_tod is set the target is the top of descent itself; from then on it is the
// bottom-of-descent leg.
void AimAtDescent() {
    if (has_descent_restriction(FlightPlan[stpos])) PredictTod(1);
    if (init_tod == 0) {
        bod_lat = tod_lat;
        bod_lon = tod_lon;
        return;
    }
    AimVnavAtLeg(bod_pos);
    // The higher altitude wins, so the host is not sent below the window: crossing at 8000 with
    // 10000 in the window sends 10000, with 5000 it sends 8000.
    if (vnav == 1) send_key_event(KeyEvent::AltitudeSet, to_int(std::max(cross_at_elev, alt_window_val)));
}

// PauseOnce and the slowing of the simulation each act once until these flags are cleared.
void RearmPauses() { pause_at_tod_done = pause_at_dist_done = one_x_at_tod_done = 0; }

void SetSpeedForNewPhase() {
    set_vnav_spd();
    if (vnav == 1 && vnav_last_set_spd == 0) send_key_event(KeyEvent::AirspeedHoldOn);
}

void PassTopOfClimb() {
    StartPathAtTopOfDescent();
    // toc keeps DetectTopOfClimbAndDescent from coming here again; init_toc makes
    // LiftClimbSpeedLimit choose the cruise speed.
    toc = init_toc = 1;
    gnlu_vnav_subpage = kVnavCruisePage;
    RearmPauses();
    vnav_set_spd_flag = 0;
    if (VnavFliesRoute()) {
        clb_spd_rest_active = 0;
        SetSpeedForNewPhase();
    }
    if (init_tod == 0) gnsxls_tod_alt = init_cruise_alt;
    AimVnavAtLeg(bod_pos);
    desc_spd_rest_active = 0;
}

bool NearTopOfDescent() {
    const double distance = gc_dist(aircraft::lat, aircraft::lon, tod_lat, tod_lon);
    // The flag is cleared whichever way the distance test turns out. A point 6 NM away counts as
    // reached with the flag set, but not without it.
    return std::exchange(cruise_fix_missed, false) ? distance < kMissedTodReachedNm : distance <= kTodReachedNm;
}

// Catches a top of descent passed too far to the side for NearTopOfDescent. The aircraft must be
// closer to the destination than that point and on a similar course: 19 degrees of difference
// still counts.
bool BeyondTopOfDescent() {
    return dist_to_dest < tod_dist_to_dest && AngleDiff(tod_dest_crs, dest_crs) <= kTodCourseTolerance;
}

// For a cruise at 35000 ft reached by distance, the aircraft must be at 34900 or above and the
// window above 34900. Otherwise 34950 ft is enough, whatever the window shows.
bool AltitudeWindowNotLowered(bool by_distance) {
    if (!by_distance) return indicated_altitude >= cruise_alt - 50;
    return indicated_altitude >= cruise_alt - 100 && alt_window_val > init_cruise_alt - 100;
}

// Mach hold, or a fix within 35 NM, changes to holding knots. Further out descent_ias is sent, but
// not while a modification is pending.
void SelectDescentSpeed() {
    const bool near_fix = wpt_dist < kSpeedGateNm;
    const bool flies_mach = ap_mach_hold_sampled == 1;
    if (flies_mach || near_fix) {
        send_key_event(KeyEvent::SpeedTargetInKnots);
        send_key_event(KeyEvent::AirspeedHoldOn);
        if (!flies_mach) vnav_set_spd_flag = 0;
    } else if (fms_fpln_active == kRouteActive) {
        send_key_event(KeyEvent::AirspeedSet, descent_ias);
    }
}

void PassTopOfDescent(bool by_distance) {
    tod = 1;
    // After a change of cruise altitude init_tod stays 0, so AimAtDescent goes on aiming at the
    // top of descent and PauseOrSlowSimulation does not pause.
    if (init_tod == 0 && init_cruise_alt == cruise_alt) {
        init_tod = 1;
        StartPathAtTopOfDescent();
        if (by_distance) gnsxls_tod_alt = init_cruise_alt;
    }
    RouteDistances();
    send_key_event(KeyEvent::AltitudeSet, to_int(alt_window_val));
    gnlu_vnav_subpage = kVnavDescentPage;
    if (AltitudeWindowNotLowered(by_distance)) gnlu_scratchpad_msg = "RESET MCP";
    vnav_set_spd_flag = 0;
    SetSpeedForNewPhase();

    // Must be tested before toc is set below. A descent begun without reaching cruise has not yet
    // cleared the pause flags.
    if (toc == 0) RearmPauses();
    toc = 1;
    tod_to_bod_dist = DistToBottomOfDescent(tod_lat, tod_lon);
    tod_stpos = stpos;
    if (gnlu_page == kOldClimbPage || gnlu_page == kOldCruisePage) gnlu_page = kOldDescentPage;
    AimVnavAtLeg(bod_pos);
    if (vnav == 1) SelectDescentSpeed();
}

void ApplyDescentSpeedLimit() {
    // With a limit at 10000 ft, an aircraft at 10400 is due when l_cross_at_range is 15, but at 25
    // it waits until it is below 10000.
    const bool due =
        indicated_altitude < DescAltRest || (indicated_altitude < DescAltRest + 500 && l_cross_at_range < 20);
    // A zero altitude or speed means no limit, and the bug is only ever lowered: a limit of 250
    // leaves a bug at 240 alone.
    const bool limits = DescAltRest > 0 && DescSpdRest > 0 && DescSpdRest < ap_spdbug;
    if (!due || !limits || desc_spd_rest_active) return;
    desc_spd_rest_active = 1;
    vnav_last_set_spd = DescSpdRest;
    send_key_event(KeyEvent::AirspeedSet, to_int(DescSpdRest));
}

void LiftClimbSpeedLimit() {
    if (clb_spd_rest_active != 1 || indicated_altitude <= ClbAltRest) return;
    clb_spd_rest_active = 0;
    const RouteLeg& leg = FlightPlan[stpos];
    // The leg's own restriction comes first, then the cruise speed if the top of climb has been
    // passed, then the climb speed.
    target_ias = has_speed_restriction(leg) ? leg.ias : init_toc == 1 ? cruise_ias : climb_ias;
    send_key_event(KeyEvent::AirspeedSet, to_int(target_ias));
    ProcessSpdHold();
}

void PauseOnce(int& done) {
    if (!std::exchange(done, 1)) send_key_event(KeyEvent::PauseOn);
}

}  // namespace

// Has an effect in cruise only, between the two tops.
void AllowForMissedTopOfDescent() {
    if (toc == 1 && tod == 0) cruise_fix_missed = true;
}

// The bottom-of-descent leg is renewed even without a usable cruise altitude; the target is then
// left as it was.
void RenewVnavTarget() {
    bod_pos = NextDescentRestriction();
    if (cruise_alt <= 999) return;
    if (toc == 0)
        AimAtTopOfClimb();
    else
        AimAtDescent();
    vnav_set_spd_flag = toc == 1 && tod == 0;
}

void DetectTopOfClimbAndDescent() {
    if (cruise_alt <= 0) return;
    if (toc == 0 && indicated_altitude > cruise_alt - 50) PassTopOfClimb();
    if (tod != 0) return;
    // Called on its own line so that the missed-fix flag is used up on each pass, and so that
    // PassTopOfDescent learns which test succeeded.
    const bool by_distance = NearTopOfDescent();
    if (by_distance || BeyondTopOfDescent()) PassTopOfDescent(by_distance);
}

void GuideVnavSpeed() {
    if (VnavFliesRoute() && tod == 1) ApplyDescentSpeedLimit();
    if (VnavFliesRoute() && toc == 0) LiftClimbSpeedLimit();
    // Close to a leg with its own speed this takes the latch, so ApplyDescentSpeedLimit no longer
    // sends the general limit over it.
    if (tod == 1 && wpt_dist < kSpeedGateNm && has_speed_restriction(FlightPlan[stpos])) desc_spd_rest_active = 1;
    set_vnav_spd();
}

void PauseOrSlowSimulation() {
    if (init_tod == 1 && PauseAtTod == 1) {
        // This request is spent once used, whereas PauseAtDistFromDest stays on and is held back
        // by its done flag alone.
        PauseAtTod = 0;
        PauseOnce(pause_at_tod_done);
    }
    if (init_tod == 1 && PauseAtDistFromDest == 1 && dist_to_dest < pause_dist_nm) PauseOnce(pause_at_dist_done);

    // The rate is sampled on these same phases, so each decrease waits for a fresh sample before
    // the next. At real time or slower the job is marked done and the pilot may speed up again.
    if (!on_phase(0, 8) || one_x_at_tod != 1 || tod != 1 || one_x_at_tod_done) return;
    if (sim_rate_sampled > 1)
        send_key_event(KeyEvent::SimRateDecrease);
    else
        one_x_at_tod_done = 1;
}

}  // namespace corvane
