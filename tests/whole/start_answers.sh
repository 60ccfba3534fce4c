#!/usr/bin/env bash
# Starts the given probe, taps its window until the probe says that a tap arrived, and fails when none
# does within a minute. Needs a display.
set -euo pipefail

probe=$1
HOME=$(mktemp -d)
export HOME XDG_RUNTIME_DIR=$HOME LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
unset XDG_DATA_HOME
"$probe" &
game=$!
trap 'kill -KILL "$game" 2>/dev/null || true; rm -rf "$HOME"' EXIT

if ! window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tavik Quiz$'); then
    echo "The window was never shown" >&2
    exit 1
fi
# A tap that comes before the window takes input is lost, so tap again until one arrives.
for _ in {1..120}; do
    xdotool mousemove --window "$window" 240 400 click 1 2>/dev/null || true
    for _ in {1..10}; do
        if ! kill -0 "$game" 2>/dev/null; then
            wait "$game" && exit 0
            echo "The window never answered a tap" >&2
            exit 1
        fi
        sleep 0.05
    done
done
echo "The window never answered a tap" >&2
exit 1
