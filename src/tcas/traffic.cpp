// Asks the host for the aircraft around, and rates each as a threat.
#include <algorithm>
#include <optional>

#include "base/number.h"
#include "base/text.h"
#include "tcas/state.h"
#include "tcas/tcas.h"

namespace corvane {
namespace {

// Reads the aircraft near the own one, converts each into distance, bearing and times to go, and
// rates it against limits that depend on height. Accepted aircraft fill the published array, and
// the one at the primary position also becomes PrimaryIntruder. assess_primary_intruder must
// follow tcas_acquire_traffic: it works out the primary's times afresh, picks the sensitivity
// level and sets the advisory level. altitude_limit then draws on that same sensitivity level for
// the resolution.
constexpr double kSearchRadius = 25928.0;  // m, 14 NM
constexpr int kMostAircraft = 50;
constexpr int kPrimaryPosition = 1;             // position 0 is the own aircraft
constexpr double kEarthDiameter = 6880.132094;  // NM
constexpr double kKnotsPerMetrePerSecond = 1.94384;
constexpr double kLongestTau = 99;  // s

// The table is filled by position, and the order differs between the pairs: traffic before
// resolution for the times, resolution before traffic for the distances.
struct Sensitivity {
    double ta_tau, ra_tau;    // s
    double ra_dmod, ta_dmod;  // NM
    double alim;              // ft
};

constexpr Sensitivity TcasSensitivityTable[] = {
    {20, 0, 0, 0.3, 0},         // no resolutions this near the ground
    {25, 25, 0.2, 0.33, 300},   // from 1000 ft radio height
    {30, 30, 0.35, 0.48, 300},  // from 2350 ft radio height
    {40, 35, 0.55, 0.75, 350},  // from 5000 ft
    {45, 40, 0.8, 1.0, 400},    // from 10000 ft
    {48, 45, 1.1, 1.3, 600},    // from 20000 ft
};

int choose_sensitivity_level() {
    // Radio height decides the two lowest levels, and indicated altitude the rest. At 3000 ft
    // radio height and 12000 ft indicated, the level is 4.
    const double height = tcas_own_radio_height();
    if (height < 1000) return 0;
    if (height < 2350) return 1;
    const double altitude = tcas_own_indicated_altitude();
    if (altitude < 5000) return 2;
    if (altitude < 10000) return 3;
    return altitude < 20000 ? 4 : 5;
}

// Receding, never meeting and 0 / 0 all count as far off.
double limited_tau(double seconds) { return seconds >= 0 && seconds < kLongestTau ? std::abs(seconds) : kLongestTau; }

void compute_times_to_go(Intruder& intruder) {
    // An intruder on the opposite heading has a cosine of -1, so its speed adds to the own: 250 kt
    // against 250 kt closes at 500 kt, and 5 NM then take 36 s.
    const double along_own_track = std::cos(radians(tcas_own_heading() - intruder.heading)) * intruder.ground_speed;
    intruder.closing_speed = tcas_own_speed() * kKnotsPerMetrePerSecond - along_own_track;
    intruder.tau = limited_tau(intruder.distance / intruder.closing_speed * 3600);
    intruder.closing_rate = intruder.vertical_speed - tcas_own_vertical_speed();
    // The time is positive when the gap is shrinking. An intruder 1000 ft below and gaining 1500
    // ft/min gives 1000 / 1500 * 60 = 40 s.
    intruder.vertical_tau =
        limited_tau((tcas_own_indicated_altitude() - intruder.altitude) / intruder.closing_rate * 60);
}

int tcas_classify_threat(const Intruder& intruder) {
    const Sensitivity& limits = TcasSensitivityTable[tcas_sensitivity_level];
    const double separation = std::abs(tcas_own_indicated_altitude() - intruder.altitude);
    // Taking the longer time means that both must be short. At level 3, times of 30 s and 38 s
    // count as 38 s, which misses the 35 s for a resolution but meets the 40 s for traffic.
    const double time = std::max(intruder.tau, intruder.vertical_tau);
    // The distance test catches a close aircraft that closes too slowly for its time to be short.
    // At level 0 both resolution limits are 0, and neither a time nor a distance is below 0, so no
    // resolution results.
    if (time < limits.ra_tau || (intruder.distance < limits.ra_dmod && separation < 600)) return kResolutionAdvisory;
    if (time < limits.ta_tau || (intruder.distance < limits.ta_dmod && separation < 850)) return kTrafficAdvisory;
    return kNoThreat;
}

// The host's traffic interface with the ids of the properties and units in use.
struct TrafficReader {
    // The reference must stay the first member: members are initialised in order of declaration,
    // and the ids below are looked up through it.
    const TrafficInterface& host;
    int latitude = host.property_id("PLANE LATITUDE");
    int longitude = host.property_id("PLANE LONGITUDE");
    int altitude = host.property_id("PLANE ALTITUDE");
    int indicated_altitude = host.property_id("INDICATED ALTITUDE");
    int heading = host.property_id("PLANE HEADING DEGREES TRUE");
    int ground_speed = host.property_id("GROUND VELOCITY");
    int vertical_speed = host.property_id("VELOCITY WORLD Y");
    int atc_id = host.property_id("ATC ID");
    int atc_model = host.property_id("ATC MODEL");
    int combustion = host.property_id("ENG COMBUSTION");
    int feet = host.unit_id("FEET");
    int boolean = host.unit_id("BOOL");
    int degrees = host.unit_id("DEGREES");
    int knots = host.unit_id("KNOTS");
    int feet_per_minute = host.unit_id("FEET PER MINUTE");

    // A value that is not finite counts as a failed read.
    bool number(uint32_t object, int property, int unit, double& value, int index = 0) const {
        // The finite check runs only after a successful read, so a failed read never depends on
        // what is in value.
        return host.read_number(object, property, unit, index, &value) && std::isfinite(value);
    }

    bool text(uint32_t object, int property, std::string& value) const {
        char buffer[500] = "ABCD";
        if (!host.read_text(object, property, buffer, sizeof buffer, 0)) return false;
        // The search stops at the end of the buffer, so a text that fills it without a terminator
        // is still bounded.
        value.assign(buffer, std::find(buffer, std::end(buffer), '\0'));
        return true;
    }
};

// False for an aircraft that is not traffic or cannot be read.
bool read_aircraft(const TrafficReader& in, uint32_t object, int position, TcasTarget& target) {
    if (!in.number(object, in.latitude, in.degrees, target.latitude) ||
        !in.number(object, in.longitude, in.degrees, target.longitude) ||
        !in.number(object, in.heading, in.degrees, target.heading)) {
        return false;
    }
    // In this mode the speeds keep their zero defaults and the altitude comes from another
    // property than in the normal path.
    if (in.host.in_special_mode()) {
        const char* name = in.host.object_name(object);
        target.atc_id = name ? name : "ABCD";
        target.atc_model = "ABCD";
        return in.number(object, in.altitude, in.feet, target.altitude);
    }
    double first_engine_running = 0;
    // The tests stop at the first failure, so the own aircraft at position 0 and any aircraft
    // whose first engine is not running are dropped before the remaining reads.
    return position != 0 && in.number(object, in.combustion, in.boolean, first_engine_running, 1) &&
           first_engine_running != 0 && in.number(object, in.indicated_altitude, in.feet, target.altitude) &&
           in.number(object, in.ground_speed, in.knots, target.ground_speed) &&
           in.number(object, in.vertical_speed, in.feet_per_minute, target.vertical_speed) &&
           in.text(object, in.atc_id, target.atc_id) && in.text(object, in.atc_model, target.atc_model);
}

Intruder as_intruder(const TcasTarget& target) {
    const double own_lat = radians(read_token(Token::Latitude) / kRawPerDegreeLatitude);
    const double lat = radians(target.latitude);
    const double east = radians(target.longitude - longitude_from_raw(read_token(Token::Longitude)));
    // atan2 gives -180 to 180 degrees, and negative results are shifted by 360 below, so -90
    // becomes 270.
    const double bearing =
        degrees(std::atan2(std::sin(east) * std::cos(lat),
                           std::cos(own_lat) * std::sin(lat) - std::sin(own_lat) * std::cos(lat) * std::cos(east)));
    // This is the haversine formula; the diameter already holds its factor of two. One degree of
    // latitude comes to about 60.04 NM. The clamp keeps rounding from pushing the value outside
    // the range of asin.
    const double haversine = std::pow(std::sin((lat - own_lat) / 2), 2) +
                             std::cos(own_lat) * std::cos(lat) * std::pow(std::sin(east / 2), 2);
    // The closing speeds and times stay at their zero defaults, so compute_times_to_go must run
    // before the result is rated.
    return {.atc_id = left(target.atc_id, 15),
            .distance = kEarthDiameter * std::asin(std::sqrt(std::clamp(haversine, 0.0, 1.0))),
            .bearing = bearing < 0 ? bearing + 360 : bearing,
            .heading = target.heading,
            .ground_speed = target.ground_speed,
            .altitude = target.altitude,
            .vertical_speed = target.vertical_speed};
}

}  // namespace

void tcas_acquire_traffic() {
    const auto* service = host_service<TrafficService>();
    const TrafficInterface* traffic = service ? service->query_interface(TrafficService::kName) : nullptr;
    // Without the interface, the records and the primary intruder stay as the last cycle left
    // them.
    if (!traffic) return;
    const TrafficReader reader{*traffic};
    uint32_t objects[kMostAircraft];
    const int listed = std::min(traffic->list_aircraft(kSearchRadius, kMostAircraft, objects), kMostAircraft);

    Intruder primary{"", 99, 99, 99, 99, 99, 99};  // what is shown without one
    int count = 0;
    for (int position = 0; position < listed; ++position) {
        TcasTarget target;
        if (!read_aircraft(reader, objects[position], position, target)) continue;
        Intruder intruder = as_intruder(target);
        compute_times_to_go(intruder);
        target.threat_level = tcas_classify_threat(intruder);
        // Counting up first leaves slot 0 unused, as the readers expect, and at most 50 records
        // fit well within the 110 slots. The threat level has to be set before the move.
        tcas_targets[++count] = std::move(target);
        // The position is that in the host's list, not in the accepted records: if that aircraft
        // cannot be read, no other takes its place.
        if (position == kPrimaryPosition) primary = std::move(intruder);
    }
    tcas_target_cnt = count;
    // The boundary comes from tcas_select_resolution, not from the host, so it is carried over to
    // keep its readout from falling back to 0.
    primary.ra_altitude = PrimaryIntruder.ra_altitude;
    PrimaryIntruder = std::move(primary);
}

void assess_primary_intruder() {
    // When no primary was found, its times are still 0, which would rate as an immediate threat,
    // so they are computed here before the rating.
    compute_times_to_go(PrimaryIntruder);
    tcas_sensitivity_level = choose_sensitivity_level();
    tcas_level = tcas_classify_threat(PrimaryIntruder);
    // Level 1 begins at 1000 ft and allows resolutions, so between there and 1100 ft they are
    // lowered to traffic advisories here.
    if (tcas_level == kResolutionAdvisory && tcas_own_radio_height() < 1100) tcas_level = kTrafficAdvisory;
}

double altitude_limit() { return TcasSensitivityTable[tcas_sensitivity_level].alim; }

}  // namespace corvane
