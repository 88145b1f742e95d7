// Take-off and landing speeds by weight and flaps, and the airspeed bugs.
#include <cmath>

#include "autoflight/flight_log.h"
#include "autoflight/performance.h"
#include "autoflight/state.h"
#include "cockpit/instrument_state.h"
#include "link/sim_vars.h"

namespace corvane {
namespace {

constexpr double kLbPerKg = 2.20462262, kKgPerLb = 0.45359237;

struct TakeoffSpeeds {
    int v1, vr, v2;
};

// The take-off speeds depend on flaps as well as weight; vdot and the two reference speeds come
// from the weight, with one vref column for each landing flap setting. Speeds are in knots.
struct VspeedRow {
    double weight;  // kg
    TakeoffSpeeds flap18, flap24, flap30;
    int vdot, vref24, vref33;
};

// The rows are 1000 kg apart and nothing is interpolated. A weight outside 28,000 to 46,000 kg
// gets the first or the last row.
constexpr VspeedRow kVspeedTable[] = {
    {28000, {90, 106, 117}, {90, 98, 107}, {90, 90, 100}, 151, 116, 102},
    {29000, {92, 108, 119}, {92, 100, 109}, {92, 92, 101}, 154, 117, 104},
    {30000, {92, 111, 120}, {92, 102, 110}, {92, 94, 103}, 157, 119, 106},
    {31000, {95, 113, 122}, {95, 104, 112}, {95, 96, 106}, 159, 121, 108},
    {32000, {96, 115, 124}, {96, 106, 114}, {96, 98, 106}, 162, 122, 109},
    {33000, {103, 117, 125}, {102, 108, 115}, {98, 100, 108}, 165, 124, 111},
    {34000, {105, 120, 127}, {100, 110, 117}, {100, 102, 109}, 167, 126, 113},
    {35000, {105, 122, 129}, {105, 112, 118}, {100, 104, 111}, 170, 128, 115},
    {36000, {107, 124, 131}, {107, 114, 120}, {104, 106, 113}, 172, 129, 116},
    {37000, {110, 126, 132}, {110, 116, 122}, {106, 108, 114}, 174, 131, 118},
    {38000, {112, 128, 134}, {111, 118, 123}, {107, 109, 116}, 177, 132, 119},
    {39000, {114, 130, 136}, {113, 120, 125}, {108, 111, 117}, 179, 134, 121},
    {40000, {116, 132, 137}, {115, 122, 127}, {110, 113, 119}, 181, 136, 123},
    {41000, {118, 134, 138}, {117, 124, 128}, {112, 115, 121}, 184, 137, 124},
    {42000, {120, 136, 140}, {119, 126, 130}, {114, 117, 122}, 186, 139, 125},
    {43000, {122, 137, 142}, {121, 127, 132}, {115, 118, 124}, 188, 140, 127},
    {44000, {122, 139, 144}, {121, 129, 133}, {117, 120, 125}, 191, 142, 128},
    {45000, {123, 141, 146}, {122, 131, 135}, {118, 122, 127}, 193, 143, 130},
    {46000, {125, 143, 147}, {124, 132, 136}, {119, 124, 128}, 195, 144, 131},
};

// Of two equally near rows, the lighter.
const VspeedRow& row_for_gross_weight() {
    // The weight is in pounds, so each row is converted before comparing. 80,000 lb is about
    // 36,287 kg and takes the 36,000 kg row. The strict comparison below keeps the earlier,
    // lighter row on a tie.
    const double weight = fsv.total_weight();
    const VspeedRow* nearest = kVspeedTable;
    for (const VspeedRow& row : kVspeedTable) {
        if (std::abs(row.weight * kLbPerKg - weight) < std::abs(nearest->weight * kLbPerKg - weight)) nearest = &row;
    }
    return *nearest;
}

// A handle at 13,000 gives 33 for the landing bugs but 30 for take-off, which has no flap 33
// speeds. Positions up to 4096 give 18.
int flap_of_handle(int bugs) {
    const double handle = fsv.flaps_handle_pos();
    if (handle > 12288 && bugs == kLandingBugs) return 33;
    return handle > 8192 ? 30 : handle > 4096 ? 24 : 18;
}

// ft/min, for a weight in lb.
double takeoff_climb_rate(int flap, double weight, double n1) {
    // For flap 24 at 80,000 lb and 95% N1: 7481.25 - 2439 - 2496 = 2546.25 ft/min.
    if (flap == 30) return (0.0028 - n1 * 0.0003) * weight + n1 * 122.5 - 7343.0;
    if (flap == 24) return n1 * 78.75 - 2439.0 - weight * 0.0312;
    return (0.0195 - n1 * 0.0005) * weight + n1 * 187.0 - 13173.0;
}

void write_bugs(int red, int yellow, int white) {
    write_named_var("ias_r_bug", red);
    write_named_var("ias_y_bug", yellow);
    write_named_var("ias_w_bug", white);
}

}  // namespace

void InitVspeedTables() { zero_fuel_weight = fsv.payload_weight() + fsv.empty_weight(); }

void CalcVspeeds() {
    const VspeedRow& row = row_for_gross_weight();
    // Any landing flap selection other than 33 uses the flap 24 reference speed.
    vref = landing_flap_select == 33 ? row.vref33 : row.vref24;
}

// A nonzero v2_only updates v2 and leaves the other speeds as they were. A flap other than 30 or
// 24 uses the flap 18 column.
void CalcVspeedsForFlap(int flap, int v2_only) {
    const VspeedRow& row = row_for_gross_weight();
    const TakeoffSpeeds& speeds = flap == 30 ? row.flap30 : flap == 24 ? row.flap24 : row.flap18;
    v2 = speeds.v2;
    if (v2_only) return;
    v1 = speeds.v1;
    vr = vcross = speeds.vr;
    vdot = row.vdot;
}

// Works from the actual flap angle and a straight line in weight, not from the table. At 40,000 kg
// with flaps beyond 31 degrees it gives 48.88 + 39.01 = 87.89 before conversion to a whole number.
int CalcRefSpeed() {
    const double kg = fsv.total_weight() * kKgPerLb;
    const double flaps = fsv.flaps_angle();
    if (flaps > 31) return to_int(kg * 0.001222 + 39.01);
    if (flaps > 29) return to_int(kg * 0.001222 + 49.01);
    if (flaps > 23) return to_int(kg * 0.001222 + 55.01);
    if (flaps > 17) return to_int(kg * 0.001222 + 63.01);
    return to_int(kg * 0.001944 + 66.51);
}

int CalcTakeoffClimb() {
    const double weight = fsv.total_weight();
    const double flaps = fsv.flaps_angle();
    // trp_n1_ref1 is preferred; 0 there means that it is not set, and trp_n1_ref is used.
    const double n1 = trp_n1_ref1 != 0 ? trp_n1_ref1 : trp_n1_ref;
    const int flap = flaps >= 27 ? 30 : flaps >= 20 ? 24 : 18;
    // The whole-number division drops the last two digits: 2546 becomes 2500.
    const int rate = to_int(takeoff_climb_rate(flap, weight, n1)) / 100 * 100;
    trace("TOFLAPS=%d,FD_GRWT=%.1f n1_ref=%.1f=ROC=%d\n", flap, weight, n1, rate);
    return rate;
}

void SetSpdBugs(int mode) { set_speed_bugs(mode, true); }

void set_speed_bugs(int mode, bool with_speed_window) {
    if (mode != kTakeoffBugs && mode != kLandingBugs) return;
    // Must come before the bugs are written, because it fills v1, vr, v2 and vdot. The landing
    // case also needs CalcVspeeds() for vref.
    CalcVspeedsForFlap(flap_of_handle(mode), 0);
    if (mode == kTakeoffBugs) {
        write_bugs(v1, vr, vdot);
        // A v2 of 120 puts 130 in the speed window. The landing bugs leave the window alone.
        if (with_speed_window) send_key_event(KeyEvent::AirspeedSet, v2 + 10);
    } else {
        CalcVspeeds();
        write_bugs(vref, vref + 20, vdot);
    }
    set_spd_bugs_flag = mode;
}

}  // namespace corvane
