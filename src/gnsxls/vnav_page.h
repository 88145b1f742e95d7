// What the summary and the leg list of the VNAV page share.
#pragma once

#include "gnsxls/page_kit.h"

namespace corvane::gns {

inline constexpr int kVnavRowsPerPage = 7;

// ---- Stages. On the summary R2 edits the target's altitude while it is at 1. VNAV DATA, which the DATA prompt opens,
// edits the cruise altitude and the transition level on R2 and the default flight-path angle on R3.
inline constexpr int kTargetLine = 7;
inline constexpr int kAltitudesLine = 7, kAngleLine = 8;
inline constexpr int kCruiseAltStage = 1, kTransLevelStage = 2;

// Opens the entry line with the leg's altitude, and sets this stage alone.
void edit_leg_altitude(const RouteLeg& leg, int line, int stage);
// The CLR key has put the question on the entry line.
inline bool erase_is_asked() { return gnsxls_entry == "ERASE?"; }
// Makes the entry line the leg's altitude constraint, or lifts the constraint and keeps the altitude.
void enter_leg_altitude(RouteLeg& leg);
// The first constraint ahead, or the last leg.
void renew_vnav_target();

// The sub-pages. `enter` is an ENTER that the DATA prompt has not taken.
void run_vnav_summary(const Screen& screen, bool enter);
void run_vnav_leg_list(const Screen& screen, bool enter);

// The leg that ends the descent.
inline RouteLeg& vnav_target_leg() { return FlightPlan[std::max(bod_pos, 0)]; }

}  // namespace corvane::gns
