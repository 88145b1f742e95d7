// The APU and the ground power unit: start-up, running loop and shut-down, muffled while the cockpit is closed.
#include "link/config.h"
#include "link/state.h"
#include "platform/host.h"
#include "sound/playback.h"
#include "sound/players.h"
#include "sound/sound.h"

namespace corvane {
namespace {

// 0 is the third state: no loop, and none to bring back.
constexpr int kLoopPlaying = 1, kLoopSuspended = 2;

struct Recording {
    SoundBuffer& buffer;
    const char* file;
};

// The references bind to the shared variables of sound/state.h, so requests made elsewhere are
// seen here directly. Only applied_volume_state belongs to the unit itself.
struct PowerUnit {
    Recording startup, running, shutdown;
    int &start_request, &shutdown_request;
    int &startup_playing, &loop_state;
    int& volume_state;
    int applied_volume_state = 0;  // what the buffers have; the systems model writes volume_state too
};

// The initialisers have to keep the order in which the members are declared.
PowerUnit apu{
    .startup = {g_pDSBufferApuStartup, "Lanric APU Startup"},
    .running = {g_pDSBufferApuRunning, "Lanric APU Running"},
    .shutdown = {g_pDSBufferApuShutdown, "Lanric APU Shutdown"},
    .start_request = apu_start_request,
    .shutdown_request = apu_shutdown_request,
    .startup_playing = apu_startup_playing,
    .loop_state = sound_playing_apu_running,
    .volume_state = apu_volume_state,
};

PowerUnit gpu{
    .startup = {g_pDSBufferGpuStartup, "Lanric GPU Startup"},
    .running = {g_pDSBufferGpuIdle, "Lanric GPU Idle"},
    .shutdown = {g_pDSBufferGpuShut, "Lanric GPU Shut"},
    .start_request = gpu_start_request,
    .shutdown_request = gpu_shutdown_request,
    .startup_playing = gpu_startup_playing,
    .loop_state = gpu_idle_playing,
    .volume_state = gpu_volume_state,
};

// Tells the units apart by address, so the ground power unit writes nothing to the log.
void log_if_apu(const PowerUnit& unit, const char* line) {
    if (&unit == &apu && LogFlightData == 1) log_file.write(line);
}

// Gives all three buffers the volume of the unit's state, and returns it.
int apply_volume(PowerUnit& unit) {
    // The states are themselves percentages: 40 gives -1800 hundredths of a decibel and 80 gives
    // -600. Any value other than quiet counts as loud.
    const int percent = unit.volume_state == kVolumeStateQuiet ? kVolumeStateQuiet : kVolumeStateLoud;
    const int volume = volume_of(apu_gpu_sound_level, percent);
    for (const Recording* sound : {&unit.startup, &unit.running, &unit.shutdown}) sound->buffer.set_volume(volume);
    unit.applied_volume_state = unit.volume_state;
    // Returned because a buffer that is loaded only afterwards has missed the loop above;
    // play_cached() sets its volume then.
    return volume;
}

// A file that cannot be loaded counts as a sound of no length, so that the sequence goes on without it.
void play_phase(PowerUnit& unit, SoundPhase phase) {
    const int volume = apply_volume(unit);
    switch (phase) {
        case SoundPhase::Startup:
            play_cached(unit.startup.buffer, unit.startup.file, volume, Repeat::Once);
            // Set even when nothing could be played. run_sequence() then finds the buffer silent
            // and goes straight on to the loop.
            unit.startup_playing = 1;
            unit.start_request = 0;
            break;
        case SoundPhase::Running:
            play_cached(unit.running.buffer, unit.running.file, volume, Repeat::Looping);
            unit.loop_state = kLoopPlaying;
            break;
        case SoundPhase::Shutdown:
            play_cached(unit.shutdown.buffer, unit.shutdown.file, volume, Repeat::Once);
            unit.shutdown_request = 0;
            break;
    }
}

using Player = void (*)(SoundPhase);

// Compares the whole status, so one that carries any further flag does not match.
bool plays_once(const Recording& sound) { return sound.buffer.status() == kSoundPlaying; }

void start(PowerUnit& unit, Player play) {
    if (unit.shutdown.buffer.playing()) {
        unit.shutdown.buffer.stop();
        // Starting cuts off a shut-down that is still sounding. A request left standing would end
        // the new start-up later in the same frame.
        unit.shutdown_request = 0;
    }
    if (plays_once(unit.running)) {
        unit.start_request = 0;
        return;
    }
    log_if_apu(unit, "play_apu_sound(1)\n");
    play(SoundPhase::Startup);
}

// A suspended loop is silent, but must not come back either.
void shut_down(PowerUnit& unit, Player play) {
    unit.startup.buffer.stop();
    if (unit.running.buffer.playing()) {
        log_if_apu(unit, "g_pDSBufferApuRunning->Stop();\n");
        unit.running.buffer.stop();
    }
    // If startup_playing stayed set, the stopped start-up buffer would look finished, and the next
    // frame would begin the loop.
    unit.startup_playing = unit.loop_state = 0;
    play(SoundPhase::Shutdown);
}

void follow_windows(PowerUnit& unit) {
    const std::optional<int> state = exterior_volume_state();
    // No clear reading: the present volume stays.
    if (!state) return;
    unit.volume_state = *state;
    // Compared with what the buffers really have, and applied only on a change, not in every
    // frame.
    if (unit.volume_state != unit.applied_volume_state) apply_volume(unit);
}

// The order lets one frame carry a unit through several steps. `play` is the unit's public player
// and not play_phase(), because each adds something: logging for the APU, a fresh start-up buffer
// for the ground unit. The volume follows the windows only during start-up and loop; a shut-down
// keeps the one it began with.
void run_sequence(PowerUnit& unit, Player play) {
    if (unit.start_request) start(unit, play);
    if (unit.startup_playing && !plays_once(unit.startup)) {
        unit.startup_playing = 0;
        play(SoundPhase::Running);
    }
    if (unit.shutdown_request) shut_down(unit, play);
    if (unit.startup_playing || unit.loop_state == kLoopPlaying) follow_windows(unit);
}

void suspend_apu_loop_while_host_is_away() {
    if (sound_playing_apu_running == kLoopPlaying && sim_active == 0 && g_pDSBufferApuRunning.playing()) {
        g_pDSBufferApuRunning.stop();
        // Kept apart from 0, so that the loop can return after an interruption but not after
        // shut_down() has ended it. Playing it again sets the state back to 1.
        sound_playing_apu_running = kLoopSuspended;
    }
    if (sound_playing_apu_running == kLoopSuspended && outside_cockpit == 0) play_apu_sound(SoundPhase::Running);
}

}  // namespace

std::optional<int> exterior_volume_state() {
    const double first_officer = read_named_var("kv_fo_window"), captain = read_named_var("kv_cpt_window");
    if (first_officer > 0 || captain > 0 || view_mode > 2) return kVolumeStateLoud;
    // Both windows must read exactly 0. A reading of -1 beside 0 gives no state, while -1 beside
    // an open window has already counted as loud.
    if (first_officer == 0 && captain == 0) return kVolumeStateQuiet;
    return std::nullopt;
}

void play_apu_sound(SoundPhase phase) {
    play_phase(apu, phase);
    if (phase == SoundPhase::Running) log_if_apu(apu, "Play==2  /   sound_playing_apu_running=1\n");
}

void play_gpu_sound(SoundPhase phase) {
    // Empties the slot, so the start-up recording is loaded anew each time.
    if (phase == SoundPhase::Startup) g_pDSBufferGpuStartup.release();
    play_phase(gpu, phase);
}

void update_gpu_sound() { run_sequence(gpu, play_gpu_sound); }

void update_apu_sound() {
    run_sequence(apu, play_apu_sound);
    suspend_apu_loop_while_host_is_away();
}

}  // namespace corvane
