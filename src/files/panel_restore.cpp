// Reads a panel-state file back into the cockpit and makes its route the active one.
#include <algorithm>
#include <cmath>

#include "base/key_value.h"
#include "base/number.h"
#include "base/text.h"
#include "files/files.h"
#include "files/folders.h"
#include "files/panel_keys.h"
#include "fms/guidance_state.h"
#include "fms/holds.h"
#include "fms/route.h"
#include "fms/route_edit.h"
#include "fms/state.h"
#include "gnlu/state.h"
#include "link/config.h"
#include "link/named_variables.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "link/util.h"
#include "navdb/great_circle.h"
#include "navdb/navdb.h"
#include "platform/files.h"

namespace corvane {
namespace {

constexpr size_t kLongestLine = 298;
constexpr double kSamePlaceNm = 2.0;
constexpr double kSameAltitudeFt = 200;
constexpr int kSameHeadingDeg = 12;

// The last saved state belongs to one flight: it is taken only by the same aircraft, where and as it was saved.
struct AcceptanceGate {
    bool waived = false;
    bool same_aircraft = false, same_place = false, same_altitude = false, same_heading = false;
    double lat = 0, lon = 0;  // deg; 0 not known yet
};

bool is_open(const AcceptanceGate& gate) {
    return gate.waived || (gate.same_aircraft && gate.same_place && gate.same_altitude && gate.same_heading);
}

void offer_to_gate(AcceptanceGate& gate, const KeyValue& line) {
    const std::string key = to_lower(line.key);
    const double number = parse_double(line.value);
    if (key == "aircraft") gate.same_aircraft |= to_lower(line.value) == aircraft_title;
    if (key == "alt") gate.same_altitude |= std::abs(number - fsv.altitude_indicated()) < kSameAltitudeFt;
    if (key == "hdg") gate.same_heading |= AngleDiff(number, fsv.heading()) <= kSameHeadingDeg;
    if (key != "lat" && key != "lon") return;

    (key == "lat" ? gate.lat : gate.lon) = number;
    if (gate.lat != 0 && gate.lon != 0)
        gate.same_place |= gc_dist(gate.lat, gate.lon, fsv.latitude(), fsv.longitude()) < kSamePlaceNm;
}

void begin_settling() {
    if (panel_state_latch != 0) return;
    climb_ias = climb_ias_default;
    cruise_ias = cruise_ias_default;
    descent_ias = descent_ias_default;
    panel_state_latch = 1;
}

void read_field(std::string_view field, std::string& member) { member = field; }
void read_field(std::string_view field, double& member) { member = parse_double(field); }
void read_field(std::string_view field, int& member) { member = to_int(parse_double(field)); }

// The members for which the line has no field keep what they had.
void read_fields(std::string_view line, auto&... members) {
    const std::vector<std::string_view> fields = split(line, ',');
    size_t next = 0;
    ((next < fields.size() ? read_field(fields[next++], members) : void()), ...);
}

void restore_leg(std::string_view line) {
    if (!route_has_room(Route::Modified)) return;
    RouteLeg& leg = mod_route[++mod_route_last];
    read_fields(line, leg.ident, leg.lat, leg.lon, leg.type, leg.freq, leg.note2, leg.via, leg.tag, leg.ata, leg.alt,
                leg.Restr, leg.ias, leg.crs, leg.hold_no, leg.alt_type);
}

const PanelKey* find_restored_key(std::string_view name) {
    for (const PanelSection& section : panel_sections())
        for (const PanelKey& key : section.keys)
            if (key.use != KeyUse::SavedOnly && equal_ignoring_case(key.name, name)) return &key;
    return nullptr;
}

void restore_key(const KeyValue& line) {
    const PanelKey* key = find_restored_key(line.key);
    if (!key) return;
    if (key->use == KeyUse::Legs) return restore_leg(line.value);
    if (key->whole) *key->whole = parse_int(line.value);
    if (key->number) *key->number = parse_double(line.value);
    if (key->text) *key->text = line.value;
    if (key->after_restore) key->after_restore(parse_double(line.value));
}

// False when the gate stayed shut, so that nothing was applied.
bool apply_file(LineReader& file, AcceptanceGate gate) {
    for (std::string_view whole_line; file.next(whole_line);) {
        for (const std::string_view line : line_pieces(whole_line, kLongestLine)) {
            if (line.starts_with(';')) continue;
            if (is_open(gate)) {
                begin_settling();
                restore_key(split_key_value(line));
            } else {
                offer_to_gate(gate, split_key_value(line));
            }
        }
    }
    return is_open(gate);
}

bool route_was_restored() {
    const bool was_active = fms_fpln_active == kRouteActive || fms_fpln_active == kRouteModified;
    return stpos != kNoActiveLeg && mod_route_last >= (was_active ? 1 : 2);
}

void load_end_airport(const RouteLeg& leg, const std::string& restored_ident, int block) {
    LoadAirport(is_runway_ident(leg.ident) ? restored_ident : leg.ident, block);
}

// The GNS-XLS's direct leg outside the route has no leg lines; the active waypoints are all that the file knows of it.
void restore_direct_leg() {
    const ActiveWaypoints& active = ActWpt[0];
    FlightPlan[kDirectFromSlot] = fix_leg(active.FrId, active.fr_lat, active.fr_lon);
    FlightPlan[kDirectToSlot] = fix_leg(active.ToId, active.to_lat, active.to_lon);
}

void rebuild_route() {
    mark_route_end(Route::Modified);
    mod_route_bod_pos = bod_pos <= mod_route_last ? bod_pos : 0;  // EXEC takes it from here
    if (stpos == kDirectToSlot) restore_direct_leg();
    load_end_airport(mod_route[0], DepAptId, kDepartureBlock);
    load_end_airport(mod_route[mod_route_last], DestAptId, kDestinationBlock);
    RebuildHolds();
    FmsExecute();
}

// Only the rebuild makes the file's holds again; legs left without it must not name holds that were never made.
void forget_unmade_holds() {
    for (RouteLeg& leg : mod_route.range(0, mod_route_last)) leg.hold_no = 0;
}

}  // namespace

int LoadPanelState(std::string name) {
    empty_route(Route::Modified);
    const bool named = !name.empty();
    LineReader file(panel_state_folder() + (named ? name : format("%s.pnl", kLastSavedPanelState)));
    const bool applied = file && apply_file(file, {.waived = named});
    if (route_was_restored())
        rebuild_route();
    else
        forget_unmade_holds();
    // A file that brings no route keeps the one there is, and its bottom of descent must lie on that one.
    if (bod_pos > std::max(flight_plan_last, 0)) bod_pos = 0;

    if (applied)
        gnlu_scratchpad_msg = "PANEL STATE LOADED OK";
    else if (named)
        gnlu_scratchpad_msg = "PANEL STATE LOAD FAIL";
    PublishLvars();
    return applied;
}

}  // namespace corvane
