#!/usr/bin/env bash
# Solves a level in the given executable with real clicks, kills it, and starts it again. Needs a display.
# The game is watched from outside only: through what it reports that it shows, and the file that it saves.
set -euo pipefail
source "$(dirname "$0")/window.sh"

open_first_level() {
    tap_away playButton
    await_scene LevelPacksView row
    tap_away row # The first pack
    await_scene LevelPackView row
    tap_away row # Its first flag
    await_scene Gameplay "$@"
}

start_game
open_first_level letterTile
tap_tiles 7 13 2 9 11 3 # FRANCE
await_saved '"hintsCount":301'
second_run=$(timeout "$deadline" "$executable" 2>&1) || true
if [[ $second_run != *"already running"* ]]; then
    fail "A second run was let at the same storage: $second_run"
fi

stop_game

# Only a level that opens solved has a next button, so only then does JAPAN get solved.
start_game
open_first_level nextButton
tap nextButton
await_scene Gameplay letterTile
tap_tiles 10 2 4 9 8 # JAPAN
await_saved '"hintsCount":302'
await_saved '"completionStatus":"wAAA'
await_saved '"guessTriesCount":2'
