#!/usr/bin/env bash
# Opens the drawing scene in a real window (under Xvfb when there is no display), drags the
# mouse across the hanging pillar and, still holding, takes a screenshot: the stroke must be
# routed under the pillar's lower end and the finger marker must show green at the finger.
# Then it releases, waits, and takes a second screenshot: the stroke, now a body, must lie on
# the ground. Exit 0 on success, 1 on failure, 77 when the tools are missing.
# Usage: tools/drawing-shot.sh [path/to/program] [output-prefix]
# DRAWING_SHOT_ARGS adds arguments to the program's command line.
set -u

BIN=${1:-build/app/linehaul}
PREFIX=${2:-${TMPDIR:-/tmp}/linehaul-drawing-shot}
HELD="${PREFIX}-held.png"
RESTED="${PREFIX}-rested.png"

. "$(dirname "$0")/xvfb-window.sh"
lh_prepare "$BIN" "$(dirname "$PREFIX")" drawing
lh_start_display 121
# shellcheck disable=SC2086
lh_start_app "$BIN" --log-level warning --data-dir "$DATA" --scene DrawingScene ${DRAWING_SHOT_ARGS:-}
lh_find_window
sleep 1.5 # the box and the ball settle on the ground
lh_accept_consent # the first start asks for consent over the scene

# The window shows the 1920x1080 frame at 2/3; the camera sees 19.2 x 10.8 world units, so a
# world point (x, y) is at window pixel ((960 + 100 x) * 2/3, (540 - 100 y) * 2/3).
wx() { awk -v x="$1" 'BEGIN { printf "%d", (960 + 100 * x) * 2 / 3 }'; }
wy() { awk -v y="$1" 'BEGIN { printf "%d", (540 - 100 * y) * 2 / 3 }'; }

# Left of the pillar to right of it at y = 1.5, then a few wiggles so the route completes.
xdotool mousemove --window "$WID" "$(wx -3)" "$(wy 1.5)" mousedown 1
sleep 0.1
for i in $(seq 1 30); do
    xdotool mousemove --window "$WID" "$(wx "$(awk -v i="$i" 'BEGIN { print -3 + 0.2 * i }')")" "$(wy 1.5)"
    sleep 0.04
done
for i in $(seq 1 8); do
    y=$([ $((i % 2)) -eq 1 ] && echo 1.9 || echo 1.5)
    xdotool mousemove --window "$WID" "$(wx 3)" "$(wy "$y")"
    sleep 0.06
done
sleep 0.5 # the marker's pop-in and colour animations end
import -window root "$HELD" || fail "import could not grab the screen"
xdotool mouseup 1
sleep 3
import -window root "$RESTED" || fail "import could not grab the screen"
kill -0 "$APP_PID" 2>/dev/null || fail "the program died during the drag"

eval "$(xdotool getwindowgeometry --shell "$WID")"
# Number of pixels in a window rectangle (x y w h) close to an RGB colour.
count() {
    local file=$1 x=$(($2 + X)) y=$(($3 + Y)) w=$4 h=$5 r=$6 g=$7 b=$8
    /usr/bin/convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 txt:- 2>/dev/null |
        awk -v r="$r" -v g="$g" -v b="$b" -F'[(),]' 'NR > 1 {
            dr = $3 - r; dg = $4 - g; db = $5 - b
            if (dr * dr + dg * dg + db * db < 1200) n++ } END { print n + 0 }'
}
COLORS=$(identify -format '%k' "$HELD")
[ "${COLORS:-0}" -gt 50 ] || fail "the screenshot looks blank ($COLORS colours)"

# Line ink (#F28C28) under the pillar's lower end (x 0, y 0 .. -0.5) while held.
UNDER=$(count "$HELD" "$(wx -0.3)" "$(wy 0)" 40 34 242 140 40)
[ "${UNDER:-0}" -gt 20 ] || fail "no routed line under the pillar in $HELD ($UNDER ink pixels)"
# None through the pillar itself at the stroke's height.
THROUGH=$(count "$HELD" "$(wx -0.1)" "$(wy 1.6)" 14 14 242 140 40)
[ "${THROUGH:-0}" -lt 3 ] || fail "the line crosses the pillar in $HELD ($THROUGH ink pixels)"
# The green marker at the finger (3, 1.5).
MARKER=$(count "$HELD" "$(($(wx 3) - 4))" "$(($(wy 1.5) - 4))" 9 9 0 255 0)
[ "${MARKER:-0}" -gt 20 ] || fail "no green marker at the finger in $HELD ($MARKER pixels)"

# After the release the body fell: ink just above the ground (top at y = -3.6), none left at y = 1.5.
GROUND=$(count "$RESTED" "$(wx -3.5)" "$(wy -3.1)" 470 36 242 140 40)
[ "${GROUND:-0}" -gt 100 ] || fail "no line resting on the ground in $RESTED ($GROUND ink pixels)"
AIR=$(count "$RESTED" "$(wx -3)" "$(wy 1.7)" 400 20 242 140 40)
[ "${AIR:-0}" -lt 5 ] || fail "the line is still up in the air in $RESTED ($AIR ink pixels)"

lh_close_app
echo "OK: $HELD $RESTED (under $UNDER, marker $MARKER, ground $GROUND)"
