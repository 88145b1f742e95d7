// The options of Tessivar\KV317.cfg, each named as its key, and the variant of the aircraft that is loaded.
// Switches are 0 off, 1 on. Pages, handlers and the panel-state loader change some of them in flight.
#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// General
inline int simver = 9;                  // host generation: 9 keeps aircraft in Aircraft, 10 in SimObjects\Airplanes
inline std::string WeightUnit = "KGS";  // or "LBS"
inline int LogFlightData = 0;
inline int dynamic_lighting = 0;
inline int ShowPushBackTruck = 0;
inline int IrsAlignSecs = 10;         // s
inline int ExtPwrAvailWithApuOn = 0;  // no effect
inline int FmsAlwaysOn = 0;           // the flight-management units draw without essential AC power
inline int LdgCheckList = 0;          // named variable and panel-state key "ldg_checklist"

// Loading and saving
inline int LoadPanelStateonAcLoad = 1;
inline std::string PanelState;  // loaded when the last saved state fails
inline int SavePanelStateonFlightSave = 1;
inline int LoadFuelonAircraftLoad = 1;
inline int LoadFuelonFlightPlanLoad = 1;
inline int SetTakeoffTrimOnACLoad = 0;

// Take-off and landing entries, which EXEC copies to v1, vr, v2, vref, to_flaps and ldg_flaps
inline int V1 = 0, VR = 0, V2 = 0, VREF = 0;  // kt
inline int ToFlaps = 15, LdgFlaps = 33;       // deg
inline int AutoCalcToVSpeeds = 0;

// Pauses and simulation rate along the route; an "Arm" flag shows the switch on its VNAV page
inline int ArmPauseAtTod = 0, PauseAtTod = 0;
inline int Arm1xAtTod = 0, one_x_at_tod = 0;  // key "1xAtTod"
inline int ArmPauseAtDistFromDest = 0, PauseAtDistFromDest = 0;
inline int pause_dist_nm = 20;  // NM before the destination

// Vertical profile
inline double ClbAltRest = 10000, ClbSpdRest = 250;    // below this altitude (ft), this speed (kt)
inline double DescAltRest = 10000, DescSpdRest = 240;  // likewise
inline int TransAlt = 18000;                           // ft
inline double climb_fpa = 3.7, descent_fpa = 3.2;      // deg
inline int FmcDispDragReqMsg = 1;

// The configured speeds, to which a new route returns, and the targets in use
inline int climb_ias_default = 270, cruise_ias_default = 280, descent_ias_default = 280;  // kt
inline double climb_mach_default = 0.66, cruise_mach_default = 0.70, descent_mach_default = 0.70;
inline int climb_ias = 270, cruise_ias = 280, descent_ias = 280;  // kt
inline double climb_mach = 0.66, cruise_mach = 0.70, descent_mach = 0.70;
inline double climb_tas_ref = 260, descent_tas_ref = 250;  // kt true, at 15000 ft

// Autoflight
inline int ActLnavWoIntHdg = 0;       // LNAV may engage without an intercept heading
inline int DefaultVerticalSpeed = 0;  // ft/min
inline int SetHdgBugToAcHdgOnButtonPress = 0;
inline int FullThrottleLockThrustMode = 0;
inline int BankHoldInhibit = 0, PitchHoldInhibit = 0;
inline int IasHoldMinIasEngage = 140, IasHoldMaxIasEngage = 350;  // kt
inline int AutoLandApDiscSpd = 60;                                // kt
inline double app_pitch_max = 1.8, app_pitch_min = 1.2;           // deg
inline double app_flare_radio_height = 55;                        // ft
inline double app_thrust_idle_alt = 30;                           // ft

// Displays
inline int FlightDirectorType = 0;  // named variable "fd_style"
inline int DisplayLdgChkLst = 0;
inline int DisplayExtRwy = 0, ShowExtDestCtrlineRwyId = 0;
inline int DisplayDescentArc = 0;
inline int CRTDisplay = 1;
inline uint32_t EADISkyColor = 0xFF0055AF, EADIGndColor = 0xFF7B2E14, EADITapeColor = 0xFF4C4A4D;  // ARGB, as Color
inline std::string gnlu_display_font = "Tessivar317_gnlu";                                         // key "DisplayFont"
inline int EadiRefreshRate = 18, EhsiRefreshRate = 18, PedRefreshRate = 18, FmsRefreshRate = 12;   // per second
inline int TcasVertRange = 140;  // hundreds of ft; no effect

// The panel window that a click on the instrument toggles; 0 is the instrument's usual one
inline int AsiPopupIdent = 0, VsiPopupIdent = 0, RdmiPopupIdent = 0;
inline int EadiPopupIdent = 0, AltPopupIdent = 0, EhsiPopupIdent = 0;

// Sound
inline int PlayCockpitSounds = 1, PlayEventSounds = 1, PlayGpwsSounds = 1, PlayCoolingSounds = 1;
inline int PlayGearDragSounds = 1, PlayWarningSounds = 1, PlayTakeoffCalloutSounds = 1;
inline int PlaySpoilersSounds = 1;  // no effect
inline int PlayAnnouncements = 1;   // named variable "kv_cabin_announcements", panel-state key "play_announcements"
inline int PlayKVPASOutsideCockpit = 0, PlayGPWSOutsideCockpit = 0, PlayAltCalloutsOutsideCockpit = 0;
inline double KvPasSafetyDemoMinRwyDist = 0.56, KvPasFASeatedRwyDist = 0.28;  // NM; feet in the file
inline int AltCallApprMins = 1, AltCallMins = 1;
inline int AltCall10 = 1, AltCall20 = 1, AltCall30 = 1, AltCall40 = 1, AltCall50 = 1, AltCall60 = 1, AltCall100 = 1;
inline int AltCall200 = 1, AltCall300 = 1, AltCall400 = 1, AltCall500 = 1, AltCall1000 = 1, AltCall2500 = 1;

// From the header of the navaid file, for the IDENT page; empty without one
inline std::string navdata_cycle;         // "AIRAC 1901"
inline std::string navdata_active_dates;  // "DEC27JAN24/19"

// The variant
inline constexpr int kMaxVariantAttempts = 10;
inline std::string aircraft_title;  // lower case
inline int aircraft_identified = 0;
inline int variant_attempts = 0;
inline std::string aircraft_model_name;
inline std::string engine_type_name;
inline std::string pas_airline_code;  // sub-folder of the announcements; empty for the common ones

// Reads the options and the navaid header. What is missing keeps its default.
void ReadConfigFile();
inline int config_read = 0;  // 1 once that has run

// Sets `simver` to 10 when the root folder looks like that generation's.
void detect_sim_version();

// Looks `aircraft_title` up in the host's aircraft folders. 1 when it is one of the six variants, else 0.
int DetectAircraftVariant();

}  // namespace corvane
