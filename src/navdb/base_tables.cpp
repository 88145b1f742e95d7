// Loads the intersections, airway fixes, airports and navaids. It runs inside one gauge service, so it only parses and
// copies. A line that ends before its longitude adds nothing.
#include <initializer_list>

#include "autoflight/performance.h"
#include "base/text.h"
#include "navdb/nav_file.h"
#include "navdb/navdb.h"

namespace corvane {
namespace {

constexpr int kLongestLine = 1698;

// Appends an item to a table and returns it.
template <int N>
NavRecord& add_item(Table<NavRecord, N>& table, int& count, std::string_view type, std::string_view ident,
                    std::string_view name, std::string_view lat, std::string_view lon) {
    NavRecord& item = table[++count];
    item.ident = ident;
    item.name = name;
    item.lat = parse_double(lat);
    item.lon = parse_double(lon);
    item.type = type;
    return item;
}

void read_intersection(std::string_view line) {
    const auto [ident, name, lat, lon] = fields_of<4>(line);
    if (!lon.empty()) add_item(int_table, int_count, "I", ident, name, lat, lon);
}

// A shorter ident is a navaid, which the map takes from the navaid table.
void read_airway_fix(std::string_view line) {
    const auto [airway, sequence, fix, lat, lon] = fields_of<5>(line);
    if (!lon.empty() && fix.size() >= 4) add_item(awy_table, awy_count, "I", fix, fix, lat, lon);
}

void read_airport(std::string_view line) {
    const auto [ident, name, elevation, lat, lon] = fields_of<5>(line);
    if (!lon.empty()) add_item(apt_table, apt_count, "APT", ident, name, lat, lon).elev = elevation;
}

void read_navaid(std::string_view line) {
    const auto [ident, name, lat, lon, kind, frequency] = fields_of<6>(line);
    const char* type = equal_ignoring_case(kind, "VOR") ? "V" : "N";
    if (!lon.empty()) add_item(navaid_table, navaid_count, type, ident, name, lat, lon).freq = frequency;
}

void load_table(std::initializer_list<const char*> files, void (*read_line)(std::string_view), int& count, int limit) {
    count = 0;
    for (const char* name : files) {
        NavFile file(name, kLongestLine);
        for (std::string_view line; count < limit && file.next(line);) {
            if (!line.starts_with(';')) read_line(line);
        }
    }
}

}  // namespace

void load_navdata() {
    InitVspeedTables();
    load_table({"ints.txt", "ints_user.txt"}, read_intersection, int_count, kMaxIntersections);
    load_table({"awys.txt"}, read_airway_fix, awy_count, kMaxAirwayFixes);
    load_table({"apts.txt", "apts_user.txt"}, read_airport, apt_count, kMaxAirports);
    load_table({"navs.txt", "navs_user.txt"}, read_navaid, navaid_count, kMaxNavaids);
}

}  // namespace corvane
