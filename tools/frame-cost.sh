#!/usr/bin/env bash
# What a windowed frame of level 1 costs, on a private Xvfb display (GL through Mesa): the
# game runs the level for a short and a long number of frames, and the differences between the
# two runs give the work per frame without start-up and shut-down.
#   tools/frame-cost.sh PROGRAM [SHORT_FRAMES LONG_FRAMES]
# Prints the main thread's CPU time per frame, the whole process's CPU time per frame (every
# thread: the GL rasteriser's, the audio mixer's), and what those make at 60 frames per second:
# the share of one core the main thread needs and the cores the process keeps busy.
set -u
here=$(cd "$(dirname "$0")" && pwd)
program=${1:?usage: tools/frame-cost.sh PROGRAM [SHORT_FRAMES LONG_FRAMES]}
short=${2:-120}
long=${3:-600}
# shellcheck source=tools/xvfb-window.sh
. "$here/xvfb-window.sh"
lh_prepare "$program" "${TMPDIR:-/tmp}" frame-cost
lh_start_display 160 1280x720
ticks=$(getconf CLK_TCK)

# One run of FRAMES frames: prints "wall_seconds main_ticks process_ticks". The counters are
# read from /proc while the program runs (the last reading before it exits).
run() {
    local frames=$1 start end stat main=0 all=0
    start=$(date +%s.%N)
    "$program" --data-dir "$DATA" --scene GameLevelScene --frames "$frames" --no-analytics --log-level error &
    local pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        # Fields 14 and 15 of stat are user and system ticks; the task of the process id is the main thread.
        if stat=$(cat "/proc/$pid/task/$pid/stat" 2>/dev/null); then
            stat=${stat##*) }
            set -- $stat
            main=$((${12} + ${13}))
        fi
        if stat=$(cat "/proc/$pid/stat" 2>/dev/null); then
            stat=${stat##*) }
            set -- $stat
            all=$((${12} + ${13}))
        fi
        sleep 0.02
    done
    wait "$pid" || fail "the game exited with an error after $frames frames"
    end=$(date +%s.%N)
    echo "$(echo "$end - $start" | bc -l) $main $all"
}

# A first run makes the player's save, so the measured runs start alike.
run 1 >/dev/null
read -r wall1 main1 all1 < <(run "$short")
read -r wall2 main2 all2 < <(run "$long")
frames=$((long - short))
awk -v f="$frames" -v t="$ticks" -v w1="$wall1" -v w2="$wall2" -v m1="$main1" -v m2="$main2" \
    -v a1="$all1" -v a2="$all2" 'BEGIN {
    main = (m2 - m1) / t / f; all = (a2 - a1) / t / f; wall = (w2 - w1) / f;
    printf "frames measured: %d (level 1, 1280x720 window)\n", f;
    printf "frame rate reached: %.1f fps\n", 1 / wall;
    printf "main thread: %.2f ms CPU per frame, %.0f%% of one core at 60 fps\n", main * 1000, main * 60 * 100;
    printf "whole process: %.2f ms CPU per frame, %.2f cores at 60 fps\n", all * 1000, all * 60;
}'
