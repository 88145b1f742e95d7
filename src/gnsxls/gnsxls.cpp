// The frame of the GNS-XLS: the redraw with its page dispatch, and switching the unit on and off.
#include "gnsxls/gnsxls.h"

#include "cockpit/state.h"
#include "fms/route.h"
#include "fms/samples.h"
#include "frame/config.h"
#include "frame/util.h"
#include "gnsxls/initialization_page.h"
#include "gnsxls/page_kit.h"
#include "navdb/navdb.h"

namespace corvane {
namespace {

using namespace gns;

// Redraws the unit and switches it on and off. Each due redraw checks the power, runs the one
// routine that kPages holds for gnsxls_page, and then clears the one-shot keys. The power key
// starts one of two counters, gns_st_cnt for the self test or gnsxls_off_cnt for turning off,
// where 0 means not running; StepGnsxlsPower advances them and completes the change of
// gnsxls_mode. The self-test page serves both changes, and gnsxls_on_press picks which picture it
// draws.
constexpr int kTurnOffTicks = 35, kSelfTestTicks = 140;

constexpr struct {
    int id;
    CduPageFn routine;
} kPages[] = {
    {GnsxlsPageId::SelfTest, GnsxlsSelfTestPage},
    {GnsxlsPageId::Afis, GnsxlsAfisPage},
    {GnsxlsPageId::Initialization, GnsxlsInitializationPage},
    {GnsxlsPageId::Fpl, GnsxlsFplPage},
    {GnsxlsPageId::Direct, GnsxlsDirectPage},
    {GnsxlsPageId::Airway, GnsxlsAirwayPage},
    {GnsxlsPageId::Departure, GnsxlsDeparturePage},
    {GnsxlsPageId::Arrival, GnsxlsArrivalPage},
    {GnsxlsPageId::Apch, GnsxlsApchPage},
    {GnsxlsPageId::Navigation, GnsxlsNavigationPage},
    {GnsxlsPageId::HeadingVector, GnsxlsHeadingVectorPage},
    {GnsxlsPageId::HoldingPattern, GnsxlsHoldingPatternPage},
    {GnsxlsPageId::OffsetWpt, GnsxlsOffsetWptPage},
    {GnsxlsPageId::DatabaseWpt, GnsxlsDatabaseWptPage},
    {GnsxlsPageId::PilotEnteredWpt, GnsxlsPilotEnteredWptPage},
    {GnsxlsPageId::Vnav, GnsxlsVnavPage},
    {GnsxlsPageId::VnavData, GnsxlsVnavDataPage},
    {GnsxlsPageId::Plan, GnsxlsPlanPage},
    {GnsxlsPageId::Tune, GnsxlsTunePage},
    {GnsxlsPageId::SaveActiveFpl, GnsxlsSaveActiveFplPage},
    {GnsxlsPageId::SavePanelState, GnsxlsSavePanelStatePage},
    {GnsxlsPageId::SavedPanelsList, GnsxlsSavedPanelsListPage},
};

bool unit_has_power() { return ess_ac_powered || FmsAlwaysOn; }

void run_page(const DisplaySurface& surface, Canvas& canvas) {
    // Until the unit is fully on, only the self-test page may run; another page leaves the screen
    // cleared.
    if (gnsxls_mode != kGnsxlsOn && gnsxls_page != GnsxlsPageId::SelfTest) return;
    // A page id without an entry draws nothing. Only one routine runs per redraw, so a page that
    // changes gnsxls_page hands over at the next one.
    for (const auto& page : kPages)
        if (page.id == gnsxls_page) return page.routine(surface, canvas);
}

void finish_turning_off() {
    gnsxls_mode = kGnsxlsOff;
    // With the count at 0 the later release of the key does nothing, so the self-test page stays
    // selected, and it draws nothing while the mode is off.
    gnsxls_off_cnt = 0;
    fms_initialization = 0;
    ClearActiveRoute();
    ClearModRoute();
}

// The unit comes on with the nearest airport offered on the IDENT line.
void finish_self_test() {
    gns_st_cnt = 0;
    gnsxls_mode = kGnsxlsOn;
    k(kIdentLine) = 1;
    start_editing();
    FindNearestAirport();
    // With no airport found the entry stays as start_editing left it.
    if (nearest_apt_ident != kNoSelection) gnsxls_entry = nearest_apt_ident;
    init_pos_lat = init_pos_lon = 0;
    gnsxls_page = GnsxlsPageId::Initialization;
    gnsxls_on_press = kGnsxlsSelfTestScreen;
}

// Twice a second.
bool blink_is_on() { return global_flash_ctr <= 4 || (global_flash_ctr >= 9 && global_flash_ctr <= 12); }

void draw_self_test(const Screen& screen) {
    if (blink_is_on()) screen.yellow(165, 0, "SELF TEST");
    screen.green(187, 80, "GNS-XLS");
    screen.green(163, 160, "AIRBORNE");
    screen.green(85, 200, "NAVIGATION SYSTEM");
    screen.green(120, 280, "CHECKING UNIT");
    screen.green(60, 320, "AND NAVIGATION DATA");
}

void draw_turning_off(const Screen& screen) {
    screen.yellow(135, 160, "USE CAUTION");
    screen.yellow(100, 200, "SYSTEM TURNING.");
    if (!blink_is_on()) return;
    // The words form a large X: its arms close in from x 155 and 295 to 175 and 260, then meet the
    // double words at 190. Rows 160 and 200 stay free for the caution text.
    constexpr PointF kArms[] = {{155, 40},  {295, 40},  {175, 80},  {260, 80},
                                {175, 280}, {260, 280}, {155, 320}, {295, 320}};
    for (PointF point : kArms) screen.text(kRed, point.x, point.y, "OFF");
    screen.text(kRed, 190, 120, "OFFOFF");
    screen.text(kRed, 190, 240, "OFFOFF");
}

}  // namespace

void render_gnsxls(DisplaySurface& surface, DeviceContext context, PixelSize size) {
    // A redraw that is not due returns before the one-shot keys are cleared, so a press is kept
    // for the next one that is.
    if (!context || !DisplayRefreshDue(FmsRefreshRate)) return;
    surface = size;
    if (aircraft_identified != 1) return;
    Canvas canvas(context, Smoothing::HighQuality);
    canvas.clear();
    if (!unit_has_power()) {
        // Keys pressed meanwhile wait for the first page that runs.
        if (flight_plan_last > 0) ClearActiveRoute();
        return;
    }
    run_page(surface, canvas);
    // Cleared after the page has run, so one press acts on one page run and does not carry over to
    // a page it has just opened.
    ClearGnsxlsOneshotFlags();
}

void ClearGnsxlsOneshotFlags() { gnsxls_enter_key = gnsxls_prev_key = gnsxls_next_key = gnsxls_clear_key = 0; }

// Code that still needs to know which line was open has to read it before this call.
void ClearGnsxlsLineFlags() {
    gnsxls_line_stage.clear();
    gnsxls_proc_row = 0;
    gnsxls_entry_mode = 0;
    gnsxls_entry_fresh = 0;
    gnsxls_lsk_pressed = GnsxlsLsk::None;
}

void GnsxlsPowerKeyPress() {
    if (!unit_has_power()) return;
    if (gnsxls_mode == kGnsxlsOff) {
        gnsxls_on_press = kGnsxlsSelfTestScreen;
        // Starts at 1, since 0 means the counter is idle.
        gns_st_cnt = 1;
        gnsxls_page = gnsxls_prev_page = GnsxlsPageId::SelfTest;
        gnsxls_mode = kGnsxlsSelfTest;
        return;
    }
    gnsxls_on_press = kGnsxlsTurningOffScreen;
    // Remembered so that an early release can return to the page that was on show.
    gnsxls_prev_page = gnsxls_page;
    if (gnsxls_mode != kGnsxlsOn) return;
    gnsxls_off_cnt = 1;
    gnsxls_page = GnsxlsPageId::SelfTest;
}

void GnsxlsPowerKeyRelease() {
    // A count of 0 means nothing is being turned off, either because no count was started or
    // because it has already run out.
    if (!unit_has_power() || gnsxls_off_cnt <= 0) return;
    gnsxls_page = gnsxls_prev_page;
    if (gnsxls_page == GnsxlsPageId::SelfTest) {
        gnsxls_on_press = kGnsxlsSelfTestScreen;
        return;
    }
    gnsxls_on_press = kGnsxlsNoScreen;
    gnsxls_off_cnt = 0;
}

void StepGnsxlsPower() {
    // The press sets the count to 1 and the limit must be exceeded, so the key has to be held for
    // 35 steps. The self test below likewise ends on its 140th step.
    if (gnsxls_off_cnt > 0 && ++gnsxls_off_cnt > kTurnOffTicks) finish_turning_off();
    if (gns_st_cnt > 0 && ++gns_st_cnt > kSelfTestTicks) finish_self_test();
}

void GnsxlsSelfTestPage(const DisplaySurface& surface, Canvas& canvas) {
    const Screen screen(surface, canvas);
    if (gnsxls_on_press == kGnsxlsSelfTestScreen)
        draw_self_test(screen);
    else if (gnsxls_on_press == kGnsxlsTurningOffScreen && (gnsxls_mode == kGnsxlsOn || gnsxls_mode == kGnsxlsSelfTest))
        draw_turning_off(screen);
}

void GnsxlsAfisPage(const DisplaySurface& surface, Canvas& canvas) {
    const Screen screen(surface, canvas);
    screen.green(195, 120, "AFIS");
    screen.green(140, 200, "NOT INSTALLED");
}

}  // namespace corvane
