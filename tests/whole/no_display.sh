#!/usr/bin/env bash
# Starts the given executable with no display to show its window on, and fails unless it says so in one line
# of its own and ends with 1, rather than aborting with Qt's advice. Without the executable it counts as
# skipped, with 77.
set -euo pipefail

executable=${1:-}
if [[ ! -x $executable ]]; then
    echo "Skipped: no release executable; configure with -DTAVIK_RELEASE_EXECUTABLE=<path to tavik>"
    exit 77
fi
HOME=$(mktemp -d)
trap 'rm -rf "$HOME"' EXIT

status=0
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$HOME" XDG_RUNTIME_DIR="$HOME" \
    timeout 60 "$executable" 2>&1 >/dev/null) || status=$?
if ((status != 1)) || [[ $said != "Tavik Quiz needs a graphical display"*QT_QPA_PLATFORM* || $said == *$'\n'* ]]; then
    echo "Without a display the game ended with $status, and said: $said" >&2
    exit 1
fi
