#!/usr/bin/env bash
# Usage: real-window.sh PROGRAM DRIVER STEPS, where STEPS is the folder of the journeys' steps. Starts the real game in an X server of its own, accepts the terms and signs in
# as a guest with real mouse clicks, resizing the window on the way. The driver tells where the buttons are.
set -euo pipefail
program=$1
driver=$2
steps=$(cd "$3" && pwd)
folder=$(mktemp -d)
pids=()
cleanup() {
    ((${#pids[@]})) && kill "${pids[@]}" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$folder"
}
trap cleanup EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

# Prints the centre of each named widget, one "x y" line each, in a 1280x720 window.
centres() {
    local script=$folder/where.drive name
    printf '%s\n' "$@" >"$script"
    "$driver" --user-dir "$folder/driver" --size 1280x720 "$script" |
        awk '/ \[[0-9]+,[0-9]+ [0-9]+x[0-9]+\]/ {
            match($0, /\[[0-9]+,[0-9]+ [0-9]+x[0-9]+\]/); split(substr($0, RSTART + 1, RLENGTH - 2), v, /[, x]/)
            n = split($1, path, "/"); print path[n], int(v[1] + v[3] / 2), int(v[2] + v[4] / 2) }'
}

# waits_for FILE TEXT: up to 30 seconds.
waits_for() {
    for _ in $(seq 300); do
        grep -q "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "Gave up waiting for $2 in $(basename "$1"): $(cat "$1" 2>/dev/null)" >&2
    return 1
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.3
}

agree=$(centres 'until popup PopupBoxAgree' dump | grep -E '^(togTrem|togPolicy|btAgree) ')
guest=$(centres "include $steps/accept-terms.drive" 'until visible btAuthGuest' dump | grep '^btAuthGuest ')
if [[ -z $agree || -z $guest ]]; then
    echo "The driver did not show the terms and the sign-in buttons" >&2
    exit 1
fi

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$folder/display" 2>/dev/null &
pids+=($!)
waits_for "$folder/display" '[0-9]'
export DISPLAY=:$(cat "$folder/display")

"$program" --user-dir "$folder/game" --size 1280x720 >"$folder/game.log" 2>&1 &
pids+=($!)
window=$(xdotool search --sync --name '^Bloopland$' | head -1)
# The login scene writes the device id; then its terms popup pops in.
waits_for "$folder/game/preferences.json" deviceIdentifier
sleep 3

while read -r name x y; do
    click "$x" "$y"
done <<<"$agree"
waits_for "$folder/game/preferences.json" '"TOS":1'

# The canvas scales with the window, so the guest button moves with it.
xdotool windowsize --sync "$window" 1600 900
sleep 1
read -r name x y <<<"$guest"
click $((x * 5 / 4)) $((y * 5 / 4))
waits_for "$folder/game/preferences.json" '"authTypeKey":10'
kill -0 "${pids[1]}" || { echo "The game stopped: $(cat "$folder/game.log")" >&2; exit 1; }
echo "The real window reached the sign-in and signed in a guest"
