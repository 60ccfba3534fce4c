# Drives the game's real window from outside; sourced by the scripts beside it, with the executable as $1.
# The game runs with TAVIK_REPORT_SCENE, so that it writes on its standard error what it shows and which
# input it took (see Stage). Every step waits for the state that it needs, never for a fixed time, up to a
# deadline of TAVIK_WINDOW_DEADLINE seconds (60 by default) that then says which state never came.

executable=$1
deadline=${TAVIK_WINDOW_DEADLINE:-60}
HOME=$(mktemp -d)
export HOME XDG_RUNTIME_DIR=$HOME LANG=C.UTF-8 QT_QPA_PLATFORM=xcb TAVIK_REPORT_SCENE=1
unset XDG_DATA_HOME
storage="$HOME/.local/share/Vendral/Tavik Quiz"
status_file=$storage/SaldrinDataStatus
game=
window=
log=
runs=0
mark=0
scene=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$HOME"' EXIT

# Also from a command substitution, whose shell runs no trap.
fail() {
    [[ -z $game ]] || kill -KILL "$game" 2>/dev/null || true
    echo "$*" >&2
    if [[ -n $log ]]; then
        echo "What the game wrote of its own, and the end of its report:"
        grep -v '^\(scene\|input\|took\) ' "$log" || true
        grep '^\(scene\|input\|took\) ' "$log" | tail -n 3
    fi >&2
    exit 1
}

# Each run reports into a log of its own, so that no line of an earlier run counts. Without its job, the
# shell does not report each kill.
run_game() {
    log=$HOME/run-$((++runs)).log
    mark=0
    : >"$log"
    "$executable" >/dev/null 2>>"$log" & # Its output would hold a command substitution open.
    game=$!
    disown
}

start_game() {
    run_game
    await_scene HomeView
    window=$(xdotool search --all --onlyvisible --pid "$game" --name '^Tavik Quiz$' | head -n 1)
    [[ -n $window ]] || fail "The game's window is drawn but cannot be found"
}

stop_game() {
    kill -KILL "$game" 2>/dev/null || true
    await_end
}

await_end() {
    local end=$((SECONDS + deadline))
    while kill -0 "$game" 2>/dev/null; do
        ((SECONDS < end)) || fail "The game did not end"
        sleep 0.02
    done
    game=
}

lines() {
    grep -c "^$1" "$log" || true
}

# Waits for a scene with that top and each of the parts named, and keeps it in $scene. The top is the
# class of the top pop-up, or else of the screen. Only a scene that the game reported after it took the
# last input counts, since one before may show a state that the input then changed.
await_scene() {
    local top=$1 end=$((SECONDS + deadline))
    shift
    while :; do
        scene=$(awk -v after="$mark" 'NR > after && /^took / { last = "" } NR > after && /^scene / { last = $0 }
                                      END { print last }' "$log")
        [[ "$scene " == "scene $top "* ]] && shows "$@" && return
        kill -0 "$game" 2>/dev/null || fail "The game ended before $top${*:+ with $*} was shown"
        ((SECONDS < end)) || fail "$top${*:+ with $*} was never shown"
        sleep 0.05
    done
}

shows() {
    local part
    for part in "$@"; do
        [[ "$scene " == *" $part@"* ]] || return 1
    done
}

# The centre of a part of $scene, counting those of one name from 0 in drawing order.
centre_of() {
    local found
    found=$(tr ' ' '\n' <<<"$scene" | grep "^$1@" | sed -n "$((${2:-0} + 1))p")
    [[ -n $found ]] || fail "No part $1 number ${2:-0} in: $scene"
    found=${found#*@}
    echo "${found%,*} ${found#*,}"
}

# Presses a point of the window; the game may be gone by then.
press_at() {
    xdotool mousemove --window "$window" "$1" "$2" click 1 2>/dev/null || true
}

# Taps a part of $scene, and waits until the game has handled the tap.
tap() {
    local point
    point=$(centre_of "$@")
    handled "the tap on $*" press_at $point
}

# Runs the command that gives the game an input, and waits until the game has handled it.
handled() {
    local what=$1 taken end=$((SECONDS + deadline))
    shift
    mark=$(wc -l <"$log")
    taken=$(lines took)
    "$@"
    while (($(lines took) == taken)); do
        ((SECONDS < end)) && kill -0 "$game" 2>/dev/null || fail "The game never took $what"
        sleep 0.02
    done
}

# Taps a part of $scene until the top changes: a pop-up takes no tap in its first moment, and a press
# too near a tap that changed the scene goes nowhere.
tap_away() {
    local top=${scene#scene }
    top=${top%% *}
    for _ in {1..20}; do
        tap "$@"
        [[ $(last_taken) == "took $top" ]] || return 0
    done
    fail "Tapping $* left $top on top"
}

last_taken() {
    grep '^took ' "$log" | tail -n 1 || true
}

# Presses a key in the focused window, and waits until the game has handled it.
press_key() {
    handled "the key $1" xdotool key "$1"
}

# Waits for the input of that kind that the game takes next.
await_input() {
    local end=$((SECONDS + deadline))
    until tail -n "+$((mark + 1))" "$log" | grep -q "^input $1"; do
        ((SECONDS < end)) && kill -0 "$game" 2>/dev/null || fail "The game never took the input $1"
        sleep 0.02
    done
}

# Waits until the command succeeds, and otherwise names what it awaited.
await() {
    local what=$1 end=$((SECONDS + deadline))
    shift
    until "$@"; do
        ((SECONDS < end)) || fail "Never came: $what"
        sleep 0.05
    done
}

# Taps these tiles of the keypad in $scene, which count from 0 along its two rows.
tap_tiles() {
    local tile
    for tile in "$@"; do
        tap letterTile "$tile"
    done
}

await_saved() {
    await "the saved file to hold $1" grep -qsF "$1" "$status_file"
}
