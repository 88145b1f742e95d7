// The "key=value" lines of the configuration, panel-state and fuel files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct KeyValue {
    std::string key;
    std::string value;
};

// Blanks belong to the value, the trailing ones too, and a "*" in it reads as a blank; a tab ends it. A blank before
// the "=" stays in the key as "*", so that key matches nothing. A line without "=" is all key.
KeyValue split_key_value(std::string_view line);

// A long line cut into pieces of at most `limit` characters, each of which counts as a line. Never empty.
std::vector<std::string_view> line_pieces(std::string_view line, size_t limit);

}  // namespace corvane
