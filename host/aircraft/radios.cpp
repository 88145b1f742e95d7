// Great-circle geometry, and what the NAV and ADF receivers make of the stations.
#include "model.h"

namespace corvane::host::aircraft {
namespace {

// Works out what each NAV and ADF receiver shows for the aircraft's present place.
// update_receivers() wipes the derived fields, picks the nearest station on the tuned frequency
// and, for a NAV receiver, lets receive() fill in distance, bearing and needles. range_to() and
// moved() are the spherical geometry beneath this and the aircraft's own motion. The results
// depend on position, altitude and true heading, so those must be current first.
constexpr double kEarthRadius = 10800 / kPi;  // NM: a minute of arc to the mile
constexpr double kFeetPerMile = 6076.12;
constexpr double kFullNeedle = 127;
constexpr double kVorFullScale = 10, kLocalizerFullScale = 2.5, kGlideslopeFullScale = 0.7;  // deg
// NM beyond the threshold.
constexpr double kLocalizerAntenna = 1.8, kGlideslopeAntenna = 1000 / kFeetPerMile;
constexpr int kCodeGlideslope = 0x40, kCodeLocalizer = 0x80;
constexpr double kSignal = 256;

double reach(StationKind kind) { return kind == StationKind::Vor ? 200 : kind == StationKind::Ndb ? 100 : 30; }

// The nearest one in reach.
const Station* tuned_station(double frequency, bool ndb) {
    const Station* best = nullptr;
    double nearest = 0;
    for (const Station& station : stations) {
        // Frequencies are compared with a tolerance because decimal fractions are not exact in a
        // double. The first test keeps NDBs and NAV stations apart, as their units differ.
        if ((station.kind == StationKind::Ndb) != ndb || std::abs(station.frequency - frequency) > 0.004) continue;
        const double distance = range_to(ac.position, station.position).distance;
        if (distance > reach(station.kind) || (best && distance >= nearest)) continue;
        best = &station;
        nearest = distance;
    }
    return best;
}

double needle_for(double angle, double full_scale) { return std::clamp(angle / full_scale, -1.0, 1.0) * kFullNeedle; }

void receive(NavReceiver& nav, const Station& station) {
    // string::copy adds no terminator; the zeros left by the reset in update_receivers() end the
    // text after at most seven characters.
    station.ident.copy(nav.ident, sizeof nav.ident - 1);
    nav.signal = kSignal;
    const Range inbound = range_to(ac.position, station.position);
    nav.dme = std::hypot(inbound.distance, (ac.altitude - station.elevation) / kFeetPerMile);
    nav.bearing = wrap_360(inbound.bearing - ac.true_heading);

    const bool is_vor = station.kind == StationKind::Vor;
    nav.beam_course = is_vor ? wrap_360(nav.course + ac.variation) : station.course;
    const double off_beam = radians(range_to(station.position, ac.position).bearing - nav.beam_course);
    // Positive before the station and negative beyond it: on the approach the aircraft lies
    // opposite the course, where the cosine is -1.
    const double to_go = -inbound.distance * std::cos(off_beam);
    nav.right_of_beam = inbound.distance * std::sin(off_beam);
    // A localizer's angle is measured from its antenna beyond the threshold. At 10 NM to go and
    // 0.1 NM right of the beam it is about 0.49 degrees, a needle of about -25.
    const double to_antenna = std::abs(to_go + (is_vor ? 0 : kLocalizerAntenna));
    nav.needle =
        needle_for(degrees(std::atan2(-nav.right_of_beam, to_antenna)), is_vor ? kVorFullScale : kLocalizerFullScale);
    if (is_vor) return;

    nav.has_localizer = 1;
    nav.has_glideslope = station.kind == StationKind::Ils;
    nav.code = kCodeLocalizer | (nav.has_glideslope ? kCodeGlideslope : 0);
    if (!nav.has_glideslope) return;
    const double feet_to_go = (to_go + kGlideslopeAntenna) * kFeetPerMile;
    const double height = ac.altitude - station.elevation;
    nav.slope = station.slope;
    nav.elevation = station.elevation;
    // The beam starts 1000 ft past the threshold, so with a 3 degree slope it crosses the
    // threshold about 52 ft up.
    nav.above_glideslope = height - feet_to_go * std::tan(radians(station.slope));
    nav.glideslope_needle = needle_for(degrees(std::atan2(height, feet_to_go)) - station.slope, kGlideslopeFullScale);
}

}  // namespace

Range range_to(Position from, Position to) {
    const double lat1 = radians(from.lat), lat2 = radians(to.lat), across = radians(to.lon - from.lon);
    const double east = std::cos(lat2) * std::sin(across);
    const double north = std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(across);
    const double up = std::sin(lat1) * std::sin(lat2) + std::cos(lat1) * std::cos(lat2) * std::cos(across);
    // atan2 stays accurate for very short distances, where an arc cosine would lose digits, and
    // gives distance and bearing 0 for equal points.
    return {std::atan2(std::hypot(east, north), up) * kEarthRadius, wrap_360(degrees(std::atan2(east, north)))};
}

Position moved(Position from, double bearing, double distance) {
    const double lat = radians(from.lat), course = radians(bearing), arc = distance / kEarthRadius;
    const double sine = std::sin(lat) * std::cos(arc) + std::cos(lat) * std::sin(arc) * std::cos(course);
    const double across =
        std::atan2(std::sin(course) * std::sin(arc) * std::cos(lat), std::cos(arc) - std::sin(lat) * sine);
    return {degrees(std::asin(std::clamp(sine, -1.0, 1.0))), wrap_180(from.lon + degrees(across))};
}

void update_receivers(bool keep_needles) {
    for (NavReceiver& nav : ac.nav) {
        const NavReceiver before = nav;
        // Only the tuning and the course survive; the rest returns to its defaults, so a receiver
        // out of reach reads no signal. A new field that must persist has to be carried over here.
        nav = {before.frequency, before.standby, before.course};
        if (const Station* station = tuned_station(nav.frequency, false)) receive(nav, *station);
        // Old needles are kept only if a localizer was received before and still is, so a first
        // reception gets fresh ones. Distance and bearing are updated regardless.
        if (keep_needles && nav.has_localizer && before.has_localizer) {
            nav.needle = before.needle;
            nav.glideslope_needle = before.glideslope_needle;
        }
    }
    for (AdfReceiver& adf : ac.adf) {
        // Without a station the bearing falls back to its default of 90 instead of freezing at the
        // last one.
        adf = {adf.frequency};
        if (const Station* station = tuned_station(adf.frequency, true)) {
            adf.signal = kSignal;
            adf.bearing = wrap_180(range_to(ac.position, station->position).bearing - ac.true_heading);
        }
    }
}

}  // namespace corvane::host::aircraft
