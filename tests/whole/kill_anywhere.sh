#!/usr/bin/env bash
# Kills the given executable at random moments of changes that save, starts it again each time, and checks
# that it finds either the whole change or none of it. Needs a display. TAVIK_KILL_SEED chooses the moments
# (1 by default), TAVIK_KILLS how many fall in each change (4 by default), and TAVIK_KILL_CHANGES which of
# the changes are checked (all by default), so that several runs can share them out.
set -euo pipefail
source "$(dirname "$0")/window.sh"

RANDOM=${TAVIK_KILL_SEED:-1}
kills=${TAVIK_KILLS:-4}
states=$HOME/states
mkdir -p "$states"

# Ends a run as the player does, from any screen, so that all that it changed is on the disk.
quit_game() {
    for _ in {1..10}; do
        [[ $(last_taken) != "took ExitConfirmDialogBox" ]] || break
        press_key Escape
    done
    await_scene ExitConfirmDialogBox exitConfirmationOkButton
    tap_away exitConfirmationOkButton
    await_end
}

# What a start finds: the status file, and the offer's points that are still owed. Each credit's receipt has
# an id of its own, so only whether the record carries one counts.
record_after_restart() {
    start_game
    quit_game
    sed -E 's/"creditReceipt":"[^"]*"/"creditReceipt":"…"/' "$status_file"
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
    tap_away playButton
    await_scene LevelPacksView row
    tap_away row # The first pack
    await_scene LevelPackView row
    tap_away row # Its first flag, FRANCE
    await_scene Gameplay letterTile sentenceClueOneButton
}

# Each change has what leads up to it, then the one input that makes it, and what its files hold once it
# has landed.
solve_prepare() {
    open_first_level
    tap_tiles 7 13 2 9 11
}
solve_change() { press_at $(centre_of letterTile 3); }

clue_prepare() {
    open_first_level
    tap_away sentenceClueOneButton # Which asks first
    await_scene HintDialogBox hintBoxOKButton
}
clue_change() { press_at $(centre_of hintBoxOKButton); }

reset_prepare() {
    tap_away btnSettings
    await_scene SettingsView
    # A key that the screen ignores comes after the wheel's notches, so once it is handled, so are they.
    handled "the scroll to the end" xdotool mousemove --window "$window" 240 500 click --repeat 10 5 key F12
    await_scene SettingsView resetButton
    tap_away resetButton # Which asks first
    await_scene ResetDialogBox hintBoxResetButton
}
reset_change() { press_at $(centre_of hintBoxResetButton); }

offer_prepare() {
    tap_away getHintsButton
    await_scene IAPView TapjoyBtn
    mark=$(wc -l <"$log")
    xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')" # Off to the offer's page
    await_input deactivate
}
offer_change() { xdotool windowfocus "$window" 2>/dev/null || true; } # Back, which asks for the points earned
offer_landed() { ! grep -q '"unreportedPoints":[1-9]' "$storage/DeviceServices.json"; }

conversion_prepare() { :; }
conversion_change() { :; } # The start itself

# Kills the game so long after it takes the next release or activation, the input of a change. A game that
# takes none is killed at the deadline, and this fails.
kill_after_input() {
    local found=0
    timeout "$deadline" grep -q -m 1 '^input \(release\|activate\)' \
        < <(tail -n "+$((mark + 1))" -f --pid="$game" "$log") || found=$?
    ((found)) || sleep "$1"
    kill -KILL "$game" 2>/dev/null || true
    return "$found"
}

# Runs a change to its end once, then kills it at random moments up to so many milliseconds after the game
# took its input; each start must find the record as it was before the change or as it is after it. A kill
# that lands before the change has saved, or after, counts as such.
check_change() {
    local name=$1 state=$2 starts=$3 spread=$4
    put_storage "$state"
    local before
    before=$(record_after_restart)

    put_storage "$state"
    if [[ $starts == yes ]]; then
        start_game
    else
        start_game
        "${name}_prepare"
        "${name}_change"
        if declare -F "${name}_landed" >/dev/null; then
            await "the $name to land" "${name}_landed"
        fi
    fi
    quit_game
    local after
    after=$(record_after_restart)
    # An older file is converted at every start until the conversion is saved.
    if [[ $before == "$after" && $name != conversion ]]; then
        fail "The $name changed nothing: $after"
    fi

    local outcomes=
    for ((kill = 0; kill < kills; ++kill)); do
        # Drawn here: a command substitution's shell draws from a generator of its own, seeded anew.
        local delay draw=$((RANDOM % (spread * 10)))
        delay=$(printf '0.%04d' "$draw")
        put_storage "$state"
        if [[ $starts == yes ]]; then
            run_game
            sleep "$delay"
            stop_game
        else
            start_game
            "${name}_prepare"
            mark=$(wc -l <"$log")
            kill_after_input "$delay" &
            "${name}_change"
            wait $! || fail "The game never took the input of the $name"
            await_end
        fi
        # A conversion finds the same record either way; whether it had been saved tells the two apart.
        local found saved=no
        [[ ! -e $status_file ]] || saved=yes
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
quit_game
keep_storage fresh
nine_solved=$(printf '\x7f\xc0%017d' 0 | tr 0 '\0' | base64)
sed -i "s|\"completionStatus\":\"[^\"]*\"|\"completionStatus\":\"$nine_solved\"|" "$status_file"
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

# A change left out still draws its moments, so that each is killed at the same ones whichever are checked.
selected=" ${TAVIK_KILL_CHANGES:-solve clue reset offer conversion} "
for change in "solve nine_solved no 10" "clue fresh no 10" "reset nine_solved no 10" "offer owed_points no 20" \
    "conversion older_file yes 120"; do
    read -r name state starts spread <<<"$change"
    if [[ $selected == *" $name "* ]]; then
        check_change "$name" "$state" "$starts" "$spread"
    else
        for ((kill = 0; kill < kills; ++kill)); do
            : $((RANDOM % (spread * 10)))
        done
    fi
done
