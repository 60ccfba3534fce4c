#!/usr/bin/env bash
# Kills the given executable at random moments of changes that save, starts it again each time, and checks
# that it finds either the whole change or none of it. Needs a display of 480x800. TAVIK_KILL_SEED chooses
# the moments (1 by default) and TAVIK_KILLS how many fall in each change (4 by default).
set -euo pipefail

executable=$1
RANDOM=${TAVIK_KILL_SEED:-1}
kills=${TAVIK_KILLS:-4}
HOME=$(mktemp -d)
export HOME XDG_RUNTIME_DIR=$HOME LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
unset XDG_DATA_HOME
storage="$HOME/.local/share/Vendral/Tavik Quiz"
states=$HOME/states
mkdir -p "$states"
game=
window=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$HOME"' EXIT

# A change's own input is pressed, and the next step follows at once; other taps give the screen time.
press() {
    xdotool mousemove "$1" "$2" click 1
}

click() {
    press "$@"
    sleep 0.15
}

tile() {
    echo $((39 + $1 % 7 * 67)) $((595 + $1 / 7 * 72))
}

# Without its job, the shell does not report each kill.
run_game() {
    "$executable" 2>/dev/null &
    game=$!
    disown
}

start_game() {
    run_game
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tavik Quiz$')
}

stop_game() {
    kill -KILL "$game" 2>/dev/null || true
    while kill -0 "$game" 2>/dev/null; do
        sleep 0.02
    done
    game=
}

# What a start finds: the status file, and the offer's points that are still owed.
record_after_restart() {
    start_game
    stop_game
    cat "$storage/SaldrinDataStatus"
    echo
    grep -o '"unreportedPoints":[0-9.]*' "$storage/DeviceServices.json" 2>/dev/null || true
}

put_storage() {
    rm -rf "$storage"
    mkdir -p "$storage"
    cp -a "$states/$1/." "$storage"
}

keep_storage() {
    rm -rf "${states:?}/$1"
    cp -a "$storage" "$states/$1"
}

open_first_level() {
    click 240 258 # Play
    sleep 0.4
    click 240 190 # The first pack
    sleep 0.4
    click 66 160 # Its first flag, FRANCE
    sleep 2.5 # Until the boxes and hint buttons are in
}

# Each change has what leads up to it, and then the one input that makes it.
solve_prepare() {
    open_first_level
    for letter in 7 13 2 9 11; do
        click $(tile $letter)
    done
}
solve_change() { press $(tile 3); }

clue_prepare() {
    open_first_level
    click 36 218 # The clue's button, which asks first
    sleep 0.4
}
clue_change() { press 148 469; }

reset_prepare() {
    click 240 453 # Settings
    sleep 0.4
    xdotool mousemove 240 500 click --repeat 10 5
    sleep 0.4
    click 240 730 # Reset game, which asks first
    sleep 0.4
}
reset_change() { press 150 469; }

offer_prepare() {
    click 240 355 # Get hints
    sleep 1
    xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')" # Off to the offer's page
    sleep 0.3
}
offer_change() { xdotool windowfocus "$window"; } # Back, which asks for the points earned

conversion_prepare() { :; }
conversion_change() { :; } # The start itself

# Runs a change to its end once, then kills it at random moments up to so many milliseconds after its
# input; each start must find the record as it was before the change or as it is after it.
check_change() {
    local name=$1 state=$2 starts=$3 spread=$4
    put_storage "$state"
    local before
    before=$(record_after_restart)

    put_storage "$state"
    [[ $starts == yes ]] || start_game
    "${name}_prepare"
    [[ $starts == no ]] || start_game
    "${name}_change"
    sleep 1.5
    stop_game
    local after
    after=$(record_after_restart)
    # An older file is converted at every start until the conversion is saved.
    if [[ $before == "$after" && $name != conversion ]]; then
        echo "The $name changed nothing" >&2
        exit 1
    fi

    local outcomes=
    for ((kill = 0; kill < kills; ++kill)); do
        local delay
        delay=$(printf '0.%03d' $((RANDOM % spread)))
        put_storage "$state"
        if [[ $starts == yes ]]; then
            run_game
            sleep "$delay"
        else
            start_game
            "${name}_prepare"
            (sleep "$delay" && kill -KILL "$game") &
            "${name}_change"
            wait $! 2>/dev/null || true
        fi
        stop_game
        # A conversion finds the same record either way; whether it had been saved tells the two apart.
        local found saved=no
        [[ ! -e $storage/SaldrinDataStatus ]] || saved=yes
        found=$(record_after_restart)
        if [[ $found == "$before" && ($name != conversion || $saved == no) ]]; then
            outcomes+=" before"
        elif [[ $found == "$after" ]]; then
            outcomes+=" after"
        else
            echo "A kill ${delay}s into the $name left neither state:" >&2
            for expected in "$before" "$after"; do
                diff <(tr , '\n' <<<"$expected") <(tr , '\n' <<<"$found") >&2 || true
            done
            exit 1
        fi
    done
    echo "$name:$outcomes"
}

# The states that the changes start from: a fresh record, one in which nine levels after the first are
# solved, points earned at the offer that were never reported, and only an older progress file.
start_game
stop_game
keep_storage fresh
nine_solved=$(printf '\x7f\xc0%017d' 0 | tr 0 '\0' | base64)
sed -i "s|\"completionStatus\":\"[^\"]*\"|\"completionStatus\":\"$nine_solved\"|" "$storage/SaldrinDataStatus"
keep_storage nine_solved

put_storage fresh
echo '{"unreportedPoints":10}' >"$storage/DeviceServices.json"
keep_storage owed_points

rm -rf "$storage"
mkdir -p "$storage"
echo '<stats version="2" hints="42"><packs><level1><FRANCE><isComplete>true</isComplete></FRANCE></level1>
<level2><SOUTHAFRICA><isClueOneEnabled>true</isClueOneEnabled></SOUTHAFRICA></level2></packs></stats>' \
    >"$storage/GameStats.xml"
keep_storage older_file

check_change solve nine_solved no 40
check_change clue fresh no 40
check_change reset nine_solved no 30
check_change offer owed_points no 60
check_change conversion older_file yes 120
