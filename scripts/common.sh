# What the scripts share. Sourcing it moves to the top of the repository.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${JOBS:-$(nproc)}

build_packages=(cmake ninja-build g++ ccache pkg-config libcairo2-dev fonts-liberation libgtest-dev sox espeak-ng)
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64 libasound2)

heading() { printf '\n== %s (at %d s)\n' "$1" "$SECONDS"; }

# Installs those of the given Debian packages that are missing.
need_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: taking it that these are installed: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    heading "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" \
        >/dev/null
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    heading "Building $preset"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "build/$preset" -j "$jobs" "$@"
}

# Gives Wine a prefix of its own, without a display or a sound card, and stops it when the script ends.
start_wine() {
    export WINEPREFIX=$PWD/build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe="
    unset DISPLAY WAYLAND_DISPLAY
    mkdir -p "$WINEPREFIX"
    echo 'pcm.!default { type null }' >"$WINEPREFIX/alsa.conf"
    export ALSA_CONFIG_PATH=/usr/share/alsa/alsa.conf:$WINEPREFIX/alsa.conf
    trap 'wineserver --kill || true' EXIT
    wineserver --persistent || true  # one may be left from an interrupted run
    # Wine's services start here, or they would hold the first test's output open.
    wine wineboot >"$WINEPREFIX/boot.log" 2>&1 </dev/null
}
