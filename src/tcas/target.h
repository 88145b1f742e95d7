// The traffic record that the TCAS module publishes and the main modules read through its address.
#pragma once

#include <cstdint>
#include <string>

namespace corvane {

inline constexpr const char* kTcasTargetsVariable = "tcas_targets";
inline constexpr const char* kTcasTargetCountVariable = "tcas_target_cnt";

// The published array is 1-based.
inline constexpr int kTcasTargetSlots = 110;

struct TcasTarget {
    double latitude = 0;   // degrees, north positive
    double longitude = 0;  // degrees, east positive
    std::string atc_id;
    std::string atc_model;
    double altitude = 0;        // ft
    double heading = 0;         // degrees true
    double ground_speed = 0;    // kt
    double vertical_speed = 0;  // ft/min
    int32_t threat_level = 0;   // 0 none, 1 traffic advisory, 2 resolution advisory
};

}  // namespace corvane
