// Writes the whole cockpit into a panel-state file.
#include "base/text.h"
#include "files/files.h"
#include "files/folders.h"
#include "files/panel_keys.h"
#include "fms/state.h"
#include "gnlu/state.h"
#include "link/named_variables.h"
#include "platform/files.h"
#include "platform/system.h"

namespace corvane {
namespace {

// Turns the table from panel_sections() into text, so sections, keys and leg lines follow the
// order of that table. SavePanelState settles and checks the name before any text is built;
// panel_state_text then walks the table, asking is_saved about each key and value_text for its
// value. A refused name or a failed write ends silently, with the scratchpad message left as it
// was.
constexpr int kLongestName = 92;
constexpr int kLongestPath = 259;

// The date is UTC: KSEA to KPDX on 7 March 2024 gives KSEAKPDX_240307, and a second save that day
// gets the same name.
std::string generated_name() {
    const CalendarTime now = utc_time();
    const bool no_route = DepAptId == kNoSelection && DestAptId == kNoSelection;
    return (no_route ? "SavPnl" : DepAptId + DestAptId) + format("_%02d%02d%02d", now.year % 100, now.month, now.day);
}

std::string leg_line(const RouteLeg& leg) {
    // restore_leg tells these fields apart by position alone, so a field added or moved here must
    // move there too.
    return format("%s=%s,%.6f,%.6f,%s,%s,%s,%s,%s,%s,%.0f,%d,%.0f,%.0f,%d,%d\n", kLegKey, leg.ident.c_str(), leg.lat,
                  leg.lon, leg.type.c_str(), leg.freq.c_str(), leg.note2.c_str(), leg.via.c_str(), leg.tag.c_str(),
                  leg.ata.c_str(), leg.alt, leg.Restr, leg.ias, leg.crs, leg.hold_no, leg.alt_type);
}

std::string value_text(const PanelKey& key) {
    if (key.text) return *key.text;
    if (key.whole) return format("%d", *key.whole);
    // digits is the whole width, point and decimals included: 7.5 with 5 digits and 1 decimal
    // gives 007.5.
    return format("%0*.*f", key.digits, key.decimals, key.number ? *key.number : key.from_host());
}

bool is_saved(const PanelKey& key) {
    if (key.use == KeyUse::Legs || key.use == KeyUse::WithActiveLeg) return stpos != kNoActiveLeg;
    return key.use != KeyUse::RestoredOnly;
}

std::string panel_state_text() {
    std::string text;
    for (const PanelSection& section : panel_sections()) {
        text += format("%s[%s]\n", text.empty() ? "" : "\n", section.name);
        for (const PanelKey& key : section.keys) {
            if (!is_saved(key)) continue;
            if (key.use == KeyUse::Legs)
                for (const RouteLeg& leg : FlightPlan.range(0, flight_plan_last)) text += leg_line(leg);
            else
                text += format("%s=%s\n", key.name, value_text(key).c_str());
        }
    }
    return text;
}

}  // namespace

void SavePanelState(std::string name) {
    if (name == "lastsaved") name = kLastSavedPanelState;
    if (name.empty()) name = generated_name();
    ReadCommOnoffVars();

    const std::string file_name = to_upper(name) + ".PNL";
    const std::string path = panel_state_folder() + file_name;
    if (!is_plain_file_name(name) || length(name) > kLongestName || length(path) > kLongestPath) return;
    if (save_text_file(path, panel_state_text())) gnlu_scratchpad_msg = file_name + " OK";
}

}  // namespace corvane
