#!/usr/bin/env bash
# Starts the given executable with no display that it can reach, and fails unless it says so in one line of its
# own that names the display and ends with 1, rather than aborting with Qt's advice: with none named, with an X
# display where no server runs, with Qt's X11 platform chosen and no display, and with a Wayland display while
# Qt's Wayland platform is not installed. Then, where Xvfb is installed, fails unless the last one starts on an
# X display beside it, as Qt falls back to it. Without the executable it counts as skipped, with 77.
set -euo pipefail

executable=${1:-}
if [[ ! -x $executable ]]; then
    echo "Skipped: no release executable; configure with -DTAVIK_RELEASE_EXECUTABLE=<path to tavik>"
    exit 77
fi
deadline=${TAVIK_WINDOW_DEADLINE:-60}
HOME=$(mktemp -d)
server=
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; [[ -z $server ]] || kill "$server" 2>/dev/null; rm -rf "$HOME"' EXIT
failed=0

# Runs the game with these variables and none of its own for a display, and fails the test unless it ends
# with 1 having said one line that matches the pattern, where a * stands for any text.
fails_saying() {
    local pattern=$1 said status=0
    shift
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE HOME="$HOME" \
        XDG_RUNTIME_DIR="$HOME" "$@" timeout "$deadline" "$executable" 2>&1 >/dev/null) || status=$?
    if ((status != 1)) || [[ $said != $pattern || $said == *$'\n'* ]]; then
        echo "With ${*:-nothing set}, the game ended with $status, and said: $said" >&2
        failed=1
    fi
}

fails_saying "Tavik Quiz needs a graphical display*QT_QPA_PLATFORM*"

number=400
while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do
    ((++number))
done
fails_saying "Tavik Quiz cannot reach the display :$number: *" DISPLAY=":$number"
# Qt tries Wayland first in a Wayland session, where no Wayland display is named.
fails_saying "Tavik Quiz cannot reach the display :$number: *" DISPLAY=":$number" XDG_SESSION_TYPE=wayland

fails_saying "Tavik Quiz cannot reach an X display, since DISPLAY names none*" QT_QPA_PLATFORM=xcb

# A socket where a compositor's would be. Were Qt's Wayland platform installed, it would find nothing
# listening there.
perl -MSocket -e 'my $s; socket($s, PF_UNIX, SOCK_STREAM, 0) && bind($s, pack_sockaddr_un($ARGV[0])) or die "$!\n"' \
    "$HOME/wayland-1"
wayland_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || true)/platforms
reason="Qt's Wayland platform is not installed (on Debian, the package qt6-wayland)"
if compgen -G "$wayland_plugins/libqwayland*" >/dev/null; then
    reason="the compositor at $HOME/wayland-1 does not accept its connection"
fi
fails_saying "Tavik Quiz cannot reach the Wayland display wayland-1: $reason*" WAYLAND_DISPLAY=wayland-1

if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -nolisten tcp -screen 0 480x800x24 3>"$HOME/display" >/dev/null 2>&1 &
    server=$!
    end=$((SECONDS + deadline))
    until [[ -s $HOME/display ]]; do
        ((SECONDS < end)) && kill -0 "$server" 2>/dev/null || { echo "Xvfb never started" >&2 && exit 1; }
        sleep 0.05
    done
    log=$HOME/fallback.log
    env -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE HOME="$HOME" XDG_RUNTIME_DIR="$HOME" DISPLAY=":$(<"$HOME/display")" \
        WAYLAND_DISPLAY=wayland-1 TAVIK_REPORT_SCENE=1 "$executable" >/dev/null 2>"$log" &
    game=$!
    until grep -q '^scene HomeView' "$log"; do
        if ! kill -0 "$game" 2>/dev/null || ((SECONDS >= end)); then
            echo "Beside a Wayland display that it cannot reach, the game never showed its home on Xvfb, and said:" \
                "$(grep -v '^\(scene\|input\|took\) ' "$log")" >&2
            failed=1
            break
        fi
        sleep 0.05
    done
else
    echo "Not tried whether the game falls back to an X display: Xvfb is not installed"
fi
exit "$failed"
