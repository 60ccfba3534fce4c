#!/usr/bin/env bash
# Starts the given executable at the pixel ratio in QT_SCALE_FACTOR, under a window manager that gives its
# window exactly the screen, as a phone does, and fails unless the screen's last column and row of pixels
# show the screen's own colours, as the pixels just inside them do: on the home screen and in a level. At a
# fractional ratio the screen's pixels end within a unit. A few pixels may differ where a drawn edge crosses
# the line; a line of another colour, or one left from an earlier screen, may not.
set -euo pipefail

for tool in matchbox-window-manager import convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "Skipped: $tool is not installed"
        exit 77
    fi
done
source "$(dirname "$0")/window.sh"
scale=${QT_SCALE_FACTOR:?The pixel ratio to test at}

# It ends with the display.
matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &

# The game reports where its parts lie in units, and xdotool moves in the screen's pixels.
press_at() {
    local x y
    read -r x y < <(awk -v x="$1" -v y="$2" -v scale="$scale" 'BEGIN { printf "%d %d\n", x * scale, y * scale }')
    xdotool mousemove --window "$window" "$x" "$y" click 1 2>/dev/null || true
}

shot=$HOME/screen.png
# Of a strip of the screen two pixels across, the outer last, how many of the outer pixels differ noticeably
# from the inner ones beside them, and how many there are: along a column with "column", else along a row.
differing() {
    convert "$shot" -crop "$1" +repage -depth 8 txt:- | awk -F '[ ,:()]+' -v column="$([[ $2 == column ]] && echo 1)" '
        NR > 1 {
            along = column ? $2 : $1
            colour[along, column ? $1 : $2] = $3 " " $4 " " $5
            if (along > last) last = along
        }
        END {
            for (i = 0; i <= last; ++i) {
                split(colour[i, 0], inner, " ")
                split(colour[i, 1], outer, " ")
                for (c = 1; c <= 3; ++c)
                    if (inner[c] - outer[c] > 8 || outer[c] - inner[c] > 8) {
                        ++differ
                        break
                    }
            }
            print differ + 0, last + 1
        }'
}

check_edges() {
    local width height column row
    import -window root "$shot"
    read -r width height < <(convert "$shot" -format '%w %h\n' info:)
    column=$(differing "2x$height+$((width - 2))+0" column)
    row=$(differing "${width}x2+0+$((height - 2))" row)
    for line in "column $column" "row $row"; do
        read -r name differ total <<<"$line"
        # A tenth allows for what is drawn across the line, such as the globe at the foot of a tablet's home.
        if ((differ * 10 > total)); then
            fail "At the scale $scale on $1, $differ of the $total pixels of the screen's last $name differ from" \
                "those just inside it"
        fi
    done
}

start_game
check_edges "the home screen"
tap_away playButton
await_scene LevelPacksView row
tap_away row # The first pack
await_scene LevelPackView row
tap_away row # Its first flag
await_scene Gameplay letterTile
check_edges "a level"
stop_game
