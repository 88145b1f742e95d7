/*
 * Turns entries on the GNLU's pages into changes of mod_route: fixes put in or taken out, directs,
 * and speed or altitude restrictions. A new fix comes from wpt_candidates, is first moved or
 * renamed if the entry gave a bearing, distance or offset, and then goes in as a leg, often with a
 * discontinuity behind it. Edits that reach the active leg also store the present position as the
 * start of a direct. The route state advances only after the legs have changed, and a refused
 * restriction or along-track offset leaves a message in the scratchpad.
 */
#include "fms/leg_editing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text.h"
#include "fms/airway_legs.h"
#include "fms/guidance_state.h"
#include "fms/holds.h"
#include "fms/magnetic.h"
#include "fms/route.h"
#include "fms/route_edit.h"
#include "fms/state.h"
#include "fms/waypoint_entry.h"
#include "gnlu/state.h"
#include "navdb/state.h"

namespace corvane {
namespace {

void RefuseEntry() { gnlu_scratchpad_msg = "INVALID ENTRY"; }

bool InRoute(int leg) { return leg >= 0 && leg <= mod_route_last; }

bool InsertCandidate(int leg, const NavRecord& fix) {
    return insert_leg(Route::Modified, leg, fix_leg(fix.ident, fix.lat, fix.lon, fix.type, fix.freq));
}

// A fix put into the middle of the route does not lead on to the next one until the pilot says so.
void BreakRouteAfter(int leg) {
    // No gap is needed where one follows already, nor when the next leg is the last: with the last
    // leg at 6, a fix at 4 gets a gap at 5, but a fix at 5 stays joined to 6.
    if (leg + 1 < mod_route_last && !is_disco(mod_route[leg + 1])) insert_leg(Route::Modified, leg + 1, disco_leg());
}

void MarkDirectWhenActive(int leg) {
    if (leg != stpos || fms_fpln_active < kRouteActive) return;
    MarkDirectFromPresentPosition();
    direct_intercept_latch = 1;
}

std::string FirstFreeName(const std::string& stem) {
    const auto legs = mod_route.range(0, mod_route_last);
    // Ends at the latest one number after the count of legs. With KEN01 and KEN02 in the route,
    // KEN gives KEN03.
    for (int number = 1;; ++number) {
        std::string name = format("%s%02d", stem.c_str(), number);
        if (std::ranges::find(legs, name, &RouteLeg::ident) == legs.end()) return name;
    }
}

// Makes candidate 1 the point `offset` NM after (positive) or before the leg's fix. False when the route ends there.
bool MakeAlongTrackCandidate(int leg, double offset) {
    const auto neighbour = placed_neighbour(Route::Modified, leg, offset > 0 ? 1 : -1);
    if (!InRoute(leg) || is_disco(mod_route[leg]) || !neighbour) return false;
    const RouteLeg& fix = mod_route[leg];
    const RouteLeg& toward = mod_route[*neighbour];

    NavRecord& point = wpt_candidates[1] = {};
    point.ident = FirstFreeName(left(fix.ident, 3));
    point.type = "WPT";
    // The neighbour sets the direction, so only the size of the offset counts: -10 means 10 NM
    // from the fix toward the leg before it.
    gc_point(fix.lat, fix.lon, gc_crs(fix.lat, fix.lon, toward.lat, toward.lon), std::abs(offset), point.lat,
             point.lon);
    return true;
}

// The parser has found the place of a place-bearing/distance entry, or already the crossing of two radials.
void ApplyPlaceBearing(NavRecord& place) {
    // Neither a distance nor a second bearing was entered, so the candidate is a plain fix and
    // keeps its name and place.
    if (pbd_distance < 1 && pbd_bearing2 < 0) return;
    if (pbd_distance >= 1) {
        // A copy, because gc_point writes its result into the place it starts from.
        const GeoPoint from = {place.lat, place.lon};
        gc_point(from.lat, from.lon, magnetic_to_true(pbd_bearing), pbd_distance, place.lat, place.lon);
    }
    // An ident of two letters is used whole, since the format would pad it with a blank.
    place.ident = NextFixName(length(place.ident) == 2 ? place.ident : format("%3.3s", place.ident.c_str()));
    place.type = "WPT";
    ForgetPlaceBearing();
}

struct RestrictionEntry {
    double speed = 0;      // kt; 0 none
    std::string altitude;  // as typed, less "FL"
};

// Blank, slash, F and L all separate: "250/FL180" gives speed 250 and altitude "180", "250/" a
// speed alone, and "FL180" an altitude alone. Empty text gives neither, which StoreRestriction
// refuses.
RestrictionEntry SplitRestriction(const std::string& text) {
    const auto words = tokens(text, " /FL");
    if (words.empty()) return {};
    if (words.size() > 1) return {parse_double(words[0]), std::string(words[1])};
    if (text.ends_with('/')) return {parse_double(words[0]), ""};
    return {0, std::string(words[0])};
}

bool DescendsTo(int leg, double altitude) {
    return altitude < cruise_alt && std::ranges::any_of(mod_route.range(1, leg - 1), [&](const RouteLeg& earlier) {
               return earlier.alt > altitude;
           });
}

bool StoreAltitude(int leg, const std::string& word) {
    double altitude = parse_double(word);
    // "180" becomes 18000 ft and "600" is refused as 60000, while the leading zero keeps "0800" at
    // 800 ft.
    if (altitude < 1000 && word[0] != '0') {  // a flight level
        altitude *= 100;
        if (altitude > 50000) return false;
    }
    // Must come before the leg is written, or the copy would overwrite the new altitude.
    if (fms_fpln_active == kRouteActive) CopyActiveToModRoute();

    RouteLeg& fix = mod_route[leg];
    const std::string suffix = mid(word, 4, 2);
    fix.alt = altitude;
    fix.alt_type = contains(suffix, "A") ? kAltAtOrAbove : contains(suffix, "B") ? kAltAtOrBelow : kAltAt;
    // At or above binds the descent only where the route has been higher before.
    fix.Restr = fix.alt_type != kAltAtOrAbove || DescendsTo(leg, altitude) ? kRestrAltitude : kRestrNone;
    return true;
}

bool StoreSpeed(RouteLeg& fix, double speed) {
    if (speed < 100 || speed > 400) return false;
    fix.ias = speed;
    // A new speed alone leaves an altitude restriction of the leg binding.
    fix.Restr = has_descent_restriction(fix) ? kRestrSpeedAndAltitude : kRestrSpeed;
    return true;
}

bool StoreRestriction(int leg, const RestrictionEntry& entry) {
    const double altitude = parse_double(entry.altitude);
    if (altitude < 0 || altitude > 99000 || (altitude == 0 && entry.speed <= 0)) return false;
    // Altitude goes first because it sets Restr afresh; StoreSpeed then widens that to speed and
    // altitude. The other way round, the speed restriction would be lost.
    if (altitude > 0 && !StoreAltitude(leg, entry.altitude)) return false;
    return entry.speed <= 0 || StoreSpeed(mod_route[leg], entry.speed);
}

}  // namespace

void MarkDirectFromPresentPosition() {
    direct_from_lat = aircraft::lat;
    direct_from_lon = aircraft::lon;
    pending_direct_id = "DIRECT";
    gnlu_hold_mode = kLegsInterceptPrompt;
}

// Puts in candidate 1 as a fix, with the discontinuity after it. Leg 0 is never displaced.
void InsertDisco(int leg) {
    if (leg == 0) leg = 1;
    if (!InsertCandidate(leg, wpt_candidates[1])) return;
    BreakRouteAfter(leg);
    NoteRouteEdited();
}

void EditLegEntry(int leg, int candidate) {
    // Taken and cleared at once, so that even a refused entry leaves no offset for the next one.
    const double offset = std::exchange(along_track_dist, 0);
    if (!route_has_room(Route::Modified)) return;

    bool stays_connected = true;
    if (offset != 0) {
        if (!MakeAlongTrackCandidate(leg, offset)) return RefuseEntry();
        candidate = 1;
        // A point after the fix takes the next index: +10 at leg 4 goes in at 5, while -10 goes in
        // at 4 and pushes the fix to 5.
        if (offset > 0) ++leg;
    } else if (wpt_candidates[candidate].ident == "HOLD PPOS") {
        wpt_candidates[candidate].ident = NextFixName("WPT");
    } else {
        ApplyPlaceBearing(wpt_candidates[candidate]);
        stays_connected = false;
    }

    if (!InsertCandidate(leg, wpt_candidates[candidate])) return;
    if (mod_route_stpos == kNoActiveLeg) mod_route_stpos = 1;
    MarkDirectWhenActive(leg);
    if (!stays_connected) BreakRouteAfter(leg);
    NoteRouteEdited();
    if (gnlu_hold_mode == kLegsHoldAtPrompt) gnlu_hold_mode = kLegsInterceptPrompt;
}

void DeleteLeg(int leg, int keep) {
    // The hold goes while the index still means this leg; after the removal it would mean the next
    // one.
    DeleteHold(leg, kHoldQuietly);  // also clears the "DELETE" message
    if (mod_route_last > 1) {
        // Deleting an inner leg leaves a discontinuity in its place, so later indices stay. Beside
        // an existing gap, near the ends or with keep set, the leg is removed and the route closes
        // up.
        const bool leaves_gap = keep == 0 && leg > 1 && leg < mod_route_last - 1 &&
                                std::ranges::none_of(mod_route.range(leg - 1, leg + 1), is_disco);
        if (leaves_gap)
            mod_route[leg] = disco_leg();
        else
            remove_leg(Route::Modified, leg);
    }
    if (fms_fpln_active == kRouteActive) AdvanceFplnState();
}

void DirectTo(int to, int from) {
    if (!InRoute(to) || !InRoute(from) || from < to) return;
    MarkDirectWhenActive(to);
    // The leg at `from` slides down to `to`: with 3 and 6, legs 3 to 5 go and the old 6 becomes 3.
    // Equal arguments remove nothing and leave a plain direct.
    remove_legs(Route::Modified, to, from - 1);
    NoteRouteEdited();
    gnlu_scratchpad.clear();
    BuildRouteViaList();
}

void InsertThenLeg(int leg) {
    RouteLeg placeholder = fix_leg("THEN", 0, 0, "OAWY");
    placeholder.via = gnlu_scratchpad;
    if (InRoute(leg)) {
        placeholder.tag = mod_route[leg].tag;
        placeholder.crs = mod_route[leg].crs;
        placeholder.freq = mod_route[leg].freq;
    }
    insert_leg(Route::Modified, leg, placeholder);
}

void RemoveThenLegs() {
    // Runs backward, because a removal moves the later legs down and a forward loop would skip the
    // second of two adjacent placeholders.
    for (int leg = mod_route_last; leg >= 0; --leg)
        if (mod_route[leg].ident == "THEN") remove_leg(Route::Modified, leg);
}

void EnterLegRestriction(int leg) {
    // A refused entry stays in the scratchpad, which is cleared only on success.
    if (!InRoute(leg) || !StoreRestriction(leg, SplitRestriction(gnlu_scratchpad))) return RefuseEntry();
    NoteRouteEdited();
    gnlu_scratchpad.clear();
}

}  // namespace corvane
