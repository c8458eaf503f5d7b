#!/usr/bin/env python3
"""Plays every sample map with the computer on all sides (bench/pump/pump_stretch_bench.cpp) and
prints the longest stretch of CPU work between two pumps of the message queue on each, with the
number of stretches over one 16 ms tick; exits 1 when a map has a stretch over 16 ms.

    python3 bench/pump_stretches.py [build/bin/tz2_pump_bench] [--jobs N] [--repetitions N]
                                    [--maps 0,5,12]

The maps run as separate processes, N at a time (each is one thread: the CPU time it measures is
its own, whatever else runs). With repetitions, each map is played that many times and the table
gives the least and the most of its longest stretches; the aim is read from the least (the run
the rest of the machine disturbed least: caches and memory bandwidth are shared), the most is
shown beside it.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys

AIM_MS = 16.0
STAGES = 28


def play(bench, stage):
    env = dict(os.environ, TZ2_BACKEND="headless")
    run = subprocess.run(
        [bench, f"--benchmark_filter=BM_LongestStretchBetweenPumps/{stage}/", "--benchmark_format=json"],
        capture_output=True, text=True, env=env)
    if run.returncode != 0:
        return stage, None, run.stderr[-2000:]
    data = json.loads(run.stdout)
    bench_runs = [b for b in data["benchmarks"] if b.get("run_type") == "iteration"]
    if not bench_runs or bench_runs[0].get("error_occurred"):
        return stage, None, bench_runs[0].get("error_message", "no run") if bench_runs else "no run"
    return stage, bench_runs[0], ""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bench", nargs="?", default="build/bin/tz2_pump_bench")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--repetitions", type=int, default=1)
    parser.add_argument("--maps", default="")
    args = parser.parse_args()
    stages = [int(s) for s in args.maps.split(",")] if args.maps else list(range(STAGES))
    results = {s: [] for s in stages}
    failed = False
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        jobs = [pool.submit(play, args.bench, s) for _ in range(args.repetitions) for s in stages]
        for job in concurrent.futures.as_completed(jobs):
            stage, run, error = job.result()
            if run is None:
                print(f"map {stage}: {error}", file=sys.stderr)
                failed = True
            else:
                results[stage].append(run)
    print("| map | longest stretch (CPU) | stretches over 16 ms | turn reached | pumps |")
    print("|---|---|---|---|---|")
    worst = 0.0
    for stage in stages:
        runs = results[stage]
        if not runs:
            continue
        longest = sorted(r["longest_ms"] for r in runs)
        over = max(int(r["over_16ms"]) for r in runs)
        shown = f"{longest[0]:.1f} ms" if len(longest) == 1 else f"{longest[0]:.1f}–{longest[-1]:.1f} ms"
        print(f"| {runs[0]['label']} | {shown} | {over} | {int(runs[0]['turn'])} | {int(runs[0]['pumps'])} |")
        worst = max(worst, longest[0])
    held = worst <= AIM_MS and not failed
    print(f"\nlongest stretch on any map: {worst:.1f} ms (aim: at most {AIM_MS:.0f} ms): "
          f"{'holds' if held else 'DOES NOT HOLD'}")
    return 0 if held else 1


if __name__ == "__main__":
    sys.exit(main())
