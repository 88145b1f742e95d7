// The RDMI and the standby attitude indicator. Each has all its parts twice, unlit and lit, and shows one set.
#include "autoflight/state.h"
#include "base/text.h"
#include "cockpit/control.h"
#include "cockpit/instrument_state.h"
#include "cockpit/main_panel_controls.h"
#include "cockpit/state.h"
#include "fms/executive.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/gauges.h"
#include "link/sim_vars.h"

namespace corvane {

using namespace element;

namespace {

// Builds the two gauges and handles the knobs that choose between VOR and ADF for each RDMI
// pointer. A gauge lists its parts once; unlit_and_lit doubles them with opposite conditions on
// panel_lit, and the service callbacks apply those conditions before drawing. Bearings and DME
// distances both choose their receiver through uses_nav1, so split_knob_pos moves them together.
// Both callbacks also run the FMS guidance before an update.
constexpr int kRdmiWindow = 5014;
constexpr int kPointerOnVor = 0, kPointerOnAdf = 1;
constexpr int kReceiversCrossed = 2;

// Without ac1_powered the unlit parts show, whatever kv_lit_text holds.
bool panel_lit() { return ac1_powered && read_named_var("kv_lit_text") != 0; }

// The parts and then the flag of `bus`, first unlit and again lit; the lit ones' names end in "_lit".
std::vector<ElementDef> unlit_and_lit(const std::vector<ElementDef>& parts, Box flag, const int& bus) {
    std::vector<ElementDef> list;
    for (const bool lit : {false, true}) {
        const std::string ending = lit ? "_lit" : "";
        for (const ElementDef& part : parts) {
            // The condition captures `lit` by value, so each copy remembers its own pass and one
            // of the two shows at a time.
            list.push_back(part.when([lit] { return panel_lit() == lit; }));
            list.back().name += ending;
        }
        // The flag needs a dead bus and the matching light. `bus` is kept by reference, so it has
        // to outlive the gauge.
        list.push_back(lamp("off_flag" + ending, flag, kRed, [lit, &bus] { return !bus && panel_lit() == lit; }));
    }
    return list;
}

// The inequality works as an exclusive or. Normally side 1 gives true; with the knob at 2 it is
// true != true, so side 1 reads NAV2 and side 2 reads NAV1.
bool uses_nav1(int side) { return (side == 1) != (split_knob_pos == kReceiversCrossed); }

double pointer_bearing(int side, int source) {
    if (!emer_ac_powered) return 0;
    if (source == kPointerOnVor) return uses_nav1(side) ? fsv.vor1_bearing() : fsv.vor2_bearing();
    // The added turn lifts negative ADF readings, -90 to 270 for example. The bearing scale runs
    // to 720, so sums up to there need no wrapping.
    return (side == 1 ? fsv.adf_needle() : fsv.adf2_radial()) + 360;
}

ElementRule dme_window(int side) {
    return [side](Element& window) {
        if (!emer_ac_powered) {
            set_text(window, "");
            return 0.0;
        }
        const double distance = uses_nav1(side) ? fsv.dme1_distance() : fsv.dme2_distance();
        // A distance of 0 or less reads as dashes, but the number itself is still returned as the
        // element's value.
        set_text(window, distance > 0 ? format("%.1f", distance) : "----");
        return distance;
    };
}

void change_pointer_source(const char* name, int& source) {
    // Anything but 1 becomes 1, so an odd stored value is back in range after one click.
    source = source == kPointerOnAdf ? kPointerOnVor : kPointerOnAdf;
    write_named_var(name, source);
}

void serve_rdmi(GaugeHeader& gauge, GaugeService service) {
    if (service == GaugeService::PreUpdate) ProcessFmsGuidance();
    if (service == GaugeService::PreDraw) apply_show_rules(gauge);
}

void serve_attitude(GaugeHeader& gauge, GaugeService service) {
    if (service == GaugeService::PreUpdate) ProcessFmsGuidance();
    // The conditions are applied only at counts 0 and 8, so a change of the light or the flag can
    // wait for the next of these; until then the shown set stays.
    if (service == GaugeService::PreDraw && (global_flash_ctr == 0 || global_flash_ctr == 8)) apply_show_rules(gauge);
}

}  // namespace

void rdmi_needle_one_click() { change_pointer_source("rdmi_needle_one", adfvor1_switch); }
void rdmi_needle_two_click() { change_pointer_source("rdmi_needle_two", adfvor2_switch); }

GaugeDef rdmi_gauge() {
    constexpr Box kFace{0, 0, 258, 258}, kCard{44, 56, 170, 170}, kKnob1{0, 218, 40, 40}, kKnob2{218, 218, 40, 40};
    // The bearing scale maps each value to the same angle, while the source scale turns 0 and 1
    // into -45 and 45 degrees.
    constexpr NeedleScale kBearing{-360, 720, -360, 720}, kSource{kPointerOnVor, kPointerOnAdf, -45, 45};
    const std::vector<ElementDef> parts{
        image("background", kFace),
        sprite("card", kCard, {}, {}, [] { return fsv.heading(); }),
        image("bezel", kFace),
        needle("pointer2", kCard, kBearing, [] { return pointer_bearing(2, adfvor2_switch); }).colored(kGreen),
        needle("pointer1", kCard, kBearing, [] { return pointer_bearing(1, adfvor1_switch); }).colored(kAmber),
        string("dme1", {24, 14, 90, 28}, 5, dme_window(1)),
        string("dme2", {144, 14, 90, 28}, 5, dme_window(2)),
        needle("source1", kKnob1, kSource, [] { return adfvor1_switch; }),
        needle("source2", kKnob2, kSource, [] { return adfvor2_switch; }),
    };
    // The areas are not doubled, since the lit and unlit parts share their boxes. The popup opens
    // kRdmiWindow while RdmiPopupIdent is 0.
    return {
        .name = "RDMI",
        .width_mm = 313,
        .size = {kFace.width, kFace.height},
        .elements = unlit_and_lit(parts, {104, 76, 50, 22}, emer_ac_powered),
        .areas =
            {
                area::button("rdmi_needle_one", kKnob1, rdmi_needle_one_click),
                area::button("rdmi_needle_two", kKnob2, rdmi_needle_two_click),
                area::popup("popup", {74, 118, 80, 80}, [] { return RdmiPopupIdent ? RdmiPopupIdent : kRdmiWindow; }),
            },
        .callback = serve_rdmi,
    };
}

GaugeDef lanric_stby_attitude_gauge() {
    constexpr Box kFace{0, 0, 180, 180}, kSphere{15, 15, 150, 150};
    // Without emergency DC pitch and bank are both 0, so the sphere stands level while the same
    // variable brings up the flag.
    const auto nose_up = [] { return emer_dc_powered ? -fsv.pitch() : 0; };
    const auto bank_left = [] { return emer_dc_powered ? fsv.bank_angle() : 0; };
    const std::vector<ElementDef> parts{
        image("background", kFace),
        sprite("sphere", kSphere, {}, nose_up, bank_left, 2).colored(kBlue),
        needle("bank", kSphere, {-180, 180, -180, 180}, [] { return -fsv.bank_angle(); }),
        image("bezel", kFace),
        image("wings", {60, 86, 60, 8}),
    };
    return {
        .name = "LANRIC_STBY_ATTITUDE",
        .width_mm = 313,
        .size = {kFace.width, kFace.height},
        .elements = unlit_and_lit(parts, {112, 34, 46, 22}, emer_dc_powered),
        .callback = serve_attitude,
    };
}

}  // namespace corvane
