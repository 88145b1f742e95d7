// PERF INIT, TAKEOFF REF and APPROACH REF: the weights, cruise conditions and landing figures of the flight.
#include <cmath>

#include "autoflight/state.h"
#include "base/number.h"
#include "base/text.h"
#include "cockpit/instrument_state.h"
#include "files/state.h"
#include "fms/guidance_state.h"
#include "fms/route.h"
#include "fms/state.h"
#include "gnlu/figures.h"
#include "gnlu/pages.h"
#include "gnlu/screen.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "navdb/state.h"

namespace corvane {
namespace {

// Takes the weights, cruise conditions and Vref from the scratchpad and draws them with the runway
// and approach chosen. Line keys are acted on before the figures are drawn, so an accepted value
// shows in the same refresh. The entry functions here clear the scratchpad on success and leave
// the stored value as it was when they refuse. Weights are kept in pounds and pass through
// gnlu_entered_weight and gnlu_shown_weight on their way in and out.
constexpr double kMostReserves = 2000000;  // lb
constexpr double kWindCorrection = 5;      // kt
constexpr char kSeparator[] = "----------------------------";

// Text that is no number reads as 0 too.
bool is_false_zero(double value) { return value == 0 && gnlu_scratchpad != "0"; }

void enter_reserves() {
    const double pounds = gnlu_entered_weight(parse_double(gnlu_scratchpad));
    // Checked in pounds, after the conversion, so the limit does not depend on the unit typed. A 0
    // is accepted and makes draw_weights show dashes again.
    if (pounds < 0 || pounds > kMostReserves) return gnlu_invalid_entry();
    lowest_total_fuel = std::abs(pounds);  // "-0" must not show its sign
    gnlu_scratchpad.clear();
}

void enter_cruise_alt() {
    const double value = gnlu_entered_altitude();
    if (value <= 0) return gnlu_invalid_entry();
    gnlu_set_cruise_alt(value);
    route_file_cruise_alt = 0;  // or EXEC would put the loaded plan's altitude back
    // A new cruise altitude changes the plan, so a route being built or already active has its
    // state advanced; in any other state it stays where it is.
    if (fms_fpln_active == kRouteBuilding || fms_fpln_active == kRouteActive) AdvanceFplnState();
    gnlu_scratchpad.clear();
}

void enter_cruise_wind() {
    // Positions count from 0, so three characters must stand before the slash and at least one
    // after it: 270/45 gives 270 degrees and 45 kt, while 27/45 and 270/ are refused.
    if (position_of(gnlu_scratchpad, "/") != 3 || length(gnlu_scratchpad) < 5) return gnlu_invalid_entry();
    crz_wind_dir = to_int(parse_double(left(gnlu_scratchpad, 3)));
    crz_wind_spd = to_int(parse_double(mid(gnlu_scratchpad, 4)));
    gnlu_scratchpad.clear();
}

// The deviation and the temperature follow each other.
void enter_temperature(bool is_deviation) {
    if (!gnlu_has_entry()) return;
    const double value = parse_double(gnlu_scratchpad);
    // Zero is accepted only as a plain "0", the one way to tell it from text that is no number.
    if (is_false_zero(value)) return gnlu_invalid_entry();
    const int thousands_of_feet = cruise_alt / 1000;
    // The standard temperature starts at 15 C and falls 1.98 for each whole thousand feet; the
    // hundreds are dropped. At 35000 ft it is 15 - 69.3 = -54.3, so a deviation of 10 gives an OAT
    // of -44.3, and an OAT of -50 gives a deviation of 4.3.
    const double standard = 15 - 1.98 * thousands_of_feet;
    isa_dev = is_deviation ? value : value - standard;
    tc_oat = is_deviation ? value + standard : value;
    gnlu_scratchpad.clear();
}

void erase_or_index() {
    // GnluPerfInitPage labels this key <ERASE or <INDEX by the same test; the two must stay in
    // step.
    if (fms_fpln_active == kRouteModified) return FmsErase();
    gnlu_page = GnluPageId::InitRefIndex;
}

void act_on_perf_key() {
    switch (gnlu_lsk_pressed) {
        case GnluLsk::L3:
        case GnluLsk::L4: return enter_reserves();
        case GnluLsk::L6: return erase_or_index();
        case GnluLsk::R1: return enter_cruise_alt();
        case GnluLsk::R2: return enter_cruise_wind();
        case GnluLsk::R3: return enter_temperature(true);
        case GnluLsk::R4: return enter_temperature(false);
        case GnluLsk::R5: return gnlu_enter_trans_alt();
    }
}

std::string weight_text(double pounds) { return format("%3.1f", gnlu_shown_weight(pounds)); }

void draw_weights(const GnluScreen& screen) {
    const double fuel = fsv.total_fuel();
    screen.label(0, 26, "  G W ");
    // Gross weight is summed here from fuel and zero fuel weight, where APPROACH REF takes the
    // simulator's total.
    screen.data(-5, 43, weight_text(fuel + zero_fuel_weight));
    screen.label(0, 73, " P L A N / F U E L");
    screen.data(-5, 88, fuel == 0 ? "---.-/-.-" : weight_text(fuel));
    screen.label(0, 114, " Z F W");
    screen.data(-5, 128, weight_text(zero_fuel_weight));
    screen.label(0, 155, "  R E S E R V E S");
    if (lowest_total_fuel == 0) return screen.data(0, 170, "-.-");
    screen.data(-5, 170, " " + weight_text(lowest_total_fuel));
}

// The degree signs are octal, since C and F would continue a hexadecimal escape.
std::string temperature_text(double celsius, double fahrenheit) {
    // Celsius alone tells whether there is a value; a Fahrenheit figure worked out from
    // kNoTemperature means nothing and is not printed.
    return celsius == kNoTemperature ? "---\260F/---\260C" : format("%.0f\260F %.0f\260C", fahrenheit, celsius);
}

void draw_cruise_conditions(const GnluScreen& screen) {
    const std::string altitude = gnlu_cruise_alt_text();
    screen.label(295, 26, "C R Z   A L T");
    screen.data(310, 43, altitude.empty() ? "-----" : altitude);
    screen.label(285, 73, "C R Z   W I N D");
    screen.data(290, 88, crz_wind_spd < 1 ? "---\xB0/---" : format("%03d\xB0/%3d", crz_wind_dir, crz_wind_spd));
    // The two temperatures are tied together through the cruise altitude, so without one neither
    // is drawn.
    if (cruise_alt <= 0) return;
    screen.label(280, 114, "I S A   D E V");
    // A deviation is a difference, so it is scaled without the 32 that the OAT needs: a deviation
    // of 10 C is 18 F, while an OAT of 10 C is 50 F.
    screen.data(260, 128, temperature_text(isa_dev, isa_dev * 1.8));
    screen.label(280, 155, "T / C    O A T");
    screen.data(260, 170, temperature_text(tc_oat, tc_oat * 1.8 + 32));
}

void draw_trans_alt(const GnluScreen& screen) {
    screen.label(265, 205, "T R A N S   A L T");
    if (TransAlt >= 1) return screen.data(315, 220, format("%5d", TransAlt));
    // Four strokes stand in for the digits until there is a transition altitude.
    for (const int x : {342, 362, 382, 402}) screen.canvas.line({kGnluGreen, 2}, x, 229, x, 244);
}

void enter_vref() {
    const int speed = parse_int(gnlu_scratchpad);
    // A negative number stays in the scratchpad and changes nothing. A typed 0 is accepted; other
    // text that reads as 0 is refused.
    if (speed < 0) return;
    if (is_false_zero(speed)) return gnlu_invalid_entry();
    vref = speed;
    gnlu_scratchpad.clear();
}

void draw_landing_figures(const GnluScreen& screen) {
    screen.label(0, 26, "  G R O S S   W T");
    screen.data(5, 43, weight_text(fsv.total_weight()));
    screen.label(180, 26, "F L A P S");
    screen.data(180, 43, format("%d", landing_flap_select));
    screen.label(330, 26, "V R E F");
    screen.data(300, 43, format("%3d", vref));
    screen.label(365, 50, "K T");
    screen.label(5, 70, "V N A V  A P P R");
    screen.data(5, 85, "ON/OFF");
    screen.label(5, 110, "A P P R  E N A B L E");
    screen.data(5, 125, "ON/OFF");
}

void draw_landing_runway(const GnluScreen& screen, const RunwayRecord& runway) {
    screen.label(10, 152, DestAptId + " " + runway.ident);
    screen.data(0, 167, format("%05dFT %04.0fM", runway.length_ft, runway.length_ft * 0.3048));
    screen.label(260, 152, "W IN D  C O R R");
    screen.data(310, 167, format("%02.0f", kWindCorrection));
    screen.label(360, 170, "K T");
    screen.label(260, 194, "F R O N T  C R S");
    screen.data(320, 209, format("%03.0f\xB0", runway.heading));
}

void draw_runway_and_approach(const GnluScreen& screen) {
    const auto& runways = destination_airport().runways;
    // The position must be set and also exist in the airport's list before the list is indexed.
    // The approach lines below can appear without a runway, but their appr_info comes from the
    // runway record and needs this answer too.
    const bool has_runway = fms_dest_rwy_pos > 0 && runways.has(fms_dest_rwy_pos);
    if (has_runway) draw_landing_runway(screen, runways[fms_dest_rwy_pos]);
    if (sel_appr_index < 1 || !approach_list.has(sel_appr_index)) return;
    const ApproachRow& approach = approach_list[sel_appr_index];
    screen.label(10, 194, " " + approach.name + " " + approach.runway);
    if (has_runway) screen.data(0, 209, runways[fms_dest_rwy_pos].appr_info);
}

}  // namespace

void GnluPerfInitPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    screen.route_status();
    screen.data(120, 0, "PERF INIT");
    screen.label(330, 5, " 1 / 1 ");
    act_on_perf_key();
    draw_weights(screen);
    draw_cruise_conditions(screen);
    draw_trans_alt(screen);
    screen.dashes(0, 240, kSeparator);
    screen.data(0, 253, fms_fpln_active == kRouteModified ? "<ERASE" : "<INDEX");
    screen.scratchpad();
}

void GnluTakeoffRefPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    screen.canvas.text({"Arial", kGnluLarge}, kGnluGreen, 80, 0, "TAKEOFF  REF");
}

void GnluApproachRefPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    screen.data(5, 0, "      APPROACH REF");
    if (gnlu_lsk_pressed == GnluLsk::L6) gnlu_page = GnluPageId::InitRefIndex;
    if (gnlu_lsk_pressed == GnluLsk::R1) enter_vref();
    draw_landing_figures(screen);
    draw_runway_and_approach(screen);
    screen.dashes(0, 237, kSeparator);
    screen.data(0, 253, "<INDEX");
    screen.scratchpad();
}

}  // namespace corvane
