// The EADI: its gauge, the attitude sphere, the aircraft symbol and the flight director's bars.
#include "displays/eadi.h"

#include <algorithm>

#include "autoflight/flight_director.h"
#include "base/text.h"
#include "cockpit/instrument_state.h"
#include "displays/render.h"
#include "displays/state.h"
#include "files/files.h"
#include "fms/executive.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/gauges.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "link/util.h"
#include "navdb/navdb.h"
#include "navdb/state.h"

namespace corvane {
namespace {

// Runs the EADI gauge and paints its picture. On pre-draw the callback processes the guidance,
// then redraw_display renders the instance unless it is not to be drawn. DrawEadi builds a dimmed
// palette and paints the parts in order, later ones over earlier ones. Positions count from the
// sphere's centre, so a function that rotates or clips the canvas has to restore it for the next.
// Only the shown command-bar positions are carried from one redraw to the next here.
constexpr double kHorizonScale = 4.2;        // units a degree, also for the command bars
// About 4.25, slightly more than kHorizonScale: 20 degrees is 84.9 units on the ladder but 84 for
// the horizon. One operand must stay floating-point, or the division would truncate to 4.
constexpr double kLadderScale = 155 / 36.5;  // units a degree
constexpr int kUp = -1, kDown = 1;

DisplaySurface eadi_surface{};
double eadi_fd_bank_shown = 0, eadi_fd_pitch_shown = 0;  // deg

// Unclipped, with the origin at the centre of the sphere.
void centre(const DisplaySurface& surface, Canvas& canvas) {
    canvas.set_design_space(surface, kEfisWidth, kEfisHeight);
    // The background painter sets this origin, to (165, 155), so it has to run first. draw_sphere
    // and draw_command_bars call centre again to drop their rotation.
    canvas.translate(display_design_origin.x, display_design_origin.y);
}

void draw_roll_scale(const EadiScreen& screen) {
    const Pen pen{screen.white, 2};
    const int long_mark = classic_series ? 30 : 45;
    for (const int angle : {-45, -30, -20, -10, 0, 10, 20, 30, 45}) {
        // Each mark is drawn at the top of the circle with the canvas turned to its angle. The
        // turn is undone at the end of the pass, or the angles would add up.
        screen.canvas.rotate(angle);
        if (angle == 0) {
            screen.canvas.polygon(pen, {{0, -110}, {5, -118}, {-5, -118}});
        } else if (std::abs(angle) == 30 && !classic_series) {
            screen.canvas.polygon(pen, {{0, -110}, {4, -116}, {-4, -116}});
        } else {
            // Reached for 10, 20 and 45 degrees, and for 30 in the classic series, which has no
            // triangles there. The long mark is 10 units, the others 5.
            screen.line(screen.white, 0, -110, 0, std::abs(angle) == long_mark ? -120 : -115);
        }
        screen.canvas.rotate(-angle);
    }
}

// The rungs on one side of the horizon, in degrees. Chevrons take the place of those left out.
struct LadderSide {
    int direction;
    std::initializer_list<int> numbered, plain;
    // Last of the short rungs that run 2.5, 7.5, 12.5 and so on: 42.5 gives nine of them, 37.5
    // gives eight.
    double last_half_step;
    std::initializer_list<double> chevrons;
};

// A chevron is 40 units deep, about 9.4 degrees, so the one at 47.5 reaches to 56.9 and replaces
// the rungs at 50 and 55. Moving a chevron means changing the rung lists as well.
const LadderSide kLadder[] = {
    {kUp, {10, 20, 30, 40, 60, 70, 90}, {5, 15, 25, 35, 65, 75}, 42.5, {47.5, 77.5}},
    {kDown, {10, 20, 30, 40, 70, 90}, {5, 15, 25, 35, 65, 85}, 37.5, {42.5, 52.5, 72.5}},
};

void draw_ladder(const EadiScreen& screen, const LadderSide& side, int horizon) {
    // y grows downwards, so kUp subtracts: with the horizon at 0, 10 degrees up lies at about
    // -42.5.
    const auto height = [&](double pitch) { return horizon + side.direction * pitch * kLadderScale; };
    const auto rung = [&](double pitch, int half_width) {
        const double y = height(pitch);
        // Skips rungs outside the sphere's 110-unit radius. The numbers have no such test and
        // depend on the clip set by draw_sphere.
        if (std::abs(y) < 112) screen.line(screen.white, -half_width, y, half_width, y);
    };
    for (const int pitch : side.numbered) {
        rung(pitch, 36);
        for (const int x : {-58, 35}) screen.text(16, screen.white, x, height(pitch) - 5, format("%d", pitch));
    }
    for (const int pitch : side.plain) rung(pitch, 18);
    // Every value here is exact in binary, so the comparison reliably includes the last rung.
    for (double pitch = 2.5; pitch <= side.last_half_step; pitch += 5) rung(pitch, 9);
    for (const double pitch : side.chevrons) {
        // Notch and tail lie further from the horizon than the tip, so the chevron points back
        // towards the horizon on both sides.
        const double tip = height(pitch), notch = tip + side.direction * 10, tail = tip + side.direction * 40;
        // The limit is wider than the rungs' because of the chevron's depth: an upper one with its
        // tip at 150 still has its tail in view at 110.
        if (std::abs(tip) > 155) continue;
        screen.canvas.polygon({screen.red, 2},
                              {{0, tip}, {-40, tail}, {-30, tail}, {0, notch}, {30, tail}, {40, tail}});
    }
}

void draw_horizon(const EadiScreen& screen) {
    // pitch_sampled is negative with the nose up: -10 puts the horizon at 42, below the centre.
    const int horizon = to_int(-pitch_sampled * kHorizonScale);
    screen.canvas.fill_rectangle(screen.sky, {-330, horizon - 390, 660, 390});
    screen.canvas.fill_rectangle(screen.ground, {-330, horizon, 660, 390});
    screen.line(screen.white, -100, horizon, 100, horizon);
    // This pointer turns with the horizon while the roll scale outside it stays fixed, so its tip
    // at 110 reads the bank angle.
    screen.canvas.polygon({screen.white, 2}, {{0, -110}, {5, -102}, {-5, -102}});
    for (const LadderSide& side : kLadder) draw_ladder(screen, side, horizon);
}

void draw_aoa_limit(const EadiScreen& screen) {
    if (!(ra_ft_sampled > 10 && ra_ft_sampled < 3000)) return;
    const double aoa = fsv.aoa();
    // The marks rise as the value grows: 0 gives 37, 12500 gives -3, and from 25000 on they stay
    // at -40.
    const double y = aoa >= 25000 ? -40 : 37 - aoa / 25000 * 80;
    for (const int side : {-1, 1}) {
        screen.line(screen.white, side * 15, y - 5, side * 40, y - 5);
        for (int x = 21; x <= 39; x += 6) screen.line(screen.white, side * x, y - 5, side * (x + 8), y - 14);
    }
}

void draw_sphere(const DisplaySurface& surface, const EadiScreen& screen) {
    constexpr RectF kCircle{-110, -110, 220, 220};
    // A circle of radius 110 with straight sides at x = -88 and 88. The arcs end 37 degrees off
    // the horizontal, where 110 * cos 37 is about 88. Being static, it is built only once.
    static const Path window =
        Path().arc(kCircle, 217, 106).line(88, -67, 88, 67).arc(kCircle, 37, 106).line(-88, 67, -88, -67);
    // Clipped before the rotation, so the window stays upright while the horizon turns inside it.
    screen.canvas.clip(window);
    screen.canvas.rotate(bank_angle_sampled);  // positive in a left bank
    draw_horizon(screen);
    centre(surface, screen.canvas);
    draw_aoa_limit(screen);
    screen.canvas.reset_clip();
}

void draw_outlined(const EadiScreen& screen, Color fill, const Pen& outline, Points points) {
    // Filled first, so that the fill does not cover the inner half of the outline.
    screen.canvas.fill_polygon(fill, points);
    screen.canvas.polygon(outline, points);
}

void draw_gull_wings(const EadiScreen& screen) {
    const Pen outline{screen.white, 2};
    for (const int s : {-1, 1}) {
        draw_outlined(screen, screen.symbol_grey, outline,
                      {{s * 15, -3}, {s * 70, -3}, {s * 70, 3}, {s * 21, 3}, {s * 21, 17}, {s * 15, 17}});
    }
    draw_outlined(screen, screen.symbol_grey, outline, {{-3, -3}, {-3, 3}, {3, 3}, {3, -3}});
}

void draw_delta(const EadiScreen& screen) {
    draw_outlined(screen, screen.olive, {screen.amber}, {{0, 0}, {60, 20}, {-60, 20}});
    screen.line(screen.amber, 0, 0, 0, 8, 1);
    for (const int x : {-60, 60}) screen.line(screen.amber, 0, 8, x, 20, 1);
}

// A command that is not a number leaves the bar where it is.
void slew(double& shown, double command, double step) {
    // Moves at most one step per redraw, so the bar's speed depends on the redraw rate. From 0 to
    // a command of 10 at 0.33 a step takes 31 redraws.
    if (std::isfinite(command)) shown = std::clamp(command, shown - step, shown + step);
}

void draw_command_bars(const DisplaySurface& surface, const EadiScreen& screen) {
    // Runs only while the director is active. The shown values are not reset when it goes off, so
    // the bars resume from where they stood.
    slew(eadi_fd_bank_shown, UpdateFdBank(), 0.33);
    slew(eadi_fd_pitch_shown, UpdateFdPitch(), 0.11);
    // Keeps the bars within 84 units of the centre, inside the sphere.
    eadi_fd_pitch_shown = std::clamp(eadi_fd_pitch_shown, -20.0, 20.0);
    const int y = to_int(eadi_fd_pitch_shown * kHorizonScale);
    if (FlightDirectorType == 0) {
        const int x = to_int(eadi_fd_bank_shown * kHorizonScale);
        screen.line(screen.magenta, x, -58, x, 58);
        screen.line(screen.magenta, -58, y, 58, y);
        return;
    }
    // Rotating first makes the pitch offset y act along the tilted axis, so the symbol moves at
    // right angles to its own wings.
    screen.canvas.rotate(eadi_fd_bank_shown);
    // clang-format off
    draw_outlined(screen, screen.pink, {screen.white},
                  {{0, y}, {60, y + 20},  {70, y + 10},  {70, y + 20},  {60, y + 20},  {70, y + 10},
                   {0, y}, {-60, y + 20}, {-70, y + 10}, {-70, y + 20}, {-60, y + 20}, {-70, y + 10}});
    // clang-format on
    centre(surface, screen.canvas);
}

void pre_draw(GaugeHeader& gauge) {
    // Outside redraw_display on purpose of order: guidance is processed on every pre-draw, before
    // the bars are computed, even for an instance that is not drawn.
    ProcessFmsGuidance();
    redraw_display(gauge, [&](DeviceContext context, PixelSize size) {
        const auto [view, cockpit] = efis_instance(gauge, kEadiWindow);
        if (view != ViewKind::NotDrawn) render_eadi(eadi_surface, context, size, view, cockpit);
    });
}

void eadi_gauge_callback(GaugeHeader& gauge, GaugeService service) {
    switch (service) {
        case GaugeService::PreInstall: fill_base_folder(); break;
        case GaugeService::PreInitialize:
            fill_base_folder();
            // Loads the navigation data only while no airports are held, so another initialisation
            // does not load it again.
            if (apt_count == 0) load_navdata();
            scan_flight_plan_files();
            break;
        case GaugeService::PreDraw: pre_draw(gauge); break;
        default: serve_graphics(service); break;
    }
}

}  // namespace

// dimmed ignores the alpha byte and returns an opaque colour, so plain RGB constants will do.
// Green 0x00FA00 at brightness 0.5 gets a level of 125.
EadiScreen::EadiScreen(Canvas& canvas_, double brightness)
    : canvas(canvas_),
      green(dimmed(0x00FA00, brightness)),
      white(dimmed(0xDEE6E9, brightness)),
      yellow(dimmed(0xFFFF00, brightness)),
      magenta(dimmed(0xFF13D5, brightness)),
      amber(dimmed(0xE9B73E, brightness)),
      red(dimmed(0xFF0000, brightness)),
      cyan(dimmed(0x16EEFB, brightness)),
      pink(dimmed(0xFF6CE6, brightness)),
      olive(dimmed(0xAB9527, brightness)),
      symbol_grey(dimmed(0x4C4A4D, brightness)),
      sky(dimmed(EADISkyColor, brightness)),
      ground(dimmed(EADIGndColor, brightness)),
      tape(dimmed(EADITapeColor, brightness)) {}

void EadiScreen::text(double size, Color color, double x, double y, std::string_view text) const {
    canvas.text({"Tessivar317", size}, color, x, y, text);
}

void EadiScreen::line(Color color, double x1, double y1, double x2, double y2, double width) const {
    canvas.line({color, width}, x1, y1, x2, y2);
}

// The background has just been painted in the screen's colour.
void DrawEadi(const DisplaySurface& surface, Canvas& canvas) {
    const EadiScreen screen(canvas, eadi_brightness);
    centre(surface, canvas);
    draw_roll_scale(screen);
    // Both must be 1 for an attitude picture; otherwise the bare background shows behind the
    // symbol.
    if (irs1 == 1 && irs2 == 1) draw_sphere(surface, screen);
    FlightDirectorType == 0 ? draw_gull_wings(screen) : draw_delta(screen);
    if (fsv.fd_active()) draw_command_bars(surface, screen);
    draw_eadi_speed(screen);
    if (!classic_series) draw_eadi_vertical_speed(screen);
    draw_eadi_deviation(screen);
    draw_eadi_modes(screen);
    draw_eadi_speed_texts(screen);
    draw_eadi_heights(screen);
    draw_eadi_nav_source(screen);
    draw_eadi_checklist(screen);
}

GaugeDef eadi_gauge() {
    // The drawing has to stay second in the element list, because redraw_display takes element 1
    // as the screen.
    return {
        "EADI",
        312,
        {360, 360},
        {element::image("background", {0, 0, 360, 360}), element::drawing("screen", {15, 25, kEfisWidth, kEfisHeight})},
        {area::popup("eadi_toggle_window", {130, 130, 100, 100},
                     [] { return EadiPopupIdent != 0 ? EadiPopupIdent : kEadiWindow; })},
        eadi_gauge_callback};
}

}  // namespace corvane
