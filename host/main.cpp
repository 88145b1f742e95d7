// corvane-host: runs one scenario script.
#include <cstdio>
#include <vector>

#include "host/scenario.h"

namespace {

// Runs the one script named on the command line and reports the outcome as an exit code. main
// separates the folder options from the script, and run plays the scenario, finishes it and turns
// whatever it throws into a message and a code.
enum ExitCode { kPassed = 0, kFailed = 1, kBadUsage = 2, kSkipped = 77 };

ExitCode run(const corvane::host::Folders& folders, const std::string& script) {
    try {
        corvane::host::Scenario scenario(folders);
        scenario.run_file(script);
        scenario.finish();
        return kPassed;
    } catch (const corvane::host::Skipped& reason) {
        // Skipped derives from std::exception too, so its handler must come first or a skip would
        // count as a failure.
        std::printf("skipped: %s\n", reason.what());
        return kSkipped;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return kFailed;
    }
}

}  // namespace

int main(int count, char** arguments) {
    corvane::host::Folders folders;
    std::vector<std::string> scripts;
    for (int i = 1; i < count; ++i) {
        const std::string_view argument = arguments[i];
        std::string* folder = argument == "--root"      ? &folders.root
                              : argument == "--out"     ? &folders.out
                              : argument == "--modules" ? &folders.modules
                                                        : nullptr;
        // An option in last place has no value and lands among the scripts, where the check below
        // answers with the usage text.
        if (folder && i + 1 < count) {
            *folder = arguments[++i];
        } else {
            scripts.emplace_back(argument);
        }
    }
    if (scripts.size() != 1 || scripts[0].starts_with("--")) {
        std::fputs("usage: corvane-host [--root DIR] [--out DIR] [--modules DIR] SCRIPT\n", stderr);
        return kBadUsage;
    }
    return run(folders, scripts[0]);
}
