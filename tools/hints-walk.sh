#!/usr/bin/env bash
# The hint of a legacy level in a real window (under Xvfb when there is no display): level 11
# with 500 coins and the magnifier switched on, the hint button, the ask dialog, paid, the
# recorded strokes shown as white lines over the frozen level, closed, then a stroke drawn with
# the finger marker and the magnifier lens in view. Each screen is kept as a screenshot and
# checked by a colour only it shows. Exit 0 on success, 1 on failure, 77 when the tools are missing.
# Usage: tools/hints-walk.sh [path/to/linehaul] [output-directory]
set -u

BIN=${1:-build/app/linehaul}
OUT=${2:-${TMPDIR:-/tmp}/linehaul-hints-walk}

. "$(dirname "$0")/xvfb-window.sh"
lh_prepare "$BIN" "$OUT" hints
. "$(dirname "$0")/canvas-window.sh"
lh_start_display 161

# A player on level 11 with coins for one hint and the magnifier on.
"$BIN" play --world simple --level 1 --seconds 0.1 --data-dir "$DATA" >/dev/null 2>&1 || fail "no first progress"
"$BIN" --data-dir "$DATA" save export "$DATA/progress.json" >/dev/null 2>&1 || fail "save export failed"
python3 - "$DATA/progress.json" <<'PY' || fail "the progress could not be prepared"
import json, sys
p = sys.argv[1]
d = json.load(open(p))
d["Coins"] = {"_defaultValue": 500}
d["IsMagnifierOn"] = {"_defaultValue": True}
d["CurrentLevel"] = 11
json.dump(d, open(p, "w"))
PY
"$BIN" --data-dir "$DATA" save import "$DATA/progress.json" >/dev/null 2>&1 || fail "save import failed"

lh_start_app "$BIN" --log-level warning --data-dir "$DATA" --scene GameLevelScene
lh_find_window
eval "$(xdotool getwindowgeometry --shell "$WID")"
sleep 1.5
lh_accept_consent
sleep 1
shot level11
expect_color level11 450 700 CDEBF7 # the level's sky
expect_color level11 960 540 CDEBF7 # no finger marker before the first stroke
click 1035 85 # the hint button
sleep 1
shot ask
expect_color ask 690 375 2E9E5B # the ask dialog's yes button
click 800 375
sleep 1.2
shot lines
has_color lines 690 375 2E9E5B && fail "the ask dialog is still open"
# The recorded ramp of level 11 is white, half way along from (3.49, -1.16) to (-5.44, -3.85).
expect_color lines "$(cx -0.98)" "$(cy -2.5)" FFFFFF
click 1260 975 # the hint dialog's close button
sleep 1
shot closed
has_color closed "$(cx -0.98)" "$(cy -2.5)" FFFFFF && fail "the hint lines are still shown"
# A stroke along the hint, held still at its end for the picture.
xdotool mousemove --window "$WID" "$(wx "$(cx 3.49)")" "$(wy "$(cy -1.16)")" mousedown 1
sleep 0.1
for i in $(seq 1 20); do
    x=$(awk -v i="$i" 'BEGIN { print 3.49 - 4.0 * i / 20 }')
    y=$(awk -v i="$i" 'BEGIN { print -1.16 - 1.2 * i / 20 }')
    xdotool mousemove --window "$WID" "$(wx "$(cx "$x")")" "$(wy "$(cy "$y")")"
    sleep 0.04
done
sleep 0.3
shot drawing
expect_color drawing 850 820 CDEBF7 # the lens at the top centre: the sky around the finger
xdotool mouseup 1
sleep 0.5
lh_close_app
echo "OK: screenshots in $OUT (level11, ask, lines, closed, drawing)"
