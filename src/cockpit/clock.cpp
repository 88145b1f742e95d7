// The clock: UTC, or the elapsed time that the executive counts.
#include "base/text.h"
#include "cockpit/control.h"
#include "cockpit/instrument_state.h"
#include "fms/samples.h"
#include "link/gauges.h"
#include "link/sim_vars.h"

namespace corvane {
namespace {

// Both text windows read this one setting, so hours, minutes and seconds change source together.
int clock_display_mode = 0;  // 0 UTC, 1 elapsed time

double write_time(Element& window) {
    const int hours = clock_display_mode ? chrono_hours : to_int(fsv.zulu_hour());
    const int minutes = clock_display_mode ? chrono_minutes : to_int(fsv.zulu_minute());
    // Both parts are padded to two digits: 7 hours and 5 minutes read 07:05.
    set_text(window, format("%02d:%02d", hours, minutes));
    return hours;
}

double write_seconds(Element& window) {
    const int seconds = clock_display_mode ? chrono_seconds : to_int(fsv.lsecond());
    set_text(window, format("%02d", seconds));
    return seconds;
}

// A click moves the switch through run, hold and reset, in the order listed here.
void turn_chrono_switch(int click) {
    const bool moved = turn_dial(chrono_state, click, {kChronoRun, kChronoHold, kChronoReset});
    // The elapsed time is cleared on arriving at reset, not again when a click leaves the switch
    // there.
    if (moved && chrono_state == kChronoReset) chrono_hours = chrono_minutes = chrono_seconds = 0;
}

void serve(GaugeHeader& gauge, GaugeService service) {
    if (service != GaugeService::PreUpdate) return;
    // Refreshes the shared altitude reading, which the clock itself does not display.
    indicated_altitude = fsv.altitude_indicated();
    // The range test relies on reset being the lowest of the three values and hold the highest.
    // With the switch outside that range, the show rules are not applied.
    if (chrono_state >= kChronoReset && chrono_state <= kChronoHold) apply_show_rules(gauge);
}

}  // namespace

GaugeDef clock_gauge() {
    using namespace element;
    // The three switch images and the click area share kChronoSwitch, and the image whose position
    // matches chrono_state is the one shown.
    constexpr Box kFace{0, 0, 185, 160}, kChronoSwitch{135, 117, 26, 26};
    return {
        .name = "CLOCK",
        .width_mm = 313,
        .size = {kFace.width, kFace.height},
        .elements =
            {
                image("background", kFace),
                filler(),
                filler(),
                string("time", {32, 28, 121, 36}, 6, write_time),
                filler(),
                string("seconds", {68, 72, 50, 32}, 2, write_seconds),
                filler(),
                filler(),
                image("chrono_run", kChronoSwitch, at_position(chrono_state, kChronoRun)),
                image("chrono_hold", kChronoSwitch, at_position(chrono_state, kChronoHold)),
                image("chrono_reset", kChronoSwitch, at_position(chrono_state, kChronoReset)),
            },
        .areas =
            {
                area::control("display_mode", {24, 117, 26, 26}, [](int) { toggle_position(clock_display_mode); }),
                area::control("chrono_switch", kChronoSwitch, turn_chrono_switch),
            },
        .callback = serve,
    };
}

}  // namespace corvane
