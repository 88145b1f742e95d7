// Holding patterns: the list, and flying the first of them.
#pragma once

namespace corvane {

// Modes of the operations below.
inline constexpr int kHoldQuietly = 0;       // the route state stays
inline constexpr int kHoldAsEdit = 1;        // the route state advances
inline constexpr int kHoldDeleteAtExec = 2;  // as an edit; only mod_route loses the hold, the record goes at EXEC

// Adds a hold at a leg of mod_route. Nothing changes when the list is full.
void AddHold(int leg, int mode);
// Gives mod_holds[number] the pattern entered on the GNS-XLS.
void ReviseHold(int number);
// Deletes the hold that this leg of mod_route carries.
void DeleteHold(int leg, int mode);
// Deletes mod_holds[number], wherever a pending edit has moved its leg. For callers that start from the record.
void DeleteHoldRecord(int number, int mode);
// Points each hold at the FlightPlan leg that carries it, deletes those that none carries, and sorts the list.
void CommitHoldLegIndex();
// For a cleared active route: its executed holds go with it, and only those still waiting for EXEC stay.
void DeleteActiveHolds();
// Replaces the list by a hold at each inner leg of mod_route that carries a number. For a restored route.
void RebuildHolds();

// Builds the racetrack of hold 1 and steers round it.
void FlyHold();

}  // namespace corvane
