// The layers of the EHSI's map and plan modes, and the projection that they share.
#pragma once

#include "displays/ehsi_picture.h"
#include "navdb/records.h"

namespace corvane {

inline constexpr double ehsi_map_scale = 200;  // design units from the aircraft to the compass arc

struct MapView {
    GeoPoint centre;
    double rotation;  // deg true at the top of the screen
    double scale;     // design units to the NM
    // Lines end on whole points of a grid much finer than the design unit, so that the map glides.
    double fx = 1, fy = 1;  // grid points to the design unit

    // Design units from the centre.
    PointF offset(GeoPoint position) const;
    PointF offset(double distance, double course) const;
    // The grid point at an offset moved by (dx, dy) design units.
    PointF grid(PointF at, double dx = 0, double dy = 0) const {
        return {to_int((at.x + dx) * fx), to_int((at.y + dy) * fy)};
    }
};

// Puts the canvas on the fine grid around the map's centre, and gives the view its factors.
void enter_fine_grid(const EhsiPicture& p, MapView& view);

// These draw on the fine grid.
void DrawMapRoute(const EhsiPicture& p, const MapView& view);
void DrawMapAirports(Canvas& canvas, const MapView& view);
void DrawMapAirwayFixes(Canvas& canvas, const MapView& view);
void DrawMapNavaids(Canvas& canvas, const MapView& view, bool show_vors, bool show_ndbs);

// These set their own transform.
void DrawMapFixInfo(const EhsiPicture& p, const MapView& view);
void DrawMapArc(const EhsiPicture& p, const MapView& view);

}  // namespace corvane
