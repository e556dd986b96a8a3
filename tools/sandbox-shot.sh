#!/usr/bin/env bash
# Opens the sandbox in a real window (under Xvfb when there is no display), draws a line by
# dragging the mouse, takes a screenshot of the screen and checks it: not blank, and the line's
# ink is where the drag went. Exit 0 on success, 1 on failure, 77 when the tools are missing.
# Usage: tools/sandbox-shot.sh [path/to/linehaul] [screenshot.png]
set -u

BIN=${1:-build/app/linehaul}
OUT=${2:-${TMPDIR:-/tmp}/linehaul-sandbox-shot.png}

skip() {
    echo "SKIP: $1"
    exit 77
}
fail() {
    echo "FAIL: $1"
    exit 1
}

for tool in xdotool import identify; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
[ -x "$BIN" ] || fail "no program at $BIN"

XVFB_PID=""
APP_PID=""
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb >/dev/null 2>&1 || skip "Xvfb is not installed and there is no display"
    # :99 unless another server holds it (or takes it first).
    for NUM in $(seq 99 120); do
        [ -e "/tmp/.X${NUM}-lock" ] && continue
        Xvfb ":${NUM}" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":${NUM}"
        for _ in $(seq 50); do
            kill -0 "$XVFB_PID" 2>/dev/null || break
            xdotool getdisplaygeometry >/dev/null 2>&1 && break 2
            sleep 0.1
        done
        kill "$XVFB_PID" 2>/dev/null
        XVFB_PID=""
    done
    xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start on $DISPLAY"
fi

"$BIN" --log-level warning &
APP_PID=$!

WID=""
for _ in $(seq 100); do
    WID=$(xdotool search --name '^Linehaul$' 2>/dev/null | head -n1)
    [ -n "$WID" ] && break
    kill -0 "$APP_PID" 2>/dev/null || fail "the program exited before its window appeared"
    sleep 0.1
done
[ -n "$WID" ] || fail "no Linehaul window appeared"
xdotool windowfocus "$WID" 2>/dev/null
sleep 1.5 # let the boxes settle a little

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

# A close request (SIGTERM becomes SDL's quit event) must end the program cleanly.
kill -TERM "$APP_PID"
wait "$APP_PID"
CODE=$?
APP_PID=""
[ "$CODE" -eq 0 ] || fail "the program exited with $CODE after the close request"
echo "OK: $OUT ($COLORS colours)"
