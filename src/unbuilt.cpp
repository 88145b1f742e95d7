// Empty bodies of routines that are called but not written yet, one line each. This file only shrinks.
// clang-format off
#include "autoflight/performance.h"
#include "autoflight/thrust_rating.h"
#include "classic/controls.h"
#include "cockpit/main_panel_controls.h"
#include "cockpit/radio_controls.h"
#include "cockpit/systems.h"
#include "displays/displays.h"
#include "displays/render.h"
#include "files/files.h"
#include "files/position_text.h"
#include "fms/executive.h"
#include "fms/predictions.h"
#include "fms/route.h"
#include "frame/gauges.h"
#include "gnlu/pages.h"
#include "gnsxls/pages.h"
#include "navdb/navdb.h"
namespace corvane {
}  // namespace corvane
