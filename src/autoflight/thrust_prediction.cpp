// From an N1 to the lever position that should give it, and back. The tables hold speeds corrected to 15 deg C.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

#include "autoflight/performance.h"
#include "base/text.h"
#include "link/sim_vars.h"
#include "link/state.h"

namespace corvane {
namespace {

// Estimates run both ways between N1 and lever position, with separate tables for each way, so a
// round trip need not return the starting value. PredictThrottlePos removes the temperature effect
// from the wanted N1, reads CN2 from the result and then the lever from CN2, both on curves that
// shift with Mach. PredictN1 finds the lever's row, adds an altitude and a Mach correction to the
// base CN1 and puts the temperature effect back. The results depend only on the arguments and the
// host's TAT; the call counter and the log file merely record them.
constexpr int kAltitudeRows = 8, kMachColumns = 5;
constexpr double kAltitudeStep = 5000;  // ft
constexpr double kMachStep = 0.2;
constexpr double kMachBreakpoints[kMachColumns] = {0, 0.2, 0.4, 0.6, 0.8};

// The corrections add to the base CN1. The Mach corrections stand by altitude row and Mach breakpoint; the top
// row has none.
struct ThrustRow {
    // Row 0 is all zeros and the rows after it must stay 0.1 of lever travel apart, because
    // cn1_of_lever multiplies by 10 instead of dividing by the spacing.
    double lever, base_cn1;
    double altitude_correction[kAltitudeRows];
    double mach_correction[kAltitudeRows][kMachColumns];
};

// clang-format off
constexpr ThrustRow kThrustTable[] = {
    {},  // below idle
    {0.0, 24.29, {0, 0.29, 0.64, 1.26, 2.09, 3.15, 4.53, 6.31},
     {{0, 3.4, 7.29, 11.35, 15.44}, {0, 3.62, 7.75, 12.2, 16.63}, {0, 3.84, 8.22, 13.06, 17.82}, {0, 4.07, 8.69, 13.91, 19},
      {0, 4.29, 9.15, 14.76, 20.19}, {0, 4.51, 9.62, 15.62, 21.38}, {0, 4.73, 10.08, 16.47, 22.57}, {}}},
    {0.1, 30.1, {0, 0.4, 0.9, 1.53, 2.33, 3.36, 4.7, 6.74},
     {{0, 3.17, 6.47, 10.5, 14.33}, {0, 3.4, 6.96, 11.19, 15.25}, {0, 3.62, 7.45, 11.88, 16.17}, {0, 3.84, 7.95, 12.57, 17.09},
      {0, 4.07, 8.44, 13.25, 18}, {0, 4.29, 8.93, 13.94, 18.92}, {0, 4.52, 9.42, 14.63, 19.84}, {}}},
    {0.2, 38.08, {0, 0.38, 0.85, 1.45, 2.2, 3.17, 4.44, 6.07},
     {{0, 2.66, 5.44, 8.36, 10.78}, {0, 2.79, 5.71, 8.85, 11.51}, {0, 2.92, 5.98, 9.34, 12.25}, {0, 3.04, 6.25, 9.83, 12.98},
      {0, 3.17, 6.51, 10.32, 13.72}, {0, 3.3, 6.78, 10.81, 14.46}, {0, 3.43, 7.05, 11.3, 15.19}, {}}},
    {0.3, 46.48, {0, 0.15, 0.34, 0.58, 0.89, 1.28, 2.08, 3.14},
     {{0, 1.85, 3.74, 5.72, 7.14}, {0, 2.13, 4.28, 6.48, 8.11}, {0, 2.41, 4.82, 7.25, 9.08}, {0, 2.69, 5.35, 8.02, 10.05},
      {0, 2.97, 5.89, 8.78, 11.02}, {0, 3.25, 6.43, 9.54, 11.99}, {0, 3.53, 6.97, 10.31, 12.96}, {}}},
    {0.4, 52.82, {0, 0.28, 0.62, 1.06, 1.62, 2.34, 3.27, 4.47},
     {{0, 2.66, 5.26, 7.8, 9.69}, {0, 2.76, 5.45, 8.08, 10.06}, {0, 2.85, 5.64, 8.36, 10.43}, {0, 2.95, 5.83, 8.63, 10.8},
      {0, 3.05, 6.02, 8.91, 11.18}, {0, 3.14, 6.21, 9.19, 11.55}, {0, 3.24, 6.4, 9.47, 11.92}, {}}},
    {0.5, 62.93, {0, 0.5, 1.13, 1.93, 2.94, 4.24, 5.84, 7.8},
     {{0, 2.21, 4.38, 6.49, 8.07}, {0, 2.18, 4.32, 6.41, 7.98}, {0, 2.14, 4.26, 6.33, 7.89}, {0, 2.11, 4.2, 6.25, 7.8},
      {0, 2.08, 4.14, 6.18, 7.72}, {0, 2.04, 4.08, 6.1, 7.63}, {0, 2.01, 4.02, 6.02, 7.54}, {}}},
    {0.6, 74.99, {0, 0.05, 0.12, 0.2, 0.3, 0.44, 0.61, 0.84},
     {{0, 1.62, 3.23, 4.84, 5.97}, {0, 1.73, 3.45, 5.17, 6.41}, {0, 1.84, 3.67, 5.5, 6.85}, {0, 1.95, 3.89, 5.82, 7.29},
      {0, 2.06, 4.11, 6.15, 7.72}, {0, 2.17, 4.33, 6.48, 8.16}, {0, 2.28, 4.55, 6.81, 8.6}, {}}},
    {0.7, 82.94, {0, 0.02, 0.05, 0.08, 0.13, 0.18, 0.25, 0.35},
     {{0, 1.72, 3.44, 5.16, 6.4}, {0, 1.73, 3.47, 5.2, 6.43}, {0, 1.75, 3.49, 5.24, 6.45}, {0, 1.77, 3.52, 5.28, 6.48},
      {0, 1.78, 3.55, 5.32, 6.51}, {0, 1.79, 3.57, 5.36, 6.53}, {0, 1.81, 3.6, 5.4, 6.56}, {}}},
    {0.8, 86.99, {0, 0.02, 0.04, 0.07, 0.1, 0.14, 0.2, 0.27},
     {{0, 1.37, 2.72, 4.05, 4.92}, {0, 1.4, 2.77, 4.12, 5.02}, {0, 1.42, 2.82, 4.2, 5.12}, {0, 1.45, 2.88, 4.28, 5.22},
      {0, 1.47, 2.93, 4.35, 5.32}, {0, 1.5, 2.98, 4.42, 5.42}, {0, 1.52, 3.03, 4.5, 5.52}, {}}},
    {0.9, 91.02, {0, 0.01, 0.02, 0.03, 0.05, 0.07, 0.1, 0.14},
     {{0, 1.45, 4.1, 4.28, 5.26}, {0, 1.46, 3.91, 4.3, 5.29}, {0, 1.46, 3.72, 4.32, 5.31}, {0, 1.47, 3.53, 4.34, 5.34},
      {0, 1.48, 3.34, 4.36, 5.37}, {0, 1.48, 3.15, 4.38, 5.39}, {0, 1.49, 2.96, 4.4, 5.42}, {}}},
    {1.0, 96.87, {0, -0.19, -0.16, -0.14, -0.1, -0.06, 0, 0.07},
     {{0, 0.98, 2.14, 3.28, 4.07}, {0, 1.02, 2.19, 3.34, 4.15}, {0, 1.07, 2.25, 3.41, 4.22}, {0, 1.11, 2.3, 3.47, 4.29},
      {0, 1.15, 2.35, 3.53, 4.37}, {0, 1.2, 2.41, 3.6, 4.44}, {0, 1.24, 2.46, 3.66, 4.52}, {}}},
};
// clang-format on

// One point of a curve whose input shifts with the Mach number.
struct CurvePoint {
    // The at_mach_0 values must rise from row to row, since read_curve searches them from the top
    // down and stops at the first that fits.
    double at_mach_0, at_mach_07, output;
};

// CN1 to CN2. Both curves have a row of zeros below their first point.
constexpr CurvePoint kCn2Table[] = {
    {},
    {0, 0, 0},
    {2, 4.5, 10},
    {5, 10.1, 20},
    {10, 14.2, 30},
    {18, 20.2, 40},
    {25, 27.1, 50},
    {35.2, 38.3, 60},
    {47.8, 52.7, 70},
    {68, 73.4, 80},
    {86.2, 91.5, 90},
    {98, 102.9, 100},
    {109, 113, 110},
};

// CN2 to lever position.
constexpr CurvePoint kLeverTable[] = {
    {},
    {47, 59.5, 0.0},
    {53.05, 63.1, 0.1},
    {60.8, 66.7, 0.2},
    {68.35, 70.3, 0.3},
    {71.8, 74.9, 0.4},
    {76.25, 79.5, 0.5},
    {83.7, 85.1, 0.6},
    {88.15, 89.7, 0.7},
    {90.6, 92, 0.8},
    {94.05, 95.9, 0.9},
    {98.8, 100.8, 1.0},
};

// Counts calls whether or not the log is open; only the log reads it.
int getcn2_cnt = 0;  // lever predictions since load

// The text is built only while the log is open, but the arguments are evaluated either way.
template <typename... Values>
void log_line(const char* pattern, Values... values) {
    if (tms_log_file) tms_log_file.write(format(pattern, values...));
}

void log_inputs(double lever, double altitude, double mach) {
    if (!tms_log_file) return;
    tms_log_file.write("--------------------------------------------\n");
    log_line("Throttle_position=%.2f\n", lever);
    log_line("Altitude=%.0f\n", altitude);
    log_line("Mach=%.2f\n", mach);
    log_line("N1=%.2f\n", fsv.n1_1());
}

// N1 over corrected N1.
double temperature_factor() { return std::sqrt((fsv.tat() + 273.15) / 288.15); }

struct CurveReading {
    int row;
    double output;
};

// The row is chosen at Mach 0 whatever the speed, so the output can lie outside that row's span.
CurveReading read_curve(std::span<const CurvePoint> curve, double input, double mach) {
    const int last = static_cast<int>(curve.size()) - 1;
    // The negated comparison also rejects NaN, which therefore ends at row 0 and reads as 0
    // instead of indexing with a bad value.
    int row = last;
    while (row > 0 && !(curve[row].at_mach_0 <= input)) --row;
    // The ends are held, not extrapolated: below the first point the output is 0, from the last
    // point on it is that point's. It also keeps row + 1 inside the table.
    if (row == 0 || row == last) return {row, curve[row].output};

    const auto breakpoint = [&](int i) {
        // The shift is linear and has no cap: at Mach 0.84 it is 1.2 times the tabulated one.
        return curve[i].at_mach_0 + (curve[i].at_mach_07 - curve[i].at_mach_0) * (mach / 0.7);
    };
    // CN1 90 picks the row at 86.2. At Mach 0 the share is 3.8 / 11.8 and CN2 is 93.2. At Mach 0.7
    // the same row starts at 91.5, the share is -1.5 / 11.4 and CN2 is 88.7, under the row's own
    // 90.
    const double share = (input - breakpoint(row)) / (breakpoint(row + 1) - breakpoint(row));
    return {row, share * (curve[row + 1].output - curve[row].output) + curve[row].output};
}

double cn1_of_lever(int setting, double lever) {
    const ThrustRow& row = kThrustTable[setting];
    log_line("Base - Throttle=%.2f\n", row.lever);
    log_line("Base - N1=%.2f\n", row.base_cn1);
    // The last row has no successor to interpolate with, and a lever exactly on a row, or below
    // idle, needs none.
    if (setting == std::ssize(kThrustTable) - 1 || !(lever > row.lever)) {
        tms_log_file.write("Interp - N1= (N/A)\n");
        return row.base_cn1;
    }
    // A lever of 0.85 lies halfway between the rows for 0.8 and 0.9: 86.99 + 4.03 * 0.05 * 10 =
    // 89.0.
    const double cn1 = row.base_cn1 + (kThrustTable[setting + 1].base_cn1 - row.base_cn1) * (lever - row.lever) * 10;
    log_line("I`nterp - N1=%.2f\n", cn1);
    return cn1;
}

double altitude_correction(const ThrustRow& setting, double altitude) {
    // Altitudes below 0 use the first row and those above 35,000 ft the last, so the correction
    // stays constant beyond either end.
    const int row = std::clamp(to_int(altitude / kAltitudeStep), 0, kAltitudeRows - 1);
    const double base = setting.altitude_correction[row];
    const double above = altitude - row * kAltitudeStep;
    log_line("Base - Alt Corr=%.2f\n", base);
    if (row == kAltitudeRows - 1 || !(above > 0)) {
        tms_log_file.write("Interp - Alt Corr= (N/A)\n");
        return base;
    }
    // For lever row 0.8 at 12,000 ft, row 2 is 2,000 ft below: 0.04 + 0.03 / 5000 * 2000 = 0.052.
    const double correction = base + (setting.altitude_correction[row + 1] - base) / kAltitudeStep * above;
    log_line("Interp - Alt Corr=%.2f\n", correction);
    return correction;
}

double mach_correction(const ThrustRow& setting, double altitude, double mach) {
    // Altitude is not interpolated here; the nearest row is taken, and a tie goes to the lower
    // one: 12,500 ft gives row 2, anything just above gives row 3. Above 32,500 ft the nearest row
    // is the top one, so the Mach correction is 0.
    const int nearest_row = std::clamp(to_int(std::ceil(altitude / kAltitudeStep - 0.5)), 0, kAltitudeRows - 1);
    int column = kMachColumns - 1;
    while (column > 0 && kMachBreakpoints[column] > mach) --column;
    const double base = setting.mach_correction[nearest_row][column];
    const double above = mach - kMachBreakpoints[column];
    log_line("Base - Mach=%.2f\n", kMachBreakpoints[column]);
    log_line("Base - Spd Corr=%.2f\n", base);
    // From Mach 0.8 on, the last column is held.
    if (column == kMachColumns - 1 || !(above > 0)) {
        tms_log_file.write("Interp - Spd Corr=(N/A)\n");
        return base;
    }
    // For lever row 0.8 at 12,000 ft and Mach 0.5: 2.82 + (4.2 - 2.82) / 0.2 * 0.1 = 3.51.
    const double correction = base + (setting.mach_correction[nearest_row][column + 1] - base) / kMachStep * above;
    log_line("Interp - Spd Corr=%.2f\n", correction);
    return correction;
}

}  // namespace

// Altitude and lever go only into the log and do not affect the result. The order of the arguments
// differs from that of PredictN1, and as all are doubles the compiler will not notice a swap.
double PredictThrottlePos(double n1_ref, double mach, double altitude, double lever) {
    ++getcn2_cnt;
    const double cn1 = n1_ref / temperature_factor();
    const double cn2 = read_curve(kCn2Table, cn1, mach).output;
    // Mach shifts this second curve too. A CN2 of 93.2 at Mach 0 lies between 90.6 and 94.05 and
    // gives a lever of about 0.876.
    const auto [row, position] = read_curve(kLeverTable, cn2, mach);
    if (!tms_log_file) return position;

    log_inputs(lever, altitude, mach);
    log_line("KV_N1_Ref=%.2f\n", n1_ref);
    log_line("OAT=%.1f\n", fsv.oat());
    log_line("TAT=%.1f\n", fsv.tat());
    log_line("SAT=%.1f\n", fsv.sat());
    log_line("getcn2_cnt=%d\n", getcn2_cnt);
    log_line("KV_CN1_Ref = %.2f\n", cn1);
    log_line("KV_N1_Ref ->CN2=%.2f\n", cn2);
    log_line("thr_pos (table row)=%d\n", row);
    log_line("ThrPos[1].Mach00[%d].pos = %.2f\n", row, kLeverTable[row].output);
    log_line("thrpos = %.2f\n", position);
    log_line("Pred Thr Pos %.5f\n", position);
    return position;
}

// For lever 0.85, 12,000 ft and Mach 0.5 the sum is 89.005 + 0.052 + 3.51 = 92.57, which is also
// the N1 when TAT is 15 deg C. A negative lever falls to the row of zeros and yields 0.
double PredictN1(double lever, double altitude, double mach) {
    log_inputs(lever, altitude, mach);
    int setting = std::ssize(kThrustTable) - 1;
    while (setting > 0 && !(kThrustTable[setting].lever <= lever)) --setting;

    double cn1 = cn1_of_lever(setting, lever);
    // Both corrections come from the row at or below the lever; only the base CN1 is interpolated
    // between lever rows.
    cn1 += altitude_correction(kThrustTable[setting], altitude);
    cn1 += mach_correction(kThrustTable[setting], altitude, mach);
    const double n1 = cn1 * temperature_factor();
    if (!tms_log_file) return n1;

    log_line("CN1 Ref = %.2f\n", cn1);
    log_line("Tat=%.2f\n", fsv.tat());
    log_line("Oat=%.2f\n", fsv.oat());
    log_line("Sat=%.2f\n", fsv.sat());
    log_line("N1 Ref = %.2f\n", n1);
    log_line("Act N1 = %.2f Act CN1 = %.2f\n", fsv.n1_1(), fsv.cn1_1());
    log_line("tms_n1_pred = %.2f\n", n1);
    return n1;
}

}  // namespace corvane
