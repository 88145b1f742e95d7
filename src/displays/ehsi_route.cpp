// The active route on the EHSI, with its runways, its first hold and the tops of climb and descent.
#include <algorithm>
#include <optional>

#include "displays/ehsi_map.h"
#include "displays/map_symbols.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "link/config.h"
#include "navdb/great_circle.h"
#include "navdb/state.h"

namespace corvane {
namespace {

// Turns flight plan positions into map drawing in two steps: view.offset places a geographic point
// relative to the map, and view.grid converts that to canvas units, with an optional shift for
// labels and symbols. DrawMapRoute is the way in and draws nothing without an active leg. The legs
// come first, then the runways, the hold and the vertical profile points on top. Drawing the hold
// changes the canvas transform, so it re-enters the fine grid before the next step.
constexpr double kRunwayReach = 100;   // NM from the centre of the map
constexpr double kCentreLine = 18;     // NM at each end
constexpr double kRunwayFlank = 0.5;   // NM to each side
constexpr double kFeetPerMile = 5280;  // the runway is drawn a little long

// Both ends are map offsets, not latitudes and longitudes.
void draw_line(Canvas& canvas, const MapView& view, const Pen& pen, PointF from, PointF to) {
    canvas.polyline(pen, {view.grid(from), view.grid(to)});
}

// ---- Legs

void draw_star(Canvas& canvas, const MapView& view, PointF at, int color_code) {
    const PointF tip = view.grid(at, 0, -6);
    draw_map_symbol(canvas, tip.x, tip.y, MapSymbol::RouteFix, MapTrend::Level, view.fx, view.fy, color_code);
}

void draw_route_fix(const EhsiPicture& p, const MapView& view, PointF at, std::string_view ident, bool active) {
    const PointF label = view.grid(at, 7, -7);
    p.canvas.text({kEhsiFont, 14 * view.fy}, active ? p.magenta : p.white, label.x, label.y, ident);
    draw_star(p.canvas, view, at, active ? MapColor::Magenta : MapColor::White);
}

void draw_legs(const EhsiPicture& p, const MapView& view) {
    const ActiveWaypoints& active = ActWpt[0];
    const PointF active_from = view.offset(GeoPoint{active.fr_lat, active.fr_lon});
    std::optional<PointF> previous;  // none at the start and after a discontinuity
    const bool direct = active.FrId == "DIRECT";
    // After a direct-to, the line starts from the stored origin of the active leg instead of from
    // the preceding fix.
    if (direct && stpos - 1 <= flight_plan_last) {
        // The origin stands in for the leg before the active one, and like it is not marked when that is a gap.
        if (stpos < 1 || !is_disco(FlightPlan[stpos - 1])) draw_route_fix(p, view, active_from, "DCT", false);
        previous = active_from;
    }
    // A direct-to hides the legs already left behind; otherwise the whole plan is drawn from its
    // first leg. The maximum keeps a negative index out.
    for (int i = direct ? std::max(stpos, 0) : 0; i <= flight_plan_last; ++i) {
        const RouteLeg& leg = FlightPlan[i];
        if (is_disco(leg)) {
            // Forgetting the last fix breaks the line, so the fix after the gap is drawn with
            // nothing leading to it.
            previous.reset();
            continue;
        }
        // An active leg with a fixed course begins at its own stored origin, which need not be the
        // preceding fix. The line is therefore restarted there, marked by an unnamed star.
        if (i == stpos && has_fixed_course(leg)) {
            draw_star(p.canvas, view, active_from, MapColor::White);
            previous = active_from;
        }
        const PointF at = view.offset(GeoPoint{leg.lat, leg.lon});
        // Lines stay white even for the active leg; only its fix and name turn magenta.
        if (previous) draw_line(p.canvas, view, {p.white, 2 * view.fy}, *previous, at);
        draw_route_fix(p, view, at, leg.ident, i == stpos);
        previous = at;
    }
}

// ---- Runways

GeoPoint point_from(GeoPoint start, double course, double distance) {
    GeoPoint end;
    gc_point(start.lat, start.lon, course, distance, end.lat, end.lon);
    return end;
}

void draw_runway(Canvas& canvas, const MapView& view, const AirportData& airport, int index, bool labelled) {
    // Runway numbers start at 1, so a lower one means that none is chosen.
    if (index < 1 || !airport.runways.has(index)) return;
    const RunwayRecord& runway = airport.runways[index];
    if (!(gc_dist(view.centre.lat, view.centre.lon, runway.lat, runway.lon) < kRunwayReach)) return;

    const GeoPoint threshold{runway.lat, runway.lon};
    // Adding the variation turns the magnetic heading into the true course that the great circle
    // functions work with. A length of 10560 ft becomes 2.
    const double heading = runway.heading + mag_var_used, length = runway.length_ft / kFeetPerMile;
    const auto dashes = [&](GeoPoint start, double course, double distance) {
        draw_line(canvas, view, {kSymbolWhite, view.fy, true}, view.offset(start),
                  view.offset(point_from(start, course, distance)));
    };
    // For a length of 2, the approach centre line starts 0.4 before the threshold and the one
    // beyond starts 1.4 past it, leaving the runway itself mostly free.
    const GeoPoint short_final = point_from(threshold, heading - 180, 0.2 * length);
    dashes(point_from(threshold, heading, 0.7 * length), heading, kCentreLine);
    dashes(short_final, heading - 180, kCentreLine);
    // Two side lines, each half a mile from the centre line, mark the runway over its length.
    dashes(point_from(threshold, heading - 90, kRunwayFlank), heading, length);
    dashes(point_from(threshold, heading + 90, kRunwayFlank), heading, length);
    if (!labelled) return;
    // Aimed 7 degrees off the approach line, so the name stands beside its far end and not on it.
    const PointF label = view.grid(view.offset(point_from(short_final, heading + 7 - 180, kCentreLine)), -4, 0);
    canvas.text({gnlu_display_font, 9 * view.fy}, kSymbolWhite, label.x, label.y, runway.ident);
}

void DrawMapRunways(Canvas& canvas, const MapView& view) {
    // The departure runway is never labelled; the destination's name depends on a setting.
    draw_runway(canvas, view, departure_airport(), fms_dep_rwy_pos, false);
    draw_runway(canvas, view, destination_airport(), fms_dest_rwy_pos, ShowExtDestCtrlineRwyId == 1);
}

// ---- Hold and vertical profile

// A racetrack around the fix, with the inbound course pointing to negative y.
void draw_map_hold(const EhsiPicture& p, MapView view, const HoldRecord& hold) {
    const PointF fix = view.grid(view.offset(GeoPoint{hold.points[0].lat, hold.points[0].lon}));
    p.canvas.translate(fix.x, fix.y);
    // The plan picture does not turn with the aircraft, so the heading is taken off only in the
    // other modes.
    p.canvas.rotate(ehsi_mode == kEhsiPlan ? hold.inbound : hold.inbound - aircraft::hdg);

    // Converts a share of the leg length to canvas units. Negative results lie ahead of the fix
    // along the inbound course.
    const auto legs = [&](double share) { return to_int(share * hold.leg_dist * view.scale * view.fy); };
    const bool right = hold.turn == kHoldTurnRight;
    // The outbound side lies to the right for right turns and to the left otherwise. An arc's box
    // starts at its left edge, which is the inbound side at 0 for right turns and the outbound
    // side for left ones. With a leg of 40 units, outbound is 30 or -30.
    const int outbound = legs(right ? 0.75 : -0.75), left_edge = right ? 0 : outbound;
    const Pen pen{kSymbolMagenta, 2 * view.fx};
    p.canvas.line(pen, 0, 0, 0, legs(-0.2));
    p.canvas.line(pen, outbound, legs(-0.2), outbound, legs(0.8));
    p.canvas.line(pen, 0, legs(0.8), 0, 0);
    p.canvas.arc(pen, {left_edge, legs(-0.3), legs(0.75), legs(0.25)}, 180, 180);
    p.canvas.arc(pen, {left_edge, legs(right ? 0.66 : 0.61), legs(0.75), legs(0.25)}, 0, 180);
    // Undoes the move and the turn above; otherwise the T/C and T/D symbols drawn next would land
    // relative to the hold.
    enter_fine_grid(p, view);
}

void draw_profile_point(Canvas& canvas, const MapView& view, GeoPoint position, std::string_view name) {
    // The ellipse is placed by its top left corner, so the corner is shifted up and left to bring
    // the circle over the point.
    const PointF at = view.offset(position), label = view.grid(at, 8, -7), corner = view.grid(at, -3, -4);
    canvas.text({"Arial", 10 * view.fy}, kMapGreen, label.x, label.y, name);
    canvas.ellipse({kMapGreen, view.fx}, {corner.x, corner.y, to_int(6 * view.fx), to_int(6 * view.fy)});
}

void draw_map_vnav_markers(Canvas& canvas, const MapView& view) {
    // Without a cruise altitude there is no climb or descent profile to mark.
    if (cruise_alt <= 0) return;
    if (toc == 0) draw_profile_point(canvas, view, {toc_lat, toc_lon}, "T/C");
    if (init_tod == 0) draw_profile_point(canvas, view, {tod_lat, tod_lon}, "T/D");
}

}  // namespace

void DrawMapRoute(const EhsiPicture& p, const MapView& view) {
    if (stpos == kNoActiveLeg) return;
    draw_legs(p, view);
    if (DisplayExtRwy == 1) DrawMapRunways(p.canvas, view);
    // An entry whose leg is not positive holds nothing to draw.
    if (mod_holds[1].leg > 0) draw_map_hold(p, view, mod_holds[1]);
    if (ehsi_mode == kEhsiMap) draw_map_vnav_markers(p.canvas, view);
}

}  // namespace corvane
