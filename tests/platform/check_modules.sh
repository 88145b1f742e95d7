#!/bin/bash
# check_modules.sh BIN: every module there exports the two records and nothing else, and a DLL needs only Windows.
set -euo pipefail
shopt -s nullglob
status=0
fail() { echo "$module: $1" && status=1; }

modules=("$1"/{,no-reporter/}Corvane*.{so,dll})
((${#modules[@]} >= 4)) || { echo "only ${#modules[@]} modules in $1" && exit 1; }

for module in "${modules[@]}"; do
    if [[ $module == *.so ]]; then
        exports=$(nm -D --defined-only --format=just-symbols "$module" | sort | xargs)
    else
        headers=$(x86_64-w64-mingw32-objdump -p "$module")
        exports=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\s*\[ *[0-9]*\] //p' <<<"$headers" | sort | xargs)
        foreign=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" |
            grep -vixE '(kernel32|user32|gdi32|shell32|ole32|msvcrt|gdiplus|dsound)\.dll' || true)
        [[ -z $foreign ]] || fail "imports $foreign"
    fi
    [[ $exports == "ImportTable Linkage" ]] || fail "exports $exports"
    if [[ $module == */no-reporter/* ]] && grep -q "default user crash description" "$module"; then
        fail "carries the crash reporter"
    fi
done
exit $status
