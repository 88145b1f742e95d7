// Engaging LNAV: straight to the active fix, or along the present heading until that joins the active leg.
#include <optional>

#include "autoflight/mode_steps.h"
#include "autoflight/modes.h"
#include "autoflight/state.h"
#include "cockpit/state.h"
#include "fms/executive.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "gnlu/state.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "link/util.h"
#include "navdb/great_circle.h"

namespace corvane {
namespace {

constexpr double kDirectEngageXtk = 3;  // NM; nearer to the leg, no intercept is flown
constexpr double kJoinBeyondFix = 1.5;  // NM by which the join point may be farther away than the fix
constexpr int kDeadAhead = 3;           // deg off the nose
constexpr int kRoughlyAhead = 7;

struct Position {
    double lat = 0, lon = 0;
};

struct HeadingCheck {
    bool acceptable;
    bool to_one_side;  // the fix and the leg's course lie on the same side of the nose
};

HeadingCheck check_heading() {
    int side_of_fix = 0, off_fix = 0, side_of_course = 0, off_course = 0;
    AngleDiffDir(aircraft::hdg, wpt_crs, side_of_fix, off_fix);
    AngleDiffDir(aircraft::hdg, active_leg_crs, side_of_course, off_course);
    const bool to_one_side = side_of_fix == side_of_course;
    return {off_fix < 91 && off_course < 91 && (to_one_side || off_fix < 20), to_one_side};
}

void refuse() { gnlu_scratchpad_msg = "NOT ON INTERCEPT HEADING"; }

void steer_to_active_fix_from(const std::string& ident, Position from) {
    ActiveWaypoints& pair = ActWpt[0];
    const RouteLeg& to = FlightPlan[stpos];
    pair.ToId = to.ident;
    pair.to_lat = to.lat;
    pair.to_lon = to.lon;
    pair.FrId = ident;
    pair.fr_lat = from.lat;
    pair.fr_lon = from.lon;
}

void cancel_localizer() {
    if (!loc_mode && !bloc_mode) return;
    send_key_event(KeyEvent::LocalizerHoldOff);
    send_key_event(KeyEvent::BackCourseHoldOff);
    send_key_event(KeyEvent::Nav1HoldOff);
    bloc_mode = 0;
    set_loc_mode(0);
    set_loc_capture(0);
}

void engage_direct() {
    lnav = 1;
    lnav_init_mode = 0;  // an intercept that another mode broke off must not be taken up again
    send_key_event(KeyEvent::HeadingHoldOn);
    ap_bank_hold = hdg_hold_mode = hdg_sel_mode = 0;
    cancel_localizer();
    steer_to_active_fix_from("DIRECT", {aircraft::lat, aircraft::lon});
}

int angle_off_nose(Position point) {
    const double bearing = gc_crs(aircraft::lat, aircraft::lon, point.lat, point.lon);
    return AngleDiff(fmod_pos(bearing - mag_var_used, 360), aircraft::hdg);
}

std::optional<Position> crossing(Position a, double course_a, Position b, double course_b) {
    Position point;
    if (GcIntersection(a.lat, a.lon, course_a, b.lat, b.lon, course_b, point.lat, point.lon) == kNoIntersection)
        return {};
    return point;
}

// Where the heading line meets the active leg. A crossing that is not ahead is tried mirrored as well.
std::optional<Position> find_join_point() {
    const Position here{aircraft::lat, aircraft::lon}, from{ActWpt[0].fr_lat, ActWpt[0].fr_lon};
    const double heading = fmod_pos(aircraft::hdg + mag_var_used, 360);
    const double course = fmod_pos(active_leg_crs + mag_var_used, 360);

    std::optional<Position> last_tried;
    for (const auto& found : {crossing(here, heading, from, course), crossing(from, course, here, heading)}) {
        if (!found) continue;
        for (const Position point : {*found, Position{-found->lat, found->lon}, Position{found->lat, -found->lon}}) {
            if (angle_off_nose(point) < kDeadAhead) return point;
            last_tried = point;
        }
    }
    if (last_tried && angle_off_nose(*last_tried) <= kRoughlyAhead) return last_tried;
    return {};
}

void engage_intercept() {
    const std::optional<Position> join = find_join_point();
    if (!join) return refuse();
    double distance = 0, true_course = 0;
    gc_dist_crs(aircraft::lat, aircraft::lon, join->lat, join->lon, distance, true_course);
    if (distance > wpt_dist + kJoinBeyondFix) return refuse();

    lnav = 1;
    // LNAV steers through the host's heading hold. In the later series a heading mode has usually switched that on.
    if (classic_series || fsv.heading_hold() == 0) {
        send_key_event(KeyEvent::HeadingHoldOn);
        send_key_event(KeyEvent::HeadingBugSet, to_int(aircraft::hdg));
        ap_bank_hold = 0;
    }
    lnav_init_lat = aircraft::lat;
    lnav_init_lon = aircraft::lon;
    lnav_join_trk_lat = join->lat;
    lnav_join_trk_lon = join->lon;
    lnav_join_trk = aircraft::hdg;
    lnav_join_true_crs = true_course;
    lnav_join_dist = distance;
    lnav_init_mode = 1;
    const RouteLeg& from = FlightPlan[stpos - 1];
    steer_to_active_fix_from(from.ident, {from.lat, from.lon});
}

void start_lnav() {
    if (!FlightPlan.has(stpos)) return;  // no active leg
    end_kvgp_mode_with_knob();

    const HeadingCheck heading = check_heading();
    const bool any_heading_will_do = lite_mode || ActLnavWoIntHdg;
    if (!heading.acceptable && !any_heading_will_do && !classic_series) return refuse();

    // Leg 0 has no leg before it, and so a negative cross-track distance.
    const TrackErrors errors = ActiveLegTrackErrors();
    if (any_heading_will_do || !heading.to_one_side || errors.xtk < kDirectEngageXtk) {
        engage_direct();
    } else if (errors.xtk_side == errors.hdg_side) {
        // Heading away from the leg: the heading line meets it only behind the aircraft.
        refuse();
    } else {
        engage_intercept();
    }
}

}  // namespace

void end_lnav(HeadingSelect next) {
    send_key_event(KeyEvent::HeadingHoldOff);
    lnav = lnav_init_mode = 0;
    switch_hdg_hold(next);
    if (classic_series && !BankHoldInhibit) {
        send_key_event(KeyEvent::AttitudeHoldOn);
        set_bank_hold(1);
    }
}

void toggle_lnav() {
    if (!ap_turb_mode) lnav ? end_lnav(HeadingSelect::MayFollow) : start_lnav();
}

void lnav_button() {
    toggle_lnav();
    play_button_sound();
}

}  // namespace corvane
