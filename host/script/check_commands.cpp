// Commands that let time pass, check and report.
#include <cstdio>

#include "base/text.h"
#include "host/aircraft.h"
#include "host/events.h"
#include "host/failure.h"
#include "host/fsuipc.h"
#include "host/script/script.h"
#include "host/simconnect.h"
#include "host/sound.h"
#include "host/world.h"

namespace corvane::host {
namespace {

// Lets simulated time pass for a script, tests conditions on the way and prints results. The
// commands read what they need from the line, then step the host through advance, which runs one
// frame at a time and retests the script's watches after it. A condition that stops holding, or a
// goal not reached in time, throws Failure; a missed budget only adds to a count, and the script
// goes on. The mark command empties the shared event, write and sound logs and the frame timings,
// so later readings start from that point.
void print_line(const std::string& text) {
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

// Hours are not wrapped. 3725 seconds give 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, shown
// as 1:02:05.
std::string clock_text() {
    const int seconds = static_cast<int>(world.tick / aircraft::kTicksPerSecond);
    return format("%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void check_still_holds(const Condition& condition) {
    if (!condition.holds())
        throw Failure("at " + clock_text() + " no longer " + condition.source + condition.findings());
}

// The optional tail of run and until. It is read to the end of the line before the first frame
// runs.
std::optional<Condition> read_holding(Words& words) {
    std::optional<Condition> holding;
    if (words.take("holding")) holding = read_condition(words);
    words.finish();
    return holding;
}

void advance_holding(const std::optional<Condition>& holding) {
    advance(1);
    if (holding) check_still_holds(*holding);
}

// The condition is tested after each frame and not before the first, so a duration of no frames
// passes whatever the condition says.
void run(Words& words) {
    const int64_t frames = read_duration(words);
    const std::optional<Condition> holding = read_holding(words);
    for (int64_t frame = 0; frame < frames; ++frame) advance_holding(holding);
}

void until(Words& words) {
    const size_t start = words.position();
    const Condition goal = read_condition(words);
    words.require("within");
    const int64_t limit = read_duration(words);
    // Captured before holding is read, so that the message names the goal and its limit but not
    // the condition that had to hold meanwhile.
    const std::string wanted = words.since(start);
    const std::optional<Condition> holding = read_holding(words);
    // The goal is tested before any frame and again after the last. With a limit of 3 it is tested
    // after 0, 1, 2 and 3 frames, and the failure comes without a fourth.
    for (int64_t frame = 0; !goal.holds(); ++frame) {
        if (frame == limit) throw Failure("expected " + wanted + goal.findings());
        advance_holding(holding);
    }
}

void expect(Words& words) {
    const Condition condition = read_condition(words);
    words.finish();
    if (!condition.holds()) throw Failure("expected " + condition.source + condition.findings());
}

void budget(Words& words) {
    const std::string label = words.text("label");
    const Subject figure = read_value(words);
    const bool is_ceiling = words.either("<=", ">=");
    const Subject bound = read_value(words);
    if (!figure.number || !bound.number) throw Failure("a budget needs numbers");
    const double measured = figure.number(), limit = bound.number();
    const bool met = is_ceiling ? measured <= limit : measured >= limit;
    // A measure that is NaN meets neither comparison, so it counts as missed.
    script.missed_budgets += !met;
    print_line(format("%-60s %10.3f  budget %s %g  %s", label.c_str(), measured, is_ceiling ? "<=" : ">=", limit,
                      met ? "ok" : "MISSED"));
}

void print(Words& words) {
    const Condition condition = read_condition(words, true);
    // Each finding starts with a line break and two blanks, and the first three characters are cut
    // here. Literals are not noted as subjects, so a line with nothing else prints nothing.
    if (!condition.subjects.empty()) print_line(mid(condition.findings(), 3));
}

void say(Words& words) {
    std::string text = clock_text();
    while (!words.done()) {
        const Subject value = read_value(words);
        text += " " + (value.number ? number_text(value.number()) : value.text());
    }
    print_line(text);
}

void let(Words& words) {
    const std::string name = words.text("name");
    words.require("=");
    const Subject value = read_value(words);
    // The value is fixed now and not read again later. Seventeen significant digits bring a double
    // back exactly, and a text is stored as a quoted word so that it can't be taken for a number
    // or a keyword.
    script.names[name] = !value.number ? Word{value.text(), true} : Word{format("%.17g", value.number())};
}

void mark(Words&) {
    sent_events.clear();
    offset_writes.clear();
    played_sounds.clear();
    stopped_sounds.clear();
    transmitted_events.clear();
    panel.frame_time = {};
    for (Instance& instance : panel.instances) instance.frame_time = instance.redraw_time = {};
    script.mark_tick = world.tick;
    script.since_mark = {};
}

constexpr Command kCommands[] = {
    {"run", run},
    {"until", until},
    {"expect", expect},
    {"watch", [](Words& words) { script.watches.push_back(read_condition(words)); }},
    {"unwatch", [](Words&) { script.watches.clear(); }},
    {"budget", budget},
    {"print", print},
    {"say", say},
    {"let", let},
    {"mark", mark},
    {"measure", [](Words& words) { instance_named(words.text("gauge")).timed = true; }},
    {"recording", [](Words& words) { world.recording = words.either("on", "off"); }},
};

}  // namespace

// Frames run singly so that a watch that fails for just one frame in the middle of a long run is
// still noticed.
void advance(int64_t frames) {
    for (; frames > 0; --frames) {
        run_frames(1);
        for (const Condition& watch : script.watches) check_still_holds(watch);
    }
}

std::span<const Command> check_commands() { return kCommands; }

}  // namespace corvane::host
