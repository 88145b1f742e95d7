// The page routines. Each acts on the keys pressed since the last redraw, and draws its whole page.
#pragma once

#include "displays/surface.h"

namespace corvane {

// Gives the pages one common signature, so a caller can hold the routines in a single table and
// run whichever page is up. Only the surface and the canvas are passed: the pressed keys, the line
// stages and the entry line are globals that the pages share. A call is therefore more than a
// repaint. PLAN and PILOT ENTERED WPT, for instance, apply ENTER and the line keys, change the
// stored state and then draw from it, so a second call may find a key already used up.
void GnsxlsSelfTestPage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsAfisPage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsInitializationPage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsFplPage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsDirectPage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsAirwayPage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsDeparturePage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsArrivalPage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsApchPage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsNavigationPage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsHeadingVectorPage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsHoldingPatternPage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsOffsetWptPage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsDatabaseWptPage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsPilotEnteredWptPage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsVnavPage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsVnavDataPage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsPlanPage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsTunePage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsSaveActiveFplPage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsSavePanelStatePage(const DisplaySurface& surface, Canvas& canvas);
void GnsxlsSavedPanelsListPage(const DisplaySurface& surface, Canvas& canvas);

}  // namespace corvane
