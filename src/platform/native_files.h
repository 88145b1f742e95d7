// What files.cpp needs of the operating system. Nothing outside the platform layer includes this.
#pragma once

#include "platform/files.h"

namespace corvane::native {

// The name under which the system knows that file, or would create it. Empty when no file can have that name.
std::string resolve(const std::string& path);

// These take resolved names.
enum class EntryKind { Missing, File, Folder };
EntryKind kind_of(const std::string& name);
std::vector<FolderEntry> read_folder(const std::string& name);
bool replace_file(const std::string& from, const std::string& to);

std::string working_folder();
std::string user_data_folder();

}  // namespace corvane::native
