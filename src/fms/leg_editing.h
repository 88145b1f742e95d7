// The pilot's edits of the modified route.
#pragma once

namespace corvane {

// Inserts candidate 1 of wpt_candidates at `leg`, with a discontinuity behind it.
void InsertDisco(int leg);
// Inserts a candidate, or the place-bearing, along-track or present-position fix made from it, at `leg`.
void EditLegEntry(int leg, int candidate);
// Leaves a discontinuity between two fixes unless `keep` is 1.
void DeleteLeg(int leg, int keep);
// Leg `from` becomes leg `to`; the legs between are dropped.
void DirectTo(int to, int from);
// A placeholder for the exit fix of the airway in the scratchpad.
void InsertThenLeg(int leg);
void RemoveThenLegs();
// Applies the scratchpad as the speed and altitude restriction of `leg`.
void EnterLegRestriction(int leg);

// Makes the next EXEC fly from present position straight to the active leg, and offers the intercept-course prompt.
// It leaves direct_intercept_latch alone.
void MarkDirectFromPresentPosition();

}  // namespace corvane
