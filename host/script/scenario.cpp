// Reads scripts and runs their lines, blocks, procedures and included files.
#include "host/scenario.h"

#include <filesystem>
#include <utility>

#include "base/text.h"
#include "host/aircraft.h"
#include "host/root.h"
#include "host/script/script.h"
#include "host/traffic.h"
#include "host/world.h"

namespace corvane::host {
namespace {

namespace fs = std::filesystem;

// Interprets scripts straight from their lines, without building a tree. parse_lines cuts the text
// into words, and run_lines hands the remaining lines to run_statement until none are left. That
// finds the end of a block, substitutes names and goes on to run_block or run_command, which come
// back to run_lines for bodies, procedures and included files with a greater depth. Names,
// procedures and the current file live in the global `script`, which the Scenario constructor
// resets, so two scenarios alive at once would disturb each other. Failures collect their places
// on the way up.
constexpr int kDeepestNesting = 40;
constexpr std::string_view kSoundFolder = "Tessivar/Sounds/KV317";  // within the build's generated folder

// A failure that already says where it happened.
struct PlacedFailure : Failure {
    using Failure::Failure;
};

using Lines = std::span<const Line>;

void run_lines(Lines lines, int depth);

std::string place_of(const Line& line) { return format("%s:%d", line.file.c_str(), line.number); }

std::vector<Line> parse_lines(std::string_view text, const std::string& file) {
    std::vector<Line> lines;
    Line line{file, 0, {}};
    int number = 0;
    for (const std::string_view raw : split(text, '\n')) {
        ++number;
        if (line.words.empty()) line.number = number;
        try {
            for (Word& word : cut_into_words(raw)) line.words.push_back(std::move(word));
        } catch (const Failure& failure) {
            // Placed here because the fault may be in a continuation line, whose number the
            // statement does not keep.
            throw PlacedFailure(format("%s:%d: %s", file.c_str(), number, failure.what()));
        }
        // Keeps the rule that a stored line has at least one word; later code reads words[0]
        // unchecked.
        if (line.words.empty()) continue;
        // A quoted backslash is an ordinary word and does not continue the line.
        if (line.words.back().text == "\\" && !line.words.back().quoted) {
            line.words.pop_back();
        } else {
            lines.push_back(std::exchange(line, {file, 0, {}}));
        }
    }
    // A text that ends after a continuation mark still yields its last statement.
    if (!line.words.empty()) lines.push_back(line);
    return lines;
}

void run_script_file(const std::string& path, int depth) {
    // Read when the statement runs, so an include inside a loop reads the file again in each
    // round.
    const std::optional<std::string> text = read_file(path);
    if (!text) throw Failure("cannot read " + path);
    run_lines(parse_lines(*text, path), depth);
}

// Replaces each $name and ${name}. A word that is just one of them is quoted if the value was.
Word substituted(Word word) {
    for (size_t start = 0; (start = word.text.find('$', start)) != std::string::npos;) {
        const auto at = [&](size_t position) { return char_at(word.text, static_cast<int>(position)); };
        // `braces` is 0 or 1 and also serves as a length: for "${gear}", first is 2, end is 6 and
        // 7 characters are replaced.
        const size_t braces = at(start + 1) == '{', first = start + 1 + braces;
        size_t end = first;
        while (is_letter(at(end)) || is_digit(at(end)) || at(end) == '_') ++end;
        // A "$" with no name after it stays as it is.
        if (end == first) {
            ++start;
            continue;
        }
        const std::string name = word.text.substr(first, end - first);
        const auto found = script.names.find(name);
        if (found == script.names.end()) throw Failure("unknown name $" + name);
        if (start == 0 && end + braces == word.text.size()) word.quoted |= found->second.quoted;
        word.text.replace(start, end + braces - start, found->second.text);
        // Skips the inserted value, so a "$" inside it is not expanded again; a value naming
        // itself would otherwise loop forever.
        start += found->second.text.size();
    }
    return word;
}

Word take_word(Words& words, std::string_view what) {
    // Must be asked before text() takes the word, or it would tell about the next one.
    const bool quoted = words.peek().quoted;
    return {words.text(what), quoted};
}

bool is_system_prefix(const Word& word) { return word.text == "linux" || word.text == "windows"; }

bool opens_block(const Line& line) {
    // Looks past a system prefix, so "linux if" opens a block too. This sees the words before
    // substitution, so a $name cannot open one.
    const std::string& keyword = line.words[is_system_prefix(line.words[0]) && line.words.size() > 1].text;
    return keyword == "repeat" || keyword == "for" || keyword == "if" || keyword == "define";
}

// The lines between the first one and its "end".
Lines block_body(Lines lines) {
    int open = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // The nested lines if, repeat, end, end count 1, 2, 1, 0, and the two between the outer
        // pair are returned. The first line must open a block, or the count would be 0 at once and
        // i - 1 would wrap.
        open += opens_block(lines[i]) - (lines[i].words[0].text == "end");
        if (open == 0) return lines.subspan(1, i - 1);
    }
    throw Failure("this block has no end");
}

void repeat(Words& words, Lines body, int depth) {
    const int times = read_integer(words, "count");
    const std::string counter = words.take("as") ? words.text("name") : "";
    std::optional<Condition> goal;
    // Read once but evaluated before each round. Names in it were substituted before the loop, so
    // it does not follow the counter.
    if (words.take("until")) goal = read_condition(words);
    words.finish();
    // A goal that already holds means no rounds at all, as does a count below 1.
    for (int round = 1; round <= times && !(goal && goal->holds()); ++round) {
        if (!counter.empty()) script.names[counter] = {std::to_string(round)};
        run_lines(body, depth);
    }
    // The goal gets one more look after the last round. Without a goal, using up the rounds is the
    // normal end.
    if (goal && !goal->holds()) throw Failure("expected " + goal->source + goal->findings());
}

void for_each(Words& words, Lines body, int depth) {
    std::vector<std::string> names;
    while (!words.take("in")) names.push_back(words.text("\"in\""));
    if (names.empty()) throw Failure("missing name");
    do {
        const size_t start = words.position();
        // Each round takes one value per name: "for a b in 1 2 3 4" runs with 1 2 and then 3 4.
        for (const std::string& name : names) script.names[name] = take_word(words, "value for " + name);
        try {
            run_lines(body, depth);
        } catch (const PlacedFailure& failure) {
            // Adds the values of this round, since the line number alone would not tell which
            // round failed.
            throw PlacedFailure(failure.what() + ("\n  for " + words.since(start)));
        }
    } while (!words.done());
}

void run_block(Words& words, Lines body, int depth) {
    if (words.take("repeat")) return repeat(words, body, depth);
    if (words.take("for")) return for_each(words, body, depth);
    if (words.take("define")) {
        const std::string name = words.text("name");
        // The body is copied, because the lines it points to belong to a file whose run may end
        // before the procedure is called.
        script.procedures[name] = {words.rest(), {body.begin(), body.end()}};
        return;
    }
    words.require("if");
    const Condition condition = read_condition(words);
    words.finish();
    if (condition.holds()) run_lines(body, depth);
}

// The caller's names of the same spelling come back afterwards.
void call(Procedure procedure, Words& words, int depth) {
    std::map<std::string, Word> hidden;
    for (const std::string& name : procedure.parameters) {
        // Moves the caller's entry out of the map; if there is none, the empty node inserts
        // nothing.
        hidden.insert(script.names.extract(name));
        script.names[name] = take_word(words, "value for " + name);
    }
    words.finish();
    run_lines(procedure.body, depth);
    for (const auto& [name, word] : hidden) script.names[name] = word;
}

void run_command(Words& words, int depth) {
    const std::string keyword = words.text("command");
    // Built-in commands come first, then "include", procedures and aircraft commands, so a
    // procedure named like a built-in one is never reached.
    for (const auto commands : {check_commands(), cockpit_commands(), world_commands()}) {
        for (const Command& command : commands) {
            if (command.keyword == keyword) return command.run(words);
        }
    }
    if (keyword == "include") return run_script_file(beside_script(words.text("file")), depth);
    if (const auto found = script.procedures.find(keyword); found != script.procedures.end()) {
        return call(found->second, words, depth);
    }
    if (!aircraft::has_command(keyword)) throw Failure("unknown command " + keyword);
    std::vector<std::string> all = {keyword};
    while (!words.done()) all.push_back(read_setting(words, "word"));
    // Aircraft commands report trouble as a text, empty on success; here it becomes a Failure like
    // the others.
    if (const std::string problem = aircraft::run_command(all); !problem.empty()) throw Failure(problem);
}

// Runs the first line, or the block that it opens, and returns how many lines that took.
size_t run_statement(Lines lines, int depth) {
    // Stops a procedure or file that keeps calling itself before the stack runs out.
    if (depth > kDeepestNesting) throw Failure("nested too deeply");
    const Line& line = lines[0];
    const bool is_block = opens_block(line);
    const Lines body = is_block ? block_body(lines) : Lines{};
    // The body, its opening line and its "end".
    const size_t line_count = is_block ? body.size() + 2 : 1;
    const bool has_prefix = is_system_prefix(line.words[0]);
    // Comes after the block is measured, so all of it is skipped, and before substitution, so
    // names unknown on this system do no harm.
    if (has_prefix && (line.words[0].text == "linux") != os::kIsLinux) return line_count;

    std::vector<Word> all;
    // Done at each run of the line, so a loop body sees the current values. Only the opening line
    // of a block is substituted here; its body follows line by line.
    for (size_t i = has_prefix; i < line.words.size(); ++i) all.push_back(substituted(line.words[i]));
    Words words(std::move(all));
    // Set for each statement, since an include or a procedure from another file leaves its own
    // name here.
    script.current_file = line.file;
    if (is_block) {
        run_block(words, body, depth + 1);
    } else {
        run_command(words, depth + 1);
    }
    words.finish();
    check_faults();
    return line_count;
}

void run_lines(Lines lines, int depth) {
    while (!lines.empty()) {
        const Line& line = lines[0];
        try {
            // Drops the lines just run; after a block that includes its "end".
            lines = lines.subspan(run_statement(lines, depth));
        } catch (const Skipped&) {
            // Passed on untouched, so that the handlers below cannot turn it into a failure.
            throw;
        } catch (const PlacedFailure& failure) {
            // The failing line inside the block is already named. Other lines, such as a call or
            // an include, add a "from" row, which builds a trace.
            if (opens_block(line)) throw;
            throw PlacedFailure(failure.what() + ("\n  from " + place_of(line)));
        } catch (const std::exception& failure) {
            throw PlacedFailure(place_of(line) + ": " + failure.what());
        }
    }
}

std::string absolute_or(const std::string& path, const std::string& fallback) {
    return fs::absolute(path.empty() ? fallback : path).string();
}

}  // namespace

std::string beside_script(const std::string& path) {
    // Joining an absolute path replaces what is on the left, so the caller's folder matters only
    // for scripts with a relative name.
    const fs::path folders[] = {fs::path(script.caller_folder) / fs::path(script.current_file).parent_path(),
                                script.project_folder};
    for (const fs::path& folder : folders) {
        if (fs::exists(folder / path)) return (folder / path).lexically_normal().string();
    }
    throw Failure("there is no file " + path);
}

Scenario::Scenario(const Folders& folders) : first_directory_(fs::current_path().string()) {
    world = {};
    traffic = {};
    script = {};
    script.project_folder = fs::absolute(CORVANE_SOURCE_DIR).string();
    script.out_folder = absolute_or(folders.out, "out");
    script.caller_folder = first_directory_;
    panel.module_folder = absolute_or(folders.modules, os::executable_folder());
    const std::string generated = absolute_or(folders.generated, os::executable_folder() + "/../generated");
    // Checked before the root is created, so a missing folder stops the run early.
    if (!fs::is_directory(fs::path(generated) / kSoundFolder)) {
        throw Failure("there is no folder of generated sounds " + (fs::path(generated) / kSoundFolder).string());
    }
    create_root(absolute_or(folders.root, script.project_folder + "/sample"), generated);
    world.app_data_folder = in_root("AppData");
    fs::create_directories(world.app_data_folder);
    aircraft::reset();
}

Scenario::~Scenario() {
    // Dropped first, so that no watch remains while the panel unloads.
    script.watches.clear();
    try {
        // Caught because an exception that leaves a destructor would end the program.
        unload_panel();
    } catch (const Failure&) {
        // Either finish() has reported it, or an earlier failure has ended the run.
    }
    discard_root();
}

// Relative to the directory at construction, even if the current one has changed since.
void Scenario::run_file(const std::string& path) { run_script_file((fs::path(first_directory_) / path).string(), 0); }

// The name appears in failures, and its folder is where beside_script() looks first.
void Scenario::run_text(std::string_view text, const std::string& name) { run_lines(parse_lines(text, name), 0); }

void Scenario::finish() {
    script.watches.clear();
    // Unlike in the destructor, a failure here reaches the caller. Missed budgets are reported
    // only after the unload has succeeded.
    unload_panel();
    if (script.missed_budgets) throw Failure(format("budgets missed: %d", script.missed_budgets));
}

}  // namespace corvane::host
