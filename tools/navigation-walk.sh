#!/usr/bin/env bash
# Walks through the menus in a real window (under Xvfb when there is no display) and keeps a
# screenshot of every screen: the consent form of the first start (accepted), the lobby, its settings dialog, the world map, the level slider
# of the first world, level 1, its bridge drawn with the mouse, the truck driven with the arrow
# keys to the win dialog, Next to level 2 and the way home from it to the slider; then the lobby
# once more in Russian. Each screen is checked by a colour only it shows; the Russian lobby must differ
# from the English one where the button labels are. Exit 0 on success, 1 on failure, 77 when
# the tools are missing.
# Usage: tools/navigation-walk.sh [path/to/linehaul] [output-directory]
# The program must open the lobby in a 1280x720 window titled "Linehaul" and take --data-dir and
# --lang; NAVIGATION_WALK_ARGS adds arguments to its command line.
set -u

BIN=${1:-build/app/linehaul}
OUT=${2:-${TMPDIR:-/tmp}/linehaul-navigation-walk}

. "$(dirname "$0")/xvfb-window.sh"
lh_require_tools
[ -x "$BIN" ] || fail "no program at $BIN"
mkdir -p "$OUT" || fail "cannot create $OUT"
DATA=$(mktemp -d "${TMPDIR:-/tmp}/linehaul-walk-XXXXXX") || fail "no temporary directory"
trap 'lh_cleanup; rm -rf "$DATA"' EXIT
lh_start_display 141

# The window shows the 1920x1080 canvas at 2/3; canvas y points up.
wx() { echo $(($1 * 2 / 3)); }
wy() { echo $(((1080 - $1) * 2 / 3)); }
# Canvas point of a world point in a level whose camera stands at the origin: 72 canvas pixels
# a unit (the camera shows 15 units of height in 1080).
cx() { awk -v v="$1" 'BEGIN { printf "%d", 960 + 72 * v }'; }
cy() { awk -v v="$1" 'BEGIN { printf "%d", 540 + 72 * v }'; }
click() {
    xdotool mousemove --window "$WID" "$(wx "$1")" "$(wy "$2")" click 1
}
shot() {
    import -window root "$OUT/$1.png" || fail "import could not grab the screen for $1"
    kill -0 "$APP_PID" 2>/dev/null || fail "the program died before $1"
    local colors
    colors=$(identify -format '%k' "$OUT/$1.png")
    [ "${colors:-0}" -gt 50 ] || fail "$1 looks blank ($colors colours)"
}
# True when the screenshot has the colour (hex RRGGBB, within a small distance) at a canvas point.
has_color() {
    local file=$OUT/$1.png x y hex=$4
    x=$(($(wx "$2") + X))
    y=$(($(wy "$3") + Y))
    /usr/bin/convert "$file" -crop "1x1+${x}+${y}" +repage -depth 8 txt:- 2>/dev/null |
        awk -v r=$((16#${hex:0:2})) -v g=$((16#${hex:2:2})) -v b=$((16#${hex:4:2})) -F'[(),]' 'NR == 2 {
            dr = $3 - r; dg = $4 - g; db = $5 - b; exit !(dr * dr + dg * dg + db * db < 300) }'
}
expect_color() {
    has_color "$@" || fail "$1 does not show #$4 at canvas ($2, $3): not the expected screen"
}
open_game() {
    # shellcheck disable=SC2086
    lh_start_app "$BIN" --log-level warning --data-dir "$DATA" --lang "$1" ${NAVIGATION_WALK_ARGS:-}
    lh_find_window
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    sleep 1.5
}

open_game en
shot consent
expect_color consent 1210 275 2E9E5B # the consent form's Accept button
lh_accept_consent
shot lobby-en
expect_color lobby-en 680 630 2E9E5B # the play button
click 1815 975 # settings
sleep 0.9
shot settings
expect_color settings 700 540 16324A # the dialog's panel
click 1365 815 # close
sleep 0.9
click 960 430 # worlds
sleep 1
shot worlds
expect_color worlds 450 1050 5BB8E8 # the map's sky
click 360 480 # the first world's card
sleep 1
shot levels
expect_color levels 450 1050 6CC58F # the first world's colour
click 390 660 # level 1
sleep 2
shot level1
expect_color level1 450 700 CDEBF7 # the level's sky
# Level 1's bridge across the gap, from world (-2.23, -4.125) to (2.23, -4.125), drawn slowly
# in small steps so that every point arrives in its own frame.
xdotool mousemove --window "$WID" "$(wx "$(cx -2.23)")" "$(wy "$(cy -4.125)")" mousedown 1
sleep 0.1
for i in $(seq 1 30); do
    x=$(awk -v i="$i" 'BEGIN { print -2.23 + 4.46 * i / 30 }')
    xdotool mousemove --window "$WID" "$(wx "$(cx "$x")")" "$(wy "$(cy -4.125)")"
    sleep 0.04
done
sleep 0.1
xdotool mouseup 1
sleep 0.5
shot bridge
expect_color bridge 450 700 CDEBF7
# The truck drives over it while the left arrow is held (the level's move towards the target).
xdotool windowfocus "$WID" 2>/dev/null
xdotool keydown Left
sleep 3.7
xdotool keyup Left
# The win dialog follows the cargo's countdown in the target; a truck that stopped short gets a
# short push now and then.
for i in $(seq 30); do
    sleep 0.5
    import -window root "$DATA/probe.png" 2>/dev/null && cp "$DATA/probe.png" "$OUT/win.png" &&
        has_color win 1045 140 2E9E5B && break
    if [ $((i % 8)) -eq 0 ]; then
        xdotool keydown Left
        sleep 0.2
        xdotool keyup Left
    fi
done
sleep 4.5 # the five stars and the coins count up
shot win
expect_color win 1045 140 2E9E5B # the win dialog's Next button
has_color win 450 700 CDEBF7 && fail "win still shows the level's sky: no win dialog"
click 1200 140 # next
sleep 2
shot level2
expect_color level2 450 700 CDEBF7 # the level's sky, no dialog over it
DIFF=$(compare -metric AE "$OUT/level1.png" "$OUT/level2.png" null: 2>&1 | cut -d' ' -f1)
[ "${DIFF%.*}" -gt 2000 ] 2>/dev/null || fail "level 2 looks like level 1 ($DIFF pixels differ)"
click 735 85 # home
sleep 1
shot levels-again
expect_color levels-again 450 1050 6CC58F
lh_close_app

open_game ru
shot lobby-ru
expect_color lobby-ru 680 630 2E9E5B
# The labels of the play button and the row of buttons below it are Russian now.
eval "$(xdotool getwindowgeometry --shell "$WID")"
CROP="$(wx 1280)x$(($(wy 230) - $(wy 715)))+$(($(wx 320) + X))+$(($(wy 715) + Y))"
/usr/bin/convert "$OUT/lobby-en.png" -crop "$CROP" +repage "$DATA/labels-en.png"
/usr/bin/convert "$OUT/lobby-ru.png" -crop "$CROP" +repage "$DATA/labels-ru.png"
DIFF=$(compare -metric AE "$DATA/labels-en.png" "$DATA/labels-ru.png" null: 2>&1 | cut -d' ' -f1)
[ "${DIFF%.*}" -gt 2000 ] 2>/dev/null || fail "the Russian lobby looks like the English one ($DIFF pixels differ)"
lh_close_app
echo "OK: screenshots in $OUT (consent, lobby-en, settings, worlds, levels, level1, bridge, win, level2, levels-again,"
echo "    lobby-ru)"
