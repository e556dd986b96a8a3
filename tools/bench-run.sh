#!/usr/bin/env bash
# Runs every benchmark once (five repetitions each) on a private Xvfb display, so the windowed
# pairs open real GL windows, then prints each pair against its goal in bench/goals.txt. The
# repetitions of all benchmarks run interleaved in a random order, so a slow spell of the
# machine falls on both sides of a pair alike rather than on one of them.
#   tools/bench-run.sh BUILD_DIR [extra benchmark flags]
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: tools/bench-run.sh BUILD_DIR [flags]}
shift
# shellcheck source=tools/xvfb-window.sh
. "$here/xvfb-window.sh"
lh_start_display 140 1280x720
out=$(mktemp "${TMPDIR:-/tmp}/linehaul-bench-XXXXXX.json") || fail "no temporary file"
trap 'lh_cleanup; rm -f "$out"' EXIT
"$build/bench/linehaul_bench" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$out" --benchmark_out_format=json "$@" || fail "the benchmarks did not finish"
echo
"$here/bench-report" "$out" "$here/../bench/goals.txt"
