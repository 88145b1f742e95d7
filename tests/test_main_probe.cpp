// Tests that end in each way a test can, for test_main_probe.sh to see how test_main.cpp reports them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

int runs = 0;  // of the tests below in this process

TEST(Probe, Passes) {}
TEST(Probe, Fails) { ADD_FAILURE(); }
TEST(Probe, Skips) { GTEST_SKIP(); }
TEST(Probe, PrintsAndCrashes) {
    std::printf("printed before the crash\n");
    std::raise(SIGSEGV);
}
TEST(Probe, ExitsEarly) { std::exit(0); }
TEST(Probe, Hangs) { pause(); }
TEST(Fresh, First) { EXPECT_EQ(++runs, 1); }
TEST(Fresh, Second) { EXPECT_EQ(++runs, 1); }

}  // namespace
