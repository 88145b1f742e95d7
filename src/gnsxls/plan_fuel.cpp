// The PLAN sub-pages on fuel, weight and the trip.
#include "files/files.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "gnlu/state.h"
#include "gnsxls/plan_page.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "link/util.h"

namespace corvane::gns {
namespace {

// Works out and draws fuel status, trip plan, fuel plan, engine flows and aircraft weight. The two
// run_ functions apply ENTER, then the line keys, and draw afterwards, so a new value shows in the
// same redraw; the draw_ functions only read. Weights are held in pounds and converted just where
// they are shown or typed. Times and ranges divide by ground speed or fuel flow, so each is tested
// against a threshold first and gives way to dashes.
constexpr int kReserveLine = 7, kWeightsLine = 8;
// Stages of kWeightsLine. R3 steps 0, 1, 2 and back to 0, where neither field is open.
constexpr int kBasicWeightStage = 1, kPayloadStage = 2;

// Besides hiding meaningless figures, this keeps callers of hours_to_fly() from dividing by a
// ground speed of 0.
bool is_under_way() { return fms_ground_speed > 50; }
// The origin counts, unlike in has_active_leg().
bool has_to_leg() { return stpos >= 0 && stpos != kNoActiveLeg; }

// Six characters, padded on the left, which is also the field width that draw_weight_field()
// passes. Key handlers offer the same text for editing.
std::string weight_text(double pounds) { return format("%6.0f", shown_weight(pounds)); }
std::string flow_text(double pounds_per_hour) { return format("%4.0f", shown_weight(pounds_per_hour)); }

void draw_row(const Screen& screen, int y, std::string_view label, int x, std::string_view value) {
    screen.green(30, y, label);
    screen.green(x, y, value);
}

void draw_weight_field(const Screen& screen, int y, std::string_view label, double pounds, bool editing) {
    screen.green(30, y, label);
    screen.value_or_entry(kGreen, 340, y, weight_text(pounds), editing, 6);
}

void handle_fuel_status_keys() {
    if (gnsxls_enter_key) {
        // Only an open reserve field takes the entry, but ENTER clears the line flags in either
        // case.
        if (k(kReserveLine) == 1) lowest_total_fuel = typed_weight(gnsxls_entry);
        ClearGnsxlsLineFlags();
    }
    if (gnsxls_lsk_pressed == GnsxlsLsk::L3) {
        LoadFuelFile();
        // Uses the key up, or the next redraw would load the file again.
        gnsxls_lsk_pressed = GnsxlsLsk::None;
    }
    // Opening offers the present reserve for editing. A second press closes the field and leaves
    // the reserve as it was.
    if (gnsxls_lsk_pressed == GnsxlsLsk::R2 && cycle_stage(kReserveLine, 1))
        start_editing(weight_text(lowest_total_fuel));
}

void draw_endurance(const Screen& screen, double fuel, double flow) {
    // Covers the divisions by flow below. With 6000 lb left, 2400 lb an hour and 420 kt, the
    // result is 2.5 hours and 1050 NM.
    const bool known = is_under_way() && flow > 0;
    const double hours = known ? fuel / flow : 0;
    const int minutes = to_int(hours * 60);
    screen.cyan(90, 280, "HOURS");
    screen.cyan(360, 280, known ? duration_text(minutes) : "-----");
    screen.green(90, 320, "RANGE");
    screen.green(360, 320, known ? format("%5.0f", fms_ground_speed * hours) : "-----");
    screen.green(90, 360, "NM/LB");
    // Per pound whatever the display unit, because the flow is not converted here.
    screen.green(380, 360, known ? format("%4.1f", fms_ground_speed / flow) : "----");
}

void draw_route_ends(const Screen& screen) {
    const auto ident = [](int leg) { return format("%6s", FlightPlan[leg].ident.c_str()); };
    screen.yellow(30, 80, "DIRECT");
    // The origin shows only once a later leg is being flown, while the destination below needs no
    // more than an active leg of any kind.
    screen.green(340, 80, has_active_leg() ? ident(0) : "------");
    screen.green(340, 120, stpos != kNoActiveLeg && flight_plan_last >= 0 ? ident(flight_plan_last) : "------");
}

// A fix that counts as passed has a distance below 0.
double hours_to_fly(double distance) { return std::max(distance, 0.0) / fms_ground_speed; }

// Of the legs between the airports that have a speed; 0 when none has.
double mean_planned_tas() {
    double sum = 0;
    int legs = 0;
    // Starts at 1 and stops before the last leg, which leaves out both airports.
    for (int i = 1; i < flight_plan_last; ++i) {
        const RouteLeg& leg = FlightPlan[i];
        if (leg.ias == kNoRestriction) continue;
        // A leg without an altitude is converted at 0, so the marker value never enters the sum.
        sum += IasToTas(leg.ias, leg.alt == kNoRestriction ? 0 : leg.alt);
        ++legs;
    }
    // The 0 keeps an empty sum from being divided and tells destination_eta_text() that no speed
    // is planned.
    return legs ? sum / legs : 0;
}

std::string destination_eta_text() {
    constexpr double kFlyingKt = 120, kAssumedKt = 230, kDescentNm = 100;
    if (stpos == kNoActiveLeg) return "------";
    // Below 120 kt the ground speed says little about the trip, so the planned mean stands in for
    // it.
    double speed = fms_ground_speed >= kFlyingKt ? fms_ground_speed : mean_planned_tas();
    // Weights two speeds by distance: the last 100 NM at 0.85 of descent_ias, the rest at the
    // speed so far. For 400 NM, 450 kt and a descent_ias of 280 that is (238 * 100 + 300 * 450) /
    // 400 = 397 kt. A speed of 0 skips this step and stays recognizable as unknown.
    if (speed > 0 && dist_to_dest > kDescentNm)
        speed = (0.85 * descent_ias * kDescentNm + (dist_to_dest - kDescentNm) * speed) / dist_to_dest;
    if (speed < kFlyingKt && toc == 0) speed = kAssumedKt;
    // Also guards the division, as the speed is still 0 when there is neither a plan nor the
    // assumed value.
    return speed > 0 ? eta_text(dist_to_dest / speed * 60) : "------";
}

void handle_weight_keys() {
    // Here ENTER does nothing unless one of the two fields is open.
    if (gnsxls_enter_key && (k(kWeightsLine) == kBasicWeightStage || k(kWeightsLine) == kPayloadStage)) {
        (k(kWeightsLine) == kBasicWeightStage ? gnsxls_basic_op_wt : gnsxls_payload) = typed_weight(gnsxls_entry);
        ClearGnsxlsLineFlags();
    }
    // cycle_stage() has already stepped when the offered text is chosen, so the text belongs to
    // the field just opened. Going on from the basic weight to the payload without ENTER leaves
    // the basic weight unchanged.
    if (gnsxls_lsk_pressed == GnsxlsLsk::R3 && cycle_stage(kWeightsLine))
        start_editing(weight_text(k(kWeightsLine) == kBasicWeightStage ? gnsxls_basic_op_wt : gnsxls_payload));
}

// The aircraft's own gauges count it.
std::string fuel_used_text() {
    const double used =
        evaluate_number("(L:LeftFuelQtyUsedFMS,number)") + evaluate_number("(L:RightFuelQtyUsedFMS,number)");
    // Nothing used, or a negative sum, shows as dashes.
    return used > 0 ? format("%-5.0f", shown_weight(used)) : "-----";
}

}  // namespace

void run_fuel_status(const Screen& screen) {
    handle_fuel_status_keys();
    const double fuel = fsv.total_fuel(), flow = fsv.fuel_flow_total();
    screen.white(90, 40, "FUEL STATUS");
    screen.green(300, 40, WeightUnit == "KGS" ? "KG" : "LB");
    draw_row(screen, 80, "REMAINING", 340, weight_text(fuel));
    draw_weight_field(screen, 120, "RESERVE", lowest_total_fuel, k(kReserveLine) == 1);
    draw_row(screen, 160, "FLOW", 340, weight_text(flow));
    screen.green(30, 200, "LOAD FUEL");
    // A message shared with other pages; GnsxlsPlanPage() empties it on turning to this sub-page.
    screen.yellow(30, 240, gnlu_scratchpad_msg);
    draw_endurance(screen, fuel, flow);
    screen.marker(GnsxlsLsk::R2, ">");
}

void draw_trip_plan(const Screen& screen) {
    screen.white(90, 40, "TRIP PLAN");
    draw_route_ends(screen);
    // The origin may stand here as the TO leg, which the fuel plan does not allow.
    screen.magenta(30, 120, has_to_leg() ? format("TO %6s", FlightPlan[stpos].ident.c_str()) : "TO ------");
    draw_row(screen, 160, "GS", 400, fms_ground_speed > 20 ? format("%3.0f", fms_ground_speed) : "---");
    // A distance of 12.34 and a course of 45 read "12.3/045".
    draw_row(screen, 200, "DIS/DTK", 280,
             has_to_leg() ? format("%4.1f/%03.0f", wpt_dist, ActWpt[0].mag_course) : "------/---");
    screen.cyan(30, 240, "ETE");
    screen.cyan(360, 240, is_under_way() ? duration_text(60 * hours_to_fly(wpt_dist)) : "-----");

    // Needs an origin and at least one more leg.
    const bool has_route = flight_plan_last >= 1;
    draw_row(screen, 280, "FPL", 240, has_route ? format("%5.0f/", dist_to_dest) : "-----/");
    screen.cyan(360, 280,
                has_route && fms_ground_speed > 60 ? duration_text(60 * hours_to_fly(dist_to_dest)) : "-----");
    screen.cyan(30, 320, has_active_leg() && has_route ? "ETA @ " + FlightPlan[flight_plan_last].ident : "ETA @ ----");
    screen.cyan(360, 320, destination_eta_text());
}

void draw_fuel_plan(const Screen& screen) {
    const double flow = fsv.fuel_flow_total();
    // Assumes that the present flow and ground speed hold: 105 NM at 420 kt is a quarter of an
    // hour, so 2400 lb an hour gives 600 lb.
    const auto fuel_for = [&](double distance) -> std::string {
        return is_under_way() ? format("%5.0f", shown_weight(flow * hours_to_fly(distance))) : "-----";
    };
    screen.white(120, 40, "FUEL PLAN");
    draw_route_ends(screen);
    screen.magenta(30, 120, has_active_leg() ? "TO " + FlightPlan[stpos].ident : "TO ------");
    draw_row(screen, 160, "GS", 400, fms_ground_speed > 0 ? format("%3.0f", fms_ground_speed) : "---");
    draw_row(screen, 200, "FLOW", 380, flow_text(flow));
    draw_row(screen, 240, "LEG FUEL", 360, fuel_for(wpt_dist));
    draw_row(screen, 280, "FPL FUEL", 360, fuel_for(dist_to_dest));
}

void draw_fuel_flow(const Screen& screen) {
    screen.white(30, 40, "FUEL FLOW");
    // An engine without flow leaves its row blank, and the others keep their places.
    for (int engine = 1; engine <= kEngineCount; ++engine)
        if (const double flow = fsv.ff(engine); flow > 0)
            draw_row(screen, 120 + kRowHeight * engine, format("ENGINE   %d", engine), 380, flow_text(flow));
    draw_row(screen, 360, "TOTAL", 380, flow_text(fsv.fuel_flow_total()));
}

void run_aircraft_weight(const Screen& screen) {
    handle_weight_keys();
    const double fuel = fsv.total_fuel();
    screen.white(120, 80, "AIRCRAFT WEIGHT");
    draw_weight_field(screen, 160, "BASIC OP WT", gnsxls_basic_op_wt, k(kWeightsLine) == kBasicWeightStage);
    draw_weight_field(screen, 200, "PAYLOAD", gnsxls_payload, k(kWeightsLine) == kPayloadStage);
    draw_row(screen, 240, "FUEL ON BOARD", 340, weight_text(fuel));
    draw_row(screen, 320, "FUEL USED", 360, fuel_used_text());
    // Added up in pounds and converted once: 6000 + 32000 + 1500 gives 39500.
    draw_row(screen, 360, "GROSS WEIGHT", 340, weight_text(fuel + gnsxls_basic_op_wt + gnsxls_payload));
    screen.marker(GnsxlsLsk::R3, ">");
    screen.marker(GnsxlsLsk::R4, ">");
}

}  // namespace corvane::gns
