#!/usr/bin/env bash
# Opens the sandbox in a real window (under Xvfb when there is no display), draws a line by
# dragging the mouse, takes a screenshot of the screen and checks it: not blank, and the line's
# ink is where the drag went. Exit 0 on success, 1 on failure, 77 when the tools are missing.
# Usage: tools/sandbox-shot.sh [path/to/linehaul] [screenshot.png]
set -u

BIN=${1:-build/app/linehaul}
OUT=${2:-${TMPDIR:-/tmp}/linehaul-sandbox-shot.png}

. "$(dirname "$0")/xvfb-window.sh"
lh_prepare "$BIN" "$(dirname "$OUT")" sandbox
lh_start_display 99
lh_start_app "$BIN" --log-level warning --data-dir "$DATA" --scene Sandbox
lh_find_window
sleep 1.5 # let the boxes settle a little
lh_accept_consent # the first start asks for consent over the scene

# Drag a wave across the upper part of the window (window-relative points).
xdotool mousemove --window "$WID" 300 250 mousedown 1
for i in $(seq 0 30); do
    x=$((300 + i * 22))
    y=$((250 + (i % 10 < 5 ? i % 5 : 5 - i % 5) * 16))
    xdotool mousemove --window "$WID" "$x" "$y"
    sleep 0.03
done
xdotool mouseup 1
sleep 0.5

import -window root "$OUT" || fail "import could not grab the screen"
kill -0 "$APP_PID" 2>/dev/null || fail "the program died during the drag"

COLORS=$(identify -format '%k' "$OUT")
[ "${COLORS:-0}" -gt 50 ] || fail "the screenshot looks blank ($COLORS colours)"

# The ink of the line under a point of the drag (the window sits at the screen origin under Xvfb).
eval "$(xdotool getwindowgeometry --shell "$WID")"
PX=$(identify -format "%[pixel:p{$((X + 300 + 10 * 22)),$((Y + 250))}]" "$OUT")
case "$PX" in
    *"(30,42,54)"* | *"rgb(30,42,54)"* | "#1E2A36"*) ;;
    *) fail "no line ink on the drag path (pixel is $PX)" ;;
esac

lh_close_app
echo "OK: $OUT ($COLORS colours)"
