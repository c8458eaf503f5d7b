#!/bin/bash
# Runs the AFL++ engine on one fuzz target of the fuzz preset for a given time.
#   bash fuzz/run.sh TARGET [SECONDS] [JOBS]
# Seeds come from build-fuzz/fuzz/seeds/TARGET (the build makes them); findings go to
# build-fuzz/fuzz/findings/TARGET (crashes/ and hangs/ hold the inputs). JOBS > 1 runs one main
# and JOBS-1 secondary engines on the same findings.
set -euo pipefail
target=${1:?usage: fuzz/run.sh TARGET [SECONDS] [JOBS]}
seconds=${2:-600}
jobs=${3:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TZ2_FUZZ_BUILD:-$root/build-fuzz}
program=$build/bin/fuzz_$target
seeds=$build/fuzz/seeds/$target
findings=$build/fuzz/findings/$target
[ -x "$program" ] || { echo "no $program: cmake --preset fuzz && cmake --build --preset fuzz" >&2; exit 1; }
mkdir -p "$findings/tmp"
# Each target makes its program folder under TMPDIR; the engine may end it without its clean-up.
export TMPDIR=$findings/tmp
export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_AFFINITY=1
export AFL_SKIP_CRASHES=1 TZ2_BACKEND=headless
for ((i = 1; i < jobs; i++)); do
  afl-fuzz -i "$seeds" -o "$findings" -S "s$i" -V "$seconds" -t 5000 -- "$program" > "$findings/s$i.log" 2>&1 &
done
afl-fuzz -i "$seeds" -o "$findings" -M main -V "$seconds" -t 5000 -- "$program" > "$findings/main.log" 2>&1 || true
wait
crashes=$(find "$findings" -path '*crashes/id*' | wc -l)
hangs=$(find "$findings" -path '*hangs/id*' | wc -l)
execs=$(cat "$findings"/*/fuzzer_stats 2>/dev/null | awk '$1 == "execs_done" {s += $3} END {print s + 0}')
echo "fuzz $target: $execs runs in ${seconds}s, $crashes crashes, $hangs hangs (in $findings)"
