// Where each character goes. Text is laid out here and not by the drawing library, so that all systems place it alike.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace corvane {

// GDI+ keeps this much clear at both ends of a text, and the displays' coordinates allow for it.
inline constexpr double kTextPadding = 1.0 / 6;

// All lengths are fractions of the font size.
struct Typeface {
    // Whose glyphs are drawn: the first of these that is installed. Empty for the font's own family.
    std::span<const std::string_view> stand_ins;
    double glyph_width = 1, glyph_height = 1;  // the factors by which those are stretched
    double baseline = 0, line_height = 0;
    bool keeps_on_screen = false;  // a line that would run off the right edge is squeezed
    std::array<float, 256> advance{};
    std::array<float, 256> shift{};  // of a glyph within its cell
};

// What takes the place of a family that is not installed.
const Typeface& fallback_typeface(std::string_view family, bool bold);

}  // namespace corvane
