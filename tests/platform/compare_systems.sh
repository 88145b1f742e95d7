#!/bin/bash
# compare_systems.sh LINUX_BUILD WINDOWS_BUILD OUT: has the probe module draw on Linux and under Wine, and compares the
# pictures. The tolerance stands in compare_pictures.cpp.
set -euo pipefail
scenario=$(dirname "$0")/picture.scn
rm -f "$3"/{linux,windows}/probe_canvas.png
"$1/bin/corvane-host" --out "$3/linux" "$scenario"
wine "$2/bin/corvane-host.exe" --out "$3/windows" "$scenario"
"$1/bin/compare_pictures" "$3"/{linux,windows}/probe_canvas.png
