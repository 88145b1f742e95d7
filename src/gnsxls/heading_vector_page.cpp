// HEADING VECTOR: sends a heading, or finds where that heading meets a course to a fix of the route.
#include "gnsxls/heading_vector_page.h"

#include "fms/executive.h"
#include "fms/guidance_state.h"
#include "fms/magnetic.h"
#include "frame/util.h"
#include "gnsxls/page_kit.h"
#include "navdb/records.h"
#include "platform/host.h"

namespace corvane {
namespace {

using namespace gns;

// Takes a heading, an action and, for an intercept, a route leg and a course, then writes the
// result into ActWpt[0]. ENTER commits whichever line is open and often opens the next: heading,
// action, TO waypoint, course. The course leads to compute_intercept, and one more ENTER with all
// lines closed activates the point found. intercept_pending carries that offer between redraws: 1
// while a point waits for ENTER, 0 when none was found, -1 once it has been taken up.
constexpr int kDeadAhead = 1, kOffHeading = 7;  // deg between the heading and the bearing to a point

// The action last confirmed by ENTER, shown while the action line is closed;
// gnsxls_hdgvec_selection is the choice still being made.
int gnsxls_hdgvec_confirmed = kHdgvecCancel;
double intercept_lat = 0, intercept_lon = 0;

bool is_open(int line) { return k(line) == 1; }

// ---- The intercept point

int degrees_off_heading(GeoPoint point) {
    // Both angles are magnetic, so no conversion is needed here.
    return AngleDiff(hdg_select_value, gc_magnetic_crs(aircraft::lat, aircraft::lon, point.lat, point.lon));
}

// A crossing that is not dead ahead gives way to its mirror images in the equator and the prime meridian.
std::optional<GeoPoint> crossing_ahead(GeoPoint a, double course_a, GeoPoint b, double course_b) {
    GeoPoint point;
    if (GcIntersection(a.lat, a.lon, course_a, b.lat, b.lon, course_b, point.lat, point.lon) == kNoIntersection)
        return std::nullopt;
    // A crossing at (40, -75) that lies too far off the heading is tried as (-40, -75) and then as
    // (40, 75); the first one less than 7 degrees off is taken.
    if (degrees_off_heading(point) <= kDeadAhead) return point;
    for (const GeoPoint mirrored : {GeoPoint{-point.lat, point.lon}, GeoPoint{point.lat, -point.lon}})
        if (degrees_off_heading(mirrored) < kOffHeading) return mirrored;
    return std::nullopt;
}

void compute_intercept() {
    const RouteLeg& to = FlightPlan[gnsxls_hdgvec_to_leg];
    const GeoPoint here{aircraft::lat, aircraft::lon}, fix{to.lat, to.lon};
    // The course leads to the fix, so its line is drawn outward from the fix in the opposite
    // direction: course 90 gives -90, the same direction as 270.
    const double heading = magnetic_to_true(hdg_select_value), outbound = magnetic_to_true(intercept_course - 180);
    auto point = crossing_ahead(here, heading, fix, outbound);
    // The same two lines in swapped order, as a second attempt.
    if (!point) point = crossing_ahead(fix, outbound, here, heading);

    intercept_pending = point.has_value();
    if (!point) intercept_failed = 1;
    // Without a crossing the fix's own position is stored.
    intercept_lat = point.value_or(fix).lat;
    intercept_lon = point.value_or(fix).lon;
}

void activate_intercept() {
    // Set before the check below, so the offer is used up even when the leg has gone.
    intercept_pending = -1;
    // Losing power clears the route behind the page.
    if (gnsxls_hdgvec_to_leg > flight_plan_last && gnsxls_hdgvec_to_leg != stpos) return;
    stpos = gnsxls_hdgvec_to_leg;
    FollowActiveLeg();
    RouteLeg& to = FlightPlan[stpos];
    // Written after FollowActiveLeg so that the intercept is what remains in the leg. The whole
    // record is replaced, and fields not named here get their defaults.
    ActWpt[0] = {.FrId = "PSDVOR",
                 .fr_lat = intercept_lat,
                 .fr_lon = intercept_lon,
                 .ToId = to.ident,
                 .to_lat = to.lat,
                 .to_lon = to.lon,
                 .mag_course = intercept_course,
                 .vector_mode = kVectorIntercept,
                 .vector_hdg = hdg_select_value};
    to.crs = hdg_select_value;
    gnsxls_page = GnsxlsPageId::Navigation;
}

// ---- Keys

void offer_to_leg(int leg) {
    k(kWaypointLine) = 1;
    gnsxls_hdgvec_to_leg = leg;
    gnsxls_entry = FlightPlan[leg].ident;
}

void handle_line_key() {
    switch (gnsxls_lsk_pressed) {
        case GnsxlsLsk::L2:
            if (cycle_stage(kHeadingLine, 1)) start_editing();
            break;
        case GnsxlsLsk::L3:
            if (!cycle_stage(kActionLine, 1)) gnsxls_hdgvec_suffix.clear();
            break;
        case GnsxlsLsk::L4: {
            // Read before the clear, which closes the line. A second press of L4 therefore closes
            // it and offers nothing.
            const bool opening = !is_open(kWaypointLine);
            ClearGnsxlsLineFlags();
            if (opening && flight_plan_last >= 1 && has_active_leg()) offer_to_leg(stpos);
        }
    }
}

void enter_heading() {
    k(kHeadingLine) = 0;
    // Dashes mean nothing was typed, so the old heading stays and no action is offered.
    if (gnsxls_entry == "---") return;
    hdg_select_value = parse_double(gnsxls_entry);
    // Preselects HDG SELECT and opens its line, so typing 270 and pressing ENTER twice sets the
    // bug to 270.
    gnsxls_hdgvec_selection = kHdgvecHdgSelect;
    k(kActionLine) = 1;
    intercept_failed = 0;
}

void select_heading() {
    // A negative value means no heading has been set; the drawing shows dashes for it.
    if (hdg_select_value < 0) return;
    send_key_event(KeyEvent::HeadingBugSet, to_int(hdg_select_value));
    ActWpt[0].vector_mode = kVectorHeadingSelect;
    ActWpt[0].vector_hdg = hdg_select_value;
}

void enter_action() {
    gnsxls_hdgvec_confirmed = gnsxls_hdgvec_selection;
    ClearGnsxlsLineFlags();
    gnsxls_hdgvec_suffix.clear();
    if (gnsxls_hdgvec_confirmed == kHdgvecIntercept) {
        // An intercept still needs a leg and a course, so the page stays open and moves on to the
        // TO line.
        if (has_active_leg()) offer_to_leg(stpos);
        return;
    }
    if (gnsxls_hdgvec_confirmed == kHdgvecHdgSelect)
        select_heading();
    else if (ActWpt[0].vector_mode == kVectorIntercept)
        ActWpt[0].vector_mode = kVectorCancelled;
    gnsxls_page = GnsxlsPageId::Navigation;
    intercept_failed = 0;
}

double course_of_leg(int leg) {
    if (leg == stpos) return ActWpt[0].mag_course;
    // Needs a leg before this one. Offers start at stpos and CLR only moves forward, so a leg
    // other than stpos has one.
    const RouteLeg &from = FlightPlan[leg - 1], &to = FlightPlan[leg];
    return gc_magnetic_crs(from.lat, from.lon, to.lat, to.lon);
}

void enter_to_waypoint() {
    set_only_stage(kCourseLine, 1);
    // Opens on the leg's present course, padded to three digits: 85 becomes 085.
    start_editing(format("%03.0f", course_of_leg(gnsxls_hdgvec_to_leg)));
    gnsxls_hdgvec_to_ident = FlightPlan[gnsxls_hdgvec_to_leg].ident;
}

void enter_course() {
    // Text that is no number parses as 0, so a leading 0 tells a real north course such as 000
    // from dashes.
    if (parse_int(gnsxls_entry) == 0 && !gnsxls_entry.starts_with('0')) return ClearGnsxlsLineFlags();
    if (gnsxls_hdgvec_selection != kHdgvecIntercept) return;
    intercept_course = parse_double(gnsxls_entry);
    // Closes the course line, so that the next ENTER falls through to activate_intercept.
    ClearGnsxlsLineFlags();
    compute_intercept();
}

void handle_enter() {
    // One branch per press: enter_heading opens the action line, and separate tests would confirm
    // that action with the same ENTER.
    if (is_open(kHeadingLine))
        enter_heading();
    else if (is_open(kActionLine))
        enter_action();
    else if (is_open(kWaypointLine))
        enter_to_waypoint();
    else if (is_open(kCourseLine))
        enter_course();
    else if (intercept_pending == 1)
        activate_intercept();
}

// ---- Drawing

std::string action_text(int action) {
    return action == kHdgvecIntercept ? "INTERCEPT" : action == kHdgvecHdgSelect ? "HDG SELECT" : "CANCEL";
}

void draw(const Screen& screen) {
    screen.white(100, 0, "HEADING VECTOR   1/1");

    const bool has_heading = hdg_select_value >= 0;
    screen.green(30, 80, "HDG");
    screen.value_or_entry(has_heading ? kGreen : kYellow, 100, 80,
                          has_heading ? format("%03.0f", hdg_select_value) : "----", is_open(kHeadingLine), 4);

    if (is_open(kActionLine))
        screen.field(30, 160, action_text(gnsxls_hdgvec_selection) + gnsxls_hdgvec_suffix);
    else
        screen.green(30, 160, action_text(gnsxls_hdgvec_confirmed));

    screen.magenta(30, 240, "TO");
    screen.value_or_entry(kMagenta, 80, 240, gnsxls_hdgvec_to_ident, is_open(kWaypointLine), 6);
    // Hidden while a TO waypoint is being picked.
    if (intercept_failed && !is_open(kWaypointLine)) screen.yellow(30, 270, "NO COURSE INTERCEPT");
    screen.green(270, 240, "DTK");
    // -1 stands for no course entered yet.
    screen.value_or_entry(kGreen, 360, 240, intercept_course == -1 ? "---" : format("%03.0f", intercept_course),
                          is_open(kCourseLine), 6);

    screen.white(30, 340, intercept_pending == 1 ? "OK? ENTER" : "ENTER HDG");
}

}  // namespace

void GnsxlsHeadingVectorPage(const DisplaySurface& surface, Canvas& canvas) {
    handle_line_key();
    if (gnsxls_enter_key) handle_enter();
    // CLR steps to the next leg and stops at the last: with flight_plan_last 6, leg 5 goes to 6
    // and stays there.
    if (gnsxls_clear_key && is_open(kWaypointLine) && gnsxls_hdgvec_to_leg < flight_plan_last)
        offer_to_leg(gnsxls_hdgvec_to_leg + 1);
    draw(Screen(surface, canvas));
}

}  // namespace corvane
