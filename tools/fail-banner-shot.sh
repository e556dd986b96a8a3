#!/usr/bin/env bash
# Plays level 1 in a real window (under Xvfb when there is no display) and loses it: the truck
# is driven with the right arrow off the level's right edge. Screenshots: the level, the
# try-again banner with the restart button glowing, the level again after R, and the banner
# once more in Spanish (the longest texts). Each is checked by colours only it shows. Exit 0 on
# success, 1 on failure, 77 when the tools are missing.
# Usage: tools/fail-banner-shot.sh [path/to/linehaul] [output-directory]
# FAIL_BANNER_ARGS adds arguments to the program's command line.
set -u

BIN=${1:-build/app/linehaul}
OUT=${2:-${TMPDIR:-/tmp}/linehaul-fail-banner}

. "$(dirname "$0")/xvfb-window.sh"
lh_prepare "$BIN" "$OUT" banner
. "$(dirname "$0")/canvas-window.sh"
lh_start_display 161

# Starts the game in a language (answering the consent form when given "first"), plays the
# lobby's level 1 and drives off its right edge.
lose_level() {
    # shellcheck disable=SC2086
    lh_start_app "$BIN" --log-level warning --data-dir "$DATA" --lang "$1" ${FAIL_BANNER_ARGS:-}
    lh_find_window
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    sleep 1.5
    [ "${2:-}" = first ] && lh_accept_consent # the first start asks for consent
    xdotool mousemove --window "$WID" "$(wx 680)" "$(wy 630)" click 1 # play
    sleep 2
    shot "level-$1"
    expect_color "level-$1" 540 955 CDEBF7 # the level's sky where the banner will be
    xdotool windowfocus "$WID" 2>/dev/null
    xdotool keydown Right
    sleep 4
    xdotool keyup Right
    sleep 1
    shot "banner-$1"
    expect_color "banner-$1" 540 955 203B53 # the banner's panel over the sky
    expect_color "banner-$1" 885 135 FFC83D # the restart button, glowing
}

lose_level en first
xdotool key r
sleep 2
shot restarted
expect_color restarted 540 955 CDEBF7 # no banner any more
has_color restarted 885 135 FFC83D && fail "the restart button still glows after the restart"
lh_close_app

lose_level es
lh_close_app
echo "OK: screenshots in $OUT (level-en, banner-en, restarted, level-es, banner-es)"
