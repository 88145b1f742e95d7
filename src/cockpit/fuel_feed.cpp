// Turns the overhead fuel panel into the host's four fuel selectors, and times the low-pressure warnings.
#include "cockpit/lamp_state.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "cockpit/systems_steps.h"
#include "link/sim_vars.h"

namespace corvane::systems {
namespace {

// The host's selector values.
constexpr int kLeftTank = 2, kRightTank = 3, kCentreTank = 6, kLeftToRight = 14, kRightToLeft = 15;

constexpr double kCentreEmpty = 5, kMainEmpty = 2;  // lb

// One decision for the whole aircraft: left_engines goes to selectors 1 and 2, right_engines to 3
// and 4.
struct Feed {
    int left_engines, right_engines;
    int code;  // for fuel_xfer_state
};

constexpr Feed kFromCentre = {kCentreTank, kCentreTank, 6};
constexpr Feed kFromOwnSides = {kLeftTank, kRightTank, 2};

bool transfer_open() { return fuel_ctr_tank_xfer_switch == 0; }
bool transfer_automatic_in_flight() { return fuel_ctr_tank_xfer_switch == 1 && !fsv.on_ground(); }

Feed feed_by_pumps() {
    const int left_pumps = (fuel_l_outer_pump_feed_switch != 0) + (fuel_l_inner_pump_feed_switch != 0);
    const int right_pumps = (fuel_r_inner_pump_feed_switch != 0) + (fuel_r_outer_pump_feed_switch != 0);
    // With the right pumps off and at least one left pump on, the left tank supplies all engines:
    // 1 and 2 directly, 3 and 4 by the left-to-right selector value.
    if (right_pumps == 0 && left_pumps > 0) return {kLeftTank, kLeftToRight, 2};
    if (left_pumps == 0 && right_pumps == 2) return {kRightToLeft, kRightTank, 15};
    if (left_pumps == 2 && right_pumps == 2) {
        const double l_main_fuel_qty = fsv.left_main_tank_fuel(), r_main_fuel_qty = fsv.right_main_tank_fuel();
        // With all four pumps on, a main tank below 2 lb is supplied from the other side, provided
        // that side has more than 2 lb. Left 500 and right 1 gives code 222; with both below 2
        // each side stays on its own tank.
        if (r_main_fuel_qty < kMainEmpty && l_main_fuel_qty > kMainEmpty) return {kLeftTank, kLeftToRight, 222};
        if (l_main_fuel_qty < kMainEmpty && r_main_fuel_qty > kMainEmpty) return {kRightToLeft, kRightTank, 115};
    }
    return kFromOwnSides;
}

Feed feed_with_crossfeed_closed(double ctr_fuel_qty) {
    // An open transfer selects the centre tank whatever it holds. The automatic position does so
    // only in flight and above 5 lb, and otherwise the pump switches decide.
    if (transfer_open() || (transfer_automatic_in_flight() && ctr_fuel_qty > kCentreEmpty)) return kFromCentre;
    return feed_by_pumps();
}

Feed feed_with_crossfeed_open(double ctr_fuel_qty) {
    const bool automatic = transfer_automatic_in_flight();
    if (!transfer_open() && !automatic) return kFromOwnSides;
    if (ctr_fuel_qty > kCentreEmpty) return kFromCentre;
    // Here the centre tank has no more than 5 lb. At 3 lb the automatic position in flight gives
    // 2002 and the open position 202, though both select the same tanks.
    return {kLeftTank, kRightTank, automatic && ctr_fuel_qty < kCentreEmpty ? 2002 : 202};
}

// Ties a lamp to its delay and to its variable's name; the references let the constant table
// change the globals.
struct DelayedWarning {
    const char* name;
    int& lamp;
    int& delay;
};

constexpr DelayedWarning kLowPressureWarnings[] = {
    {"mws_annun_fuel1_lo", mws_annun_fuel1_lo, fuel1_lo_delay},
    {"mws_annun_fuel2_lo", mws_annun_fuel2_lo, fuel2_lo_delay},
    {"mws_annun_fuel3_lo", mws_annun_fuel3_lo, fuel3_lo_delay},
    {"mws_annun_fuel4_lo", mws_annun_fuel4_lo, fuel4_lo_delay},
};

}  // namespace

void UpdateFuel() {
    const double ctr_fuel_qty = fsv.center_tank_fuel();
    const Feed feed =
        fuel_xfeed_switch == 0 ? feed_with_crossfeed_closed(ctr_fuel_qty) : feed_with_crossfeed_open(ctr_fuel_qty);
    // The selectors are sent on every call without a look at the host's present state, so a
    // selector changed elsewhere is put back on the next call.
    send_key_event(KeyEvent::FuelSelector1Set, feed.left_engines);
    send_key_event(KeyEvent::FuelSelector2Set, feed.left_engines);
    send_key_event(KeyEvent::FuelSelector3Set, feed.right_engines);
    send_key_event(KeyEvent::FuelSelector4Set, feed.right_engines);
    fuel_xfer_state = feed.code;
}

void count_down_fuel_warnings() {
    for (const DelayedWarning& warning : kLowPressureWarnings) {
        if (!count_down(warning.delay)) continue;
        warning.lamp = 1;
        write_named_var(warning.name, warning.lamp);
        // A new warning withdraws an earlier acknowledgement, so the caution counts as
        // unacknowledged again even if the pilot had cancelled another one.
        caution_acknowledged = 0;
    }
}

}  // namespace corvane::systems
