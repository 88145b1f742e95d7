// The EHSI's two compass modes, full rose and expanded arc, with their course pointers.
#include <algorithm>
#include <optional>

#include "autoflight/state.h"
#include "displays/ehsi_picture.h"
#include "displays/render.h"
#include "fms/executive.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "link/sim_vars.h"

namespace corvane {
namespace {

constexpr double kNeedlePerUnit = 3.175;  // a needle of 127 is the outer dot, 40 units out
constexpr double kFmsFullScale = 5;       // NM
constexpr double kGlideslopeUnits = 50.0 / 127;

struct Course {
    double magnetic;
    int deviation;  // units right of the pointer
};

// A piece of a pointer, from one y to another.
struct Stretch {
    int from, to;
};

struct PointerShape {
    int tip;
    Stretch outer_shaft, inner_shaft, bar, inner_tail, outer_tail;
    bool dashed_tail;
};

constexpr PointerShape kRosePointer{-65, {-55, -85}, {-35, -55}, {-35, 35}, {35, 65}, {55, 85}, false};
constexpr PointerShape kArcNavPointer{-130, {-120, -190}, {-105, -120}, {-105, 110}, {110, 140}, {130, 190}, true};
constexpr PointerShape kArcFmsPointer{-130, {-120, -190}, {-100, -120}, {-100, 130}, {110, 140}, {130, 190}, true};

Course nav1_course() { return {vor1_obs_sampled, to_int(vor1_needle_sampled / kNeedlePerUnit)}; }
Course nav2_course() { return {vor2_obs_sampled, to_int(vor2_needle_sampled / kNeedlePerUnit)}; }

Course fms_course() {
    const TrackErrors errors = ActiveLegTrackErrors(kWideCrossTrack);
    const double off_track = std::clamp(errors.xtk, 0.0, kFmsFullScale);
    const double to_track = errors.xtk_side == 1 ? -off_track : off_track;
    return {wpt_crs, to_int(to_track / kFmsFullScale * 127 / kNeedlePerUnit)};
}

void draw_course_pointer(const EhsiPicture& p, const PointerShape& shape, Course course, const Pen& inner, bool valid) {
    const auto draw = [&](const Pen& pen, Stretch part, int x = 0) { p.canvas.line(pen, x, part.from, x, part.to); };
    p.point_to(course.magnetic);
    if (valid) {
        for (const int x : {-23, -43, 17, 37}) p.canvas.ellipse({p.white, 2}, {x, -3, 6, 6});
    }
    p.canvas.fill_polygon(inner.color, {{0, shape.tip}, {5, shape.tip + 10}, {-5, shape.tip + 10}});
    draw({inner.color, 2}, shape.outer_shaft);
    draw(inner, shape.inner_shaft);
    if (valid) draw(inner, shape.bar, course.deviation);
    draw(inner, shape.inner_tail);
    draw({inner.color, 2, shape.dashed_tail}, shape.outer_tail);
}

void draw_nav1_pointer(const EhsiPicture& p, const PointerShape& shape) {
    draw_course_pointer(p, shape, nav1_course(), {fsv.vor1_is_localizer() ? p.magenta : p.green, 3},
                        fsv.vor1_signal() > 0);
}

void draw_fms_pointer(const EhsiPicture& p, const PointerShape& shape, Course course) {
    draw_course_pointer(p, shape, course, {p.white, 2}, true);
}

void draw_glideslope(const EhsiPicture& p, int centre) {
    if (!fsv.vor1_glideslope() || !(fsv.hsi_has_localizer() > 0)) return;
    p.upright();
    for (const int top : {-52, -26, 24, 48}) p.canvas.ellipse({p.white, 2}, {130, centre + top, 7, 7});
    p.canvas.line({p.white, 2}, 130, centre, 140, centre);
    p.canvas.rectangle({p.magenta, 2}, {130, to_int(fsv.vor1_gs_needle() * kGlideslopeUnits + centre) - 3, 8, 6});
}

std::optional<Course> second_course() {
    if (ehsi_nav_source == kSecondCourseNav1 && fsv.vor1_signal() > 0) return nav1_course();
    if (ehsi_nav_source == kSecondCourseNav2 && fsv.vor2_signal() > 0) return nav2_course();
    if (ehsi_nav_source == kSecondCourseFms && stpos != kNoActiveLeg) return fms_course();
    return std::nullopt;
}

void draw_aircraft(const EhsiPicture& p) {
    const Pen pen{p.amber, 2};
    p.upright();
    p.canvas.line(pen, 0, -8, 0, 15);
    p.canvas.line(pen, -10, 0, 10, 0);
    p.canvas.line(pen, -3, 15, 3, 15);
}

// ---- Full rose

void draw_fixed_marks(const EhsiPicture& p) {
    for (int degrees = 45; degrees < 360; degrees += 45) {
        p.turn(degrees);
        p.canvas.line({p.white, 2}, 0, -102, 0, -115);
    }
}

void draw_rose_course(const EhsiPicture& p) {
    if (ehsi_crs_mode == kCourseVorLoc) {
        draw_nav1_pointer(p, kRosePointer);
        draw_glideslope(p, 0);
    } else if (ehsi_crs_mode != kCourseOff && stpos != kNoActiveLeg) {
        draw_fms_pointer(p, kRosePointer, fms_course());
    }
}

// The rose shows a second radio course only for NAV 2, and only while the receivers are crossed.
void draw_rose_second_course(const EhsiPicture& p) {
    if (ehsi_nav_source == kSecondCourseNav1 || (ehsi_nav_source == kSecondCourseNav2 && split_knob_pos != 2)) return;
    const auto course = second_course();
    if (!course) return;
    const Pen thin{p.cyan}, thick{p.cyan, 2};
    p.point_to(course->magnetic);
    p.canvas.line(thick, 0, -55, 0, -85);
    p.canvas.polyline(thin, {{0, -55}, {5, -45}, {1, -45}, {1, -35}, {-1, -35}, {-1, -45}, {-5, -45}, {0, -55}});
    p.canvas.rectangle(thin, {course->deviation - 1, -35, 2, 60});
    p.canvas.rectangle(thin, {-1, 25, 2, 30});
    p.canvas.line(thick, 0, 55, 0, 85);
}

// ---- Arc

void draw_arc_course(const EhsiPicture& p) {
    if (ehsi_crs_mode == kCourseVorLoc) {
        draw_glideslope(p, -65);
        if (irs_aligned()) draw_nav1_pointer(p, kArcNavPointer);
    } else if (ehsi_crs_mode != kCourseOff && irs_aligned()) {
        if (vnav_deviation_shown()) draw_vnav_deviation(p, p.magenta, vnav_deviation_y());
        draw_fms_pointer(p, kArcFmsPointer, stpos != kNoActiveLeg ? fms_course() : Course{aircraft::hdg, 0});
    }
}

void draw_arc_second_course(const EhsiPicture& p) {
    const auto course = second_course();
    if (!course) return;
    const Pen thin{p.cyan};
    p.point_to(course->magnetic);
    p.canvas.polygon(thin, {{0, -130}, {5, -120}, {-5, -120}});
    p.canvas.rectangle(thin, {-1, -120, 2, 70});
    p.canvas.rectangle(thin, {course->deviation - 1, -50, 2, 160});
    p.canvas.rectangle(thin, {course->deviation - 1, 110, 2, 25});
    p.canvas.line({p.cyan, 2, true}, 0, 140, 0, 190);
}

}  // namespace

void DrawEhsiFullCompass(const DisplaySurface& surface, Canvas& canvas) {
    const EhsiPicture p{surface, canvas};
    if (irs_aligned()) draw_full_rose(p);
    draw_fixed_marks(p);
    if (irs_aligned()) {
        draw_heading_marker(p, 102, 8);
        draw_track_diamond(p, 100);
        draw_rose_course(p);
        draw_rose_second_course(p);
        draw_rose_bearing_pointer(p);
    }
    p.upright();
    canvas.polyline({p.white, 2}, {{0, -103}, {6, -112}, {-6, -112}, {0, -103}});
    draw_aircraft(p);
}

void DrawEhsiArc(const DisplaySurface& surface, Canvas& canvas) {
    const EhsiPicture p{surface, canvas};
    begin_arc_frame(p);
    draw_half_range_ring(p);
    if (irs_aligned()) {
        draw_rose_sector(p);
        draw_heading_marker(p, 200, 10);
        draw_heading_line(p);
        draw_track_diamond(p, 200);
    }
    draw_arc_course(p);
    if (irs_aligned()) {
        draw_arc_second_course(p);
        draw_arc_bearing_pointer(p);
    }
    draw_half_range_label(p, p.white, -115, 5);
    canvas.reset_clip();
    draw_aircraft(p);
}

}  // namespace corvane
