// Reading the text files of the navigation data.
#pragma once

#include <array>
#include <string_view>

#include "base/text.h"
#include "platform/files.h"

namespace corvane {

// One file of the navigation data folder. A file that cannot be opened is false and has no lines.
class NavFile {
public:
    NavFile(std::string_view name, int longest_line);

    explicit operator bool() const { return static_cast<bool>(reader_); }

    // The next line, valid until the next call. What exceeds the longest line comes as a line of its own.
    bool next(std::string_view& line);

    // False when the line just read was cut short, by its length or by the end of the file.
    bool line_ended() const { return rest_.empty() && reader_.line_ended(); }

private:
    LineReader reader_;
    int longest_line_;
    std::string_view rest_;
};

// The first N fields between white space; those that the line lacks are empty. Nearly every byte of the navigation
// data passes through here, so it neither allocates nor searches a set of separators.
template <int N>
std::array<std::string_view, N> fields_of(std::string_view line) {
    std::array<std::string_view, N> fields;
    const char* at = line.data();
    const char* const end = at + line.size();
    for (std::string_view& field : fields) {
        while (at != end && is_space(*at)) ++at;
        const char* const start = at;
        while (at != end && !is_space(*at)) ++at;
        field = {start, at};
    }
    return fields;
}

}  // namespace corvane
