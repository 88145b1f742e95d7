// Finds the host's generation, and which of the six variants it has loaded.
#include <algorithm>
#include <optional>

#include "base/key_value.h"
#include "base/text.h"
#include "link/config.h"
#include "link/state.h"
#include "platform/files.h"

namespace corvane {
namespace {

// Works out the host's generation from the names in its root folder, then finds the loaded
// aircraft by searching the Aircraft.cfg files for its title. detect_sim_version() has to run
// before DetectAircraftVariant(), because simver decides which folder is searched, and both need
// base_folder. The section found supplies the model, which sets the variant and engine names, and
// the parking code, which sets the airline for the announcements.
constexpr size_t kMaxAircraftFolders = 8000;
constexpr size_t kLongestAircraftLine = 500;

constexpr std::string_view kGeneration10Names[] = {
    "fsx.exe", "prepar3d.exe", "acontain.dll", "api.dll", "ace.exe", "simobjects", "Missions",
};

struct Variant {
    std::string_view model;
    std::string_view name;
};

// Two models can share a name, as Oskel200 and 317-200 do. The match must ignore case, since the
// model arrives in lower case.
constexpr Variant kVariants[] = {
    {"lx70", "LANRIC-LX70"},       {"lx85", "LANRIC-LX85"},       {"lx100", "LANRIC-LX100"},
    {"Oskel100", "OSKEL 317-100"}, {"Oskel200", "OSKEL 317-200"}, {"317-200", "OSKEL 317-200"},
    {"Oskel300", "OSKEL 317-300"}, {"317-300", "OSKEL 317-300"},
};

// One section of an Aircraft.cfg, in lower case. An entry may be there and empty, as "panel=" usually is.
struct AircraftSection {
    std::optional<std::string> title, sim, model, panel, parking_codes;
};

// Keys must be in lower case and without spaces here, because take_entry() brings the file's keys
// into that form before comparing.
constexpr std::pair<std::string_view, std::optional<std::string> AircraftSection::*> kSectionEntries[] = {
    {"title", &AircraftSection::title},
    {"sim", &AircraftSection::sim},
    {"model", &AircraftSection::model},
    {"panel", &AircraftSection::panel},
    {"atc_parking_codes", &AircraftSection::parking_codes},
};

// The title is compared with case, and the section's is in lower case, so aircraft_title must be
// too. An empty sim passes here, but DetectAircraftVariant() turns it down.
bool is_loaded_aircraft(const AircraftSection& section) {
    return section.title == aircraft_title && section.sim && section.panel;
}

// The test for "=" keeps an entry such as "title=Jet [blue]" from starting a new section.
bool is_section_header(std::string_view line) { return !contains(line, "=") && contains(line, "["); }

void take_entry(AircraftSection& section, std::string_view line) {
    const int equals = position_of(line, "=");
    if (equals < 0) return;
    std::string key = to_lower(left(line, equals));
    std::erase(key, ' ');
    std::string value = to_lower(mid(line, equals + 1));
    value.erase(0, value.find_first_not_of(' '));
    // A value of "\r" alone has no last character to keep: npos + 1 wraps to 0 and the whole value
    // goes.
    value.erase(value.find_last_not_of(" \t\r") + 1);
    for (const auto& [name, entry] : kSectionEntries) {
        if (key == name) section.*entry = value;
    }
}

std::optional<AircraftSection> find_section(const std::string& path) {
    LineReader file(path);
    AircraftSection section;
    bool after_first_header = false;
    for (std::string_view whole_line; file && file.next(whole_line);) {
        for (std::string_view line : line_pieces(whole_line, kLongestAircraftLine)) {
            if (is_section_header(line)) {
                // A match may still lack its model or parking code, so it is settled only at the
                // next header, at the end of the file, or once all five entries are there.
                if (is_loaded_aircraft(section)) return section;
                section = {};
                after_first_header = true;
            } else if (after_first_header) {
                take_entry(section, line);
                if (is_loaded_aircraft(section) && section.model && section.parking_codes) return section;
            }
        }
    }
    if (is_loaded_aircraft(section)) return section;
    return std::nullopt;
}

// Without entries when no folder has the title.
AircraftSection find_loaded_aircraft() {
    // An empty title would match a section with a bare "title=".
    if (aircraft_title.empty()) return {};
    const std::string aircraft_folder = base_folder + (simver == 9 ? "\\Aircraft" : "\\SimObjects\\Airplanes");
    const std::vector<FolderEntry> entries = list_folder(aircraft_folder, "*.*");
    // The first entry is the folder itself.
    for (size_t i = 1; i < entries.size() && i <= kMaxAircraftFolders; ++i) {
        if (auto section = find_section(aircraft_folder + "\\" + entries[i].name + "\\Aircraft.cfg")) return *section;
    }
    return {};
}

bool name_variant(std::string_view model) {
    for (const Variant& variant : kVariants) {
        if (!equal_ignoring_case(model, variant.model)) continue;
        aircraft_model_name = variant.name;
        engine_type_name = "LF507-1F";
        return true;
    }
    return false;
}

// The code comes from someone else's file, and must not lead out of the announcements' folder.
bool has_own_announcements(const std::string& airline) {
    if (contains(airline, "\\") || contains(airline, "/") || contains(airline, "..")) return false;
    return folder_exists(base_folder + "\\Tessivar\\Sounds\\KV317\\KvPas\\" + airline);
}

}  // namespace

void detect_sim_version() {
    int found = 0;
    for (const FolderEntry& entry : list_folder(base_folder, "*.*")) {
        for (std::string_view name : kGeneration10Names) found += equal_ignoring_case(entry.name, name);
    }
    // Fewer than three matches leave simver as it was. Fsx.exe, api.dll and simobjects together
    // are enough.
    if (found >= 3) simver = 10;
}

// Gives 1 when the variant is named but also when the attempts are used up, so 1 alone does not
// prove that aircraft_model_name was set.
int DetectAircraftVariant() {
    if (++variant_attempts > kMaxVariantAttempts) return 1;
    const AircraftSection section = find_loaded_aircraft();
    if (section.sim.value_or("").empty()) return 0;

    if (const std::string airline = section.parking_codes.value_or(""); !airline.empty()) {
        // The whole value serves as the folder name; a list of codes is not split. Without a
        // parking code, pas_airline_code keeps its value.
        pas_airline_code = has_own_announcements(airline) ? airline : "";
    }
    return name_variant(section.model.value_or("")) ? 1 : 0;
}

}  // namespace corvane
