// The first VNAV sub-page: the next vertical target, and how the aircraft is doing against it.
#include "fms/guidance_state.h"
#include "fms/route_walk.h"
#include "gnsxls/vnav_page.h"

namespace corvane::gns {
namespace {

constexpr double kSteepestTodRate = 4000, kDefaultTodRate = 1800;  // ft/min

// Set by plan_descent_rate or to the default, then capped. It is kept between calls, so a failed
// plan leaves the previous figure here and the page must show dashes instead.
double vnav_tod_rate = 0;  // ft/min, down from the cruise altitude to the target leg

enum class Target { None, TopOfClimb, TopOfDescent, LegInClimb, Leg };

bool is_top(Target target) { return target == Target::TopOfClimb || target == Target::TopOfDescent; }
// Keeps the time and the required rate from being worked out at a standstill or taxi speed, where
// the division would give huge or infinite figures.
bool is_under_way() { return fms_ground_speed > 50; }
// 300 kt gives 5 NM a minute. It is zero at a standstill, so callers that divide by it test the
// ground speed first.
double miles_per_minute() { return fms_ground_speed / 60; }

double distance_to_target_leg(GeoPoint from) {
    return distance_between(from, {vnav_target_leg().lat, vnav_target_leg().lon});
}

// Without a cruise altitude there are no tops to aim at, so the target is the leg. Once both tops
// are passed it is the leg again. In the climb the nearer point wins: with the top of climb 40 NM
// away and the leg 60, it is the top; with the leg at 30, it is LegInClimb.
Target next_target() {
    if (!has_active_leg()) return Target::None;
    if (cruise_alt < 1) return Target::Leg;
    if (toc == 1 && tod == 0) return Target::TopOfDescent;
    if (toc != 0) return Target::Leg;
    const GeoPoint here = present_position();
    return distance_to_target_leg(here) > distance_between(here, {toc_lat, toc_lon}) ? Target::TopOfClimb
                                                                                     : Target::LegInClimb;
}

void handle_keys(bool enter) {
    if (enter && k(kTargetLine) == 1) {
        ClearGnsxlsLineFlags();
        enter_leg_altitude(vnav_target_leg());
        // Follows the entry because a constraint just set or lifted can make another leg the
        // target.
        renew_vnav_target();
    }
    if (gnsxls_lsk_pressed != GnsxlsLsk::R2) return;
    // R2 works as a toggle: a second press abandons the edit and leaves the leg as it was.
    if (k(kTargetLine))
        ClearGnsxlsLineFlags();
    else
        edit_leg_altitude(vnav_target_leg(), kTargetLine, 1);
}

std::string target_label(Target target) {
    if (target == Target::None) return "TO ------";
    if (target == Target::TopOfClimb) return "TO #TOC";
    if (target == Target::TopOfDescent) return "TO #TOD";
    return "TO " + vnav_target_leg().ident;
}

std::string target_altitude_text(Target target) {
    if (is_top(target)) return format("%5d", cruise_alt);
    if (target == Target::None || vnav_target_leg().alt == kNoRestriction) return "-----";
    // In the climb the field shows cross_at_elev rather than the leg's own altitude, although the
    // leg's own altitude still decides between a figure and dashes.
    return format("%5.0f", target == Target::LegInClimb ? cross_at_elev : vnav_target_leg().alt);
}

// Towards the top of climb, the range is the shorter of the stored distance and the distance flown
// while climbing at the present rate. With 12000 ft to go at 2000 ft/min and 300 kt, that is 6
// minutes and 30 NM, so a stored 40 NM is shown as 30.
void draw_range_and_time(const Screen& screen, Target target) {
    double range = vnav_target_dist;
    if (target == Target::TopOfClimb && vs_sampled > 0) {
        // Above the cruise altitude the difference is held at zero, which makes the range and the
        // time zero instead of negative.
        const double minutes_of_climb = std::max(0.0, cruise_alt - indicated_altitude) / vs_sampled;
        range = std::min(range, minutes_of_climb * miles_per_minute());
    }
    screen.green(30, 120, "RANGE (NM)");
    screen.green(370, 120, format("%5.1f", range));
    screen.cyan(30, 160, "ETE");
    screen.cyan(380, 160, is_under_way() ? duration_text(range / miles_per_minute()) : "------");
}

std::string crossing_altitude_text() {
    if (stpos < 0 || stpos == kNoActiveLeg || cruise_alt == 0) return "------";
    if (vnav_target_dist == 0 || vs_sampled == 0 || fms_ground_speed == 0) return "------";
    // Carries the present vertical speed on to the target. From 10000 ft at -1500 ft/min, 20 NM at
    // 300 kt take 4 minutes and give 4000 ft. Over 40 NM the sum would be -2000, and the field
    // shows 0.
    return format("%5.0f", std::max(0.0, indicated_altitude + vs_sampled * vnav_target_dist / miles_per_minute()));
}

// From the cruise altitude down to the target leg. False, with the rate left alone, when there is no such rate.
bool plan_descent_rate(GeoPoint from) {
    // From 24000 ft to 3000 ft over 70 NM at 300 kt there are 14 minutes, so the rate is 1500
    // ft/min. Zero distance or speed is turned away first, as either would end in a division by
    // zero.
    const double distance = distance_to_target_leg(from);
    if (distance == 0 || fms_ground_speed == 0) return false;
    vnav_tod_rate = (cruise_alt - vnav_target_leg().alt) / (distance / miles_per_minute());
    return true;
}

void draw_rate_from_top_of_descent(const Screen& screen) {
    bool known = true;
    // A cruise altitude at or below the target leg would give a zero or negative rate, so the
    // default is used and counts as known.
    if (cruise_alt > vnav_target_leg().alt)
        known = plan_descent_rate({tod_lat, tod_lon});
    else
        vnav_tod_rate = kDefaultTodRate;
    // 21000 ft in 4 minutes would need 5250 ft/min and is shown as 4000.
    if (known) vnav_tod_rate = std::min(vnav_tod_rate, kSteepestTodRate);
    screen.green(30, 200, "@ #TOD   FM DN");
    screen.green(400, 200, known ? format("%4.0f", vnav_tod_rate) : "----");
}

void draw_required_rate(const Screen& screen) {
    if (is_under_way()) plan_descent_rate(present_position());
    if (!is_under_way() || vnav_target_dist == 0) {
        screen.green(30, 200, "REQUIRED FPM    ");
        screen.green(400, 200, "----");
        return;
    }
    // Negative means down. From 11000 ft to cross at 3000 ft, 20 NM ahead at 300 kt, it is -8000
    // ft in 4 minutes: "DN" in the label and 2000 in the figure, which drops the sign.
    const double rate = (cross_at_elev - indicated_altitude) / (vnav_target_dist / miles_per_minute());
    screen.green(30, 200, format("REQUIRED FPM %s ", rate < 0 ? "DN" : rate > 0 ? "UP" : ""));
    screen.green(400, 200, format("%d", std::abs(to_int(rate))));
}

void draw_actual_rate(const Screen& screen) {
    // Rates under 50 ft/min either way get no direction and show dashes, so the line does not
    // flicker between UP and DN in level flight.
    screen.green(30, 240, format("ACTUAL   FPM %s", vs_sampled <= -50 ? "DN" : vs_sampled >= 50 ? "UP" : ""));
    screen.green(400, 240, std::abs(vs_sampled) > 50 ? format("%4.0f", std::abs(vs_sampled)) : "----");
}

void draw_gradient_or_deviation(const Screen& screen) {
    const auto line = [&](std::string_view label, std::string_view value) {
        screen.green(30, 320, label);
        screen.green(340, 320, value);
    };
    const double above_path = indicated_altitude - vnav_path_alt;
    // The gradient is the height gained per mile: 1500 ft/min at 300 kt is 300 ft/NM. Between the
    // tops none of the branches applies and the line stays blank.
    if (toc == 0)
        line("CLIMB GRAD", fms_ground_speed == 0 ? "----/NM" : format("%4.0f/NM", vs_sampled / miles_per_minute()));
    else if (tod == 1 && tod_to_bod_dist > dist_to_bod && above_path != 0)
        line(above_path > 0 ? "VERT DEV HIGH" : "VERT DEV LOW", format("%5.0f", std::abs(above_path)));
    else if (tod == 1)
        line("VERT DEV", "-----");
}

}  // namespace

void run_vnav_summary(const Screen& screen, bool enter) {
    handle_keys(enter);
    const Target target = next_target();
    // A top has no leg altitude to edit. This closes an edit that R2 has just opened in
    // handle_keys, or one still open when the target changed to a top, before the field is drawn.
    if (is_top(target) && k(kTargetLine) == 1) k(kTargetLine) = gnsxls_entry_fresh = gnsxls_entry_mode = 0;

    screen.magenta(30, 80, target_label(target));
    screen.value_or_entry(kCyan, 380, 80, target_altitude_text(target), k(kTargetLine) == 1, 6);
    if (is_top(target)) {
        draw_range_and_time(screen, target);
    } else {
        screen.cyan(30, 120, "EST CROSSING");
        screen.cyan(380, 120, crossing_altitude_text());
    }
    if (has_active_leg() && cruise_alt > 1000) {
        if (target == Target::TopOfDescent) draw_rate_from_top_of_descent(screen);
        if (!is_top(target)) draw_required_rate(screen);
    }
    draw_actual_rate(screen);
    if (has_active_leg() && std::abs(vs_sampled) > 100) draw_gradient_or_deviation(screen);
}

}  // namespace corvane::gns
