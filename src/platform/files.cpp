// The part of file handling that is the same on every system. Files are opened as bytes; line ends are handled here.
#include "platform/files.h"

#include <algorithm>

#include "base/text.h"
#include "platform/host.h"
#include "platform/native_files.h"

namespace corvane {
namespace {

constexpr size_t kBlockSize = 64 * 1024;
constexpr size_t kLongestFolderName = 260;

// The kind is checked first because on Linux fopen can succeed on a folder. A name that is not a
// file gives null.
std::FILE* open_to_read(const std::string& path) {
    const std::string name = native::resolve(path);
    return native::kind_of(name) == native::EntryKind::File ? std::fopen(name.c_str(), "rb") : nullptr;
}

// False at the end of the file.
bool append_block(std::FILE* file, std::string& buffer) {
    // The buffer grows by a whole block and is cut back to what was read. This can move it, so
    // views into it do not survive the call. A read error also ends in false; a caller that cares
    // must ask ferror.
    const size_t before = buffer.size();
    buffer.resize(before + kBlockSize);
    buffer.resize(before + std::fread(buffer.data() + before, 1, kBlockSize, file));
    return buffer.size() > before;
}

bool write_with_crlf(std::FILE* file, std::string_view text) {
    std::string bytes;
    // The extra eighth leaves room for the added CRs when lines average eight bytes or more;
    // shorter lines only make the string grow.
    bytes.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

bool matches(std::string_view name, std::string_view pattern) {
    // As on Windows, a closing ".*" also stands for no extension at all.
    if (pattern.ends_with(".*") && matches(name, pattern.substr(0, pattern.size() - 2))) return true;
    // Only the latest star is remembered. On a mismatch it takes in one more character and
    // matching resumes behind it: for "AXBC" and "*BC" the star takes "A", then "AX", and "BC"
    // then fits. Case counts here, so callers convert both sides first.
    size_t n = 0, p = 0, after_star = pattern.npos, star_end = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            after_star = ++p;
            star_end = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (after_star != pattern.npos) {
            p = after_star;
            n = ++star_end;
        } else {
            return false;
        }
    }
    // The name is used up, so whatever is left of the pattern must be stars, which can stand for
    // nothing.
    return pattern.find_first_not_of('*', p) == pattern.npos;
}

bool listed_before(const FolderEntry& a, const FolderEntry& b) {
    const auto rank = [](const std::string& name) { return name == "." ? 0 : name == ".." ? 1 : 2; };
    if (rank(a.name) != rank(b.name)) return rank(a.name) < rank(b.name);
    const int order = to_upper(a.name).compare(to_upper(b.name));
    // Names that differ only in case are ordered by their exact bytes, so the result does not
    // depend on the order in which the folder was read.
    return order != 0 ? order < 0 : a.name < b.name;
}

}  // namespace

LineReader::LineReader(const std::string& path) : file_(open_to_read(path)) {}

LineReader::~LineReader() {
    if (file_) std::fclose(file_);
}

bool LineReader::next(std::string_view& line) {
    if (!file_) return false;
    size_t end = buffer_.find('\n', position_);
    while (end == buffer_.npos) {
        // Lines already handed out are dropped only when more data is needed. This is what ends
        // the life of the view from the previous call.
        buffer_.erase(0, position_);
        position_ = 0;
        // The search resumes at the new bytes, so a line spanning many blocks is not scanned from
        // its start each time.
        const size_t searched = buffer_.size();
        if (!append_block(file_, buffer_)) {
            if (buffer_.empty()) return false;
            // A last line without an LF is given one so that it takes the normal path. For "a" LF
            // "b", the second call returns "b" with `line_ended_` false, and the third finds the
            // buffer empty.
            buffer_ += '\n';
            line_ended_ = false;
        }
        end = buffer_.find('\n', searched);
    }
    line = {buffer_.data() + position_, end - position_};
    if (line.ends_with('\r')) line.remove_suffix(1);
    position_ = end + 1;
    return true;
}

bool OutputFile::open(const std::string& path) {
    close();
    file_ = std::fopen(native::resolve(path).c_str(), "wb");
    return file_ != nullptr;
}

void OutputFile::write(std::string_view text) {
    if (file_) write_with_crlf(file_, text);
}

void OutputFile::flush() {
    if (file_) std::fflush(file_);
}

void OutputFile::close() {
    if (file_) std::fclose(file_);
    // Cleared so that a second close, such as the destructor's, does nothing.
    file_ = nullptr;
}

std::optional<std::string> read_binary_file(const std::string& path) {
    std::FILE* file = open_to_read(path);
    if (!file) return std::nullopt;
    std::string bytes;
    // The size is only a hint, and a failed ftell counts as 0. The extra block is there because
    // append_block enlarges the buffer by a full block even for the last, empty read.
    if (std::fseek(file, 0, SEEK_END) == 0) bytes.reserve(std::max(std::ftell(file), 0L) + kBlockSize);
    std::rewind(file);
    while (append_block(file, bytes)) {
    }
    // A short read looks the same at the end of the file and after an error. The stream has to be
    // asked before it is closed.
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

bool save_text_file(const std::string& path, std::string_view text) {
    const std::string name = native::resolve(path);
    if (name.empty()) return false;
    // The text goes to a neighbouring file first, so the old one is untouched until the new one is
    // complete.
    const std::string temporary = name + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    const bool written = write_with_crlf(file, text);
    // fclose stands first so that the file is closed whatever happened, before it is renamed or
    // removed. Its result counts too, since buffered bytes may fail to be written only then.
    if (std::fclose(file) == 0 && written && native::replace_file(temporary, name)) return true;
    std::remove(temporary.c_str());
    return false;
}

bool file_exists(const std::string& path) { return native::kind_of(native::resolve(path)) == native::EntryKind::File; }

bool folder_exists(const std::string& path) {
    return native::kind_of(native::resolve(path)) == native::EntryKind::Folder;
}

std::vector<FolderEntry> list_folder(const std::string& folder, std::string_view pattern) {
    std::vector<FolderEntry> entries = native::read_folder(native::resolve(folder));
    const std::string wanted = to_upper(pattern);
    std::erase_if(entries, [&](const FolderEntry& entry) { return !matches(to_upper(entry.name), wanted); });
    std::ranges::sort(entries, listed_before);
    return entries;
}

std::string current_directory() {
    const std::string folder = native::working_folder();
    return folder.size() > kLongestFolderName ? "" : folder;
}

std::string app_data_folder() {
    const auto* environment = host_service<StandInEnvironment>();
    if (!environment) return native::user_data_folder();
    // The host's own answer takes precedence when it offers the service. Null becomes an empty
    // string, because a std::string must not be built from a null pointer.
    const char* folder = environment->app_data_folder();
    return folder ? folder : "";
}

}  // namespace corvane
