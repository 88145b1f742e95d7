// Files and folders, behaving as on Windows everywhere: "\" separates and case does not matter.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Reads a text file line by line. False when it could not be opened.
class LineReader {
public:
    explicit LineReader(const std::string& path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    explicit operator bool() const { return file_ != nullptr; }

    // The next line without its LF or CRLF, valid until the next call; false at the end. A line may be of any length.
    bool next(std::string_view& line);
    // False when the file ended within the line just read.
    bool line_ended() const { return line_ended_; }

private:
    std::FILE* file_ = nullptr;
    std::string buffer_;
    size_t position_ = 0;
    bool line_ended_ = true;
};

// A text file that stays open, such as a log. "\n" is written as CRLF. Writing to a closed one does nothing.
class OutputFile {
public:
    constexpr OutputFile() = default;
    ~OutputFile() { close(); }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    explicit operator bool() const { return file_ != nullptr; }

    // Closes the file that was open, and starts this one empty.
    bool open(const std::string& path);
    void write(std::string_view text);
    void flush();
    void close();

private:
    std::FILE* file_ = nullptr;
};

std::optional<std::string> read_binary_file(const std::string& path);

// Writes a whole text file, "\n" as CRLF. On failure it returns false, and a file of that name stays as it was.
bool save_text_file(const std::string& path, std::string_view text);

bool file_exists(const std::string& path);
bool folder_exists(const std::string& path);

struct FolderEntry {
    std::string name;
    bool is_folder;
};

// The entries that match a pattern with "*" and "?": "." and ".." first, then by name. "*.*" matches every name.
std::vector<FolderEntry> list_folder(const std::string& folder, std::string_view pattern);

// Empty when it is longer than 260 characters.
std::string current_directory();
std::string app_data_folder();

}  // namespace corvane
