#!/usr/bin/env bash
# Opens the test drive in a real window (under Xvfb when there is no display), takes a picture of
# the start, holds the right arrow key and, still holding, takes a second one: the truck must have
# left the start, the camera following it, and be on the track (on its first ramp by then).
# Exit 0 on success, 1 on failure, 77 when the tools are missing.
# Usage: tools/testdrive-shot.sh [path/to/program] [output-directory]
set -u

BIN=${1:-build/app/linehaul}
OUT=${2:-${TMPDIR:-/tmp}/linehaul-testdrive-shot}
START="$OUT/start.png"
DRIVING="$OUT/driving.png"

. "$(dirname "$0")/xvfb-window.sh"
lh_prepare "$BIN" "$OUT" testdrive
lh_start_display 201
lh_start_app "$BIN" --log-level warning --data-dir "$DATA" --scene VehicleDriveScene
lh_find_window
sleep 1.5 # the truck settles on the road
lh_accept_consent # the first start asks for consent over the scene
import -window root "$START" || fail "import could not grab the screen"
eval "$(xdotool getwindowgeometry --shell "$WID")"
# Number of pixels in a window rectangle (x y w h) close to an RGB colour.
count() {
    local file=$1 x=$(($2 + X)) y=$(($3 + Y)) w=$4 h=$5 r=$6 g=$7 b=$8
    /usr/bin/convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 txt:- 2>/dev/null |
        awk -v r="$r" -v g="$g" -v b="$b" -F'[(),]' 'NR > 1 {
            dr = $3 - r; dg = $4 - g; db = $5 - b
            if (dr * dr + dg * dg + db * db < 1200) n++ } END { print n + 0 }'
}
COLORS=$(identify -format '%k' "$START")
[ "${COLORS:-0}" -gt 50 ] || fail "the screenshot looks blank ($COLORS colours): $START"
# The base truck's red cabin (#D9483B) in the middle third of the window, at the start and while
# driving: the camera keeps the truck in view.
CABIN=$(count "$START" $((WIDTH / 3)) $((HEIGHT / 4)) $((WIDTH / 3)) $((HEIGHT / 2)) 217 72 59)
[ "${CABIN:-0}" -gt 200 ] || fail "no truck cabin in the middle of $START ($CABIN pixels)"
# The two yellow bumps left of the start are in the left half of the picture at the start and
# left behind, out of it, after about three seconds of driving right (up to eight on a busy machine).
bumps() { count "$1" 0 0 $((WIDTH / 2)) "$HEIGHT" 242 178 51; }
AT_START=$(bumps "$START")
[ "${AT_START:-0}" -gt 300 ] || fail "no bumps left of the start in $START ($AT_START pixels)"
xdotool keydown --window "$WID" Right
sleep 2
for _ in $(seq 6); do
    sleep 1
    import -window root "$DRIVING" || fail "import could not grab the screen"
    DRIVEN=$(bumps "$DRIVING")
    [ "${DRIVEN:-0}" -lt 20 ] && break
done
xdotool keyup --window "$WID" Right
kill -0 "$APP_PID" 2>/dev/null || fail "the program died during the drive"
[ "${DRIVEN:-0}" -lt 20 ] || fail "the view did not follow the truck ($DRIVEN bump pixels left)"
COLORS=$(identify -format '%k' "$DRIVING")
[ "${COLORS:-0}" -gt 50 ] || fail "the screenshot looks blank ($COLORS colours): $DRIVING"
CABIN=$(count "$DRIVING" $((WIDTH / 3)) $((HEIGHT / 4)) $((WIDTH / 3)) $((HEIGHT / 2)) 217 72 59)
[ "${CABIN:-0}" -gt 200 ] || fail "no truck cabin in the middle of $DRIVING ($CABIN pixels)"

lh_close_app
echo "OK: $START $DRIVING (cabin $CABIN, bumps $AT_START -> $DRIVEN)"
