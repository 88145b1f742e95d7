// Makes a simulator root whose navigation data fills every table: the sample root, with made-up items all over the
// globe in front of the sample world's own. The result is the same on every run.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "base/text.h"
#include "navdb/state.h"

namespace corvane::full_navdata {

inline constexpr size_t kProcedureFileBytes = 10'000'000;

// AAAA, AAAB and so on, which never reach the sample world's X.
inline std::string airport_ident(int n) {
    return format("%c%c%c%c", 'A' + n / 17576, 'A' + n / 676 % 26, 'A' + n / 26 % 26, 'A' + n % 26);
}

// The digits keep these apart from the sample world's.
inline std::string fix_ident(int n) { return format("%c%c%03d", 'A' + n / 26000, 'A' + n / 1000 % 26, n % 1000); }
inline std::string navaid_ident(int n) { return format("%c%d%c", 'A' + n / 260 % 26, n / 26 % 10, 'A' + n % 26); }

// Evenly spread between 60 S and 70 N.
inline GeoPoint place(int n) {
    const auto fraction = [](double value) { return value - static_cast<long>(value); };
    return {-60 + 130 * fraction(n * 0.7548776662), -179 + 358 * fraction(n * 0.5698402910)};
}

inline std::string position(int n, double north = 0, double east = 0, char separator = ' ') {
    return format("%.6f%c%.6f", place(n).lat + north, separator, place(n).lon + east);
}

inline std::string airport_line(int n) {
    return format("%s AIRPORT-%d %d %s 09_9000_%s_090_110.10_X_0 27_9000_%s_270_110.50_X_0\n", airport_ident(n).c_str(),
                  n, n % 900, position(n).c_str(), position(n, 0, -0.015, '_').c_str(),
                  position(n, 0, 0.015, '_').c_str());
}

inline std::string navaid_line(int n) {
    return format("%s STATION-%d %s %s\n", navaid_ident(n).c_str(), n, position(n, 0.1).c_str(),
                  n % 3 ? "VOR 113.40" : "NDB 350.0");
}

inline std::string fix_line(int n) { return fix_ident(n) + " " + fix_ident(n) + " " + position(n, 0.2) + "\n"; }

// Airway Jn runs east through 25 fixes.
inline std::string airway_line(int n) {
    return format("J%d %03d %s %s\n", n / 25, n % 25 + 1, fix_ident(n).c_str(),
                  position(n / 25, 0.3, n % 25 * 0.04).c_str());
}

// Forty procedures of twelve legs, two of them coded. `line` makes a line from a number, a fix or code, and a position.
inline std::string section(int n, bool opening_lines, auto line) {
    std::string text = "[" + airport_ident(n) + "]\n";
    for (int procedure = 0; procedure < 40; ++procedure) {
        if (opening_lines) text += format("T PROC%d 1 09\n", procedure);
        for (int leg = 1; leg <= 10; ++leg) text += line(procedure, fix_ident(leg), position(n, 0, leg * 0.02));
        text += line(procedure, "/T090/UD30", position(n)) + line(procedure, "/H045/IC090", position(n, 0.2, 0.9));
    }
    return text;
}

inline std::string sid_or_star_section(int n) {
    return section(n, true, [](int procedure, const std::string& fix, const std::string& at) {
        return format("PROC%d %s 5000 --- %s\n", procedure, fix.c_str(), at.c_str());
    });
}

inline std::string approach_section(int n) {
    return section(n, false, [](int procedure, const std::string& fix, const std::string& at) {
        return format("%s APP%d %s --- 3000 %s -\n", procedure % 2 ? "27" : "09", procedure / 2, fix.c_str(),
                      at.c_str());
    });
}

inline std::string text_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Fills the file so that, with the sample's items and those of the user's file, its table is just full.
inline int fill_table(const std::filesystem::path& folder, const std::string& name, int capacity, auto line) {
    const std::string sample = text_of(folder / (name + ".txt"));
    const std::string all = sample + text_of(folder / (name + "_user.txt"));
    for (const std::string_view item : tokens(all, "\r\n")) {
        const bool airway_navaid = name == "awys" && !item.starts_with(';') && length(tokens(item, " ")[2]) < 4;
        if (!item.starts_with(';') && !airway_navaid) --capacity;
    }
    std::ofstream out(folder / (name + ".txt"), std::ios::binary);
    if (sample.starts_with(";AIRAC")) out << sample.substr(0, sample.find('\n') + 1);
    for (int n = 0; n < capacity; ++n) out << line(n);
    out << sample;
    return capacity;
}

// The last airports get the procedures, so that the very last one is the slowest to load.
inline void fill_procedures(const std::filesystem::path& file, int airports, auto section_of) {
    const std::string sample = text_of(file);
    const int sections = kProcedureFileBytes / section_of(airports - 1).size() + 1;
    std::ofstream out(file, std::ios::binary);
    for (int n = airports - sections; n < airports; ++n) out << section_of(n);
    out << sample;
}

// Gives the ident of the last made-up airport.
inline std::string write_root(const std::filesystem::path& root) {
    using enum std::filesystem::copy_options;
    std::filesystem::create_directories(root);
    std::filesystem::copy(CORVANE_SOURCE_DIR "/sample", root, recursive | overwrite_existing);
    const std::filesystem::path folder = root / "Tessivar/Navdata";
    const int airports = fill_table(folder, "apts", kMaxAirports, airport_line);
    fill_table(folder, "navs", kMaxNavaids, navaid_line);
    fill_table(folder, "ints", kMaxIntersections, fix_line);
    fill_table(folder, "awys", kMaxAirwayFixes, airway_line);
    fill_procedures(folder / "sids.txt", airports, sid_or_star_section);
    fill_procedures(folder / "stars.txt", airports, sid_or_star_section);
    fill_procedures(folder / "apps.txt", airports, approach_section);
    return airport_ident(airports - 1);
}

}  // namespace corvane::full_navdata
