// The things that a script can look at.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "host/script/words.h"

namespace corvane::host {

// Has a number, a text or both. A number that does not exist at the moment is NaN, for which no comparison holds.
struct Subject {
    std::function<double()> number;
    std::function<std::string()> text = {};
    std::function<std::string()> evidence = {};  // what there is to see, for when an expectation fails
    std::string source = {};                     // its words
    bool is_literal = false;
    std::function<std::string()> matches = {};  // what it counts, where the evidence shows more
};

struct SubjectKind {
    std::string_view keyword;
    Subject (*read)(Words& words);
};

std::span<const SubjectKind> state_subjects();
std::span<const SubjectKind> record_subjects();
std::span<const SubjectKind> gauge_subjects();

// Throws Skipped where the stand-in cannot see what the modules draw and play.
void require_linux(std::string_view what);

// A number, a quoted text, a subject, or a sum or product of them. `text_of SUBJECT` is just the text of one.
Subject read_value(Words& words);
std::string value_text(const Subject& subject);

// Where a number is taken, a value, worked out at once. A number that may end a subject (its last, a filter's last,
// a tolerance) is a single one instead, for an operator after it belongs to the value that the subject stands in.
double read_number(Words& words, std::string_view what);
int read_integer(Words& words, std::string_view what);
// "5s", or a value and then its unit: "2 * $k s".
int64_t read_duration(Words& words);
// Where a text may stand as well: a word as it is written, or the exact figure of a value that starts with a number.
std::string read_setting(Words& words, std::string_view what);

struct Condition {
    std::function<bool()> holds;
    std::vector<Subject> subjects;
    std::string source;
    bool printing = false;  // a text may stand alone, and the findings list what each subject matched

    // What the subjects read now.
    std::string findings() const;
};

Condition read_condition(Words& words, bool printing = false);

}  // namespace corvane::host
