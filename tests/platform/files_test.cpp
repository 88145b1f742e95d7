// Files behave as on Windows; the clock and random numbers repeat.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/host.h"
#include "platform/system.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

class Files : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in root itself, so from here on root names the new folder.
        // Without a folder the test must stop.
        ASSERT_TRUE(mkdtemp(root.data()));
        fs::create_directory(root + "/Plans");
    }
    void TearDown() override { fs::remove_all(root); }

    // Writes straight to the disk in the exact case given, so the code under test has no part in
    // setting the scene.
    void put(const std::string& name, const std::string& bytes = "") {
        std::ofstream(root + "/Plans/" + name) << bytes;
    }

    // Asks for the folder in another case and with a trailing backslash. A slash after a name
    // marks a folder.
    Texts listed(std::string_view pattern) {
        Texts names;
        for (const FolderEntry& entry : list_folder(root + "\\PLANS\\", pattern)) {
            names.push_back(entry.name + (entry.is_folder ? "/" : ""));
        }
        return names;
    }

    std::string root = fs::temp_directory_path() / "corvane-files-XXXXXX";
};

TEST_F(Files, LinesEndInLfOrCrlfAndMayBeOfAnyLength) {
    // The 65535 characters and the CR make 65536, or 64 KiB, so a reader that takes blocks of that
    // size finds the CR and its LF in different blocks.
    const std::string up_to_a_block(65535, 'x'), many_blocks(200000, 'y');
    const std::pair<std::string, Texts> cases[] = {
        {"", {}},
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"\n\r\n", {"", ""}},
        {"a\rb\r", {"a\rb"}},
        {up_to_a_block + "\r\nz\r\n", {up_to_a_block, "z"}},
        {"a\n" + many_blocks + "\nz", {"a", many_blocks, "z"}},
    };
    for (const auto& [bytes, expected] : cases) {
        put("Lines.txt", bytes);
        LineReader reader(root + "\\plans\\LINES.TXT");
        ASSERT_TRUE(reader);
        Texts lines;
        std::string_view line;
        while (reader.next(line)) lines.emplace_back(line);
        // Compared inside EXPECT_TRUE so that a failure prints the first 20 bytes and not 200000.
        EXPECT_TRUE(lines == expected) << bytes.substr(0, 20);
        // A reader at its end must stay there when asked again.
        EXPECT_FALSE(reader.next(line));
        EXPECT_TRUE(read_binary_file(root + "\\plans\\lines.txt") == bytes);
    }
}

TEST_F(Files, FoldersAndMissingNamesAreNotFiles) {
    // A folder, a missing file, a file in a missing folder and an empty path. Only the first may
    // count as a folder, and none as a file.
    for (const std::string& path : {root + "\\plans", root + "\\plans\\none", root + "\\none\\none", std::string()}) {
        EXPECT_FALSE(LineReader(path)) << path;
        EXPECT_FALSE(read_binary_file(path)) << path;
        EXPECT_FALSE(file_exists(path)) << path;
        EXPECT_EQ(folder_exists(path), path == root + "\\plans") << path;
    }
}

TEST_F(Files, SavingInAnotherCaseReplacesTheSameFile) {
    put("Home.rte", "old");
    std::string shouted = root + "\\Plans\\Home.rte";
    // The whole path goes to upper case, so the folders on the way must be matched without regard
    // to case too.
    for (char& c : shouted) c = static_cast<char>(std::toupper(c));
    EXPECT_TRUE(save_text_file(shouted, "a\nb\n"));
    // The file keeps the name it had, and no second one appears beside it. The text is saved with
    // CR LF in place of LF.
    EXPECT_EQ(listed("*"), (Texts{"./", "../", "Home.rte"}));
    EXPECT_EQ(read_binary_file(root + "/Plans/Home.rte"), "a\r\nb\r\n");
}

TEST_F(Files, AFailedSaveLeavesEverythingAsItWas) {
    put("full.rte", "old");
    // Saving goes through a file with .tmp added to the name. Here that name leads to /dev/full,
    // where every write fails for want of space.
    fs::create_symlink("/dev/full", root + "/Plans/full.rte.tmp");
    fs::create_directory(root + "/Plans/folder");
    // The others fail because a folder has the name, because the folder is missing, and because
    // Windows allows no question mark in a name.
    for (const char* name : {"full.rte", "folder", "none\\a.rte", "a?.rte"}) {
        EXPECT_FALSE(save_text_file(root + "\\Plans\\" + name, "new")) << name;
    }
    // The .tmp name must be gone as well, or it would show up in later listings.
    EXPECT_EQ(listed("*"), (Texts{"./", "../", "folder/", "full.rte"}));
    EXPECT_EQ(read_binary_file(root + "/Plans/full.rte"), "old");
}

TEST_F(Files, ListingsMatchAndSortIgnoringCase) {
    for (const char* name : {"b.RTE", "a.rte", "C.rte.bak", "README", "#1.pln"}) put(name);
    // As on Windows, *.* also matches names without a dot, such as README and the two folder
    // entries.
    EXPECT_EQ(listed("*.*"), (Texts{"./", "../", "#1.pln", "a.rte", "b.RTE", "C.rte.bak", "README"}));
    EXPECT_EQ(listed("*.Rte"), (Texts{"a.rte", "b.RTE"}));
    // The question mark takes the C, the first star "rt" and the second ".ba".
    EXPECT_EQ(listed("?.*e*k"), (Texts{"C.rte.bak"}));
    EXPECT_EQ(listed("readme.*"), (Texts{"README"}));
    EXPECT_TRUE(list_folder(root + "\\none", "*").empty());
}

TEST_F(Files, ALogStartsEmptyAndTakesNothingOnceClosed) {
    put("log", "old");
    OutputFile log;
    ASSERT_TRUE(log.open(root + "\\plans\\LOG"));
    log.write("one\n");
    // The log is still open when the file is read back, so its text must be pushed out first.
    log.flush();
    EXPECT_EQ(read_binary_file(root + "/Plans/log"), "one\r\n");
    // Even an open that fails closes the earlier file, so "two" goes nowhere.
    EXPECT_FALSE(log.open(root + "\\none\\log"));
    log.write("two\n");
    EXPECT_EQ(read_binary_file(root + "/Plans/log"), "one\r\n");
}

TEST(System, TheHostsClockAndFolderTakeThePlaceOfTheMachines) {
    // The time is the last second of 29 February 2000, which checks the leap day of a century
    // year.
    static const StandInEnvironment environment{[]() -> int64_t { return 951868799; }, [] { return "\\data"; }};
    static GaugeServices services{.look_up_service = [](const char*) -> const void* { return &environment; }};
    ImportTable.entries[0].services = &services;
    const CalendarTime t = utc_time();
    EXPECT_EQ(std::tuple(t.year, t.month, t.day, t.hour, t.minute, t.second), std::tuple(2000, 2, 29, 23, 59, 59));
    EXPECT_EQ(app_data_folder(), "\\data");
    ImportTable.entries[0].services = nullptr;
}

// Windows multiplies the seed by 214013, adds 2531011 and returns bits 16 to 30. Seed 1 gives
// 2745024, and 2745024 / 65536 is 41 and a fraction.
TEST(System, RandomNumbersAreThoseOfWindows) {
    seed_random(1);
    for (const int expected : {41, 18467, 6334, 26500}) EXPECT_EQ(random_number(), expected);
}

}  // namespace
}  // namespace corvane
