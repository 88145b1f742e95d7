// OFFSET WPT: a waypoint at a radial and a distance from a database fix.
#include <utility>

#include "fms/magnetic.h"
#include "gnsxls/wpt_pages.h"
#include "navdb/state.h"

namespace corvane {
namespace {

using namespace gns;

constexpr int kFieldLine = 8;
constexpr int kRadialOpen = 1, kDistanceOpen = 2;  // its stages
// These texts also serve as values: offset_defined compares with them to tell whether something
// has been entered. Each is as long as the blank field that replaces it when typing begins.
constexpr char kNoRadial[] = "-----", kNoDistance[] = "------";

// The numbers are kept beside the displayed texts so that the leg is inserted from the computed
// position and not from a rounded readout.
double offset_lat = 0, offset_lon = 0;  // deg, as of the last ENTER

// The candidates are counted from 1, as the page number shows them, so index 0 is not a choice
// that turning the pages can reach.
const NavRecord& base_fix() { return wpt_candidates[gnsxls_offset_index]; }
bool offset_defined() { return offset_brg_text != kNoRadial && offset_dist_text != kNoDistance; }

void compute_waypoint() {
    // The radial is typed as a magnetic bearing and has to be made true for the great-circle
    // calculation.
    gc_point(base_fix().lat, base_fix().lon, magnetic_to_true(parse_double(offset_brg_text)),
             parse_double(offset_dist_text), offset_lat, offset_lon);
    const PositionTexts position = position_texts(offset_lat, offset_lon);
    offset_lat_text = position.lat;
    offset_lon_text = position.lon;
    k(kFieldLine) = 0;
}

void handle_enter() {
    if (k(kFieldLine) == kRadialOpen) {
        // The edited text becomes the valid one only here. Until then the position still rests on
        // the former radial.
        offset_brg_text = offset_brg_edit;
        offset_dist_edit = offset_dist_text;
        k(kFieldLine) = kDistanceOpen;
    } else if (k(kFieldLine) == kDistanceOpen) {
        offset_dist_text = offset_dist_edit;
        k(kFieldLine) = 0;
    } else if (flyover_selected()) {
        enter_on_flyover();
    } else if (offset_defined()) {
        // Reached only with no field open and FLYOVER not selected. The position inserted is the
        // one computed at an earlier ENTER, since compute_waypoint runs after this method.
        insert_own_waypoint(fix_leg(offset_base_ident + "*", offset_lat, offset_lon, "INT"));
    }
}

void step_field() {
    const int stage = cycle_stage(kFieldLine);
    // Editing starts from the accepted text. Pressing the key again without ENTER drops what was
    // typed, because the accepted text was not touched.
    if (stage == kRadialOpen) offset_brg_edit = offset_brg_text;
    if (stage == kDistanceOpen) offset_dist_edit = offset_dist_text;
    gnsxls_entry_mode = stage != 0;
    gnsxls_entry.clear();
}

void handle_line_key() {
    const int key = std::exchange(gnsxls_lsk_pressed, GnsxlsLsk::None);
    if (key == GnsxlsLsk::R3) step_field();
    if (key == GnsxlsLsk::R4) press_flyover_key();
}

// Dashes hold no digit to take back; shifted, they would spoil the number typed next.
void type_into(std::string& field, std::string_view dashes, std::string_view blank, std::initializer_list<int> cells,
               char typed) {
    // Digits enter from the right. In the radial field 9, 3 and 5 give in turn 9 in the last cell,
    // then 9.3, then 93.5, the point staying where it is; the clear key takes the same steps back.
    if (gnsxls_clear_key) {
        if (field != dashes) shift_digit_out(field, cells);
    } else if (is_digit(typed)) {
        if (field == dashes) field = blank;
        shift_digit_in(field, cells, typed);
    }
}

void handle_typing() {
    // The entry is emptied even when no field is open, so a character typed at that time does not
    // turn up in the next field opened.
    const char typed = take_typed_character();
    if (k(kFieldLine) == kRadialOpen) type_into(offset_brg_edit, kNoRadial, "   . ", {0, 1, 2, 4}, typed);
    if (k(kFieldLine) == kDistanceOpen) type_into(offset_dist_edit, kNoDistance, "    . ", {0, 1, 2, 3, 5}, typed);
}

void draw_number(const Screen& screen, int x, int y, const std::string& text, const std::string& edit, int stage) {
    if (k(kFieldLine) == stage)
        screen.field(x, y, edit);
    else
        screen.green(x, y, text);
}

void draw(const Screen& screen) {
    double distance, course;
    // Bearing and distance run from the aircraft to the database fix, not to the offset waypoint.
    gc_dist_crs(aircraft::lat, aircraft::lon, base_fix().lat, base_fix().lon, distance, course);
    screen.white(75, 0, format("OFFSET WPT    %d/%d", gnsxls_offset_index, wpt_candidates_count));
    screen.green(30, 80, "WAYPOINT");
    screen.green(300, 80, offset_base_ident + "*");
    screen.green(100, 120, format("(BRG %03.0f/DIS %-5.0f)", true_to_magnetic(course), distance));
    screen.green(30, 160, "RAD");
    draw_number(screen, 360, 160, offset_brg_text, offset_brg_edit, kRadialOpen);
    screen.green(30, 200, "DIS");
    draw_number(screen, 340, 200, offset_dist_text, offset_dist_edit, kDistanceOpen);
    screen.green(100, 240, "POS");
    screen.green(180, 240, offset_lat_text);
    screen.green(180, 280, offset_lon_text);
    // The prompt waits until both values are accepted and no field is open.
    if (offset_defined() && k(kFieldLine) == 0) screen.white(30, 320, "OK? ENTER");
    screen.marker(GnsxlsLsk::R3, ">");
    draw_flyover(screen, 360);
}

}  // namespace

void GnsxlsOffsetWptPage(const DisplaySurface& surface, Canvas& canvas) {
    // The ident has to follow the candidate, since the name of the new waypoint is built from it.
    if (turn_page(gnsxls_offset_index, wpt_candidates_count)) offset_base_ident = base_fix().ident;
    if (gnsxls_enter_key) handle_enter();
    handle_line_key();
    // While FLYOVER is selected, the entry is left alone and not read as digits.
    if (!flyover_selected()) handle_typing();
    // Runs after handle_enter, so that the distance accepted by this same ENTER is already in the
    // text that is converted.
    if (gnsxls_enter_key && offset_defined()) compute_waypoint();
    draw(Screen(surface, canvas));
}

}  // namespace corvane
