// The scenario interpreter, for corvane-host and for other drivers. There is one host to a process.
#pragma once

#include <string>
#include <string_view>

#include "host/failure.h"

namespace corvane::host {

// Empty members stand for the defaults: sample/, out/, the program's own folder, and generated/ beside that, which
// must hold the sounds that the build makes. Relative paths start from the current directory.
struct Folders {
    std::string root, out, modules, generated;
};

// Sets the host up with a fresh root, a parked aircraft and no traffic, and removes the root at its end.
// The functions throw Failure, whose text starts with "file:line: ", or Skipped.
class Scenario {
public:
    explicit Scenario(const Folders& folders = {});
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    void run_file(const std::string& path);
    // One or more lines; `name` stands for the file in messages.
    void run_text(std::string_view text, const std::string& name = "script");
    // Unloads the modules. Fails for a fault at unloading and for a missed budget.
    void finish();

private:
    std::string first_directory_;
};

}  // namespace corvane::host
