#!/usr/bin/env bash
# A newcomer's walk in a real window of a given size (under its own Xvfb of that size): the
# lobby with the first daily reward claimed, its settings closed with Escape, the world map, the first world's level slider, level 5
# won by a ramp drawn with the mouse and the arrow key held, the win dialog with the offer of
# the next world, home to the slider, back through the map to the lobby and Quit (answered with Enter). The
# player arrives having won levels 1-4 with two stars each (their progress is played headless
# with the shipped solutions, then its stars lowered), so the offer still counts towards its
# threshold. Every screen is kept as a screenshot and checked by a colour only it shows.
# Exit 0 on success, 1 on failure, 77 when the tools are missing.
# Usage: tools/newcomer-walk.sh [path/to/linehaul] [output-directory] [WIDTHxHEIGHT]
set -u

BIN=${1:-build/app/linehaul}
OUT=${2:-${TMPDIR:-/tmp}/linehaul-newcomer-walk}
SIZE=${3:-1280x720}
ROOT=$(cd "$(dirname "$0")/.." && pwd)

. "$(dirname "$0")/xvfb-window.sh"
lh_prepare "$BIN" "$OUT" newcomer
command -v jq >/dev/null 2>&1 || skip "jq is not installed"
. "$(dirname "$0")/canvas-window.sh"

# The progress a player brings: levels 1-4 of the first world won, two stars each (level 4
# carries a gift, which would take the offer's place).
for level in 1 2 3 4; do
    "$BIN" play --world simple --level "$level" --input "$ROOT/tests/solutions/level0$level.json" \
        --seconds 30 --data-dir "$DATA" --log-level warning --report "$DATA/report.json" ||
        fail "level $level's solution did not play"
    [ "$(jq -r .won "$DATA/report.json")" = true ] || fail "level $level's solution did not win"
done
"$BIN" save export "$DATA/progress.json" --data-dir "$DATA" --log-level warning >/dev/null ||
    fail "save export failed"
jq '.SolvedLevels.SolvedLevels |= map(.Stars = 2) | .GoldStars._defaultValue = 8' \
    "$DATA/progress.json" >"$DATA/fewer-stars.json" || fail "jq could not lower the stars"
"$BIN" save import "$DATA/fewer-stars.json" --data-dir "$DATA" --log-level warning >/dev/null ||
    fail "save import failed"

lh_start_display 160 "$SIZE"
lh_start_app "$BIN" --log-level warning --data-dir "$DATA" --window "$SIZE"
lh_find_window
eval "$(xdotool getwindowgeometry --shell "$WID")"
[ "${WIDTH}x${HEIGHT}" = "$SIZE" ] || fail "the window is ${WIDTH}x${HEIGHT}, not $SIZE"
sleep 1.5

key() {
    xdotool windowfocus "$WID" 2>/dev/null
    xdotool key --window "$WID" "$1"
    sleep 0.9
}

click 1210 275 # the consent form of a first start: Accept
sleep 0.9
shot lobby
expect_color lobby 680 630 2E9E5B # the play button
expect_color lobby 240 102 2E9E5B # the first daily reward's Claim button
click 240 102
sleep 2
shot claimed
has_color claimed 240 102 2E9E5B && fail "the daily rewards panel is still open after the claim"
click 1815 975                    # settings
sleep 0.9
shot settings
expect_color settings 700 540 16324A # the dialog's panel
key Escape
shot settings-closed
has_color settings-closed 700 540 16324A && fail "Escape left the settings dialog open"
expect_color settings-closed 680 630 2E9E5B
click 960 430 # worlds
sleep 1
shot worlds
expect_color worlds 450 1050 5BB8E8 # the map's sky
click 360 480                       # the first world's card
sleep 1
shot levels
expect_color levels 450 1050 6CC58F # the first world's colour
click 1530 660                      # level 5, the first one not yet won
sleep 2
shot level5
expect_color level5 450 700 CDEBF7 # the level's sky

# A ramp from the stone on the low ground up into the notch at the plateau's edge, drawn at about
# 10 units a second, then the truck driven left down it.
lh_draw_stroke -5.25 -3.75 1.6 -1.0 45 0.017
shot ramp
xdotool windowfocus "$WID" 2>/dev/null
xdotool keydown Left
sleep 3.6
xdotool keyup Left
for _ in $(seq 20); do
    sleep 0.5
    import -window root "$DATA/probe.png" 2>/dev/null && cp "$DATA/probe.png" "$OUT/win.png" &&
        has_color win 1045 140 2E9E5B && break
done
sleep 4.5 # the stars, the coins and the offer's count
shot win
expect_color win 1045 90 2E9E5B   # the win dialog's Next button
expect_color win 1110 580 FFC83D  # the offer of the next world: its progress bar
click 630 90                      # home
sleep 1.5
shot home
expect_color home 450 1050 6CC58F # the level slider again
click 105 1005                    # back to the world map
sleep 1
shot worlds-again
expect_color worlds-again 450 1050 5BB8E8
click 105 1005 # back to the lobby
sleep 1
click 1710 100 # Quit
sleep 0.9
shot quit
expect_color quit 700 540 16324A # the question's panel
xdotool key --window "$WID" Return
for _ in $(seq 50); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$APP_PID" 2>/dev/null && fail "Enter on the quit question did not quit"
wait "$APP_PID"
code=$?
APP_PID=""
[ "$code" -eq 0 ] || fail "the game exited with $code after Quit"
echo "newcomer walk at $SIZE: every screen as expected (screenshots in $OUT)"
