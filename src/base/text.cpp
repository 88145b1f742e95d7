// Text formatting and parsing.
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>

#include "base/number.h"

namespace corvane {
namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Takes leading blanks and a sign off the text and returns the sign.
int take_sign(std::string_view& text) {
    while (is_space(char_at(text, 0))) text.remove_prefix(1);
    // char_at() gives '\0' past the end, so an empty or all-blank text ends the loop above and
    // comes out with the sign 1.
    const char first = char_at(text, 0);
    if (first == '+' || first == '-') text.remove_prefix(1);
    return first == '-' ? -1 : 1;
}

}  // namespace

// The first pass writes into the stack buffer and also tells the full length, so texts of up to
// 255 characters need no second pass. Longer ones are formatted again into a string of that
// length. A failed conversion gives an empty text.
std::string format(const char* pattern, ...) {
    char buffer[256];
    va_list arguments;
    va_start(arguments, pattern);
    const int size = std::vsnprintf(buffer, sizeof buffer, pattern, arguments);
    va_end(arguments);
    if (size < 0) return {};
    if (size < static_cast<int>(sizeof buffer)) return std::string(buffer, size);

    std::string text(size, '\0');
    // The first vsnprintf() used up the argument list, so it has to be started again.
    va_start(arguments, pattern);
    // The extra character is the terminator, which lands on the one the string already keeps
    // behind its text.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

// The digits add up in a double, so a very long number grows instead of overflowing, and to_int()
// then caps it. "-12abc" gives -12.
int parse_int(std::string_view text) {
    const int sign = take_sign(text);
    double value = 0;
    for (int i = 0; is_digit(char_at(text, i)); ++i) value = value * 10 + (text[i] - '0');
    return sign * to_int(value);
}

double parse_double(std::string_view text) {
    const int sign = take_sign(text);
    // from_chars() would also accept "inf", "nan" and a minus sign of its own. This test keeps
    // them out, so "--5" gives 0.
    if (!is_digit(char_at(text, 0)) && char_at(text, 0) != '.') return 0;
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large or too small for a double reports an error and gives 0 as well.
    return result.ec == std::errc() ? sign * value : 0;
}

std::string to_upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = upper(c);
    return result;
}

std::string to_lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = lower(c);
    return result;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return upper(x) == upper(y); });
}

std::string left(std::string_view text, int count) { return mid(text, 0, count); }

std::string right(std::string_view text, int count) {
    // With "abcd" and a count of 2 the start is 4 - 2 = 2, which gives "cd". A negative count
    // gives an empty text, one that is too large the whole text.
    return mid(text, length(text) - std::clamp(count, 0, length(text)));
}

std::string mid(std::string_view text, int position) { return mid(text, position, length(text)); }

// substr() throws when the position lies past the end, hence the clamp. A negative position counts
// as 0 and does not shorten the count: "abc" from -1 for 2 gives "ab".
std::string mid(std::string_view text, int position, int count) {
    return std::string(text.substr(std::clamp(position, 0, length(text)), std::max(count, 0)));
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view next_token(std::string_view& rest, std::string_view separators) {
    rest.remove_prefix(std::min(rest.find_first_not_of(separators), rest.size()));
    const std::string_view token = rest.substr(0, rest.find_first_of(separators));
    // The separator that ended the token goes too. The minimum covers the last token, which has
    // none behind it.
    rest.remove_prefix(std::min(token.size() + 1, rest.size()));
    return token;
}

// The results are views into the caller's characters and last no longer than those. An empty token
// can only mean the end, because next_token() skips leading separators.
std::vector<std::string_view> tokens(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> result;
    for (auto token = next_token(text, separators); !token.empty(); token = next_token(text, separators)) {
        result.push_back(token);
    }
    return result;
}

// There is always one field more than there are separators: "a,,b" gives "a", "" and "b", and an
// empty text gives one empty field. The fields are views into the caller's characters.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        fields.push_back(text.substr(0, end));
    }
    fields.push_back(text);
    return fields;
}

}  // namespace corvane
