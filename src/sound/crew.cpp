// The crew's voices: take-off calls, the landing checklist and the cabin announcements. They share one buffer, and
// the hold that each sets is the pause before the next.
#include <algorithm>
#include <initializer_list>

#include "autoflight/state.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "navdb/great_circle.h"
#include "navdb/state.h"
#include "platform/files.h"
#include "sound/playback.h"
#include "sound/players.h"

namespace corvane {
namespace {

// A line that is due in one mode, and leads to the next.
struct Line {
    int mode;
    const char* file;
    // Counted down once a frame before the players run, so a hold of 3 lets the next crew voice
    // speak on the third frame after this one.
    int hold;  // frames
    // A row without a condition is due as soon as its mode is reached.
    bool (*ready)() = [] { return true; };
};

// The hold is set whether or not the file can be loaded, so a missing recording leaves a silent
// pause and the sequence still goes on.
void say(std::string_view file, int hold) {
    crew_callout_hold = hold;
    play_replacing(g_pDSBufferCallout, file, volume_of(callout_sound_level));
}

// Where two rows share a mode, the first that is ready wins. Null means either that the mode has
// no row, as when idle or done, or that its condition is not met yet; callers simply ask again on
// a later frame.
template <size_t N>
const Line* due_line(const Line (&lines)[N], int mode) {
    for (const Line& line : lines) {
        if (line.mode == mode && line.ready()) return &line;
    }
    return nullptr;
}

// ---- Take-off

constexpr int kV1Mode = 2;

// Speed alone is not enough: the averaged ground-speed difference must also be above 0.005, which
// holds the call back while the aircraft slows down.
bool accelerating_through(int speed) { return aircraft::ias > speed && t_gsp_diff_avg > 0.005; }
bool climbing_away() { return ra_ft_sampled > 100 && vs_sampled > 100; }

// Strictly in order, because only the row of the current mode is looked at. V2 is not called
// before "Positive Rate, Gear Up", even if the speed is reached earlier, and then waits out that
// call's 40 frames as well.
constexpr Line kTakeoffCalls[] = {
    {1, "80 kts", 3, [] { return aircraft::ias > 77 && t_gsp_diff_avg > 0.025; }},
    {kV1Mode, "V1", 23, [] { return accelerating_through(v1); }},
    {3, "Rotate", 3, [] { return accelerating_through(vr); }},
    {4, "Positive Rate, Gear Up", 40, climbing_away},
    {5, "V2", 23, [] { return accelerating_through(v2); }},
    {6, "Flaps Up", 3, [] { return aircraft::ias >= vdot && climbing_away() && fsv.flaps_angle() > 1.0; }},
};

// True when something was said.
bool call_takeoff() {
    const Line* call = due_line(kTakeoffCalls, to_callout_mode);
    if (!call) return false;
    // Advanced before the V1 test, so that a V1 left out still leads to "Rotate" instead of being
    // tried again. With vr at 140, a v1 of 135 or more is skipped and 134 is spoken.
    ++to_callout_mode;
    // So close to the rotation, "V1" would delay that call.
    if (call->mode == kV1Mode && v1 >= vr - 5) return false;
    say(call->file, call->hold);
    return true;
}

// ---- Landing checklist

constexpr int kChecklistDone = 11;
constexpr int kChecklistDoneFrames = 54;

// The leg that is least far down decides, so one lagging leg holds up the answer.
bool three_green() { return std::min({fsv.gear_nose_pos(), fsv.gear_l_pos(), fsv.gear_r_pos()}) > 16380; }

bool anti_ice_counts_as_off() {
    const bool engine_or_outer_wing = eng1_anti_ice_switch || eng2_anti_ice_switch || eng3_anti_ice_switch ||
                                      eng4_anti_ice_switch || outer_wing_anti_ice_switch;
    // False only when all three groups are on together: at least one engine or outer-wing switch,
    // the inner wing and the tail. Engine 1 alone still gets the answer "Off".
    return !(engine_or_outer_wing && inner_wing_anti_ice_switch && tail_anti_ice_switch);
}

// Questions are read at once, while most answers wait for their condition and hold up all that
// follows. The two rows of mode 5 exclude each other through landing_flap_select; with any other
// selection the checklist stays at that step.
constexpr Line kLandingChecklist[] = {
    {1, "Landing Checklist", 45},
    {2, "GearQ", 20},
    {3, "Down and 3 Green", 40, three_green},
    {4, "FlapsQ", 20},
    {5, "Flaps 33", 25, [] { return landing_flap_select == 33 && fsv.flaps_angle() > 30; }},
    {5, "Flaps 24", 25,
     [] { return landing_flap_select == 24 && fsv.flaps_angle() > 22.9 && fsv.flaps_angle() < 25.9; }},
    {6, "Anti-IceQ", 25},
    {7, "Off", 25, anti_ice_counts_as_off},
    {8, "LandingLightsQ", 25},
    {9, "On", 25, [] { return taxi_landing_lights_switch == 1; }},
    {10, "Landing Checklist Complete", 3},
};

void read_landing_checklist() {
    const Line* line = due_line(kLandingChecklist, ldg_checklist_mode);
    if (!line) return;
    say(line->file, line->hold);
    // Reading the last line takes the mode from 10 to 11, and the count starts together with that
    // line, not after it.
    if (++ldg_checklist_mode == kChecklistDone) ldg_checklist_done_count = kChecklistDoneFrames;
}

// ---- Cabin announcements

constexpr int kSafetyDemoMode = 3, kAfterTakeoffMode = 5, kSeatbeltsOffMode = 6, kSeatbeltsOnMode = 7;
// Stands for "unknown". It is large, so that a test for being near the runway fails without a
// check of its own, provided the configured limit is no more than 999.
constexpr double kNoRunway = 999;  // NM

double distance_to_departure_runway() {
    // Positions count from 1, so 0 means that no runway is chosen. The check has to come before
    // the table is indexed.
    if (fms_dep_rwy_pos < 1 || fms_dep_rwy_pos > kMaxRunways) return kNoRunway;
    const RunwayRecord& runway = departure_airport().runways[fms_dep_rwy_pos];
    return gc_dist(aircraft::lat, aircraft::lon, runway.lat, runway.lon);
}

bool entry_door_open() { return l_entry_doors_anun || r_entry_doors_anun; }
bool parked() { return fsv.parking_brake() > 0 && fsv.on_ground(); }
bool ready_for_safety_demo() { return !entry_door_open() && fsv.on_ground(); }

bool time_for_safety_demo() {
    const double distance = distance_to_departure_runway();
    // The sentinel needs its own test here, because 999 would otherwise pass for a very long taxi.
    return distance != kNoRunway && distance > KvPasSafetyDemoMinRwyDist;
}

bool taxiing_onto_runway() {
    return fms_ground_speed > 5 && fms_ground_speed < 70 && fsv.on_ground() &&
           distance_to_departure_runway() < KvPasFASeatedRwyDist;
}

// The prefixes may differ in length. An empty ident matches none of those used here.
bool starts_with_any(const std::string& ident, std::initializer_list<const char*> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const char* prefix) { return ident.starts_with(prefix); });
}

bool from_united_states() { return starts_with_any(FlightPlan[0].ident, {"K", "P", "NS", "TI", "TJ"}); }

bool bound_for(std::initializer_list<const char*> prefixes) {
    // A negative index would read before the plan, so it counts as bound for nowhere.
    return flight_plan_last >= 0 && starts_with_any(FlightPlan[flight_plan_last].ident, prefixes);
}

bool end_of_cruise() { return dist_to_tod <= 23 && toc == 1 && tod == 0; }

bool configured_to_land() {
    return tod == 1 && ra_ft_sampled < 4000 && fsv.flaps_angle() >= 19.9 && fsv.gear_nose_pos() > 16000;
}

// Some announcements wait for their turn; the others pass over any before them that have not been made.
enum class Turn { Waits, Overtakes };

struct Announcement {
    Turn turn;
    Line line;
};

// The order of the rows is their precedence: of several that are ready, the first is spoken and
// those before it are lost. In mode 6 with tod at 1, for example, "Initial Descent" is made and
// the mode becomes 11, so neither seatbelt row can follow. Mode 13 waits, and is thus reached only
// through "FA Arrival".
constexpr Announcement kAnnouncements[] = {
    {Turn::Waits,
     {1, "Announce - Boarding", 1375, [] { return entry_door_open() && stpos != kNoActiveLeg && parked(); }}},
    {Turn::Waits, {2, "Announce - Departure", 700, [] { return !entry_door_open() && !cargo_doors_anun && parked(); }}},
    {Turn::Waits, {kSafetyDemoMode, "KVSafetyDemo", 825, ready_for_safety_demo}},
    {Turn::Overtakes, {4, "FA Departure", 33, taxiing_onto_runway}},
    {Turn::Overtakes,
     {kAfterTakeoffMode, "Announce - After Takeoff", 500, [] { return ra_ft_sampled > 10500 || toc == 1; }}},
    {Turn::Waits,
     {kSeatbeltsOffMode, "Announce - Seatbelts Off", 33, [] { return toc == 1 && seatbelt_announce_request == 1; }}},
    {Turn::Waits,
     {kSeatbeltsOnMode, "Announce - Seatbelts On", 33,
      [] { return seatbelt_announce_request == 2 && chime_timer == 0; }}},
    {Turn::Overtakes,
     {8, "Announce - Immigration", 1000,
      [] {
          return end_of_cruise() && from_united_states() && bound_for({"E", "L"});
      }}},
    {Turn::Overtakes,
     {9, "Announce - CustomsInfo", 1000,
      [] {
          return end_of_cruise() && !from_united_states() && bound_for({"K", "P"});
      }}},
    {Turn::Overtakes, {10, "Announce - Initial Descent", 33, [] { return tod == 1; }}},
    {Turn::Overtakes,
     {11, "Announce - Final Approach", 33,
      [] { return tod == 1 && ra_ft_sampled <= 7000 && fsv.flaps_angle() >= 4.9; }}},
    {Turn::Overtakes, {12, "FA Arrival", 400, configured_to_land}},
    {Turn::Waits, {13, "Announce - After Landing", 500, [] { return fsv.on_ground() && fms_ground_speed < 35; }}},
};

const Line* due_announcement() {
    for (const auto& [turn, line] : kAnnouncements) {
        // The overtaking test also accepts the idle mode 0, so taxiing onto the runway can begin
        // the sequence at 4.
        const bool its_turn = turn == Turn::Waits ? annuncement_mode == line.mode : annuncement_mode <= line.mode;
        if (its_turn && line.ready()) return &line;
    }
    return nullptr;
}

// The airline's own recording, where it has one.
std::string announcement_file(const char* name) {
    const std::string folder = "KVPAS\\";
    const std::string own = folder + pas_airline_code + "\\" + name;
    // Looked up for each announcement, so an airline may have only some recordings of its own, and
    // the common folder supplies the rest.
    return !pas_airline_code.empty() && file_exists(sound_path(own)) ? own : folder + name;
}

void announce_to_cabin() {
    // Drops whatever was not said on the ground. A mode of 2 becomes 5 here, so boarding and
    // departure lines cannot turn up after the next landing.
    if (ra_ft_sampled > 1000 && annuncement_mode < kAfterTakeoffMode) annuncement_mode = kAfterTakeoffMode;
    const Line* line = due_announcement();
    if (!line) return;
    // The demonstration only ever follows another voice, and is left out when the taxi is too short for it.
    if (line->mode == kSafetyDemoMode && !g_pDSBufferCallout) return;
    // Set from the line and not merely incremented, since an overtaking line may lie several steps
    // ahead. It comes before the distance test, so that a demonstration left out for a short taxi
    // is passed for good.
    annuncement_mode = line->mode + 1;
    if (line->mode == kSafetyDemoMode && !time_for_safety_demo()) return;
    // The request is used up, so "Seatbelts On" needs a new one after "Seatbelts Off" has been
    // spoken.
    if (line->mode == kSeatbeltsOffMode || line->mode == kSeatbeltsOnMode) seatbelt_announce_request = 0;
    say(announcement_file(line->file), line->hold);
}

}  // namespace

// The sequencer calls this only when crew_callout_hold is 0. With its setting off, call_takeoff()
// is not even asked and to_callout_mode stands still. A take-off call puts off the announcements
// to a later frame.
void play_crew_callouts() {
    const bool takeoff_call = PlayTakeoffCalloutSounds == 1 && call_takeoff();
    read_landing_checklist();
    if (!takeoff_call && PlayAnnouncements == 1) announce_to_cabin();
}

}  // namespace corvane
