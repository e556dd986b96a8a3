#!/usr/bin/env bash
# Walks through the garage in a real window (under Xvfb when there is no display) and keeps a
# screenshot of every step: the lobby (with 10000 coins from the developer panel), the garage
# from the lobby's Garage button, the wheels tab, a second kind of wheel bought through the buy
# dialog, that wheel pulled sideways out of the panel and dropped on the truck's front wheel,
# the blueprint saved with its picture, the parts panel folded away and back, a test drive of the new truck and back, Exit back to the lobby, and the garage again after a
# restart with the picture and the new wheel kept, and Play into level 1 with that truck. Exit 0 on success, 1 on failure, 77 when the tools are missing.
# Usage: tools/garage-walk.sh [path/to/linehaul] [output-directory]
set -u

BIN=${1:-build/app/linehaul}
OUT=${2:-${TMPDIR:-/tmp}/linehaul-garage-walk}

. "$(dirname "$0")/xvfb-window.sh"
lh_prepare "$BIN" "$OUT" garage
. "$(dirname "$0")/canvas-window.sh"
lh_start_display 151

lh_start_app "$BIN" --log-level warning --data-dir "$DATA" --lang en --dev
lh_find_window
eval "$(xdotool getwindowgeometry --shell "$WID")"
sleep 1.5
lh_accept_consent
xdotool key F12
sleep 0.3
click 310 995 # 10000 coins
sleep 0.3
xdotool key F12
sleep 0.3
shot lobby
expect_color lobby 680 630 2E9E5B # the play button
click 1370 430 # garage
sleep 1.5
shot garage
expect_color garage 1300 60 2E9E5B # the play button under the parts panel
click 1341 734 # the wheels tab
sleep 0.5
shot wheels
click 1782 686 # the price button of the second wheel
sleep 0.9
shot buy-dialog
expect_color buy-dialog 960 340 2E9E5B # the dialog's buy button
click 960 340
sleep 0.9
shot bought
# The bought wheel pulled out of the panel sideways, then carried onto the front wheel.
xdotool mousemove --window "$WID" "$(wx 1600)" "$(wy 721)" mousedown 1
for step in $(seq 1 12); do
    sleep 0.016
    xdotool mousemove --window "$WID" "$(wx $((1600 - step * 12)))" "$(wy 721)"
done
sleep 0.1
shot dragging
for step in $(seq 1 40); do
    sleep 0.016
    xdotool mousemove --window "$WID" "$(wx $((1456 - step * 16)))" "$(wy $((721 - step * 7)))"
done
sleep 0.2
xdotool mouseup 1
sleep 0.5
shot mounted
DIFF=$(compare -metric AE "$OUT/bought.png" "$OUT/mounted.png" null: 2>&1 | cut -d' ' -f1)
[ "${DIFF%.*}" -gt 300 ] 2>/dev/null || fail "the truck looks the same after the drop ($DIFF pixels differ)"
click 551 167 # save: the blueprint gets its picture
sleep 0.5
shot saved
DIFF=$(compare -metric AE "$OUT/mounted.png" "$OUT/saved.png" null: 2>&1 | cut -d' ' -f1)
[ "${DIFF%.*}" -gt 200 ] 2>/dev/null || fail "the blueprint shows no picture after saving ($DIFF pixels differ)"
click 1306 1012 # fold the parts panel away
sleep 0.8
shot folded
expect_color folded 1700 700 DDE6EE # the garage's wall where the panel was
click 1306 1012 # and back
sleep 0.8
shot unfolded
has_color unfolded 1700 700 DDE6EE && fail "the parts panel did not come back"
click 1125 126 # test drive the new truck
sleep 2
shot testdrive
expect_color testdrive 960 780 CDEBF7 # the test track's sky
has_color testdrive 150 855 DDE6EE && fail "Test drive left the garage on screen"
xdotool windowfocus "$WID" 2>/dev/null
xdotool keydown Right
sleep 1.5
xdotool keyup Right
shot testdrive-driven
DIFF=$(compare -metric AE "$OUT/testdrive.png" "$OUT/testdrive-driven.png" null: 2>&1 | cut -d' ' -f1)
[ "${DIFF%.*}" -gt 2000 ] 2>/dev/null || fail "the truck did not drive on the test track ($DIFF pixels differ)"
click 865 85 # back to the garage
sleep 1.5
shot garage-back
expect_color garage-back 150 855 DDE6EE # the garage's wall
click 120 999 # exit
sleep 1.5
shot lobby-again
expect_color lobby-again 680 630 2E9E5B
lh_close_app

# After a restart the blueprint keeps its picture and the truck its new wheel.
lh_start_app "$BIN" --log-level warning --data-dir "$DATA" --lang en
lh_find_window
eval "$(xdotool getwindowgeometry --shell "$WID")"
sleep 1.5
click 1370 430 # garage
sleep 1.5
shot garage-restarted
DIFF=$(compare -metric AE "$OUT/garage.png" "$OUT/garage-restarted.png" null: 2>&1 | cut -d' ' -f1)
[ "${DIFF%.*}" -gt 300 ] 2>/dev/null || fail "the garage after the restart looks like the first visit ($DIFF pixels differ)"
click 1570 105 # play: level 1 with the new truck
sleep 2
shot level
expect_color level 450 700 CDEBF7 # the level's sky
lh_close_app
echo "OK: garage walk in $OUT"
