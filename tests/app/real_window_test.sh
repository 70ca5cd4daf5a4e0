#!/usr/bin/env bash
# Uses the real program in a real window, from the splash to a graph to a saved graph, and looks at the screen on the
# way. Its argument is the program.
set -euo pipefail

program=$1
if (($# == 1)); then
    data=$(mktemp -d)
    trap 'rm -rf "$data"' EXIT
    # The X server keeps its screen in a file there.
    xvfb-run --auto-servernum --server-args="-screen 0 800x1200x24 -fbdir $data" "$0" "$program" "$data"
    exit
fi
data=$2
trap 'kill "${running:-}" 2>/dev/null' EXIT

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
eval "$(xdotool getwindowgeometry --shell "$window")"

# Positions are in page units below the top of the window.
point_at() {
    xdotool mousemove --window "$window" $(($1 * 2 / 5)) $(($2 * 2 / 5))
}

# click X Y [BUTTON]
click() {
    point_at "$1" "$2"
    xdotool click "${3:-1}"
    sleep 1
}

stored() {
    grep -qsF "$1" "$data/Android1.json"
}

# shows X Y CONDITION: whether the pixel there meets an arithmetic condition on red, green and blue.
shows() {
    local screen=$data/Xvfb_screen0 header red green blue
    # The file is an X window dump: a header, 12 bytes for each colour of a palette, and rows of 4-byte pixels.
    read -ra header < <(od -An -w80 -N80 -tu4 --endian=big "$screen")
    local offset=$((header[0] + 12 * header[19] + (Y + $2 * 2 / 5) * header[12] + (X + $1 * 2 / 5) * 4))
    read -r blue green red < <(od -An -j "$offset" -N3 -tu1 "$screen")
    (($3))
}
ink='red + green + blue < 220'
paper='blue > 200 && red < 100'

await() {
    for _ in {1..300}; do
        "$@" && return
        sleep 0.1
    done
    fail "It never came true that: $*"
}

await stored newLanguage
await shows 738 540 "$paper"
xdotool windowfocus "$window"
sleep 1
click 700 200 # The field: the keypad slides in, and the page up by 159.
xdotool type 'x^2+y^2='
click 860 301 # The key "8".
xdotool key Return
await shows 738 419 "$ink" # The point (2.2, 1.78), between the lines of the grid.

click 540 600 4 # One notch of the wheel over the plot zooms in by 1.152.
await shows 768 395 "$ink"
await shows 738 419 "$paper"

point_at 500 700 # The graph follows a drag, and comes to rest two cells of the grid further right.
xdotool mousedown 1
point_at 570 700
xdotool mouseup 1
await shows 840 395 "$ink"

click 500 2150 # "Save as XML".
await stored '<equationBlack>X^2+Y^2=8</equationBlack>'
await stored '<errorXBlack>0.017'
await stored '<scale2>57.'

# At half the width the page is half as large, and back at its top.
xdotool windowsize "$window" 200 600
await shows 20 830 'red > 240 && blue < 200' # "Clear".
