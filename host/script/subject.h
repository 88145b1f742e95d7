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

// A number, a quoted text, a subject, or a sum or product of them.
Subject read_value(Words& words);
std::string value_text(const Subject& subject);

struct Condition {
    std::function<bool()> holds;
    std::vector<Subject> subjects;
    std::string source;

    // What the subjects read now.
    std::string findings() const;
};

Condition read_condition(Words& words);

}  // namespace corvane::host
