// Key handling, fields, route upkeep and readouts that several GNS-XLS pages share.
#include "gnsxls/page_kit.h"

#include "files/position_text.h"
#include "fms/executive.h"
#include "fms/guidance_state.h"
#include "fms/predictions.h"
#include "fms/samples.h"
#include "fms/waypoint_entry.h"
#include "frame/config.h"
#include "frame/sim_vars.h"
#include "frame/state.h"
#include "frame/util.h"
#include "navdb/state.h"

namespace corvane::gns {
namespace {

constexpr int kLowestCruiseAlt = 1000;  // ft

void predict_profile() {
    // The route is predicted first; PredictToc and PredictTod are called only where toc or tod is
    // still zero afterwards.
    predict_route(cruise_alt, 1);
    if (!toc) PredictToc(0);
    if (!tod) PredictTod(0);
}

// From "N47:26:58" or "W122:04:05".
std::string lay_out_coordinate(std::string_view dms, char hundreds) {
    const int colon = position_of(dms, ":");
    // The filler goes in front and the last three characters are kept: 47 with a blank becomes "
    // 47", while 122 pushes the filler out. "N47:26:58" thus reads "N 47 26.58".
    const std::string whole_degrees = right(hundreds + mid(dms, 1, colon - 1), 3);
    return left(dms, 1) + whole_degrees + " " + mid(dms, colon + 1, 2) + "." + mid(dms, colon + 4, 2);
}

std::string clock_text(int hours, int minutes) { return format("%02d:%02d", hours, minutes); }

int nearest_minute(double minutes) { return to_int(std::nearbyint(minutes)); }

bool holds_cells(const std::string& field, std::initializer_list<int> cells) {
    // The cells must be listed in ascending order, because only the last is checked against the
    // length. An empty list is refused, so the callers may read the first cell.
    return cells.size() > 0 && cells.end()[-1] < length(field);
}

}  // namespace

void set_only_stage(int line, int stage) {
    ClearGnsxlsLineFlags();
    k(line) = stage;
}

int cycle_stage(int line, int highest) {
    // The old stage is read as the argument is built, before set_only_stage clears it. With a
    // highest stage of 2, the presses give 1, 2, 0, and all other lines close.
    set_only_stage(line, k(line) < highest ? k(line) + 1 : 0);
    return k(line);
}

bool any_stage_set(int first, int last) {
    for (int line = first; line <= last; ++line)
        if (k(line)) return true;
    return false;
}

// Rounds up, so 19 items at 18 to a page need 2 pages. An empty list still has one page.
int page_count(int items, int per_page) { return std::max(1, (items + per_page - 1) / per_page); }
int previous_page(int page, int pages) { return page > 1 ? page - 1 : pages; }
int next_page(int page, int pages) { return page < pages ? page + 1 : 1; }

bool turn_page(int& page, int pages) {
    // Both keys in one redraw cancel out, yet the result is still true. Pages run from 1 and wrap
    // at either end.
    if (gnsxls_prev_key) page = previous_page(page, pages);
    if (gnsxls_next_key) page = next_page(page, pages);
    return gnsxls_prev_key || gnsxls_next_key;
}

void start_editing() {
    gnsxls_entry_mode = 1;
    gnsxls_entry_fresh = 1;
}

void start_editing(std::string offered) {
    gnsxls_entry = std::move(offered);
    start_editing();
}

void trim_entry() {
    while (gnsxls_entry.ends_with(' ')) gnsxls_entry.pop_back();
}

bool look_up_entry(int caller) {
    trim_entry();
    gnsxls_wpt_candidate_index = 0;
    wpt_entry_text = gnsxls_entry;
    ParseWaypointEntry(kSearchAll);
    // Without a match the page stays as it is and the candidate index stays 0.
    if (wpt_candidates_count < 1) return false;
    gnsxls_prev_page = caller;
    gnsxls_page = GnsxlsPageId::DatabaseWpt;
    gnsxls_dbwpt_subpage = 1;
    gnsxls_wpt_candidate_index = 1;
    return true;
}

char take_typed_character() {
    const std::string_view typed = trim(gnsxls_entry);
    // Anything other than exactly one character counts as nothing typed, and the entry is emptied
    // all the same.
    const char character = typed.size() == 1 ? typed[0] : '\0';
    gnsxls_entry.clear();
    return character;
}

void shift_digit_in(std::string& field, std::initializer_list<int> cells, char digit) {
    // A digit in the first cell means that the field is full, and further digits are ignored
    // rather than pushing the first one out.
    if (!is_digit(digit) || !holds_cells(field, cells) || field[*cells.begin()] != ' ') return;
    // Goes from the last cell to the first, each swap handing the former content one cell to the
    // left: "  9.3" and a 5 become " 93.5".
    for (const int* cell = cells.end(); cell != cells.begin();) std::swap(field[*--cell], digit);
}

void shift_digit_out(std::string& field, std::initializer_list<int> cells) {
    if (!holds_cells(field, cells)) return;
    char carried = ' ';
    // A blank enters at the first cell and each content moves one cell to the right, the last one
    // dropping out: " 93.5" becomes "  9.3".
    for (int cell : cells) std::swap(field[cell], carried);
}

void return_to_fpl() {
    gnsxls_page = GnsxlsPageId::Fpl;
    gnsxls_fpl_column = gnsxls_fpl_column_saved;
    ClearGnsxlsLineFlags();
}

void start_new_plan() {
    empty_route(Route::Active);  // a new plan has no bottom of descent either
    flight_plan_last = 0;
    stpos = 0;
    // An end mark at leg 0 marks the plan as empty.
    FlightPlan[0].ident = kEndMark;
    gnsxls_lsk_pressed = GnsxlsLsk::L1;
    gnsxls_prev_page = GnsxlsPageId::SelfTest;
}

void steer_direct() {
    UpdateActWpt(1);
    wpt_dist = 999;  // so that the new fix does not count as reached
}

void renew_predictions() {
    if (cruise_alt > kLowestCruiseAlt) predict_profile();
}

void renew_vertical_profile() {
    if (cruise_alt < kLowestCruiseAlt) return;
    // Zeroed before the prediction, so that no value of the former descent goes into the new one.
    cross_at_elev = bod_lat = bod_lon = 0;
    predict_profile();
    LocateTocTodLegs();
}

void choose_vnav_target(int first) {
    if (first < 0 || first > flight_plan_last) return;
    bod_pos = first;
    while (bod_pos < flight_plan_last && FlightPlan[bod_pos].Restr != kRestrAltitude) ++bod_pos;
    RouteLeg& target = FlightPlan[bod_pos];
    // The marker for no restriction must not be used as a height, so a target without an altitude
    // gets 0.
    if (target.Restr != kRestrAltitude && target.alt == kNoRestriction) target.alt = 0;
}

PositionTexts position_texts(double lat, double lon, char hundreds) {
    std::string lat_dms, lon_dms;
    FormatDmsLatLon(lat, -lon, lat_dms, lon_dms);
    return {lay_out_coordinate(lat_dms, ' '), lay_out_coordinate(lon_dms, hundreds)};
}

std::string duration_text(double minutes) {
    // Rounded before it is split, so that 59.6 minutes reads 01:00 and not 00:60.
    const int whole = nearest_minute(minutes);
    return clock_text(whole / 60, whole % 60);
}

std::string ete_or_eta_text(double minutes) {
    if (gnsxls_fpl_column != kFplColumnEta) return duration_text(minutes);
    // 23:50 plus 25 minutes is 1455 minutes and reads 24:15; at 1500 minutes the hour is 25 and
    // reads 01:00.
    const int whole = nearest_minute(60 * fsv.zulu_hour() + fsv.zulu_minute() + minutes);
    const int hour = whole / 60;
    return clock_text(hour > 24 ? hour - 24 : hour, whole % 60);  // the hour after midnight reads 24
}

std::string eta_text(double minutes) {
    const int whole = to_int(60 * sampled_utc_hour + sampled_utc_minute + minutes);
    // Unlike ete_or_eta_text, this reads 00 in the hour after midnight: 23:50 plus 25 minutes
    // gives 00:15.
    return clock_text(whole / 60 % 24, whole % 60);
}

std::string altitude_text(double feet) {
    if (feet == kNoRestriction) return "-----";
    // From the transition altitude upwards the height is given in hundreds of feet, so 35000 reads
    // FL350.
    return feet < TransAlt ? format("%5.0f", feet) : format("FL%03.0f", feet / 100);
}

std::string from_ident_text() { return ActWpt[0].FrId == "PSDVOR" ? "PSEUDO VORTAC" : ActWpt[0].FrId; }

std::string date_text() {
    // Must come before the text is built, because it sets the day and the month name used there.
    SetDateFromDayOfYear(to_int(fsv.zulu_day()));
    return format("%02d %s %02.0f", date_day, date_month_name.c_str(), fsv.zulu_year() - 2000);
}

std::string gmt_text() { return format("%02.0f:%02.0f", fsv.zulu_hour(), fsv.zulu_minute()); }

double shown_weight(double pounds) { return WeightUnit == "KGS" ? pounds * 0.45359237 : pounds; }

// The reverse of shown_weight: weights are held in pounds, so a typed 1000 in KGS is kept as about
// 2205.
double typed_weight(std::string_view text) { return parse_double(text) * (WeightUnit == "KGS" ? 2.20462262 : 1); }

}  // namespace corvane::gns
