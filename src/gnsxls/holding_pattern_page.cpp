// HOLDING PATTERN: creates, changes or cancels the hold at the leg that was selected on the FPL page.
#include "gnsxls/holding_pattern_page.h"

#include "fms/holds.h"
#include "gnsxls/page_kit.h"

namespace corvane {
namespace {

using namespace gns;

// Edits the hold at leg mod_route_stpos through working copies: typing changes the edit strings,
// ENTER copies them to the committed texts, and a further ENTER with all lines closed stores the
// hold and returns to the FPL page. Each pass handles ENTER, then the line key, then typing, and
// draws last. That order matters because ENTER on the inbound course presses R4 itself, and the
// line-key step of the same pass then opens the leg time.
int hold_field_fresh = 0;  // 1: the next digit or CLR first blanks the field just opened

bool editing_inbound() { return k(kInboundLine) == 1; }
bool choosing_turn() { return k(kTurnLine) == 1; }
bool editing_time() { return k(kLegLine) == 1; }
// The leg line has two open stages, 1 for time and 2 for distance, so one key reaches both fields.
bool editing_distance() { return k(kLegLine) == 2; }
bool choosing_exit() { return k(kExitLine) == 1; }
bool cancel_offered() { return k(kExitLine) == 2; }
bool idle() { return !k(kInboundLine) && !k(kTurnLine) && !k(kLegLine) && !k(kExitLine); }

// Losing power clears the route behind the page, and a restored panel can bring any cursor leg.
bool leg_exists() { return mod_route_stpos >= 1 && mod_route_stpos <= std::min(mod_route_last, flight_plan_last); }

// Null when the leg has none.
const HoldRecord* hold_at_leg(Route route = Route::Modified) {
    // leg_exists checks the index against the ends of both routes, so either route can be asked.
    // The number comes from the chosen route, but the record is read from mod_holds in both cases.
    const int number = leg_exists() ? route_leg(route, mod_route_stpos).hold_no : 0;
    return number > 0 ? &mod_holds[number] : nullptr;
}

// ---- ENTER

void store_hold() {
    // A leg that already has a hold gets it revised under its number, so no second one is added.
    // If the leg has gone nothing is stored, but the page still closes.
    if (hold_at_leg())
        ReviseHold(mod_route[mod_route_stpos].hold_no);
    else if (leg_exists())
        AddHold(mod_route_stpos, kHoldAsEdit);
    hold_confirm = kHoldNotOffered;
    gnsxls_page = GnsxlsPageId::Fpl;
}

void commit_legs(int kind, std::string& text, const std::string& edit) {
    // The kind decides which of the two lengths counts. The other text is kept, but leg_text shows
    // it as dashes.
    hold_leg_kind = kind;
    text = edit;
    hold_confirm = kHoldOffered;
}

void cancel_hold() {
    hold_exit = hold_exit_choice;
    DeleteHold(mod_route_stpos, kHoldQuietly);
    gnsxls_page = GnsxlsPageId::Fpl;
}

void handle_enter() {
    // Noted now, because ClearGnsxlsLineFlags below closes the inbound line.
    const bool time_comes_next = editing_inbound();
    // Stores only if no line was open when ENTER came; with a line open, this press just commits
    // that line.
    if (idle() && hold_confirm == kHoldOffered) store_hold();
    if (editing_inbound()) hold_inbound_text = hold_inbound_edit;
    if (editing_time()) commit_legs(kHoldByTime, hold_time_text, hold_time_edit);
    if (editing_distance()) commit_legs(kHoldByDistance, hold_dist_text, hold_dist_edit);
    if (choosing_exit()) {
        hold_exit = hold_exit_choice;
        hold_confirm = kHoldOffered;
    }
    if (cancel_offered()) cancel_hold();
    ClearGnsxlsLineFlags();
    // Has to follow the clear, which resets the pressed key. After typing 090 and ENTER, the LEG
    // TIME field is thus already open in this pass.
    if (time_comes_next) gnsxls_lsk_pressed = GnsxlsLsk::R4;
}

// ---- Line keys. A field opens on the hold's own value, so that ENTER without digits changes nothing.

void start_typing() {
    // A character left over in the entry line would otherwise be taken as the first digit.
    gnsxls_entry.clear();
    gnsxls_entry_mode = hold_field_fresh = 1;
}

void press_inbound_line(const HoldRecord* hold) {
    if (!cycle_stage(kInboundLine, 1)) return;
    // 85 opens as 085. Without a hold the field keeps its earlier text.
    if (hold) hold_inbound_edit = hold_inbound_text = format("%03.0f", hold->inbound);
    start_typing();
}

void press_turn_line(const HoldRecord* hold) {
    // A new hold starts with right turns.
    if (cycle_stage(kTurnLine, 1)) hold_turn_dir = hold ? hold->turn : kHoldTurnRight;
}

void press_leg_line(const HoldRecord* hold) {
    if (!cycle_stage(kLegLine)) return;
    // cycle_stage has already moved on, so this asks which field has just opened.
    if (editing_time())
        hold_time_edit = hold ? format("%1.1f", hold->leg_time) : hold_time_text;
    else if (hold)
        hold_dist_edit = hold_dist_text = format("%2.1f", hold->leg_dist);
    start_typing();
}

void press_exit_line() {
    // CANCEL? is the second stage and exists only when the active route has a hold at this leg.
    // The choice is reset from hold_exit just as the first stage opens.
    if (cycle_stage(kExitLine, hold_at_leg(Route::Active) ? 2 : 1) == 1) hold_exit_choice = hold_exit;
}

void handle_line_key() {
    switch (gnsxls_lsk_pressed) {
        case GnsxlsLsk::R2: return press_inbound_line(hold_at_leg());
        case GnsxlsLsk::R3: return press_turn_line(hold_at_leg());
        case GnsxlsLsk::R4: return press_leg_line(hold_at_leg());
        case GnsxlsLsk::R5: return press_exit_line();
    }
}

// ---- Typing

void type_into(std::string& field, const char* blank, std::initializer_list<int> cells, char typed) {
    // The first key replaces the whole value instead of editing it, and this holds for CLR too.
    if (hold_field_fresh) field = blank;
    hold_field_fresh = 0;
    gnsxls_clear_key ? shift_digit_out(field, cells) : shift_digit_in(field, cells, typed);
}

void handle_typing() {
    // Returning here keeps hold_field_fresh set until a key really arrives.
    if (gnsxls_entry.empty() && !gnsxls_clear_key) return;
    const char typed = gnsxls_entry_mode == 1 ? take_typed_character() : '\0';
    if (editing_inbound()) type_into(hold_inbound_edit, "   ", {0, 1, 2}, typed);
    // The cells are the digit positions and leave out the decimal point, here at index 1.
    if (editing_time()) type_into(hold_time_edit, " . ", {0, 2}, typed);
    if (editing_distance()) type_into(hold_dist_edit, "  . ", {0, 1, 3}, typed);
}

// ---- Drawing

void draw_line(const Screen& screen, Color color, int y, const char* label, const std::string& value, bool open,
               const std::string& edit, int cells) {
    screen.text(color, 30, y, label);
    if (open)
        screen.field(360, y, edit, cells);
    else
        screen.text(color, 360, y, value);
}

std::string leg_text(const std::string& committed, bool in_use) {
    // A length of zero shows as dashes, just like one that is not in use.
    const double value = parse_double(committed);
    return in_use && value != 0 ? format("%.1f", value) : "----";
}

const char* exit_text(int mode) { return mode == kHoldExitManual ? "MANUAL" : "AUTO"; }

void draw(const Screen& screen) {
    // The cursor leg may not exist, in which case the name stays empty.
    const std::string fix = mod_route.has(mod_route_stpos) ? mod_route[mod_route_stpos].ident : "";
    // Compares by name, so the title turns magenta when the active leg's ident equals that of the
    // fix.
    const bool flying_to_fix = has_active_leg() && FlightPlan[stpos].ident == fix;
    const char* const turn = hold_turn_dir == kHoldTurnRight ? "RIGHT" : "LEFT";

    screen.white(90, 0, "HOLDING PATTERN 1/1");
    screen.text(flying_to_fix ? kMagenta : kGreen, 120, 40, "AT " + fix);
    screen.green(150, 80, "DIRECT ENTRY");
    draw_line(screen, kGreen, 120, "INBOUND CRS", format("%03.0f", parse_double(hold_inbound_text)), editing_inbound(),
              hold_inbound_edit, 3);
    draw_line(screen, kGreen, 200, "TURN DIR", turn, choosing_turn(), turn, 5);
    // Time is hidden only for a hold by distance, and distance only for one by time, so a kind
    // that is neither shows both.
    draw_line(screen, kCyan, 240, "LEG TIME", leg_text(hold_time_text, hold_leg_kind != kHoldByDistance),
              editing_time(), hold_time_edit, 3);
    draw_line(screen, kGreen, 280, "LEG DIST", leg_text(hold_dist_text, hold_leg_kind != kHoldByTime),
              editing_distance(), hold_dist_edit, 4);
    draw_line(screen, kGreen, 320, "EXIT MODE", exit_text(hold_exit), choosing_exit(), exit_text(hold_exit_choice), 6);
    if (cancel_offered()) screen.field(360, 365, "CANCEL?", 6);
    if (hold_confirm != kHoldNotOffered) screen.white(30, 365, "OK? ENTER");
    for (int key = GnsxlsLsk::R2; key <= GnsxlsLsk::R5; ++key) screen.marker(key, ">");
}

}  // namespace

void GnsxlsHoldingPatternPage(const DisplaySurface& surface, Canvas& canvas) {
    if (gnsxls_enter_key) handle_enter();
    handle_line_key();
    // Comes after ENTER has been handled, so the press that closes the last field cannot also
    // store the hold; that takes another one.
    if (idle()) hold_confirm = kHoldOffered;
    handle_typing();
    draw(Screen(surface, canvas));
}

}  // namespace corvane
