#!/usr/bin/env bash
# Start-up to the first picture in the real window, under an X server of its own (Xvfb,
# 1024 x 768 x 24). hyperfine runs, in the same run, the game (tz2 on a copy of its program folder,
# with SDL's dummy audio driver as the walks have it) and the reference: a bare SDL window with
# one present (bench/startup/bare_sdl_window.cpp), in rounds of eight runs of each. A preloaded
# library (bench/startup/first_present_exit.cpp) ends each at its first SDL_RenderPresent, so a run's
# time is the start-up to the first picture. Prints the medians, the ratio and each one's peak
# memory (VmHWM) at that moment; exits 1 when the game takes more than 1.5 times the reference.
#   bench/startup.sh [BUILD_FOLDER [RUNS [OTHER_TZ2]]]
# BUILD_FOLDER is build/ and RUNS 40 unless given; OTHER_TZ2, a tz2 built elsewhere (beside its
# own sample set), joins the same run for a comparison. Pin it as the rest of the machine allows,
# e.g. `taskset -c 6 bash bench/startup.sh` on a core that four busy loops share (the aim holds
# on a busy machine too); hyperfine is Debian's package of that name.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-40}
other=${3:-}
bin="$build/bin"
xprobe_program="${TZ2_XPROBE:-$bin/xprobe}"
for f in "$bin/tz2" "$bin/bare_sdl_window" "$bin/first_present_exit.so" "$xprobe_program"; do
  [ -e "$f" ] || { echo "missing $f: build the default preset first"; exit 1; }
done
command -v hyperfine >/dev/null || { echo "hyperfine is not installed (apt-get install hyperfine)"; exit 1; }
work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill $xvfb 2>/dev/null && wait $xvfb 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
source "$here/../tests/e2e/program_folder.sh"
mkdir -p "$work/game" "$work/other"
copy_program_folder "$bin/tz2" "$work/game"
names=(game bare)
commands=("env LD_PRELOAD=$bin/first_present_exit.so $work/game/tz2" "env LD_PRELOAD=$bin/first_present_exit.so $bin/bare_sdl_window")
if [ -n "$other" ]; then
  copy_program_folder "$other" "$work/other"
  names+=(other)
  commands+=("env LD_PRELOAD=$bin/first_present_exit.so $work/other/$(basename "$other")")
fi
start_x_server 1024x768
export DISPLAY="$display" SDL_AUDIODRIVER=dummy

# Each must reach its first present (the library then tells its peak memory), not end before it.
declare -A peak
for i in "${!names[@]}"; do
  said=$(FIRST_PRESENT_MEMORY=1 ${commands[$i]} 2>&1)
  peak[${names[$i]}]=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' <<<"$said")
  [ -n "${peak[${names[$i]}]}" ] || { echo "${names[$i]} ended before its first present: $said"; exit 1; }
done

name_options=()
for n in "${names[@]}"; do name_options+=(-n "$n"); done
# hyperfine runs one command's runs all before the next one's: on a busy machine whose load
# shifts, one of them would meet more of it than the other. The runs are taken in rounds of
# eight, the commands in turn, so that a shift of the load falls on both alike.
rounds=$(((runs + 7) / 8))
for ((round = 0; round < rounds; round++)); do
  per_round=$(((runs - round * 8) < 8 ? runs - round * 8 : 8))
  warmup=$((round == 0 ? 3 : 1))
  hyperfine -N --style basic --warmup "$warmup" --runs "$per_round" --export-json "$work/times_$round.json" \
    "${name_options[@]}" "${commands[@]}" >"$work/hyperfine.txt" || { cat "$work/hyperfine.txt"; exit 1; }
done

python3 - "$work" "${peak[game]}" "${peak[bare]}" "${peak[other]:-0}" <<'PY'
import glob, json, statistics, sys
runs = {}
for f in sorted(glob.glob(sys.argv[1] + "/times_*.json")):
    for r in json.load(open(f))["results"]:
        runs.setdefault(r["command"], {"times": []})["times"] += r["times"]
peaks = {"game": int(sys.argv[2]), "bare": int(sys.argv[3]), "other": int(sys.argv[4])}
labels = {"game": "the game (tz2)", "bare": "bare SDL window, one present", "other": "the other tz2"}
median = {}
print("| program | median | fastest | peak memory at the first present |")
print("|---|---|---|---|")
for name in ("game", "bare", "other"):
    if name not in runs:
        continue
    times = runs[name]["times"]
    median[name] = statistics.median(times)
    print(f"| {labels[name]} | {median[name] * 1e3:.0f} ms | {min(times) * 1e3:.0f} ms | {peaks[name] / 1024:.1f} MB |")
ratio = median["game"] / median["bare"]
line = f"\nthe game's first present: {ratio:.2f} times the bare window's"
if "other" in median:
    line += f" (the other tz2: {median['other'] / median['bare']:.2f} times)"
print(line + f"; aim at most 1.5: {'holds' if ratio <= 1.5 else 'DOES NOT HOLD'}")
sys.exit(0 if ratio <= 1.5 else 1)
PY
