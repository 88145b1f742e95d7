// What several GNS-XLS pages need of keys, fields, the route and readouts. A page includes this and says
// `using namespace gns;`.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/number.h"
#include "base/text.h"
#include "fms/route_edit.h"
#include "fms/state.h"
#include "gnsxls/gnsxls.h"
#include "gnsxls/pages.h"
#include "gnsxls/screen.h"

namespace corvane::gns {

// ---- Line keys and sub-pages

// Line stage 1 to 10.
inline int& k(int line) { return gnsxls_line_stage[line]; }
// One stage of one line, where a page gives each of its rows or lists one.
struct LineStage {
    int line, stage;
};
inline bool is_set(LineStage stage) { return k(stage.line) == stage.stage; }
inline void set_stage(LineStage stage) { k(stage.line) = stage.stage; }
// In a list whose keys from `first_line` on serve two rows each, the stage that marks a row, from 0.
constexpr LineStage stage_of_row_pair(int first_line, int row) { return {first_line + row / 2, row % 2 + 1}; }
// True when a line from `first` to `last` has any stage.
bool any_stage_set(int first, int last);
// The stage that usually goes with a line key: 1 to 5 on the left, 6 to 10 on the right.
constexpr int line_of_key(int key) { return key >= GnsxlsLsk::R1 ? key - 1 : key; }
// Clears the line flags and then sets this one stage.
void set_only_stage(int line, int stage);
inline void set_only_stage(LineStage stage) { set_only_stage(stage.line, stage.stage); }
// Clears the line flags and steps the stage from what it was: 0, 1, ... `highest`, 0. Returns the new stage.
int cycle_stage(int line, int highest = 2);

// At least 1.
int page_count(int items, int per_page);
int previous_page(int page, int pages);
int next_page(int page, int pages);
// Applies PREV and then NEXT, round the ends. True when either was pressed.
bool turn_page(int& page, int pages);

// ---- The entry line

// Opens it, so that the first character typed replaces what it holds.
void start_editing();
void start_editing(std::string offered);
// Takes the pad spaces off its end.
void trim_entry();
// Trims it and looks it up into wpt_candidates. With a match it opens DATABASE WPT, which is to come back to `caller`.
bool look_up_entry(int caller);

// ---- Fields that fill from the right. `cells` are the places of the digits in the text, from left to right.

// Empties the entry line. Returns what it held if that was a single character between blanks, else '\0'.
char take_typed_character();
// Does nothing unless `digit` is one and the leftmost cell is blank.
void shift_digit_in(std::string& field, std::initializer_list<int> cells, char digit);
// Drops the rightmost cell and blanks the leftmost.
void shift_digit_out(std::string& field, std::initializer_list<int> cells);

// ---- The route. For selections, is_selected() takes both an empty text and dashes as none.

// A leg after the origin is being flown; the direct slot counts.
inline bool has_active_leg() { return stpos >= 1 && stpos != kNoActiveLeg; }
// The one that the FPL page shows, and that insertions go into.
inline Route shown_route() { return gnsxls_fpl_view == kFplViewActive ? Route::Active : Route::Modified; }
// Opens the FPL page with its confirmed value column, and clears the line flags.
void return_to_fpl();
// Makes the active route a lone "******" row, and presses L1 on it.
void start_new_plan();
// Steers for leg stpos from the present position.
void steer_direct();

// After the active route has changed, with a cruise altitude above 1000 ft.
void renew_predictions();
// After the VNAV target has changed, with a cruise altitude of 1000 ft or more.
void renew_vertical_profile();
// Puts bod_pos on the first leg from `first` with an altitude constraint, else on the last leg, whose altitude is then
// 0 unless it has one. Does nothing when `first` lies beyond the route.
void choose_vnav_target(int first);

// ---- Readouts

// "N 33 37.22" and "W111 54.37": the digits after the point are seconds. Longitudes below 100 degrees have
// `hundreds` in that place.
struct PositionTexts {
    std::string lat, lon;
};
PositionTexts position_texts(double lat, double lon, char hundreds = ' ');

// "hh:mm", to the nearest minute.
std::string duration_text(double minutes);
// The same or, while the FPL page's column shows ETA, the time of day that long from now.
std::string ete_or_eta_text(double minutes);
// The time of day that long from now, cut to the minute.
std::string eta_text(double minutes);
// A flight level from the transition altitude up; dashes for kNoRestriction.
std::string altitude_text(double feet);
// The FROM of the active leg.
std::string from_ident_text();
// Today, as "07 JUN 26", and the time as "hh:mm", both UTC.
std::string date_text();
std::string gmt_text();

// Between pounds and the unit in which weights are shown and typed.
double shown_weight(double pounds);
double typed_weight(std::string_view text);

}  // namespace corvane::gns
