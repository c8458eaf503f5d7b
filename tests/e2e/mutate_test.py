#!/usr/bin/env python3
"""The mutation command plants its faults in code only: never in a comment, a string, a
character literal or a preprocessor line; each mutant changes exactly the text it names; a survivor
listed as equivalent is known again after lines above it moved.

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

for f in failures:
    print("FAIL:", f)
if not failures:
    print("every mutant stands in code, where it says, and an equivalent is known again")
sys.exit(1 if failures else 0)
