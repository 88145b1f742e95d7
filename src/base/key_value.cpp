/*
 * Splits a key=value line into its two parts and cuts a long line into pieces of limited length.
 */
#include "base/key_value.h"

#include <algorithm>

#include "base/text.h"

namespace corvane {

KeyValue split_key_value(std::string_view line) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    std::string masked(line);
    // Masking the spaces lets next_token() return a value of several words whole. A '*' already in
    // the value comes back as a space.
    std::replace(masked.begin(), masked.end(), ' ', '*');
    if (const size_t equals = masked.find('='); equals != masked.npos) masked[equals] = ' ';

    std::string_view rest = masked;
    KeyValue pair;
    pair.key = next_token(rest, kWhiteSpace);
    pair.value = next_token(rest, kWhiteSpace);
    std::replace(pair.value.begin(), pair.value.end(), '*', ' ');
    return pair;
}

// The pieces point into the caller's text, which must outlive them. limit must be above 0, or the
// loop would not advance.
std::vector<std::string_view> line_pieces(std::string_view line, size_t limit) {
    std::vector<std::string_view> pieces{line.substr(0, limit)};
    for (size_t start = limit; start < line.size(); start += limit) pieces.push_back(line.substr(start, limit));
    return pieces;
}

}  // namespace corvane
