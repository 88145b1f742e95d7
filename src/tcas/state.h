// The state of the TCAS module, which shares nothing with the main modules but what it publishes through the host.
#pragma once

#include <cstdint>
#include <string>

#include "platform/audio.h"
#include "tcas/target.h"

namespace corvane {

inline constexpr int kNoThreat = 0, kTrafficAdvisory = 1, kResolutionAdvisory = 2;
inline constexpr double kNoLimit = 99999;  // negated for a lower limit

enum class Resolution { None = 0, MonitorVerticalSpeed = 2, LevelOff = 3, Climb = 4, Descend = 6 };

// The second aircraft of the host's list, which alone drives the advisory.
struct Intruder {
    std::string atc_id;
    double distance = 99;       // NM
    double bearing = 0;         // degrees true
    double heading = 0;         // degrees true
    double ground_speed = 0;    // kt
    double altitude = 99999;    // ft
    double vertical_speed = 0;  // ft/min
    double closing_speed = 0;   // kt
    double tau = 0;             // s to the closest point, at most 99
    double closing_rate = 0;    // ft/min
    double vertical_tau = 0;    // s to the same altitude, at most 99
    double ra_altitude = 0;     // ft, the altitude to stay clear of
};
inline Intruder PrimaryIntruder;

// A plain array, since the main modules read it through its address.
inline TcasTarget tcas_targets[kTcasTargetSlots];
inline int32_t tcas_target_cnt = 0;

inline int tcas_sensitivity_level = 0;  // 0 to 5
inline int tcas_level = kNoThreat;
inline Resolution tcas_ra_kind = Resolution::None;
inline double tcas_ra_vs_min = -kNoLimit, tcas_ra_vs_max = kNoLimit;        // ft/min
inline double tcas_ra_fpa_tgt = kNoLimit;                                   // degrees, climb positive
inline double tcas_ra_pitch_min = -kNoLimit, tcas_ra_pitch_max = kNoLimit;  // degrees

// The resolution call-outs given in the present conflict.
inline bool tcas_monitor_vs_announced = false, tcas_level_off_announced = false;
inline bool tcas_climb_announced = false, tcas_descend_announced = false;

// From the host's system events.
inline uint32_t tcas_sound_on = 0, tcas_paused = 0, tcas_view = 0;

inline SoundDevice* tcas_sound_device = nullptr;

}  // namespace corvane
