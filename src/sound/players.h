// The players and steps that only the sequencer calls.
#pragma once

#include "sound/sound.h"

namespace corvane {

void take_3d_cockpit_sound_request();
void play_panel_sound();
void play_chime();
void update_gear_drag_sound();

void play_gpu_sound(SoundPhase phase);
void update_gpu_sound();
void update_apu_sound();

// Each speaks when it has cause, and then sets its hold.
void play_gpws_sound();
void play_altitude_callout();
void play_crew_callouts();

// Lets each height be called again once the aircraft has climbed away from it, or has landed.
void rearm_altitude_callouts();

}  // namespace corvane
