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
lh_prepare "$BIN" "$OUT" walk
. "$(dirname "$0")/canvas-window.sh"
lh_start_display 141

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
click 1315 905 # close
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
lh_draw_level1_bridge
shot bridge
expect_color bridge 450 700 CDEBF7
lh_drive_to_win win
sleep 4.5 # the five stars and the coins count up
shot win
expect_color win 1045 90 2E9E5B # the win dialog's Next button
has_color win 1700 700 CDEBF7 && fail "win still shows the level's sky: no win dialog"
click 1200 90 # next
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
