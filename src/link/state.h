// The main module's own state: its life cycle, the view, the logs and the link to the TCAS module.
#pragma once

#include <cstdint>
#include <string>

#include "platform/audio.h"
#include "platform/files.h"
#include "tcas/target.h"

namespace corvane {

inline int classic_series = 0;   // 1 in Corvane_2, from module init on
inline std::string base_folder;  // the host's root folder, without a closing "\"

inline SoundDevice* g_pDirectSound = nullptr;  // null without sound
inline int sound_device_created = 0;           // 1 even when creation failed
inline uint64_t gdiplus_token = 0;             // 0 while the drawing library is stopped

inline double connect_time = 0;    // s of simulation time
inline int init_done = 0;          // the first cockpit set-up has run
inline int panel_state_latch = 1;  // 1 while the modes settle after the load or a restored panel state

// Open only with LogFlightData.
inline OutputFile log_file;
inline OutputFile tms_log_file;

inline int view_mode = -1;   // the host's view kind; above 2 is outside
inline int sim_active = -1;  // 1 in the cockpit view; -1 while the link cannot be read
inline int pause_latch = 0;
inline int slew_latch = 0;
inline int outside_cockpit = 0;        // 1 in an outside view, paused or slewing
inline int cooling_sound_request = 0;  // the view has come back inside

// Copies of named variables that the 3D cockpit keeps, for the panel state.
inline int comm1_onoff = 0;
inline int comm2_onoff = 0;
inline int tms_on = 0;

inline const TcasTarget* tcas_traffic = nullptr;  // records 1 to tcas_traffic_count
inline int tcas_traffic_count = 0;
inline int tcas_ptr = 0;  // 1 once tcas_traffic is bound

inline double lowest_total_fuel = 0;  // lb: the reserves, which fsv.total_fuel() lowers to the fuel on board

inline double last_flap_handle_pos = 0;  // 0 to 16384, at the last flap event

// Written by SetDateFromDayOfYear().
inline int date_year = 0;
inline int date_month = 0;
inline std::string date_month_name;
inline int date_day = 0;

}  // namespace corvane
