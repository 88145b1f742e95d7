// What the EHSI's modes share: the palette, the compass arc and the pointers that more than one of them draws.
#pragma once

#include "cockpit/efis_selectors.h"
#include "cockpit/instrument_state.h"
#include "displays/display_frame.h"

namespace corvane {

inline constexpr std::string_view kEhsiFont = "Tessivar317";

// One redraw's canvas, and its colours at the present brightness.
struct EhsiPicture {
    const DisplaySurface& surface;
    Canvas& canvas;
    Color white = dimmed(0xFFDEE6E9, ehsi_brightness);
    Color amber = dimmed(0xFFE9B73E, ehsi_brightness);
    Color green = dimmed(0xFF00FA00, ehsi_brightness);
    Color cyan = dimmed(0xFF02A7EB, ehsi_brightness);
    Color magenta = dimmed(0xFFFF13D5, ehsi_brightness);
    Color yellow = dimmed(0xFFFFFF00, ehsi_brightness);

    // Design units around the mode's centre, with negative y pointing `degrees` clockwise from the top of the screen.
    void turn(double degrees) const;
    void upright() const { turn(0); }
    // The same, with negative y pointing along a magnetic direction on the compass card.
    void point_to(double magnetic) const;
};

// Without both inertial systems there is no heading, and nothing that turns with it is drawn.
inline bool irs_aligned() { return irs1 == 1 && irs2 == 1; }

void draw_full_rose(const EhsiPicture& p);
void draw_rose_sector(const EhsiPicture& p);
void draw_heading_marker(const EhsiPicture& p, int radius, int half_width);
void draw_heading_line(const EhsiPicture& p);
void draw_track_diamond(const EhsiPicture& p, int radius);

// Draws the lubber and sets the clip that keeps the arc inside the screen. The mode resets the clip when it is done.
void begin_arc_frame(const EhsiPicture& p);
void draw_half_range_ring(const EhsiPicture& p);
void draw_half_range_label(const EhsiPicture& p, Color color, double x, double y);

void draw_rose_bearing_pointer(const EhsiPicture& p);
void draw_arc_bearing_pointer(const EhsiPicture& p);

bool vnav_deviation_shown();
// Where the diamond belongs: at -65 on the path, and lower when the aircraft is high. Not limited to the scale.
int vnav_deviation_y();
void draw_vnav_deviation(const EhsiPicture& p, Color diamond, int y);

}  // namespace corvane
