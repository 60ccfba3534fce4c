#!/usr/bin/env bash
# Starts the release executable where the folder keeps no locks, with the library that makes them fail
# preloaded: without_locks.sh EXECUTABLE LIBRARY [CASE]. The library's environment (see
# tests/platform/nolocks.cpp) makes the case:
#   no-locks    one copy runs and saves, and no killed one keeps the next out; the default
#   no-links    the same where no hard link can be made either, or where a link answers an error once made
#   lock-modes  the folder locks for one start and not for the next, either way
#   other-host  the running copy's claim names another computer
# No window is needed; the game draws off screen and says on its standard error when its home screen is
# up. Without the executable it counts as skipped, with 77.
set -euo pipefail

if [[ ! -x ${1:-} ]]; then
    echo "Skipped: no release executable; configure with -DTAVIK_RELEASE_EXECUTABLE=<path to tavik>"
    exit 77
fi
source "$(dirname "$0")/window.sh"
export QT_QPA_PLATFORM=offscreen
lock_file=$storage/running.lock
with_locks=$1
# Only the game gets the library, and it keeps the process id of this launcher.
without_locks=$HOME/without-locks
printf '#!/bin/sh\nLD_PRELOAD=%q exec %q "$@"\n' "$2" "$1" >"$without_locks"
chmod +x "$without_locks"
executable=$without_locks

claimed_by_game() {
    grep -qsx "process $game" "$lock_file"
}

# Starts a copy until its home screen is up, and checks that it names itself in the lock file.
first_copy() {
    run_game
    await_scene HomeView
    claimed_by_game || fail "The lock file does not name the running copy: $(cat "$lock_file" 2>&1)"
}

# Beside a copy on another computer, the refusal names that computer.
second_copy() {
    local output status=0
    output=$(timeout "$deadline" "$executable" 2>&1 >/dev/null) || status=$?
    ((status == 1)) && [[ $output == *"already running${1:+ on $1}"* ]] ||
        fail "A second copy was let at the same storage ($status): $output"
}

nothing_beside() {
    ! ls -A "$storage" | grep -q '^running\.lock\.' || fail "Left beside the lock file: $(ls -A "$storage")"
}

case ${3:-no-locks} in
no-locks)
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
    ;;
no-links)
    for error in EPERM EXDEV EMLINK ENOSYS EOPNOTSUPP landed-EEXIST landed-EIO; do
        export TAVIK_FAIL_LINKS=${error#landed-}
        if [[ $error == landed-* ]]; then export TAVIK_LINKS_LAND=1; else unset TAVIK_LINKS_LAND; fi
        first_copy
        second_copy
        nothing_beside
        stop_game
        [[ -s $lock_file ]] || fail "The killed copy left no claim, so nothing here was tried"
        first_copy
        stop_game
        nothing_beside
    done
    ;;
lock-modes)
    # A copy that locks the folder names itself for a start that finds no locks, and the other way round.
    executable=$with_locks first_copy
    second_copy
    stop_game
    first_copy
    executable=$with_locks second_copy
    claimed_by_game || fail "A start that could lock took the claim of a copy that could not"
    stop_game
    executable=$with_locks first_copy
    stop_game

    # Where only files lock, as on a network folder, the lock file's lock keeps out starts of either kind.
    TAVIK_FAIL_LOCKS=directories first_copy
    TAVIK_FAIL_LOCKS=directories second_copy
    second_copy
    executable=$with_locks second_copy
    stop_game
    TAVIK_FAIL_LOCKS=directories first_copy
    ;;
other-host)
    TAVIK_HOST_NAME=one first_copy
    TAVIK_HOST_NAME=two second_copy one
    TAVIK_HOST_NAME=two executable=$with_locks second_copy one
    # Another computer cannot tell a killed copy from a running one until its claim goes minutes untouched.
    stop_game
    TAVIK_HOST_NAME=two second_copy one
    touch -d '10 minutes ago' "$lock_file"
    TAVIK_HOST_NAME=two first_copy
    ;;
*)
    fail "No such case: $3"
    ;;
esac
