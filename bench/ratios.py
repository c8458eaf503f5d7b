#!/usr/bin/env python3
"""Runs tz2_bench once and prints the table of docs/performance.md: each hot path's time and its
ratio to its physical reference (bench/reference_bench.cpp), or its time alone for a case with an
absolute aim and no reference (the computer player's thinking), then whether the aims hold.

    python3 bench/ratios.py [build/bin/tz2_bench] [--repetitions N] [--min-time SECONDS]

Times are the least CPU time of N repetitions, interleaved so that a change of load on the
machine falls on a case and its reference alike (the least is the run the rest of the machine
disturbed least); each repetition runs for at least the given CPU time. Nothing is read in wall
time, which follows whatever else shares the core. The slowest step of a computer turn is its
least over the repetitions too: the same turn is thought each time, so the least is its own cost.
Exits 1 when an aim does not hold.
"""
import argparse
import json
import os
import subprocess
import sys

# (case, what it is, reference, what the reference is)
CASES = [
    ("BM_IndexedToTrueColour1024x768", "8-bit picture to the true-colour desktop, 1024 × 768",
     "BM_ReferenceMemcpyDesktop1024x768", "memcpy of the 3 MB desktop"),
    ("BM_IndexedCopy1680x1680", "plain 8-bit copy, 1680 × 1680 (a whole map picture)",
     "BM_ReferenceMemcpy1680x1680", "memcpy of 1680 × 1680 bytes"),
    ("BM_IndexedCopyOtherTable1024x768", "8-bit copy between two colour tables, 1024 × 768",
     "BM_ReferenceIndexRemap1024x768", "one table look-up a byte"),
    ("BM_FortyLinesOfText", "40 lines of CP932 text",
     "BM_ReferenceGlyphMasksFortyLines", "the same glyphs from ready masks"),
    ("BM_PresentFrameHeadless", "composing and presenting a 1024 × 768 desktop of five windows (headless)",
     "BM_ReferenceMemcpyDesktop1024x768", "memcpy of the 3 MB desktop"),
    ("BM_BlitKeyedMapPicture", "keyed copy of a whole 1680 × 1680 map picture",
     "BM_ReferenceMemcpy1680x1680", "memcpy of 1680 × 1680 bytes"),
    ("BM_DrawStyledTextLine", "one 26-character line of styled text",
     "BM_ReferenceGlyphMasksOneLine", "the same glyphs from ready masks"),
    ("BM_MoveRangeOpenMap", "movement range, open 40 × 40 map, 63 move points",
     "BM_ReferencePlainHexSearch40x40", "plain search of the 40 × 40 grid"),
    ("BM_MoveRangeCrowdedMap", "movement range, 40 × 40 map with 300 enemies",
     "BM_ReferencePlainHexSearch40x40", "plain search of the 40 × 40 grid"),
    ("BM_RebuildSightOneCountry200Troops", "sight of one country with 200 troops",
     "BM_ReferencePlainSight200Observers", "200 plain searches to the sight range"),
    ("BM_HexDistanceAllPairs", "hex distance, all 2.56 million pairs of a 40 × 40 map",
     "BM_ReferencePlainHexDistanceAllPairs", "the textbook distance of shifted columns"),
    ("BM_ResolveCombatSevenDefendersWithAreaHits", "one attacker against seven defenders with area hits",
     "BM_ReferencePlainAreaExchange", "the same sums on plain arrays"),
    # The screens' aims are a share of the frame a player feels (under 0.5 ms or 2 ms on the
    # machine of docs/performance.md, whose desktop memcpy took 71.4 µs), held as ratios to the
    # same memcpy measured in the run, so that a busy or slower machine keeps the verdict.
    ("BM_SelectionClickAndTakeBack", "a selection click on an own troop and its take-back",
     "BM_ReferenceMemcpyDesktop1024x768", "memcpy of the 3 MB desktop"),
    ("BM_LoadListRedraw", "the load list's redraw with its scan of 500 weapon types",
     "BM_ReferenceMemcpyDesktop1024x768", "memcpy of the 3 MB desktop"),
    ("BM_TroopWindowRedraw", "the troop window redrawn for another troop",
     "BM_ReferenceMemcpyDesktop1024x768", "memcpy of the 3 MB desktop"),
    ("BM_StepMoveAnimation", "one step of a move's animation with its hex repaints",
     "BM_ReferenceMemcpyDesktop1024x768", "memcpy of the 3 MB desktop"),
    # The computer player's thinking (bench/ai_bench.cpp) has absolute aims, no reference; the
    # turns at other sizes are set against the turn at 100 a side, for the growth.
    ("BM_EvaluateSectors200Troops", "the computer's sector evaluation, 200 troops", None, None),
    ("BM_ComputerTurnThinking100Against100",
     "a computer country's whole turn of thinking, 100 troops against 100", None, None),
    ("BM_ComputerTurnThinking25Against25", "the same, 25 troops against 25",
     "BM_ComputerTurnThinking100Against100", "the turn at 100 against 100"),
    ("BM_ComputerTurnThinking50Against50", "the same, 50 troops against 50",
     "BM_ComputerTurnThinking100Against100", "the turn at 100 against 100"),
    ("BM_ComputerTurnThinking200Against200", "the same, 200 troops against 200",
     "BM_ComputerTurnThinking100Against100", "the turn at 100 against 100"),
    ("BM_ComputerTurnThinking400Against400", "the same, 400 troops against 400",
     "BM_ComputerTurnThinking100Against100", "the turn at 100 against 100"),
    ("BM_ComputerTurnThinking600Against600", "the same, 600 troops against 600 (the troop table full)",
     "BM_ComputerTurnThinking100Against100", "the turn at 100 against 100"),
]

# (case, largest ratio to its reference or None, largest time in ns or None)
AIMS = [
    ("BM_MoveRangeOpenMap", 2.0, None),
    ("BM_MoveRangeCrowdedMap", 3.0, None),
    ("BM_BlitKeyedMapPicture", 3.0, None),
    ("BM_ResolveCombatSevenDefendersWithAreaHits", None, 5000.0),
    # 2 ms and 0.5 ms against the reference machine's 71.4 µs memcpy of the desktop.
    ("BM_SelectionClickAndTakeBack", 28.0, None),
    ("BM_LoadListRedraw", 7.0, None),
    ("BM_TroopWindowRedraw", 7.0, None),
    ("BM_StepMoveAnimation", 7.0, None),
    ("BM_ComputerTurnThinking100Against100", None, 100e6),
    # Near-linear in the troops: four times the troops at most six times the turn.
    ("BM_ComputerTurnThinking400Against400", 6.0, None),
    ("BM_ComputerTurnThinking400Against400", None, 300e6),
    # The largest game (the troop table full): six times the troops at most six times the turn,
    # the same bound as at 400, so that a regression at the top end shows.
    ("BM_ComputerTurnThinking600Against600", 6.0, None),
]

# (case, counter, largest value): a counter's least value over the repetitions. The steps are
# held in the thread's CPU time: a step's wall time is whatever else the machine gives its core.
COUNTER_AIMS = [
    ("BM_ComputerTurnThinking100Against100", "slowest_step_cpu_ms", 20.0),
    ("BM_ComputerTurnThinking400Against400", "slowest_step_cpu_ms", 10.0),
    ("BM_ComputerTurnThinking600Against600", "slowest_step_cpu_ms", 10.0),
]

# (case, counter, least value): a counter's least value over the repetitions. The turn at 600 a
# side must really move the side, not a few troops at its edge.
COUNTER_FLOORS = [
    ("BM_ComputerTurnThinking400Against400", "troops_acted", 350),
    ("BM_ComputerTurnThinking600Against600", "troops_acted", 500),
]

UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def shown(ns):
    if ns >= 1e6:
        return f"{ns / 1e6:.2f} ms"
    if ns >= 1e3:
        return f"{ns / 1e3:.1f} µs"
    return f"{ns:.0f} ns"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bench", nargs="?", default="build/bin/tz2_bench")
    parser.add_argument("--repetitions", type=int, default=9)
    parser.add_argument("--min-time", type=float, default=0.2)
    args = parser.parse_args()
    names = sorted({c for c, _, r, _ in CASES} | {r for _, _, r, _ in CASES if r is not None})
    run = subprocess.run(
        [args.bench, "--benchmark_format=json", f"--benchmark_repetitions={args.repetitions}",
         "--benchmark_enable_random_interleaving=true", f"--benchmark_min_time={args.min_time}",
         "--benchmark_filter=^(" + "|".join(names) + ")$"],
        check=True, capture_output=True, encoding="utf-8", errors="replace",
        env=dict(os.environ, TZ2_BACKEND="headless"))
    report = json.loads(run.stdout)
    least = {}
    slowest = {}
    fewest = {}
    for b in report["benchmarks"]:
        if b.get("run_type") == "iteration":
            ns = b["cpu_time"] * UNIT_NS[b["time_unit"]]
            least[b["run_name"]] = min(ns, least.get(b["run_name"], ns))
            for case, counter, _ in COUNTER_AIMS:
                if b["run_name"] == case and counter in b:
                    slowest[(case, counter)] = min(b[counter], slowest.get((case, counter), b[counter]))
            for case, counter, _ in COUNTER_FLOORS:
                if b["run_name"] == case and counter in b:
                    fewest[(case, counter)] = min(b[counter], fewest.get((case, counter), b[counter]))
    missing = [n for n in names if n not in least]
    if missing:
        print("missing from the run: " + ", ".join(missing), file=sys.stderr)
        return 1
    print(f"{report['context'].get('num_cpus')} × {report['context'].get('mhz_per_cpu')} MHz, "
          f"least CPU time of {args.repetitions} interleaved repetitions\n")
    print("| case | time | reference | reference time | ratio |")
    print("|---|---|---|---|---|")
    for case, label, ref, ref_label in CASES:
        if ref is None:
            print(f"| {label} | {shown(least[case])} | — | — | — |")
            continue
        print(f"| {label} | {shown(least[case])} | {ref_label} | {shown(least[ref])} | "
              f"{least[case] / least[ref]:.1f}× |")
    ref_of = {c: r for c, _, r, _ in CASES}
    held = True
    print()
    for case, ratio, ns in AIMS:
        if ratio is not None:
            r = least[case] / least[ref_of[case]]
            ok = r <= ratio
            print(f"{'held' if ok else 'MISSED'}: {case} {r:.2f}× <= {ratio}×")
        else:
            ok = least[case] < ns
            print(f"{'held' if ok else 'MISSED'}: {case} {shown(least[case])} < {shown(ns)}")
        held = held and ok
    for case, counter, limit in COUNTER_AIMS:
        value = slowest.get((case, counter))
        ok = value is not None and value <= limit
        shown_value = "missing" if value is None else f"{value:.1f}"
        print(f"{'held' if ok else 'MISSED'}: {case} {counter} {shown_value} <= {limit}")
        held = held and ok
    for case, counter, floor in COUNTER_FLOORS:
        value = fewest.get((case, counter))
        ok = value is not None and value >= floor
        shown_value = "missing" if value is None else f"{value:.0f}"
        print(f"{'held' if ok else 'MISSED'}: {case} {counter} {shown_value} >= {floor}")
        held = held and ok
    return 0 if held else 1


if __name__ == "__main__":
    sys.exit(main())
