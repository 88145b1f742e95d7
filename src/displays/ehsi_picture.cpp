// The EHSI's compass cards, their markers, the bearing pointer and the VNAV deviation scale.
#include "displays/ehsi_picture.h"

#include <optional>

#include "autoflight/state.h"
#include "base/text.h"
#include "displays/state.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "link/sim_vars.h"

namespace corvane {
namespace {

// Draws the compass figures around the mode's centre, with negative y pointing outwards. Each
// figure first calls turn, upright or point_to, which rebuild the transform from the start, so no
// figure inherits the rotation of the one before. Magnetic directions go through point_to, which
// takes off the heading, while bearings already relative to the nose go straight to turn. The VNAV
// scale is split into a test, a position and a drawing step, so a caller can adjust the position
// in between.
constexpr double kSectorHalfWidth = 65;  // deg
constexpr double kAdfThreshold = 1.0;

// Tens of degrees: 30 gives 3 and 270 gives 27. Only 90 gets a leading zero.
std::string rose_label(int degrees) { return degrees == 90 ? "09" : format("%d", degrees / 10); }

// Shifts each label left by about half its width so that it sits centred on its tick. The sector
// uses a larger font and so has its own offsets.
int full_rose_label_x(int degrees) { return degrees < 90 ? -6 : degrees == 270 ? -7 : -8; }
int sector_label_x(int degrees) { return degrees < 90 || degrees == 180 ? -9 : degrees == 270 ? -7 : -10; }

// Degrees from the nose; nothing while the source is off or not received.
std::optional<double> bearing_pointer_angle() {
    // With the knob at 2 only receiver 2 counts. If it has no signal the pointer disappears rather
    // than falling back to receiver 1.
    if (ehsi_brg_ptr == kBearingVor && split_knob_pos == 2) {
        if (fsv.vor2_signal() > 0) return vor2_bearing_sampled;
    } else if (ehsi_brg_ptr == kBearingVor) {
        if (fsv.vor1_signal() > 0) return vor1_bearing_sampled;
    } else if (ehsi_brg_ptr == kBearingAdf) {
        if (adf_signal_sampled > kAdfThreshold) return adf_needle_sampled;
    } else if (ehsi_brg_ptr == kBearingWaypoint) {
        // The course is a compass direction, so the heading is taken off. Course 10 on heading 350
        // gives -340, the same rotation as 20.
        if (stpos != kNoActiveLeg) return wpt_crs - aircraft::hdg;
    }
    return std::nullopt;
}

void draw_chevron(Canvas& canvas, const Pen& pen, int tip) {
    // The first point is repeated at the end because a polyline does not close itself.
    canvas.polyline(pen, {{0, tip}, {5, tip + 5}, {-5, tip + 5}, {0, tip}});
}

double descent_path_altitude() {
    // Without a positive path length there is no slope to divide by, so the crossing altitude
    // stands for the whole path.
    if (!(tod_to_bod_dist > 0)) return cross_at_elev;
    // A straight line between both ends: from 35000 down to 5000 over 100 miles, with 50 left,
    // gives 20000.
    return (gnsxls_tod_alt - cross_at_elev) / tod_to_bod_dist * dist_to_bod + cross_at_elev;
}

}  // namespace

void EhsiPicture::turn(double degrees) const {
    canvas.set_design_space(surface, kEfisWidth, kEfisHeight);
    canvas.translate(display_design_origin.x, display_design_origin.y);
    canvas.rotate(degrees);
}

void EhsiPicture::point_to(double magnetic) const { turn(magnetic - aircraft::hdg); }

void draw_full_rose(const EhsiPicture& p) {
    for (int degrees = 0; degrees < 360; degrees += 5) {
        p.point_to(degrees);
        // Ticks at the tens are 15 units long, those at the fives in between 10.
        p.canvas.line({p.white, 2}, 0, degrees % 10 == 0 ? -85 : -90, 0, -100);
        if (degrees % 30 == 0)
            p.canvas.text({kEhsiFont, 13}, p.white, full_rose_label_x(degrees), -80, rose_label(degrees));
    }
}

void draw_rose_sector(const EhsiPicture& p) {
    for (int degrees = 0; degrees < 360; degrees += 5) {
        // The remainder wraps the difference across north. On heading 350 the tick at 30 is 40
        // away and drawn, while the one at 60 is 70 away and skipped.
        if (!(std::abs(std::remainder(degrees - aircraft::hdg, 360)) < kSectorHalfWidth)) continue;
        p.point_to(degrees);
        p.canvas.line({p.white, 2}, 0, degrees % 10 == 0 ? -188 : -194, 0, -200);
        if (degrees % 30 == 0)
            p.canvas.text({kEhsiFont, 14}, p.white, sector_label_x(degrees), -186, rose_label(degrees));
    }
}

void draw_heading_marker(const EhsiPicture& p, int radius, int half_width) {
    const int foot = -radius, top = -radius - 7, w = half_width;
    p.point_to(hdg_window_val);
    // A block standing on the outside of the ring, with a notch whose point touches the ring at
    // the selected heading.
    p.canvas.fill_polygon(p.cyan, {{0, foot}, {w / 2, top}, {w, top}, {w, foot}, {-w, foot}, {-w, top}, {-w / 2, top}});
}

void draw_heading_line(const EhsiPicture& p) {
    p.point_to(hdg_window_val);
    p.canvas.line({p.cyan, 2, true}, 0, 0, 0, -200);
}

void draw_track_diamond(const EhsiPicture& p, int radius) {
    const int top = -radius;
    p.point_to(trk_mag);
    p.canvas.polyline({p.green, 2}, {{0, top}, {3, top + 6}, {0, top + 12}, {-3, top + 6}, {0, top}});
}

void begin_arc_frame(const EhsiPicture& p) {
    p.upright();
    p.canvas.polygon({p.white, 2}, {{0, -200}, {6, -209}, {-6, -209}});
    // Set while the frame is upright, as the rectangle is given in those units.
    p.canvas.clip(RectF{-145, -215, 290, 250});
}

void draw_half_range_ring(const EhsiPicture& p) {
    p.upright();
    // The radius of 100 is half that of the rose sector, which is why its label shows half of
    // ehsi_rng.
    p.canvas.arc({p.white, 2}, {-100, -100, 200, 200}, 180, 180);
}

void draw_half_range_label(const EhsiPicture& p, Color color, double x, double y) {
    p.upright();
    p.canvas.text({kEhsiFont, 14}, color, x, y, format("%3d", to_int(ehsi_rng * 0.5)));
}

void draw_rose_bearing_pointer(const EhsiPicture& p) {
    const auto angle = bearing_pointer_angle();
    if (!angle) return;
    const Pen pen{p.green};
    p.turn(*angle);
    // The shaft stops at each chevron and resumes 5 units on, at its base. The middle, from -30 to
    // 30, stays free.
    p.canvas.line(pen, 0, -55, 0, -85);
    draw_chevron(p.canvas, pen, -55);
    p.canvas.line(pen, 0, -50, 0, -30);
    p.canvas.line(pen, 0, 30, 0, 45);
    draw_chevron(p.canvas, pen, 45);
    p.canvas.line(pen, 0, 50, 0, 85);
}

void draw_arc_bearing_pointer(const EhsiPicture& p) {
    const auto angle = bearing_pointer_angle();
    if (!angle) return;
    const Pen pen{p.green};
    p.turn(*angle);
    p.canvas.line(pen, 0, -145, 0, -180);
    p.canvas.line(pen, 0, -140, 0, -120);
    p.canvas.line(pen, 0, 120, 0, 145);
    for (const int tip : {-145, -120, 115, 145}) draw_chevron(p.canvas, pen, tip);
    p.canvas.line({p.green, 1, true}, 0, 150, 0, 190);
}

// The route marks T/D while init_tod is 0, so that symbol and this scale do not appear together.
bool vnav_deviation_shown() { return ehsi_crs_mode == kCourseFms && init_tod == 1; }

// The scale spans 400 ft each way over 52 units. An aircraft 200 ft high gives -65 + 26 = -39,
// halfway to the lower mark.
int vnav_deviation_y() { return to_int(-65 + (indicated_altitude - descent_path_altitude()) * 52 / 400); }

void draw_vnav_deviation(const EhsiPicture& p, Color diamond, int y) {
    const Pen scale{p.white, 2}, pointer{diamond, 2};
    p.upright();
    p.canvas.line(scale, 135, -117, 135, -13);
    for (const int mark : {-117, -65, -13}) p.canvas.line(scale, 130, mark, 140, mark);
    p.canvas.line(pointer, 130, y, 135, y - 5);
    p.canvas.line(pointer, 135, y - 5, 140, y);
    p.canvas.line(pointer, 140, y, 135, y + 5);
    p.canvas.line(pointer, 135, y + 5, 130, y);
}

}  // namespace corvane
