#!/usr/bin/env bash
# Starts the release executable where every lock of a file fails, with the library that makes them fail
# preloaded: without_locks.sh EXECUTABLE LIBRARY. No window is needed; the game draws off screen and says
# on its standard error when its home screen is up. Without the executable it counts as skipped, with 77.
set -euo pipefail

if [[ ! -x ${1:-} ]]; then
    echo "Skipped: no release executable; configure with -DTAVIK_RELEASE_EXECUTABLE=<path to tavik>"
    exit 77
fi
source "$(dirname "$0")/window.sh"
export QT_QPA_PLATFORM=offscreen
lock_file=$storage/running.lock
# Only the game gets the library, and it keeps the process id of this launcher.
executable=$HOME/without-locks
printf '#!/bin/sh\nLD_PRELOAD=%q exec %q "$@"\n' "$2" "$1" >"$executable"
chmod +x "$executable"

claimed_by_game() {
    grep -qsx "process $game" "$lock_file"
}

second_copy() {
    local output status=0
    output=$(timeout "$deadline" "$executable" 2>&1 >/dev/null) || status=$?
    ((status == 1)) && [[ $output == *"already running"* ]] ||
        fail "A second copy was let at the same storage ($status): $output"
}

run_game
await_scene HomeView
grep -q "cannot be locked (No locks available)" "$log" || fail "The game did not say that it found no locks"
await "the first start's progress to be saved" test -s "$status_file"
claimed_by_game || fail "The lock file does not name the running copy: $(cat "$lock_file" 2>&1)"
second_copy
claimed_by_game || fail "The second copy took the running one's claim"

stop_game
[[ -s $lock_file ]] || fail "The killed copy left no claim, so nothing here was tried"
run_game
await_scene HomeView
claimed_by_game || fail "The start after a kill did not take the killed copy's claim"
second_copy

# What the lock call on the file leaves where it fails.
stop_game
: >"$lock_file"
run_game
await_scene HomeView
claimed_by_game || fail "The start did not take an empty lock file"
