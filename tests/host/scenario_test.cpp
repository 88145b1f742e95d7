// The interpreter must fail, and say where and why, whenever a script is wrong or an expectation does not hold.
#include "host/scenario.h"

#include <gtest/gtest.h>

namespace corvane::host {
namespace {

std::string failure_of(const std::string& script) {
    try {
        Scenario scenario({.modules = CORVANE_MODULE_DIR});
        scenario.run_text("load Probe\nrun 1f\n", "prelude");
        scenario.run_text(script, "t");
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
        {"send 66042 1\nsend 66042 2\nexpect event_order 66042 value 2 then 66042 value 1", "t:3: expected"},
        {"until tick = 20 within 1s", "t:1: expected tick = 20 within 1s\n  tick is 19"},
        {"run 2s holding tick < 30", "t:1: at 0:00:01 no longer tick < 30"},
        {"watch tick < 3\nkeys PANEL stop", "t:2: at 0:00:00 no longer tick < 3"},
        {"define check n\nexpect $n < 2\nend\nfor x in 1 2\ncheck $x\nend", "t:2: expected 2 < 2\n  from t:5\n  for 2"},
        {"click PANEL throw", "t:1: a module reported a fault: probe exception"},
        {"budget \"figure\" 2 <= 1", "budgets missed: 1"},
        {"write ../outside \"text\"", "t:1: ../outside is outside the root"},
    };
    for (const auto& [script, message] : cases) {
        const std::string failure = failure_of(script);
        EXPECT_NE(failure.find(message), std::string::npos) << script << "\ngave: " << failure;
    }
}

}  // namespace
}  // namespace corvane::host
