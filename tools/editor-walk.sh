#!/usr/bin/env bash
# Walks through the level editor in a real window (under Xvfb when there is no display): the
# lobby's developer panel (F12) opens the editor, a box is added from the palette, dragged down
# near the ground and turned with the held rotate button, the level is exported, and the
# exported file is played with `play --level-file`. Screenshots: the editor, the arranged box,
# after the export, and the played level. Exit 0 on success, 1 on failure, 77 when the tools
# are missing.
# Usage: tools/editor-walk.sh [path/to/linehaul] [output-directory]
set -u

BIN=${1:-build/app/linehaul}
OUT=${2:-${TMPDIR:-/tmp}/linehaul-editor-walk}

. "$(dirname "$0")/xvfb-window.sh"
lh_prepare "$BIN" "$OUT" editor
. "$(dirname "$0")/canvas-window.sh"
lh_start_display 181

# A click, and time for the screen to answer it.
click_and_wait() {
    click "$@"
    sleep 0.5
}
# A mouse drag between canvas points, a sample every 20 ms.
drag() {
    local i steps=30
    xdotool mousemove --window "$WID" "$(wx "$1")" "$(wy "$2")"
    sleep 0.2
    xdotool mousedown 1
    for i in $(seq 1 $steps); do
        xdotool mousemove --window "$WID" "$(wx $(($1 + ($3 - $1) * i / steps)))" "$(wy $(($2 + ($4 - $2) * i / steps)))"
        sleep 0.02
    done
    sleep 0.1
    xdotool mouseup 1
    sleep 0.3
}

LEVEL=$DATA/editor-level.json
lh_start_app "$BIN" --log-level warning --data-dir "$DATA" --dev
lh_find_window
eval "$(xdotool getwindowgeometry --shell "$WID")"
sleep 1.5
lh_accept_consent # the first start asks for consent
xdotool key F12
sleep 0.5
click_and_wait 310 155 # the developer panel's level editor button
sleep 1.5
shot editor
expect_color editor 40 870 FFFFFF # the palette's box button
expect_color editor 1640 730 2E9E5B # the export button

click_and_wait 90 870 # add a box: it comes at the middle, selected
drag 960 540 852 360 # down and to the left, near the ground
xdotool mousemove --window "$WID" "$(wx 760)" "$(wy 91)" mousedown 1 # hold rotate
sleep 1.5
xdotool mouseup 1
sleep 0.3
shot arranged
expect_color arranged 852 385 4CD964 # the selected box, tinted (beside its cross)
has_color arranged 960 540 4CD964 && fail "the box is still at the middle"

click_and_wait 1755 730 # export
shot exported
[ -s "$LEVEL" ] || fail "the export wrote no level file at $LEVEL"
grep -q '"Shapes/Box"' "$LEVEL" || fail "the exported level has no box"
lh_close_app

"$BIN" --log-level warning play --world simple --level 1 --level-file "$LEVEL" --seconds 1.2 \
    --data-dir "$DATA/play" --report "$OUT/played.json" --shot "$OUT/played.png@1" ||
    fail "play --level-file could not play the exported level"
[ -s "$OUT/played.png" ] || fail "no picture of the played level"
echo "OK: screenshots in $OUT (editor, arranged, exported, played)"
