// The traffic display: a plain range ring in the later series, a vertical-speed dial around it in the classic one.
#include <algorithm>

#include "base/text.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "displays/map_symbols.h"
#include "displays/render.h"
#include "displays/small_display.h"
#include "displays/state.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/gauges.h"
#include "link/state.h"
#include "link/util.h"
#include "navdb/great_circle.h"

namespace corvane {
namespace {

constexpr int kVsiWindow = 5020;
constexpr int kTcasOn = 2;
constexpr double kRangeRadius = 50;  // design units for the selected range
constexpr Pen kWhitePen{kSymbolWhite};
constexpr Font kScaleFont{"Arial", 5};

// One surface serves the gauge from call to call, so it must outlive the callback that draws on
// it.
DisplaySurface vsi_surface{};

// Puts the origin `down` units below the display's centre and turns the canvas about it.
void centre(const DisplaySurface& surface, Canvas& canvas, double rotation = 0, double down = 0) {
    // Sets up the whole transform anew. Callers pass absolute angles and go from one to the next
    // without undoing the last, as the tick loops do.
    canvas.set_design_space(surface, 74, 74);
    canvas.translate(display_design_origin.x, display_design_origin.y + down);
    canvas.rotate(rotation);
}

// Distances are counted outwards from the origin. The sign is turned here because y grows
// downwards, so at rotation 0 the line points straight up, and the rotation given to centre
// becomes its bearing.
void radial(Canvas& canvas, double from, double to, const Pen& pen = kWhitePen) { canvas.line(pen, 0, -from, 0, -to); }

// Makes twelve turns of 30 degrees and calls draw_range_mark in each, so the callback draws as if
// its mark were at twelve o'clock. The canvas is left turned to 330 degrees, and whoever draws
// next has to call centre first.
void draw_clock_marks(const DisplaySurface& surface, Canvas& canvas, void (*draw_range_mark)(Canvas&)) {
    for (int bearing = 0; bearing < 360; bearing += 30) {
        centre(surface, canvas, bearing);
        radial(canvas, 90, 100, {kSymbolCyan, 2});
        draw_range_mark(canvas);
    }
}

// The offsets stand for about 2.5 NM at a scale of 50 units to the selected range: 25 at 5 NM,
// 12.5 at 10 NM and 6.25 at 20 NM, the last two cut to whole units. Another range gets no dot.
void draw_range_dot(Canvas& canvas) {
    if (vsi_tcas_rng == 5) canvas.fill_ellipse(kSymbolWhite, {0, -25, 4, 4});
    if (vsi_tcas_rng == 10) canvas.fill_ellipse(kSymbolWhite, {0, -12, 2, 2});
    if (vsi_tcas_rng == 20) canvas.fill_ellipse(kSymbolWhite, {0, -6, 1, 1});
}

// On the 3 and 5 NM ranges the tick begins about 1 NM out, as 50 / 3 is 16.7 and 50 / 5 is 10. Any
// other range gets the same two ticks, whatever its scale.
void draw_range_tick(Canvas& canvas) {
    if (vsi_tcas_rng == 3) return radial(canvas, 17, 19);
    if (vsi_tcas_rng == 5) return radial(canvas, 10, 12);
    radial(canvas, 13, 15);
    radial(canvas, 5, 6);
}

void draw_range_box(Canvas& canvas, const RectF& box, double size, double range_y, double unit_y) {
    // The fill goes first to cover what was drawn beneath the box, and the frame last so that its
    // edge stays whole. The x positions of the texts are fixed, so a box moved sideways needs them
    // changed too.
    canvas.fill_rectangle(0xFF000001, box);
    canvas.text({"Arial", size}, kSymbolWhite, 24, range_y, format("%2.0f", vsi_tcas_rng));
    canvas.text(kScaleFont, kSymbolWhite, 27, unit_y, "NM");
    canvas.rectangle(kWhitePen, box);
}

void draw_own_aircraft(Canvas& canvas) {
    canvas.line(kWhitePen, -4, 0, 4, 0);
    canvas.line(kWhitePen, 0, -4, 0, 6);
    canvas.line(kWhitePen, -2, 4, 2, 4);
}

struct ThreatLook {
    Color label;
    int symbol, color_code;
};

// Only levels 1 and 2 are singled out; any other number, 0 included, is shown as other traffic.
ThreatLook look_of(int threat_level) {
    if (threat_level == 1) return {0xE9B73E, MapSymbol::AdvisoryTraffic, 8};
    if (threat_level == 2) return {0xF10101, MapSymbol::ResolutionTraffic, 6};
    return {0xDEE6E9, MapSymbol::OtherTraffic, MapColor::White};
}

void draw_target(Canvas& canvas, const TcasTarget& target, double units_per_nm) {
    double distance = 0, course = 0, x = 0, y = 0;
    // Course and distance from the own aircraft are turned by the true heading, so that traffic
    // dead ahead appears straight up. On the 10 NM range a target 5 NM away lands 25 units from
    // the origin.
    gc_dist_crs(aircraft::lat, aircraft::lon, target.latitude, target.longitude, distance, course);
    PolarToXy(true_heading_sampled, course, 0, 0, distance * units_per_nm, x, y);

    const ThreatLook look = look_of(target.threat_level);
    // The integer division drops the remainder towards zero: 1250 ft above gives "+12", and 80 ft
    // below gives "00", not "-01".
    const int hundreds = to_int(target.altitude - indicated_altitude) / 100;
    const std::string label = hundreds > 0   ? format("+%02d", hundreds)
                              : hundreds < 0 ? format("-%02d", -hundreds)
                                             : "00";
    // The label stands above the symbol for traffic at or above the own altitude and below it for
    // lower traffic, so its place tells the same as its sign.
    const PointF corner = hundreds >= 0 ? PointF{x - 4, y - 16} : PointF{x - 10, y + 6};
    canvas.text({"Arial", 10, false}, dimmed(look.label, ehsi_brightness), corner.x, corner.y, label);

    // Exactly 100 either way still counts as level.
    const int trend = target.vertical_speed > 100    ? MapTrend::Climbing
                      : target.vertical_speed < -100 ? MapTrend::Descending
                                                     : MapTrend::Level;
    draw_map_symbol(canvas, x, y, look.symbol, trend, 1, 1, look.color_code);
}

// Heading up, about the present origin. The records belong to the TCAS module, which may be absent.
void draw_traffic_symbols(Canvas& canvas, double range) {
    const auto own_dot = [&] { canvas.fill_ellipse(dimmed(0x00E6E9, ehsi_brightness), {-1, -1, 2, 2}); };
    own_dot();
    // Slot 0 is passed over, so the last index equals the count. The limit of kTcasTargetSlots - 1
    // keeps that index inside the array, and a null pointer gives a count of 0. The division below
    // needs a range other than 0.
    const int count = tcas_traffic ? std::min(tcas_traffic_count, kTcasTargetSlots - 1) : 0;
    for (int i = 1; i <= count; ++i) draw_target(canvas, tcas_traffic[i], kRangeRadius / range);
    // Drawn again so that a target close by does not cover it.
    own_dot();
}

// Degrees from the zero mark, positive for a climb. Beyond 1500 ft/min the two halves differ by up to a degree.
double dial_angle(double vertical_speed) {
    const double rate = std::abs(vertical_speed);
    const bool climbing = vertical_speed >= 0;
    const double at_2000 = climbing ? 109 : 108;
    // Each branch begins where the one before ends, so the pointer does not jump between them. A
    // climb of 500 gives 35 degrees, 1250 gives 80, 1750 gives 99.5 and 4000 gives 109 + 32 = 141.
    // Faster than 6000 the pointer rests at 173.
    const double angle = rate <= 1000   ? rate * 70 / 1000
                         : rate <= 1500 ? 70 + (rate - 1000) / 25
                         : rate <= 2000 ? 90 + (rate - 1500) * (at_2000 - 90) / 500
                         : rate <= 6000 ? at_2000 + (rate - 2000) / 62.5
                                        : 173;
    return climbing ? angle : -angle;
}

void draw_dial_scale(const DisplaySurface& surface, Canvas& canvas) {
    constexpr struct {
        const char* text;
        int x, y;
    } kLabels[] = {{"1", -15, 30}, {".5", -32, 17}, {"0", -37, -3}, {".5", -32, -23}, {"1", -15, -37}, {"2", 10, 30},
                   {"4", 25, 19},  {"6", 32, -6},   {"6", 32, 3},   {"4", 25, -23},   {"2", 10, -37}};
    centre(surface, canvas);
    for (const auto& label : kLabels) canvas.text(kScaleFont, kSymbolWhite, label.x, label.y, label.text);

    const auto tick = [&](int rotation, bool is_long) {
        centre(surface, canvas, rotation);
        radial(canvas, 26, is_long ? 32 : 30);
    };
    // Seven degrees are 100 ft/min here, from 1000 down at -160 through zero at -90 to 1000 up at
    // -20. Every fifth tick is long, which marks the steps of 500.
    for (int rotation = -160; rotation <= -20; rotation += 7) tick(rotation, (rotation + 160) % 35 == 0);
    // The 1500 ft/min marks, 90 degrees either side of zero.
    tick(0, false);
    tick(180, false);
    // Eight degrees are 500 ft/min here. The climb runs from 2000 at 19 to 6000 at 83, the descent
    // from 6000 at 99 back to 2000 at 163, with long ticks at the whole thousands. The tick at 91
    // would fall in the gap between the two ends of the scale.
    for (int rotation = 19; rotation <= 163; rotation += 8)
        if (rotation != 91) tick(rotation, (rotation - 19) % 16 == 0);
}

// The zero mark is at nine o'clock.
void draw_dial_pointers(const DisplaySurface& surface, Canvas& canvas) {
    // Rotation 0 is twelve o'clock, hence the 90 degrees taken off: a climb of 1000 gives 70 - 90
    // = -20, the last tick of the fine scale.
    centre(surface, canvas, dial_angle(vs_sampled) - 90);
    canvas.fill_polygon(kSymbolWhite, {{0, -26}, {2, -21}, {-2, -21}});
    radial(canvas, 21, 0);
    if (lite_mode != 1) return;
    centre(surface, canvas, dial_angle(ap_vs_sampled) - 90);
    canvas.polygon({kSymbolMagenta},
                   {{0, -31}, {-4, -35}, {-6, -35}, {-6, -31}, {6, -31}, {6, -35}, {4, -35}, {0, -31}});
}

void vsi_tcas_gauge_callback(GaugeHeader& gauge, GaugeService service) {
    serve_display(gauge, service, [&](DeviceContext context, PixelSize size) {
        render_vsi_tcas(vsi_surface, context, size, !hidden_by_2d_panel(gauge));
    });
}

}  // namespace

void DrawVsiTcasTrafficView(const DisplaySurface& surface, Canvas& canvas) {
    centre(surface, canvas);
    canvas.ellipse(kWhitePen, {-kRangeRadius, -kRangeRadius, 2 * kRangeRadius, 2 * kRangeRadius});
    draw_clock_marks(surface, canvas, draw_range_dot);
    centre(surface, canvas, 0, 10);
    draw_range_box(canvas, {25, -50, 11, 16}, 10, -50, -40);
    if (tcas_knob == kTcasOn) draw_traffic_symbols(canvas, vsi_tcas_rng);
    // Comes after the traffic so that the own aircraft stays on top.
    draw_own_aircraft(canvas);
}

void DrawVsiTcasDial(const DisplaySurface& surface, Canvas& canvas) {
    draw_dial_scale(surface, canvas);
    draw_dial_pointers(surface, canvas);
    centre(surface, canvas);
    draw_own_aircraft(canvas);
    // Must come before the origin is moved for the range box, since traffic is placed about the
    // present origin.
    if (tcas_knob == kTcasOn) draw_traffic_symbols(canvas, vsi_tcas_rng);
    centre(surface, canvas, 0, 10);  // brings the box into the top right corner of the glass
    draw_range_box(canvas, {25, -47, 11, 14}, 9, -48, -39);
    // Needs no centre call before it, as it sets its own transform for every mark.
    draw_clock_marks(surface, canvas, draw_range_tick);
}

// The drawing is inset by 10 on each side of the 168 pixel background, which leaves 148. The
// window to toggle is looked up by a function, so a VsiPopupIdent set later still takes effect;
// while it is 0, kVsiWindow is used.
GaugeDef vsi_tcas_gauge() {
    return {"VSI_TCAS",
            313,
            {168, 168},
            {element::image("background", {0, 0, 168, 168}), element::drawing("screen", {10, 10, 148, 148})},
            {area::popup("vsi_tcas_toggle_window", {0, 0, 26, 26},
                         [] { return VsiPopupIdent != 0 ? VsiPopupIdent : kVsiWindow; })},
            vsi_tcas_gauge_callback};
}

}  // namespace corvane
