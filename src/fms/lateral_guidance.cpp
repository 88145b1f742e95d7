// Leg sequencing, and LNAV, which steers through the host autopilot's heading bug.
#include "autoflight/control_loops.h"
#include "autoflight/modes.h"
#include "autoflight/state.h"
#include "base/text.h"
#include "cockpit/state.h"
#include "fms/executive.h"
#include "fms/executive_steps.h"
#include "fms/guidance_state.h"
#include "fms/holds.h"
#include "fms/magnetic.h"
#include "fms/predictions.h"
#include "fms/route_edit.h"
#include "fms/state.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/util.h"

namespace corvane {
namespace {

constexpr double kFixPassed = -1;     // values of wpt_dist
constexpr double kNotMeasured = 999;  // likewise
constexpr double kFlyOverNm = 0.5;
constexpr double kTurnLeadHours = 20.0 / 3600;
constexpr double kTurnLeadNmPerDegree = 0.028;
constexpr double kAimAheadNm = 5;
constexpr int kMaxCutDegrees = 10;

// The fix to which wpt_dist was measured.
double measured_lat = 0;
double measured_lon = 0;

// Magnetic, in [0.5, 360.5), so that north never reads 000.
double GuidanceCourse(double true_course) { return fmod_pos(true_course - mag_var_used - 0.5, 360) + 0.5; }

bool HoldBeingFlown() { return hold_active == 1 && hold_target > 0 && hold_exit != kHoldExitDone; }

// A fix that LNAV has missed narrowly, and would now turn back to.
bool FixLeftBehind() {
    return lnav == 1 && heading_hold_sampled == 1 && wpt_dist < 10 && stpos < flight_plan_last - 1 &&
           FlightPlan[stpos].hold_no == 0 && AngleDiff(wpt_crs, active_leg_crs) > 90;
}

void RecordPassedFix(RouteLeg& leg) {
    last_passed_wpt = {leg.ident, indicated_altitude, format("%02.0f%02.0fZ", sampled_utc_hour, sampled_utc_minute),
                       fsv.total_fuel()};
    if (has_descent_restriction(leg)) {
        gnsxls_tod_alt = leg.alt;
        if (init_tod == 1) {
            vnav_ref_lat = leg.lat;
            vnav_ref_lon = leg.lon;
        }
    }
    if (leg.Restr > kRestrNone) {
        leg.Restr = kRestrNone;
        leg.alt_type = kAltAt;
    }
    if (LogFlightData == 1) wpt_passed_flag = 1;
}

// An intercept is a way of flying LNAV, so whatever has ended LNAV (a heading mode, TURB, the GPS source, a disconnect
// under the flight director) has ended the intercept too; the heading and beam modes that have taken over are left
// alone. Sequencing runs first in each guidance run, so its check covers the steering after it.
void ForgetInterceptWithoutLnav() {
    if (lnav != 1) lnav_init_mode = 0;
}

void EndIntercept() {
    lnav_init_mode = 0;
    // LNAV goes on through the host's heading hold, which the toggles would switch off.
    hdg_hold_mode = hdg_sel_mode = 0;
}

void CancelBeamModes() {
    if (loc_mode != 1 && app_mode != 1 && bloc_mode != 1) return;
    send_key_event(KeyEvent::LocalizerHoldOff);
    send_key_event(KeyEvent::BackCourseHoldOff);
    send_key_event(KeyEvent::ApproachHoldOff);
    set_loc_capture(0);
    set_loc_mode(0);
    set_app_mode(0);
    bloc_mode = 0;
    set_gs_capture(0);
}

void ActivateNextLeg() {
    RecordPassedFix(FlightPlan[stpos]);
    mod_route_stpos = ++stpos;
    UpdateActWpt(0);
    RouteDistances();
    vnav_set_spd_flag = 0;
    set_vnav_spd();
    if (lnav_init_mode != 1) return;
    EndIntercept();
    CancelBeamModes();
    end_kvgp_mode();
}

void MeasureNextLeg() {
    if (wpt_dist >= 10 || stpos >= flight_plan_last) return;
    const std::optional<int> next = placed_neighbour(Route::Active, stpos, 1);
    if (!next) return;
    double course;
    gc_dist_crs(ActWpt[0].to_lat, ActWpt[0].to_lon, FlightPlan[*next].lat, FlightPlan[*next].lon, next_leg_dist,
                course);
    next_leg_crs = GuidanceCourse(course);
}

// The course to a point a little further along the line than the `flown` NM that the aircraft has come.
double CourseOntoLine(double start_lat, double start_lon, double true_course, double flown) {
    double aim_lat, aim_lon;
    gc_point(start_lat, start_lon, true_course, flown + kAimAheadNm, aim_lat, aim_lon);
    return GuidanceCourse(gc_crs(aircraft::lat, aircraft::lon, aim_lat, aim_lon));
}

void FollowIntercept() {
    const double to_join = gc_dist(aircraft::lat, aircraft::lon, lnav_join_trk_lat, lnav_join_trk_lon);
    commanded_crs = CourseOntoLine(lnav_init_lat, lnav_init_lon, lnav_join_true_crs, lnav_join_dist - to_join);
    if (xtk > sequencing_dist) return;
    EndIntercept();
    UpdateActWpt(0);
}

void FollowLeg() {
    const ActiveWaypoints& leg = ActWpt[0];
    commanded_crs =
        CourseOntoLine(leg.fr_lat, leg.fr_lon, magnetic_to_true(active_leg_crs), active_leg_dist - wpt_dist);
    if (AngleDiff(wpt_crs, commanded_crs) <= kMaxCutDegrees) return;
    const int cut = TurnDirection(wpt_crs, commanded_crs) == 1 ? kMaxCutDegrees : -kMaxCutDegrees;
    commanded_crs = GuidanceCourse(magnetic_to_true(wpt_crs + cut));
}

}  // namespace

void DetectFixPassed() {
    // When a page has chosen another fix, the distance to the old one says nothing about it.
    if (ActWpt[0].to_lat != measured_lat || ActWpt[0].to_lon != measured_lon) wpt_dist = kNotMeasured;

    if ((on_phase(0, 8) || global_flash_2_ctr == 0) && FixLeftBehind()) {
        wpt_dist = kFixPassed;
        vnav_set_spd_flag = 0;
        AllowForMissedTopOfDescent();
    }
    if (above_guidance_floor() && fms_fpln_active > kRouteComplete && fms_ground_speed > 100 && ActiveWptPassed())
        wpt_dist = kFixPassed;
}

void UpdateSequencingDistance() {
    if (FlightPlan[stpos].fly_over) {
        sequencing_dist = kFlyOverNm;
        return;
    }
    sequencing_dist = fms_ground_speed * kTurnLeadHours;
    if (wpt_dist < 15 && stpos < flight_plan_last)
        sequencing_dist += kTurnLeadNmPerDegree * AngleDiff(active_leg_crs, next_leg_crs);
}

void NoteFixReached() {
    if (stpos < flight_plan_last) RenewVnavTarget();
    std::string& time_over = FlightPlan[stpos].ata;
    if (time_over.empty() && fms_ground_speed > 65)
        time_over = format("%02.0f:%02.0f", sampled_utc_hour, sampled_utc_minute);
}

void GuideHolds() {
    if (mod_holds_count == 0) return;
    if (stpos > flight_plan_last) {
        // No leg of the route is active, so its holds are neither flown nor passed.
        hold_target = 0;
        return;
    }
    if (mod_holds[1].leg > 0) FlyHold();
    while (mod_holds_count > 0 && mod_holds[1].leg < stpos) DeleteHoldRecord(1, kHoldQuietly);
}

void SequenceLegs() {
    ForgetInterceptWithoutLnav();
    if (is_disco(FlightPlan[stpos]) || (above_guidance_floor() && ActiveWptPassed())) wpt_dist = kFixPassed;
    if (!(wpt_dist < sequencing_dist) || !above_guidance_floor() || HoldBeingFlown()) return;

    if (hold_exit == kHoldExitDone) hold_exit = kHoldExitNone;
    desc_spd_rest_active = 0;
    if (stpos < flight_plan_last)
        ActivateNextLeg();
    else
        lnav = lnav_init_mode = 0;
}

void MeasureActiveLeg() {
    const TrackErrors errors = ActiveLegTrackErrors();
    fix_side = errors.fix_side;
    fix_angle = errors.fix_angle;
    xtk_side = errors.xtk_side;
    xtk = errors.xtk;
    hdg_side = errors.hdg_side;
    hdg_angle = errors.hdg_angle;

    const ActiveWaypoints& leg = ActWpt[0];
    double course;
    gc_dist_crs(aircraft::lat, aircraft::lon, leg.to_lat, leg.to_lon, wpt_dist, course);
    wpt_crs = GuidanceCourse(course);
    measured_lat = leg.to_lat;
    measured_lon = leg.to_lon;
    gc_dist_crs(leg.fr_lat, leg.fr_lon, leg.to_lat, leg.to_lon, active_leg_dist, course);
    active_leg_crs = GuidanceCourse(course);
    MeasureNextLeg();
}

void SteerLnav() {
    if (lite_mode == 1) lnav_init_mode = 0;
    if (lnav_init_mode == 1)
        FollowIntercept();
    else
        FollowLeg();

    if (lnav != 1 || lnav_init_mode == 1) {
        last_sent_heading = -1;  // the bug is the pilot's now, so the first course afterwards has to be sent
        return;
    }
    const int heading = to_int(commanded_crs);
    if (HoldBeingFlown() || is_disco(FlightPlan[stpos]) || heading == last_sent_heading) return;
    send_key_event(KeyEvent::HeadingBugSet, heading);
    last_sent_heading = heading;
}

}  // namespace corvane
