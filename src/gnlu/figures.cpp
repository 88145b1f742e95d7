// The figures that several of the GNLU's pages show or take.
#include "gnlu/figures.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "files/position_text.h"
#include "files/state.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "gnlu/screen.h"
#include "link/config.h"
#include "link/sim_vars.h"

namespace corvane {
namespace {

// Converts between what the pages show or accept and the units kept inside: pounds, feet, hours
// and decimal degrees. The estimates build on one another: the mean speed to the destination gives
// a flight time and a flow factor, and these two give the fuel left.
constexpr int kLowestAltitude = 1000;  // ft; a smaller figure is a flight level

bool in_kilograms() { return WeightUnit == "KGS"; }

// Expects one leading character before the degrees. With two degree digits, "N5:12:34" is padded
// to "N05:12:34" and comes out as N05, the degree sign and 12.3.
std::string shorten_dms(std::string dms, int degree_digits) {
    if (position_of(dms, ":") == degree_digits) dms.insert(1, "0");
    const int colon = degree_digits + 1;
    return left(dms, colon) + "\xB0" + mid(dms, colon + 1, 2) + "." + mid(dms, colon + 4, 1);
}

}  // namespace

double gnlu_shown_weight(double pounds) { return pounds * (in_kilograms() ? 0.45359237 : 1) / 1000; }
double gnlu_entered_weight(double thousands) { return thousands * 1000 * (in_kilograms() ? 2.20462262 : 1); }

std::string gnlu_cruise_alt_text() {
    if (cruise_alt == 0 && route_file_cruise_alt == 0) return "";
    const int planned = route_file_cruise_alt >= kLowestAltitude ? route_file_cruise_alt : 0;
    const int altitude = cruise_alt != 0 ? cruise_alt : planned;
    // Exactly at TransAlt the figure stays in feet; above it, 35000 becomes FL350.
    return altitude > TransAlt ? format("FL%03d", altitude / 100) : format("%5d", altitude);
}

double gnlu_entered_altitude() {
    if (gnlu_scratchpad.starts_with("FL")) gnlu_scratchpad.erase(0, 2);
    return parse_double(gnlu_scratchpad);
}

void gnlu_set_cruise_alt(double value) {
    saved_cruise_alt = cruise_alt;
    cruise_alt = to_int(value);
    // An entry of 350 is stored as 35000, while 9000 stays as it is.
    if (cruise_alt < kLowestAltitude) cruise_alt *= 100;
}

void gnlu_enter_trans_alt() {
    const double altitude = parse_double(gnlu_scratchpad);
    if (altitude <= 0) return gnlu_invalid_entry();
    TransAlt = to_int(altitude);
    gnlu_scratchpad.clear();
}

FlightTime gnlu_flight_time(double distance_nm, double speed_kt) {
    // Written as a negation so that a NaN speed also yields no time.
    if (!(speed_kt > 0)) return {};
    return std::max(distance_nm, 0.0) / speed_kt;
}

std::string gnlu_eta_text(FlightTime time) { return time ? gnlu_utc_after(*time) + "Z" : "----Z"; }

double gnlu_fuel_after(double hours, double flow_factor) {
    return gnlu_shown_weight(fsv.total_fuel() - fsv.fuel_flow_total() * hours * flow_factor);
}

double gnlu_speed_to_destination(double cruise_speed_kt) {
    constexpr double kDescentNm = 100;
    if (dist_to_dest <= kDescentNm) return cruise_speed_kt;
    // Weighted by distance: 300 NM at 450 kt with descent_ias 280 gives (200 * 450 + 238 * 100) /
    // 300, about 379. The early return above also keeps a distance of 0 out of the division.
    return ((dist_to_dest - kDescentNm) * cruise_speed_kt + descent_ias * 0.85 * kDescentNm) / dist_to_dest;
}

double gnlu_flow_factor(double mean_speed_kt) {
    // Never above 1: at 480 kt against a mean of 379 the factor is about 0.79.
    return fms_ground_speed > mean_speed_kt ? mean_speed_kt / fms_ground_speed : 1;
}

PositionTexts gnlu_position_texts(double lat, double lon) {
    PositionTexts dms;
    FormatDmsLatLon(lat, -lon, dms.lat, dms.lon);
    return {shorten_dms(dms.lat, 2), shorten_dms(dms.lon, 3)};
}

}  // namespace corvane
