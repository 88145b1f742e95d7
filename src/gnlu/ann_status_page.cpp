// The ANNOUNCEMENT STATUS page: how far the announcements, take-off call-outs and landing checklist have got.
#include "base/text.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "gnlu/pages.h"
#include "gnlu/screen.h"
#include "link/config.h"
#include "navdb/great_circle.h"
#include "navdb/state.h"
#include "sound/state.h"

namespace corvane {
namespace {

// Draws a status page of three blocks, each reading its mode from globals that it never changes.
// The first and last blocks also show how far the aircraft is from the chosen runway, through one
// shared helper that draws nothing when there is no usable runway.
constexpr double kFeetPerNm = 6076;
constexpr double kFarthestShownFt = 50000;
constexpr int kFirstModeAfterDeparture = 5;

// "DIST FROM 27 12345FT" to the departure runway, "DIST FROM 09 - 12345FT" to the landing one.
void draw_runway_distance(const GnluScreen& screen, int y, const AirportData& airport, int index, const char* gap) {
    // Runway positions count from 1, so anything lower means no choice; has() also rejects a
    // position beyond the airport's table.
    if (index < 1 || !airport.runways.has(index)) return;
    const RunwayRecord& runway = airport.runways[index];
    // The great-circle distance comes in nautical miles: 2 NM show as 12152FT, and the line
    // disappears from about 8.2 NM outwards.
    const double feet = gc_dist(aircraft::lat, aircraft::lon, runway.lat, runway.lon) * kFeetPerNm;
    if (feet < kFarthestShownFt) screen.data(5, y, format("DIST FROM %s%s%.0fFT", runway.ident.c_str(), gap, feet));
}

}  // namespace

void GnluAnnStatusPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    screen.data(5, 0, "ANNOUNCEMENT STATUS");
    screen.label(310, 0, "1 / 1");

    screen.label(0, 29, "  K V P A S");
    screen.data(5, 44, PlayAnnouncements ? format("ON - MODE: %d ", annuncement_mode) : "OFF");
    // The departure runway matters only up to mode 4.
    if (PlayAnnouncements && annuncement_mode < kFirstModeAfterDeparture)
        draw_runway_distance(screen, 88, departure_airport(), fms_dep_rwy_pos, " ");

    screen.label(0, 117, "  T / O  C A L L O U T S");
    screen.data(5, 132, format("MODE: %d", to_callout_mode));

    screen.label(0, 161, "  L D G   C H E C K L I S T");
    screen.data(5, 176, LdgCheckList ? format("ON - MODE: %d", ldg_checklist_mode) : "OFF");
    if (LdgCheckList) draw_runway_distance(screen, 220, destination_airport(), fms_dest_rwy_pos, " - ");
}

}  // namespace corvane
