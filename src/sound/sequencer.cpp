// The sound sequencer: each frame it gives every player its turn.
#include "cockpit/lamp_state.h"
#include "link/config.h"
#include "link/state.h"
#include "sound/players.h"

namespace corvane {
namespace {

void run_count_downs() {
    for (int* hold : {&gpws_hold, &alt_callout_hold, &crew_callout_hold}) {
        if (*hold > 0) --*hold;
    }
    // Acts once, on the step from 1 to 0, and replaces any chime code then waiting.
    if (chime_timer > 0 && --chime_timer == 0) chime_code = ChimeCode::Sign;
}

bool audible(int heard_outside) { return outside_cockpit == 0 || heard_outside == 1; }

void run_players() {
    if (outside_cockpit == 0 && chime_code != ChimeCode::None && PlayWarningSounds == 1) play_chime();
    // The two voices have separate holds and buffers, so a height and a warning can begin in the
    // same frame.
    if (PlayGpwsSounds == 1) {
        if (audible(PlayAltCalloutsOutsideCockpit) && alt_callout_hold == 0) play_altitude_callout();
        if (audible(PlayGPWSOutsideCockpit) && gpws_hold == 0 && annun_s_app == 0) play_gpws_sound();
    }
    if (audible(PlayKVPASOutsideCockpit) && crew_callout_hold == 0) play_crew_callouts();
    const bool pending = pending_panel_sound != PanelSoundCode::None || pending_flap_sound != PanelSoundCode::None;
    if (pending && PlayEventSounds == 1) play_panel_sound();
}

}  // namespace

// The holds run down before the players are asked, and the heights are rearmed before a call is
// chosen. With PlayCockpitSounds off, both still go on, as do the power units and the gear drag;
// only the voices, chimes and panel sounds stop.
void UpdateSounds() {
    take_3d_cockpit_sound_request();
    run_count_downs();
    rearm_altitude_callouts();
    if (PlayCockpitSounds == 1) run_players();
    update_gpu_sound();
    update_apu_sound();
    update_gear_drag_sound();
}

}  // namespace corvane
