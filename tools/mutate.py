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
    python3 tools/mutate.py --sample 200 --seed 20261218 --only ai
    python3 tools/mutate.py --sample 0             # every mutant (hours)
    python3 tools/mutate.py --list                 # the mutants, without running them
    python3 tools/mutate.py --only rules/capture.cpp --sample 0
    python3 tools/mutate.py --replay build-mutate/report.json   # the survivors of a run again
    python3 tools/mutate.py --replay build-mutate/report.json --sanitize   # ... and under ASan

A seed's sample is drawn by a stable key: every mutant is ranked by a hash of the seed and its
key (file, operator, change, place and the line's text), and the sample is the lowest ranks, so
adding or removing a mutant elsewhere leaves the rest of the sample as it was (an added mutant
that ranks within the sample takes the place of the last one).

It works in its own build folder (build-mutate/build, configured from the default preset) on its
own copy of the tracked sources (build-mutate/src/), so the working tree and build/ are never
touched, and a mutant left behind by an interrupted run is undone at the next start. For each
mutant ninja recompiles the one file and relinks only the test programs that link its object.
The tests run in three stages, each stopping at the first failure: the test files that mirror
the mutated file (by name, tests/<folder>/<stem>_test.cpp, or by including its header), then
the rest of their programs, then the other programs. Each test program runs headless and is
given three times its clean run's time (a mutant that runs longer counts as killed). With
--sanitize a survivor is built again in a sanitizer build (build-mutate/build-asan: ASan and
UBSan) and its tests run there, which catches a write out of bounds the plain build passes.
The report goes to build-mutate/report.txt and build-mutate/report.json, with the score by
folder and by file.
"""
import argparse
import functools
import hashlib
import json
import os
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


@functools.lru_cache(maxsize=None)
def text_lines(text):
    return text.split("\n")


@functools.lru_cache(maxsize=None)
def _trimmed_lines(text):
    return [line.strip() for line in text_lines(text)]


def key_of(mutant, text):
    """What names a mutant across edits elsewhere in its file: the file, the operator, the change,
    where it stands (N.M: the line is the Nth line of the file with its text, the change the Mth
    alike change on that line, counted from the left) and the line's own text (trimmed). Two alike
    changes on one line, or on two lines of the same text, are two mutants with two answers."""
    lines = _trimmed_lines(text)
    line = text_lines(text)[mutant["line"] - 1]
    trimmed = line.strip()
    nth_line = 1 + lines[:mutant["line"] - 1].count(trimmed)
    nth_change = 1 + line.count(mutant["before"], 0, mutant["column"])
    return "%s | %s | %s -> %s | %d.%d | %s" % (mutant["file"], mutant["op"], mutant["before"].strip(),
                                                mutant["after"].strip(), nth_line, nth_change, trimmed)


def rank(seed, key):
    """Where a mutant stands in a seed's draw: a hash of the seed and the mutant's key alone, so
    that no other mutant moves it."""
    return hashlib.sha256(("%d\0%s" % (seed, key)).encode("utf-8")).hexdigest()


def draw(mutants, keys, seed, size):
    """The sample of a seed: the size mutants of lowest rank (all when size is 0 or more than
    there are), in the order of their files and lines."""
    if size and size < len(mutants):
        ranked = sorted(range(len(mutants)), key=lambda i: rank(seed, keys[i]))
        chosen = [mutants[i] for i in ranked[:size]]
    else:
        chosen = list(mutants)
    return sorted(chosen, key=lambda m: (m["file"], m["line"], m["column"], m["after"]))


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


# --- Which tests to run, in which order -----------------------------------------------------

TEST_MACRO = re.compile(r"^\s*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)",
                        re.M)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def program_of(test_file):
    """The test program a file of tests/ is built into: tests/rules/x_test.cpp -> rules_tests."""
    parts = test_file.split("/")
    return parts[1] + "_tests" if len(parts) == 3 and parts[0] == "tests" else None


def test_patterns(text):
    """GoogleTest filter patterns naming every test a test file defines."""
    patterns = []
    for macro, suite, name in TEST_MACRO.findall(text):
        if macro == "TEST_P":
            patterns.append("*/%s.%s/*" % (suite, name))
        elif macro.startswith("TYPED_TEST"):
            patterns.append("%s/*.%s" % (suite, name))
        else:
            patterns.append("%s.%s" % (suite, name))
    return patterns


def mirror_tests(path, root, test_files):
    """The test files of a game file's own behaviour: those named after it
    (tests/<folder>/<stem>_test.cpp, <stem>_*_test.cpp) and those that include its header; if
    there are none, those of tests/<folder>/ that include a header of the folder the file itself
    includes."""
    folder, name = path.split("/", 1)
    stem = os.path.splitext(name)[0]
    header = "%s/%s.h" % (folder, stem)
    found = []
    for test in test_files:
        base = os.path.basename(test)
        if test.startswith("tests/%s/" % folder) and (base == stem + "_test.cpp" or (
                base.startswith(stem + "_") and base.endswith("_test.cpp"))):
            found.append(test)
        elif header in test_files[test]["includes"]:
            found.append(test)
    if not found:
        with open(os.path.join(root, path), encoding="utf-8") as f:
            own = {h for h in INCLUDE.findall(f.read())
                   if h.startswith(folder + "/") and not h.endswith("_probe.h")}
        found = [t for t in test_files if t.startswith("tests/%s/" % folder)
                 and own & test_files[t]["includes"]]
    return sorted(found)


def read_test_files(root, programs):
    """Every test file of the given programs: its includes and its tests' filter patterns."""
    files = {}
    for program in programs:
        folder = os.path.join(root, "tests", program[:-len("_tests")])
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            if name.endswith(".cpp"):
                rel = "tests/%s/%s" % (os.path.basename(folder), name)
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    text = f.read()
                files[rel] = dict(includes=set(INCLUDE.findall(text)), patterns=test_patterns(text))
    return files


def strong_symbols(path):
    """The external symbols a file defines for itself (text, data, read-only data, bss): what
    names an object inside a program it is linked into."""
    r = subprocess.run(["nm", "--defined-only", "--extern-only", path], capture_output=True)
    found = set()
    for line in r.stdout.decode(errors="replace").splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] in "TDRB":
            found.add(parts[2])
    return found


def objects_of(build_dir, src):
    """The object file of each game source, from the build's compile database."""
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
        database = json.load(f)
    objects = {}
    for entry in database:
        source = os.path.relpath(os.path.join(entry["directory"], entry["file"]), src)
        output = entry.get("output")
        if output is None:
            match = re.search(r"\s-o\s+(\S+)", entry.get("command", ""))
            output = match.group(1) if match else None
        if output and not source.startswith(".."):
            objects[source] = os.path.join(entry["directory"], output)
    return objects


class Plan:
    """For each mutated file: the programs that link its object (only those are relinked and
    run) and its tests in the order they run: its mirror tests, the rest of their programs, the
    other programs."""

    def __init__(self, root, src, build_dir, programs):
        self.programs = programs
        self.test_files = read_test_files(root, programs)
        self.objects = objects_of(build_dir, src)
        self.program_symbols = {p: strong_symbols(os.path.join(build_dir, "bin", p))
                                for p in programs}
        self.root = root
        self.cache = {}

    def of(self, path):
        if path in self.cache:
            return self.cache[path]
        obj = self.objects.get(path)
        symbols = strong_symbols(obj) if obj and os.path.exists(obj) else set()
        if symbols:
            linking = [p for p in self.programs if symbols & self.program_symbols[p]]
        else:
            linking = list(self.programs)  # nothing to tell by: run them all
        mirrors = [t for t in mirror_tests(path, self.root, self.test_files)
                   if program_of(t) in linking and self.test_files[t]["patterns"]]
        first = {}
        for t in mirrors:
            first.setdefault(program_of(t), []).extend(self.test_files[t]["patterns"])
        stages = []
        if first:
            stages.append(("mirror", [(p, ":".join(pats), False) for p, pats in first.items()]))
            stages.append(("program", [(p, "*-" + ":".join(pats), True) for p, pats in first.items()]))
        rest = [p for p in linking if p not in first]
        if rest:
            stages.append(("others", [(p, "*", True) for p in rest]))
        plan = dict(programs=linking, mirrors=mirrors, stages=stages)
        self.cache[path] = plan
        return plan


# --- Building and running --------------------------------------------------------------------

def build(src, build_dir, targets, jobs, timeout):
    try:
        r = subprocess.run(["cmake", "--build", build_dir, "-j", str(jobs), "--target", *targets],
                           cwd=src, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return False, "the build timed out"
    return r.returncode == 0, r.stdout.decode(errors="replace")[-3000:]


def test_env(tmp, extra=None):
    env = dict(os.environ, TZ2_BACKEND="headless", TMPDIR=tmp, HOME=tmp, XDG_CONFIG_HOME=tmp)
    env.update(extra or {})
    return env


SANITIZER_ENV = {"ASAN_OPTIONS": "detect_leaks=0:abort_on_error=0:halt_on_error=1",
                 "UBSAN_OPTIONS": "halt_on_error=1:print_stacktrace=1"}


def run_stage(build_dir, runs, limits, shards, tmp_root, extra_env):
    """Runs a stage's programs at once (a long one in shards side by side), each with its filter
    and stopping at its first failure. Answers ('killed', why) as soon as one fails or overruns,
    else ('survived', '')."""
    procs = {}
    for program, gtest_filter, sharded in runs:
        count = shards[program] if sharded else 1
        for shard in range(count):
            tmp = tempfile.mkdtemp(prefix=program + ".", dir=tmp_root)
            env = test_env(tmp, extra_env)
            env.update(GTEST_TOTAL_SHARDS=str(count), GTEST_SHARD_INDEX=str(shard))
            log = open(os.path.join(tmp, "log"), "w+b")
            p = subprocess.Popen([os.path.join(build_dir, "bin", program), "--gtest_fail_fast",
                                  "--gtest_brief=1", "--gtest_filter=" + gtest_filter],
                                 cwd=tmp, env=env, stdout=log, stderr=subprocess.STDOUT,
                                 start_new_session=True)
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
                    output = log.read().decode(errors="replace").splitlines()
                    failed = [l for l in output if l.startswith("[  FAILED  ]")]
                    sanitizer = [l for l in output if "runtime error:" in l or
                                 l.startswith("SUMMARY: ") and "Sanitizer" in l]
                    if sanitizer:
                        what = sanitizer[0].strip()[:200]
                    elif failed:
                        what = failed[0][13:]
                    else:
                        what = "exit %d" % code
                    verdict = ("killed", "%s: %s" % (program, what))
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


def run_plan(build_dir, plan, limits, shards, tmp_root, extra_env=None):
    """Runs a mutant's stages in order, stopping at the first kill. Answers the verdict, why and
    the stage that killed it."""
    for stage, runs in plan["stages"]:
        verdict, why = run_stage(build_dir, runs, limits, shards, tmp_root, extra_env)
        if verdict == "killed":
            return verdict, why, stage
    return "survived", "", ""


class Build:
    """A build folder of the work copy: configured once, kept, rebuilt by ninja as mutants
    change one file; its programs' clean times set their limits and shards."""

    def __init__(self, src, build_dir, preset, programs, jobs, extra_env=None):
        self.src, self.dir, self.programs, self.jobs = src, build_dir, programs, jobs
        self.extra_env = extra_env
        if not os.path.exists(os.path.join(build_dir, "CMakeCache.txt")):
            # The game is compiled file by file, so that a mutant recompiles one file; no
            # benchmarks or fuzz targets.
            subprocess.run(["cmake", "--preset", preset, "-B", build_dir, "-DTZ2_BENCH=OFF",
                            "-DTZ2_WERROR=OFF"], cwd=src, check=True, stdout=subprocess.DEVNULL)

    def clean(self, tmp_root):
        print("mutate: building the clean programs in %s" % self.dir, flush=True)
        ok, log = build(self.src, self.dir, list(self.programs) + ["sampledata_run"], self.jobs, 7200)
        if not ok:
            print(log)
            print("mutate: the clean build fails in %s" % self.dir)
            return False
        # Each program's clean time sets its limit, and how many shards it runs in (one a core, a
        # shard of some ten seconds), so that the slowest program does not set every mutant's pace.
        self.limits, self.shards = {}, {}
        for program in self.programs:
            started = time.monotonic()
            tmp = tempfile.mkdtemp(prefix=program + ".", dir=tmp_root)
            r = subprocess.run([os.path.join(self.dir, "bin", program), "--gtest_brief=1"],
                               cwd=tmp, env=test_env(tmp, self.extra_env),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            shutil.rmtree(tmp, ignore_errors=True)
            if r.returncode != 0:
                print("mutate: %s fails without a mutant in %s" % (program, self.dir))
                return False
            took = time.monotonic() - started
            self.shards[program] = max(1, min(self.jobs, int(took // 10) + 1))
            self.limits[program] = max(30, 3 * took / self.shards[program] + 10)
        return True

    def judge(self, plan, tmp_root):
        if not plan["programs"]:
            return "survived", "no test program links it", ""
        ok, _ = build(self.src, self.dir, plan["programs"], self.jobs, 1800)
        if not ok:
            return "unbuilt", "does not compile", ""
        return run_plan(self.dir, plan, self.limits, self.shards, tmp_root, self.extra_env)


# --- The report ----------------------------------------------------------------------------------

def scores(results, by):
    """Counts and score of each group of mutants (by folder or file): the score is the killed
    share of those killed or survived (equivalents and mutants that do not compile apart)."""
    table = {}
    for r in results:
        group = by(r)
        row = table.setdefault(group, dict(killed=0, survived=0, equivalent=0, unbuilt=0))
        row[r["verdict"]] += 1
    for row in table.values():
        judged = row["killed"] + row["survived"]
        row["score"] = round(100.0 * row["killed"] / judged, 1) if judged else None
    return table


def score_lines(title, table):
    lines = ["%-34s %6s %8s %10s %7s %7s" % (title, "killed", "survived", "equivalent",
                                               "unbuilt", "score")]
    for group in sorted(table):
        row = table[group]
        lines.append("%-34s %6d %8d %10d %7d %7s" % (
            group, row["killed"], row["survived"], row["equivalent"], row["unbuilt"],
            "-" if row["score"] is None else "%.1f %%" % row["score"]))
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--sample", type=int, default=120, help="how many mutants (0: all)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--only", action="append", default=[], help="a file or folder to mutate")
    parser.add_argument("--ops", default="", help="operators to use, comma-separated")
    parser.add_argument("--programs", default=",".join(TEST_PROGRAMS),
                        help="the test programs to run, comma-separated")
    parser.add_argument("--list", action="store_true", help="list the mutants and stop")
    parser.add_argument("--replay", help="run again the survivors of a report.json")
    parser.add_argument("--sanitize", action="store_true",
                        help="build each survivor again with ASan and UBSan and run its tests there")
    parser.add_argument("--work", default=os.path.join(ROOT, "build-mutate"))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()
    programs = [p for p in args.programs.split(",") if p]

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
    keys = [key_of(m, texts[m["file"]]) for m in everything]

    if args.replay:
        with open(args.replay, encoding="utf-8") as f:
            old = {r["key"] for r in json.load(f)["mutants"] if r["verdict"] == "survived"}
        chosen = [m for m, k in zip(everything, keys) if k in old]
    else:
        chosen = draw(everything, keys, args.seed, args.sample)

    if args.list:
        for m in chosen:
            print("%s:%d  %-10s %s -> %s" % (m["file"], m["line"], m["op"], m["before"].strip(),
                                             m["after"].strip()))
        print("%d mutants of %d in %d files" % (len(chosen), len(everything), len(files)))
        return 0

    os.makedirs(args.work, exist_ok=True)
    src = mirror(args.work)
    tmp_root = tempfile.mkdtemp(prefix="tz2-mutate.")
    plain = Build(src, os.path.join(args.work, "build"), "default", programs, args.jobs)
    if not plain.clean(tmp_root):
        return 2
    sanitized = None
    if args.sanitize:
        sanitized = Build(src, os.path.join(args.work, "build-asan"), "asan", programs, args.jobs,
                          SANITIZER_ENV)
        if not sanitized.clean(tmp_root):
            return 2
    plan = Plan(ROOT, src, plain.dir, programs)
    equivalents = read_equivalents()
    results = []
    began = time.monotonic()
    try:
        for index, m in enumerate(chosen, start=1):
            started = time.monotonic()
            path = os.path.join(src, m["file"])
            key = key_of(m, texts[m["file"]])
            with open(path, "w", encoding="utf-8") as f:
                f.write(apply(texts[m["file"]], m))
            steps = plan.of(m["file"])
            verdict, why, stage = plain.judge(steps, tmp_root)
            if verdict == "survived" and sanitized is not None:
                verdict, why, stage = sanitized.judge(steps, tmp_root)
                if verdict == "unbuilt":
                    verdict, why, stage = "survived", "", ""
                elif verdict == "killed":
                    stage = "sanitizer " + stage
            if verdict == "survived" and key in equivalents:
                verdict, why = "equivalent", equivalents[key]
            with open(path, "w", encoding="utf-8") as f:
                f.write(texts[m["file"]])
            took = time.monotonic() - started
            results.append(dict(m, key=key, verdict=verdict, why=why, stage=stage,
                                seconds=round(took, 1)))
            print("mutate: [%d/%d] %-10s %s:%d  %s %s -> %s  %s%s  (%.0f s)" % (
                index, len(chosen), verdict, m["file"], m["line"], m["op"], m["before"].strip(),
                m["after"].strip(), "[%s] " % stage if stage else "", why, took), flush=True)
    finally:
        for path, text in texts.items():
            with open(os.path.join(src, path), "w", encoding="utf-8") as f:
                f.write(text)
        shutil.rmtree(tmp_root, ignore_errors=True)

    elapsed = time.monotonic() - began
    by_folder = scores(results, lambda r: r["file"].split("/")[0] + "/")
    by_file = scores(results, lambda r: r["file"])
    whole = scores(results, lambda r: "all")
    counts = whole.get("all", dict(killed=0, survived=0, equivalent=0, unbuilt=0, score=None))
    summary = ("mutate: %d mutants (seed %d, %d in all): %d killed, %d survived, %d equivalent, "
               "%d did not compile; score %.1f %% in %.1f min (%.0f s a mutant)%s" % (
                   len(chosen), args.seed, len(everything), counts["killed"], counts["survived"],
                   counts["equivalent"], counts["unbuilt"],
                   100.0 if counts["score"] is None else counts["score"], elapsed / 60,
                   elapsed / len(chosen) if chosen else 0,
                   ", survivors replayed under the sanitizers" if sanitized else ""))
    table = score_lines("folder", by_folder) + [""] + score_lines("file", by_file)
    with open(os.path.join(args.work, "report.json"), "w", encoding="utf-8") as f:
        json.dump(dict(summary=summary, seed=args.seed, seconds=round(elapsed), folders=by_folder,
                       files=by_file, mutants=results), f, ensure_ascii=False, indent=1)
    with open(os.path.join(args.work, "report.txt"), "w", encoding="utf-8") as f:
        for r in results:
            if r["verdict"] == "survived":
                f.write("%s:%d  %s  # survived\n" % (r["file"], r["line"], r["key"]))
        f.write("\n" + "\n".join(table) + "\n\n" + summary + "\n")
    print()
    for r in results:
        if r["verdict"] == "survived":
            print("survivor: %s:%d  %s" % (r["file"], r["line"], r["key"]))
    print("\n".join([""] + table + [""]))
    print(summary)
    return 1 if counts["survived"] else 0


if __name__ == "__main__":
    sys.exit(main())
