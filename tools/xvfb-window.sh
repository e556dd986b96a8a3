# Shared by the window scripts in tools/ (source it): skip/fail helpers, a private Xvfb when
# there is no display, starting the program and finding its window.
#   lh_require_tools; lh_start_display FIRST_DISPLAY_NUMBER [WIDTHxHEIGHT]; lh_start_app PROGRAM ARGS...; lh_find_window;
#   lh_accept_consent (a first start)
#   lh_prepare PROGRAM OUTPUT_DIR NAME: the checks, the output directory and a fresh $DATA directory
# After lh_find_window, WID holds the window id and APP_PID the program's process id.

skip() {
    echo "SKIP: $1"
    exit 77
}
fail() {
    echo "FAIL: $1"
    exit 1
}

XVFB_PID=""
APP_PID=""
WID=""
lh_cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
}
trap lh_cleanup EXIT

# Checks the tools and the program, makes the output directory and a fresh data directory in
# $DATA, removed again at exit.
lh_prepare() {
    lh_require_tools
    [ -x "$1" ] || fail "no program at $1"
    mkdir -p "$2" || fail "cannot create $2"
    DATA=$(mktemp -d "${TMPDIR:-/tmp}/linehaul-$3-XXXXXX") || fail "no temporary directory"
    trap 'lh_cleanup; rm -rf "$DATA"' EXIT
}

lh_require_tools() {
    for tool in xdotool import identify; do
        command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
    done
}

# Starts Xvfb on the first free display from $1 on (20 tries) unless a display is set; $2 is
# the screen size (default 1280x720).
lh_start_display() {
    [ -n "${DISPLAY:-}" ] && return 0
    command -v Xvfb >/dev/null 2>&1 || skip "Xvfb is not installed and there is no display"
    local num
    for num in $(seq "$1" $(($1 + 19))); do
        [ -e "/tmp/.X${num}-lock" ] && continue
        Xvfb ":${num}" -screen 0 "${2:-1280x720}x24" -nolisten tcp >/dev/null 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":${num}"
        for _ in $(seq 50); do
            kill -0 "$XVFB_PID" 2>/dev/null || break
            xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        kill "$XVFB_PID" 2>/dev/null
        XVFB_PID=""
    done
    fail "Xvfb did not start"
}

lh_start_app() {
    "$@" &
    APP_PID=$!
}

# Waits for the program's window titled "Linehaul" and gives it the keyboard focus.
lh_find_window() {
    # A window is taken once it answers for its geometry: one made and replaced again while the
    # program starts (its renderer choosing another setup) is looked for anew.
    for _ in $(seq 100); do
        WID=$(xdotool search --name '^Linehaul$' 2>/dev/null | head -n1)
        [ -n "$WID" ] && xdotool getwindowgeometry "$WID" >/dev/null 2>&1 && break
        WID=""
        kill -0 "$APP_PID" 2>/dev/null || fail "the program exited before its window appeared"
        sleep 0.1
    done
    [ -n "$WID" ] || fail "no Linehaul window appeared"
    xdotool windowfocus "$WID" 2>/dev/null
}

# Answers the consent form that a first start shows over its first scene: Accept, at canvas
# (1210, 275) of the 1920x1080 canvas that the 1280x720 window shows at 2/3.
lh_accept_consent() {
    xdotool mousemove --window "$WID" 806 536 click 1
    sleep 0.6
}

# Asks the program to close (SIGTERM becomes SDL's quit event) and expects a clean exit.
lh_close_app() {
    kill -TERM "$APP_PID"
    wait "$APP_PID"
    local code=$?
    APP_PID=""
    [ "$code" -eq 0 ] || fail "the program exited with $code after the close request"
}
