// The host's autopilot and autothrottle. The commands are worked out with the master off too, for the flight director.
#include "model.h"

namespace corvane::host::aircraft {
namespace {

constexpr double kMaxBank = 25;
constexpr double kMaxIntercept = 30;
// Both lie outside the needle values at which the cockpit announces a capture.
constexpr double kBeamCaptureNeedle = 100, kGlideslopeCaptureNeedle = 40;
constexpr double kAltitudeCaptureBand = 50;

Autopilot& ap = ac.ap;
const NavReceiver& nav1 = ac.nav[0];

// The turn is meant to take five seconds: 10 degrees to go at 250 kt asks for 2 deg/s, and atan(2
// * 250 / 1091) is 24.6 degrees of bank. The floor of 100 kt keeps some bank in the command at low
// speed.
double bank_for_turn(double angle) {
    const double rate = wrap_180(angle) / 5;  // deg/s
    return std::clamp(degrees(std::atan(rate * std::max(ac.tas, 100.0) / 1091)), -kMaxBank, kMaxBank);
}

// On the back course both the course and the side are reversed. The two functions have to change
// together, or the aircraft turns away from the beam.
double inbound_course() { return nav1.beam_course + (ap.back_course_hold ? 180 : 0); }
double right_of_course() { return ap.back_course_hold ? -nav1.right_of_beam : nav1.right_of_beam; }

// A steep intercept starts its turn before the needle moves.
bool turn_onto_beam_is_due() {
    const double angle = radians(ac.true_track - inbound_course());
    const bool closing = std::sin(angle) * right_of_course() < 0;
    // At 200 kt and 25 degrees of bank the radius is 1.25 NM, so a square intercept starts its
    // turn 1.2 * 1.25 = 1.5 NM out, while a track along the course gets no lead at all.
    const double radius = ac.ground_speed * ac.ground_speed / (68626 * std::tan(radians(kMaxBank)));  // NM
    return closing && std::abs(right_of_course()) < 1.2 * radius * (1 - std::cos(angle));
}

void update_captures() {
    const bool armed =
        ap.localizer_hold || ap.approach_hold || ap.back_course_hold || (ap.nav1_hold && !ap.gps_drives_nav1);
    // A captured beam is not tested against the needle again. It is lost with its signal or with
    // the last armed mode, and the block below then drops the glideslope too.
    if (!armed || !nav1.signal) {
        ap.beam_captured = 0;
    } else if (std::abs(nav1.needle) < kBeamCaptureNeedle || turn_onto_beam_is_due()) {
        ap.beam_captured = 1;
    }

    if (!ap.beam_captured || !ap.approach_hold || !nav1.has_glideslope) {
        ap.glideslope_captured = 0;
        ap.pitch_override = false;
    } else if (!ap.glideslope_captured && !ac.on_ground &&
               std::abs(nav1.glideslope_needle) < kGlideslopeCaptureNeedle) {
        ap.glideslope_captured = 1;
        ap.altitude_hold = 0;
        // From here on the ground is the runway's.
        ac.height = std::max(ac.altitude - nav1.elevation, 1.0);
        ac.elevation = nav1.elevation;
    }
}

double bank_onto_beam() {
    const double closing_distance = std::max(ac.ground_speed, 60.0) * 18 / 3600;  // NM
    // The closing distance is 18 s of flight, 1 NM at 200 kt. There, 0.5 NM right of course gives
    // -26.6 degrees, and from about 0.58 NM the 30 degree limit holds.
    const double intercept = degrees(std::atan(-right_of_course() / closing_distance));
    return bank_for_turn(inbound_course() + std::clamp(intercept, -kMaxIntercept, kMaxIntercept) - ac.true_track);
}

double bank_along_gps_route() {
    if (gps_next >= gps_route.size()) return 0;
    const Range leg = range_to(ac.position, gps_route[gps_next]);
    // Within 30 s of the waypoint, 2 NM at 240 kt, the next one takes over from the following
    // call. Past the last one the wings are held level.
    if (leg.distance < ac.ground_speed / 120) ++gps_next;
    return bank_for_turn(leg.bearing - ac.true_track);
}

// A captured beam comes before the GPS route, and that before the heading bug. No value means that
// nothing steers, which command_bank() treats differently from a bank of 0.
std::optional<double> steering_bank() {
    if (ap.beam_captured) return bank_onto_beam();
    if (ap.nav1_hold && ap.gps_drives_nav1) return bank_along_gps_route();
    if (ap.heading_hold || ac.pilot.follow_bug) return bank_for_turn(ap.heading_bug - ac.heading);
    return std::nullopt;
}

double glideslope_vs() {
    const double on_path = -kFeetPerMinutePerKnot * ac.ground_speed * std::tan(radians(nav1.slope));
    return std::clamp(on_path - 5 * nav1.above_glideslope, -2000.0, 0.0);
}

// A capture lasts until the target changes, so that an overshoot of the band is flown back.
double altitude_hold_vs() {
    const double to_go = ap.altitude_target - ac.indicated_altitude;
    if (std::abs(to_go) < kAltitudeCaptureBand && !ap.altitude_captured && autopilot_flies() && !ac.on_ground) {
        ap.altitude_captured = true;
        ap.vs_target = 0;
    }
    // 10 ft/min for each foot: 30 ft low climbs at 300, and 100 ft or more is limited to 1000.
    if (std::abs(to_go) < kAltitudeCaptureBand || ap.altitude_captured) return std::clamp(10 * to_go, -1000.0, 1000.0);
    return ap.vs_target * to_go > 0 ? ap.vs_target : 0;
}

VerticalCommand select_vertical() {
    if (ap.pitch_override) return {true, ap.pitch_reference};
    if (ap.glideslope_captured) return {false, glideslope_vs()};
    if (ap.altitude_hold) return {false, altitude_hold_vs()};
    return {true, ap.pitch_reference};
}

}  // namespace

bool autopilot_flies() { return ap.master || ac.pilot.follow_director; }

double command_bank() {
    update_captures();
    const std::optional<double> steering = steering_bank();
    if (steering && (autopilot_flies() || ac.pilot.follow_bug)) ac.aileron = 0;
    ap.bank_command = steering.value_or(ap.master ? ac.bank : 0);
    return ap.bank_command;
}

VerticalCommand command_vertical() {
    if (!ap.altitude_hold || !autopilot_flies()) ap.altitude_captured = false;
    const VerticalCommand command = select_vertical();
    ap.pitch_command = command.by_pitch ? command.value : pitch_for(command.value);
    // The reference follows the nose until it is flown, so that no mode starts with a jump.
    if (!command.by_pitch || !autopilot_flies()) ap.pitch_reference = ac.pitch;
    return command;
}

void step_autothrottle(double dt) {
    if (!ap.autothrottle || !(ap.speed_hold || ap.mach_hold)) return;
    // IAS and Mach are taken as proportional: 280 kt at Mach 0.80 with a target of 0.82 gives 287
    // kt. At Mach 0 the ratio has no meaning, and the speed target is used.
    const double target = ap.mach_hold && ac.mach > 0 ? ac.ias * ap.mach_target / ac.mach : ap.speed_target;
    const double lever = lever_for_n1(n1_for(std::clamp((target - ac.ias) / 8, -2.0, 2.0)));
    for (Engine& engine : ac.engines) move_toward(engine.throttle, lever, 3000 * dt);
}

}  // namespace corvane::host::aircraft
