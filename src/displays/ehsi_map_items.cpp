// The map's airports, airway fixes and navaids, and the circles and radials of FIX INFO.
#include <algorithm>

#include "base/text.h"
#include "displays/ehsi_map.h"
#include "displays/map_symbols.h"
#include "fms/samples.h"
#include "gnlu/state.h"
#include "link/config.h"
#include "link/util.h"
#include "navdb/great_circle.h"
#include "navdb/navdb.h"

namespace corvane {
namespace {

constexpr double kCoarseListLife = 200, kFineListLife = 50;  // NM flown before a near list is rebuilt
constexpr double kFixInfoReach = 380;                        // NM
constexpr double kRadialLength = 360;                        // NM

bool is_stale(GeoPoint built_at, GeoPoint now, double life) {
    return built_at.lat == kNeverBuilt.lat || gc_dist(now.lat, now.lon, built_at.lat, built_at.lon) > life;
}

void refresh(GeoPoint now, GeoPoint built_at, double life, void (*rebuild)(double lat, double lon)) {
    if (std::isfinite(now.lat + now.lon) && is_stale(built_at, now, life)) rebuild(now.lat, now.lon);
}

// Whether any of a symbol or of the label on its right can fall inside the arc.
bool near_screen(PointF at) { return at.x > -245 && at.x < 160 && at.y > -215 && at.y < 60; }

// Calls draw(item, anchor) for the items that can be seen. The anchor is in grid points.
void for_items_in_view(std::span<const NavRecord> items, const MapView& view, const auto& draw) {
    for (const NavRecord& item : items) {
        double distance, course;
        gc_dist_crs(view.centre.lat, view.centre.lon, item.lat, item.lon, distance, course);
        if (!(distance <= 2 * ehsi_rng + 50)) continue;
        const PointF at = view.offset(distance, course);
        if (near_screen(at)) draw(item, PointF{(at.x - 3) * view.fx, (at.y - 4) * view.fy});
    }
}

void draw_ident(Canvas& canvas, const MapView& view, const NavRecord& item, PointF anchor, int gap, Color color) {
    canvas.text({"Arial", 12 * view.fx}, color, anchor.x + gap * view.fx, anchor.y - 10 * view.fy, left(item.ident, 7));
}

// ---- FIX INFO, in whole design units

Font fix_info_font() { return {gnlu_display_font, 8}; }

// On the right of the circle, or where else the circle is still on the screen.
PointF circle_label_place(int x, int y, double r, int characters) {
    if (y + r <= -10) return {x - 2 * characters, y + r + 1};
    if (x + r < 110) return {x + r + 3, y - 7};
    if (y - r < -199) return {x - r - 4.5 * characters, y - 7};
    return {x - 2 * characters, y - r - 9};
}

void draw_distance_circle(const EhsiPicture& p, const MapView& view, int x, int y, double distance) {
    const double r = to_int(distance * view.scale);
    const std::string label = format("%03.1f", distance);
    const PointF place = circle_label_place(x, y, r, length(label));
    p.upright();
    p.canvas.ellipse({kMapGreen, 1, true}, {x - r, y - r, 2 * r, 2 * r});
    p.canvas.text(fix_info_font(), kMapGreen, place.x, place.y, label);
}

// A radial to the left is drawn along negative x, so that its label is never upside down.
void draw_radial(const EhsiPicture& p, const MapView& view, int x, int y, double radial, double fix_distance) {
    radial = fmod_pos(radial, 360);
    int direction, difference;
    AngleDiffDir(aircraft::hdg, radial, direction, difference);
    const int side = direction == 1 ? -1 : 1;
    const double along =
        fix_distance > ehsi_rng ? std::max(25.0, ((fix_distance - ehsi_rng) * 0.5 + ehsi_rng) * view.scale) : 25;
    p.upright();
    p.canvas.translate(x, y);
    p.canvas.rotate(radial - aircraft::hdg - 90 * side);
    p.canvas.line({kMapGreen, 1, true}, 0, 0, side * kRadialLength * view.scale, 0);
    p.canvas.text(fix_info_font(), kMapGreen, side < 0 ? -along - 10 : along, 0, format("%03.0f", radial));
}

void draw_fix_info(const EhsiPicture& p, const MapView& view, const FixInfoEntry& fix) {
    double distance, course;
    gc_dist_crs(view.centre.lat, view.centre.lon, fix.lat, fix.lon, distance, course);
    if (!(distance <= kFixInfoReach)) return;
    int x, y;
    PolarToXyPx(view.rotation, course, 0, 0, distance * view.scale, x, y);

    p.upright();
    const bool navaid = fix.type == "V" || fix.type == "N";  // these get the ring alone
    if (!navaid) draw_map_symbol(p.canvas, x, y - 3, MapSymbol::Fix, MapTrend::Level, 1, 1, MapColor::Cyan);
    p.canvas.ellipse({kMapGreen}, {x - 8, y - 8, 16, 16});
    for (const FixRadialDistance& pair : fix.pairs) {
        if (pair.distance > 0) draw_distance_circle(p, view, x, y, pair.distance);
        if (pair.radial != 0) draw_radial(p, view, x, y, pair.radial, distance);
    }
}

}  // namespace

void DrawMapAirports(Canvas& canvas, const MapView& view) {
    refresh(view.centre, near_apt_candidates_ref, kCoarseListLife, near_airports_coarse);
    refresh(view.centre, near_airports_ref, kFineListLife, near_airports_fine);
    for_items_in_view(near_airports.range(1, near_airports_count), view, [&](const NavRecord& airport, PointF at) {
        const int size = to_int(8 * view.fx);
        canvas.ellipse({kSymbolWhite, view.fx},
                       {to_int(to_int(at.x) - view.fx), to_int(to_int(at.y) - 8 * view.fx), size, size});
        draw_ident(canvas, view, airport, at, 10, kSymbolWhite);
    });
}

void DrawMapAirwayFixes(Canvas& canvas, const MapView& view) {
    refresh(view.centre, near_fix_candidates_ref, kCoarseListLife, near_fixes_coarse);
    refresh(view.centre, near_fixes_ref, kFineListLife, near_fixes_fine);
    for_items_in_view(near_fixes.range(1, near_fixes_count), view, [&](const NavRecord& fix, PointF at) {
        draw_map_symbol(canvas, at.x, at.y - 6 * view.fy, MapSymbol::Fix, MapTrend::Level, view.fx, view.fy,
                        MapColor::Cyan);
        draw_ident(canvas, view, fix, at, 7, kSymbolCyan);
    });
}

void DrawMapNavaids(Canvas& canvas, const MapView& view, bool show_vors, bool show_ndbs) {
    refresh(view.centre, near_navaid_candidates_ref, kCoarseListLife, near_navaids_coarse);
    refresh(view.centre, near_navaids_ref, kFineListLife, near_navaids_fine);
    for_items_in_view(near_navaids.range(1, near_navaids_count), view, [&](const NavRecord& navaid, PointF at) {
        if (!(navaid.type == "V" && show_vors) && !(navaid.type == "N" && show_ndbs)) return;
        draw_map_symbol(canvas, at.x, at.y, navaid.type == "V" ? MapSymbol::Vor : MapSymbol::Ndb, MapTrend::Level,
                        view.fx, view.fy, MapColor::Cyan);
        draw_ident(canvas, view, navaid, at, 7, kSymbolCyan);
    });
}

void DrawMapFixInfo(const EhsiPicture& p, const MapView& view) {
    for (const FixInfoEntry& fix : fix_info.range(1, 2)) {
        if (!fix.ident.empty()) draw_fix_info(p, view, fix);
    }
}

}  // namespace corvane
