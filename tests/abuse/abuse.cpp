// corvane-abuse: works a main module at random through the stand-in host, from a few flown states, and fails with
// the seed and the action's number at the first fault, broken route rule, sanitizer report, Table overrun or hang.
//   corvane-abuse --series later|classic [--seed N] [--actions N] [--start K] [--trace FROM] [--modules DIR]
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/aircraft.h"
#include "host/events.h"
#include "host/failure.h"
#include "host/mouse.h"
#include "host/panel.h"
#include "host/scenario.h"
#include "platform/key_events.h"

// The header is there whether or not this build links the sanitizers, so ask the compiler.
#if defined(__SANITIZE_ADDRESS__)
#define CORVANE_HAS_SANITIZER_CALLBACK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVANE_HAS_SANITIZER_CALLBACK 1
#endif
#endif
#ifdef CORVANE_HAS_SANITIZER_CALLBACK
#include <sanitizer/common_interface_defs.h>
#endif

namespace corvane::host {
namespace {

constexpr unsigned kHangSeconds = 60;  // for one action, reloads included

constexpr int kReplayTraced = 32;  // actions listed before the stop by the replay command

// Where the run is, for the handlers of aborts, sanitizer reports and hangs. Plain numbers, read in a signal handler;
// the series and the modules' option are set before the first action and never change. The option is kept in a plain
// buffer, since a leak report comes after the exit from main, when every string has gone.
volatile uint64_t run_seed = 0;
volatile int64_t run_action = -1;
volatile int run_start = -1;
const char* run_series = "later";
char run_modules_option[4096] = "";  // " --modules DIR", or empty

// The stop, and the command that runs the same start alone up to the same action, listing the last ones.
void say_where() {
    const long long action = run_action;
    char line[4096];
    const int length = std::snprintf(
        line, sizeof line,
        "abuse: stopped at seed %llu, start %d, action %lld\n"
        "abuse: replay with corvane-abuse --series %s --seed %llu --start %d --actions %lld --trace %lld%s\n",
        static_cast<unsigned long long>(run_seed), run_start, action, run_series,
        static_cast<unsigned long long>(run_seed), run_start, action + 1, std::max(action + 1 - kReplayTraced, 0LL),
        run_modules_option);
    if (length > 0) [[maybe_unused]]
        const ssize_t written = write(STDERR_FILENO, line, std::min<size_t>(length, sizeof line - 1));
}

void on_signal(int number) {
    if (number == SIGALRM) {
        const char hang[] = "abuse: the action hangs\n";
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, hang, sizeof hang - 1);
        say_where();
        _exit(3);
    }
    say_where();
    std::signal(number, SIG_DFL);
    std::raise(number);
}

// ---- The starting states: a scenario's lines, each ending parked or flying with a route.

// 198 fixes between the two airports, in a file that the RTE page loads: a route at its capacity.
std::string full_route_file() {
    std::string lines =
        "write Tessivar/flightplans/XALDFULL.RTE \"CruiseAlt=24000\" \"[FlightPlan]\" "
        "\"XALD 40.00000 2.00000 APT ---\"";
    for (int fix = 1; fix <= 198; ++fix) {
        char row[96];
        std::snprintf(row, sizeof row, " \\\n    \"F%03d %.5f %.5f INT --- DIRECT\"", fix, 39.5 + (fix % 10) * 0.1,
                      2.0 + fix * 0.027);
        lines += row;
    }
    return lines + " \\\n    \"XBRK 40.00000 7.40000 APT --- DIRECT\"\n";
}

// Parked at XALD with the engines running, once the first set-up is done.
std::string on_the_stand(const std::string& series) {
    return "place ground 40 1.985 90 200\nload " + series + "\nengines running\nrun 11s\n";
}

constexpr const char* kLaterFlown = R"(
keys GNLU RTE "XALD" L1 "XBRK" R1 "09" L3 "FARON" R4 "UA1" L5 "KERIN" R5 R6 EXEC
keys GNLU DEPARR L1 L1 L2 EXEC
keys GNLU DEPARR L6 R2 R2 EXEC
keys GNLU LEGS HOLD L5 EXEC
keys GNLU LEGS HOLD L3 EXEC LEGS
place air 40.05 2.6 90 9000 260
run 20s
)";

constexpr const char* kLaterFull = R"(
keys GNLU RTE CLR "XALDFULL" L2 R6 EXEC
keys GNLU LEGS HOLD L4 EXEC
place air 40.0 2.5 90 12000 280
run 10s
)";

constexpr const char* kClassicFlown = R"(
include tests/common/gnsxls_route.inc
keys GNSXLS NEXT L3 HOLD "275" ENTER ENTER ENTER
place air 40.05 2.6 90 9000 260
run 20s
)";

constexpr const char* kClassicFull = R"(
include tests/common/gnsxls_on.inc
keys GNSXLS FPL FPL
place air 40.0 2.5 90 12000 280
run 10s
)";

std::vector<std::string> starts(bool classic) {
    const std::string series = classic ? "classic" : "later";
    const std::string parked = on_the_stand(series);
    return {parked + (classic ? kClassicFlown : kLaterFlown),
            full_route_file() + parked + (classic ? kClassicFull : kLaterFull),
            "load " + series + "\ninclude tests/common/powered.inc\n"};
}

// ---- What is entered: idents of the sample navigation data, numbers and the forms the units take.

std::vector<std::string> sample_idents() {
    std::set<std::string> idents;
    for (const char* file : {"apts", "navs", "ints", "awys", "sids", "stars", "apps"}) {
        std::ifstream in(std::string(CORVANE_SOURCE_DIR) + "/sample/Tessivar/Navdata/" + file + ".txt");
        std::string line, word;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            for (int column = 0; column < 3 && words >> word; ++column)
                if (word.size() >= 2 && word.size() <= 7 && word.find_first_of(";[]_.") == std::string::npos)
                    idents.insert(word);
        }
    }
    return {idents.begin(), idents.end()};
}

constexpr const char* kForms[] = {"250/5000",  "/8000",  "280/", "FL240", "24000", "0.78",   "/",     "//", "250/",
                                  "090",       "360",    "-5",   "+15",   "12.5",  "99999",  "0",     "1",  "A",
                                  "XALD/XBRK", "270/10", "L",    "R",     "8",     "ESKEL1", "ILS27", ".",  "25/25/25"};

struct StateRange {
    const char* name;
    double low, high;
};

// The flying states that the pilot and the weather change, within what the host accepts.
constexpr StateRange kStates[] = {
    {"ias", 0, 400},        {"alt", -500, 41000},       {"heading", 0, 360},
    {"vs", -6000, 6000},    {"lat", 39.5, 40.5},        {"lon", 1.5, 7.9},
    {"bank", -45, 45},      {"pitch", -20, 25},         {"flaps", 0, 33},
    {"gear", 0, 1},         {"wind_speed", 0, 120},     {"wind_direction", 0, 360},
    {"variation", -20, 20}, {"isa_deviation", -40, 40}, {"qnh", 950, 1050},
    {"paused", 0, 1},       {"sim_rate", 0.25, 16},     {"parking_brake", 0, 1},
    {"battery", 0, 1},      {"avionics", 0, 1},
};

#define CORVANE_EVENT_OF(name, number) KeyEvent::name,
constexpr KeyEvent kKeyEventList[] = {CORVANE_KEY_EVENTS(CORVANE_EVENT_OF)};
#undef CORVANE_EVENT_OF

constexpr std::pair<char, std::string_view> kSignKeys[] = {
    {'.', "DOT"}, {'/', "SLASH"}, {' ', "SP"}, {'-', "PLUSMINUS"}, {'+', "PLUSMINUS"}};

class Abuser {
public:
    // `recent` keeps the last few actions, for the report of a failure.
    Abuser(uint64_t seed, std::vector<std::string> idents, std::deque<std::string>& recent)
        : random_(seed), idents_(std::move(idents)), recent_(recent) {}

    void act() {
        if (recent_.size() == 8) recent_.pop_front();
        recent_.emplace_back();
        const int kind = pick(100);
        if (kind < 35) return click_anywhere();
        if (kind < 60) return press_unit_key();
        if (kind < 78) return enter_text();
        if (kind < 88) return send_event();
        if (kind < 95) return set_state();
        if (kind < 99) return run_frames(1 + pick(90));
        if (pick(20) == 0) return reload();
        reconnect();
    }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }

    std::vector<Instance*> visible_instances() {
        std::vector<Instance*> instances;
        for (Instance& instance : panel.instances)
            if (instance.window->visible && instance.header.mouse_rects) instances.push_back(&instance);
        return instances;
    }

    void click_area(const Instance& instance, const ClickArea& area) {
        const uint32_t button = pick(4) == 0 ? kMouseRight : kMouseLeft;
        if ((area.record->mask & button) == 0) return;
        const Point point{area.reach.x + pick(std::max(area.reach.width, 1)),
                          area.reach.y + pick(std::max(area.reach.height, 1))};
        note(std::string(button == kMouseRight ? "right " : "click ") + instance.header.name + " " +
             std::string(area.name.empty() ? "(unnamed)" : area.name) + " at " + std::to_string(point.x) + " " +
             std::to_string(point.y));
        click(instance, point, button);
        host::run_frames(1);
    }

    void click_anywhere() {
        const std::vector<Instance*> instances = visible_instances();
        if (instances.empty()) return run_frames(1);
        const Instance& instance = *instances[pick(static_cast<int>(instances.size()))];
        const std::vector<ClickArea> areas = click_areas(instance);
        if (areas.empty()) return run_frames(1);
        click_area(instance, areas[pick(static_cast<int>(areas.size()))]);
    }

    // The GNLU in the later series, the GNS-XLS or the GNLU in the classic one.
    Instance* unit() {
        std::vector<Instance*> units;
        for (const char* name : {"GNLU", "GNSXLS"}) {
            for (Instance& instance : panel.instances)
                if (std::string_view(instance.header.name) == name) units.push_back(&instance);
        }
        return units.empty() ? nullptr : units[pick(static_cast<int>(units.size()))];
    }

    void press(const Instance& instance, std::string_view key) {
        for (const ClickArea& area : click_areas(instance)) {
            if (area.name != key) continue;
            note(std::string(key) + " ");
            click(instance, point_in(instance, area, kMouseLeft), kMouseLeft);
            host::run_frames(2);
            return;
        }
    }

    void press_unit_key() {
        Instance* instance = unit();
        if (!instance) return click_anywhere();
        const std::vector<ClickArea> areas = click_areas(*instance);
        if (areas.empty()) return run_frames(1);
        click_area(*instance, areas[pick(static_cast<int>(areas.size()))]);
    }

    std::string entry() {
        switch (pick(4)) {
            case 0: return kForms[pick(std::size(kForms))];
            case 1: return std::to_string(pick(100000));
            case 2: return idents_.empty() ? "XALD" : idents_[pick(static_cast<int>(idents_.size()))];
            default: return std::to_string(pick(400)) + "/" + std::to_string(pick(45000));
        }
    }

    // A text typed key by key, then a line key, EXEC or ENTER now and then.
    void enter_text() {
        Instance* instance = unit();
        if (!instance) return click_anywhere();
        for (const char character : entry()) {
            std::string key(1, character);
            for (const auto& [sign, name] : kSignKeys)
                if (sign == character) key = name;
            press(*instance, key);
        }
        constexpr const char* kLineKeys[] = {"L1", "L2", "L3", "L4", "L5",   "L6",    "R1",  "R2",
                                             "R3", "R4", "R5", "R6", "EXEC", "ENTER", "CLR", "DEL"};
        press(*instance, kLineKeys[pick(std::size(kLineKeys))]);
    }

    void send_event() {
        const KeyEvent event = kKeyEventList[pick(std::size(kKeyEventList))];
        const int values[] = {0, 1, pick(360), pick(50000), -pick(5000), pick(65536)};
        const int value = values[pick(std::size(values))];
        note("send " + std::to_string(static_cast<int>(event)) + " " + std::to_string(value));
        post_key_event(event, value, true);
        deliver_key_events();
        host::run_frames(1);
    }

    void set_state() {
        const StateRange& state = kStates[pick(std::size(kStates))];
        const double value = between(state.low, state.high);
        note(std::string("set ") + state.name + " " + std::to_string(value));
        if (!aircraft::set_state(state.name, std::to_string(value)))
            throw Failure(std::string("the host refused state ") + state.name);
        host::run_frames(1);
    }

    void run_frames(int frames) {
        note("run " + std::to_string(frames) + "f");
        host::run_frames(frames);
    }

    void reload() {
        note("reload");
        const std::vector<std::string> names = panel.config_names;
        unload_panel();
        load_panel(names);
        host::run_frames(1);
    }

    void reconnect() {
        note("reconnect");
        if (panel.connected) disconnect_panel();
        connect_panel();
        host::run_frames(1);
    }

    void note(const std::string& what) { recent_.back() += what; }

    std::mt19937_64 random_;
    std::vector<std::string> idents_;
    std::deque<std::string>& recent_;
};

// What the units showed when the run failed.
void show_units(Scenario& scenario) {
    for (const char* unit : {"GNLU", "GNSXLS"}) {
        const auto is_unit = [&](const Instance& instance) { return std::string_view(instance.header.name) == unit; };
        if (std::ranges::none_of(panel.instances, is_unit)) continue;
        try {
            scenario.run_text(std::string("print screen ") + unit + " = \"\"\n", "failure");
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "  %s\n", failure.what());
        }
    }
}

struct Options {
    bool classic = false;
    uint64_t seed = 1;
    int64_t actions = 30000;  // shared among the starts, or all for the one start asked for
    int only_start = -1;      // -1: every start in turn
    int64_t trace_from = INT64_MAX;
    std::string modules;
};

// Actions from `trace_from` on are listed as they are done.
int run(const Options& options) {
    std::signal(SIGABRT, on_signal);
    std::signal(SIGSEGV, on_signal);
    std::signal(SIGALRM, on_signal);
#ifdef CORVANE_HAS_SANITIZER_CALLBACK
    __sanitizer_set_death_callback(say_where);
#endif
    run_seed = options.seed;
    run_series = options.classic ? "classic" : "later";
    if (!options.modules.empty())
        std::snprintf(run_modules_option, sizeof run_modules_option, " --modules %s", options.modules.c_str());
    const std::vector<std::string> idents = sample_idents();
    const std::vector<std::string> start_scripts = starts(options.classic);
    const int start_count = static_cast<int>(start_scripts.size());
    if (options.only_start >= start_count) {
        std::fprintf(stderr, "abuse: there are starts 0 to %d\n", start_count - 1);
        return 2;
    }
    const bool one_start = options.only_start >= 0;
    const int64_t per_start = one_start ? options.actions : std::max<int64_t>(options.actions / start_count, 1);
    int64_t done = 0;
    std::deque<std::string> recent;
    try {
        const int first = one_start ? options.only_start : 0, end = one_start ? first + 1 : start_count;
        for (int start = first; start < end; ++start) {
            run_start = start;
            run_action = -1;
            alarm(kHangSeconds * 4);
            Scenario scenario({.modules = options.modules});
            scenario.run_text(start_scripts[start], options.classic ? "classic start" : "later start");
            recent.clear();
            Abuser abuser(options.seed * 31 + start, idents, recent);
            for (int64_t action = 0; action < per_start; ++action, ++done) {
                run_action = action;
                alarm(kHangSeconds);
                try {
                    abuser.act();
                } catch (const Failure&) {
                    show_units(scenario);
                    throw;
                }
                if (action >= options.trace_from)
                    std::fprintf(stderr, "%d.%lld %s\n", start, static_cast<long long>(action), recent.back().c_str());
            }
            alarm(0);
            scenario.finish();
        }
    } catch (const std::exception& failure) {
        alarm(0);
        std::fprintf(stderr, "abuse: %s\n", failure.what());
        for (const std::string& action : recent) std::fprintf(stderr, "  after: %s\n", action.c_str());
        say_where();
        return 1;
    }
    std::printf("abuse: %s, seed %llu: %lld actions from %d state%s, clean\n", run_series,
                static_cast<unsigned long long>(options.seed), static_cast<long long>(done),
                one_start ? 1 : start_count, one_start ? "" : "s");
    return 0;
}

}  // namespace
}  // namespace corvane::host

int main(int argc, char** argv) {
    corvane::host::Options options;
    const auto usage = [] {
        std::fprintf(stderr,
                     "usage: corvane-abuse --series later|classic [--seed N] [--actions N] [--start K] [--trace FROM] "
                     "[--modules DIR]\n");
        return 2;
    };
    if (argc % 2 == 0) return usage();
    try {
        for (int i = 1; i + 1 < argc; i += 2) {
            const std::string option = argv[i], value = argv[i + 1];
            if (option == "--series" && (value == "later" || value == "classic")) {
                options.classic = value == "classic";
            } else if (option == "--seed") {
                options.seed = std::stoull(value);
            } else if (option == "--actions") {
                options.actions = std::stoll(value);
            } else if (option == "--start" && std::stoi(value) >= 0) {
                options.only_start = std::stoi(value);
            } else if (option == "--trace") {
                options.trace_from = std::stoll(value);
            } else if (option == "--modules") {
                options.modules = value;
            } else {
                return usage();
            }
        }
    } catch (const std::logic_error&) {  // a number that does not read
        return usage();
    }
    return corvane::host::run(options);
}
