// The flight-management executive: the cockpit's clock, leg sequencing and lateral guidance.
#pragma once

namespace corvane {

// Any gauge may call it; it does its work once per host tick.
void ProcessFmsGuidance();

// 1 when the aircraft has passed the active fix.
int ActiveWptPassed();
// Sets ActWpt for leg stpos; with `direct` 1, from present position.
void UpdateActWpt(int direct);
// Steers for the active leg anew when an edit of the active route has put another fix there.
void FollowActiveLeg();

struct TrackErrors {
    int fix_side = 0;      // 2 when the leg's course lies clockwise of the bearing to the fix, else 1
    double fix_angle = 0;  // deg between the two
    int xtk_side = 0;      // 1 aircraft right of track, 2 left
    double xtk = -99;      // NM; -99 without an active leg
    int hdg_side = 0;      // 2 when the leg's course lies clockwise of the heading, else 1
    double hdg_angle = 0;  // deg between the two
};

inline constexpr int kWideCrossTrack = 7;  // mode that caps xtk at 125 NM instead of 5
TrackErrors ActiveLegTrackErrors(int mode = 0);

}  // namespace corvane
