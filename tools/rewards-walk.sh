#!/usr/bin/env bash
# The rewards in a real window (under Xvfb when there is no display): a player with three solved
# levels wins level 6, whose gift is the fortune wheel; the wheel opens in the win dialog and is
# spun, and the second spin is offered behind an ad; back in the lobby, now with four solved
# levels, the seven-day panel slides in and the first day's card is claimed. Each screen is kept
# as a screenshot and checked by a colour only it shows. Exit 0 on success, 1 on failure, 77
# when the tools are missing.
# Usage: tools/rewards-walk.sh [path/to/linehaul] [output-directory]
set -u

BIN=${1:-build/app/linehaul}
OUT=${2:-${TMPDIR:-/tmp}/linehaul-rewards-walk}

. "$(dirname "$0")/xvfb-window.sh"
lh_prepare "$BIN" "$OUT" rewards
. "$(dirname "$0")/canvas-window.sh"
lh_start_display 171

# A player standing on level 6 with levels 1 to 3 solved.
"$BIN" play --world simple --level 1 --seconds 0.1 --data-dir "$DATA" >/dev/null 2>&1 || fail "no first progress"
"$BIN" --data-dir "$DATA" save export "$DATA/progress.json" >/dev/null 2>&1 || fail "save export failed"
python3 - "$DATA/progress.json" <<'PY' || fail "the progress could not be prepared"
import json, sys
p = sys.argv[1]
d = json.load(open(p))
d["CurrentLevel"] = 6
d["SolvedLevels"]["SolvedLevels"] = [{"World": 0, "Level": n, "Stars": 3, "Coins": 130} for n in (1, 2, 3)]
d["OpenedLevels"]["Levels"] = [{"Level": n, "World": 0} for n in range(1, 7)]
json.dump(d, open(p, "w"))
PY
"$BIN" --data-dir "$DATA" save import "$DATA/progress.json" >/dev/null 2>&1 || fail "save import failed"

open_game() {
    lh_start_app "$BIN" --log-level warning --data-dir "$DATA" --lang en
    lh_find_window
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    sleep 1.5
}

# A straight stroke between two world points at the same height.
stroke() {
    lh_draw_stroke "$1" "$3" "$2" "$3"
}

open_game
lh_accept_consent
shot lobby
expect_color lobby 680 630 2E9E5B # the play button
has_color lobby 205 100 2E9E5B && fail "the seven-day panel shows for a player with three solved levels"
click 960 630 # play: level 6
sleep 2
shot level6
expect_color level6 450 700 CDEBF7 # the level's sky
# Level 6: bridges over the right pit and then the left one, then the truck driven left.
stroke 1.85 6.15 -4.05
stroke -5.65 -1.35 -4.05
xdotool windowfocus "$WID" 2>/dev/null
xdotool keydown Left
sleep 3.95
xdotool keyup Left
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
expect_color win 1045 140 2E9E5B # the win dialog's Next button
sleep 2.5 # the strip's effects; the wheel opens a second after the win dialog
shot wheel
expect_color wheel 1440 665 2E9E5B # the spin button, at its edge clear of the label
click 1537 620 # spin
sleep 1
shot spinning
sleep 6
shot spun
expect_color spun 1440 665 FFC83D # the second spin's ad button, at its edge
lh_close_app

open_game
sleep 1.5 # the panel waits a second, then slides in
shot daily
expect_color daily 205 100 2E9E5B # the first card's claim button, at its edge
click 282 99 # claim
sleep 0.6
shot claimed
has_color claimed 205 100 2E9E5B && fail "the first card still offers its claim"
sleep 2
shot lobby-after
lh_close_app
echo "OK: screenshots in $OUT (lobby, level6, win, wheel, spinning, spun, daily, claimed, lobby-after)"
