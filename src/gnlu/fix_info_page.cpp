// The FIX INFO page: two reference fixes, each with three radials or distances for the map.
#include <algorithm>

#include "base/text.h"
#include "fms/magnetic.h"
#include "fms/waypoint_entry.h"
#include "gnlu/pages.h"
#include "gnlu/screen.h"
#include "navdb/state.h"

namespace corvane {
namespace {

constexpr int kFixPages = 2;
constexpr int kLongestEntry = 12;
constexpr double kSlowestEtaSpeed = 75;  // kt
constexpr int kCharWidth = 17;           // of the large font, near enough
// The columns of a radial's line; a long distance pushes the ETA ("1234Z") and the distance to go to the right.
constexpr int kDistanceX = 70, kEtaX = 145, kToGoX = 230, kColumnGap = 6, kEtaWidth = 5 * kCharWidth;

void fix_key(FixInfoEntry& fix) {
    if (gnlu_delete_armed()) {
        ClearFixInfo(gnlu_fix_subpage);
        gnlu_scratchpad_msg.clear();
    } else if (gnlu_has_entry() && gnlu_look_up_entry() > 0) {
        const NavRecord& nearest = wpt_candidates[1];
        fix = {nearest.ident, nearest.lat, nearest.lon, nearest.type};
        gnlu_scratchpad.clear();
    }
}

// "090", "/25" or "090/25". The half that is not given stays.
bool parse_radial_distance(std::string_view entry, FixRadialDistance& pair) {
    if (length(entry) > kLongestEntry) return false;
    const bool has_radial = !entry.starts_with('/'), has_distance = contains(entry, "/");
    FixRadialDistance entered = pair;
    if (has_radial) {
        const std::string_view word = next_token(entry, " /");
        entered.radial = parse_double(word);
        if (length(word) != 3 || entered.radial < 0 || entered.radial > 360) return false;
        if (entered.radial == 0) entered.radial = 360;
    }
    if (has_distance) {
        entered.distance = parse_double(next_token(entry, " /"));
        if (entered.distance <= 0 || entered.distance >= 999) return false;
    }
    pair = entered;
    return true;
}

void pair_key(FixRadialDistance& pair) {
    if (gnlu_delete_armed()) {
        pair = {};
        gnlu_scratchpad_msg.clear();
    } else if (gnlu_has_entry()) {
        if (!parse_radial_distance(gnlu_scratchpad, pair)) return gnlu_invalid_entry();
        gnlu_scratchpad.clear();
    }
}

void draw_pair(const GnluScreen& screen, const FixInfoEntry& fix, const FixRadialDistance& pair, int y) {
    const std::string distance = pair.distance == 0 ? "---" : format("%.1f", pair.distance);
    screen.data(5, y, pair.radial == 0 ? "---" : format("%03.0f", pair.radial));
    screen.data(kDistanceX, y, distance);
    if (fms_ground_speed <= kSlowestEtaSpeed || pair.radial <= 0 || pair.distance <= 0) return;

    GeoPoint point;
    gc_point(fix.lat, fix.lon, magnetic_to_true(pair.radial), pair.distance, point.lat, point.lon);
    const double to_go = gc_dist(point.lat, point.lon, aircraft::lat, aircraft::lon);
    // A distance of 100 NM or more would run into the ETA, and the ETA then into the distance to go.
    const int eta_x = std::max(kEtaX, kDistanceX + kColumnGap + kCharWidth * length(distance));
    screen.data(eta_x, y, gnlu_utc_after(to_go / fms_ground_speed) + "Z");
    screen.data(std::max(kToGoX, eta_x + kEtaWidth), y, format("%3.1f", to_go));
}

void draw_fix(const GnluScreen& screen, const FixInfoEntry& fix) {
    double distance = 0, course = 0;
    gc_dist_crs(aircraft::lat, aircraft::lon, fix.lat, fix.lon, distance, course);
    // The bearing to the fix, turned round; a radial of exactly 0 is called 360.
    double radial = course - mag_var_used;
    if (radial < 0.5) radial += 360;
    radial += 180;
    if (radial >= 360) radial -= 360;
    if (radial == 0) radial = 360;
    screen.data(5, 43, fix.ident);
    // The column leaves room for a navaid's ident only.
    screen.data(std::max(kDistanceX, 14 + kCharWidth * length(fix.ident)), 43,
                format("%03.0f /%-.1f", radial, distance));

    int y = 88;
    for (const FixRadialDistance& pair : fix.pairs) {
        draw_pair(screen, fix, pair, y);
        y += 40;
    }
}

}  // namespace

void GnluFixInfoPage(const DisplaySurface& surface, Canvas& canvas) {
    const GnluScreen screen(surface, canvas);
    gnlu_turn_page_reversed(gnlu_fix_subpage, kFixPages);
    screen.data(63, 0, "   FIX INFO");
    screen.label(290, 0, format("%d / %d", gnlu_fix_subpage, kFixPages));

    FixInfoEntry& fix = fix_info[gnlu_fix_subpage];
    const int line = gnlu_left_line();
    if (line == 1) fix_key(fix);
    if (line >= 2 && line <= 4 && !fix.ident.empty()) pair_key(fix.pairs[line - 2]);

    screen.label(0, 26, "  F I X    R A D / D I S   F R");
    screen.label(5, 73, "R A D   /  D I S     E T A      D T G");
    fix.ident.empty() ? screen.box_prompts(0, 48) : draw_fix(screen, fix);
    screen.scratchpad();
}

}  // namespace corvane
