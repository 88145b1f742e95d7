#!/bin/bash
# test_main_probe.sh PROBE: a unit-test program run whole starts each test fresh, counts as failed a test that fails,
# crashes, exits early or hangs, keeps what a test printed before it crashed, writes no report, and fails itself.
set -uo pipefail
report=$(mktemp -u)
output=$("$1" --gtest_output="xml:$report" 2>&1)
status=$?
expected=(
    '[  PASSED  ] 3 tests.'
    '[  SKIPPED ] Probe.Skips'
    '[  FAILED  ] 4 tests, listed below:'
    '[  FAILED  ] Probe.Fails'
    '[  FAILED  ] Probe.PrintsAndCrashes'
    '[  FAILED  ] Probe.ExitsEarly'
    '[  FAILED  ] Probe.Hangs'
    'printed before the crash'
)
wrong=()
((status != 0)) || wrong+=("the program passed")
[[ ! -e $report ]] || wrong+=("a report was written")
rm -f "$report"
for line in "${expected[@]}"; do
    grep -qxF -- "$line" <<<"$output" || wrong+=("no line: $line")
done
((${#wrong[@]} == 0)) || {
    printf '%s\n' "$output" "${wrong[@]}"
    exit 1
}
