// What DATABASE WPT, OFFSET WPT and PILOT ENTERED WPT share: the FLYOVER field, and inserting their waypoint.
#pragma once

#include "gnsxls/fpl_page.h"

namespace corvane::gns {

inline constexpr int kFlyoverLine = 10;
// PILOT ENTERED WPT takes its position while R3 is at stage 1; the FPL page opens it so.
inline constexpr int kPositionLine = 8;

inline bool flyover_selected() { return k(kFlyoverLine) == 1; }
// DATABASE WPT's DIRECTION field, for the DIRECT page, has the same line's second stage.
inline bool direction_selected() { return k(kFlyoverLine) == 2; }
void press_flyover_key();
// ENTER turns the stored choice over, whatever the field shows.
void enter_on_flyover();
// The label in white, and the value or, while `editing`, the entry line as a question.
void draw_choice(const Screen& screen, int y, std::string_view label, std::string_view value, bool editing);
void draw_flyover(const Screen& screen, int y);

// Puts the fix, with the FLYOVER choice, into the shown route before the cursor leg, and returns its index: none when
// the route is full. The first fix of a new active plan takes the place of the "******" row. `follower` is as for
// insert_leg, and counts in the active route only.
std::optional<int> insert_at_cursor(RouteLeg fix, int* follower);
// A route without a bottom of descent gets it at its last leg.
void default_bod_to_last_leg();
// For the two pages whose fix is not in the database: inserts it and leaves the page. False when the route is full.
bool insert_own_waypoint(RouteLeg fix);

}  // namespace corvane::gns
