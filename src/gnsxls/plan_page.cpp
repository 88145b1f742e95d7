// The PLAN page: its ten sub-pages, and those for the times of the flight, the panel state and the announcements.
#include "gnsxls/plan_page.h"

#include "files/files.h"
#include "fms/guidance_state.h"
#include "fms/route_walk.h"
#include "gnlu/state.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "navdb/state.h"
#include "sound/state.h"

namespace corvane {
namespace {

using namespace gns;

// ---- Date and times

constexpr char kNoTime[] = "-----";

// It keeps counting after the landing.
std::string flight_time_text() {
    // draw_times() has replaced an empty text by these dashes before it calls this, so one
    // comparison covers a flight that has not taken off.
    if (takeoff_time_text == kNoTime) return kNoTime;
    // Only hours and minutes are compared, so midnight makes the difference negative. Takeoff at
    // 23:50 and a present time of 00:20 give -1410, and a day of 1440 minutes brings that to 30.
    // Flights of 24 hours or more start again from 0.
    const double minutes = 60 * (fsv.zulu_hour() - takeoff_utc_hour) + fsv.zulu_minute() - takeoff_utc_minute;
    return duration_text(minutes < 0 ? minutes + 24 * 60 : minutes);
}

void draw_times(const Screen& screen) {
    // The dashes are written back to the shared texts, not just drawn.
    if (takeoff_time_text.empty()) takeoff_time_text = kNoTime;
    if (landing_time_text.empty()) landing_time_text = kNoTime;
    const auto row = [&](int y, std::string_view label, int x, std::string_view value) {
        screen.cyan(30, y, label);
        screen.cyan(x, y, value);
    };
    row(80, "DATE", 280, date_text());
    row(120, "GMT", 280, gmt_text());
    row(200, "TAKEOFF", 380, takeoff_time_text);
    row(240, "LAND", 380, landing_time_text);
    row(320, "FLIGHT TIME", 380, flight_time_text());
}

// ---- Saving and loading the panel state

constexpr int kSaveLine = 2, kLoadLine = 4;

// Both conditions count: a line at stage 1 without entry mode is not being typed into, and for
// saving that case uses the default name.
bool typing_name(int line) { return k(line) == 1 && gnsxls_entry_mode; }

std::string take_typed_name() {
    std::string name(trim(gnsxls_entry));
    // Emptied as the name is taken, so it cannot be used for a second save or load.
    gnsxls_entry.clear();
    return name;
}

// At most one action runs per ENTER, with saving tested before loading. Afterwards both lines
// close, whichever branch was taken.
void save_or_load_panel() {
    if (typing_name(kSaveLine)) {
        SavePanelState(take_typed_name());
    } else if (k(kSaveLine) == 1) {
        if (!default_panel_name.empty()) SavePanelState(default_panel_name);
        // draw_save_line() builds the name again on a later redraw while a leg is active.
        default_panel_name.clear();
    } else if (typing_name(kLoadLine)) {
        const std::string name = take_typed_name();
        // Loading gets the name with its extension, saving gets it bare. An empty name is passed
        // on empty, not as a lone ".PNL".
        LoadPanelState(name.empty() ? name : name + ".PNL");
        gnsxls_entry_mode = 0;
    }
    k(kSaveLine) = k(kLoadLine) = 0;
}

void toggle_name_line(int line, int other_line) {
    // Stage and entry mode take the same value: 1 when the line was closed, 0 when it was open.
    k(line) = gnsxls_entry_mode = k(line) == 0;
    // The two lines share one entry line, so opening one has to close the other.
    if (k(line)) k(other_line) = 0;
    if (k(line) || line == kLoadLine) gnsxls_entry.clear();
    // Without this the next redraw would toggle the line straight back.
    gnsxls_lsk_pressed = GnsxlsLsk::None;
}

void draw_typed_name(const Screen& screen, int y) {
    screen.field(30, y, gnsxls_entry, gnsxls_entry.empty() ? 4 : length(gnsxls_entry));
    screen.green(30 + kCellWidth * length(gnsxls_entry), y, ".PNL");
}

void draw_save_line(const Screen& screen) {
    screen.marker(GnsxlsLsk::L2, ">");
    if (typing_name(kSaveLine)) return draw_typed_name(screen, 80);
    // Renewed on each redraw that gets here, so it follows a change of airports. KDFW and KPHX
    // give "KDFWKPHX", which ENTER then saves under.
    default_panel_name = DepAptId + DestAptId;
    screen.green(30, 80, default_panel_name + ".PNL");
}

void run_panel_state(const Screen& screen) {
    // ENTER is applied before the toggles, and so acts on the line that was open at the last
    // redraw.
    if (gnsxls_enter_key) save_or_load_panel();
    if (gnsxls_lsk_pressed == GnsxlsLsk::L2) toggle_name_line(kSaveLine, kLoadLine);
    screen.white(50, 40, "SAVE PANEL STATE");
    if (stpos != kNoActiveLeg) draw_save_line(screen);

    if (gnsxls_lsk_pressed == GnsxlsLsk::L4) toggle_name_line(kLoadLine, kSaveLine);
    screen.white(50, 180, "LOAD PANEL STATE");
    screen.marker(GnsxlsLsk::L4, ">");
    if (typing_name(kLoadLine)) draw_typed_name(screen, 240);
}

// ---- Announcements

void draw_threshold_distance(const Screen& screen, int y, const RunwayRecord& runway) {
    constexpr double kFeetPerNm = 6076, kFurthestFt = 50000;
    const double feet = distance_between(present_position(), {runway.lat, runway.lon}) * kFeetPerNm;
    // Beyond 50000 ft, about 8.2 NM, nothing is drawn. Two miles read 12152FT.
    if (feet < kFurthestFt) screen.yellow(30, y, format("DIST FROM %s - %.0fFT", runway.ident.c_str(), feet));
}

void draw_announcement_status(const Screen& screen) {
    screen.white(50, 40, "ANNOUNCEMENT STATUS");
    // The distance to the departure runway is added only in modes below 5 and with a runway
    // selected; positions count from 1.
    if (PlayAnnouncements) {
        screen.yellow(30, 80, format("KVPAS ON - Mode: %d", annuncement_mode));
        if (annuncement_mode < 5 && fms_dep_rwy_pos >= 1)
            draw_threshold_distance(screen, 120, departure_airport().runways[fms_dep_rwy_pos]);
    } else {
        screen.green(30, 80, "KVPAS OFF");
    }
    screen.green(30, 160, format("TAKEOFF CALLOUTS MODE %d", to_callout_mode));
    if (LdgCheckList) {
        screen.yellow(30, 200, format("LDG CHKLIST ON - MODE: %d", ldg_checklist_mode));
        draw_threshold_distance(screen, 240, destination_airport().runways[fms_dest_rwy_pos]);
    } else {
        screen.green(30, 200, "LDG CHKLIST OFF");
    }
}

// The order is the numbering of the sub-pages: entry 0 is PLAN 1. A missing entry would compile
// and leave a null pointer to be called, so the table has to grow together with kGnsxlsPlanPages.
constexpr void (*kSubpages[kGnsxlsPlanPages])(const Screen&) = {
    run_fuel_status,     draw_trip_plan,        draw_fuel_plan,      draw_fuel_flow,  draw_times,
    run_aircraft_weight, run_departure_runways, run_arrival_runways, run_panel_state, draw_announcement_status,
};

}  // namespace

// The page turn comes before the title and the sub-page, so both belong to the new number.
void GnsxlsPlanPage(const DisplaySurface& surface, Canvas& canvas) {
    const Screen screen(surface, canvas);
    // A stage means something else on every sub-page: a runway proposal here would be a save there.
    if (turn_page(gnsxls_plan_subpage, kGnsxlsPlanPages)) {
        ClearGnsxlsLineFlags();
        if (gnsxls_plan_subpage == 1) gnlu_scratchpad_msg.clear();
    }
    screen.white(150, 0, format("PLAN %d/%d", gnsxls_plan_subpage, kGnsxlsPlanPages));
    // The number has to lie between 1 and kGnsxlsPlanPages, as nothing checks it here.
    kSubpages[gnsxls_plan_subpage - 1](screen);
}

}  // namespace corvane
