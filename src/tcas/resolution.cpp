// Chooses the manoeuvre against the primary intruder, and the limits that show it.
#include "base/number.h"
#include "tcas/state.h"
#include "tcas/tcas.h"

namespace corvane {
namespace {

// Turns the primary intruder's altitude and vertical speed into one advisory with a vertical
// speed, path angle and pitch limit. The intruder is projected ahead, the altitude limit is added
// on the own aircraft's side, and the present altitude is compared with that boundary. The
// announced flags from the call-outs decide whether a satisfied boundary reads as monitoring or
// levelling off.
constexpr double kLookAhead = 20;                 // s
constexpr double kEscapeRate = 1500;              // ft/min
constexpr double kPitchPerFootPerMinute = 0.003;  // degrees

// At 1500 ft/min the altitude moves by 1500 / 60 * 20 = 500 ft.
double projected(double altitude, double vertical_speed) { return altitude + vertical_speed / 60 * kLookAhead; }

double pitch_for(double rate) { return tcas_own_pitch() + (rate - tcas_own_vertical_speed()) * kPitchPerFootPerMinute; }

double path_angle_for(double rate) {
    // Metres per second become ft/min before the division: 100 m/s is about 19685 ft/min, so 1500
    // ft/min gives about 4.4 degrees. A zero rate is answered first, which avoids 0 / 0 at
    // standstill.
    return rate == 0 ? 0 : degrees(std::atan(rate / (tcas_own_speed() * kFeetPerMetre * 60)));
}

void advise_at_least(Resolution kind, double rate) {
    tcas_ra_kind = kind;
    tcas_ra_vs_min = rate;
    tcas_ra_fpa_tgt = path_angle_for(rate);
    tcas_ra_pitch_min = pitch_for(rate);
}

void advise_at_most(Resolution kind, double rate) {
    tcas_ra_kind = kind;
    tcas_ra_vs_max = rate;
    tcas_ra_fpa_tgt = path_angle_for(rate);
    tcas_ra_pitch_max = pitch_for(rate);
}

}  // namespace

void clear_resolution_limits() {
    // tcas_ra_kind is left alone here; its readers look at it only during a resolution advisory.
    tcas_ra_vs_min = tcas_ra_pitch_min = -kNoLimit;
    tcas_ra_vs_max = tcas_ra_pitch_max = tcas_ra_fpa_tgt = kNoLimit;
}

void tcas_select_resolution() {
    using enum Resolution;
    const double own = tcas_own_indicated_altitude();
    const double own_ahead = projected(own, tcas_own_vertical_speed());
    const bool above = own > PrimaryIntruder.altitude;
    const bool below = own < PrimaryIntruder.altitude;
    // With own at 10000 ft, an intruder at 9500 ft climbing 1500 ft/min and a limit of 400 ft, the
    // boundary is 9500 + 500 + 400 = 10400 ft, so the advice is to climb.
    const double boundary = projected(PrimaryIntruder.altitude, PrimaryIntruder.vertical_speed) +
                            (above ? altitude_limit() : -altitude_limit());
    PrimaryIntruder.ra_altitude = boundary;

    tcas_ra_kind = None;
    // The advise functions set one side only, so the other must already stand at no limit.
    clear_resolution_limits();
    if (above && own > boundary) {
        advise_at_least(tcas_climb_announced ? LevelOff : MonitorVerticalSpeed, 0);
    } else if (below && own < boundary) {
        advise_at_most(tcas_descend_announced ? LevelOff : MonitorVerticalSpeed, 0);
    } else if (above && own < boundary) {
        advise_at_least(Climb, kEscapeRate);
    } else if (below && own > boundary) {
        advise_at_most(Descend, -kEscapeRate);
    } else if (below && own_ahead > boundary) {
        advise_at_most(LevelOff, 0);
    } else if (above && own_ahead < boundary) {
        advise_at_least(LevelOff, 0);
    }
}

}  // namespace corvane
