// Refresh gate, heading arithmetic, dates and element chains.
#include "link/util.h"

#include <initializer_list>

#include "base/number.h"
#include "fms/samples.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "platform/canvas.h"
#include "platform/system.h"

namespace corvane {
namespace {

// Holds arithmetic on headings, speeds, number bases and dates, beside a few routines that work on
// shared state. The redraw table is built at compile time as one bit mask per rate, and
// DisplayRefreshDue() tests it against global_flash_ctr. Dates and the drawing library's token
// live in globals, while the element routines walk a gauge's chain and change its flags in place.
constexpr uint32_t phases(std::initializer_list<int> list) {
    uint32_t bits = 0;
    for (const int phase : list) bits |= 1u << phase;
    return bits;
}

// The frame phases on which a display redraws, for the rates 1 to 17.
constexpr uint32_t kRedrawPhases[] = {
    phases({0}),
    phases({0, 11}),
    phases({0, 6, 11}),
    phases({0, 6, 11, 13}),
    phases({0, 6, 8, 11, 13}),
    phases({0, 6, 8, 11, 13, 15}),
    phases({0, 2, 6, 8, 11, 13, 15}),
    phases({0, 2, 6, 8, 11, 13, 15, 17}),
    phases({0, 2, 4, 6, 8, 11, 13, 15, 17}),
    phases({0, 2, 4, 6, 8, 9, 11, 13, 15, 17}),
    phases({0, 2, 4, 6, 7, 9, 10, 12, 13, 15, 17}),
    phases({0, 1, 3, 4, 6, 7, 9, 10, 12, 13, 15, 16}),
    phases({0, 1, 3, 4, 6, 7, 9, 10, 11, 13, 14, 16, 17}),
    phases({0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 15, 16, 17}),
    phases({0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17}),
    ~phases({5, 7}),
    ~phases({9}),
};

// Both headings must lie within one circle, as a span above 360 would come out negative. For 350
// and 10 the span is 340, which gives 20.
double short_way(double a, double b) {
    const double span = std::abs(b - a);
    return span <= 180 ? span : 360 - span;
}

// Equal headings, and exactly opposite ones with b the lower, count as anticlockwise.
bool lies_clockwise(double a, double b) { return b > a ? b - a <= 180 : a - b > 180; }

}  // namespace

// The range test comes first and keeps the index inside the table. Rate 2 has bits 0 and 11 set,
// so it is due when the counter is 0 or 11.
bool DisplayRefreshDue(int rate) { return rate < 1 || rate > 17 || (kRedrawPhases[rate - 1] >> global_flash_ctr & 1); }

int AngleDiff(double a, double b) { return to_int(short_way(a, b)); }

int TurnDirection(double a, double b) { return lies_clockwise(a, b) ? 1 : 2; }

void AngleDiffDir(double a, double b, int& direction, int& difference) {
    // Equal headings need their own test because lies_clockwise() rejects them; they give 2 with a
    // difference of 0.
    direction = a == b || lies_clockwise(a, b) ? 2 : 1;
    difference = AngleDiff(a, b);
}

void PolarToXy(double heading, double bearing, double x0, double y0, double distance, double& x, double& y) {
    const double angle = radians(bearing - heading);
    x = x0 + std::sin(angle) * distance;
    y = y0 - std::cos(angle) * distance;
}

void PolarToXyPx(double heading, double bearing, int x0, int y0, double distance, int& x, int& y) {
    double exact_x, exact_y;
    PolarToXy(heading, bearing, x0, y0, distance, exact_x, exact_y);
    x = to_int(exact_x);
    y = to_int(exact_y);
}

// Splits off the last digit in base `from` and recurs on the rest until that is 0. ConvertBase(37,
// 16, 10) finds the digits 2 and 5 and gives 2 * 10 + 5 = 25.
uint32_t ConvertBase(uint32_t value, uint32_t from, uint32_t to) {
    return value == 0 ? 0 : ConvertBase(value / from, from, to) * to + value % from;
}

double IasToTas(double ias, double altitude) { return ias * 0.019 * (altitude / 1000) + ias; }

// Inverts IasToTas(): 250 at 10000 ft becomes 297.5 there, and 297.5 / 119 * 100 is 250 again
// here.
double TasToIas(double tas, double altitude) { return tas / (altitude / 1000 * 1.9 + 100) * 100; }

void SetDateFromDayOfYear(int day_of_year) {
    const int year = to_int(fsv.zulu_year());
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    const struct {
        const char* name;
        int days;
    } months[] = {{"JAN", 31}, {"FEB", leap ? 29 : 28},
                  {"MAR", 31}, {"APR", 30},
                  {"MAY", 31}, {"JUN", 30},
                  {"JUL", 31}, {"AUG", 31},
                  {"SEP", 30}, {"OCT", 31},
                  {"NOV", 30}, {"DEC", 31}};
    date_year = year;
    int day = day_of_year;
    // The `continue` still runs the loop's last part, which takes off the month just passed. Day
    // 60 leaves 29 after January: 29 FEB in a leap year, otherwise 1 MAR.
    for (int month = 0; month < 12; day -= months[month++].days) {
        if (day > months[month].days) continue;
        date_month = month + 1;
        date_month_name = months[month].name;
        date_day = day;
        return;
    }
}

float RandomBetween(float lo, float hi) { return static_cast<float>(random_number()) / kRandomMax * (hi - lo) + lo; }

int ModuleVarFlagSet(const ModuleVar& variable, uint32_t mask) { return (variable.value.word & mask) != 0; }

// `n` counts from 0, so 0 gives the element passed in. `next` points to a pointer, and both levels
// may be null.
Element* NthListElement(Element* element, uint32_t n) {
    for (; element && n > 0; --n) element = element->next ? *element->next : nullptr;
    return element;
}

Element* HideListElement(Element* element, uint32_t n, uint32_t mask) {
    element = NthListElement(element, n);
    if (element) element->image_flags |= mask;
    return element;
}

Element* ShowListElement(Element* element, uint32_t n, uint32_t mask) {
    element = NthListElement(element, n);
    if (element) element->image_flags &= ~mask;
    return element;
}

// A call through the chosen function pointer cannot use default arguments, so the mask is written
// out.
void set_element_shown(GaugeHeader& gauge, uint32_t n, bool shown) {
    (shown ? ShowListElement : HideListElement)(gauge.elements, n, kImageHidden);
}

void start_gdiplus() {
    if (gdiplus_token == 0) gdiplus_token = start_graphics();
}

void stop_gdiplus() {
    if (gdiplus_token != 0) stop_graphics(gdiplus_token);
    gdiplus_token = 0;
}

}  // namespace corvane
