// Commands that set the scene: variables, the aircraft, files, traffic and failures.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "base/text.h"
#include "host/aircraft.h"
#include "host/failure.h"
#include "host/root.h"
#include "host/script/script.h"
#include "host/simconnect.h"
#include "host/traffic.h"
#include "host/world.h"

namespace corvane::host {
namespace {

constexpr std::string_view kConfigFile = "Tessivar/KV317.cfg";

// The member pointer lets set_failure switch any service with one assignment; a new service needs
// just a row in the table below.
struct FailureSwitch {
    std::string_view name;
    bool FailureSwitches::*failing;
};

constexpr FailureSwitch kFailureSwitches[] = {
    {"fsuipc", &FailureSwitches::fsuipc},
    {"fsuipc_open", &FailureSwitches::fsuipc_open},
    {"fsuipc_process", &FailureSwitches::fsuipc_process},
    {"sound", &FailureSwitches::sound},
    {"sound_device", &FailureSwitches::sound_device},
    {"sound_buffer", &FailureSwitches::sound_buffer},
    {"simconnect", &FailureSwitches::simconnect},
    {"simconnect_open", &FailureSwitches::simconnect_open},
    {"traffic", &FailureSwitches::traffic},
    {"traffic_interface", &FailureSwitches::traffic_interface},
    {"gps", &FailureSwitches::gps},
};

// A pitch given on the line is set again at its end, so that a vs on the same line, which sets the pitch that flies
// it, leaves the pitch as given.
void set_aircraft_state(Words& words) {
    std::optional<std::string> pitch;
    do {
        const std::string name = words.text("state name");
        // The sign is optional: "alt = 5000" and "alt 5000" mean the same.
        words.take("=");
        const std::string value = read_setting(words, "value");
        // States set earlier on the line stay set when a later one is refused.
        if (!aircraft::set_state(name, value)) throw Failure("cannot set the state " + name + " to " + value);
        if (name == "title") panel.keep_title = true;
        if (name == "pitch") pitch = value;
    } while (!words.done());
    // With several pitches on a line the last one counts.
    if (pitch) aircraft::set_state("pitch", *pitch);
}

void set(Words& words) {
    if (words.take("var")) {
        NamedVariable& variable = read_variable_name(words);
        words.take("=");
        variable.value = read_number(words, "value");
    } else if (words.take("token")) {
        // The word "token" introduces each further pair, as in: set token A 1 token B 2.
        do {
            const Token token = words.token();
            words.take("=");
            if (!aircraft::pin_token(token, read_number(words, "value"))) {
                throw Failure("the aircraft has no such token");
            }
        } while (words.take("token"));
    } else {
        // What is neither "var" nor "token" is taken as a state, so the word "state" may be left
        // out.
        words.take("state");
        set_aircraft_state(words);
    }
}

void release(Words& words) {
    words.require("token");
    if (!aircraft::release_token(words.token())) throw Failure("the aircraft has no such token");
}

void create(Words& words) {
    words.require("var");
    // Called for its effect alone: unlike find_named, which read_variable_name uses, it makes the
    // variable if there is none.
    look_up_named(words.text("variable").c_str());
}

void zero(Words& words) {
    words.require("vars");
    // Clears the values only; the variables and their `registered` marks stay.
    for (NamedVariable& variable : named_variables()) variable.value = 0;
}

// Each remaining word becomes a line, so a line with spaces has to be quoted: "a b" c gives the
// two lines a b and c. Without words the text is empty, and `write` then leaves an empty file.
std::string read_lines(Words& words) {
    std::string text;
    for (const std::string& line : words.rest()) text += line + "\r\n";
    return text;
}

void append_text(const std::string& real_path, const std::string& more) {
    const std::string text = read_file(real_path).value_or("");
    // Finishes an open last line first: "a" followed by "b" becomes two lines, not "ab". A file
    // that does not exist counts as empty and gets no blank line at its top.
    write_file(real_path, text + (text.empty() || text.ends_with('\n') ? "" : "\r\n") + more);
}

void write(Words& words) {
    const std::string path = in_root(words.text("file"));
    // "bytes" writes one text exactly as given, without a line end after it. The path is read in
    // the statement above, for it comes first on the line.
    write_file(path, words.take("bytes") ? words.text("bytes") : read_lines(words));
}

void append(Words& words) {
    const std::string path = in_root(words.text("file"));
    append_text(path, read_lines(words));
}

void configure(Words& words) {
    do {
        // Taken in a statement of its own, because the operands of + have no fixed order of
        // evaluation and the value could otherwise be read before the key. Each pair is added at
        // the end of the file; earlier lines with the same key stay.
        const std::string key = words.text("key");
        append_text(in_root(kConfigFile), key + "=" + read_setting(words, "value") + "\r\n");
    } while (!words.done());
}

void replace(Words& words) {
    const std::string name = words.text("file"), old_text = words.text("old text"), new_text = words.text("new text");
    std::string text = read_file(in_root(name)).value_or("");
    // Only the first occurrence is replaced. A missing file reads as empty, so it normally ends in
    // the same message as a text that is not found.
    const size_t position = text.find(old_text);
    if (position == std::string::npos) throw Failure(name + " does not contain " + quoted_text(old_text));
    write_file(in_root(name), text.replace(position, old_text.size(), new_text));
}

void remove(Words& words) {
    const std::string name = words.text("file");
    // A name made up of dots and slashes alone, such as "." or "..", would stand for the root
    // itself or the folder above it, and remove_tree would take that. It leaves no tokens and is
    // refused as missing.
    const std::string path = tokens(name, "./\\").empty() ? "" : in_root(name);
    // symlink_status looks at a link and not at its target, so a link that leads nowhere still
    // counts as present and can be removed.
    if (path.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path))) {
        throw Failure("there is no file " + name);
    }
    remove_tree(path);
}

void install(Words& words) {
    // Read before the call below, since the order in which arguments are evaluated is not fixed
    // and source and target could change places. Here the source lies beside the script; for
    // `copy` both are in the root.
    const std::string source = beside_script(words.text("source"));
    copy_tree(source, in_root(words.text("target")));
}

void copy(Words& words) {
    const std::string source = in_root(words.text("source"));
    copy_tree(source, in_root(words.text("target")));
}

// Under the name that the script gives, whatever the case of the file in the root.
void keep(Words& words) {
    const std::string name = words.text("file");
    const std::vector<std::string_view> parts = tokens(name, "/\\");
    if (parts.empty()) throw Failure("there is no file " + name);
    // Only the last part of the path is used: "logs/a.txt" is kept as "a.txt". Files of the same
    // name from different folders therefore share one place in the output folder.
    copy_tree(in_root(name), script.out_folder + "/" + std::string(parts.back()));
}

void set_app_data(Words& words) {
    world.app_data_folder = in_root(words.text("folder"));
    std::filesystem::create_directories(world.app_data_folder);
}

void set_failure(Words& words, bool failing) {
    const std::string name = words.text("service");
    const auto found = std::ranges::find(kFailureSwitches, name, &FailureSwitch::name);
    if (found == std::end(kFailureSwitches)) throw Failure("unknown service " + name);
    // Comes after the look-up, so a misspelt service fails on every platform and is not skipped.
    // It holds for "mend" as well as for "fail".
    if (name.starts_with("sound")) require_linux("sound devices");
    world.failing.*found->failing = failing;
}

void allow(Words& words) {
    words.require("faults");
    world.faults_allowed = true;
}

void set_system_event(Words& words) {
    // Binds a reference to one of the two globals, so the assignment below changes that global
    // itself.
    uint32_t& value = words.either("sound", "view") ? system_sound : system_view;
    value = read_integer(words, "value");
}

// Reads one property with its values; set_traffic calls it until the line is used up. The own
// aircraft is asked for at each call, so "relative", "above" and "reciprocal" are fixed against
// its state at that moment and do not follow it later.
void change_other_aircraft(Words& words, OtherAircraft& other) {
    const OtherAircraft own = own_aircraft();
    const std::string key = words.text("property");
    // Just the properties that move the aircraft to another place or height mark it so; heading,
    // speed and vertical speed leave the mark alone.
    if (key == "at" || key == "bearing" || key == "relative" || key == "alt" || key == "above") {
        other.just_placed = true;
    }
    if (key == "at") {
        other.position = {read_number(words, "latitude"), read_number(words, "longitude")};
    } else if (key == "bearing" || key == "relative") {
        // The sum is not brought back below 360: 20 relative to an own heading of 350 is handed on
        // as 370.
        const double bearing = read_number(words, "bearing") + (key == "relative" ? own.heading : 0);
        words.require("range");
        other.position = displaced(own.position, bearing, read_number(words, "range"));
    } else if (key == "alt" || key == "above") {
        // A negative figure places it below: "above -500" at an own altitude of 10000 gives 9500.
        other.altitude = read_number(words, "altitude") + (key == "above" ? own.altitude : 0);
    } else if (key == "heading") {
        // fmod keeps the opposite heading below 360: from 270 it is 450 and so 90.
        other.heading = words.take("reciprocal") ? std::fmod(own.heading + 180, 360) : read_number(words, "heading");
    } else if (key == "speed") {
        other.speed = read_number(words, "speed");
    } else if (key == "vs") {
        other.vertical_speed = read_number(words, "vertical speed");
    } else if (key == "model") {
        other.model = words.text("model");
    } else if (key == "engine") {
        other.engine_running = words.either("on", "off");
    } else if (key == "failing") {
        other.failing_property = words.text("property");
    } else {
        throw Failure("unknown traffic property " + key);
    }
}

// The keywords are tried before the identifier, so an aircraft called "clear" or "order" has to be
// quoted, since quoted words match no keyword.
void set_traffic(Words& words) {
    if (words.take("clear")) return traffic.others.clear();
    if (words.take("order")) {
        traffic.nearest_first = words.either("nearest", "added");
        return;
    }
    if (words.next_is("special") || words.next_is("empty")) {
        // First the word chooses which flag is meant, then on or off gives its value; the
        // reference carries the choice to the next line.
        bool& flag = words.either("special", "empty") ? traffic.special_mode : traffic.lists_nothing;
        flag = words.either("on", "off");
        return;
    }
    const bool removing = words.take("remove");
    const std::string id = words.text("identifier");
    auto other = std::ranges::find(traffic.others, id, &OtherAircraft::id);
    if (other == traffic.others.end()) {
        if (removing) throw Failure("unknown aircraft " + id);
        // A new identifier adds an aircraft at the own position and altitude, to be changed by the
        // properties that follow. The iterator has to be taken from insert, because the old one
        // stood for the end and may no longer be valid.
        other = traffic.others.insert(other, {id, own_position(), own_aircraft().altitude});
    }
    if (removing) traffic.others.erase(other);
    while (!removing && !words.done()) change_other_aircraft(words, *other);
}

constexpr Command kCommands[] = {
    {"set", set},
    {"release", release},
    {"create", create},
    {"zero", zero},
    {"write", write},
    {"append", append},
    {"config", configure},
    {"replace", replace},
    {"remove", remove},
    {"mkdir", [](Words& words) { std::filesystem::create_directories(in_root(words.text("folder"))); }},
    {"install", install},
    {"copy", copy},
    {"keep", keep},
    {"appdata", set_app_data},
    {"fail", [](Words& words) { set_failure(words, true); }},
    {"mend", [](Words& words) { set_failure(words, false); }},
    {"allow", allow},
    {"system", set_system_event},
    {"traffic", set_traffic},
};

}  // namespace

std::span<const Command> world_commands() { return kCommands; }

}  // namespace corvane::host
