#!/usr/bin/env bash
# Opens the lobby in a 1280x720 window on a 1600x1000 screen (a private Xvfb without a window
# manager), presses F11 and checks at once that the window covers the screen and the frame is
# laid out for it: the 16:9 picture across the whole width with bars above and below, and the
# Settings button where that layout puts it opens the settings. F11 again brings the window
# back. Exit 0 on success, 1 on failure, 77 when the tools are missing.
# Usage: tools/fullscreen-shot.sh [path/to/linehaul] [output-dir]
set -u

BIN=${1:-build/app/linehaul}
OUT=${2:-${TMPDIR:-/tmp}/linehaul-fullscreen}

. "$(dirname "$0")/xvfb-window.sh"
lh_prepare "$BIN" "$OUT" fullscreen
# Always a private screen of a known size.
unset DISPLAY WAYLAND_DISPLAY
lh_start_display 120 1600x1000
lh_start_app "$BIN" --log-level warning --no-analytics --data-dir "$DATA"
lh_find_window
sleep 1.5
lh_accept_consent # the first start asks for consent

# The colour of a screen pixel of a screenshot, as identify prints it.
pixel() { identify -format "%[pixel:p{$2,$3}]" "$1"; }
black() { case "$1" in *"(0,0,0)"* | "black" | "#000000"*) return 0 ;; *) return 1 ;; esac; }

xdotool key --window "$WID" F11
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$WID")"
[ "$WIDTH" = 1600 ] && [ "$HEIGHT" = 1000 ] || fail "after F11 the window is ${WIDTH}x${HEIGHT}, not the screen's 1600x1000"
import -window root "$OUT/fullscreen.png" || fail "import could not grab the screen"
# 1600x900 of picture from y 50 to 950.
black "$(pixel "$OUT/fullscreen.png" 800 20)" || fail "no bar above the picture"
black "$(pixel "$OUT/fullscreen.png" 800 980)" || fail "no bar below the picture"
for x in 5 1595; do
    black "$(pixel "$OUT/fullscreen.png" "$x" 500)" && fail "the picture does not reach x $x (laid out for the old window)"
done

# The Settings button: canvas (1920 - 40 - 65, 1080 - 40 - 65) scaled by 1600/1920, below the bar.
xdotool mousemove --window "$WID" $(((1920 - 105) * 1600 / 1920)) $((50 + 105 * 1600 / 1920)) click 1
sleep 0.8
import -window root "$OUT/settings.png" || fail "import could not grab the screen"
# The dialog's shade darkens the sky at the left edge.
before=$(pixel "$OUT/fullscreen.png" 300 400)
after=$(pixel "$OUT/settings.png" 300 400)
[ "$before" != "$after" ] || fail "a click on Settings in the new layout opened nothing ($after)"

xdotool key --window "$WID" Escape
sleep 0.2
xdotool key --window "$WID" F11
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$WID")"
[ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 720 ] || fail "F11 again left the window ${WIDTH}x${HEIGHT}, not 1280x720"

lh_close_app
echo "OK: $OUT/fullscreen.png"
