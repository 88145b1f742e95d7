// Where the navigation data lies, and how its lines are cut.
#include "navdb/nav_file.h"

#include "link/state.h"

namespace corvane {

NavFile::NavFile(std::string_view name, int longest_line)
    : reader_(base_folder + "\\Tessivar\\Navdata\\" + std::string(name)), longest_line_(longest_line) {}

bool NavFile::next(std::string_view& line) {
    if (rest_.empty() && !reader_.next(rest_)) return false;
    line = rest_.substr(0, longest_line_);
    rest_.remove_prefix(line.size());
    return true;
}

}  // namespace corvane
