// Subjects that read the present state: variables, the aircraft, files, modules and the host's own figures.
#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "host/aircraft.h"
#include "host/failure.h"
#include "host/geo.h"
#include "host/panel.h"
#include "host/root.h"
#include "host/script/script.h"
#include "host/script/subject.h"
#include "host/simconnect.h"
#include "host/variables.h"
#include "host/world.h"
#include "tcas/target.h"

namespace corvane::host {
namespace {

// AddressSanitizer keeps what an unloaded module held, so that the resident memory says nothing of leaks there.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Caps only what the evidence of `file` quotes; the text that a comparison sees is the whole file.
constexpr int kLongestEvidence = 2000;

// The name is looked up once, while the line is read, so an unknown one fails there. The closure
// keeps the variable's address and reads the value afresh on each call, so the variable must stay
// where it is in memory for as long as the Subject is used.
Subject variable(Words& words) {
    return {[variable = &read_variable_name(words)] { return variable->value; }};
}

Subject registered(Words& words) {
    return {[variable = &read_variable_name(words)] { return variable->registered; }};
}

Subject registered_count(Words&) {
    return {[] { return std::ranges::count(named_variables(), true, &NamedVariable::registered); }};
}

// Keeps the name, not the address: the look-up is repeated on each call, so the answer follows
// what is published at that moment.
Subject published(Words& words) {
    return {[name = words.text("variable")] { return published_address(name.c_str()) != nullptr; }};
}

// Takes four bytes at the address as a signed integer. The other branch is a double, so the result
// is one as well, which holds any int32_t exactly; with nothing published it is NaN.
Subject published_integer(Words& words) {
    return {[name = words.text("variable")] {
        const auto* address = static_cast<const int32_t*>(published_address(name.c_str()));
        return address ? *address : std::nan("");
    }};
}

// A row fills in one of the two readers and leaves the other null. tcas_target looks at `text`
// first, so that null decides whether the subject has a text or a number.
struct TargetField {
    std::string_view name;
    double (*number)(const TcasTarget&);
    std::string TcasTarget::*text;
};

constexpr TargetField kTargetFields[] = {
    {"id", nullptr, &TcasTarget::atc_id},
    {"model", nullptr, &TcasTarget::atc_model},
    {"lat", [](const TcasTarget& target) { return target.latitude; }},
    {"lon", [](const TcasTarget& target) { return target.longitude; }},
    {"alt", [](const TcasTarget& target) { return target.altitude; }},
    {"heading", [](const TcasTarget& target) { return target.heading; }},
    {"speed", [](const TcasTarget& target) { return target.ground_speed; }},
    {"vs", [](const TcasTarget& target) { return target.vertical_speed; }},
    {"threat", [](const TcasTarget& target) -> double { return target.threat_level; }},
};

// Record `index` (from 1) of those that the TCAS module publishes; null when it has no such record now.
const TcasTarget* published_target(int index) {
    const auto* targets = static_cast<const TcasTarget*>(published_address(kTcasTargetsVariable));
    const auto* count = static_cast<const int32_t*>(published_address(kTcasTargetCountVariable));
    // Slot 0 is never handed out. With a count of 3 and enough slots, 1 to 3 give a record while 0
    // and 4 give null; a count beyond the table is cut to its last slot. The null tests come first
    // because *count is read after them.
    return targets && count && index >= 1 && index <= std::min(*count, kTcasTargetSlots - 1) ? &targets[index]
                                                                                             : nullptr;
}

// Counts up until published_target returns null, which it does at the latest past the last slot.
// With no records the list is just "records:".
std::string published_targets() {
    std::string list = "records:";
    for (int index = 1; const TcasTarget* target = published_target(index); ++index) {
        list +=
            format(" %d %s alt %.0f threat %d;", index, target->atc_id.c_str(), target->altitude, target->threat_level);
    }
    return list;
}

// The field name is checked while the line is read, the record number is not: a record may come
// and go, so its absence shows as NaN or an empty text when the subject is evaluated.
Subject tcas_target(Words& words) {
    const int index = read_integer(words, "record");
    const std::string name = words.text("field");
    const TargetField* field = std::ranges::find(kTargetFields, name, &TargetField::name);
    if (field == std::end(kTargetFields)) throw Failure("a TCAS record has no field " + name);
    Subject subject{.evidence = published_targets};
    if (field->text) {
        // The copied `field` points into a constant table, so it stays valid after this function
        // returns. In the expression below, -> binds tighter than ->*, so field->text is fetched
        // first and then applied to the target.
        subject.text = [=] {
            const TcasTarget* target = published_target(index);
            return target ? target->*field->text : "";
        };
    } else {
        subject.number = [=] {
            const TcasTarget* target = published_target(index);
            return target ? field->number(*target) : std::nan("");
        };
    }
    return subject;
}

// The name is tested once here; the closure dereferences the result without a test, and so relies
// on a known state staying known.
Subject aircraft_state(Words& words) {
    const std::string name = words.text("state name");
    if (!aircraft::state(name)) throw Failure("unknown state " + name);
    return {[name] { return *aircraft::state(name); }};
}

// Starts from a record in which just the token is filled in and lets the aircraft complete it.
// token_number and token_word each take their own member of the value, so the script has to choose
// the one that suits the token.
ModuleVar token_record(Token token) {
    ModuleVar record{.token = token};
    aircraft::read_token(record);
    return record;
}

Subject token_number(Words& words) {
    return {[token = words.token()] { return token_record(token).value.number; }};
}

Subject token_word(Words& words) {
    return {[token = words.token()] { return token_record(token).value.word; }};
}

Subject calculator(Words& words) {
    const std::string code = words.text("calculator code");
    // A trial run without outputs, so that code which cannot be evaluated fails on its own line
    // and not later inside a comparison.
    if (!evaluate(code.c_str(), nullptr, nullptr, nullptr)) throw Failure("cannot evaluate " + code);
    // The unit decides the kind of subject. Code that ends in ", String)" contains "string)" once
    // in lower case and gives a text; code with ", feet)" gives a number.
    if (contains(to_lower(code), "string)")) {
        return {.text = [code] {
            const char* text = "";
            evaluate(code.c_str(), nullptr, nullptr, &text);
            return std::string(text);
        }};
    }
    return {[code] {
        // The result of evaluate is not looked at here, so a run that writes nothing reads as 0,
        // not as NaN.
        double number = 0;
        evaluate(code.c_str(), &number, nullptr, nullptr);
        return number;
    }};
}

Subject offset(Words& words) {
    const uint32_t address = words.integer("offset");
    // `value` below has four bytes, so the size must not go beyond 4; a size of 0 or less becomes
    // 1.
    const size_t size = std::clamp(words.integer("size"), 1, 4);
    return {[=] {
        // Bytes that a short read leaves alone must be zero. On a little-endian machine the two
        // bytes 34 12 (hex) give 0x1234, which is 4660. The value is unsigned: two bytes of FF
        // read as 65535, not -1.
        uint32_t value = 0;
        aircraft::read_offset(address, {reinterpret_cast<uint8_t*>(&value), size});
        return value;
    }};
}

// The last number of a subject is a single one (see read_number).
Position read_position(Words& words) { return {read_number(words, "latitude"), words.number("longitude")}; }

// The far point is worked out once, when the line is read; the own position is asked for at each
// evaluation, so the distance changes as the aircraft moves.
Subject distance(Words& words) {
    return {[to = read_position(words)] { return distance_nm(own_position(), to); }};
}

Subject bearing(Words& words) {
    return {[to = read_position(words)] { return true_bearing(own_position(), to); }};
}

Subject cross_track(Words& words) {
    // Braced initialisers run from left to right, and `from` is complete before `to` starts, so
    // the four numbers are taken in the order in which they are written. Only the last of them is
    // a single number, since it ends the subject.
    const Position from{read_number(words, "latitude"), read_number(words, "longitude")}, to = read_position(words);
    return {[=] { return cross_track_nm(own_position(), from, to); }};
}

// With LF line ends; empty when there is no such file.
std::string text_of_file(const std::string& path) {
    // The path is resolved and the file read on each call, so a condition notices a file that a
    // module writes later.
    std::string text = read_file(in_root(path)).value_or("");
    // Drops every carriage return, also one that stands alone within a line.
    std::erase(text, '\r');
    return text;
}

// The number after the first line that starts with the key: "stpos=" is not the end of "toc_stpos=".
double number_after_key(const std::string& text, const std::string& key) {
    // The first match wins. For the key "stpos=", the lines "toc_stpos=5" and "stpos=7" give 7;
    // without a match the result is NaN.
    for (const std::string_view line : split(text, '\n')) {
        if (line.starts_with(key)) return parse_double(line.substr(key.size()));
    }
    return std::nan("");
}

// Keeps the carriage returns that text_of_file removes, for scripts that check the exact contents.
std::string bytes_of_file(const std::string& path) { return read_file(in_root(path)).value_or(""); }

// Whether it exists; as a text, what `contents` gives of it.
Subject file(Words& words, std::string (*contents)(const std::string&)) {
    const std::string path = words.text("file");
    // Number, text and evidence, in the order of Subject's members. An empty file and a missing
    // one have the same text, so only the number tells them apart: 1 against 0.
    return {[path] { return read_file(in_root(path)).has_value(); }, [=] { return contents(path); },
            [=] { return "it holds " + quoted_text(left(contents(path), kLongestEvidence)); }};
}

// The piece is fixed when the line is read, while the file is read and counted anew on each
// evaluation.
Subject file_lines(Words& words) {
    const std::string path = words.text("file");
    const std::string piece = words.take("with") ? words.text("text") : "";
    return {[=] {
        const std::string text = text_of_file(path);
        return std::ranges::count_if(tokens(text, "\n"), [&](std::string_view line) { return contains(line, piece); });
    }};
}

Subject file_number(Words& words) {
    const std::string path = words.text("file");
    const std::string key = words.text("text before the number");
    return {[=] { return number_after_key(text_of_file(path), key); }};
}

// Empty when there is none.
std::string first_difference(const std::string& first, const std::string& second,
                             const std::vector<std::string>& ignored) {
    const std::string texts[] = {text_of_file(first), text_of_file(second)};
    // Tested before the comparison, because two missing files would otherwise both read as empty
    // and count as the same. When both are empty the first is named.
    if (texts[0].empty() || texts[1].empty()) return (texts[0].empty() ? first : second) + " is missing or empty";
    std::vector<std::string_view> lines[] = {split(texts[0], '\n'), split(texts[1], '\n')};
    for (auto& list : lines) {
        // Ignored lines are taken out of both lists before they are compared, so the files may
        // also differ in how many such lines they have and where.
        std::erase_if(list, [&](std::string_view line) {
            return std::ranges::any_of(ignored, [&](const std::string& start) { return line.starts_with(start); });
        });
        // Gives the shorter list something to differ with. For the lines a, b against a, b, c the
        // mismatch is "(end of file)" against "c"; without the marker it would stop at the end of
        // the shorter list and be taken for equality.
        list.push_back("(end of file)");
    }
    // `a` and `b` lead to views into `texts`, which has to live until the message is built.
    const auto [a, b] = std::ranges::mismatch(lines[0], lines[1]);
    if (a == lines[0].end() || b == lines[1].end()) return "";
    return quoted_text(*a) + " against " + quoted_text(*b);
}

Subject same_files(Words& words) {
    const std::string first = words.text("file"), second = words.text("second file");
    std::vector<std::string> ignored;
    // Only quoted words belong to the list, so the first unquoted one ends it and is left for
    // whoever reads on.
    if (words.take("except")) {
        while (words.peek().quoted) ignored.push_back(words.text("text"));
    }
    // One closure serves both members: the files are the same when it returns an empty text, and
    // otherwise that text is the evidence. Each call reads both files again.
    const auto difference = [=] { return first_difference(first, second, ignored); };
    return {.number = [=] { return difference().empty(); }, .evidence = difference};
}

Subject window_visible(Words& words) {
    // The window is found once and its address kept; only `visible` is read at each evaluation.
    return {[window = &window_named(words.text("window"))] { return window->visible; }};
}

// Count and names are taken when the line is read and kept by value, so the subject goes on
// showing the gauges of that moment. A module that is not loaded then is a failure, not a count of
// 0.
Subject module_gauges(Words& words) {
    const std::string name = words.text("module");
    const auto module = std::ranges::find(panel.modules, name, &LoadedModule::name);
    if (module == panel.modules.end()) throw Failure("module " + name + " is not loaded");
    std::string list;
    for (const GaugeHeader* gauge : module->gauges()) list.append(list.empty() ? "" : " ").append(gauge->name);
    return {[count = module->gauges().size()] { return count; }, [list] { return list; }, [list] { return list; }};
}

std::string joined(const std::vector<std::string>& texts) {
    std::string list;
    for (const std::string& text : texts) list.append(list.empty() ? "" : " ").append(text);
    return list;
}

// The captures refer to the caller's vector itself, so additions to it show at the next
// evaluation. It must outlive the Subject: pass a list that stays, not a temporary.
Subject list_of(const std::vector<std::string>& texts) {
    return {[&] { return texts.size(); }, [&] { return joined(texts); }, [&] { return joined(texts); }};
}

// Makes a reader out of a function that needs no words. The function is a template argument, which
// gives each figure a plain function pointer for kSubjects; it runs at each evaluation.
template <auto kRead>
Subject figure(Words&) {
    return {kRead};
}

// Converts before dividing, or a part of a second would be lost.
double seconds(int64_t ticks) { return static_cast<double>(ticks) / aircraft::kTicksPerSecond; }

// "elapsed", "real_ms" and "speedup" count from the script's mark, "tick" and "time" from the
// world's own zero. "speedup" is simulated seconds per real one: 10 s flown in 2000 ms give 1000 *
// 10 / 2000 = 5.
constexpr SubjectKind kSubjects[] = {
    {"var", variable},
    {"registered", registered},
    {"registered_count", registered_count},
    {"published", published},
    {"published_int", published_integer},
    {"tcas_target", tcas_target},
    {"state", aircraft_state},
    {"token", token_number},
    {"token_word", token_word},
    {"calc", calculator},
    {"offset", offset},
    {"distance", distance},
    {"bearing", bearing},
    {"cross_track", cross_track},
    {"file", [](Words& words) { return file(words, text_of_file); }},
    {"file_bytes", [](Words& words) { return file(words, bytes_of_file); }},
    {"lines", file_lines},
    {"number_in", file_number},
    {"same", same_files},
    {"window", window_visible},
    {"gauges", module_gauges},
    {"missing_gauges", [](Words&) { return list_of(panel.missing); }},
    {"faults", [](Words&) { return list_of(world.faults); }},
    {"simconnect_clients", figure<simconnect_client_count>},
    {"tick", figure<[] { return world.tick; }>},
    {"time", figure<[] { return seconds(world.tick); }>},
    {"elapsed", figure<[] { return seconds(world.tick - script.mark_tick); }>},
    {"real_ms", figure<[] { return script.since_mark.milliseconds(); }>},
    {"speedup",
     figure<[] { return 1000 * seconds(world.tick - script.mark_tick) / script.since_mark.milliseconds(); }>},
    {"frame_mean_ms", figure<[] { return panel.frame_time.mean(); }>},
    {"frame_max_ms", figure<[] { return panel.frame_time.longest; }>},
    {"load_ms", figure<[] { return panel.load_ms; }>},
    {"memory_mb", figure<os::resident_megabytes>},
    {"sanitized", figure<[] { return kSanitized; }>},
};

}  // namespace

// Does not create what it cannot find, so a misspelt name fails instead of reading as a new
// variable. The result refers to the variable itself, and `set var` writes through it.
NamedVariable& read_variable_name(Words& words) {
    const std::string name = words.text("variable");
    NamedVariable* found = find_named(name);
    if (!found) {
        throw Failure("unknown variable " + name + "; \"create var " + name +
                      "\" makes one that no module has used yet");
    }
    return *found;
}

std::span<const SubjectKind> state_subjects() { return kSubjects; }

}  // namespace corvane::host
