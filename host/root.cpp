// Makes, searches and removes the throw-away root.
#include "host/root.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/text.h"
#include "host/failure.h"

namespace corvane::host {
namespace {

namespace fs = std::filesystem;

// Under Wine a file of the root that shares its data with a file that another host holds open stays listed until that
// one closes it, which may be a moment later.
constexpr int kRemovalPasses = 5;
constexpr std::chrono::milliseconds kPauseBetweenPasses{50};

fs::path root;
fs::path first_directory;

fs::path make_unique_folder() {
    for (long long number = std::chrono::steady_clock::now().time_since_epoch().count();; ++number) {
        fs::path folder = fs::temp_directory_path() / format("corvane-%llx", number);
        if (fs::create_directory(folder)) return folder;
    }
}

fs::path child_ignoring_case(const fs::path& folder, std::string_view name) {
    if (fs::exists(folder / name) || !fs::is_directory(folder)) return folder / name;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (equal_ignoring_case(entry.path().filename().string(), name)) return entry.path();
    }
    return folder / name;
}

// Links cost less than copies. They are safe as long as whoever changes a file of the root removes it first.
void lay_over(const fs::path& source, const fs::path& target, bool as_links) {
    if (fs::is_directory(source)) {
        fs::create_directories(target);
        for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
            lay_over(entry.path(), child_ignoring_case(target, entry.path().filename().string()), as_links);
        }
        return;
    }
    fs::remove(target);
    std::error_code link_error;
    if (as_links) fs::create_hard_link(source, target, link_error);
    if (!as_links || link_error) fs::copy_file(source, target);
}

bool is_gone(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::not_found;
}

// The entries as they are now. A folder that cannot be listed keeps what it holds, and then will not go itself.
std::vector<fs::path> entries_of(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        entries.push_back(entry->path());
    }
    return entries;
}

// One pass, which removes what a folder holds before the folder, and never follows a link. Returns whether `path` is
// gone.
bool remove_entry_and_contents(const fs::path& path, const EntryRemover& remove_entry, Removal& removal) {
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(path, error))) {
        bool emptied = true;
        for (const fs::path& entry : entries_of(path)) {
            emptied &= remove_entry_and_contents(entry, remove_entry, removal);
        }
        if (!emptied) return false;
    }
    // An entry that is already gone, whoever removed it, counts as removed.
    if (remove_entry(path, error) || is_gone(path)) return true;
    removal.left.push_back(path.string());
    return false;
}

}  // namespace

Removal remove_tree(const std::string& real_path, const EntryRemover& remove_entry) {
    Removal removal;
    for (;;) {
        ++removal.passes;
        removal.left.clear();
        if (remove_entry_and_contents(real_path, remove_entry, removal) || removal.passes == kRemovalPasses) {
            return removal;
        }
        std::this_thread::sleep_for(kPauseBetweenPasses);
    }
}

void remove_tree(const std::string& real_path) {
    const Removal removal =
        remove_tree(real_path, [](const fs::path& path, std::error_code& error) { return fs::remove(path, error); });
    for (const std::string& path : removal.left) {
        std::fprintf(stderr, "cannot remove %s in %d tries: left as it is\n", path.c_str(), removal.passes);
    }
}

void create_root(const std::string& source, const std::string& overlay) {
    if (!fs::is_directory(source)) throw Failure("there is no root folder " + source);
    first_directory = fs::current_path();
    root = make_unique_folder();
    lay_over(source, root, false);
    if (fs::is_directory(overlay)) lay_over(overlay, root, true);
    fs::current_path(root);
}

void discard_root() {
    if (root.empty()) return;
    std::error_code ignored;
    fs::current_path(first_directory, ignored);
    remove_tree(root.string());
    root.clear();
}

std::string in_root(std::string_view path) {
    fs::path result = root;
    for (const std::string_view name : tokens(path, "/\\")) {
        if (name == ".." || contains(name, ":")) throw Failure(std::string(path) + " is outside the root");
        result = child_ignoring_case(result, name);
    }
    return result.string();
}

std::optional<std::string> read_file(const std::string& real_path) {
    if (!fs::is_regular_file(real_path)) return std::nullopt;
    std::string bytes(fs::file_size(real_path), '\0');
    if (!std::ifstream(real_path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void write_file(const std::string& real_path, std::string_view bytes) {
    fs::create_directories(fs::path(real_path).parent_path());
    fs::remove(real_path);
    if (!std::ofstream(real_path, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw Failure("cannot write " + real_path);
    }
}

void copy_tree(const std::string& real_source, const std::string& real_target) {
    if (!fs::exists(real_source)) throw Failure("there is no file " + real_source);
    fs::create_directories(fs::path(real_target).parent_path());
    lay_over(real_source, real_target, false);
}

}  // namespace corvane::host
