// What DEPARTURE, ARRIVAL and APCH share: an airport, three choices that each have a list, the chosen procedure's
// waypoints, SELECT and ERASE.
#pragma once

#include <optional>
#include <vector>

#include "gnsxls/page_kit.h"
#include "navdb/state.h"

namespace corvane::gns {

// ---- Stages. L1 and L2 have no role here. L3 to L5 and R3 to R5 serve two rows each of the open list, L3 the first
// two; while the waypoints are shown, L5 is SELECT and R5 ERASE. R1 has the airport and the runway; R2 has the two
// lines below them.

inline constexpr int kFirstLeftLine = 1, kFirstRowsLine = 3, kSelectLine = 5, kLastLeftLine = 5;
inline constexpr int kAirportLine = 6, kChoiceLine = 7, kEraseLine = 10;
inline constexpr int kEditingAirport = 1;

using ListStage = LineStage;
inline constexpr ListStage kRunwayList{kAirportLine, 2}, kUpperList{kChoiceLine, 1}, kLowerList{kChoiceLine, 2};

inline bool editing_airport() { return k(kAirportLine) == kEditingAirport; }
inline bool is_open(ListStage list) { return is_set(list); }
inline bool select_armed() { return k(kSelectLine) == 1; }
inline bool erase_armed() { return k(kEraseLine) == 1; }
inline void arm_select() { k(kSelectLine) = 1; }

inline void open_list(ListStage list) { set_stage(list); }
// L3 at its upper row.
inline void highlight_first_row() {
    k(kFirstRowsLine) = 1;
    gnsxls_proc_row = 1;
}
// With row 1 highlighted; L3 then still starts at that row.
void open_list_at_top(ListStage list);
// As if L3 had highlighted row 1.
void offer_list(ListStage list);

// ---- Keys

// Clears the stages of the left lines from `first` to L5, all but the one kept.
void reset_left_stages(int first = kFirstLeftLine, int kept = 0);
void reset_row_stages();
// L3 to L5 and R3 to R5 serve two rows each.
bool row_key_pressed();
// Steps the pressed key to its upper row, its lower row, or none, or toggles SELECT? and ERASE?. Takes the key.
void step_row_key(bool waypoints_shown);
// The same, after which no other row key has a stage.
void step_only_row_key(bool waypoints_shown);

// Gives dashes to those that are empty.
void dash_empty_selections(std::initializer_list<std::string*> selections);
// Loads the airport of the entry line, and has DATABASE WPT show it and come back. False when it is unknown.
bool enter_airport(int block, std::string& chosen_airport);

// ---- The route

// Makes an airport leg the threshold of a runway. Returns the runway's index, 0 without one; a leg that is no
// airport keeps its ident and place.
int put_leg_on_runway(RouteLeg& leg, const AirportData& airport, const std::string& runway);
// Takes "SID", "STAR" or "APPR" out of the shown route. A fix that another procedure shares stays, and so does the
// last leg.
void erase_procedure_legs(std::string_view procedure);

// ---- Drawing

struct ChoiceList {
    enum Kind { Runways, Procedures, Transitions };
    Kind kind = Procedures;
    std::vector<std::string> names;
    int* highlighted_index = nullptr;  // where the page keeps it
};

ChoiceList runway_choices(const AirportData& airport);
template <int N>
ChoiceList choices(ChoiceList::Kind kind, const Table<std::string, N>& names, int count, int& highlighted_index) {
    const auto listed = names.range(1, count);
    return {kind, {listed.begin(), listed.end()}, &highlighted_index};
}

// Whether a list is open on this page with none of its rows highlighted: the entry line then holds no choice of it,
// and ENTER must not take it as one.
bool nothing_highlighted(const std::optional<ChoiceList>& open, int page);
int list_pages(const ChoiceList& list);
int waypoint_pages(int count);

void draw_procedure_title(const Screen& screen, const char* title, Color airport_color, const std::string& airport,
                          int page, int pages);
void draw_runway_line(const Screen& screen, const std::string& runway, bool open);
void draw_choice_line(const Screen& screen, ListStage list, const char* label, const std::string& choice);
// With SELECT and ERASE.
void draw_procedure_waypoints(const Screen& screen, const char* heading, const ProcWaypointList& rows, int count,
                              int page, bool with_roles = false);
// Also puts the highlighted name on the entry line, where ENTER finds it.
void show_choice_list(const Screen& screen, const ChoiceList& list, int page, int left_x = 30);
void draw_row_markers(const Screen& screen, const ChoiceList& list, int page, const char* on_left,
                      const char* on_right);
void draw_airport_request(const Screen& screen, const std::string& airport);

}  // namespace corvane::gns
