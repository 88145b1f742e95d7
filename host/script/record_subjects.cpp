// Subjects that look at what was recorded since the last mark: key events, FSUIPC writes and sounds.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "base/text.h"
#include "host/events.h"
#include "host/failure.h"
#include "host/fsuipc.h"
#include "host/root.h"
#include "host/script/subject.h"
#include "host/simconnect.h"
#include "host/sound.h"
#include "host/world.h"

namespace corvane::host {
namespace {

// Turns the words of a script condition into a Subject: a function that gives a number, sometimes
// one that gives a text, and one that gives evidence. The table at the end maps keywords to
// readers. A reader consumes its words at once, but the functions it returns look at the global
// records when called, so they also see entries added later. Filters test one entry, and count_of,
// last_of and order_of make numbers from them. Subjects on records pass through about(), which
// needs recording to be on; those on playing buffers and devices do not.
constexpr size_t kMostShown = 60;

// Held as std::function so that filters with different captures fit in one vector, as read_order
// needs.
template <typename Entry>
using Filter = std::function<bool(const Entry&)>;

// A value of zero is left out: 5 gives "NAME=5", 0 just "NAME". summary() tallies by this text, so
// events that differ only in tick share a row.
std::string describe(const SentEvent& sent) {
    return key_event_name(sent.event) + (sent.value ? format("=%d", sent.value) : "");
}
// std::to_string picks its overload by the type of the value, which a fixed format specifier would
// have to match. The size is not shown, so writes that differ only in size look alike.
std::string describe(const OffsetWrite& write) { return format("0x%04X=", write.offset) + std::to_string(write.value); }
// Without a slash, rfind gives npos and npos + 1 wraps to 0, which keeps the whole name.
std::string describe(const PlayedSound& sound) { return sound.file.substr(sound.file.rfind('/') + 1); }
std::string describe(const StoppedSound& sound) { return sound.file.substr(sound.file.rfind('/') + 1); }
std::string describe(const TransmittedEvent& sent) { return format("%u=%u", sent.client_event, sent.data); }

template <typename Entry>
std::string listing(const std::vector<Entry>& record) {
    // There is no limit here, because this also serves as the text of a subject; evidence goes
    // through summary() instead.
    std::string list;
    for (const Entry& entry : record) list.append(list.empty() ? "" : " ").append(describe(entry));
    return list;
}

// Some events come in every frame, so a long record is given as a tally, in the order of first appearance.
template <typename Entry>
std::string summary(const std::vector<Entry>& record) {
    if (record.size() <= kMostShown) return listing(record);
    std::vector<std::pair<std::string, int>> tally;
    for (const Entry& entry : record) {
        const std::string text = describe(entry);
        // A linear search over at most kMostShown rows; a map would lose the order of first
        // appearance.
        const auto found = std::ranges::find_if(tally, [&](const auto& row) { return row.first == text; });
        if (found != tally.end()) {
            ++found->second;
        } else if (tally.size() < kMostShown) {
            // Once the tally is full, new texts are dropped while those that have a row are still
            // counted.
            tally.emplace_back(text, 1);
        }
    }
    std::string list;
    for (const auto& [text, count] : tally) list += text + (count > 1 ? format(" (%d times) ", count) : " ");
    // The dots mean that the tally is full, so some texts may have been left out.
    return tally.size() < kMostShown ? std::string(trim(list)) : list + "...";
}

template <typename Entry>
Subject about(const std::vector<Entry>& record, std::function<double()> number) {
    // Checked while the condition is read, not each time the number is asked for.
    if (!world.recording) throw Failure("recording is off");
    // The record is captured by reference, so it must outlive the subject. Callers pass the global
    // vectors; a local one would dangle.
    return {.number = std::move(number), .evidence = [&] { return "recorded: [" + summary(record) + "]"; }};
}

template <typename Entry>
Subject count_of(const std::vector<Entry>& record, Filter<Entry> filter) {
    return about(record, [&record, filter] { return std::ranges::count_if(record, filter); });
}

// Searches from the back, so values 3 and then 7 give 7. With no match the result is NaN, which is
// neither equal to, below nor above any number, so it cannot pass for a recorded 0.
template <typename Entry, typename Field>
Subject last_of(const std::vector<Entry>& record, Filter<Entry> filter, Field Entry::*field) {
    return about(record, [&record, filter, field] {
        const auto found = std::find_if(record.rbegin(), record.rend(), filter);
        return found == record.rend() ? std::nan("") : static_cast<double>((*found).*field);
    });
}

template <typename Entry>
Subject whole(const std::vector<Entry>& record) {
    Subject subject = about(record, [&] { return record.size(); });
    subject.text = [&] { return listing(record); };
    return subject;
}

template <typename Entry>
std::vector<Filter<Entry>> read_order(Words& words, Filter<Entry> (*read_filter)(Words&)) {
    std::vector<Filter<Entry>> filters;
    // At least one filter is read, so an order is never empty; "A then B then C" gives three.
    do filters.push_back(read_filter(words));
    while (words.take("then"));
    return filters;
}

// The entries come in this order, with any others between them.
template <typename Entry>
bool in_order(const std::vector<Entry>& record, const std::vector<Filter<Entry>>& filters) {
    size_t matched = 0;
    // An entry can satisfy only the filter that is waiting. For "A then A" and the record A B A,
    // matched goes 1, 1, 2. Taking the earliest match leaves the most entries for the remaining
    // filters. The bounds test must come first, or filters would be read past its end after the
    // last match.
    for (const Entry& entry : record) matched += matched < filters.size() && filters[matched](entry);
    return matched == filters.size();
}

template <typename Entry>
Subject order_of(const std::vector<Entry>& record, Words& words, Filter<Entry> (*read_filter)(Words&)) {
    // The capture runs read_order right away, so the words are consumed now and only the
    // comparison waits. The number is 1 or 0.
    return about(record, [&record, filters = read_order(words, read_filter)] { return in_order(record, filters); });
}

// "KEYWORD 12" or "KEYWORD 12 +- 1"; without the keyword, every number matches.
std::function<bool(double)> read_match(Words& words, std::string_view keyword) {
    if (!words.take(keyword)) return [](double) { return true; };
    const double wanted = words.number(keyword);
    const double tolerance = words.take("+-") ? words.number("tolerance") : 0;
    // Both ends are included: "12 +- 1" takes 11 to 13. With tolerance 0 only the exact number
    // matches.
    return [=](double number) { return std::abs(number - wanted) <= tolerance; };
}

Filter<SentEvent> read_event_filter(Words& words) {
    const KeyEvent event = words.key_event();
    // The event is read in the statement before, because words must be taken in the order of the
    // script.
    return [event, matches = read_match(words, "value")](const SentEvent& sent) {
        return sent.event == event && matches(sent.value);
    };
}

Subject events(Words& words) {
    std::vector<KeyEvent> ignored;
    while (words.take("except")) ignored.push_back(words.key_event());
    // Works on a fresh copy at each call, so the shared record stays whole for other subjects.
    const auto others = [ignored] {
        std::vector<SentEvent> list = sent_events;
        std::erase_if(list, [&](const SentEvent& sent) { return std::ranges::count(ignored, sent.event); });
        return list;
    };
    // The evidence from about() lists the full record, ignored events included; number and text
    // leave them out.
    Subject subject = about(sent_events, [others] { return others().size(); });
    subject.text = [others] { return listing(others()); };
    return subject;
}

Filter<OffsetWrite> read_write_filter(Words& words) {
    const uint32_t offset = words.integer("offset");
    // Declarators are initialised from left to right, so "value" has to come before "size" in the
    // script.
    const auto value_matches = read_match(words, "value"), size_matches = read_match(words, "size");
    return [=](const OffsetWrite& write) {
        return write.offset == offset && value_matches(write.value) && size_matches(write.size);
    };
}

// A key event or an FSUIPC write.
struct Happening {
    // Exactly one of the two pointers is set. They point into the global records, so a list of
    // these is built for immediate use and not kept.
    const SentEvent* event;
    const OffsetWrite* write;
};

std::string describe(const Happening& happening) {
    return happening.event ? describe(*happening.event) : "fsuipc " + describe(*happening.write);
}

// Both records, in the order of their entries.
std::vector<Happening> happenings() {
    std::vector<Happening> merged;
    auto write = offset_writes.begin();
    for (const SentEvent& event : sent_events) {
        // A merge that relies on each record being in ascending order already. Events 1 and 4 with
        // writes 2, 3 and 5 give 1 2 3 4 5.
        for (; write != offset_writes.end() && write->order < event.order; ++write) {
            merged.push_back({nullptr, &*write});
        }
        merged.push_back({&event, nullptr});
    }
    // Writes after the last event, or all of them if there was no event.
    for (; write != offset_writes.end(); ++write) merged.push_back({nullptr, &*write});
    return merged;
}

Filter<Happening> read_happening_filter(Words& words) {
    // Must be tried first, or the word would be read as the name of a key event.
    if (words.take("fsuipc")) {
        return [matches = read_write_filter(words)](const Happening& entry) {
            return entry.write && matches(*entry.write);
        };
    }
    return
        [matches = read_event_filter(words)](const Happening& entry) { return entry.event && matches(*entry.event); };
}

// Key events, and FSUIPC writes among them.
Subject event_order(Words& words) {
    Subject subject = about(
        sent_events, [filters = read_order(words, read_happening_filter)] { return in_order(happenings(), filters); });
    // Replaces the evidence from about(), which would show the key events without the writes among
    // them.
    subject.evidence = [] { return "recorded: [" + summary(happenings()) + "]"; };
    return subject;
}

// The end of a path, which some file of the root must have: a misspelt name would never be played.
std::string read_sound_name(Words& words) {
    require_linux("played sounds");
    const std::string name = words.text("sound");
    // The slash makes the name match whole path parts: "click.wav" fits "a/click.wav" but not
    // "a/doubleclick.wav".
    std::string ending = "/" + plain_sound_path(name);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(in_root(""))) {
        if (plain_sound_path(entry.path().string()).ends_with(ending)) return ending;
    }
    throw Failure("unknown sound " + name);
}

// The added slash lets a file without any folder match too, since the ending begins with one.
bool is_sound(const std::string& file, const std::string& ending) { return ("/" + file).ends_with(ending); }

Filter<PlayedSound> read_sound_filter(Words& words) {
    const std::string name = read_sound_name(words);
    const bool looped = words.take("looped"), once = !looped && words.take("once");
    return [=, volume_matches = read_match(words, "volume")](const PlayedSound& sound) {
        // The conditional picks the word that would rule this sound out: "once" for a looping
        // sound, "looped" for another. With neither word given, both kinds pass.
        return is_sound(sound.file, name) && !(sound.looping ? once : looped) && volume_matches(sound.volume);
    };
}

Subject stopped(Words& words) {
    // The entry type is spelt out because it cannot be deduced from a lambda passed as a Filter.
    return count_of<StoppedSound>(stopped_sounds, [name = read_sound_name(words)](const StoppedSound& sound) {
        return is_sound(sound.file, name);
    });
}

std::string audible_sounds() {
    std::string list = "playing:";
    for (const DeviceBuffer& buffer : sound_buffers) {
        if (!buffer.playing()) continue;
        list += format(" %s (%d%s)", buffer.file.substr(buffer.file.rfind('/') + 1).c_str(), buffer.volume,
                       buffer.looping ? ", looping" : "");
    }
    return list;
}

// Of the newest buffer that plays the file; `silent` when none does.
Subject audible(Words& words, double (*read)(const DeviceBuffer&), double silent) {
    // Looks at the buffers at the time of the call and needs no recording.
    const auto number = [=, name = read_sound_name(words)] {
        const auto found = std::find_if(sound_buffers.rbegin(), sound_buffers.rend(), [&](const DeviceBuffer& buffer) {
            return buffer.playing() && is_sound(buffer.file, name);
        });
        return found == sound_buffers.rend() ? silent : read(*found);
    };
    return {.number = number, .evidence = audible_sounds};
}

Subject playing(Words& words) {
    return audible(
        words, [](const DeviceBuffer&) { return 1.0; }, 0);
}

Subject looping(Words& words) {
    return audible(
        words, [](const DeviceBuffer& buffer) -> double { return buffer.looping; }, 0);
}

Subject volume(Words& words) {
    // NaN rather than 0 when silent, so that silence is not taken for a volume of 0.
    return audible(
        words, [](const DeviceBuffer& buffer) -> double { return buffer.volume; }, std::nan(""));
}

Subject sounds(Words&) {
    require_linux("played sounds");
    return whole(played_sounds);
}

Subject device_figure(double (*read)()) {
    require_linux("sound devices");
    return {.number = read, .evidence = audible_sounds};
}

// In general the singular keywords take a filter, while "events", "sounds", "fsuipc_writes" and
// "transmitted" stand for a whole record and also have a text.
constexpr SubjectKind kSubjects[] = {
    {"event", [](Words& words) { return count_of(sent_events, read_event_filter(words)); }},
    {"event_value", [](Words& words) { return last_of(sent_events, read_event_filter(words), &SentEvent::value); }},
    {"event_tick", [](Words& words) { return last_of(sent_events, read_event_filter(words), &SentEvent::tick); }},
    {"event_order", event_order},
    {"events", events},
    {"fsuipc", [](Words& words) { return count_of(offset_writes, read_write_filter(words)); }},
    {"fsuipc_value",
     [](Words& words) { return last_of(offset_writes, read_write_filter(words), &OffsetWrite::value); }},
    {"fsuipc_order", [](Words& words) { return order_of(offset_writes, words, read_write_filter); }},
    {"fsuipc_writes", [](Words&) { return whole(offset_writes); }},
    {"transmitted", [](Words&) { return whole(transmitted_events); }},
    {"sound", [](Words& words) { return count_of(played_sounds, read_sound_filter(words)); }},
    {"sound_tick", [](Words& words) { return last_of(played_sounds, read_sound_filter(words), &PlayedSound::tick); }},
    {"sound_volume",
     [](Words& words) { return last_of(played_sounds, read_sound_filter(words), &PlayedSound::volume); }},
    {"sound_order", [](Words& words) { return order_of(played_sounds, words, read_sound_filter); }},
    {"sounds", sounds},
    {"stopped", stopped},
    {"playing", playing},
    {"looping", looping},
    {"volume", volume},
    {"sound_devices", [](Words&) { return device_figure([]() -> double { return open_sound_devices; }); }},
    {"sound_buffers", [](Words&) { return device_figure([]() -> double { return sound_buffers.size(); }); }},
};

}  // namespace

std::span<const SubjectKind> record_subjects() { return kSubjects; }

}  // namespace corvane::host
