#!/usr/bin/env bash
# The ads of a first start in a real window (under Xvfb when there is no display), screenshots
# kept: the consent form, accepted; the privacy options form from the settings, accepted again;
# the lobby with the developer panel (the program runs with
# --dev) set to show interstitials every 10 s of game time; level 1 played and won over a drawn
# bridge; the win dialog's double-coins button; the house ad during its countdown and after it;
# the win dialog with the coins doubled; Home, which shows the interstitial first (its period
# has passed) and then the level slider. Afterwards the run's records are checked: the coins
# saved are the level's coins twice, and the event log holds the rewarded and interstitial ad
# events with their placements and the ad units handed over. Exit 0 on success, 1 on failure,
# 77 when the tools are missing.
# Usage: tools/ads-walk.sh [path/to/linehaul] [output-directory]
# ADS_WALK_ARGS adds arguments to the program's command line.
set -u

BIN=${1:-build/app/linehaul}
OUT=${2:-${TMPDIR:-/tmp}/linehaul-ads-walk}

. "$(dirname "$0")/xvfb-window.sh"
. "$(dirname "$0")/canvas-window.sh"
command -v sqlite3 >/dev/null 2>&1 || skip "sqlite3 is not installed"
lh_prepare "$BIN" "$OUT" ads
lh_start_display 181

# Number of pixels that differ between two screenshots inside a canvas rectangle (x, y of its
# lower left corner, width, height).
differ() {
    local crop="$(wx "$5")x$(($(wy "$4") - $(wy $(($4 + $6)))))+$(($(wx "$3") + X))+$(($(wy $(($4 + $6))) + Y))"
    /usr/bin/convert "$OUT/$1.png" -crop "$crop" +repage "$DATA/a.png"
    /usr/bin/convert "$OUT/$2.png" -crop "$crop" +repage "$DATA/b.png"
    compare -metric AE "$DATA/a.png" "$DATA/b.png" null: 2>&1 | cut -d' ' -f1
}
events() {
    sqlite3 "$DATA/events.sqlite" "SELECT $1 FROM events WHERE $2 ORDER BY id;"
}

# shellcheck disable=SC2086
lh_start_app "$BIN" --log-level warning --data-dir "$DATA" --lang en --dev ${ADS_WALK_ARGS:-}
lh_find_window
eval "$(xdotool getwindowgeometry --shell "$WID")"
sleep 1.5
shot consent
expect_color consent 960 540 16324A # the form's panel
expect_color consent 1210 275 2E9E5B # Accept
lh_accept_consent
shot lobby
expect_color lobby 680 630 2E9E5B # the play button, no form over it
click 1815 975 # settings
sleep 0.9
click 960 180 # privacy options
sleep 0.8
shot privacy-options
expect_color privacy-options 960 540 16324A # the form's panel
expect_color privacy-options 1210 275 2E9E5B # Accept
lh_accept_consent
click 1315 915 # close the settings
sleep 0.9
xdotool key F12
sleep 0.3
click 310 240 # Ads every 10 s
sleep 0.3
shot debug-panel
expect_color debug-panel 100 240 FFFFFF # the panel's new button
xdotool key F12
sleep 0.3
click 680 630 # play: level 1 of the first world
sleep 2
shot level1
expect_color level1 450 700 CDEBF7 # the level's sky
lh_draw_level1_bridge
lh_drive_to_win win
sleep 4.5 # the stars and the coins count up
shot win
expect_color win 1045 90 2E9E5B # the win dialog's Next button
expect_color win 1290 425 FFC83D # the double-coins button
click 1220 425 # double coins
sleep 2
shot house-ad
expect_color house-ad 60 995 FFC83D # the ad's tag
expect_color house-ad 1805 894 FFC83D # the countdown's ring
sleep 4
shot house-ad-done
has_color house-ad-done 1805 894 FFC83D && fail "the countdown still runs after 6 s"
click 1805 965 # close
sleep 2.5 # the doubled coins count up
shot win-doubled
expect_color win-doubled 1045 90 2E9E5B # back in the win dialog
has_color win-doubled 1290 425 FFC83D && fail "the double-coins button is still there after paying"
DIFF=$(differ win win-doubled 640 380 360 90)
[ "${DIFF%.*}" -gt 200 ] 2>/dev/null || fail "the coins counter did not change ($DIFF pixels differ)"
click 630 90 # home: the interstitial first
sleep 1.5
shot interstitial
expect_color interstitial 60 995 FFC83D # the ad's tag
sleep 2.5
click 1805 965 # close
sleep 1.5
shot levels
expect_color levels 450 1050 6CC58F # the level slider of the first world
lh_close_app

# The records of the run.
LEVEL=$(events "CAST(value AS INTEGER)" "kind = 'resource' AND name = 'Source:coins:Level:simple'")
ADS=$(events "CAST(value AS INTEGER)" "kind = 'resource' AND name = 'Source:coins:Ads:WinX2Coins'")
[ -n "$LEVEL" ] && [ "$LEVEL" -gt 0 ] || fail "no coins recorded for the won level"
[ "$ADS" = "$LEVEL" ] || fail "double coins paid '$ADS', not the level's $LEVEL"
COINS=$("$BIN" save print --data-dir "$DATA" | jq '.Coins._defaultValue')
[ "$COINS" = $((2 * LEVEL)) ] || fail "the save holds $COINS coins, not twice the level's $LEVEL"
ADEVENTS=$(events "name" "kind = 'ad'" | tr '\n' ' ')
for e in Show:RewardedVideo:house:WinX2Coins RewardReceived:RewardedVideo:house:WinX2Coins \
    Show:Interstitial:house:LevelHome; do
    case " $ADEVENTS" in *" $e "*) ;; *) fail "no ad event $e (got: $ADEVENTS)" ;; esac
done
UNITS=$(events "DISTINCT name" "kind = 'impression'" | tr '\n' ' ')
# A debug build hands over the test units, a release build the game's own.
case "$UNITS" in *house-*-rewarded*house-*-interstitial* | *house-*-interstitial*house-*-rewarded*) ;;
*) fail "the ad units were not handed over (got: $UNITS)" ;; esac
echo "OK: coins $LEVEL doubled to $COINS; screenshots in $OUT (consent, lobby, privacy-options, debug-panel,"
echo "    level1, win,"
echo "    house-ad, house-ad-done, win-doubled, interstitial, levels)"
