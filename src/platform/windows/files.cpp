// Files and folders through Win32.
#include <shlobj.h>
#include <windows.h>

#include "platform/native_files.h"

namespace corvane::native {

// Win32 ignores case in names and accepts both kinds of slash, so no search for the real spelling
// is needed.
std::string resolve(const std::string& path) { return path; }

EntryKind kind_of(const std::string& name) {
    const DWORD attributes = GetFileAttributesA(name.c_str());
    // Every failure counts as Missing, a refused access included.
    if (attributes == INVALID_FILE_ATTRIBUTES) return EntryKind::Missing;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? EntryKind::Folder : EntryKind::File;
}

// The system's "." and ".." entries are passed on like any others.
std::vector<FolderEntry> read_folder(const std::string& name) {
    std::vector<FolderEntry> entries;
    // An empty name would become "\*" and list the root of the current drive.
    if (name.empty()) return entries;
    WIN32_FIND_DATAA entry;
    const HANDLE search = FindFirstFileA((name + (name.ends_with('\\') ? "*" : "\\*")).c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return entries;
    do {
        entries.push_back({entry.cFileName, (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return entries;
}

bool replace_file(const std::string& from, const std::string& to) {
    // Without MOVEFILE_COPY_ALLOWED, a move to another volume fails and gives false.
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING);
}

std::string working_folder() {
    char folder[MAX_PATH + 1];
    const DWORD size = GetCurrentDirectoryA(sizeof folder, folder);
    // 0 means failure, and a path that doesn't fit gives the size it needs. Both end as an empty
    // string.
    return size > 0 && size < sizeof folder ? folder : "";
}

std::string user_data_folder() {
    char folder[MAX_PATH];
    return SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK ? folder : "";
}

}  // namespace corvane::native
