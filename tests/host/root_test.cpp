// The removal of a tree of the root, with entries that go or stay behind its back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <utility>

#include "base/text.h"
#include "host/root.h"

namespace corvane::host {
namespace {

namespace fs = std::filesystem;

// A tree of three files, one of them in a folder of its own, and a folder beside it that the tree must not touch.
struct Tree : testing::Test {
    Tree() { plant(); }
    ~Tree() override { fs::remove_all(base); }

    void plant() const {
        fs::create_directories(top / "Sounds");
        fs::create_directories(beside);
        for (const fs::path& file : {top / "a.wav", top / "b.wav", top / "Sounds/c.wav", beside / "kept.txt"}) {
            std::ofstream(file) << "x";
        }
    }

    // Unique, since other builds on the machine may run the same test at the same time.
    const fs::path base = fs::temp_directory_path() / format("corvane-tree-%08x", std::random_device()());
    const fs::path top = base / "top", beside = base / "beside";
};

bool plain_remove(const fs::path& path, std::error_code& error) { return fs::remove(path, error); }

TEST_F(Tree, AnEntryGoneBeforeItsTurnCountsAsRemoved) {
    // As another host lets go of the files that it shares with ours: all at once, while the walk is under way.
    bool first = true;
    const Removal removal = remove_tree(top.string(), [&](const fs::path& path, std::error_code& error) {
        if (std::exchange(first, false)) {
            for (const fs::path& file : {top / "a.wav", top / "b.wav", top / "Sounds/c.wav"}) {
                if (file != path) fs::remove(file);
            }
        }
        return plain_remove(path, error);
    });
    EXPECT_FALSE(fs::exists(top));
    EXPECT_TRUE(removal.left.empty());
    EXPECT_EQ(removal.passes, 1);
}

TEST_F(Tree, WhatWillNotGoIsTriedAgainAndThenLeft) {
    struct Case {
        int refusals;
        bool left;
    };
    for (const Case& test : {Case{1, false}, Case{1000, true}}) {
        SCOPED_TRACE(test.refusals);
        plant();
        int tries = 0;
        const Removal removal = remove_tree(top.string(), [&](const fs::path& path, std::error_code& error) {
            if (path != top / "a.wav" || ++tries > test.refusals) return plain_remove(path, error);
            error = std::make_error_code(std::errc::permission_denied);
            return false;
        });
        EXPECT_GT(removal.passes, 1);
        EXPECT_EQ(tries, removal.passes);
        EXPECT_EQ(removal.left, test.left ? std::vector{(top / "a.wav").string()} : std::vector<std::string>{});
        EXPECT_EQ(fs::exists(top / "a.wav"), test.left);
        EXPECT_FALSE(fs::exists(top / "b.wav") || fs::exists(top / "Sounds"));
    }
}

TEST_F(Tree, ALinkGoesAndNotWhatItLeadsTo) {
    fs::create_directory_symlink(beside, top / "Sounds/beside");
    fs::create_symlink(beside / "kept.txt", top / "kept.txt");
    const Removal removal = remove_tree(top.string(), plain_remove);
    EXPECT_FALSE(fs::exists(fs::symlink_status(top)));
    EXPECT_TRUE(removal.left.empty());
    EXPECT_TRUE(fs::exists(beside / "kept.txt"));
}

}  // namespace
}  // namespace corvane::host
