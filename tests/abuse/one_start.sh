#!/bin/bash
# one_start.sh DRIVER MODULES: a state worked alone with --start takes the very actions that it takes in a whole run,
# so that the replay command of a stop reaches the stop.
set -euo pipefail
actions_of() { "$1" --series later --seed 7 --trace 0 --modules "$2" "${@:3}" 2>&1 >/dev/null | grep '^2\.'; }
whole=$(actions_of "$1" "$2" --actions 600)
alone=$(actions_of "$1" "$2" --start 2 --actions 200)
[[ $(wc -l <<<"$alone") -eq 200 && "$whole" == "$alone" ]] || {
    diff <(echo "$whole") <(echo "$alone") | head -5
    echo "the state worked alone took other actions" >&2
    exit 1
}
