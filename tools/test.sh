#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, checks the format, then builds and tests the release flavour and its
# Debian package, the core flavour without Qt, the sanitizer flavour and the fuzzers.
#
# The tests labelled "realtime" (real sound, the real game on a virtual screen) and the package's
# test mostly wait; they run in the background, beside the builds and the other tests, which yield
# the processors to them (nice). Their output follows each build's. The tests labelled "plain"
# (core, opponent, engine) run in the core flavour, from the release flavour's objects, and under
# the sanitizers, not a second time in the release flavour.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh
jobs=$(nproc)
busy=(nice -n 10)
logs=build/test_logs
mkdir -p "$logs"

waiting=""
waiting_log=""
# Runs one of the functions below in the background, in a process group of its own that a
# failure of the foreground ends; its output is kept for finish_waiting.
start_waiting() {
    waiting_log=$logs/$1.log
    setsid bash -c "$1" > "$waiting_log" 2>&1 &
    waiting=$!
}
stop_waiting() {
    [ -n "$waiting" ] && kill -- "-$waiting" 2>/dev/null || true
}
trap stop_waiting EXIT
# Waits for the command in the background and prints what it wrote; fails as it failed.
finish_waiting() {
    local status=0
    wait "$waiting" || status=$?
    waiting=""
    cat "$waiting_log"
    if [ "$status" -ne 0 ]; then
        echo "test: $waiting_log failed with status $status" >&2
        exit "$status"
    fi
}
# The tests that wait, of one build: the sound tests and the screen tests side by side, as each
# test has a sound daemon or an X server of its own; each kind one test at a time.
realtime() {
    local sound_log=$logs/$(basename "$1")_sound.log status=0
    ctest --test-dir "$1" --output-on-failure -L realtime_sound > "$sound_log" 2>&1 &
    local sound=$!
    ctest --test-dir "$1" --output-on-failure -L realtime -LE realtime_sound || status=$?
    wait "$sound" || status=$?
    cat "$sound_log"
    return "$status"
}
release_waiting() {
    set -euo pipefail
    echo "== tests that wait in real time (release build)"
    realtime build/release
    echo "== the Debian package, installed and played as a user"
    tools/package_test.sh
}
asan_waiting() {
    set -euo pipefail
    echo "== tests that wait in real time (sanitizer build)"
    realtime build/asan
}
export logs
export -f realtime release_waiting asan_waiting

echo "== committed format (clang-format)"
tools/check_format.sh

echo "== release build (-Wall -Wextra -Werror)"
"${busy[@]}" tools/build.sh release
start_waiting release_waiting
"${busy[@]}" ctest --test-dir build/release --output-on-failure -LE 'realtime|plain' -j "$jobs"

echo "== core build without Qt (core, ai, engine)"
"${busy[@]}" tools/build.sh core
"${busy[@]}" ctest --test-dir build/core --output-on-failure -j "$jobs"

echo "== sanitizer build (address, undefined)"
"${busy[@]}" tools/build.sh asan
finish_waiting
start_waiting asan_waiting
"${busy[@]}" ctest --test-dir build/asan --output-on-failure -LE realtime -j "$jobs"

echo "== fuzzers (bounded time each)"
"${busy[@]}" tools/build.sh fuzz
"${busy[@]}" ctest --test-dir build/fuzz --output-on-failure -L fuzz -j "$jobs"
finish_waiting
