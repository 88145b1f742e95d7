// The GNLU's render entry point: refresh gate, power and the choice of page.
#include "cockpit/state.h"
#include "gnlu/pages.h"
#include "gnlu/screen.h"
#include "link/config.h"
#include "link/util.h"

namespace corvane {
namespace {

// Draws the page whose id is in gnlu_page, no more often than FmsRefreshRate allows. render_gnlu
// clears and scales the canvas, finds the page's function in kPages and calls it; the pending keys
// are reset straight after that. A call that returns early leaves them pending for a later one. An
// id with no row in the table gives a blank screen.
struct Page {
    int id;
    CduPageFn routine;
};

constexpr Page kPages[] = {
    {GnluPageId::StoredFlightPlans, GnluStoredFlightPlansPage},
    {GnluPageId::PerfInit, GnluPerfInitPage},
    {GnluPageId::RteLegs, GnluRteLegsPage},
    {GnluPageId::SelectWaypoint, GnluSelectWaypointPage},
    {GnluPageId::Departures, GnluDeparturesPage},
    {GnluPageId::Arrivals, GnluArrivalsPage},
    {GnluPageId::ApproachRef, GnluApproachRefPage},
    {GnluPageId::Vnav, GnluVnavPage},
    {GnluPageId::Rte, GnluRtePage},
    {GnluPageId::InitRefIndex, GnluInitRefIndexPage},
    {GnluPageId::DepArrIndex, GnluDepArrIndexPage},
    {GnluPageId::Ident, GnluIdentPage},
    {GnluPageId::PosInit, GnluPosInitPage},
    {GnluPageId::TakeoffRef, GnluTakeoffRefPage},
    {GnluPageId::RefNavData, GnluRefNavDataPage},
    {GnluPageId::Progress, GnluProgressPage},
    {GnluPageId::FixInfo, GnluFixInfoPage},
    {GnluPageId::RteHold, GnluRteHoldPage},
    {GnluPageId::NavRadio, GnluNavRadioPage},
    {GnluPageId::StoredPanels, GnluStoredPanelsPage},
    {GnluPageId::AnnStatus, GnluAnnStatusPage},
};

CduPageFn routine_of(int id) {
    for (const Page& page : kPages) {
        if (page.id == id) return page.routine;
    }
    return nullptr;
}

}  // namespace

void render_gnlu(DisplaySurface& surface, DeviceContext context, PixelSize size, bool draw) {
    if (!context || !DisplayRefreshDue(FmsRefreshRate)) return;
    // Recorded before the aircraft check, so the surface has its size even while nothing is drawn.
    surface = size;
    if (aircraft_identified != 1) return;

    Canvas canvas(context, Smoothing::HighQuality);
    canvas.set_design_space(surface, kGnluWidth, kGnluHeight);
    canvas.clear();
    // A key pressed on the dark unit waits for the power.
    if (!draw || (!ess_ac_powered && FmsAlwaysOn != 1)) return;
    // A page may change gnlu_page while it runs. The new page is drawn at a later refresh, when
    // the keys have been reset, so one press does not act on both.
    if (const CduPageFn page = routine_of(gnlu_page)) page(surface, canvas);
    ClearGnluOneshotKeys();
}

void ClearGnluOneshotKeys() {
    if (gnlu_lsk_pressed > 0) gnlu_lsk_pressed = GnluLsk::None;
    // These keys count as pressed at 1 alone; any other value is left as it is.
    for (int* key : {&gnlu_prev_key, &gnlu_next_key, &gnlu_legs_key, &gnlu_hold_key, &gnlu_rte_key}) {
        if (*key == 1) *key = 0;
    }
}

}  // namespace corvane
