// The throw-away copy of the simulator's root folder, in which the modules and the script read and write.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::host {

// Copies `source`, lays `overlay` over it when that exists, and makes the copy the current directory.
void create_root(const std::string& source, const std::string& overlay);
void discard_root();

// The real path of a file of the root, which need not exist. Case does not matter, and both slashes separate.
std::string in_root(std::string_view path);

std::optional<std::string> read_file(const std::string& real_path);
// These make the folders that lead to their target, and throw when they fail.
void write_file(const std::string& real_path, std::string_view bytes);
void copy_tree(const std::string& real_source, const std::string& real_target);

// Removes one file or empty folder, as std::filesystem::remove does.
using EntryRemover = std::function<bool(const std::filesystem::path&, std::error_code&)>;

struct Removal {
    int passes = 0;                 // over the whole tree
    std::vector<std::string> left;  // what would not go, without the folders that hold it
};

// Removes a file, or a folder with all it holds, in a few passes at most. An entry that is gone before its turn counts
// as removed, and what is still there after the last pass is left where it is.
Removal remove_tree(const std::string& real_path, const EntryRemover& remove_entry);
// The same through std::filesystem::remove, naming on the error stream what it leaves.
void remove_tree(const std::string& real_path);

}  // namespace corvane::host
