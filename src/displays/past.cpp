// The PAST display: menus for the active messages, the displays' refresh rates and the checklists.
// Its keys only leave a flag; the next redraw shows the page and then acts on them.
#include <algorithm>
#include <functional>

#include "autoflight/state.h"
#include "base/text.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "displays/render.h"
#include "displays/small_display.h"
#include "fms/messages.h"
#include "link/config.h"
#include "link/gauges.h"

namespace corvane {
namespace {

// List rows start at y 22 and are 14 apart, so the eighth begins at 120 and just fits the height
// of 135. A change to one of these figures has to be checked against the others.
constexpr int kPastWidth = 148, kPastHeight = 135, kLinesShown = 8;
constexpr Color kMagenta = 0xFFFF13D5, kGreen = 0xFF00FA00, kYellow = 0xFFFFFF00, kRed = 0xFFFA0000;
constexpr Font kTitleFont{"Quartz", 14}, kLineFont{"Quartz", 10};
constexpr int kFullRate = 18;  // redraws a second

// FlightDeckSafety and MessageDetail are not in the index; they are reached from Checklists and
// Messages.
enum class PastPage { Index, Config, Messages, RefreshRates, Checklists, FlightDeckSafety, MessageDetail };

struct IndexItem {
    const char* text;
    PastPage page;
};

constexpr IndexItem past_menu_items[] = {{"CONFIG", PastPage::Config},
                                         {"MESSAGE", PastPage::Messages},
                                         {"REFRESH RATES", PastPage::RefreshRates},
                                         {"CHECKLIST", PastPage::Checklists}};

constexpr const char* past_config_items[] = {"PANEL MODE", "LDG CHKLST"};

struct RateItem {
    const char* text;
    // Null for a row whose rate is shown and adjusted but written to no setting.
    int* setting;
    int rate = kFullRate;
};

// Both flight-management units share one setting, so the later row decides.
RateItem refresh_rate_items[] = {{"EADI", &EadiRefreshRate}, {"EHSI", &EhsiRefreshRate},  {"EICAS", &PedRefreshRate},
                                 {"TCAS", nullptr},          {"GNSXLS", &FmsRefreshRate}, {"GNLU", &FmsRefreshRate}};

// Counts from 1, as the cursor does, and must keep matching the place of its entry in the table
// below.
constexpr int kFlightDeckSafetyPhase = 1;
constexpr const char* checklist_phases[] = {"FLIGHT DECK SAFETY", "BEFORE START",  "STARTING",      "AFTER START",
                                            "BEFORE TAKEOFF",     "AFTER TAKEOFF", "CLIMB",         "DESCENT",
                                            "APPROACH",           "LANDING",       "AFTER LANDING", "SHUTDOWN",
                                            "LEAVING AIRCRAFT"};

struct ChecklistItem {
    const char* text;
    // Only printed; the test in `fulfilled` is written separately, so the two must be changed
    // together.
    const char* position;
    // A plain function pointer, so the lambdas in the table can capture nothing. It reads the live
    // switch state each time the row is drawn.
    bool (*fulfilled)();
};

// The two "if Req" rows accept an alternative: available external power satisfies the APU row
// without the start switch, and an online APU generator satisfies the EXT AC row without its own
// switch.
constexpr ChecklistItem checklist_items[] = {
    {"BATT SWITCH", "ON", [] { return elec_batt_switch == 1; }},
    {"STBY INV", "ARM", [] { return elec_stby_inv_switch == 1; }},
    {"STBY GEN", "ARM", [] { return elec_stby_gen_switch == 1; }},
    {"GENS 1/4", "OFF/RESET", [] { return elec_gen1_switch == 0 && elec_gen4_switch == 0; }},
    {"APU GEN", "ON", [] { return elec_apu_gen_switch == 1; }},
    {"APU    (if Req)", "START", [] { return ext_pwr_avail == 1 || apu_start_switch == 1; }},
    {"EXT AC (if Req)", "ON", [] { return apu_gen_online == 1 || elec_ext_ac_switch == 1; }},
    {"YAW DAMP MSTR 1/2", "ON", [] { return ap_yd_annun_mode == 1; }},
    {"AP MASTER 1/2", "ON", [] { return ovhd_autopilot_master_switch == 1; }},
    {"AVIONICS MASTER 1/2", "ON", [] { return avionics_master_switch == 1; }},
    {"ANTI-SKID", "ON", [] { return antiskid_switch == 1; }},
    {"AUTO SPLR", "ON", [] { return auto_splr_switch == 1; }},
    {"LIFT SPLRS YEL/GRN", "ON", [] { return yellow_lift_splr_switch == 1 && green_lift_splr_switch == 1; }},
    {"PACK 1/2", "OFF", [] { return pack1_switch == 0 && pack2_switch == 0; }},
    {"RAM AIR", "SHUT", [] { return ram_air_switch == 1; }},
    {"APU AIR", "ON", [] { return apu_air_switch == 1; }},
};

DisplaySurface past_surface{};
PastPage past_page = PastPage::Index;
// The top item is the first row in view. Scrolling keeps the cursor between it and seven rows
// further down.
int past_top_item = 1, past_cursor = 1;  // items count from 1

// Pressed since the last redraw.
bool past_select_key = false, past_back_key = false;
bool past_up_key = false, past_down_key = false, past_left_key = false, past_right_key = false;

// The cursor belongs to the page being left, so it goes back to the first row. Code that must keep
// the selection sets past_page directly instead.
void open_page(PastPage page) {
    past_page = page;
    past_top_item = past_cursor = 1;
}

void draw_title(Canvas& canvas, int x, const char* title) { canvas.text(kTitleFont, kMagenta, x, 0, title); }

// Calls draw(item, y, highlighted) for the items in view, and returns the length of the list.
int draw_list(const auto& items, const auto& draw) {
    const int count = static_cast<int>(std::size(items));
    // Both bounds are needed: the first stops at the end of a short list, the second at the bottom
    // of the screen. With top item 3 in a list of 16, rows 3 to 10 are drawn at y 22 to 120.
    for (int n = past_top_item; n <= count && n < past_top_item + kLinesShown; ++n)
        draw(items[n - 1], 22 + 14 * (n - past_top_item), n == past_cursor);
    return count;
}

Color line_color(bool highlighted) { return highlighted ? kYellow : kGreen; }

// text_of may return a C string or a std::string, since the result is converted before the dash is
// put in front.
int draw_menu(Canvas& canvas, const auto& items, const auto& text_of) {
    return draw_list(items, [&](const auto& item, int y, bool highlighted) {
        canvas.text(kLineFont, line_color(highlighted), 0, y, "-" + std::string(text_of(item)));
    });
}

// The number is padded to three digits: category "ABC" with id 7 gives "ABC-007".
std::string message_name(const MessageEntry& message) {
    return format("%s-%03d", message.category.c_str(), message.id);
}

// Rows are applied in table order, which is what lets a later row override an earlier one with the
// same setting. Only the refresh-rates page calls this, at each of its redraws, so edited rates
// take effect there and nowhere else.
void ApplyDisplayRefreshRates() {
    for (const RateItem& item : refresh_rate_items)
        if (item.setting) *item.setting = item.rate;
}

// Each page returns the number of items over which the cursor may move.

int index_page(Canvas& canvas) {
    draw_title(canvas, 45, "-INDEX-");
    const int count = draw_menu(canvas, past_menu_items, [](const IndexItem& item) { return item.text; });
    // The key is handled after the menu is drawn, so the chosen page first appears at the next
    // redraw. A cursor past the end would index outside the table, and so reopens the index
    // instead.
    if (past_select_key) open_page(past_cursor <= count ? past_menu_items[past_cursor - 1].page : PastPage::Index);
    return count;
}

int config_page(Canvas& canvas) {
    draw_title(canvas, 45, "-CONFIG-");
    const int count = draw_menu(canvas, past_config_items, std::identity());
    if (past_back_key) open_page(PastPage::Index);
    return count;
}

int messages_page(Canvas& canvas) {
    draw_title(canvas, 45, "-MESSAGE-");
    // Entry 0 of the list carries the count and the messages start at 1, so the cursor can index
    // the list directly.
    const int count = draw_menu(canvas, message_list.range(1, message_list[0].count), message_name);
    // The page is set without open_page because the detail page finds its message through the
    // cursor. Keeping the cursor also brings Back to the same row.
    if (past_select_key) past_page = PastPage::MessageDetail;
    if (past_back_key) open_page(PastPage::Index);
    return count;
}

int message_detail_page(Canvas& canvas) {
    draw_title(canvas, 10, "-MESSAGE DETAIL-");
    // The list may have become shorter since the message was selected, so the cursor is checked
    // against the count at each redraw and an empty entry stands in when it is too large.
    const MessageEntry message = past_cursor <= message_list[0].count ? message_list[past_cursor] : MessageEntry();
    canvas.text(kLineFont, kYellow, 0, 22, message_name(message));
    canvas.text(kLineFont, kYellow, 0, 37, message.text);
    // An id of 0 means there is no message to show, and returns to the list as Back does.
    if (past_back_key || message.id == 0) past_page = PastPage::Messages;
    // With no items, the Down key cannot move the cursor away from the message on show.
    return 0;
}

int refresh_rates_page(Canvas& canvas) {
    draw_title(canvas, 20, "-REFRESH RATES-");
    const int count = draw_list(refresh_rate_items, [&](const RateItem& item, int y, bool highlighted) {
        canvas.text(kLineFont, line_color(highlighted), 0, y, format("-%s", item.text));
        canvas.text_right(kLineFont, line_color(highlighted), {130, y, 15, 12}, format("%d", item.rate));
    });
    if (past_back_key) open_page(PastPage::Index);
    // The cursor counts from 1 and the table from 0. Limiting it to the count keeps the reference
    // inside the table.
    int& rate = refresh_rate_items[std::min(past_cursor, count) - 1].rate;
    // Left and Right change the rate by one a redraw and hold it between 1 and kFullRate, so it
    // never reaches zero. The new figure is seen at the next redraw, as this one has already drawn
    // the old.
    if (past_left_key) rate = std::max(rate - 1, 1);
    if (past_right_key) rate = std::min(rate + 1, kFullRate);
    ApplyDisplayRefreshRates();
    return count;
}

int checklists_page(Canvas& canvas) {
    draw_title(canvas, 25, "-CHECKLIST-");
    const int count = draw_menu(canvas, checklist_phases, std::identity());
    if (past_back_key) open_page(PastPage::Index);
    // Only the first phase has a page of its own; selecting another reopens the current page with
    // the cursor on its first row.
    if (past_select_key) open_page(past_cursor == kFlightDeckSafetyPhase ? PastPage::FlightDeckSafety : past_page);
    return count;
}

int flight_deck_safety_page(Canvas& canvas) {
    draw_title(canvas, 0, "-FLIGHT DECK SAFETY-");
    const int count = draw_list(checklist_items, [&](const ChecklistItem& item, int y, bool highlighted) {
        const Color color = item.fulfilled() ? kGreen : kRed;
        // Only the dash takes the highlight colour. The text stays green or red, so the cursor
        // never hides whether an item is fulfilled.
        canvas.text(kLineFont, highlighted ? kYellow : color, 0, y, "-");
        canvas.text(kLineFont, color, 5, y, item.text);
        canvas.text_right(kLineFont, color, {100, y, 45, 12}, item.position);
    });
    if (past_back_key) open_page(PastPage::Checklists);
    return count;
}

int run_page(Canvas& canvas) {
    switch (past_page) {
        case PastPage::Index: return index_page(canvas);
        case PastPage::Config: return config_page(canvas);
        case PastPage::Messages: return messages_page(canvas);
        case PastPage::RefreshRates: return refresh_rates_page(canvas);
        case PastPage::Checklists: return checklists_page(canvas);
        case PastPage::FlightDeckSafety: return flight_deck_safety_page(canvas);
        case PastPage::MessageDetail: return message_detail_page(canvas);
    }
    return 0;
}

// The window moves only when the cursor would leave it. Down from item 8 with top item 1 gives
// cursor 9 and top 9 - 7 = 2; Up from item 2 with top item 2 makes both 1.
void move_cursor(int item_count) {
    if (past_down_key && past_cursor < item_count)
        past_top_item = std::max(past_top_item, ++past_cursor - (kLinesShown - 1));
    if (past_up_key && past_cursor > 1) past_top_item = std::min(past_top_item, --past_cursor);
}

void past_gauge_callback(GaugeHeader& gauge, GaugeService service) {
    serve_display(gauge, service,
                  [](DeviceContext context, PixelSize size) { render_past(past_surface, context, size); });
}

// The handler keeps a reference to the flag and outlives this call, so the flag must have static
// lifetime. Several presses between two redraws count as one.
MouseArea key(const char* name, Box box, bool& pressed) {
    return area::button(name, box, [&pressed] { pressed = true; });
}

}  // namespace

void InitPastMenuTables() {
    for (RateItem& item : refresh_rate_items) item.rate = kFullRate;
    FillMessageCatalogue();
}

void DrawPast(const DisplaySurface& surface, Canvas& canvas) {
    canvas.set_design_space(surface, kPastWidth, kPastHeight);
    // The page runs first because it supplies the item count that limits the cursor. A cursor move
    // therefore shows at the next redraw.
    move_cursor(run_page(canvas));
}

// To be called after DrawPast: clearing earlier would lose the presses, and not clearing would
// repeat them at each redraw.
void ClearPastOneshotKeys() {
    past_select_key = past_back_key = past_up_key = past_down_key = past_left_key = past_right_key = false;
}

// INDEX is the one key without a flag: it changes the page at once, from whichever page is open.
GaugeDef past_gauge() {
    GaugeDef gauge{
        "PAST",
        312,
        {184, 248},
        {element::image("background", {0, 0, 184, 248}), element::drawing("screen", {18, 24, kPastWidth, kPastHeight})},
        {
            key("SELECT", {27, 183, 30, 50}, past_select_key),
            area::button("INDEX", {62, 183, 38, 20}, [] { open_page(PastPage::Index); }),
            key("BACK", {62, 217, 33, 22}, past_back_key),
            key("UP", {121, 178, 20, 20}, past_up_key),
            key("DOWN", {121, 221, 20, 20}, past_down_key),
            key("LEFT", {107, 199, 20, 20}, past_left_key),
            key("RIGHT", {136, 199, 20, 20}, past_right_key),
        },
        past_gauge_callback};
    // Each key gets a picture with its own name and box, so the clickable area and the image
    // cannot drift apart. They are appended after the background and the screen.
    for (const MouseArea& area : gauge.areas) gauge.elements.push_back(element::image(area.name, area.box));
    return gauge;
}

}  // namespace corvane
