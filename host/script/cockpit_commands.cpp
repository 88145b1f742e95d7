// Commands that load the panel and work it.
#include <algorithm>
#include <filesystem>

#include "base/text.h"
#include "host/aircraft.h"
#include "host/events.h"
#include "host/failure.h"
#include "host/mouse.h"
#include "host/schematic.h"
#include "host/script/script.h"

namespace corvane::host {
namespace {

// At its usual rate a unit draws on two frames of three. It acts in one redraw and shows the result in a later one.
constexpr int kFramesAfterCharacter = 2, kFramesAfterKey = 6;
// Used by hold, which sends a repeat after every second frame.
constexpr int kFramesBetweenRepeats = 2;
// Counted in frames by click_in_3d, as two seconds' worth of ticks.
constexpr int kLongestClickRequest = 2 * aircraft::kTicksPerSecond;

// Characters whose key has a longer name on the gauge. Both signs share one key; a character that
// isn't listed is its own key name.
constexpr std::pair<char, std::string_view> kCharacterKeys[] = {
    {'.', "DOT"}, {'/', "SLASH"}, {' ', "SP"}, {'-', "PLUSMINUS"}, {'+', "PLUSMINUS"}, {'#', "HASH"}, {'*', "STAR"}};

Instance& read_gauge(Words& words) { return instance_named(words.text("gauge")); }

// The watches go first because their conditions can hold pointers to instances and elements of the
// panel.
void unload(Words&) {
    script.watches.clear();
    unload_panel();
}

void load(Words& words) {
    std::vector<std::string> names = {words.text("panel")};
    while (!words.done()) names.push_back(words.text("panel"));
    load_panel(names);
}

void reload(Words& words) {
    // Tested before unloading, so that a refused reload leaves the watches in place.
    if (panel.config_names.empty()) throw Failure("no panel has been loaded");
    unload(words);
    load_panel(panel.config_names);
}

// Works from either state: a panel that is already disconnected is just connected.
void reconnect(Words&) {
    if (panel.connected) disconnect_panel();
    connect_panel();
}

void service(Words& words) {
    Instance& instance = read_gauge(words);
    serve(instance, GaugeService{read_integer(words, "service")});
}

void show_window(Words& words) {
    Window& window = window_named(words.text("window"));
    window.visible = words.either("show", "hide");
}

// Where a mouse command acts, and with which button.
struct Target {
    const Instance* instance;
    Point point;
    uint32_t button;
};

// Reads one of two forms: a gauge with "at" and a point, or a gauge with a named area in which
// point_in picks the point. In both the button comes last, and left is the default.
Target read_target(Words& words) {
    const Instance& instance = read_gauge(words);
    const auto read_button = [&] { return words.take("right") ? kMouseRight : kMouseLeft; };
    // Braced initialisers are evaluated from left to right, so x, y and the button are taken in
    // the order in which they stand on the line.
    if (words.take("at")) return {&instance, {read_integer(words, "x"), read_integer(words, "y")}, read_button()};
    const ClickArea area = area_named(instance, words.text("area"));
    // Read before the point is chosen, since point_in needs the button as well as the area.
    const uint32_t button = read_button();
    return {&instance, point_in(instance, area, button), button};
}

// Without a number the answer is 1. A number must be followed by "times", as in "3 times".
int read_times(Words& words) {
    if (!words.next_is_number()) return 1;
    const int times = read_integer(words, "count");
    words.require("times");
    return times;
}

void click_command(Words& words) {
    const Target target = read_target(words);
    // Frames run between clicks but not after the last one: three clicks take two frames. A count
    // of zero or less clicks nothing.
    for (int times = read_times(words); times > 0; --times) {
        click(*target.instance, target.point, target.button);
        if (times > 1) advance(1);
    }
}

void hold(Words& words) {
    const auto [instance, point, button] = read_target(words);
    words.require("for");
    const int64_t frames = read_duration(words);
    send_mouse(*instance, point, button);
    // Counting from 1 puts the first repeat two frames after the press. A hold of 5 frames repeats
    // after frames 2 and 4.
    for (int64_t frame = 1; frame <= frames; ++frame) {
        advance(1);
        if (frame % kFramesBetweenRepeats == 0) send_mouse(*instance, point, button, kMouseRepeat);
    }
    // Only the left button gets a release event here; for the right one the repeats simply end.
    if (button == kMouseLeft) send_mouse(*instance, point, kMouseLeftRelease);
}

// A single mouse event. With an area, a point is relative to it.
void mouse(Words& words) {
    constexpr std::pair<std::string_view, uint32_t> kFlags[] = {
        {"left", kMouseLeft}, {"right", kMouseRight}, {"drag", kMouseLeftDrag}, {"release", kMouseLeftRelease}};
    const std::string kind = words.text("mouse event");
    const auto found = std::ranges::find_if(kFlags, [&](const auto& row) { return row.first == kind; });
    if (found == std::end(kFlags)) throw Failure("unknown mouse event " + kind);
    const Instance& instance = read_gauge(words);
    Point point{};
    // When "at" follows the gauge directly, the point stays 0, 0 and the numbers added below are
    // coordinates on the gauge itself.
    if (!words.next_is("at")) {
        const ClickArea area = area_named(instance, words.text("area"));
        // With "at" still to come, the area's box gives the origin: a box at 100, 40 and "at 5 6"
        // make 105, 46. Without it point_in chooses the place, as for a click.
        point = words.next_is("at") ? Point{area.box.x, area.box.y} : point_in(instance, area, found->second);
    }
    if (words.take("at")) point = {point.x + read_integer(words, "x"), point.y + read_integer(words, "y")};
    send_mouse(instance, point, found->second);
}

// Puts a request into the control's variable and runs frames until something sets it back to zero.
void click_in_3d(Words& words) {
    const std::string name = words.text("control") + "_clicked";
    NamedVariable* request = find_named(name);
    if (!request) throw Failure("unknown variable " + name);
    // The word "right" asks for 2, a number is used as it stands, and a bare control name asks for
    // 1.
    request->value = words.take("right") ? 2 : words.next_is_number() ? read_number(words, "click") : 1;
    for (int frame = 0; request->value != 0; ++frame) {
        // The loop tests the variable before this limit, so a request taken in the very last frame
        // still succeeds.
        if (frame == kLongestClickRequest) throw Failure("nothing took the request in " + name);
        advance(1);
    }
}

// The key is the name of a click area. Frames run after the click so that the gauge can act on it
// before the next key arrives.
void press(const Instance& instance, std::string_view key, int frames) {
    click(instance, point_in(instance, area_named(instance, key), kMouseLeft), kMouseLeft);
    advance(frames);
}

void type(const Instance& instance, std::string_view text) {
    for (const char character : text) {
        std::string key(1, character);
        for (const auto& [sign, name] : kCharacterKeys) {
            if (sign == character) key = name;
        }
        press(instance, key, kFramesAfterCharacter);
        // A minus presses the shared sign key once, a plus presses it twice.
        if (character == '+') press(instance, key, kFramesAfterCharacter);
    }
    // The last character has already had 2 frames, so 4 more bring its wait to the 6 that a named
    // key gets.
    advance(kFramesAfterKey - kFramesAfterCharacter);
}

// A quoted word is typed character by character, while a bare word names one key. Both can be
// mixed on a line, and they act in the order written.
void keys(Words& words) {
    const Instance& instance = read_gauge(words);
    do {
        if (words.peek().quoted) {
            type(instance, words.text("text"));
        } else {
            press(instance, words.text("key"), kFramesAfterKey);
        }
    } while (!words.done());
}

void send(Words& words) {
    const KeyEvent event = words.key_event();
    post_key_event(event, words.done() ? 0 : read_integer(words, "value"), true);
    // Delivered at once, so the next command doesn't depend on a frame having run in between.
    deliver_key_events();
}

void picture(Words& words) {
    std::vector<Instance*> instances;
    std::string name;
    if (words.take("window")) {
        const Window& window = window_named(words.text("window"));
        name = window.name;
        for (Instance& instance : panel.instances) {
            if (instance.window == &window) instances.push_back(&instance);
        }
    } else {
        // Peeked before read_gauge takes the word, because the gauge's name is also the default
        // file name.
        name = words.peek().text;
        instances = {&read_gauge(words)};
        // Windows allows no colon in a file name. A name given on the line below is left as
        // written.
        std::ranges::replace(name, ':', '_');
    }
    // The word "scale" here starts the option, so it is not taken as a file name.
    if (!words.done() && !words.next_is("scale")) name = words.text("file");
    const double scale = words.take("scale") ? read_number(words, "scale") : 1;
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(scale >= 0.1 && scale <= 16)) throw Failure("the scale must be between 0.1 and 16");
    const std::filesystem::path path = script.out_folder + "/" + name + (name.ends_with(".png") ? "" : ".png");
    // The name may itself contain folders, so the parent of the whole path is created and not just
    // the output folder.
    std::filesystem::create_directories(path.parent_path());
    if (!os::write_png(path.string(), take_picture(instances, scale))) throw Failure("cannot write " + path.string());
}

constexpr Command kCommands[] = {
    {"load", load},
    {"unload", unload},
    {"reload", reload},
    {"connect", [](Words&) { connect_panel(); }},
    {"disconnect", [](Words&) { disconnect_panel(); }},
    {"reconnect", reconnect},
    {"service", service},
    {"window", show_window},
    {"click", click_command},
    {"hold", hold},
    {"mouse", mouse},
    {"click3d", click_in_3d},
    {"keys", keys},
    {"send", send},
    {"picture", picture},
    {"raster", [](Words& words) { set_rasterising(words.either("on", "off")); }},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Command> cockpit_commands() { return kCommands; }

}  // namespace corvane::host
