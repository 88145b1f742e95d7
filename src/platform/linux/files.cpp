// Windows' file names on a POSIX system.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "base/text.h"
#include "platform/native_files.h"

namespace corvane::native {
namespace {

// The spelling that the name has in that folder; its own when it is not there.
std::string spelling_in(const std::string& folder, const std::string& name) {
    // An exact match wins over other spellings. The folder is empty or ends in a slash, so the two
    // parts can simply be joined.
    if (kind_of(folder + name) != EntryKind::Missing) return name;
    std::string found;
    if (DIR* listing = opendir(folder.empty() ? "." : folder.c_str())) {
        while (const dirent* entry = readdir(listing)) {
            // readdir has no fixed order, so the smallest name in byte order is taken: of
            // Panel.cfg and PANEL.cfg it is PANEL.cfg.
            if (equal_ignoring_case(entry->d_name, name) && (found.empty() || entry->d_name < found)) {
                found = entry->d_name;
            }
        }
        closedir(listing);
    }
    return found.empty() ? name : found;
}

}  // namespace

std::string resolve(const std::string& path) {
    // Windows forbids these characters in file names, so such a path resolves to nothing.
    if (path.find_first_of("*?\"<>|") != path.npos) return "";
    std::string slashed = path;
    std::ranges::replace(slashed, '\\', '/');
    if (kind_of(slashed) != EntryKind::Missing) return slashed;

    std::string name = slashed.starts_with('/') ? "/" : "";
    // Each component is looked up in the folder resolved so far. A missing one keeps its spelling,
    // so a new file can still be named inside an existing folder.
    for (const std::string_view component : tokens(slashed, "/")) {
        if (!name.empty() && !name.ends_with('/')) name += '/';
        name += spelling_in(name, std::string(component));
    }
    return slashed.ends_with('/') ? name + '/' : name;
}

EntryKind kind_of(const std::string& name) {
    struct stat status;
    // stat follows links, so a dangling link counts as missing, as does anything else that stat
    // fails on.
    if (stat(name.c_str(), &status) != 0) return EntryKind::Missing;
    return S_ISDIR(status.st_mode) ? EntryKind::Folder : EntryKind::File;
}

std::vector<FolderEntry> read_folder(const std::string& name) {
    std::vector<FolderEntry> entries;
    // A folder that cannot be opened gives the same empty list as an empty one.
    if (DIR* listing = opendir(name.c_str())) {
        while (const dirent* entry = readdir(listing)) {
            entries.push_back({entry->d_name, kind_of(name + '/' + entry->d_name) == EntryKind::Folder});
        }
        closedir(listing);
    }
    return entries;
}

// An existing target is replaced in one step; a move to another file system fails.
bool replace_file(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

std::string working_folder() {
    char folder[PATH_MAX];
    return getcwd(folder, sizeof folder) ? folder : "";
}

std::string user_data_folder() {
    // An empty variable counts as unset.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder) return folder;
    const char* home = std::getenv("HOME");
    return home ? std::string(home) + "/.local/share" : "";
}

}  // namespace corvane::native
