#!/usr/bin/env bash
# Runs a test script in a real window of its own, on a virtual display of a phone's shape: in_window.sh
# SCRIPT EXECUTABLE [SCREEN], with the screen's size in pixels as 1440x3200, 480x800 by default. Without the
# executable or the tools, it says what is missing and counts as skipped, with 77.
set -euo pipefail

script=$1
executable=${2:-}
screen=${3:-480x800}
if [[ ! -x $executable ]]; then
    echo "Skipped: no release executable; configure with -DTAVIK_RELEASE_EXECUTABLE=<path to tavik>"
    exit 77
fi
for tool in xvfb-run xauth Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "Skipped: no display to open a window in, since $tool is not installed"
        exit 77
    fi
done
exec xvfb-run --auto-servernum --server-args="-screen 0 ${screen}x24" "$script" "$executable"
