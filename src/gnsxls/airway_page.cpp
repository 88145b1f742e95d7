// AIRWAY: the fixes of the airway typed on the FPL page, of which the pilot picks the one to leave it at.
#include "fms/airway_legs.h"
#include "gnsxls/fpl_page.h"
#include "navdb/state.h"

namespace corvane {
namespace {

using namespace gns;

constexpr int kRows = 8, kFixesPerPage = 2 * kRows;
// The row, from 0, beside each key of a side. The three middle keys serve the row below theirs too.
constexpr int kRowOfKey[] = {0, 1, 3, 5, 7};

int airway_pages() { return page_count(wpt_candidates_count, kFixesPerPage); }
int fix_in_slot(int slot) { return kFixesPerPage * (airway_subpage - 1) + 1 + slot; }
int slot_of_line(int line) { return kRows * ((line - 1) / 5) + kRowOfKey[(line - 1) % 5]; }
bool slot_filled(int slot) { return fix_in_slot(slot) <= wpt_candidates_count; }

void insert_airway() {
    if (airway_entry_index > 0 && airway_exit_index > 0) InsertAirwayLegs();
    airway_entry_index = airway_exit_index = 0;
    renew_predictions();
    resume_fpl_editing();
}

void pick_exit(int key) {
    const int line = line_of_key(key), place = (line - 1) % 5;
    if (key == GnsxlsLsk::L1 && k(line) != 0) return;
    const int stage = place > 0 && place < 4 && k(line) == 1 ? 2 : 1;
    const int slot = slot_of_line(line) + stage - 1;
    if (!slot_filled(slot)) return;
    k(line) = stage;
    airway_pick = slot + 1;
    airway_exit_index = fix_in_slot(slot);
}

bool lies_between_ends(int fix) {
    const auto [low, high] = std::minmax(airway_entry_index, airway_exit_index);
    return low > 0 && fix > low && fix < high;
}

void draw_fix(const Screen& screen, int slot) {
    const int fix = fix_in_slot(slot), y = (slot % kRows + 1) * kRowHeight;
    const int label_x = slot < kRows ? 20 : 240, ident_x = slot < kRows ? 75 : 300;
    const std::string& ident = wpt_candidates[fix].ident;
    // The lookup leaves a place in the whole list in airway_pick, a line key one on the sub-page.
    if (fix == airway_exit_index && (airway_pick == fix || airway_pick == slot + 1)) {
        screen.yellow(label_x, y, "TO");
        screen.field(ident_x, y, ident + "?", 7);
    } else if (fix == airway_entry_index || fix == airway_exit_index) {
        screen.yellow(label_x, y, fix == airway_entry_index ? "FR" : "TO");
        screen.yellow(ident_x, y, ident);
    } else {
        screen.text(lies_between_ends(fix) ? kYellow : kGreen, ident_x, y, ident);
    }
}

void draw(const Screen& screen) {
    screen.white(32, 0, "AIRWAY");
    screen.green(200, 0, airway_name_text);
    screen.white(340, 0, format("%d/%d", airway_subpage, airway_pages()));
    for (int slot = 0; slot < kFixesPerPage && slot_filled(slot); ++slot) draw_fix(screen, slot);
    for (int place = 0; place < 5; ++place) {
        if (slot_filled(kRowOfKey[place])) screen.marker(GnsxlsLsk::L1 + place, ">");
        if (slot_filled(kRows + kRowOfKey[place])) screen.marker(GnsxlsLsk::R1 + place, "<");
    }
    screen.white(40, 360, "SELECT ENDING WPT");
}

}  // namespace

void GnsxlsAirwayPage(const DisplaySurface& surface, Canvas& canvas) {
    airway_subpage = std::max(airway_subpage, 1);
    if (turn_page(airway_subpage, airway_pages())) ClearGnsxlsLineFlags();
    if (gnsxls_enter_key) insert_airway();
    if (gnsxls_lsk_pressed != GnsxlsLsk::None) pick_exit(gnsxls_lsk_pressed);
    gnsxls_lsk_pressed = GnsxlsLsk::None;
    draw(Screen(surface, canvas));
}

}  // namespace corvane
