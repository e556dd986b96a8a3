#!/usr/bin/env bash
# The two later worlds in a real window (under Xvfb when there is no display): a player with
# underwater and space open goes from the lobby to the world map, wins underwater level 1 over a
# bridge drawn with the mouse and the arrow key held, goes home through the slider to the map,
# opens space, its level slider and level 1, draws the bridge with the mouse, then steers the
# craft over it by dragging the joystick's knob and letting go; the craft brakes, lands and the
# win dialog follows. Each screen is kept as a
# screenshot and checked by a colour only it shows. Exit 0 on success, 1 on failure, 77 when
# the tools are missing.
# Usage: tools/space-walk.sh [path/to/linehaul] [output-directory]
set -u

BIN=${1:-build/app/linehaul}
OUT=${2:-${TMPDIR:-/tmp}/linehaul-space-walk}

. "$(dirname "$0")/xvfb-window.sh"
lh_prepare "$BIN" "$OUT" space
. "$(dirname "$0")/canvas-window.sh"
lh_start_display 171

# A player with the underwater and space worlds open.
"$BIN" play --world simple --level 1 --seconds 0.1 --data-dir "$DATA" >/dev/null 2>&1 || fail "no first progress"
"$BIN" --data-dir "$DATA" save export "$DATA/progress.json" >/dev/null 2>&1 || fail "save export failed"
python3 - "$DATA/progress.json" <<'PY' || fail "the progress could not be prepared"
import json, sys
p = sys.argv[1]
d = json.load(open(p))
for w in d["Worlds"]["Worlds"]:
    if w["World"] in (1, 2):
        w["IsOpen"] = {"_defaultValue": True}
json.dump(d, open(p, "w"))
PY
"$BIN" --data-dir "$DATA" save import "$DATA/progress.json" >/dev/null 2>&1 || fail "save import failed"

lh_start_app "$BIN" --log-level warning --data-dir "$DATA"
lh_find_window
eval "$(xdotool getwindowgeometry --shell "$WID")"
sleep 1.5
lh_accept_consent
shot lobby
expect_color lobby 680 630 2E9E5B # the play button
click 960 430 # worlds
sleep 1
shot worlds
expect_color worlds 450 1050 5BB8E8 # the map's sky
click 960 480 # the underwater card, the second
sleep 1
shot underwater-levels
expect_color underwater-levels 450 1050 2F7FB8 # the underwater world's colour
click 390 660 # level 1
sleep 2
shot underwater1
# A bridge over the pit, its ends in the notches of the two lips, drawn slowly; the line
# settles slowly under water before the truck drives left over it.
lh_draw_stroke -2.15 -4.05 2.15 -4.05 30 0.03
sleep 0.3
shot underwater-bridge
xdotool windowfocus "$WID" 2>/dev/null
xdotool keydown Left
sleep 3.35
xdotool keyup Left
for _ in $(seq 20); do
    sleep 0.5
    import -window root "$DATA/probe.png" 2>/dev/null && cp "$DATA/probe.png" "$OUT/underwater-win.png" &&
        has_color underwater-win 1045 140 2E9E5B && break
done
shot underwater-win
expect_color underwater-win 1045 90 2E9E5B # the win dialog's Next button
click 630 90 # home: the underwater slider
sleep 1.5
click 105 1005 # back to the map
sleep 1
shot worlds-again
expect_color worlds-again 450 1050 5BB8E8
click 1560 480 # the space card, the third
sleep 1
shot levels
expect_color levels 450 1050 2B2D5C # the space world's colour
click 390 660 # level 1
sleep 2
shot level1
expect_color level1 "$(cx -12.5)" "$(cy 1.5)" 0B1033 # the space sky, away from the glow
# The bridge between the pillars, from world (-3.6, -3.2) to (3.6, -3.2), drawn slowly.
lh_draw_stroke -3.6 -3.2 3.6 -3.2
sleep 0.3
shot bridge
# The knob rests 200 canvas pixels from the right edge, 85 up; it is pulled up and right by
# (0.8, 0.6) world units for 1.7 s, then let go.
# The hold is timed from the press, whatever the picture in between takes.
xdotool mousemove --window "$WID" "$(wx 1720)" "$(wy 85)" mousedown 1
pressed=$(date +%s.%N)
sleep 0.05
xdotool mousemove --window "$WID" "$(wx 1778)" "$(wy 128)"
sleep 0.5
shot steering
has_color steering 1720 85 FFFFFF && fail "the knob did not follow the mouse"
left=$(awk -v p="$pressed" -v now="$(date +%s.%N)" 'BEGIN { r = p + 1.7 - now; print (r > 0 ? r : 0) }')
sleep "$left"
xdotool mouseup 1
for _ in $(seq 30); do
    sleep 0.5
    import -window root "$DATA/probe.png" 2>/dev/null && cp "$DATA/probe.png" "$OUT/win.png" &&
        has_color win 1045 140 2E9E5B && break
done
shot win
expect_color win 1045 90 2E9E5B # the win dialog's Next button
lh_close_app
echo "OK: screenshots in $OUT"
