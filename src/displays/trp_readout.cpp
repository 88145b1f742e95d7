// The one-line readout of the thrust rating panel.
#include "autoflight/state.h"
#include "autoflight/thrust_rating.h"
#include "base/text.h"
#include "displays/render.h"

namespace corvane {
namespace {

constexpr const char* kDashes = "---";

// The comparison is exact, so a value counts as not set only when it equals the marker itself.
// Others are rounded and padded with zeros: 87 gives "087".
std::string three_digits(double value, double not_set) { return value == not_set ? kDashes : format("%03.0f", value); }

std::string readout_text() {
    // The range test relies on the numbering of the modes between these two constants; a mode
    // outside it shows dashes.
    const bool rated = trp_n1_mode >= kRatingTakeoffMax && trp_n1_mode <= kRatingClimbNormal;
    switch (trp_knob_pos) {
        case kTrpN1Limit: return rated ? format("%2.1f", trp_n1_ref) : kDashes;
        case kTrpTemperature: return three_digits(trp_assumed_temp, kNoAssumedTemp);
        case kTrpV1: return three_digits(trp_v1, 0);
        case kTrpVcross: return three_digits(vcross, 0);
        case kTrpVdot: return three_digits(vdot, 0);
        default: return "";
    }
}

}  // namespace

void DrawTrp(const DisplaySurface& surface, Canvas& canvas) {
    // Must run before readout_text, which prints trp_n1_ref.
    update_trp_n1_ref();
    canvas.set_design_space(surface, 53, 27);
    canvas.text({"Quartz", 24}, 0xFFDEE6E9, 0, 0, readout_text());
}

}  // namespace corvane
