// The parts of the executive's run that have files of their own. Only the executive calls them.
#pragma once

#include "fms/samples.h"

namespace corvane {

template <typename... Phases>
bool on_phase(Phases... phases) {
    return ((global_flash_ctr == phases) || ...);
}

// Legs are sequenced, and thrust hold hands over, only above this.
inline constexpr double kGuidanceFloorFt = 400;
inline bool above_guidance_floor() { return ra_ft_sampled > kGuidanceFloorFt; }

// sampling.cpp
void SampleAirData();
void SampleAircraftState();
void SampleRadios();

// lateral_guidance.cpp; all but GuideHolds need an active leg
void DetectFixPassed();
void UpdateSequencingDistance();
void NoteFixReached();
void GuideHolds();
void SequenceLegs();
void MeasureActiveLeg();
void SteerLnav();

// vertical_guidance.cpp
void AllowForMissedTopOfDescent();
void RenewVnavTarget();
void DetectTopOfClimbAndDescent();
void GuideVnavSpeed();
void PauseOrSlowSimulation();

// autoflight_supervision.cpp
void SuperviseThrustHold();
void SuperviseEngagement();
void SuperviseFlightDirector();
void SuperviseAutopilotModes();
void CaptureArmedAltitude();

// The radio panel's and the GNS-XLS's own steps, which stay beside their panel and their unit.
// Publishes the host's two courses and clears nav_obs_sync_pending.
void sync_nav_obs();
// Once per host tick: counts the held power key and the self test of the GNS-XLS, and acts when either runs out.
void StepGnsxlsPower();

}  // namespace corvane
