// The main of every unit-test program. The modules keep their state in globals and start fresh each time the
// simulator loads them, so each test runs in a child process of its own, forked from a parent that runs no test, and
// gives the same verdict run whole, filtered, shuffled, repeated or one at a time.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using testing::TestInfo;
using testing::UnitTest;

// A child's exit codes. Anything else, or a signal, comes from a crash, a sanitizer or an exit inside the test, and
// so 0 is not among them: a test that exits early has not passed.
constexpr int kPassed = 90, kFailed = 91, kSkipped = 92, kNotRun = 93;

// A test still running after this long is stopped, as CTest stops one, so that a hang fails the test and the rest run.
constexpr unsigned kTestSeconds = CORVANE_TEST_SECONDS;

using Suite = std::vector<const TestInfo*>;

std::string FullName(const TestInfo& test) { return std::string(test.test_suite_name()) + "." + test.name(); }

std::string Count(size_t n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

// GoogleTest's patterns: '*' for any run of characters, '?' for one.
bool Glob(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    if (pattern[0] == '*') return Glob(pattern.substr(1), name) || (!name.empty() && Glob(pattern, name.substr(1)));
    return !name.empty() && (pattern[0] == '?' || pattern[0] == name[0]) && Glob(pattern.substr(1), name.substr(1));
}

bool MatchesAny(std::string_view patterns, std::string_view name) {
    for (size_t start = 0;;) {
        const size_t end = patterns.find(':', start);
        if (Glob(patterns.substr(start, end - start), name)) return true;
        if (end == std::string_view::npos) return false;
        start = end + 1;
    }
}

// As GoogleTest selects: patterns split by ':', those after the first '-' excluding (with none before it, all are
// included, but an empty filter selects nothing), and DISABLED_ tests only on request.
bool Selected(const TestInfo& test) {
    const std::string filter = GTEST_FLAG_GET(filter), name = FullName(test);
    const size_t dash = filter.find('-');
    const std::string positive = filter.substr(0, dash);
    if (!MatchesAny(positive.empty() && dash != std::string::npos ? "*" : positive, name)) return false;
    if (dash != std::string::npos && MatchesAny(std::string_view(filter).substr(dash + 1), name)) return false;
    constexpr std::string_view kDisabled = "DISABLED_*:*/DISABLED_*";
    const bool disabled = MatchesAny(kDisabled, test.test_suite_name()) || MatchesAny(kDisabled, test.name());
    return !disabled || GTEST_FLAG_GET(also_run_disabled_tests);
}

int EnvNumber(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

// The selected tests by suite, in the order they were registered, and of them this shard's share when the environment
// splits the run in shards, counted as GoogleTest counts them.
std::vector<Suite> SelectedTests() {
    const int shards = std::max(1, EnvNumber("GTEST_TOTAL_SHARDS", 1)), shard = EnvNumber("GTEST_SHARD_INDEX", 0);
    const UnitTest& unit = *UnitTest::GetInstance();
    std::vector<Suite> suites;
    int runnable = 0;
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        Suite suite;
        for (int j = 0; j < unit.GetTestSuite(i)->total_test_count(); ++j) {
            const TestInfo& test = *unit.GetTestSuite(i)->GetTestInfo(j);
            if (Selected(test) && runnable++ % shards == shard) suite.push_back(&test);
        }
        if (!suite.empty()) suites.push_back(suite);
    }
    if (const char* status = std::getenv("GTEST_SHARD_STATUS_FILE")) {
        if (FILE* file = std::fopen(status, "w")) std::fclose(file);
    }
    return suites;
}

template <typename T>
void Shuffle(std::vector<T>& items, std::mt19937& random) {
    for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[random() % i]);
}

// GoogleTest's seeds run from 1 to this, and a repeat takes the next one, wrapping round.
constexpr unsigned kLargestSeed = 99999;

int NextSeed(unsigned seed) { return int(seed % kLargestSeed) + 1; }

// The seed is chosen and printed as GoogleTest does, so that a failure of a shuffled run can be replayed with it.
int FirstSeed() {
    const int flag = GTEST_FLAG_GET(random_seed);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto raw =
        flag ? unsigned(flag) : unsigned(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    return NextSeed(raw - 1);
}

// The [ RUN ], failure and verdict lines of one test, without the banners around them; with --gtest_brief, only
// what a test printed, its failures and skips, and the verdict of a failed test.
class CompactPrinter : public testing::EmptyTestEventListener {
    void OnTestStart(const TestInfo& test) override {
        if (!GTEST_FLAG_GET(brief)) Print("[ RUN      ] " + FullName(test) + "\n");
    }

    void OnTestPartResult(const testing::TestPartResult& part) override {
        if (part.type() == testing::TestPartResult::kSuccess) return;
        const std::string where = part.file_name() ? std::string(part.file_name()) + ":" : "unknown file:";
        const std::string line = part.line_number() >= 0 ? std::to_string(part.line_number()) + ":" : "";
        Print(where + line + (part.skipped() ? " Skipped\n" : " Failure\n") + part.message() + "\n");
    }

    void OnTestEnd(const TestInfo& test) override {
        const testing::TestResult& result = *test.result();
        if (GTEST_FLAG_GET(brief) && !result.Failed()) return;
        const char* verdict = result.Skipped() ? "[  SKIPPED ] " : result.Passed() ? "[       OK ] " : "[  FAILED  ] ";
        const std::string time = " (" + std::to_string(result.elapsed_time()) + " ms)";
        Print(verdict + FullName(test) + (GTEST_FLAG_GET(print_time) ? time : "") + "\n");
    }

    static void Print(const std::string& text) { std::fputs(text.c_str(), stdout); }
};

// In the child: the one test, then exit(), so that static destructors and the leak check run after every test.
[[noreturn]] void RunInChild(const TestInfo& test) {
    // Unbuffered, so that what a test prints is not lost when it crashes, and lands in order with its stderr.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    unsetenv("GTEST_TOTAL_SHARDS");
    unsetenv("GTEST_SHARD_INDEX");
    GTEST_FLAG_SET(filter, FullName(test));
    GTEST_FLAG_SET(shuffle, false);
    GTEST_FLAG_SET(repeat, 1);
    testing::TestEventListeners& listeners = UnitTest::GetInstance()->listeners();
    // The report's writer was made with the flags, so it goes too: every child would write over the same file.
    delete listeners.Release(listeners.default_xml_generator());
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new CompactPrinter);
    alarm(kTestSeconds);
    const bool failed = RUN_ALL_TESTS() != 0;
    std::exit(!test.should_run() ? kNotRun : failed ? kFailed : test.result()->Skipped() ? kSkipped : kPassed);
}

// Runs the test in a child and returns its exit code, or says why it ended otherwise and returns kFailed.
int RunForked(const TestInfo& test) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) RunInChild(test);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        std::printf("[  FAILED  ] %s: could not be run: %s\n", FullName(test).c_str(), std::strerror(errno));
        return kFailed;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNotRun) {
        std::printf("[  FAILED  ] %s: the child ran no test of that name\n", FullName(test).c_str());
    } else if (WIFEXITED(status) && WEXITSTATUS(status) != kPassed && WEXITSTATUS(status) != kFailed &&
               WEXITSTATUS(status) != kSkipped) {
        std::printf("[  FAILED  ] %s: exited with code %d\n", FullName(test).c_str(), WEXITSTATUS(status));
    } else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        std::printf("[  FAILED  ] %s: stopped, still running after %u s\n", FullName(test).c_str(), kTestSeconds);
    } else if (WIFSIGNALED(status)) {
        std::printf("[  FAILED  ] %s: killed by signal %d (%s)\n", FullName(test).c_str(), WTERMSIG(status),
                    strsignal(WTERMSIG(status)));
    } else {
        return WEXITSTATUS(status);
    }
    return kFailed;
}

void PrintList(const char* label, const std::vector<std::string>& names) {
    if (names.empty()) return;
    std::printf("%s %s, listed below:\n", label, Count(names.size(), "test").c_str());
    for (const std::string& name : names) std::printf("%s %s\n", label, name.c_str());
}

// One pass over the selected tests; returns whether all of them passed or were skipped.
bool RunIteration(std::vector<Suite> suites, int seed) {
    size_t total = 0;
    for (const Suite& suite : suites) total += suite.size();
    if (GTEST_FLAG_GET(shuffle)) {
        std::printf("Note: Randomizing tests' orders with a seed of %d .\n", seed);
        std::mt19937 random(seed);
        Shuffle(suites, random);
        for (Suite& suite : suites) Shuffle(suite, random);
    }
    std::printf("[==========] Running %s from %s, each in a process of its own.\n", Count(total, "test").c_str(),
                Count(suites.size(), "test suite").c_str());
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> failed, skipped;
    size_t ran = 0;
    for (const Suite& suite : suites) {
        for (const TestInfo* test : suite) {
            if (GTEST_FLAG_GET(fail_fast) && !failed.empty()) break;
            const int code = RunForked(*test);
            ++ran;
            if (code == kFailed) failed.push_back(FullName(*test));
            if (code == kSkipped) skipped.push_back(FullName(*test));
        }
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::printf("[==========] %s from %s ran. (%lld ms total)\n", Count(ran, "test").c_str(),
                Count(suites.size(), "test suite").c_str(), (long long)elapsed.count());
    std::printf("[  PASSED  ] %s.\n", Count(ran - failed.size() - skipped.size(), "test").c_str());
    PrintList("[  SKIPPED ]", skipped);
    PrintList("[  FAILED  ]", failed);
    if (!failed.empty()) std::printf("\n%2zu FAILED %s\n", failed.size(), failed.size() == 1 ? "TEST" : "TESTS");
    return failed.empty();
}

// Left over by GoogleTest's parsing: --help, or a flag of its own that it does not know, which shows the help too.
bool AsksForHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help") return true;
        for (std::string_view dash : {"--", "-", "/"}) {
            if (!arg.starts_with(dash)) continue;
            arg.remove_prefix(dash.size());
            if ((arg.starts_with("gtest_") || arg.starts_with("gtest-")) && !arg.starts_with("gtest_internal_"))
                return true;
            break;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing, help and the re-run of a death test's statement run no test here: GoogleTest does them as ever.
    if (GTEST_FLAG_GET(list_tests) || AsksForHelp(argc, argv) || !GTEST_FLAG_GET(internal_run_death_test).empty())
        return RUN_ALL_TESTS();
    if (!GTEST_FLAG_GET(output).empty())
        std::printf("Note: no report is written to %s: each test runs in a process of its own.\n",
                    GTEST_FLAG_GET(output).c_str());
    if (GTEST_FLAG_GET(filter) != "*") std::printf("Note: Google Test filter = %s\n", GTEST_FLAG_GET(filter).c_str());
    const std::vector<Suite> suites = SelectedTests();
    const int repeat = GTEST_FLAG_GET(repeat);
    bool passed = true;
    for (int i = 0, seed = FirstSeed(); repeat < 0 || i < repeat; ++i, seed = NextSeed(seed)) {
        if (repeat != 1) std::printf("\nRepeating all tests (iteration %d) . . .\n\n", i + 1);
        passed = RunIteration(suites, seed) && passed;
    }
    return passed ? 0 : 1;
}
