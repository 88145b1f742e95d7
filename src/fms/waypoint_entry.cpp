// The forms of a typed fix: N4530.5W12245.3, ABC090/10, ABC090/DEF180, a database ident, and 5020N or 50N20.
#include "fms/waypoint_entry.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "gnlu/state.h"
#include "navdb/great_circle.h"
#include "navdb/state.h"

namespace corvane {
namespace {

void SetOnlyCandidate(std::string ident, double lat, double lon, const char* type) {
    // Both callers come with an empty list, so a position out of range leaves no candidate.
    if (std::abs(lat) > 90 || std::abs(lon) > 180) return;
    NavRecord& candidate = wpt_candidates[wpt_candidates_count = 1] = {};
    candidate.ident = std::move(ident);
    candidate.lat = lat;
    candidate.lon = lon;
    candidate.type = type;
}

bool IsPositionEntry(const std::string& text) {
    // The point at index 13 is tested first, which proves the text long enough for the direct
    // indexing after it. N4530.5W12245.3 has its points at 5 and 13 and its letters at 0 and 7.
    return length(text) <= 29 && char_at(text, 13) == '.' && text[5] == '.' && (text[0] == 'N' || text[0] == 'S') &&
           (text[7] == 'E' || text[7] == 'W');
}

void ParsePosition(const std::string& text) {
    // Degrees and decimal minutes: N4530.5 is 45 + 30.5 / 60 = 45.508, and W12245.3 becomes
    // -122.755.
    const double lat = parse_double(mid(text, 1, 2)) + parse_double(mid(text, 3, 4)) / 60;
    const double lon = parse_double(mid(text, 8, 3)) + parse_double(mid(text, 11, 4)) / 60;
    SetOnlyCandidate(NextFixName("WPT"), text[0] == 'S' ? -lat : lat, text[7] == 'W' ? -lon : lon, "I");
}

// The letter names the quadrant; in the middle it also adds 100 degrees of longitude.
void ParseShorthand(const std::string& text) {
    if (length(text) != 5 || !is_digit(text[0]) || !is_digit(text[1]) || !is_digit(text[3])) return;
    const bool letter_last = is_letter(text[4]);
    const char quadrant = text[letter_last ? 4 : 2];
    if (std::string_view("NESW").find(quadrant) == std::string_view::npos) return;

    const int lat = parse_int(left(text, 2));
    // 5020N is 50 north 20 west, and 50N20 is 50 north 120 west. E stands for north and east, S
    // for south and east, W for south and west. 50N90 would be 190 west, which SetOnlyCandidate
    // refuses.
    const int lon = letter_last ? parse_int(mid(text, 2, 2)) : 100 + parse_int(mid(text, 3, 2));
    const bool north = quadrant == 'N' || quadrant == 'E';
    const bool east = quadrant == 'E' || quadrant == 'S';
    SetOnlyCandidate(text, north ? lat : -lat, east ? lon : -lon, "O");
}

void CollectMatches(std::span<const NavRecord> items) {
    for (const NavRecord& item : items) {
        if (item.ident != wpt_entry_text) continue;
        if (wpt_candidates_count == kMaxWptCandidates) return;
        NavRecord& candidate = wpt_candidates[++wpt_candidates_count] = item;
        // Measured from the aircraft; LookUpIdent sorts by it.
        candidate.dist = gc_dist(aircraft::lat, aircraft::lon, item.lat, item.lon);
    }
}

// Lists the items named wpt_entry_text, nearest first. False when there is none.
bool LookUpIdent(int source) {
    wpt_candidates_count = 0;
    if (source == kSearchAll || source == kSearchNavaids) CollectMatches(navaid_table.range(1, navaid_count));
    if (source == kSearchAll || source == kSearchIntersections) CollectMatches(int_table.range(1, int_count));
    if (source == kSearchAll || source == kSearchAirports) CollectMatches(apt_table.range(1, apt_count));
    // Being stable, the sort keeps navaids before intersections before airports at equal distance.
    std::ranges::stable_sort(wpt_candidates.range(1, wpt_candidates_count), {}, &NavRecord::dist);
    return wpt_candidates_count > 0;
}

void LookUpPlace(int source) {
    // The database goes first, so a real ident that looks like shorthand is taken as the ident.
    if (!LookUpIdent(source)) ParseShorthand(wpt_entry_text);
}

// The crossing keeps the second place's ident, from which the route editing makes its name.
void CrossRadials(const std::string& second_place, int source) {
    if (!LookUpIdent(source)) return;
    // The nearest first place is saved here because the second lookup refills the candidate list.
    CopyCandidateToRefWpt(1);
    wpt_entry_text = second_place;
    if (!LookUpIdent(source)) return;

    // Radials that do not meet ahead of both stations make no fix.
    NavRecord& place = wpt_candidates[1];
    const int crossed =
        GcIntersection(ref_wpt_lat, ref_wpt_lon, pbd_bearing, place.lat, place.lon, pbd_bearing2, place.lat, place.lon);
    // The crossing has replaced the position of candidate 1, and a count of 1 hides the other
    // places of that name.
    wpt_candidates_count = crossed == kNoIntersection ? 0 : 1;
}

// The text is taken by value because the caller passes wpt_entry_text, which is overwritten below
// while the bearing is still to be read from the text.
void ParsePlaceBearing(const std::string text, int slash, int source) {
    const std::string tail = mid(text, slash + 1);
    const bool room_for_two_places = length(text) > 12;
    // Three digits of bearing must fit before the slash. ABC090/10 splits at 6 into ABC, 090 and
    // 10; ABC090/DEF180 has 13 characters, enough for two places.
    if (slash < 3 || (room_for_two_places && length(tail) < 3)) return;

    wpt_entry_text = left(text, slash - 3);
    const double bearing = parse_double(mid(text, slash - 3, 3));
    if (bearing < 0) return;
    if (const double distance = parse_double(tail); distance > 0) {
        pbd_distance = to_int(distance);
        pbd_bearing = bearing;
        // The place of a distance entry may be shorthand too, while CrossRadials accepts database
        // idents only.
        LookUpPlace(source);
    } else if (const int bearing2 = parse_int(right(tail, 3)); room_for_two_places && bearing2 >= 0) {
        pbd_bearing = bearing;
        pbd_bearing2 = bearing2;
        CrossRadials(left(tail, length(tail) - 3), source);
    }
}

}  // namespace

// Leaves its result in wpt_candidates, with a count of 0 when nothing fits. The place-bearing
// values are reset first, so those of an earlier entry cannot cling to this one. After a
// place-bearing entry wpt_entry_text holds just the place's ident.
void ParseWaypointEntry(int source) {
    wpt_candidates_count = 0;
    ForgetPlaceBearing();
    if (IsPositionEntry(wpt_entry_text))
        ParsePosition(wpt_entry_text);
    else if (const int slash = position_of(wpt_entry_text, "/"); slash > 0)
        ParsePlaceBearing(wpt_entry_text, slash, source);
    else
        LookUpPlace(source);
}

void ForgetPlaceBearing() {
    pbd_distance = 0;
    // Zero is a valid bearing, so none has to be negative.
    pbd_bearing = pbd_bearing2 = -1;
}

// Counts on from the highest number found, without filling gaps: WPT01 and WPT03 lead to WPT04,
// and no match gives WPT01.
std::string NextFixName(const std::string& stem) {
    int highest = 0;
    for (const RouteLeg& leg : mod_route.range(1, mod_route_last - 1))
        if (length(leg.ident) == length(stem) + 2 && leg.ident.starts_with(stem))
            highest = std::max(highest, parse_int(right(leg.ident, 2)));
    return format("%s%02d", stem.c_str(), highest + 1);
}

// The choice overwrites the first candidate instead of changing places with it, so the former
// first can't be picked from the list afterwards.
void CopyCandidateToSelWpt(int n) {
    const NavRecord chosen = wpt_candidates[n];
    NavRecord& first = wpt_candidates[1];
    first.ident = chosen.ident;
    first.lat = chosen.lat;
    first.lon = chosen.lon;
    first.type = chosen.type;
    first.freq = chosen.freq;
}

// The copy outlives the next lookup, which CrossRadials depends on.
void CopyCandidateToRefWpt(int n) {
    const NavRecord& candidate = wpt_candidates[n];
    ref_wpt_ident = candidate.ident;
    ref_wpt_lat = candidate.lat;
    ref_wpt_lon = candidate.lon;
    ref_wpt_type = candidate.type;
    ref_wpt_freq = candidate.freq;
    ref_wpt_elev = candidate.elev;
}

// Zero or a negative number clears both fixes.
void ClearFixInfo(int n) {
    if (n >= 1)
        fix_info[n] = {};
    else
        fix_info[1] = fix_info[2] = {};
}

}  // namespace corvane
