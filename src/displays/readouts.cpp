// The later series' brake-temperature columns and pressurisation quadrant.
#include "base/text.h"
#include "cockpit/state.h"
#include "cockpit/systems.h"
#include "displays/render.h"
#include "fms/executive.h"
#include "link/gauges.h"
#include "link/util.h"

namespace corvane {
namespace {

constexpr int kColumnWidth = 24, kColumnHeight = 153, kQuadWidth = 191, kQuadHeight = 159;
constexpr Color kUnlit = 0xFF4A5454, kGreen = 0xFFBED764, kAmber = 0xFFF0AA1E, kRed = 0xFFFF3700;
constexpr Color kQuadField = 0xFF4F3321, kQuadInk = 0xFFCD9481;

struct Segment {
    int y;
    // Inclusive: the segment is lit at exactly this temperature.
    double lit_from;  // deg C
    Color color;
};

// Listed from the bottom up, so y falls as the threshold rises. Each segment is tested by itself
// and keeps its colour: at 260 degrees the first five are lit, four green and one amber.
constexpr Segment kSegments[] = {
    {122, 50, kGreen}, {114, 100, kGreen}, {105, 150, kGreen}, {97, 200, kGreen}, {89, 250, kAmber}, {80, 300, kAmber},
    {72, 350, kAmber}, {64, 400, kAmber},  {56, 450, kAmber},  {48, 500, kAmber}, {39, 550, kAmber}, {31, 650, kAmber},
};

// Both brake sides share one surface. That works because the render entry point stores the size
// anew before each drawing.
DisplaySurface brake_surface{}, quad_surface{};

// From 750 degrees the warning shows in any test state. States 2 and 3 show it at any temperature,
// and state 4 only for a temperature below zero.
bool overheat_shown(double temperature) {
    return temperature >= 750 || brake_test_state == 2 || brake_test_state == 3 ||
           (brake_test_state == 4 && temperature < 0);
}

// The fields of the quadrant keep their dark ground without power.
struct QuadScreen {
    Canvas& canvas;

    // Paints over whatever is in the box, so it must come before the label or value that belongs
    // there. It also wipes the previous figure.
    void field(const RectF& box) const { canvas.fill_rectangle(kQuadField, box); }
    void label(int x, int y, std::string_view text) const {
        if (ess_ac_powered) canvas.text({"Arial", 12}, kQuadInk, x, y, text);
    }
    void value(int x, int y, std::string_view text) const {
        if (ess_ac_powered) canvas.text({"Quartz", 25}, kQuadInk, x, y, text);
    }
    void triangle(Points corners) const {
        if (ess_ac_powered) canvas.polygon({kQuadInk}, corners);
    }
};

constexpr int kUnitX = 146;

void draw_cabin_rate(const QuadScreen& screen) {
    screen.field({15, 31, 40, 12});
    screen.label(15, 30, "RATE");
    screen.field({93, 18, 53, 25});
    screen.value(90, 15, format("%.0f", cabin_rate));
    screen.field({148, 24, 25, 15});
    screen.label(kUnitX, 24, "FPM");
}

// The triangle carries the sign and the figure is printed without it: -0.3 gives a downward
// triangle and "0.3". Zero counts as positive. The sign is taken before rounding, so -0.04 shows
// "0.0" with the downward triangle.
void draw_differential(const QuadScreen& screen) {
    screen.field({25, 52, 25, 20});
    diff_press >= 0 ? screen.triangle({{32, 55}, {36, 60}, {28, 60}}) : screen.triangle({{32, 68}, {36, 63}, {28, 63}});
    screen.label(40, 55, "P");
    screen.field({105, 53, 43, 20});
    screen.value(103, 50, format("%.1f", std::abs(diff_press)));
    screen.field({kUnitX, 58, 22, 13});
    screen.label(kUnitX, 58, "PSI");
}

void draw_cabin_altitude(const QuadScreen& screen) {
    screen.field({20, 83, 30, 28});
    screen.label(20, 85, "CAB");
    screen.label(20, 98, "ALT");
    screen.field({kUnitX, 90, 20, 20});
    screen.label(kUnitX, 93, "FT");
    screen.field({90, 88, 53, 20});
    screen.value(87, 85, format("%.0f", cabin_alt));
}

void draw_landing_altitude(const QuadScreen& screen) {
    screen.field({20, 117, 30, 28});
    screen.label(20, 118, "LDG");
    screen.label(20, 131, "ALT");
    screen.field({90, 123, 53, 20});
    screen.value(87, 120, format("%.0f", landing_field_alt));
    screen.field({kUnitX, 126, 20, 13});
    screen.label(kUnitX, 126, "FT");
}

// Both callbacks pass every service through here before they look for PreDraw. Guidance runs on
// PreUpdate, so it is not tied to whether the gauge is drawn.
void serve_readout(GaugeService service) {
    if (service == GaugeService::PreUpdate) ProcessFmsGuidance();
    if (service == GaugeService::Connect) fill_base_folder();
    serve_graphics(service);
}

void brake_temp_gauge_callback(GaugeHeader& gauge, GaugeService service) {
    serve_readout(service);
    if (service != GaugeService::PreDraw) return;
    const std::string_view parameter = gauge_parameter(gauge);
    // Only "R" and "R_VC" select side 2; any other parameter, an empty one included, gives side 1.
    const int side = parameter == "R" || parameter == "R_VC" ? 2 : 1;
    // The side is captured by value along with the rest, so the drawing does not depend on this
    // function's locals.
    redraw_display(
        gauge, [=](DeviceContext context, PixelSize size) { render_brake_temp(brake_surface, context, size, side); });
}

void quad_gauge_callback(GaugeHeader& gauge, GaugeService service) {
    serve_readout(service);
    if (service != GaugeService::PreDraw) return;
    redraw_display(gauge, [](DeviceContext context, PixelSize size) { render_quad(quad_surface, context, size); });
}

// The drawing element covers the whole background, so drawing coordinates start at the gauge's own
// corner.
std::vector<ElementDef> plain_screen(int width, int height) {
    return {element::image("background", {0, 0, width, height}), element::drawing("screen", {0, 0, width, height})};
}

}  // namespace

// Each redraw is also a step of this side's brake model.
void DrawBrakeTemp(const DisplaySurface& surface, Canvas& canvas, int side) {
    // Read once and kept for the whole drawing. A second call would advance the brake model again
    // within the same redraw.
    const double temperature = BrakeTemperature(side);
    canvas.set_design_space(surface, kColumnWidth, kColumnHeight);
    // The bulb is blue only below 50 degrees. At exactly 50 it goes dark and the lowest segment
    // lights, so the two take over from each other without a gap.
    canvas.fill_ellipse(temperature < 50 ? 0xFF6782FF : 0xFF1C232F, {6, 132, 12, 12});
    for (const Segment& segment : kSegments)
        canvas.fill_rectangle(temperature >= segment.lit_from ? segment.color : kUnlit, {3, segment.y, 18, 5});
    // The three bars above the column light together, as one warning and not as further steps of
    // the scale.
    for (const int y : {23, 14, 6}) canvas.fill_rectangle(overheat_shown(temperature) ? kRed : kUnlit, {3, y, 18, 5});
}

void DrawQuad(const DisplaySurface& surface, Canvas& canvas) {
    canvas.clear();  // long texts overhang their fields, and would otherwise stay there
    canvas.set_design_space(surface, kQuadWidth, kQuadHeight);
    // Power is tested in the text and triangle helpers, so the four sections below run the same
    // way with or without it.
    const QuadScreen screen{canvas};
    draw_cabin_rate(screen);
    draw_differential(screen);
    draw_cabin_altitude(screen);
    draw_landing_altitude(screen);
}

// The gauge's size equals the design space set in DrawBrakeTemp, so one design unit is one pixel
// at the gauge's nominal size.
GaugeDef brake_temp_gauge() {
    return {"BRAKE_TEMP",
            313,
            {kColumnWidth, kColumnHeight},
            plain_screen(kColumnWidth, kColumnHeight),
            {},
            brake_temp_gauge_callback};
}

GaugeDef quad_gauge() {
    return {"QUAD", 313, {kQuadWidth, kQuadHeight}, plain_screen(kQuadWidth, kQuadHeight), {}, quad_gauge_callback};
}

}  // namespace corvane
