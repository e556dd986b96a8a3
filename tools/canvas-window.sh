# Shared by the window scripts that click through the game's screens (source it after
# xvfb-window.sh, once the window's position X, Y is known and OUT names the screenshot folder):
# canvas points to window points, clicks, colour checks of screenshots, and level 1 won.

# The window (WIDTH x HEIGHT, 1280x720 unless set) shows the 1920x1080 canvas letterboxed: a
# 1280x720 window at 2/3. Canvas y points up.
wx() {
    awk -v c="$1" -v w="${WIDTH:-1280}" -v h="${HEIGHT:-720}" 'BEGIN {
        if (w * 1080 <= h * 1920) printf "%d", c * w / 1920; else printf "%d", (w - 1920 * h / 1080) / 2 + c * h / 1080 }'
}
wy() {
    awk -v c="$1" -v w="${WIDTH:-1280}" -v h="${HEIGHT:-720}" 'BEGIN {
        if (w * 1080 <= h * 1920) printf "%d", (h - 1080 * w / 1920) / 2 + (1080 - c) * w / 1920; else printf "%d", (1080 - c) * h / 1080 }'
}
# Canvas point of a world point in a level whose camera stands at the origin: 72 canvas pixels
# a unit (the camera shows 15 units of height in 1080).
cx() { awk -v v="$1" 'BEGIN { printf "%d", 960 + 72 * v }'; }
cy() { awk -v v="$1" 'BEGIN { printf "%d", 540 + 72 * v }'; }
click() {
    xdotool mousemove --window "$WID" "$(wx "$1")" "$(wy "$2")" click 1
}
# Keeps a screenshot as $OUT/NAME.png; fails when the program died or the picture is blank.
shot() {
    import -window root "$OUT/$1.png" || fail "import could not grab the screen for $1"
    kill -0 "$APP_PID" 2>/dev/null || fail "the program died before $1"
    local colors
    colors=$(identify -format '%k' "$OUT/$1.png")
    [ "${colors:-0}" -gt 50 ] || fail "$1 looks blank ($colors colours)"
}
# True when the screenshot $OUT/NAME.png has the colour (hex RRGGBB, within a small distance)
# at a canvas point.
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

# A straight stroke from world point (X0, Y0) to (X1, Y1) drawn with the mouse in STEPS moves
# (default 30), PAUSE seconds apart (default 0.04), so that every point arrives in its own frame.
lh_draw_stroke() {
    local x0=$1 y0=$2 x1=$3 y1=$4 steps=${5:-30} pause=${6:-0.04} i x y
    xdotool mousemove --window "$WID" "$(wx "$(cx "$x0")")" "$(wy "$(cy "$y0")")" mousedown 1
    sleep 0.1
    for i in $(seq 1 "$steps"); do
        x=$(awk -v a="$x0" -v b="$x1" -v i="$i" -v n="$steps" 'BEGIN { print a + (b - a) * i / n }')
        y=$(awk -v a="$y0" -v b="$y1" -v i="$i" -v n="$steps" 'BEGIN { print a + (b - a) * i / n }')
        xdotool mousemove --window "$WID" "$(wx "$(cx "$x")")" "$(wy "$(cy "$y")")"
        sleep "$pause"
    done
    sleep 0.1
    xdotool mouseup 1
    sleep 0.5
}

# Level 1's bridge across the gap, from world (-2.23, -4.125) to (2.23, -4.125).
lh_draw_level1_bridge() {
    lh_draw_stroke -2.23 -4.125 2.23 -4.125
}

# The truck drives over the bridge while the left arrow is held (level 1's move towards the
# target); the win dialog follows the cargo's countdown in the target, and a truck that stopped
# short gets a short push now and then. The last probe is kept as $OUT/NAME.png; the caller
# checks it.
lh_drive_to_win() {
    xdotool windowfocus "$WID" 2>/dev/null
    xdotool keydown Left
    sleep 3.4
    xdotool keyup Left
    local i
    for i in $(seq 30); do
        sleep 0.5
        import -window root "$DATA/probe.png" 2>/dev/null && cp "$DATA/probe.png" "$OUT/$1.png" &&
            has_color "$1" 1045 140 2E9E5B && break
        if [ $((i % 8)) -eq 0 ]; then
            xdotool keydown Left
            sleep 0.2
            xdotool keyup Left
        fi
    done
}
