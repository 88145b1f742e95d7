// The throw-away copy of the simulator's root folder, in which the modules and the script read and write.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

}  // namespace corvane::host
