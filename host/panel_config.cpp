// The reader of panel configurations; docs/scenarios.md gives the format.
#include "host/panel_config.h"

#include <algorithm>

#include "base/text.h"
#include "host/failure.h"
#include "host/root.h"

namespace corvane::host {
namespace {

// Turns configuration files into flat lists of modules, windows and placements. read goes through
// a file line by line, and read_line either changes the current module or window, or places a row
// of gauges with both. An include calls read again on the same Reader, so the module and window
// that it sets stay in force after it.
constexpr int kMaxIncludeDepth = 8;

struct Reader {
    PanelConfig config;
    std::string module;
    uint32_t window = 0;
    int row = 0;

    void use_module(std::string_view name) {
        module = name;
        if (!std::ranges::count(config.modules, module)) config.modules.push_back(module);
    }

    // The first mention of an ident settles its name and visibility; later ones only select the
    // window again.
    void use_window(const Window& wanted) {
        window = wanted.ident;
        if (!std::ranges::count(config.windows, window, &Window::ident)) config.windows.push_back(wanted);
    }

    void place_row(const std::vector<std::string_view>& gauges) {
        for (const std::string_view gauge : gauges) {
            const std::vector<std::string_view> parts = split(gauge, ':');
            const std::string parameter(parts.size() > 1 ? parts[1] : "");
            config.placements.push_back({module, std::string(parts[0]), parameter, window, row});
        }
        ++row;
    }

    // False for a line that makes no sense.
    bool read_line(std::string_view line, int depth) {
        const std::vector<std::string_view> words = tokens(line, " \t");
        if (words[0] == "title") {
            // Cut from the line and not joined from the words, so that the spacing inside the
            // title survives.
            config.title = trim(line.substr(words[0].size()));
        } else if (words[0] == "module") {
            if (words.size() != 2) return false;
            use_module(words[1]);
        } else if (words[0] == "include") {
            // The limit ends a file that includes itself: at depth 8 the line counts as unusable,
            // and read throws.
            return words.size() == 2 && depth < kMaxIncludeDepth && read(words[1], depth + 1);
        } else if (words[0] == "window") {
            if (words.size() < 3 || !is_digit(words[1][0])) return false;
            use_window({static_cast<uint32_t>(parse_int(words[1])), std::string(words[2]), words.back() != "hidden"});
        } else {
            if (module.empty()) return false;
            place_row(words);
        }
        return true;
    }

    // False when there is no such file.
    bool read(std::string_view name, int depth) {
        const std::string path = "panel/" + std::string(name) + ".cfg";
        const std::optional<std::string> text = read_file(in_root(path));
        if (!text) return false;
        int number = 0;
        for (const std::string_view raw : split(*text, '\n')) {
            ++number;
            const std::string_view line = trim(raw.substr(0, raw.find('#')));
            // Empty lines stop here, so read_line can count on at least one word.
            if (line.empty() || read_line(line, depth)) continue;
            throw Failure(format("%s:%d: cannot use \"%s\"", path.c_str(), number, std::string(line).c_str()));
        }
        return true;
    }
};

}  // namespace

PanelConfig read_panel_config(const std::vector<std::string>& names) {
    Reader reader;
    for (const std::string& name : names) {
        // Each name starts in the main window, whichever window the one before it ended in.
        reader.use_window({0, "main", true});
        if (reader.read(name, 0)) continue;
        reader.use_module(name);
        reader.place_row({"*"});
    }
    return reader.config;
}

}  // namespace corvane::host
