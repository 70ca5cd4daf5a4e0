#!/usr/bin/env bash
# Uses the real program in a real window, from the splash to a graph to a saved graph. To be run under xvfb-run, with
# the program as its argument.
set -euo pipefail

program=$1
data=$(mktemp -d)
trap 'kill "${running:-}" 2>/dev/null; rm -rf "$data"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

status=0
complaint=$("$program" --size wide 2>&1) || status=$?
[[ $status == 2 && $(wc -l <<<"$complaint") == 1 ]] || fail "A bad option gave status $status and: $complaint"
"$program" --help | grep -q -- --ca-cert || fail "The help does not list the options"

# At this size the whole page shows, 0.4 pixels to the unit.
LC_ALL=C.UTF-8 LANGUAGE='' "$program" --size 400x1170 --data-dir "$data" &
running=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quorbitanix$')

await() {
    for _ in {1..300}; do
        grep -qF "$1" "$data/Android1.json" 2>/dev/null && return
        sleep 0.1
    done
    fail "The settings never came to hold $1"
}

# click X Y [BUTTON], in page units below the top of the window.
click() {
    xdotool mousemove --window "$window" $(($1 * 2 / 5)) $(($2 * 2 / 5)) click "${3:-1}"
    sleep 1
}

await newLanguage
xdotool windowfocus "$window"
sleep 1
click 700 200    # The field: the keypad slides in, and the page up by 159.
xdotool type 'x^2+y^2='
click 860 301    # The key "8".
xdotool key Return
click 540 600 4  # One notch of the wheel over the plot.
click 500 2150   # "Save as XML".

await '<equationBlack>X^2+Y^2=8</equationBlack>'
await '<errorXBlack>0.017'
await '<scale2>57.'
