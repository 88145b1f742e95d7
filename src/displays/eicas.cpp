// The EICAS's drawn readouts: N1 references, fuel quantities and the rolling digits of the eight dials.
// The surface is never cleared, as the dials show through it; each readout blacks out its own box.
#include <algorithm>

#include "autoflight/state.h"
#include "base/text.h"
#include "cockpit/state.h"
#include "displays/eicas.h"
#include "displays/render.h"
#include "displays/state.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"

namespace corvane {
namespace {

// Paints the figures of two engines over the dials, for whichever pair the side selects. DrawEicas
// settles the N1 reference, then draws the small values, references, fuel quantities and finally
// the four rows of dials. Plain readouts go through draw_readout, while a dial splits its value
// into fixed figures and rolling drums, each behind its own clip. Power decides whether figures
// appear, but the black boxes are painted regardless, so old figures vanish when a bus fails.
constexpr Font kDrumFont{"Tessivar317_EICAS", 16}, kReadoutFont{"Quartz", 16};
constexpr Color kYellow = 0xFFFFFF05, kBlack = 0xFF000000;

enum class Dial { N1, Temperature, N2, FuelFlow };

void draw_readout(Canvas& canvas, const RectF& box, PointF at, bool powered, std::string_view text) {
    canvas.fill_rectangle(kBlack, box);
    if (powered) canvas.text(kReadoutFont, kYellow, at.x, at.y, text);
}

// The small figure above each engine's dials follows its N1, a little differently for each.
void draw_small_value(Canvas& canvas, int engine, int x) {
    constexpr int kN1PerTenth[] = {50, 56, 40, 46};
    // Engine numbers start at 1, hence the shift in the index. An N1 of 100 on engine 1 gives 100
    // / 50 = 2, shown as .2.
    draw_readout(canvas, {x, 22, 24, 14}, {x + 3, 20}, ess_ac_powered,
                 format(".%d", to_int(fsv.n1(engine) / kN1PerTenth[engine - 1])));
}

void draw_n1_reference(Canvas& canvas, int engine, int x) {
    const N1Reference reference = n1_reference(engine);
    // A blank takes the place of the M, so the number does not move when the mark comes and goes.
    draw_readout(canvas, {x, 48, 50, 14}, {x + 4, 46}, ess_dc_powered,
                 format("%c%.1f", reference.manual && !classic_series ? 'M' : ' ', reference.percent));
}

void draw_fuel_quantities(Canvas& canvas, int side) {
    const auto quantity = [&](int x, bool shown, double pounds) {
        draw_readout(canvas, {x, 418, 42, 14}, {x, 418}, shown && emer_dc_powered,
                     format("%4.0f", in_weight_unit(pounds)));
    };
    // Side 1 shows the left main and centre tanks, the other side only the right main. There the
    // first box is still blacked out, but stays empty.
    quantity(65, side == 1, std::max(0.0, fsv.left_main_tank_fuel()));
    quantity(147, true, side == 1 ? fsv.center_tank_fuel() : std::max(0.0, fsv.right_main_tank_fuel()));
}

// The next higher digits lie above, so the drum turns downwards as the value grows.
void DrawDrumDigit(Canvas& canvas, int digit, int x, int y) {
    for (int step = -2; step <= 2; ++step) {
        // Adding 10 before the remainder keeps it positive: digit 0 with step -2 gives 8. Two
        // neighbours on each side cover the window while the drum is between digits.
        canvas.text(kDrumFont, kYellow, x, y - 14 * step, format("%d", (digit + step + 10) % 10));
    }
}

RectF drum_window(Point centre) { return {centre.x + 2, centre.y - 5, 10, 24}; }
RectF figures_window(Point centre) { return {centre.x - 25, centre.y + 2, 26, 14}; }

// The tenths always roll, and a place that shows 9 takes the next one round with it.
void draw_drums(Canvas& canvas, Point centre, int shift, double value) {
    constexpr int kPlaceX[] = {-32, -22, -13};  // hundreds, tens, units
    // The limits keep the text at six characters, so the fixed positions used below exist: 0 to 2
    // whole digits, 3 the point, 4 tenths, 5 hundredths.
    const std::string figures = format("%6.2f", std::clamp(value, -99.0, 999.0));
    // Blanks and a minus sign count as 0, so a drum can roll a 1 into an empty place.
    const auto digit = [&](int place) { return is_digit(figures[place]) ? figures[place] - '0' : 0; };
    // The hundredths move the drum, by 1.5 units each against 14 from digit to digit. At 95.34 the
    // 3 sits 6 units low with the 4 following from above.
    const int y = to_int(centre.y + 1.5 * digit(5));
    canvas.clip(drum_window(centre));
    DrawDrumDigit(canvas, digit(4), centre.x, y);

    canvas.clip(figures_window(centre));
    int place = 2;
    // At 89.97 the units roll because the tenths show 9, and the tens because the units do. The
    // tens show 8, so the carry ends there with place at 0.
    for (bool carrying = digit(4) == 9; carrying && place >= 0; --place) {
        DrawDrumDigit(canvas, digit(place), centre.x + kPlaceX[place] + shift, y);
        carrying = digit(place) == 9;
    }
    const int nudge = figures[1] == ' ' ? 4 : figures[0] != ' ' ? 2 : 0;
    // Prints only the places that are not rolling; at 89.97 that leaves just the hundreds.
    canvas.text(kDrumFont, kYellow, centre.x - 30 + shift - nudge, centre.y, left(figures, place + 1));
}

// Temperatures are in tens of degrees and fuel in hundreds of its unit.
double dial_value(Dial dial, int engine) {
    switch (dial) {
        case Dial::N1: return fsv.n1(engine);
        case Dial::Temperature: return (classic_series ? fsv.tgt(engine) : fsv.eicas_egt(engine)) / 10;
        case Dial::N2: return fsv.n2(engine);
        case Dial::FuelFlow: break;
    }
    return in_weight_unit((shows_fuel_used() ? eicas_fuel_used[engine - 1] : fsv.ff(engine)) / 100);
}

void draw_dial(Canvas& canvas, Dial dial, int engine, Point centre) {
    const bool powered = dial == Dial::N1 || dial == Dial::FuelFlow ? ess_dc_powered : emer_dc_powered;
    const double value = dial_value(dial, engine);
    // Infinite and undefined values leave the dial black, which also keeps them away from the
    // digit formatting.
    const bool has_reading = powered && std::isfinite(value);
    // Less than 100 an hour counts as no flow, and the unit's name takes the place of the digits.
    const bool no_flow = dial == Dial::FuelFlow && value < 1 && !shows_fuel_used();

    canvas.fill_rectangle(kBlack, {centre.x - 25, centre.y + 2, 30, 14});
    // A temperature of 456 arrives as 45.6, so leaving out the point makes it read 456.
    if (has_reading && !no_flow && dial != Dial::Temperature) {
        canvas.text(kDrumFont, kYellow, centre.x - 7, centre.y + 2, ".");
    }
    // Comes after the point, and is taller than the box above, to wipe the neighbouring digits of
    // the drum.
    canvas.fill_rectangle(kBlack, drum_window(centre));
    if (!has_reading) return;
    if (no_flow) {
        canvas.clip(figures_window(centre));
        canvas.text(kDrumFont, kYellow, centre.x - 26, centre.y, WeightUnit == "KGS" ? "KGS" : "LBS");
    } else {
        draw_drums(canvas, centre, dial == Dial::N1 || dial == Dial::N2 ? 0 : 4, value);
    }
    // The clip would otherwise cut off the next dial's boxes.
    canvas.reset_clip();
}

}  // namespace

void DrawEicas(const DisplaySurface& surface, Canvas& canvas, int side) {
    constexpr struct {
        Dial dial;
        int y;
    } kRows[] = {{Dial::N1, 108}, {Dial::Temperature, 202}, {Dial::N2, 282}, {Dial::FuelFlow, 362}};
    const int left_engine = eicas_engine(side, EicasColumn::Left),
              right_engine = eicas_engine(side, EicasColumn::Right);

    canvas.set_design_space(surface, kEicasWidth, kEicasHeight);
    draw_small_value(canvas, left_engine, 80);
    draw_small_value(canvas, right_engine, 150);
    // Has to happen before the references are drawn, as n1_reference returns this variable for
    // engines not set by hand. It is shared, so the N1 bugs follow the same value.
    if (classic_series) trp_n1_ref = kv_n1_ref;
    if (trp_n1_ref < 0) trp_n1_ref = 0;
    draw_n1_reference(canvas, left_engine, 46);
    draw_n1_reference(canvas, right_engine, 160);
    draw_fuel_quantities(canvas, side);
    for (const auto& row : kRows) {
        draw_dial(canvas, row.dial, left_engine, {83, row.y});
        draw_dial(canvas, row.dial, right_engine, {183, row.y});
    }
}

}  // namespace corvane
