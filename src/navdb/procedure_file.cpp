// Finds an airport's section in a procedure file and hands out its lines.
#include "navdb/procedure_file.h"

#include "base/number.h"
#include "navdb/great_circle.h"

namespace corvane {
namespace {

constexpr int kLongestLine = 499;

// Megabytes of other airports' lines pass this test, so it looks no further than their first character.
bool is_header(std::string_view line) {
    for (const char c : line) {
        if (!is_space(c)) return c == '[';
    }
    return false;
}

bool header_names(std::string_view line, std::string_view airport) {
    std::string_view header = fields_of<1>(line)[0];
    return equal_ignoring_case(next_token(header, "[]"), airport);
}

}  // namespace

ProcedureSection::ProcedureSection(std::string_view file_name, std::string_view airport)
    : file_(file_name, kLongestLine) {
    for (std::string_view text; !found_ && file_.next(text);) found_ = is_header(text) && header_names(text, airport);
}

bool ProcedureSection::next(ProcedureLine& line) {
    for (std::string_view text; found_ && file_.next(text) && !is_header(text);) {
        line = ProcedureLine(text);
        if (!line[1].empty()) return true;
    }
    return false;
}

DottedName split_at_point(std::string_view name) {
    const int point = position_of(name, ".");
    if (point < 1) return {};
    return {name.substr(0, point), name.substr(point + 1)};
}

double airport_mag_var(const AirportData& airport) { return mag_var_at(to_int(airport.lat), to_int(airport.lon)); }

void append_leg(ProcedureRecord& record, const ProcLeg& leg) {
    if (!is_full(record)) record.legs[++record.leg_count] = leg;
}

}  // namespace corvane
