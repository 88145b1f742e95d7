// The position rules of the cockpit's controls and the show rules common to its panels.
#include "cockpit/control.h"

#include <algorithm>

#include "cockpit/state.h"
#include "platform/host.h"

namespace corvane {

// Steps control positions, publishes them and builds the predicates that decide whether a gauge
// element is shown. The turning functions alter just the integer passed to them; a caller that
// wants the named variable and the sound must move first and publish afterwards, as toggle_control
// does. The show rules hold a reference to a position or lamp, or the bare pointer to a variable's
// name, so these must outlive the gauge that uses the rule.
void toggle_position(int& position) { position = position == 0 ? 1 : 0; }

void turn_rotary(int& position, int click, int first, int last) {
    if (position < first || position > last) return;
    if (click == kLeftClick) position = position == last ? first : position + 1;
    if (click == kRightClick) position = position == first ? last : position - 1;
}

void turn_bounded(int& position, int click, int lowest, int highest) {
    if (click == kLeftClick) position = std::clamp(position - 1, lowest, highest);
    if (click == kRightClick) position = std::clamp(position + 1, lowest, highest);
}

bool turn_dial(int& position, int click, std::initializer_list<int> dial) {
    const int* at = std::find(dial.begin(), dial.end(), position);
    if (at == dial.end()) return false;
    if (click == kLeftClick && at != dial.begin()) position = at[-1];
    if (click == kRightClick && at + 1 != dial.end()) position = at[1];
    // The pointer still refers to the old value in the list, so the comparison tells whether a
    // step was made. With the dial {3, 1, 0} at 0, a right click finds no next entry, position
    // stays 0 and the result is false.
    return position != *at;
}

void align_host(int position, double host_state, KeyEvent toggle) {
    if ((position != 0) != (host_state != 0)) send_key_event(toggle);
}

void publish_control(const char* name, double position, PanelSoundCode sound) {
    write_named_var(name, position);
    pending_panel_sound = sound;
}

void toggle_control(const char* name, int& position, PanelSoundCode sound) {
    toggle_position(position);
    publish_control(name, position, sound);
}

ShowRule at_position(const int& position, int value) {
    return [&position, value] { return position == value; };
}

ShowRule powered_lamp(const int& lamp) {
    return [&lamp] { return emer_dc_powered && lamp == 1; };
}

ShowRule backlit_by(const char* lighting_variable) {
    return [lighting_variable] { return emer_dc_powered && read_named_var(lighting_variable) != 0; };
}

std::function<void(GaugeHeader&, GaugeService)> show_rules_on(GaugeService service) {
    return [service](GaugeHeader& gauge, GaugeService called) {
        if (called == service) apply_show_rules(gauge);
    };
}

}  // namespace corvane
