#!/usr/bin/env python3
"""Mutation testing of the rules, the computer player and the game model.

Plants one small fault at a time in a file of rules/, ai/ or model/ (a comparison's boundary
moved by one, an equality turned round, a sum made a difference, two arguments swapped, a bound
swapped for the other, a result turned round, a negation dropped, a constant off by one), builds
the test programs that drive those folders and runs them. A mutant that some test fails on is
killed; one that every test passes is a survivor, and each survivor is either a fault the tests
should catch (write the test) or a change that cannot alter what the game does (list it in
tools/mutation_equivalents.txt with why).

    python3 tools/mutate.py                        # a sample of 120 mutants, seed 1
    python3 tools/mutate.py --sample 0             # every mutant (hours)
    python3 tools/mutate.py --list                 # the mutants, without running them
    python3 tools/mutate.py --only rules/capture.cpp --sample 0
    python3 tools/mutate.py --replay build-mutate/report.json   # the survivors of a run again

It works in its own build folder (build-mutate/, configured from the default preset) on its own
copy of the tracked sources (build-mutate/src/), so the working tree and build/ are never
touched, and a mutant left behind by an interrupted run is undone at the next start. Each test
program runs headless, stops at its first failure, and is given three times its clean run's time
(a mutant that runs longer counts as killed). The report goes to build-mutate/report.txt and
build-mutate/report.json.
"""
import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ("rules", "ai", "model")
TEST_PROGRAMS = ("rules_tests", "model_tests", "ai_tests", "map_tests")
EQUIVALENTS = os.path.join(ROOT, "tools", "mutation_equivalents.txt")

# The operators: (name, pattern over a line with comments and literals blanked, replacement).
# Binary operators are matched with the spaces the code's format puts round them, which keeps
# template brackets, shifts, arrows and unary signs out.
SWAPS = [
    ("boundary", r" < ", " <= "),
    ("boundary", r" <= ", " < "),
    ("boundary", r" > ", " >= "),
    ("boundary", r" >= ", " > "),
    ("equality", r" == ", " != "),
    ("equality", r" != ", " == "),
    ("logic", r" && ", " || "),
    ("logic", r" \|\| ", " && "),
    ("arithmetic", r" \+ ", " - "),
    ("arithmetic", r" - ", " + "),
    ("arithmetic", r" \* ", " / "),
    ("arithmetic", r" / ", " * "),
    ("arithmetic", r" \+= ", " -= "),
    ("arithmetic", r" -= ", " += "),
    ("bound", r"\bstd::min\(", "std::max("),
    ("bound", r"\bstd::max\(", "std::min("),
    ("result", r"\breturn 1;", "return 0;"),
    ("result", r"\breturn 0;", "return 1;"),
    ("result", r"\breturn true;", "return false;"),
    ("result", r"\breturn false;", "return true;"),
    ("negation", r"(?<![\w)\]])!(?=[\w(])", ""),
]
# A call of two plain arguments, swapped: F(a, b) -> F(b, a).
ARGUMENTS = re.compile(r"\b([A-Za-z_]\w*)\(([A-Za-z_][\w.]*(?:\(\))?), ([A-Za-z_][\w.]*(?:\(\))?)\)")
# A decimal constant after a comparison or in a sum, off by one.
CONSTANT = re.compile(r"(?:(?<=[<>] )|(?<=[<>=!]= )|(?<=[+\-*/] ))(\d+)(?![\w.'])")
KEYWORDS = {"if", "while", "for", "switch", "return", "sizeof", "static_cast", "reinterpret_cast",
            "const_cast", "alignof", "decltype"}


def blank_literals(lines):
    """The lines with comments, string and character literals blanked to spaces (positions kept),
    and preprocessor lines left out entirely."""
    out = []
    in_block = False
    for line in lines:
        if not in_block and line.lstrip().startswith("#"):
            out.append(" " * len(line))
            continue
        chars = list(line)
        i = 0
        n = len(chars)
        while i < n:
            if in_block:
                end = line.find("*/", i)
                stop = n if end < 0 else end + 2
                for j in range(i, stop):
                    chars[j] = " "
                in_block = end < 0
                i = stop
                continue
            c = line[i]
            if line.startswith("//", i):
                for j in range(i, n):
                    chars[j] = " "
                break
            if line.startswith("/*", i):
                in_block = True
                continue
            if c in "\"'":
                j = i + 1
                while j < n and line[j] != c:
                    j += 2 if line[j] == "\\" else 1
                for k in range(i, min(j + 1, n)):
                    chars[k] = " "
                i = j + 1
                continue
            i += 1
        out.append("".join(chars))
    return out


def mutants_of(path, text):
    """Every mutant of one file: dicts with the file, the line (1-based), the column, the operator,
    the text replaced and its replacement."""
    lines = text.split("\n")
    code = blank_literals(lines)
    found = []
    for number, (line, plain) in enumerate(zip(lines, code), start=1):
        if "static_assert" in plain or "constexpr" in plain and "[" in plain:
            continue
        for name, pattern, replacement in SWAPS:
            for m in re.finditer(pattern, plain):
                found.append(dict(file=path, line=number, column=m.start(), op=name,
                                  before=line[m.start():m.end()], after=replacement))
        for m in ARGUMENTS.finditer(plain):
            if m.group(1) in KEYWORDS or m.group(2) == m.group(3):
                continue
            found.append(dict(file=path, line=number, column=m.start(2), op="arguments",
                              before=line[m.start(2):m.end(3)],
                              after=m.group(3) + ", " + m.group(2)))
        for m in CONSTANT.finditer(plain):
            value = int(m.group(1))
            found.append(dict(file=path, line=number, column=m.start(), op="constant",
                              before=m.group(1), after=str(value + 1)))
    return found


def apply(text, mutant):
    lines = text.split("\n")
    line = lines[mutant["line"] - 1]
    col = mutant["column"]
    assert line[col:col + len(mutant["before"])] == mutant["before"], mutant
    lines[mutant["line"] - 1] = line[:col] + mutant["after"] + line[col + len(mutant["before"]):]
    return "\n".join(lines)


def key_of(mutant, text):
    """What names a mutant across edits elsewhere in its file: the file, the operator, the change,
    where it stands (N.M: the line is the Nth line of the file with its text, the change the Mth
    alike change on that line, counted from the left) and the line's own text (trimmed). Two alike
    changes on one line, or on two lines of the same text, are two mutants with two answers."""
    lines = text.split("\n")
    line = lines[mutant["line"] - 1]
    trimmed = line.strip()
    nth_line = 1 + sum(1 for other in lines[:mutant["line"] - 1] if other.strip() == trimmed)
    nth_change = 1 + line.count(mutant["before"], 0, mutant["column"])
    return "%s | %s | %s -> %s | %d.%d | %s" % (mutant["file"], mutant["op"], mutant["before"].strip(),
                                                mutant["after"].strip(), nth_line, nth_change, trimmed)


def read_equivalents():
    known = {}
    if not os.path.exists(EQUIVALENTS):
        return known
    with open(EQUIVALENTS, encoding="utf-8") as f:
        for raw in f:
            raw = raw.rstrip("\n")
            if not raw.strip() or raw.lstrip().startswith("#"):
                continue
            key, _, why = raw.partition("  # ")
            known[key.strip()] = why.strip()
    return known


def tracked_sources():
    listed = subprocess.run(["git", "ls-files", "-z"], cwd=ROOT, check=True,
                            capture_output=True).stdout.decode().split("\0")
    return [p for p in listed if p and os.path.isfile(os.path.join(ROOT, p))]


def mirror(work):
    """Copies the tracked sources into the work folder, replacing only what differs, so that the
    build there rebuilds only what changed since the last run."""
    src = os.path.join(work, "src")
    for path in tracked_sources():
        a = os.path.join(ROOT, path)
        b = os.path.join(src, path)
        with open(a, "rb") as f:
            data = f.read()
        if os.path.exists(b):
            with open(b, "rb") as f:
                if f.read() == data:
                    continue
        os.makedirs(os.path.dirname(b), exist_ok=True)
        with open(b, "wb") as f:
            f.write(data)
        shutil.copymode(a, b)
    return src


def build(src, build_dir, targets, jobs, timeout):
    try:
        r = subprocess.run(["cmake", "--build", build_dir, "-j", str(jobs), "--target", *targets],
                           cwd=src, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return False, "the build timed out"
    return r.returncode == 0, r.stdout.decode(errors="replace")[-3000:]


def run_tests(build_dir, limits, shards, tmp_root):
    """Runs every test program at once (a long one in shards side by side), each stopping at its
    first failure. Answers ('killed', why) as soon as one fails or overruns, else
    ('survived', '')."""
    procs = {}
    env = dict(os.environ, TZ2_BACKEND="headless")
    for program in TEST_PROGRAMS:
        for shard in range(shards[program]):
            tmp = tempfile.mkdtemp(prefix=program + ".", dir=tmp_root)
            penv = dict(env, TMPDIR=tmp, HOME=tmp, XDG_CONFIG_HOME=tmp,
                        GTEST_TOTAL_SHARDS=str(shards[program]), GTEST_SHARD_INDEX=str(shard))
            log = open(os.path.join(tmp, "log"), "w+b")
            p = subprocess.Popen([os.path.join(build_dir, "bin", program), "--gtest_fail_fast",
                                  "--gtest_brief=1"], cwd=tmp, env=penv, stdout=log,
                                 stderr=subprocess.STDOUT, start_new_session=True)
            procs[(program, shard)] = (p, log, time.monotonic(), tmp)
    verdict = ("survived", "")
    try:
        while procs:
            for name, (p, log, started, tmp) in list(procs.items()):
                program = name[0]
                code = p.poll()
                if code is None and time.monotonic() - started > limits[program]:
                    verdict = ("killed", "%s ran past %d s" % (program, limits[program]))
                elif code is not None and code != 0:
                    log.seek(0)
                    failed = [l for l in log.read().decode(errors="replace").splitlines()
                              if l.startswith("[  FAILED  ]")]
                    verdict = ("killed", "%s: %s" % (program, failed[0][13:] if failed else
                                                      "exit %d" % code))
                elif code is None:
                    continue
                log.close()
                shutil.rmtree(tmp, ignore_errors=True)
                del procs[name]
                if verdict[0] == "killed":
                    raise StopIteration
            time.sleep(0.05)
    except StopIteration:
        pass
    finally:
        for name, (p, log, started, tmp) in procs.items():
            try:
                os.killpg(p.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            p.wait()
            log.close()
            shutil.rmtree(tmp, ignore_errors=True)
    return verdict


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--sample", type=int, default=120, help="how many mutants (0: all)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--only", action="append", default=[], help="a file or folder to mutate")
    parser.add_argument("--ops", default="", help="operators to use, comma-separated")
    parser.add_argument("--list", action="store_true", help="list the mutants and stop")
    parser.add_argument("--replay", help="run again the survivors of a report.json")
    parser.add_argument("--work", default=os.path.join(ROOT, "build-mutate"))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()

    folders = args.only or list(FOLDERS)
    files = []
    for entry in folders:
        full = os.path.join(ROOT, entry)
        if os.path.isfile(full):
            files.append(entry)
            continue
        for dirpath, _, names in os.walk(full):
            for name in sorted(names):
                if name.endswith(".cpp") and not name.endswith("_probe.cpp"):
                    files.append(os.path.relpath(os.path.join(dirpath, name), ROOT))
    texts = {}
    everything = []
    for path in sorted(files):
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            texts[path] = f.read()
        everything.extend(mutants_of(path, texts[path]))
    if args.ops:
        wanted = set(args.ops.split(","))
        everything = [m for m in everything if m["op"] in wanted]

    if args.replay:
        with open(args.replay, encoding="utf-8") as f:
            old = {r["key"] for r in json.load(f)["mutants"] if r["verdict"] == "survived"}
        chosen = [m for m in everything if key_of(m, texts[m["file"]]) in old]
    elif args.sample and args.sample < len(everything):
        chosen = random.Random(args.seed).sample(everything, args.sample)
        chosen.sort(key=lambda m: (m["file"], m["line"], m["column"]))
    else:
        chosen = everything

    if args.list:
        for m in chosen:
            print("%s:%d  %-10s %s -> %s" % (m["file"], m["line"], m["op"], m["before"].strip(),
                                             m["after"].strip()))
        print("%d mutants of %d in %d files" % (len(chosen), len(everything), len(files)))
        return 0

    os.makedirs(args.work, exist_ok=True)
    src = mirror(args.work)
    build_dir = os.path.join(args.work, "build")
    if not os.path.exists(os.path.join(build_dir, "CMakeCache.txt")):
        # The game is compiled file by file, so that a mutant recompiles one file; no benchmarks
        # or fuzz targets.
        subprocess.run(["cmake", "--preset", "default", "-B", build_dir,
                        "-DTZ2_BENCH=OFF", "-DTZ2_WERROR=OFF"], cwd=src, check=True,
                       stdout=subprocess.DEVNULL)
    print("mutate: building the clean programs in %s" % build_dir, flush=True)
    ok, log = build(src, build_dir, list(TEST_PROGRAMS) + ["sampledata_run"], args.jobs, 7200)
    if not ok:
        print(log)
        print("mutate: the clean build fails")
        return 2
    # Each program's clean time sets its limit, and how many shards it runs in (one a core, a
    # shard of some ten seconds), so that the slowest program does not set every mutant's pace.
    limits, shards = {}, {}
    tmp_root = tempfile.mkdtemp(prefix="tz2-mutate.")
    for program in TEST_PROGRAMS:
        started = time.monotonic()
        verdict = run_tests_one(build_dir, program, tmp_root)
        if verdict != 0:
            print("mutate: %s fails without a mutant" % program)
            return 2
        took = time.monotonic() - started
        shards[program] = max(1, min(args.jobs, int(took // 10) + 1))
        limits[program] = max(30, 3 * took / shards[program] + 10)
    equivalents = read_equivalents()
    results = []
    counts = dict(killed=0, survived=0, equivalent=0, unbuilt=0)
    began = time.monotonic()
    try:
        for index, m in enumerate(chosen, start=1):
            path = os.path.join(src, m["file"])
            key = key_of(m, texts[m["file"]])
            with open(path, "w", encoding="utf-8") as f:
                f.write(apply(texts[m["file"]], m))
            ok, log = build(src, build_dir, list(TEST_PROGRAMS), args.jobs, 1800)
            if not ok:
                verdict, why = "unbuilt", "does not compile"
            else:
                verdict, why = run_tests(build_dir, limits, shards, tmp_root)
                if verdict == "survived" and key in equivalents:
                    verdict, why = "equivalent", equivalents[key]
            with open(path, "w", encoding="utf-8") as f:
                f.write(texts[m["file"]])
            counts[verdict] += 1
            results.append(dict(m, key=key, verdict=verdict, why=why))
            print("mutate: [%d/%d] %-10s %s:%d  %s %s -> %s  %s" % (
                index, len(chosen), verdict, m["file"], m["line"], m["op"], m["before"].strip(),
                m["after"].strip(), why), flush=True)
    finally:
        for path, text in texts.items():
            with open(os.path.join(src, path), "w", encoding="utf-8") as f:
                f.write(text)
        shutil.rmtree(tmp_root, ignore_errors=True)

    judged = counts["killed"] + counts["survived"]
    score = 100.0 * counts["killed"] / judged if judged else 100.0
    summary = ("mutate: %d mutants (seed %d, %d in all): %d killed, %d survived, %d equivalent, "
               "%d did not compile; score %.1f %% in %.0f min" % (
                   len(chosen), args.seed, len(everything), counts["killed"], counts["survived"],
                   counts["equivalent"], counts["unbuilt"], score, (time.monotonic() - began) / 60))
    with open(os.path.join(args.work, "report.json"), "w", encoding="utf-8") as f:
        json.dump(dict(summary=summary, mutants=results), f, ensure_ascii=False, indent=1)
    with open(os.path.join(args.work, "report.txt"), "w", encoding="utf-8") as f:
        for r in results:
            if r["verdict"] == "survived":
                f.write("%s:%d  %s  # survived\n" % (r["file"], r["line"], r["key"]))
        f.write(summary + "\n")
    print()
    for r in results:
        if r["verdict"] == "survived":
            print("survivor: %s:%d  %s" % (r["file"], r["line"], r["key"]))
    print(summary)
    return 1 if counts["survived"] else 0


def run_tests_one(build_dir, program, tmp_root):
    tmp = tempfile.mkdtemp(prefix=program + ".", dir=tmp_root)
    env = dict(os.environ, TZ2_BACKEND="headless", TMPDIR=tmp, HOME=tmp, XDG_CONFIG_HOME=tmp)
    r = subprocess.run([os.path.join(build_dir, "bin", program), "--gtest_brief=1"], cwd=tmp,
                       env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shutil.rmtree(tmp, ignore_errors=True)
    return r.returncode


if __name__ == "__main__":
    sys.exit(main())
