// Turns a typed fix into the candidates in wpt_candidates.
#pragma once

#include <string>

namespace corvane {

// The tables that ParseWaypointEntry searches.
inline constexpr int kSearchAll = 0;
inline constexpr int kSearchNavaids = 1;
inline constexpr int kSearchIntersections = 2;
inline constexpr int kSearchAirports = 3;

// Reads wpt_entry_text and lists the candidates nearest first; none when nothing matches.
void ParseWaypointEntry(int source);
// Gives the three pbd_ values their "none".
void ForgetPlaceBearing();
// `stem` and two digits, one above the highest that an en-route leg of mod_route has behind that stem.
std::string NextFixName(const std::string& stem);

// Makes candidate `n` candidate 1.
void CopyCandidateToSelWpt(int n);
// Makes candidate `n` the fix of the REF NAV DATA page.
void CopyCandidateToRefWpt(int n);
// Empties FIX INFO entry `n`, or both when `n` is below 1.
void ClearFixInfo(int n);

}  // namespace corvane
