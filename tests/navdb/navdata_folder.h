// A fixture: a simulator root of the test's own, whose navigation data the test writes.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "link/state.h"
#include "navdb/navdb.h"

namespace corvane {

class NavdataFolder : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mkdtemp(root_.data()));
        std::filesystem::create_directories(root_ + "/Tessivar/navdata");
        base_folder = root_;
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(root_ + "/Tessivar/navdata/" + name, std::ios::binary) << text;
    }

private:
    std::string root_ = testing::TempDir() + "navdata-XXXXXX";
};

// The idents of entries 1 to `count`, joined by blanks.
template <typename Entries>
std::string idents(const Entries& entries, int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += (i > 1 ? " " : "") + entries[i].ident;
    return text;
}

// The texts that `line` gives for 1 to `count`, joined.
template <typename Line>
std::string repeated(int count, Line line) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += line(i);
    return text;
}

}  // namespace corvane
