// The stand-ins for the displays' own fonts, none of which is supplied, sized from the displays' coordinates.
#include "platform/typeface.h"

#include <cstdint>

namespace corvane {
namespace {

// The Liberation families have the same widths as the two that Windows brings.
constexpr std::string_view kSansFamilies[] = {"Arial", "Liberation Sans"};
constexpr std::string_view kMonoFamilies[] = {"Courier New", "Liberation Mono"};

constexpr double kMonoWidth = 0.6;
constexpr unsigned char kDegreeSign = 0xB0;

// Thousandths of the size, from " " to "~".
// clang-format off
constexpr uint16_t kSansWidths[2][95] = {
    {278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
     556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
     1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
     667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
     333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
     556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584},
    {278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
     556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,
     975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,
     667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,
     333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
     611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584}};
// clang-format on

constexpr Typeface sans(bool bold, double scale = 1, double baseline = 0.905) {
    Typeface face{kSansFamilies, scale, scale, baseline, 1.149};
    for (int c = ' '; c < 256; ++c) {
        const int width = c <= '~' ? kSansWidths[bold][c - ' '] : c == kDegreeSign ? 400 : 667;
        face.advance[c] = static_cast<float>(width * scale / 1000);
    }
    return face;
}

// Every character fills a cell, but the narrow ones only half of one.
constexpr Typeface cells(double cell, double baseline, std::string_view narrow = "") {
    Typeface face{kMonoFamilies, cell / kMonoWidth, 1, baseline, 1.133};
    for (int c = ' '; c < 256; ++c) face.advance[c] = static_cast<float>(cell);
    for (const unsigned char c : narrow) {
        face.advance[c] = static_cast<float>(cell / 2);
        face.shift[c] = static_cast<float>(-cell / 4);
    }
    return face;
}

// The pages of the flight-management units put some prompts closer to the edge than full cells allow.
constexpr Typeface kept_on_screen(Typeface face) {
    face.keeps_on_screen = true;
    return face;
}

constexpr Typeface kSansRegular = sans(false), kSansBold = sans(true);
constexpr Typeface kMono = cells(kMonoWidth, 0.833);
// The tapes' drums step 9 units a digit at size 18, and capitals start at the very top of the line.
constexpr Typeface kFlightDisplay = sans(true, 0.9, 0.68);
// At size 16 the drums step 9.5 units a digit and 8 a blank, and their windows leave room for slim figures only.
constexpr Typeface kEngineDisplay = [] {
    Typeface face = cells(8.0 / 16, 0.87);
    for (int c = '0'; c <= '9'; ++c) face.advance[c] = 9.5f / 16;
    face.shift['1'] = 1.5f / 16;  // the window cuts off the left half of the hundreds
    return face;
}();
// 20 characters of size 14 fill the 148 units of the PAST display.
constexpr Typeface kReadout = cells(0.48, 0.85, ".:");
// Entry boxes are 17 units a character at size 22. Labels are spaced out with blanks, which must be narrow.
constexpr Typeface kGnlu = kept_on_screen(cells(16.5 / 22, 0.905, " .,:\xB0"));
// The field cursor starts at the text's point, without the padding, so the glyphs move back onto its cells.
constexpr Typeface kGnsxls = [] {
    Typeface face = kept_on_screen(cells(21.0 / 33, 0.87));
    for (float& shift : face.shift) shift -= static_cast<float>(kTextPadding);
    return face;
}();

}  // namespace

const Typeface& fallback_typeface(std::string_view family, bool bold) {
    if (family == "Tessivar317") return kFlightDisplay;
    if (family == "Tessivar317_EICAS") return kEngineDisplay;
    if (family == "Quartz") return kReadout;
    if (family == "Doduz Ozeze") return kGnsxls;
    if (family == "Courier New") return kMono;
    if (family == "Arial" || family == "Verdana" || family == "Latha") return bold ? kSansBold : kSansRegular;
    return kGnlu;  // the only family that the configuration can name
}

}  // namespace corvane
