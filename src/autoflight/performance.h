// Take-off and landing speeds by weight and flaps, and the engine predictions of the thrust management.
#pragma once

namespace corvane {

// The tables are constants, so this only refreshes zero_fuel_weight.
void InitVspeedTables();
// Sets vref.
void CalcVspeeds();
// Sets v2 and, unless `v2_only` is 1, v1, vr, vcross and vdot. `flap` is 18, 24, 30 or 33.
void CalcVspeedsForFlap(int flap, int v2_only);
// The speed tape's reference speed, kt.
int CalcRefSpeed();
// ft/min, a multiple of 100.
int CalcTakeoffClimb();
// `mode` is kTakeoffBugs or kLandingBugs.
void SetSpdBugs(int mode);
// The same, but the take-off bugs put V2 + 10 into the speed window only when asked to.
void set_speed_bugs(int mode, bool with_speed_window);

// Lever positions run from 0 (idle) to 1 (full), N1 is in percent and altitudes are in feet.
double PredictThrottlePos(double n1_ref, double mach, double altitude, double lever);
double PredictN1(double lever, double altitude, double mach);

}  // namespace corvane
