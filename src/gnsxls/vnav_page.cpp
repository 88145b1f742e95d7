// The VNAV page: its sub-pages, the phase of flight at their head, and the way to VNAV DATA.
#include "gnsxls/vnav_page.h"

#include "fms/guidance_state.h"
#include "fms/samples.h"

namespace corvane {
namespace {

using namespace gns;

constexpr int kDataLine = 5;
constexpr double kLevelFpm = 100, kLevelToleranceFt = 50;

// Must agree with the rows the leg list lays out. With flight_plan_last 9, stpos 3, a cruise
// altitude and both tops ahead there are 10 - 3 + 2 = 9 rows. The 1 added at the end is the
// summary, and without a plan the list still has one empty sub-page.
int count_subpages() {
    if (!has_active_leg() && flight_plan_last < 1) return 2;
    int rows = flight_plan_last + 1;
    if (has_active_leg() && stpos != kDirectToSlot) rows -= stpos;
    if (!has_active_leg() || cruise_alt > 0) rows += (toc == 0) + (tod == 0);
    return page_count(rows, kVnavRowsPerPage) + 1;
}

// The order of the tests decides. Between the tops it is CRUISE whatever the vertical speed, and a
// rate within 100 ft/min counts as neither climb nor descent. LEVEL is left for an aircraft within
// 50 ft of the target leg's altitude.
std::string_view phase_text() {
    if (!has_active_leg()) return "INVALID";
    if (stpos == kDirectToSlot) return "";
    const bool climbing = vs_sampled > kLevelFpm, descending = vs_sampled < -kLevelFpm;
    if (cruise_alt <= 0) return climbing ? "CLIMB" : descending ? "DESCENT" : "INVALID";
    if (toc == 1 && tod == 0) return "CRUISE";
    if (toc == 0 && climbing) return "CLIMB";
    if (descending) return "DESCENT";
    return std::abs(indicated_altitude - vnav_target_leg().alt) <= kLevelToleranceFt ? "LEVEL" : "INVALID";
}

void draw_head(const Screen& screen) {
    screen.white(90, 0, format("VNAV   %d/%d", gnsxls_vnav_subpage, gnsxls_vnav_pages));
    const std::string_view phase = phase_text();
    screen.text(phase == "INVALID" ? kYellow : kGreen, 30, 40, phase);
    screen.cyan(gnsxls_vnav_subpage == 1 ? 380 : 340, 40, format("%5.0f", indicated_altitude));
}

void open_data_page() {
    set_only_stage(kAltitudesLine, kCruiseAltStage);
    start_editing(cruise_alt < 1 ? "------" : format("%d", cruise_alt));
    gnsxls_page = GnsxlsPageId::VnavData;
}

}  // namespace

void gns::edit_leg_altitude(const RouteLeg& leg, int line, int stage) {
    set_only_stage(line, stage);
    start_editing(leg.alt == kNoRestriction ? "------" : format("%d", to_int(leg.alt)));
}

void gns::enter_leg_altitude(RouteLeg& leg) {
    if (erase_is_asked()) {
        leg.Restr = kRestrNone;
    } else {
        leg.alt = parse_double(gnsxls_entry);
        leg.Restr = kRestrAltitude;
    }
}

// Leg 1 stands in when no leg is active or the direct-to slot is, so the slot's number is not
// passed on as a place in the plan.
void gns::renew_vnav_target() { choose_vnav_target(has_active_leg() && stpos != kDirectToSlot ? stpos : 1); }

void GnsxlsVnavPage(const DisplaySurface& surface, Canvas& canvas) {
    const Screen screen(surface, canvas);
    if (turn_page(gnsxls_vnav_subpage, gnsxls_vnav_pages)) ClearGnsxlsLineFlags();
    gnsxls_vnav_pages = count_subpages();
    draw_head(screen);

    // Read before L5 moves the stage below, so an ENTER counts for DATA only if the prompt was
    // already waiting. It is then withheld from the sub-page, which would otherwise take it as an
    // altitude entry.
    const bool data_confirmed = gnsxls_enter_key && k(kDataLine) == 1;
    const bool enter = gnsxls_enter_key && !data_confirmed;
    if (gnsxls_lsk_pressed == GnsxlsLsk::L5) cycle_stage(kDataLine, 1);
    if (gnsxls_vnav_subpage == 1)
        run_vnav_summary(screen, enter);
    else
        run_vnav_leg_list(screen, enter);
    screen.prompt(30, 360, "DATA", k(kDataLine) == 1);
    screen.white(0, 330, "<");

    // Last, or the summary would take the cruise altitude's stage for its own and end the edit.
    if (data_confirmed) open_data_page();
}

}  // namespace corvane
