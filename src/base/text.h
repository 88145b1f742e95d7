// Formatting and parsing of single-byte texts, always in the C locale. No position or length is ever out of range.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

[[gnu::format(gnu_printf, 1, 2)]] std::string format(const char* pattern, ...);

// The number at the start of the text, after any blanks; 0 when there is none. The results are always finite, and
// whole numbers have the limits of to_int().
int parse_int(std::string_view text);
double parse_double(std::string_view text);

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);
bool equal_ignoring_case(std::string_view a, std::string_view b);
constexpr bool contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

constexpr int length(std::string_view text) { return static_cast<int>(text.size()); }
// '\0' outside the text.
constexpr char char_at(std::string_view text, int position) {
    return position >= 0 && position < length(text) ? text[position] : '\0';
}
// -1 when the piece is not there.
constexpr int position_of(std::string_view text, std::string_view piece, int from = 0) {
    return static_cast<int>(text.find(piece, from < 0 ? 0 : from));
}

// As much of the stretch as the text has.
std::string left(std::string_view text, int count);
std::string right(std::string_view text, int count);
std::string mid(std::string_view text, int position);
std::string mid(std::string_view text, int position, int count);

std::string_view trim(std::string_view text);

// Takes the next token off `rest`; runs of separators count as one. Empty at the end.
std::string_view next_token(std::string_view& rest, std::string_view separators);
// All tokens, by the same rule.
std::vector<std::string_view> tokens(std::string_view text, std::string_view separators);
// All fields, the empty ones too.
std::vector<std::string_view> split(std::string_view text, char separator);

}  // namespace corvane
