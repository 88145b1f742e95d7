// The EHSI's map mode, heading up around the aircraft, and its plan mode, north up around a fix of the route.
#include "displays/ehsi_map.h"

#include <algorithm>

#include "autoflight/state.h"
#include "classic/state.h"
#include "displays/map_symbols.h"
#include "displays/render.h"
#include "displays/state.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "gnlu/state.h"
#include "link/config.h"
#include "link/util.h"
#include "navdb/great_circle.h"

namespace corvane {
namespace {

constexpr double kPlanScale = ehsi_map_scale / 2;  // design units to the selected range

constexpr PointF kAircraftOutline[] = {{0, -12}, {2, -8},  {2, -3},  {12, 3},  {12, 5},  {5, 3},   {2, 3},   {2, -3},
                                       {2, 13},  {2, 13},  {5, 16},  {5, 18},  {1, 16},  {2, 13},  {1, 16},  {0, 17},
                                       {-1, 16}, {-2, 13}, {-1, 16}, {-5, 18}, {-5, 16}, {-2, 13}, {-2, -3}, {-2, 3},
                                       {-5, 3},  {-12, 5}, {-12, 3}, {-2, -3}, {-2, -8}, {0, -12}};

GeoPoint present_position() { return {aircraft::lat, aircraft::lon}; }

void clip_inside_arc(const EhsiPicture& p) {
    p.upright();
    p.canvas.clip(
        Path().arc({-200, -200, 400, 400}, 223, 94).polygon({{145, -136}, {145, 40}, {-145, 40}, {-145, -136}}));
}

void draw_map_layers(const EhsiPicture& p, MapView view) {
    enter_fine_grid(p, view);
    DrawMapRoute(p, view);
    if (ehsi_show_airports == 1) DrawMapAirports(p.canvas, view);
    if (ehsi_show_fixes == 1) DrawMapAirwayFixes(p.canvas, view);
    if (ehsi_show_navaids == 1) DrawMapNavaids(p.canvas, view, true, true);
    DrawMapFixInfo(p, view);
}

bool descending_to_selected_altitude() {
    const bool will_level_off = althold_sampled == 1 || (ap_pitch_hold == 1 && alt_arm_state == 1);
    return ap_master_sampled == 1 && will_level_off && indicated_altitude > alt_selected_sampled && vs_sampled < -200;
}

// A discontinuity has no position of its own (it reads 0 N 0 E), so the plan stays around the aircraft while the
// centre steps over one.
GeoPoint plan_centre() {
    if (gnlu_map_ctr_leg < 1 || !FlightPlan.has(gnlu_map_ctr_leg) || stpos == kNoActiveLeg) return present_position();
    const RouteLeg& leg = FlightPlan[gnlu_map_ctr_leg];
    if (is_disco(leg)) return present_position();
    return {leg.lat, leg.lon};
}

void draw_plan_aircraft(const EhsiPicture& p, PointF at) {
    p.upright();
    p.canvas.translate(to_int(at.x), to_int(at.y));
    p.canvas.rotate(aircraft::hdg);
    p.canvas.polyline({p.amber}, kAircraftOutline);
}

}  // namespace

PointF MapView::offset(GeoPoint position) const {
    double distance, course;
    gc_dist_crs(centre.lat, centre.lon, position.lat, position.lon, distance, course);
    return offset(distance, course);
}

PointF MapView::offset(double distance, double course) const {
    PointF at;
    PolarToXy(rotation, course, 0, 0, distance * scale, at.x, at.y);
    return at;
}

void enter_fine_grid(const EhsiPicture& p, MapView& view) {
    const double width = p.surface.width, height = p.surface.height;
    const double sx = width / (width + height) / 16, sy = height / (width + height) / 16;
    view.fx = width / kEfisWidth / sx;
    view.fy = height / kEfisHeight / sy;
    p.canvas.reset_transform();
    p.canvas.scale(sx, sy);
    p.canvas.translate(display_design_origin.x * view.fx, display_design_origin.y * view.fy);
}

// Where the selected altitude will be reached at the present rate of descent.
void DrawMapArc(const EhsiPicture& p, const MapView& view) {
    const double ahead = (indicated_altitude - alt_selected_sampled) / -vs_sampled * fms_ground_speed / 60;  // NM
    p.upright();
    p.canvas.arc({kMapGreen, 2}, {-100, to_int(-ahead * view.scale), 200, 200}, 240, 60);
}

void DrawEhsiMap(const DisplaySurface& surface, Canvas& canvas) {
    const EhsiPicture p{surface, canvas};
    const MapView view{present_position(), true_heading_sampled, ehsi_map_scale / ehsi_rng};
    begin_arc_frame(p);
    draw_half_range_ring(p);
    if (irs_aligned()) {
        draw_rose_sector(p);
        draw_heading_marker(p, 200, 12);
        draw_heading_line(p);
        draw_track_diamond(p, 200);
        draw_arc_bearing_pointer(p);
    }
    draw_half_range_label(p, p.white, -115, 5);
    if (vnav_deviation_shown()) draw_vnav_deviation(p, p.white, std::clamp(vnav_deviation_y(), -120, -10));

    clip_inside_arc(p);
    if (irs_aligned()) draw_map_layers(p, view);
    if (DisplayDescentArc == 1 && descending_to_selected_altitude()) DrawMapArc(p, view);
    canvas.reset_clip();
    p.upright();
    canvas.polyline({p.amber}, kAircraftOutline);
}

void DrawEhsiPlan(const DisplaySurface& surface, Canvas& canvas) {
    const EhsiPicture p{surface, canvas};
    begin_arc_frame(p);
    if (irs_aligned()) {
        draw_rose_sector(p);
        draw_heading_marker(p, 200, 12);
    }

    clip_inside_arc(p);
    canvas.arc({p.cyan, 2}, {-50, -50, 100, 100}, 190, 340);
    draw_half_range_label(p, p.cyan, -68, -5);
    PointF aircraft_at;
    if (irs_aligned()) {
        MapView view{plan_centre(), 0, kPlanScale / ehsi_rng};
        enter_fine_grid(p, view);
        DrawMapRoute(p, view);
        aircraft_at = view.offset(present_position());
    }
    draw_plan_aircraft(p, aircraft_at);
    canvas.reset_clip();
}

}  // namespace corvane
