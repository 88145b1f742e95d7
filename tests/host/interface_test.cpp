// A program that drives the host through Scenario: its relative paths are its own, and the build's sounds must exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "base/text.h"
#include "host/scenario.h"

namespace corvane::host {
namespace {

namespace fs = std::filesystem;

// A folder of the test's own, which is the current directory while it lasts.
struct CallerFolder {
    CallerFolder() {
        fs::create_directories(path / "scripts");
        fs::current_path(path);
    }
    ~CallerFolder() {
        fs::current_path(before);
        fs::remove_all(path);
    }

    const fs::path before = fs::current_path();
    // Unique, since other builds on the machine may run the same test at the same time.
    const fs::path path = fs::temp_directory_path() /
                          format("corvane-%s-%08x", testing::UnitTest::GetInstance()->current_test_info()->name(),
                                 std::random_device()());
};

TEST(Interface, RelativePathsStartInTheCallersFolder) {
    const CallerFolder caller;
    std::ofstream(caller.path / "note.txt") << "beside\n";
    std::ofstream(caller.path / "scripts/part.inc") << "write part.txt \"included\"\n";
    {
        Scenario scenario({.modules = CORVANE_MODULE_DIR});
        scenario.run_text("install note.txt copy.txt\nexpect file copy.txt = \"beside\\n\"");
        scenario.run_text("include part.inc\nexpect file part.txt = \"included\\n\"", "scripts/driver.scn");
        scenario.run_text("write Data/Upper.TXT \"x\"\nkeep data/upper.txt");  // the script's name, not the file's
        scenario.finish();
    }
    EXPECT_TRUE(fs::exists(caller.path / "out/upper.txt"));
    EXPECT_FALSE(fs::exists(caller.path / "out/Upper.TXT"));
    EXPECT_EQ(fs::current_path(), caller.path);
}

TEST(Interface, MissingSoundsAreReported) {
    const CallerFolder caller;
    try {
        Scenario scenario({.modules = CORVANE_MODULE_DIR, .generated = "nothing"});
        ADD_FAILURE() << "the scenario started without its sounds";
    } catch (const Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("there is no folder of generated sounds"), std::string::npos);
    }
    EXPECT_EQ(fs::current_path(), caller.path);
}

}  // namespace
}  // namespace corvane::host
