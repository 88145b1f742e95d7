// What the SID, STAR and approach loaders share: an airport's section of a file, and the filling of the tables.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "navdb/nav_file.h"
#include "navdb/records.h"

namespace corvane {

// The fields of one line, numbered from 1 as in the documentation. Those that the line lacks are empty.
class ProcedureLine {
public:
    ProcedureLine() = default;
    explicit ProcedureLine(std::string_view text) : fields_(fields_of<kFields>(text)) {}

    std::string_view operator[](int field) const { return fields_[field - 1]; }

    bool is_comment() const { return fields_[0].starts_with('*') || fields_[0].starts_with(';'); }
    bool opens_procedure() const { return equal_ignoring_case(fields_[0], "T"); }
    bool is_code(int field) const { return (*this)[field].starts_with('/'); }
    bool is_fly_over(int field) const { return equal_ignoring_case((*this)[field], "FO"); }

    // A latitude of 0 on a coded line stands for no position.
    bool has_position(int lat_field) const { return parse_double((*this)[lat_field]) != 0; }
    GeoPoint position(int lat_field) const {
        return {parse_double((*this)[lat_field]), parse_double((*this)[lat_field + 1])};
    }

    // A fix whose line ends before its longitude would lie somewhere off the route.
    bool is_cut_short(int ident_field, int lat_field) const {
        return !is_code(ident_field) && (*this)[lat_field + 1].empty();
    }

    // Drops a fix that stands before a code: the later fields move down one place. The last field keeps its text.
    void drop(int field) { std::copy(fields_.begin() + field, fields_.end(), fields_.begin() + field - 1); }

private:
    static constexpr int kFields = 11;
    std::array<std::string_view, kFields> fields_;
};

// The lines from "[AIRPORT]" to the next header. False when the file cannot be opened or has no such section.
class ProcedureSection {
public:
    ProcedureSection(std::string_view file_name, std::string_view airport);

    explicit operator bool() const { return found_; }
    bool file_opened() const { return static_cast<bool>(file_); }

    // The next line that is not blank, valid until the next call.
    bool next(ProcedureLine& line);

private:
    NavFile file_;
    bool found_ = false;
};

// "BEFORE.AFTER". Without a point after the first character both parts are empty.
struct DottedName {
    std::string_view before;
    std::string_view after;
};
DottedName split_at_point(std::string_view name);

// The magnetic variation with which an airport's coded legs are laid out.
double airport_mag_var(const AirportData& airport);

// A further record with no texts and no legs; null when the table is full.
template <int N>
ProcedureRecord* append_procedure(Table<ProcedureRecord, N>& table, int& count) {
    if (!table.has(count + 1)) return nullptr;
    ProcedureRecord& record = table[++count];
    record.name = record.parent = record.designator = record.runways = "";
    record.leg_count = 0;
    return &record;
}

// The SID or STAR of a line "T NAME DESIGNATOR RUNWAYS".
template <int N>
void open_procedure(Table<ProcedureRecord, N>& table, int& count, const ProcedureLine& line) {
    if (ProcedureRecord* record = append_procedure(table, count)) {
        record->name = line[2];
        record->designator = line[3];
        record->runways = line[4];
    }
}

// The first SID or STAR of that name, or null.
template <int N>
ProcedureRecord* find_procedure(Table<ProcedureRecord, N>& table, int count, std::string_view name) {
    for (ProcedureRecord& record : table.range(1, count)) {
        if (record.name == name) return &record;
    }
    return nullptr;
}

inline bool is_full(const ProcedureRecord& record) { return record.leg_count >= kMaxProcLegs; }

// A full record ignores the leg.
void append_leg(ProcedureRecord& record, const ProcLeg& leg);

// A blank leg when the record has none.
inline ProcLeg& last_leg(ProcedureRecord& record) { return record.legs[record.leg_count]; }

inline GeoPoint end_of(const ProcLeg& leg) { return {leg.lat, leg.lon}; }
inline void set_end(ProcLeg& leg, GeoPoint end) {
    leg.lat = end.lat;
    leg.lon = end.lon;
}

}  // namespace corvane
