// INIT/REF INDEX, the menu of the reference pages and the files, with IDENT and POS INIT.
#include "autoflight/performance.h"
#include "base/number.h"
#include "base/text.h"
#include "files/files.h"
#include "fms/route.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "gnlu/figures.h"
#include "gnlu/pages.h"
#include "gnlu/screen.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "link/util.h"
#include "navdb/navdb.h"

namespace corvane {
namespace {

// Draws the reference menu, IDENT and POS INIT. Each page function acts on gnlu_lsk_pressed and
// draws from shared state in a single pass. A key changes page by setting gnlu_page, while the
// pass under way still finishes the old page. Pages that need fresh data or a reset are entered
// through the open_ functions, which do that work together with the page change.
constexpr double kFastestTaxiSpeed = 30;  // kt

void open_pos_init() {
    gnlu_page = GnluPageId::PosInit;
    // At 30 kt or more no search is made, and the page shows whatever nearest_apt_ident already
    // holds.
    if (fms_ground_speed < kFastestTaxiSpeed) FindNearestAirport();
}

void open_perf_init() {
    gnlu_page = GnluPageId::PerfInit;
    gnlu_perf_subpage = 1;
}

void open_approach_ref() {
    gnlu_page = GnluPageId::ApproachRef;
    // Worked out on opening, as the INIT REF key also does in flight.
    CalcVspeeds();
}

void open_ref_nav_data() {
    gnlu_page = GnluPageId::RefNavData;
    // Drops the earlier waypoint, so the page does not open on an old choice.
    ref_wpt_ident = kNoRefWpt;
}

void open_stored_flight_plans() {
    gnlu_page = GnluPageId::StoredFlightPlans;
    // The scan at connect can be out of date by now, for instance after save_route has written a
    // file.
    scan_flight_plan_files();
}

void open_stored_panels() {
    gnlu_page = GnluPageId::StoredPanels;
    scan_panel_state_files();
}

// The scratchpad is handed over as the name even when empty; no default is built here, unlike in
// save_route.
void save_panel() {
    SavePanelState(gnlu_scratchpad);
    gnlu_scratchpad.clear();
}

void save_route() {
    // A route needs at least two entries, index 0 and a later last one, for the default name to
    // have both ends.
    if (fms_fpln_active < kRouteActive || flight_plan_last < 1) {
        gnlu_scratchpad_msg = "NO ACTIVE FLIGHT PLAN";
        return;
    }
    // With nothing typed, a plan from KAAA to KBBB is saved as KAAAKBBB.RTE. A typed TEST becomes
    // TEST.RTE, while TEST.PLN keeps its own ending, since a dot anywhere in the name stops the
    // suffix.
    std::string name = gnlu_has_entry() ? gnlu_scratchpad : FlightPlan[0].ident + FlightPlan[flight_plan_last].ident;
    if (!contains(name, ".")) name += ".RTE";
    gnlu_scratchpad_msg = name + (SaveFlightPlan(name) == 1 ? " Saved" : " Unable to Save");
    gnlu_scratchpad.clear();
}

struct MenuItem {
    int key;
    int x, y;
    const char* prompt;
    void (*action)();
};

// One table serves both the key test and the drawing, so a prompt and its action cannot drift
// apart. The lambdas capture nothing and so convert to plain function pointers, as action
// requires.
constexpr MenuItem kMenu[] = {
    {GnluLsk::L1, 0, 43, "<IDENT", [] { gnlu_page = GnluPageId::Ident; }},
    {GnluLsk::L2, 0, 85, "<POS", open_pos_init},
    {GnluLsk::L3, 0, 128, "<PERF", open_perf_init},
    {GnluLsk::L4, 0, 175, "<ANN STATUS", [] { gnlu_page = GnluPageId::AnnStatus; }},
    {GnluLsk::L5, 0, 210, "<APPROACH", open_approach_ref},
    {GnluLsk::L6, 0, 253, "<LOAD FUEL", LoadFuelFile},
    {GnluLsk::R1, 260, 43, "NAV DATA>", open_ref_nav_data},
    {GnluLsk::R2, 215, 85, "FLIGHT PLANS>", open_stored_flight_plans},
    {GnluLsk::R3, 210, 128, "LOAD ATC RTE>", UplinkGpsRoute},
    {GnluLsk::R4, 265, 175, "LOAD PNL>", open_stored_panels},
    {GnluLsk::R5, 265, 210, "SAVE PNL>", save_panel},
    {GnluLsk::R6, 265, 253, "SAVE FPL>", save_route},
};

void draw_time_and_date(const GnluScreen& screen) {
    // Must come before the date line, which reads the date_ variables.
    SetDateFromDayOfYear(to_int(fsv.zulu_day()));
    screen.label(12, 205, "U T C");
    // The last digit is tenths of a minute: 12:34 and 42 seconds gives 42 / 6 = 7 and reads
    // 1234.7z.
    screen.data(5, 220, format("%02.0f%02.0f.%dz", fsv.zulu_hour(), fsv.zulu_minute(), to_int(fsv.lsecond() / 6)));
    screen.label(260, 205, "M O N  D Y / Y R");
    screen.data(255, 220, format("%s  %02d/%02d", date_month_name.c_str(), date_day, date_year - 2000));
}

}  // namespace

void GnluInitRefIndexPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    // Actions run before the drawing, so the scratchpad line at the end reflects what they left,
    // such as a cleared entry.
    for (const MenuItem& item : kMenu) {
        if (gnlu_lsk_pressed == item.key) item.action();
    }
    screen.data(63, 0, "INIT/REF  INDEX");
    for (const MenuItem& item : kMenu) screen.data(item.x, item.y, item.prompt);
    screen.scratchpad();
}

void GnluIdentPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    screen.data(80, 0, "IDENT");
    screen.label(300, 3, "1 / 1");
    if (gnlu_lsk_pressed == GnluLsk::L6) gnlu_page = GnluPageId::InitRefIndex;
    // Goes through open_pos_init rather than setting the page alone, so the airport search runs as
    // it does from the menu.
    if (gnlu_lsk_pressed == GnluLsk::R6) open_pos_init();

    screen.label(10, 26, "  A I R C R A F T");
    screen.data(0, 43, aircraft_model_name);
    screen.label(270, 26, "E N G I N E S");
    screen.data(280, 43, engine_type_name);

    screen.label(10, 73, "  N A V    D A T A");
    // Pads a short text on the left to nine places; a longer one is not cut.
    screen.data(0, 88, format("%9s", navdata_cycle.c_str()));
    screen.label(270, 73, "A C T I V E");
    screen.data(215, 88, format("%13s", navdata_active_dates.c_str()));

    screen.label(5, 155, "  H W  C O N F I G");
    screen.data(0, 170, "822-1411-001");
    screen.label(250, 155, "S U P P    D A T A");
    screen.data(210, 170, "KV317 Ver-SP5.0");

    screen.label(5, 195, "  S W  C O N F I G");
    screen.data(0, 210, "831-5711-004");
    screen.data(0, 253, "<INDEX                               POS INIT>");
    screen.scratchpad();
}

void GnluPosInitPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    screen.label(320, 5, "1 / 1");
    screen.data(130, 0, "POS  INIT");
    if (gnlu_lsk_pressed == GnluLsk::L6) gnlu_page = GnluPageId::InitRefIndex;
    // Leaves gnlu_rte_subpage as it was, whereas the RTE key goes back to 1.
    if (gnlu_lsk_pressed == GnluLsk::R6) gnlu_page = GnluPageId::Rte;

    const PositionTexts position = gnlu_position_texts(aircraft::lat, aircraft::lon);
    screen.label(280, 26, "L A S T   P O S");
    screen.data(130, 43, position.lat);
    screen.data(270, 43, position.lon);

    screen.label(12, 73, "R E F    A I R P O R T");
    // kNoSelection marks that no airport has been found, and dashes take the ident's place.
    if (nearest_apt_ident == kNoSelection) {
        screen.dashes(5, 88, "----");
    } else {
        screen.data(5, 88, format("%4s", nearest_apt_ident.c_str()));
    }
    screen.label(12, 114, "G A T E");
    screen.dashes(5, 128, "-----");
    screen.label(245, 160, "S E T   I R S   P O S");
    draw_time_and_date(screen);

    screen.dashes(5, 240, "----------------------------");
    screen.data(5, 253, "<INDEX");
    screen.data(290, 253, "ROUTE>");
    screen.scratchpad();
}

}  // namespace corvane
