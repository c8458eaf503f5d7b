#!/usr/bin/env bash
# Runs the whole benchmark program once, in one process, each case as briefly as Google Benchmark
# allows, and checks that it ends with code 0, that every listed case reported a run and that
# none reported an error. It keeps the benchmarks runnable; the figures themselves are not read.
#   whole_run.sh PROGRAM [ARGUMENTS]     (arguments such as a --benchmark_filter go to both runs)
set -u
program="$1"
shift
out=$(mktemp)
trap 'rm -f "$out"' EXIT
listed=$(TZ2_BACKEND=headless "$program" --benchmark_list_tests "$@" | wc -l)
TZ2_BACKEND=headless "$program" --benchmark_min_time=0.001 --benchmark_format=json "$@" >"$out"
code=$?
ran=$(grep -c '"run_type": "iteration"' "$out")
failed=$(grep -c '"error_occurred": true' "$out")
echo "$listed cases listed, $ran ran, $failed with an error, exit code $code"
if [ "$code" -ne 0 ] || [ "$ran" -ne "$listed" ] || [ "$failed" -ne 0 ]; then
  grep -B3 -A1 '"error_occurred": true' "$out" | grep -E '"name"|"error_message"'
  exit 1
fi
