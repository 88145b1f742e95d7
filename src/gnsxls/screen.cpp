// Texts, the field cursor and the line-key markers of the GNS-XLS.
#include "gnsxls/screen.h"

#include "base/text.h"
#include "gnsxls/state.h"

namespace corvane {

// Puts the pages' text and cursor boxes on the canvas. Screen's constructor sets the design space
// that the coordinates of its drawing methods refer to, so it has to come before them. A field is
// drawn as the yellow box first and the black text second; value_or_entry and an armed prompt both
// go through it.
void GnsxlsDrawFieldCursor(Canvas& canvas, double x, double y, int cells) {
    const double right = x + gns::kCellWidth * cells, bottom = y + 35;
    canvas.fill_polygon(gns::kYellow, {{x, y}, {right, y}, {right, bottom}, {x, bottom}, {x, y}});
}

namespace gns {

constexpr Font kFont{"Doduz Ozeze", 33};

Screen::Screen(const DisplaySurface& surface, Canvas& canvas) : canvas_(canvas) {
    canvas.set_design_space(surface, 495, 400);
}

void Screen::text(Color color, double x, double y, std::string_view text) const {
    if (!text.empty()) canvas_.text(kFont, color, x, y, text);
}

void Screen::field(double x, double y, std::string_view text) const { field(x, y, text, length(text)); }

void Screen::field(double x, double y, std::string_view text, int cells) const {
    // Trailing blanks do not widen the box: "12345 " has 5 inked characters, so 3 cells grow to 5.
    // Text of blanks gives npos + 1 = 0 and keeps `cells`.
    const int inked = static_cast<int>(text.find_last_not_of(' ') + 1);
    cursor(x, y, std::max(cells, inked));
    black(x, y, text);
}

void Screen::value_or_entry(Color color, double x, double y, std::string_view value, bool editing, int cells) const {
    if (editing)
        field(x, y, gnsxls_entry, cells);
    else
        text(color, x, y, value);
}

void Screen::prompt(double x, double y, std::string_view word, bool armed) const {
    if (armed)
        field(x, y, std::string(word) + "?");
    else
        white(x, y, word);
}

void Screen::marker(int key, std::string_view mark) const {
    constexpr int kMarkerY[] = {30, 98, 178, 265, 340};
    // R2 is 8, so 8 - 7 = 1 picks y 98, level with L2. The value 6 between the two ranges, like
    // None, draws nothing.
    if (key >= GnsxlsLsk::L1 && key <= GnsxlsLsk::L5) white(0, kMarkerY[key - GnsxlsLsk::L1], mark);
    if (key >= GnsxlsLsk::R1 && key <= GnsxlsLsk::R5) white(460, kMarkerY[key - GnsxlsLsk::R1], mark);
}

void Screen::line(Color color, double x1, double y1, double x2, double y2) const {
    canvas_.line({color, 3}, x1, y1, x2, y2);
}

}  // namespace gns
}  // namespace corvane
