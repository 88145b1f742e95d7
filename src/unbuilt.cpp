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
void com1_radio_swap_click() {}
void com2_radio_swap_click() {}
void nav1_radio_swap_click() {}
void nav2_radio_swap_click() {}
void adf1_knob_click() {}
void adf2_knob_click() {}
void transponder_ident_click() {}
void tcas_rng_incr_click() {}
void tcas_rng_decr_click() {}
void brake_test_button_click() {}
void tcas_knob_click(int) {}
void vor_knob_left() {}
void vor_knob_right() {}
void dme_knob_left() {}
void dme_knob_right() {}
void mkr_knob_click() {}
void adf1_switch_click() {}
void adf2_switch_click() {}
void vhf2_active_click() {}
void irs1_knob_click() {}
void irs2_knob_click() {}
void kv_lit_text_click() {}
void kv_fwdconsole_lit_text_click() {}
void kv_aftconsole_lit_text_click() {}
void kv_flood_click(int) {}
void set_nav_freq_from_fms(std::string_view, TunedRadio) {}
void sync_nav_obs() {}
GaugeDef oat_gauge() { return {"OAT", 313, {100, 100}, {}}; }
GaugeDef xpndr_window_gauge() { return {"XPNDR_WINDOW", 313, {100, 100}, {}}; }
GaugeDef comm1_gauge() { return {"COMM1", 313, {100, 100}, {}}; }
GaugeDef radio_gauge() { return {"RADIO", 313, {100, 100}, {}}; }
GaugeDef adf1_window_gauge() { return {"ADF1_WINDOW", 313, {100, 100}, {}}; }
GaugeDef adf2_window_gauge() { return {"ADF2_WINDOW", 313, {100, 100}, {}}; }
GaugeDef audio_gauge() { return {"AUDIO", 313, {100, 100}, {}}; }
GaugeDef navrad1_window_gauge() { return {"NAVRAD1_WINDOW", 313, {100, 100}, {}}; }
GaugeDef navrad2_window_gauge() { return {"NAVRAD2_WINDOW", 313, {100, 100}, {}}; }
GaugeDef csp_gauge() { return {"CSP", 313, {100, 100}, {}}; }
GaugeDef presztn_gauge() { return {"PRESZTN", 313, {100, 100}, {}}; }
GaugeDef comm1_window_gauge() { return {"COMM1_WINDOW", 313, {100, 100}, {}}; }
GaugeDef comm1_stby_window_gauge() { return {"COMM1_STBY_WINDOW", 313, {100, 100}, {}}; }
GaugeDef comm2_window_gauge() { return {"COMM2_WINDOW", 313, {100, 100}, {}}; }
GaugeDef comm2_stby_window_gauge() { return {"COMM2_STBY_WINDOW", 313, {100, 100}, {}}; }
GaugeDef classic_radio_gauge() { return {"RADIO", 313, {100, 100}, {}}; }
GaugeDef classic_adf1_window_gauge() { return {"ADF1_WINDOW", 313, {100, 100}, {}}; }
GaugeDef classic_adf2_window_gauge() { return {"ADF2_WINDOW", 313, {100, 100}, {}}; }
GaugeDef classic_navrad1_window_gauge() { return {"NAVRAD1_WINDOW", 313, {100, 100}, {}}; }
GaugeDef classic_navrad2_window_gauge() { return {"NAVRAD2_WINDOW", 313, {100, 100}, {}}; }
GaugeDef classic_brake_temp_gauge() { return {"BRAKE_TEMP", 313, {100, 100}, {}}; }
void GnsxlsDeparturePage(const DisplaySurface&, Canvas&) {}
void GnsxlsArrivalPage(const DisplaySurface&, Canvas&) {}
void GnsxlsApchPage(const DisplaySurface&, Canvas&) {}
void GnsxlsNavigationPage(const DisplaySurface&, Canvas&) {}
void GnsxlsHeadingVectorPage(const DisplaySurface&, Canvas&) {}
void GnsxlsHoldingPatternPage(const DisplaySurface&, Canvas&) {}
void GnsxlsOffsetWptPage(const DisplaySurface&, Canvas&) {}
void GnsxlsDatabaseWptPage(const DisplaySurface&, Canvas&) {}
void GnsxlsPilotEnteredWptPage(const DisplaySurface&, Canvas&) {}
void GnsxlsVnavPage(const DisplaySurface&, Canvas&) {}
void GnsxlsVnavDataPage(const DisplaySurface&, Canvas&) {}
void GnsxlsPlanPage(const DisplaySurface&, Canvas&) {}
void SavePanelState(std::string) {}
int LoadPanelState(std::string) { return 0; }
}  // namespace corvane
