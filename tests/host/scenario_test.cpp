// The interpreter must fail, and say where and why, whenever a script is wrong or an expectation does not hold.
#include "host/scenario.h"

#include <gtest/gtest.h>

namespace corvane::host {
namespace {

// Runs a script after a fixed prelude and gives back the text of the Failure that ended it, or
// "passed" when none was thrown. An exception of another type is not caught here.
std::string failure_of(const std::string& script) {
    try {
        Scenario scenario({.modules = CORVANE_MODULE_DIR});
        // The prelude is a text of its own, so the lines of the script under test still count from
        // 1. Its single frame does count: "until tick = 20 within 1s" gives up at tick 19, which
        // is this frame and the 18 of one second.
        scenario.run_text("load Probe\nrun 1f\n", "prelude");
        scenario.run_text(script, "t");
        // finish stays inside the try, so that a failure it throws is returned like one from a
        // line of the script.
        scenario.finish();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "passed";
}

TEST(Scenario, FailuresSayWhereAndWhat) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n# note\nfly", "t:3: unknown command fly"},
        {"expect var probe_inptu = 0", "t:1: unknown variable probe_inptu"},
        {"set var probe_unused 1", "unknown variable probe_unused; \"create var probe_unused\" makes one"},
        {"expect not shown PANLE lamp", "t:1: unknown gauge PANLE"},
        {"expect not shown PANEL bulb", "t:1: PANEL has no element bulb; it has: background lamp"},
        {"click PANEL nothing", "t:1: PANEL has no area nothing; it has: covering pad"},
        {"expect not event Nonsense", "t:1: unknown key event Nonsense"},
        {"expect not sound nonsense", "t:1: unknown sound nonsense"},
        {"run 5", "t:1: expected a duration"},
        {"run 1s 2s", "t:1: unexpected \"2s\""},
        {"say \"open", "t:1: a closing quote is missing"},
        {"repeat 2\nrun 1f", "t:1: this block has no end"},
        {"set var probe_input 3\nexpect var probe_input = 4 +- 0.9",
         "t:2: expected var probe_input = 4 +- 0.9\n  var probe_input is 3"},
        {"expect event_value 66042 != 1", "event_value 66042 is nothing"},
        {"expect text CANVAS \"DIRECT\" color red", "\"DIRECT\" at 0.0 168.0 size 33 color 0xFF00FA00 green"},
        {"expect text CANVAS \"GONE\"", "\"GONE\" at 330.0 80.0 hidden size 16"},  // drawn, but outside its clip
        {"send 66042 1\nsend 66042 2\nexpect event_order 66042 value 2 then 66042 value 1", "t:3: expected"},
        {"until tick = 20 within 1s", "t:1: expected tick = 20 within 1s\n  tick is 19"},
        {"run 2s holding tick < 30", "t:1: at 0:00:01 no longer tick < 30"},
        {"watch tick < 3\nkeys PANEL stop", "t:2: at 0:00:00 no longer tick < 3"},
        {"define check n\nexpect $n < 2\nend\nfor x in 1 2\ncheck $x\nend", "t:2: expected 2 < 2\n  from t:5\n  for 2"},
        {"click PANEL throw", "t:1: a module reported a fault: probe exception"},
        {"budget \"figure\" 2 <= 1", "budgets missed: 1"},
        {"write ../outside \"text\"", "t:1: ../outside is outside the root"},
        {"remove missing.txt", "t:1: there is no file missing.txt"},
        {"remove ./", "t:1: there is no file ./"},
        {"expect var probe_input = 2 * (1 + 1)", "t:1: brackets are not supported"},
        {"set lat (52 - 1)", "t:1: brackets are not supported"},
        {"expect text CANVAS at 0 (140)", "t:1: brackets are not supported"},
        {"run (1 + 1) s", "t:1: brackets are not supported"},
        {"run 2 * 3", "t:1: expected a duration such as 5s, 2min or 3f, not \"2 * 3\""},
        {"mark\nset var probe_input event_value 66042", "t:2: event_value 66042 is nothing"},
        {"expect screen CANVAS", "t:1: screen CANVAS needs =, != or contains"},
    };
    for (const auto& [script, message] : cases) {
        // A part is enough, since a message may go on with what was found. A script that wrongly
        // gets through gives "passed", which contains none of the parts, so it fails here too.
        const std::string failure = failure_of(script);
        EXPECT_NE(failure.find(message), std::string::npos) << script << "\ngave: " << failure;
    }
}

// What print and say write, after the same prelude.
std::string output_of(const std::string& script) {
    testing::internal::CaptureStdout();
    // failure_of returns on a Failure too, so capturing ends in either case before the result is
    // looked at.
    const std::string failure = failure_of(script);
    const std::string output = testing::internal::GetCapturedStdout();
    // A script that failed gives its message in place of its output, so the comparison shows the
    // reason.
    return failure == "passed" ? output : failure;
}

TEST(Scenario, PrintAndSayShowWhatIsThere) {
    // say puts the time in front of its words and print does not. The small binary error of 0.1 +
    // 0.2 lies beyond the tenth digit, so 0.3 is shown, and -1 * 0 comes out as 0 without a sign.
    const std::pair<const char*, const char*> cases[] = {
        // Any subject on its own, a text too; a comparison still shows its subjects.
        {"set var probe_input 0\nrun 1f\nprint shown_elements PANEL",
         "shown_elements PANEL is \"background needle string slider drum sprite sender echo\"\n"},
        {"print screen CANVAS in 0 165 399 185", "screen CANVAS in 0 165 399 185 is \"DIRECT -1250.5 95.4 LNAV1\"\n"},
        {"set var probe_input 2\nrun 1f\nprint string PANEL string = \"1\"", "string PANEL string is \"2.0\"\n"},
        // Only what the filter lets through is listed.
        {"print text CANVAS color green",
         "text CANVAS color green is 2; drawn:\n    \"DIRECT\" at 0.0 168.0 size 33 color 0xFF00FA00 green\n"
         "    \"LNAV1\" at 310.0 180.0 size 18 color 0xFF00FA00 green\n"},
        {"print shape CANVAS dashed color magenta", "shape CANVAS dashed color magenta is 0; nothing drawn\n"},
        {"print text CANVAS \"GONE\" any",
         "text CANVAS \"GONE\" any is 1; drawn:\n    \"GONE\" at 330.0 80.0 hidden size 16 color 0xFFDEE6E9 white\n"},
        // The text of a subject that has a number too.
        {"mark\nsend PauseOn\nsay \"sent\" text_of events\nprint text_of events",
         "0:00:00 sent PauseOn\ntext_of events is \"PauseOn\"; recorded: [PauseOn]\n"},
        // Up to ten significant digits, a whole number whole.
        {"say 36.75 170.5 49.97 1 / 3 2 * 1000000000000 0.1 + 0.2 -1 * 0 event_value 66042",
         "0:00:00 36.75 170.5 49.97 0.3333333333 2000000000000 0.3 0 nothing\n"},
        {"set var probe_input 2 / 3\nprint var probe_input", "var probe_input is 0.6666666667\n"},
    };
    // The whole output is compared, with its line ends, so an extra line fails as well.
    for (const auto& [script, output] : cases) EXPECT_EQ(output_of(script), output) << script;
}

}  // namespace
}  // namespace corvane::host
