// The ANNOUNCEMENT STATUS page: how far the announcements, take-off call-outs and landing checklist have got.
#include "base/text.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "frame/config.h"
#include "gnlu/pages.h"
#include "gnlu/screen.h"
#include "navdb/great_circle.h"
#include "navdb/state.h"
#include "sound/state.h"

namespace corvane {
namespace {

constexpr double kFeetPerNm = 6076;
constexpr double kFarthestShownFt = 50000;
constexpr int kFirstModeAfterDeparture = 5;

// The runway of that block, while the aircraft is close enough to it for the line to show.
const RunwayRecord* runway_near(const AirportData& airport, int index, double& feet) {
    if (index < 1 || !airport.runways.has(index)) return nullptr;
    const RunwayRecord& runway = airport.runways[index];
    feet = gc_dist(aircraft::lat, aircraft::lon, runway.lat, runway.lon) * kFeetPerNm;
    return feet < kFarthestShownFt ? &runway : nullptr;
}

}  // namespace

void GnluAnnStatusPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    screen.data(5, 0, "ANNOUNCEMENT STATUS");
    screen.label(310, 0, "1 / 1");

    screen.label(0, 29, "  K V P A S");
    screen.data(5, 44, PlayAnnouncements ? format("ON - MODE: %d ", annuncement_mode) : "OFF");
    double feet = 0;
    if (PlayAnnouncements && annuncement_mode < kFirstModeAfterDeparture) {
        if (const RunwayRecord* runway = runway_near(departure_airport(), fms_dep_rwy_pos, feet))
            screen.data(5, 88, format("DIST FROM %s %.0fFT", runway->ident.c_str(), feet));
    }

    screen.label(0, 117, "  T / O  C A L L O U T S");
    screen.data(5, 132, format("MODE: %d", to_callout_mode));

    screen.label(0, 161, "  L D G   C H E C K L I S T");
    screen.data(5, 176, LdgCheckList ? format("ON - MODE: %d", ldg_checklist_mode) : "OFF");
    if (LdgCheckList) {
        if (const RunwayRecord* runway = runway_near(destination_airport(), fms_dest_rwy_pos, feet))
            screen.data(5, 220, format("DIST FROM %s - %.0fFT", runway->ident.c_str(), feet));
    }
}

}  // namespace corvane
