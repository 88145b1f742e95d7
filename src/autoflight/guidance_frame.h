// The guidance housekeeping that the systems model runs between its own steps.
#pragma once

namespace corvane {

// Phase 0, in this order.
// After the alternator sync: classic attitude steering, thrust prediction, GPS-nav mode, route lost without power.
void update_guidance_inputs();
// After the exterior sound level: V2, take-off mode, controls lock, altitude alert, classic flight-director holds.
void update_guidance_modes();
// After the gear and brake lamps: beam capture, altitude window, classic mode annunciators and landing bugs.
void update_guidance_capture();
// After the call-out phase.
void set_initial_speed_bugs();

// Phases 0 and 8.
void publish_lnav_readouts();
// Phases 0, 5, 10 and 15, after the runway-exit lights.
void capture_approach_beams();
// Every frame, among the count-downs; it acts on phase 0.
void count_down_throttle_relock();

}  // namespace corvane
