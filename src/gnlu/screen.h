// What all GNLU pages share: the screen they write on, and the conventions of keys and entries.
#pragma once

#include <string>
#include <string_view>

#include "displays/surface.h"
#include "gnlu/state.h"

namespace corvane {

inline constexpr int kGnluWidth = 398, kGnluHeight = 302;  // design units
inline constexpr Color kGnluWhite = 0xFFDEE6E9, kGnluGreen = 0xFF00FA00, kGnluMagenta = 0xFFFF13D5,
                       kGnluBlack = 0xFF000000;
inline constexpr int kGnluLarge = 22, kGnluMedium = 18, kGnluSmall = 13;  // font sizes

// The white field behind a pending entry, `cells` characters wide.
void GnluDrawEntryBox(Canvas& canvas, double x, double y, int cells);

// A page makes one at its start, which scales the design space to the surface. Points are a text's top left corner.
struct GnluScreen {
    GnluScreen(const DisplaySurface& surface, Canvas& canvas);

    void data(double x, double y, std::string_view text, Color color = kGnluWhite) const;  // large
    void label(double x, double y, std::string_view text) const;                           // small
    void sized(double size, double x, double y, std::string_view text, Color color = kGnluWhite) const;
    // Large, flush with the right and bottom edges of the box.
    void data_right(const RectF& box, std::string_view text, Color color = kGnluWhite) const;
    // Empty fields and separators, in "Courier New".
    void dashes(double x, double y, std::string_view text) const;
    // The boxes of a field that the pilot must fill, each 20 by 15.
    void box_prompts(double x, double y, int cells = 5) const;

    // "ACT" or "MOD" on the title line, once the route is active.
    void route_status(double x = 26) const;
    // The bottom line: the message, else the scratchpad.
    void scratchpad() const;

    Canvas& canvas;
};

// The line, 1 to 6, of the pressed line-select key; 0 when none was pressed on that side.
int gnlu_left_line();
int gnlu_right_line();

// PREV PAGE and NEXT PAGE: one page back or on, round the ends.
void gnlu_turn_page(int& page, int count);
// SELECT WAYPOINT and FIX INFO turn the other way.
void gnlu_turn_page_reversed(int& page, int count);

// The time of day, "hhmm" UTC, that many hours from now.
std::string gnlu_utc_after(double hours);

inline bool gnlu_has_entry() { return !gnlu_scratchpad.empty(); }
inline bool gnlu_delete_armed() { return gnlu_scratchpad_msg == "DELETE"; }
inline void gnlu_invalid_entry() { gnlu_scratchpad_msg = "INVALID ENTRY"; }
inline void gnlu_invalid_delete() { gnlu_scratchpad_msg = "INVALID DELETE"; }
inline void gnlu_not_in_database() { gnlu_scratchpad_msg = "NOT IN DATABASE"; }

// Looks the scratchpad up as a fix and returns the number of candidates; with none it says "NOT IN DATABASE".
int gnlu_look_up_entry();
// Lets the pilot choose among the candidates. `leg` is the leg or RTE row that the choice is for; 0 none.
void gnlu_open_select_waypoint(int return_page, int leg = 0);

}  // namespace corvane
