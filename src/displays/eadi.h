// The parts of the EADI, and the palette they draw with. Positions are design units from the centre, y downwards.
#pragma once

#include "platform/canvas.h"

namespace corvane {

// The canvas of one redraw, with every colour dimmed to the display's brightness.
struct EadiScreen {
    static constexpr Color black = 0xFF000000;

    EadiScreen(Canvas& canvas, double brightness);
    void text(double size, Color color, double x, double y, std::string_view text) const;
    // Most lines are 2 units wide.
    void line(Color color, double x1, double y1, double x2, double y2, double width = 2) const;

    Canvas& canvas;
    Color green, white, yellow, magenta, amber, red, cyan, pink, olive, symbol_grey, sky, ground, tape;
};

// The later series' tape and readout; the classic series' fast/slow scale.
void draw_eadi_speed(const EadiScreen& screen);
void draw_eadi_speed_texts(const EadiScreen& screen);

void draw_eadi_vertical_speed(const EadiScreen& screen);
void draw_eadi_deviation(const EadiScreen& screen);
void draw_eadi_heights(const EadiScreen& screen);
void draw_eadi_nav_source(const EadiScreen& screen);

void draw_eadi_modes(const EadiScreen& screen);
void draw_eadi_checklist(const EadiScreen& screen);

}  // namespace corvane
