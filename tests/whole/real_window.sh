#!/usr/bin/env bash
# Solves a level in the given executable with real clicks, kills it, and starts it again. Needs a display
# of 480x800. The game is watched from outside only, through the file that it saves.
set -euo pipefail

executable=$1
HOME=$(mktemp -d)
export HOME XDG_RUNTIME_DIR=$HOME LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
unset XDG_DATA_HOME
status_file="$HOME/.local/share/Vendral/Tavik Quiz/SaldrinDataStatus"
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$HOME"' EXIT

click() {
    xdotool mousemove "$1" "$2" click 1
}

start_game() {
    "$executable" &
    game=$!
    timeout 60 xdotool search --sync --onlyvisible --name '^Tavik Quiz$' >/dev/null
}

open_first_level() {
    click 240 258 # Play
    click 240 190 # The first pack
    click 66 160  # Its first flag
}

# Taps the keypad's tiles, which count from 0 along its two rows.
tap_tiles() {
    for tile in "$@"; do
        click $((39 + tile % 7 * 67)) $((595 + tile / 7 * 72))
    done
}

await_saved() {
    for _ in {1..300}; do
        grep -qF "$1" "$status_file" && return
        sleep 0.1
    done
    echo "The saved file never came to hold $1:" >&2
    cat "$status_file" >&2
    exit 1
}

start_game
open_first_level
tap_tiles 7 13 2 9 11 3 # FRANCE
await_saved '"hintsCount":301'
second_run=$(timeout 30 "$executable" 2>&1) || true
if [[ $second_run != *"already running"* ]]; then
    echo "A second run was let at the same storage: $second_run" >&2
    exit 1
fi

kill -KILL "$game"
wait "$game" 2>/dev/null || true

# Only a level that opens solved has a next button, so only then does JAPAN get solved.
start_game
open_first_level
click 408 757
tap_tiles 10 2 4 9 8 # JAPAN
await_saved '"hintsCount":302'
await_saved '"completionStatus":"wAAA'
await_saved '"guessTriesCount":2'
