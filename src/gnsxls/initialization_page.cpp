// INITIALIZATION: the departure airport and its position, to be confirmed before the page keys work.
#include "gnsxls/initialization_page.h"

#include "files/files.h"
#include "files/state.h"
#include "fms/guidance_state.h"
#include "gnsxls/page_kit.h"
#include "navdb/state.h"

namespace corvane {
namespace {

using namespace gns;

// Opens the stored plans from this airport or, when there are none, a new plan.
void confirm_position() {
    gnsxls_page = GnsxlsPageId::Fpl;
    FilterStoredFplList(nearest_apt_ident);
    ClearGnsxlsLineFlags();
    // The filter has to run first, because the number of plans that it leaves decides the view.
    gnsxls_fpl_view = stored_fpl_filtered_count < 1 ? kFplViewActive : kFplViewStored;
    if (gnsxls_fpl_view == kFplViewActive) start_new_plan();
    fms_initialization = 1;
    // An ident lookup from this page leaves Initialization here. If that stayed, step_stored_plans
    // would start a new plan over a loaded route the next time the FPL key goes past the stored
    // list.
    gnsxls_prev_page = GnsxlsPageId::SelfTest;
    takeoff_time_text.clear();
    landing_time_text.clear();
    flight_phase = kFlightBeforeTakeoff;
    gnsxls_fpl_subpage = gnsxls_fpl_list_subpage = 1;
}

void handle_enter() {
    if (k(kIdentLine) == 1)
        look_up_entry(GnsxlsPageId::Initialization);
    else if (k(kPosLine) == 1 && nearest_apt_ident != kNoSelection)
        confirm_position();
}

void handle_line_key() {
    // Other line keys stay pending. That matters after confirm_position: the L1 that
    // start_new_plan sets passes through here untouched and is left for the FPL page.
    if (gnsxls_lsk_pressed != GnsxlsLsk::R3 && gnsxls_lsk_pressed != GnsxlsLsk::R4) return;
    // Opening one of the two lines closes the other, and a second press of the same key closes its
    // own line again.
    if (cycle_stage(line_of_key(gnsxls_lsk_pressed), 1)) start_editing();
}

void draw_position(const Screen& screen) {
    screen.green(100, 240, "POS");
    if (init_pos_lat == 0) {
        screen.green(180, 240, "------------");
        screen.green(180, 280, "------------");
        return;
    }
    const bool offered = k(kPosLine) == 1;
    const PositionTexts position = position_texts(init_pos_lat, init_pos_lon);
    // The cursor blocks are drawn before the text, because the black letters have to lie on top of
    // them.
    if (offered) {
        screen.cursor(200, 245, length(position.lat));
        screen.cursor(200, 280, length(position.lon));
    }
    screen.text(offered ? kBlack : kGreen, 200, 240, position.lat);
    screen.text(offered ? kBlack : kGreen, 200, 280, position.lon);
}

void draw(const Screen& screen) {
    screen.white(100, 0, "INITIALIZATION");
    screen.cyan(30, 80, "DATE");
    screen.cyan(280, 80, date_text());
    screen.cyan(30, 120, "GMT");
    screen.cyan(360, 120, gmt_text());
    screen.green(90, 200, "IDENT");
    // While the entry is still fresh, the open field shows the known ident instead of the entry
    // text.
    if (k(kIdentLine))
        screen.field(220, 200, gnsxls_entry_fresh == 1 ? nearest_apt_ident : gnsxls_entry, 6);
    else
        screen.green(220, 200, nearest_apt_ident);
    draw_position(screen);
    screen.green(30, 360, "17960-1118");
    screen.green(360, 360, "SP4.1");
}

}  // namespace

void GnsxlsInitializationPage(const DisplaySurface& surface, Canvas& canvas) {
    if (gnsxls_enter_key) handle_enter();
    handle_line_key();
    draw(Screen(surface, canvas));
}

}  // namespace corvane
