#!/usr/bin/env python3
"""The mutation command plants its faults in code only: never in a comment, a string, a
character literal or a preprocessor line; each mutant changes exactly the text it names; a survivor
listed as equivalent is known again after lines above it moved; a seed's sample stays as it was
when a mutant is added or removed elsewhere; a file's own tests run first; the score is given by
folder and by file.

    mutate_test.py tools/mutate.py
"""
import importlib.util
import os
import sys
import tempfile

spec = importlib.util.spec_from_file_location("mutate", sys.argv[1])
mutate = importlib.util.module_from_spec(spec)
spec.loader.exec_module(mutate)

failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)


SOURCE = '''#include <vector>
#define LIMIT(a) ((a) < 3)
// a < b in a comment, return 1; and x == y
/* a block < comment
   that spans && lines */
int Clamp(int a, int b) {
  const char* text = "a < b && c";  // a trailing one: a > b
  char c = '<';
  if (a < b && !Ready(a)) return std::min(a, b);
  std::vector<int> v;
  return Mix(a, b) + 1;
}
'''

mutants = mutate.mutants_of("rules/x.cpp", SOURCE)
lines = SOURCE.split("\n")
for m in mutants:
    expect(m["line"] not in (1, 2, 3, 4, 5), "a mutant in a comment or a directive: %r" % m)
    line = lines[m["line"] - 1]
    expect(line[m["column"]:m["column"] + len(m["before"])] == m["before"], "misplaced: %r" % m)
    if m["line"] in (7, 8):
        expect(m["column"] < line.find('"') if '"' in line else m["column"] < line.find("'"),
               "a mutant inside a literal: %r" % m)

# Every kind the code above holds is found, each where it stands.
table = [
    # (line, operator, before, after)
    (9, "boundary", " < ", " <= "),
    (9, "logic", " && ", " || "),
    (9, "negation", "!", ""),
    (9, "bound", "std::min(", "std::max("),
    (9, "arguments", "a, b", "b, a"),
    (11, "arithmetic", " + ", " - "),
    (11, "constant", "1", "2"),
    (11, "arguments", "a, b", "b, a"),
]
found = {(m["line"], m["op"], m["before"], m["after"]) for m in mutants}
for row in table:
    expect(row in found, "not found: %r" % (row,))
expect(not any(m["line"] == 10 for m in mutants), "a template's brackets were taken for a comparison")

# Applying a mutant changes that text only.
m = next(m for m in mutants if m["op"] == "boundary" and m["line"] == 9)
after = mutate.apply(SOURCE, m).split("\n")
expect(after[8] == "  if (a <= b && !Ready(a)) return std::min(a, b);", "applied: %r" % after[8])
expect(after[:8] + after[9:] == lines[:8] + lines[9:], "other lines changed")

# An equivalent survivor is known by its line's text, not its number.
key = mutate.key_of(m, SOURCE)
moved = "// one more line above\n" + SOURCE
again = next(x for x in mutate.mutants_of("rules/x.cpp", moved)
             if x["op"] == "boundary" and x["line"] == 10)
expect(mutate.key_of(again, moved) == key, "the key follows the line's number")
# Alike changes on one line, and on two lines of the same text, each keep a key of their own.
TWINS = """int F(int a, int b) {
  if (a < 1 || b < 1) return 0;
  if (a < 1 || b < 1) return 0;
  return a;
}
"""
twins = [x for x in mutate.mutants_of("rules/y.cpp", TWINS) if x["op"] == "boundary"]
expect(len(twins) == 4, "the two lines' four comparisons: %r" % twins)
expect(len({mutate.key_of(x, TWINS) for x in twins}) == len(twins),
       "alike changes share a key: %r" % sorted(mutate.key_of(x, TWINS) for x in twins))
with tempfile.TemporaryDirectory() as folder:
    listed = os.path.join(folder, "equivalents.txt")
    with open(listed, "w", encoding="utf-8") as f:
        f.write("# a comment\n\n%s  # the bound is never reached\n" % key)
    mutate.EQUIVALENTS = listed
    expect(mutate.read_equivalents() == {key: "the bound is never reached"}, "equivalents misread")

# A seed's sample is drawn by each mutant's key, not by its place in the list: a mutant added or
# removed elsewhere (another file, lines above) leaves the others' draw as it was.
BASE = """int A(int a, int b) {
  if (a < b && b > 2) return a + b;
  if (a == 3 || b != 4) return std::min(a, b);
  return a * b - 1;
}
"""
OTHER = """int B(int x, int y) { return x < y ? x + 1 : y - 2; }
"""
def sample_of(sources, seed, size):
    pool = []
    for path, text in sources:
        pool.extend(mutate.mutants_of(path, text))
    keys = [mutate.key_of(m, dict(sources)[m["file"]]) for m in pool]
    chosen = mutate.draw(pool, keys, seed, size)
    return [mutate.key_of(m, dict(sources)[m["file"]]) for m in chosen]

before = sample_of([("rules/a.cpp", BASE)], 7, 6)
expect(len(before) == 6 and len(set(before)) == 6, "a sample of six: %r" % before)
expect(sample_of([("rules/a.cpp", BASE)], 7, 6) == before, "the same seed drew another sample")
expect(sample_of([("rules/a.cpp", BASE)], 8, 6) != before, "another seed drew the same sample")
# The whole pool drawn with the other file's mutants added: the first file's mutants keep their
# order of rank, so those of the bigger draw that lie in the first file are a prefix by rank.
pool_a = mutate.mutants_of("rules/a.cpp", BASE)
keys_a = [mutate.key_of(m, BASE) for m in pool_a]
rank_a = sorted(keys_a, key=lambda k: mutate.rank(7, k))
grown = sample_of([("model/b.cpp", OTHER), ("rules/a.cpp", BASE)], 7, 6)
kept = [k for k in grown if k.startswith("rules/a.cpp")]
expect(set(kept) == set(rank_a[:len(kept)]), "adding a file's mutants reshuffled the others")
expect(len(set(before) - set(grown)) == len(grown) - len(kept),
       "more mutants left the sample than the added ones took: %r %r" % (before, grown))
# Lines added above move no mutant's rank.
moved_sample = sample_of([("rules/a.cpp", "// a note\n\n" + BASE)], 7, 6)
expect(moved_sample == before, "lines above changed the draw")
# A mutant removed from the pool (its line gone) leaves the rest of the sample in it.
shrunk_text = BASE.replace("  return a * b - 1;\n", "  return a;\n")
shrunk = sample_of([("rules/a.cpp", shrunk_text)], 7, 6)
lost = [k for k in before if "return a * b - 1;" in k]
expect(set(before) - set(lost) <= set(shrunk), "removing a line's mutants dropped others")

# The tests of a file's own behaviour run first: the test files named after it or including its
# header, then the rest of their program, then the other programs.
with tempfile.TemporaryDirectory() as root:
    def put(path, text):
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    put("rules/capture.cpp", '#include "rules/capture.h"\nint Capture() { return 1; }\n')
    put("rules/lonely.cpp", '#include "rules/shared.h"\nint Lonely() { return 1; }\n')
    put("tests/rules/capture_test.cpp",
        "TEST(CaptureTest, TakesTheHex) {}\nTEST_F(CaptureTest, Ties) {}\n"
        "TEST_P(CaptureTable, Rows) {}\n")
    put("tests/rules/capture_edges_test.cpp", "TEST(CaptureEdges, Band) {}\n")
    put("tests/rules/other_test.cpp", '#include "rules/shared.h"\nTEST(Other, One) {}\n')
    put("tests/shell/flow_test.cpp", '#include "rules/capture.h"\nTEST(Flow, Capture) {}\n')
    files = mutate.read_test_files(root, ["rules_tests", "shell_tests"])
    expect(mutate.mirror_tests("rules/capture.cpp", root, files) ==
           ["tests/rules/capture_edges_test.cpp", "tests/rules/capture_test.cpp",
            "tests/shell/flow_test.cpp"], "capture's mirrors: %r" %
           mutate.mirror_tests("rules/capture.cpp", root, files))
    expect(mutate.mirror_tests("rules/lonely.cpp", root, files) == ["tests/rules/other_test.cpp"],
           "a file without a test of its name falls back to its folder's header")
    expect(files["tests/rules/capture_test.cpp"]["patterns"] ==
           ["CaptureTest.TakesTheHex", "CaptureTest.Ties", "*/CaptureTable.Rows/*"],
           "filter patterns: %r" % files["tests/rules/capture_test.cpp"]["patterns"])
    expect(mutate.program_of("tests/shell/flow_test.cpp") == "shell_tests", "a test's program")

# The score is given by folder and by file: killed of killed and survived.
results = [dict(file="rules/a.cpp", verdict="killed"), dict(file="rules/a.cpp", verdict="survived"),
           dict(file="rules/b.cpp", verdict="killed"), dict(file="ai/c.cpp", verdict="equivalent"),
           dict(file="ai/c.cpp", verdict="unbuilt")]
folders = mutate.scores(results, lambda r: r["file"].split("/")[0])
expect(folders["rules"]["killed"] == 2 and folders["rules"]["survived"] == 1 and
       folders["rules"]["score"] == 66.7, "by folder: %r" % folders)
expect(folders["ai"]["score"] is None, "a folder with nothing judged has no score")
files_table = mutate.scores(results, lambda r: r["file"])
expect(files_table["rules/a.cpp"]["score"] == 50.0 and files_table["rules/b.cpp"]["score"] == 100.0,
       "by file: %r" % files_table)

for f in failures:
    print("FAIL:", f)
if not failures:
    print("every mutant stands in code, where it says; an equivalent is known again; a sample is "
          "drawn by key; a file's own tests come first; the score is by folder and file")
sys.exit(1 if failures else 0)
