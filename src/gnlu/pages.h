// The GNLU's pages, each a CduPageFn, and the render entry point that chooses among them.
#pragma once

#include "displays/surface.h"

namespace corvane {

// A null context draws nothing; without `draw` the screen is blanked.
void render_gnlu(DisplaySurface& surface, DeviceContext context, PixelSize size, bool draw);
// Resets the pending line select key and page keys. render_gnlu calls it once the page has run, so
// that one press acts once; calling it earlier would lose the press.
void ClearGnluOneshotKeys();

// render.cpp pairs these functions with page ids in its table, and render_gnlu cannot find one
// without a row there. They get a canvas already cleared and scaled to the GNLU's design size.
void GnluStoredFlightPlansPage(const DisplaySurface& surface, Canvas& canvas);
void GnluPerfInitPage(const DisplaySurface& surface, Canvas& canvas);
// More than a drawing: opening it can copy the active route into the modification, and its line
// keys edit that copy.
void GnluRteLegsPage(const DisplaySurface& surface, Canvas& canvas);
void GnluSelectWaypointPage(const DisplaySurface& surface, Canvas& canvas);
void GnluDeparturesPage(const DisplaySurface& surface, Canvas& canvas);
void GnluArrivalsPage(const DisplaySurface& surface, Canvas& canvas);
void GnluApproachRefPage(const DisplaySurface& surface, Canvas& canvas);
void GnluVnavPage(const DisplaySurface& surface, Canvas& canvas);
void GnluRtePage(const DisplaySurface& surface, Canvas& canvas);
void GnluInitRefIndexPage(const DisplaySurface& surface, Canvas& canvas);
void GnluDepArrIndexPage(const DisplaySurface& surface, Canvas& canvas);
void GnluIdentPage(const DisplaySurface& surface, Canvas& canvas);
void GnluPosInitPage(const DisplaySurface& surface, Canvas& canvas);
void GnluTakeoffRefPage(const DisplaySurface& surface, Canvas& canvas);
void GnluRefNavDataPage(const DisplaySurface& surface, Canvas& canvas);
void GnluProgressPage(const DisplaySurface& surface, Canvas& canvas);
void GnluFixInfoPage(const DisplaySurface& surface, Canvas& canvas);
void GnluRteHoldPage(const DisplaySurface& surface, Canvas& canvas);
void GnluNavRadioPage(const DisplaySurface& surface, Canvas& canvas);
void GnluStoredPanelsPage(const DisplaySurface& surface, Canvas& canvas);
void GnluAnnStatusPage(const DisplaySurface& surface, Canvas& canvas);

}  // namespace corvane
