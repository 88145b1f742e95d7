// What the parts of the interpreter share. Other programs use host/scenario.h.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "host/panel.h"
#include "host/script/subject.h"
#include "host/variables.h"

namespace corvane::host {

struct Line {
    std::string file;
    int number;
    std::vector<Word> words;
};

struct Procedure {
    std::vector<std::string> parameters;
    std::vector<Line> body;
};

struct ScriptState {
    std::string project_folder, out_folder;
    std::string caller_folder;  // the current directory of whoever made the Scenario: relative paths start there
    std::string current_file;
    std::map<std::string, Word> names;  // what $name stands for
    std::map<std::string, Procedure> procedures;
    std::vector<Condition> watches;
    int64_t mark_tick = 0;
    Stopwatch since_mark;
    int missed_budgets = 0;
};

inline ScriptState script;

struct Command {
    std::string_view keyword;
    void (*run)(Words& words);
};

std::span<const Command> check_commands();
std::span<const Command> cockpit_commands();
std::span<const Command> world_commands();

// Runs frames, and checks the watched conditions after each.
void advance(int64_t frames);

// A path of the script that is running: relative to its folder, or else to the project's.
std::string beside_script(const std::string& path);
NamedVariable& read_variable_name(Words& words);

}  // namespace corvane::host
