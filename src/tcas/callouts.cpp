// The spoken advisories. Each is given once in a conflict, whether or not its file could be played.
#include "platform/files.h"
#include "sound/wav.h"
#include "tcas/state.h"
#include "tcas/tcas.h"

namespace corvane {
namespace {

// Plays the spoken advisories that the TCAS cycle asks for, one current buffer at a time, with
// unfinished ones set aside. A call-out is spoken when its announced flag is clear, and then sets
// that flag. The resolution flags are shared with tcas_select_resolution, which words its advice
// by what has been said, and they are cleared together when the conflict ends. Volume follows the
// pause, sound and view states, and begins muted.
constexpr int kAudible = 0, kMuted = -5000;  // hundredths of a decibel
constexpr uint32_t kVirtualCockpitView = 2;

bool tcas_ta_announced = false;
int tcas_callout_volume = kMuted;
SoundBuffer tcas_callout_buffer;
std::vector<SoundBuffer> earlier_callouts;  // kept until they have been said to the end

SoundBuffer tcas_load_wav(const std::string& path) { return LoadWav(tcas_sound_device, path); }

void play_callout(const char* file) {
    earlier_callouts.push_back(std::move(tcas_callout_buffer));
    // Nothing else shortens this list before release_callouts, so finished buffers are dropped at
    // each new call-out.
    std::erase_if(earlier_callouts, [](const SoundBuffer& buffer) { return !buffer.playing(); });

    tcas_callout_buffer = tcas_load_wav(current_directory() + "\\Tessivar\\Sounds\\KV317\\TCAS\\" + file);
    tcas_callout_buffer.rewind();
    tcas_callout_buffer.play();
    // update_callout_volume acts on changes alone, so a new buffer must be given the present
    // volume here.
    tcas_callout_buffer.set_volume(tcas_callout_volume);
}

void announce(bool& announced, const char* file) {
    if (!announced) play_callout(file);
    announced = true;
}

}  // namespace

void call_out_traffic() {
    // At 600 ft or below the flag is not cleared either, so a traffic call-out already given stays
    // marked as given.
    if (!(tcas_own_radio_height() > 600)) return;
    if (tcas_level == kTrafficAdvisory) announce(tcas_ta_announced, "Traffic Traffic.wav");
    if (tcas_level == kNoThreat) tcas_ta_announced = false;
}

void call_out_resolution() {
    switch (tcas_ra_kind) {
        case Resolution::MonitorVerticalSpeed: announce(tcas_monitor_vs_announced, "Monitor Vertical Speed.wav"); break;
        case Resolution::LevelOff: announce(tcas_level_off_announced, "Level Off Level Off.wav"); break;
        case Resolution::Climb: announce(tcas_climb_announced, "Climb Climb.wav"); break;
        case Resolution::Descend:
            // At 1200 ft or below the flag stays clear, so the call can still come once the height
            // is greater.
            if (tcas_own_radio_height() > 1200) announce(tcas_descend_announced, "Descend Descend.wav");
            break;
        case Resolution::None: break;
    }
}

void call_out_clear_of_conflict() {
    // A set flag is the sign that a resolution was announced; without one there is no conflict to
    // declare over.
    if (!tcas_monitor_vs_announced && !tcas_level_off_announced && !tcas_climb_announced && !tcas_descend_announced)
        return;
    tcas_monitor_vs_announced = tcas_level_off_announced = tcas_climb_announced = tcas_descend_announced = false;
    play_callout("Clear of Conflict.wav");
}

void update_callout_volume() {
    const bool muted = tcas_paused == 1 || tcas_sound_on == 0 || tcas_view != kVirtualCockpitView;
    const int volume = muted ? kMuted : kAudible;
    if (volume == tcas_callout_volume) return;
    tcas_callout_volume = volume;
    tcas_callout_buffer.set_volume(volume);
}

void release_callouts() {
    earlier_callouts.clear();
    tcas_callout_buffer.release();
}

}  // namespace corvane
