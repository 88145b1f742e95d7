// The texts and small symbols around the edge of the EHSI, in every mode.
#include <algorithm>

#include "autoflight/state.h"
#include "base/text.h"
#include "displays/ehsi_picture.h"
#include "displays/render.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "gnlu/state.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "link/util.h"
#include "navdb/great_circle.h"

namespace corvane {
namespace {

// Fills the corners of the EHSI by reading shared cockpit, radio and FMS variables and writing
// none of them. DrawEhsiNavData sets up the design space once and then calls one helper per block,
// so most helpers use plain screen coordinates and the dimmed colours held in EhsiPicture. The
// course mode decides whether the top corners carry the FMS block or the radio block. The data
// field moves the origin, and for wind also turns it, without putting it back, which is why it is
// drawn last.
constexpr Font kLarge{kEhsiFont, 14}, kSmall{kEhsiFont, 12};
constexpr char kNoData[] = "---";

// At position 2 of the knob, the names and distances of the two receivers change places throughout
// these texts.
bool receivers_crossed() { return split_knob_pos == 2; }

void draw_fms_block(const EhsiPicture& p) {
    p.canvas.text(kLarge, p.white, 20, 20, "DIST");
    p.canvas.text(kLarge, p.white, 20, 35, format("%-4.1f", wpt_dist));
    p.canvas.text(kLarge, p.white, 280, 20, "LNAV1");
}

void draw_radio_block(const EhsiPicture& p) {
    const bool localizer = fsv.vor1_is_localizer(), crossed = receivers_crossed();
    const Color color = localizer ? p.magenta : p.green;
    const double dme = crossed ? fsv.dme2_distance() : dme1_distance_sampled;
    p.canvas.text(kLarge, color, 20, 20, crossed ? "DME2" : "DME1");
    // A distance of zero or less counts as no reading and gives dashes. A distance of 5.2 is
    // padded on the right to four characters.
    p.canvas.text(kLarge, color, 20, 35, dme > 0 ? format("%-4.1f", dme) : "----");
    // A tuned localizer wins over knob position 1, so GPS1 appears only when receiver 1 is not on
    // a localizer.
    if (localizer) {
        p.canvas.text(kLarge, color, 280, 20, crossed ? "LOC2" : "LOC1");
    } else if (split_knob_pos == 1) {
        p.canvas.text(kLarge, p.magenta, 280, 20, "GPS1");
    } else {
        p.canvas.text(kLarge, color, 280, 20, crossed ? "VOR2" : "VOR1");
    }
}

const char* second_course_name() {
    switch (ehsi_nav_source) {
        case kSecondCourseNav1: return receivers_crossed() ? "VOR2" : "VOR1";
        case kSecondCourseNav2: return receivers_crossed() ? "VOR1" : "VOR2";
        case kSecondCourseFms: return "LNAV1";
        default: return "";
    }
}

void draw_to_from(const EhsiPicture& p) {
    // Written as a negated comparison so that a signal that is not a number also hides the flag.
    if (ehsi_crs_mode != kCourseVorLoc || !(fsv.vor1_signal() > 0) || fsv.vor1_is_localizer()) return;
    // The sampled bearing is relative to the nose, so the heading is added and the sum wrapped.
    // Heading 350 and bearing 30 give 20; with a course of 10 the difference is far below 90,
    // hence TO.
    const bool to = AngleDiff(fmod_pos(aircraft::hdg + vor1_bearing_sampled, 360), vor1_obs_sampled) < 90;
    p.canvas.text(kSmall, p.white, to ? 260 : 250, 20, to ? "TO" : "FROM");
}

const char* bearing_source_name() {
    switch (ehsi_brg_ptr) {
        case kBearingVor: return "VOR";
        case kBearingAdf: return "ADF";
        case kBearingWaypoint: return "WPT";
        default: return "";
    }
}

// Depends on the selector alone, so the name stays up when the pointer itself is missing for want
// of a signal.
void draw_bearing_source(const EhsiPicture& p) {
    p.canvas.text(kSmall, p.green, 35, 250, bearing_source_name());
    p.canvas.polyline({p.green}, {{25, 247}, {29, 251}, {21, 251}, {25, 247}});
    p.canvas.line({p.green}, 25, 252, 25, 259);
}

void draw_north_arrow(const EhsiPicture& p) {
    p.canvas.text(kLarge, p.white, 295, 160, "N");
    p.canvas.fill_polygon(p.white, {{300, 182}, {305, 187}, {295, 187}});
    p.canvas.line({p.white, 2}, 300, 187, 300, 198);
}

// At the active fix, UTC.
std::string arrival_time() {
    // The speed limit also keeps the division below away from zero.
    if (stpos == kNoActiveLeg || !(fms_ground_speed > 30)) return kNoData;
    // A negative distance counts as zero, so the time never falls before the present.
    const double to_go = std::max(wpt_dist, 0.0) / fms_ground_speed * 60;
    const int minutes = to_int(fsv.zulu_hour() * 60 + fsv.zulu_minute() + to_go);
    // With 60 to go at 300, 12 minutes are added: 23:55 becomes minute 1447, and the remainders
    // bring it past midnight as 0007.
    return format("%02d%02d", minutes / 60 % 24, minutes % 60);
}

// The arrow points where the wind blows.
void draw_wind_arrow(const EhsiPicture& p) {
    // The wind direction is where it comes from, hence the half turn. Wind from 270 on heading 360
    // gives 90, an arrow to the right.
    p.canvas.rotate(wind_dir_mag + 180 - aircraft::hdg);
    p.canvas.fill_polygon(p.white, {{0, -8}, {5, -3}, {-5, -3}});
    p.canvas.line({p.white, 2}, 0, -3, 0, 8);
}

void draw_data_field(const EhsiPicture& p) {
    const auto field = [&](std::string_view label, std::string_view value) {
        p.canvas.text(kLarge, p.white, -5, -20, label);
        p.canvas.text(kLarge, p.white, 5, -5, value);
    };
    // Labels, values and the wind arrow are all placed relative to this point.
    p.canvas.translate(275, 263);
    switch (ehsi_data_select) {
        case kDataGroundSpeed: return field("GSPD", format("%3.0f", fms_ground_speed));
        case kDataWind:
            // Below 1 the direction means little, so dashes replace the speed and no arrow is
            // drawn.
            if (!(wind_speed_sampled >= 1)) return field("WND", kNoData);
            field("WND", format("%3.0f", wind_speed_sampled));
            // Comes after the text, which would otherwise be turned with the arrow.
            return draw_wind_arrow(p);
        case kDataDistance: return field("DIST", stpos == kNoActiveLeg ? kNoData : format("%3.0f", wpt_dist));
        case kDataEta: return field("ETA", arrival_time());
        default: return;
    }
}

}  // namespace

void DrawEhsiNavData(const DisplaySurface& surface, Canvas& canvas) {
    const EhsiPicture p{surface, canvas};
    canvas.set_design_space(surface, kEfisWidth, kEfisHeight);
    if (!gnlu_scratchpad_msg.empty() && !classic_series) canvas.text(kLarge, p.yellow, 60, 35, "MSG");
    if (ehsi_crs_mode == kCourseFms) draw_fms_block(p);
    if (ehsi_crs_mode == kCourseVorLoc) draw_radio_block(p);
    canvas.text(kLarge, p.cyan, 20, 50, format("%03.0f\xB0", hdg_window_val));
    canvas.text(kSmall, p.cyan, 280, 35, second_course_name());
    draw_to_from(p);
    if (ehsi_brg_ptr != kBearingOff) draw_bearing_source(p);
    if (ehsi_mode == kEhsiPlan) draw_north_arrow(p);
    // Anything added after this call has to set the design space again first.
    draw_data_field(p);
}

}  // namespace corvane
