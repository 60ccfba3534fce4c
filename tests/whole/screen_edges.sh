#!/usr/bin/env bash
# Starts the given executable under a window manager that gives its window exactly the screen, as a phone
# does, at pixel ratios that split the screen's pixels into fractions of a unit, and fails on a black pixel in
# the screen's last column or row once the home screen is shown. Needs a display of a phone's shape.
set -euo pipefail

for tool in matchbox-window-manager import convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "Skipped: $tool is not installed"
        exit 77
    fi
done
source "$(dirname "$0")/window.sh"

# It ends with the display.
matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &

shot=$HOME/screen.png
black_pixels_in() {
    convert "$shot" -crop "$1" +repage txt:- | grep -c ' #000000 ' || true
}

for scale in 2.5 2.75 3.5; do
    export QT_SCALE_FACTOR=$scale
    start_game
    import -window root "$shot"
    read -r width height < <(convert "$shot" -format '%w %h\n' info:)
    column=$(black_pixels_in "1x$height+$((width - 1))+0")
    row=$(black_pixels_in "${width}x1+0+$((height - 1))")
    if ((column || row)); then
        fail "At the scale $scale, $column pixels of the screen's last column and $row of its last row are black"
    fi
    stop_game
done
