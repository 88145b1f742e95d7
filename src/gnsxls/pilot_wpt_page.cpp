// PILOT ENTERED WPT: a waypoint typed as a latitude and a longitude, "N 33 37.22" and "W111 54.37".
#include <utility>

#include "gnsxls/wpt_pages.h"

namespace corvane {
namespace {

using namespace gns;

// Turns a typed position into a leg and hands it to insert_own_waypoint(), on a page shared with
// the flyover setting. Each redraw applies ENTER, then the line key, then one typed character, and
// draws last. Characters fill two texts of fixed layout, ENTER turns a text into signed degrees,
// and the leg is inserted once both angles are other than 0. Texts, angles and the field in
// progress are globals, so a half-typed position lasts from one redraw to the next.
constexpr char kNotBegun[] = "----------";
// Indexes into the ten-character texts; the blank at 4 and the point at 7 are left out. Longitude
// has one more cell, at 1, for the hundreds of degrees.
constexpr std::initializer_list<int> kLatCells = {2, 3, 5, 6, 8, 9}, kLonCells = {1, 2, 3, 5, 6, 8, 9};

enum class Field { None, Latitude, Longitude };
Field pilot_wpt_entry_state = Field::None;  // the one that takes the digits

bool typing(Field field) { return pilot_wpt_entry_state == field; }
bool begun(const std::string& text) { return text != kNotBegun; }

// None before the digits have reached the degrees, or for a place that is not on the globe. The last two are seconds.
std::optional<double> typed_angle(const std::string& text, double limit) {
    // Digits enter at the right, so index 3, the last degree digit, is filled only by the fifth
    // one. The dashes of kNotBegun fail here too.
    if (!is_digit(char_at(text, 3))) return std::nullopt;
    // "N 33 37.22" gives 33 + 37/60 + 22/3600 = 33.6228, and "W111 54.37" gives 111.9103, negated
    // below.
    const double angle =
        parse_int(mid(text, 1, 3)) + parse_int(mid(text, 5, 2)) / 60.0 + parse_int(mid(text, 8, 2)) / 3600.0;
    if (angle > limit) return std::nullopt;
    return text[0] == 'S' || text[0] == 'W' ? -angle : angle;
}

void enter_on_position() {
    if (const auto lat = typed_angle(pilot_wpt_lat_text, 90); lat && typing(Field::Latitude)) {
        pilot_wpt_lat = *lat;
        // An angle of 0 stands for one not accepted yet, so the digits move on to the other field
        // only while that is missing.
        if (pilot_wpt_lat != 0 && pilot_wpt_lon == 0) pilot_wpt_entry_state = Field::Longitude;
    }
    if (const auto lon = typed_angle(pilot_wpt_lon_text, 180); lon && typing(Field::Longitude)) {
        pilot_wpt_lon = *lon;
        if (pilot_wpt_lat == 0) pilot_wpt_entry_state = Field::Latitude;
    }
    if (pilot_wpt_lat == 0 || pilot_wpt_lon == 0) return;

    if (insert_own_waypoint(fix_leg(pilot_wpt_name, pilot_wpt_lat, pilot_wpt_lon, "WPT"))) default_bod_to_last_leg();
    pilot_wpt_entry_state = Field::None;
}

// Closing the fields empties them.
void press_position_key() {
    // The stage toggles between 0 and 1, and only the closing press goes on to the resets below.
    if (cycle_stage(kPositionLine, 1)) return start_editing();
    pilot_wpt_lat_text = pilot_wpt_lon_text = kNotBegun;
    pilot_wpt_lat = pilot_wpt_lon = 0;
    pilot_wpt_entry_state = Field::None;
    gnsxls_entry.clear();
}

void handle_line_key() {
    // Taken out before the tests, so a key this page has no use for is dropped as well.
    const int key = std::exchange(gnsxls_lsk_pressed, GnsxlsLsk::None);
    if (key == GnsxlsLsk::R3) press_position_key();
    if (key == GnsxlsLsk::R5) press_flyover_key();
}

void begin_field(Field field, std::string& text, char hemisphere) {
    // The layout has to agree with the cell lists: letter at 0, point at 7, ten characters in all.
    text = format("%c      .  ", hemisphere);
    pilot_wpt_entry_state = field;
}

void type_into(std::string& text, double& angle, std::initializer_list<int> cells, char typed) {
    if (!gnsxls_clear_key) return shift_digit_in(text, cells, typed);
    shift_digit_out(text, cells);
    // Without this an angle accepted earlier would still count at the next ENTER, though its text
    // has changed.
    angle = 0;
}

// A field in progress takes only digits; otherwise a hemisphere letter begins one.
void handle_typing() {
    // Called ahead of the tests because it empties the entry line, whichever branch follows. A
    // '\0' matches no letter and shifts nothing in.
    const char typed = take_typed_character();
    if (typing(Field::Latitude) && begun(pilot_wpt_lat_text))
        type_into(pilot_wpt_lat_text, pilot_wpt_lat, kLatCells, typed);
    else if (typing(Field::Longitude) && begun(pilot_wpt_lon_text))
        type_into(pilot_wpt_lon_text, pilot_wpt_lon, kLonCells, typed);
    else if (gnsxls_clear_key)
        return;
    else if (!begun(pilot_wpt_lat_text) && (typed == 'N' || typed == 'S'))
        begin_field(Field::Latitude, pilot_wpt_lat_text, typed);
    else if (!begun(pilot_wpt_lon_text) && (typed == 'E' || typed == 'W'))
        begin_field(Field::Longitude, pilot_wpt_lon_text, typed);
}

void draw_position(const Screen& screen) {
    if (k(kPositionLine) != 1) {
        screen.green(200, 176, pilot_wpt_lat_text);
        screen.green(200, 206, pilot_wpt_lon_text);
        return;
    }
    // The two cursors overlap, so both go under the texts.
    screen.cursor(200, 176, 10);
    screen.cursor(200, 206, 10);
    screen.black(200, 176, pilot_wpt_lat_text);
    screen.black(200, 206, pilot_wpt_lon_text);
    // Each line lies 30 below the top of its text: 176 + 30 and 206 + 30.
    const int underline_y = typing(Field::Latitude) ? 206 : 236;
    if (!typing(Field::None)) screen.line(kMagenta, 208, underline_y, 228, underline_y);
}

void draw(const Screen& screen) {
    screen.white(75, 0, "PILOT ENTERED WPT");
    screen.green(30, 80, "WAYPOINT");
    screen.green(300, 80, pilot_wpt_name);
    screen.green(90, 180, "POS");
    draw_position(screen);
    draw_flyover(screen, 320);
}

}  // namespace

// ENTER comes first and so acts on the fields as last drawn. The flyover selection is asked for
// again after the line key, since R5 may just have changed it.
void GnsxlsPilotEnteredWptPage(const DisplaySurface& surface, Canvas& canvas) {
    if (gnsxls_enter_key) flyover_selected() ? enter_on_flyover() : enter_on_position();
    handle_line_key();
    if (!flyover_selected()) handle_typing();
    draw(Screen(surface, canvas));
}

}  // namespace corvane
