// The look that all GNS-XLS pages share. Points are top left corners in a design space of 495 x 400, rows 40 apart.
#pragma once

#include <string_view>

#include "displays/surface.h"

namespace corvane {

// A yellow box of `cells` characters.
void GnsxlsDrawFieldCursor(Canvas& canvas, double x, double y, int cells);

namespace gns {

inline constexpr Color kGreen = 0xFF00FA00, kWhite = 0xFFDEE6E9, kYellow = 0xFFFFFF00, kBlack = 0xFF000000,
                       kMagenta = 0xFFFF13D5, kCyan = 0xFF02A7EB, kRed = 0xFFFA0000;

inline constexpr int kCellWidth = 21, kRowHeight = 40;

// A page makes one of these first: it sets up the design space.
class Screen {
public:
    Screen(const DisplaySurface& surface, Canvas& canvas);

    void text(Color color, double x, double y, std::string_view text) const;
    void green(double x, double y, std::string_view text) const { this->text(kGreen, x, y, text); }
    void white(double x, double y, std::string_view text) const { this->text(kWhite, x, y, text); }
    void yellow(double x, double y, std::string_view text) const { this->text(kYellow, x, y, text); }
    void black(double x, double y, std::string_view text) const { this->text(kBlack, x, y, text); }
    void magenta(double x, double y, std::string_view text) const { this->text(kMagenta, x, y, text); }
    void cyan(double x, double y, std::string_view text) const { this->text(kCyan, x, y, text); }

    // The cursor alone, for a field whose text stands at another point.
    void cursor(double x, double y, int cells) const { GnsxlsDrawFieldCursor(canvas_, x, y, cells); }
    // Black on the cursor, which is as wide as the text unless `cells` is given. It grows rather than leave a
    // character black on black.
    void field(double x, double y, std::string_view text) const;
    void field(double x, double y, std::string_view text, int cells) const;
    // While `editing` the entry line on a cursor of `cells`, else the value.
    void value_or_entry(Color color, double x, double y, std::string_view value, bool editing, int cells) const;
    // The word in white or, when `armed`, with a question mark on the cursor.
    void prompt(double x, double y, std::string_view word, bool armed) const;
    // Beside a line key; `key` is a GnsxlsLsk.
    void marker(int key, std::string_view mark) const;
    // 3 units wide.
    void line(Color color, double x1, double y1, double x2, double y2) const;

private:
    Canvas& canvas_;
};

}  // namespace gns
}  // namespace corvane
