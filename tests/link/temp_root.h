// An empty simulator root for one test, which base_folder points at.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "link/state.h"

namespace corvane {

// The folder lives as long as the object and is deleted with its contents.
class TempRoot {
public:
    TempRoot() : path_(testing::TempDir() + "corvane-root-XXXXXX") {
        // mkdtemp replaces the six X characters in place, so it needs the string's own buffer.
        EXPECT_NE(mkdtemp(path_.data()), nullptr);
        base_folder = path_;
    }
    ~TempRoot() { std::filesystem::remove_all(path_); }

    void write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = path_ + "/" + name;
        // A file stream does not create missing folders. Binary mode keeps line ends as written.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::string path_;
};

}  // namespace corvane
