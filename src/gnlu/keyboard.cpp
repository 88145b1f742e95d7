// The GNLU's keys. They only change state; the page that is drawn next acts on it.
#include "gnlu/keyboard.h"

#include "autoflight/performance.h"
#include "autoflight/state.h"
#include "base/text.h"
#include "fms/guidance_state.h"
#include "fms/route.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "gnlu/screen.h"
#include "link/config.h"
#include "link/sim_vars.h"

namespace corvane {
namespace {

// Builds the unit's mouse areas and the handlers behind them. A click on a working key runs its
// handler through key(), which then moves global_flash_ctr on. Handlers leave their result in
// shared variables such as gnlu_page, the scratchpad, gnlu_lsk_pressed and the PREV and NEXT
// flags, for a page function to use. EXEC goes further and runs FmsExecute on the spot.
constexpr int kScratchpadLength = 24;
constexpr int kPhaseAfterKey = 14;  // brings the next redraw of the slower displays close

void gnlu_key_init_ref() {
    if (fsv.on_ground()) {
        gnlu_page = GnluPageId::PerfInit;
        gnlu_perf_subpage = 1;
    } else {
        gnlu_page = GnluPageId::ApproachRef;
        CalcVspeeds();
    }
}

void gnlu_key_rte() {
    gnlu_page = GnluPageId::Rte;
    gnlu_rte_subpage = 1;
    gnlu_rte_key = 1;
}

void gnlu_key_legs() {
    gnlu_page = GnluPageId::RteLegs;
    gnlu_hold_mode = kLegsNoPrompt;
    // Forgets a half-made intercept or hold. A leg left here would make a later L6 press under
    // that prompt act on it.
    gnlu_intc_leg = gnlu_hold_leg = 0;
    gnlu_legs_subpage = 1;
    gnlu_legs_key = 1;
}

void gnlu_key_dep_arr() { gnlu_page = GnluPageId::DepArrIndex; }

// The first press opens the page on a sheet chosen by flight phase; further presses step through
// the sheets and wrap from descent to climb.
void gnlu_key_vnav() {
    if (gnlu_page == GnluPageId::Vnav) {
        if (++gnlu_vnav_subpage > kVnavDescentPage) gnlu_vnav_subpage = kVnavClimbPage;
        return;
    }
    gnlu_page = GnluPageId::Vnav;
    // init_tod is tested first, so it decides whatever init_toc holds. A pair of values that
    // matches no branch keeps the sheet last shown.
    if (init_tod == 1) {
        gnlu_vnav_subpage = kVnavDescentPage;
    } else if (init_toc == 0) {
        gnlu_vnav_subpage = kVnavClimbPage;
    } else if (init_toc == 1 && init_tod == 0) {
        gnlu_vnav_subpage = kVnavCruisePage;
    }
}

void gnlu_key_hold() {
    gnlu_hold_key = 1;
    gnlu_hold_subpage = 1;
    // Without a hold there is nothing to show, so the legs page opens and asks for the fix.
    if (mod_holds_count > 0) {
        gnlu_page = GnluPageId::RteHold;
        return;
    }
    gnlu_map_ctr_leg = 0;
    gnlu_hold_mode = kLegsHoldAtPrompt;
    gnlu_page = GnluPageId::RteLegs;
}

void gnlu_key_prog() {
    // Must come before the page is set, since it asks whether PROG was already open. Coming from
    // another page gives sheet 1, the next press 2, then 1 again.
    gnlu_progress_subpage = gnlu_page == GnluPageId::Progress && gnlu_progress_subpage == 1 ? 2 : 1;
    gnlu_page = GnluPageId::Progress;
}

void gnlu_key_nav_rad() { gnlu_page = GnluPageId::NavRadio; }

void gnlu_key_fix() {
    gnlu_page = GnluPageId::FixInfo;
    gnlu_fix_subpage = 1;
}

void gnlu_key_prev() { gnlu_prev_key = 1; }
void gnlu_key_next() { gnlu_next_key = 1; }

void gnlu_key_exec() {
    // The speeds and flaps are copied only when a complete route is executed; a modified one
    // leaves the copies alone. The state is tested ahead of FmsExecute, which may change it.
    if (fms_fpln_active == kRouteComplete) {
        v1 = V1;
        vr = VR;
        v2 = V2;
        to_flaps = ToFlaps;
        ldg_flaps = LdgFlaps;
        vref = VREF;
    }
    if (fms_fpln_active == kRouteComplete || fms_fpln_active == kRouteModified) FmsExecute();
}

void type_character(char character) {
    // At 24 characters further typing is dropped without a message.
    if (length(gnlu_scratchpad) < kScratchpadLength) gnlu_scratchpad += character;
}

void gnlu_key_dot() { type_character('.'); }
void gnlu_key_slash() { type_character('/'); }

// Turns a sign at the end around instead of adding another: repeated presses on an empty
// scratchpad give -, +, - and so on.
void gnlu_key_plus_minus() {
    if (length(gnlu_scratchpad) >= kScratchpadLength) return;
    if (gnlu_scratchpad.ends_with('-')) {
        gnlu_scratchpad.back() = '+';
    } else if (gnlu_scratchpad.ends_with('+')) {
        gnlu_scratchpad.back() = '-';
    } else {
        gnlu_scratchpad += '-';
    }
}

void gnlu_key_sp() {
    // With a delete armed the key cancels it and empties the scratchpad; no space is typed.
    if (gnlu_delete_armed()) {
        gnlu_scratchpad.clear();
        gnlu_scratchpad_msg.clear();
    } else {
        gnlu_scratchpad += ' ';
    }
}

// The word goes into the message, so typed text stays in the scratchpad.
void gnlu_key_del() { gnlu_scratchpad_msg = "DELETE"; }

void gnlu_key_clr() {
    // A message goes first and as a whole, then the entry one character at a time. With a message
    // over KAAA, the first press uncovers KAAA and the second leaves KAA. The entry test matters
    // because pop_back must not run on an empty string.
    if (!gnlu_scratchpad_msg.empty()) {
        gnlu_scratchpad_msg.clear();
    } else if (gnlu_has_entry()) {
        gnlu_scratchpad.pop_back();
    }
}

void gnlu_key_blank() {}

struct GnluKeyArea {
    const char* name;
    Box box;
    void (*handler)();
};

// Boxes are x, y, width and height within the 552 by 680 gauge. CLR is not in the table because it
// repeats.
constexpr GnluKeyArea kKeys[] = {
    {"INITREF", {45, 14, 56, 46}, gnlu_key_init_ref}, {"RTE", {112, 14, 56, 46}, gnlu_key_rte},
    {"LEGS", {179, 14, 56, 46}, gnlu_key_legs},       {"DEPARR", {249, 14, 56, 46}, gnlu_key_dep_arr},
    {"VNAV", {316, 14, 56, 46}, gnlu_key_vnav},       {"HOLD", {383, 14, 56, 46}, gnlu_key_hold},
    {"PREV", {50, 416, 28, 46}, gnlu_key_prev},       {"NEXT", {79, 416, 28, 46}, gnlu_key_next},
    {"DEL", {182, 416, 56, 46}, gnlu_key_del},        {"SP", {242, 416, 56, 46}, gnlu_key_sp},
    {"FIX", {303, 416, 56, 46}, gnlu_key_fix},        {"NAVRAD", {364, 416, 56, 46}, gnlu_key_nav_rad},
    {"PROG", {426, 416, 56, 46}, gnlu_key_prog},      {"EXEC", {491, 416, 56, 46}, gnlu_key_exec},
    {"SP2", {448, 620, 45, 45}, gnlu_key_sp},         {"SLASH", {498, 620, 45, 45}, gnlu_key_slash},
    {"DOT", {40, 622, 45, 45}, gnlu_key_dot},         {"PLUSMINUS", {142, 622, 45, 45}, gnlu_key_plus_minus},
};

// The handler is moved into the lambda, so the area owns it. The counter is set after it has run.
MouseArea key(std::string name, Box box, std::function<void()> handler) {
    return area::button(std::move(name), box, [handler = std::move(handler)] {
        handler();
        global_flash_ctr = kPhaseAfterKey;
    });
}

MouseArea character_key(char character, Box box) {
    return key(std::string(1, character), box, [character] { type_character(character); });
}

void add_line_select_keys(std::vector<MouseArea>& areas) {
    constexpr int kRows[] = {125, 168, 208, 254, 298, 340};
    for (int i = 0; i < 6; ++i) {
        // Relies on L1 to L6, and likewise R1 to R6, having consecutive values: i = 2 sets L3 and
        // uses the row at 208. i is captured by value, so each key keeps its own number.
        areas.push_back(key(format("L%d", i + 1), {10, kRows[i], 36, 26}, [i] { gnlu_lsk_pressed = GnluLsk::L1 + i; }));
        areas.push_back(
            key(format("R%d", i + 1), {504, kRows[i], 36, 26}, [i] { gnlu_lsk_pressed = GnluLsk::R1 + i; }));
    }
}

void add_letter_keys(std::vector<MouseArea>& areas) {
    constexpr int kRows[] = {464, 516, 570, 620};
    for (int i = 0; i < 26; ++i) {
        const int size = i == 0 ? 42 : 45;
        // Seven letters to a row, 50 apart. J is i = 9, so column 2 of row 1, at x 298 and y 516.
        // The last row ends with Z at 398, leaving 448 and 498 to SP2 and SLASH.
        areas.push_back(character_key(static_cast<char>('A' + i), {198 + 50 * (i % 7), kRows[i / 7], size, size}));
    }
}

void add_digit_keys(std::vector<MouseArea>& areas) {
    constexpr int kColumns[] = {40, 92, 142}, kRows[] = {464, 520, 570};
    for (int i = 0; i < 9; ++i) {
        // The digit 5 is i = 4, the middle column and row, at 92, 520. Zero stands outside the
        // grid.
        areas.push_back(character_key(static_cast<char>('1' + i), {kColumns[i % 3], kRows[i / 3], 45, 45}));
    }
    areas.push_back(character_key('0', {92, 622, 45, 45}));
}

}  // namespace

std::vector<MouseArea> gnlu_key_areas() {
    std::vector<MouseArea> areas;
    for (const GnluKeyArea& entry : kKeys) areas.push_back(key(entry.name, entry.box, entry.handler));
    areas.push_back(area::repeating(key("CLR", {120, 416, 45, 45}, gnlu_key_clr)));
    // Built without key(), so pressing it leaves global_flash_ctr alone.
    areas.push_back(area::button("BLANK", {449, 14, 56, 46}, gnlu_key_blank));
    add_line_select_keys(areas);
    add_letter_keys(areas);
    add_digit_keys(areas);
    areas.push_back(area::popup("window", {202, 167, 128, 128}, [] { return kGnluWindow; }));
    areas.push_back(area::popup("window_corner", {513, 41, 30, 30}, [] { return kGnluWindow; }));
    return areas;
}

}  // namespace corvane
