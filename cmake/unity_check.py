#!/usr/bin/env python3
"""Checks the test programs' units (tests/CMakeLists.txt, TZ2_UNITY_TESTS): a file that uses a word
which a file before it in its unit declares for itself, where the later file can see it, may compile
in the unit and mean something else there, without an error: its own lookup finds the earlier file's
name first (a constant of its layout table shadowed by another file's constant of the same name, an
overload of a helper taken instead of its own). Such a file is named here.

Which files share a unit, and in what order, depends on where CMake cuts a program's files into
units of eight: a file added to a folder moves every cut after it. So the check does not read the
cuts: it takes every file of a program as if it came before every other file of that program in
one unit, and names each file that meets another's names that way. Its verdict is the same
wherever the cuts fall. Only what is compiled in units is read: the programs whose units the build
still compiles (a unit left from an earlier configuration stays in its folder but is not read).

A file's own names are those of its anonymous namespaces, its statics at namespace scope and its
macros. Where the anonymous namespace stands decides who sees them: at global scope, every other
file of the program; inside a named namespace, the files that open that namespace too; inside a
namespace of the file's own, named after it, nobody. A using-directive at global scope for a
namespace shows its names to every other file. Macros are seen by all. The cure is to put the
other file's names in a namespace of its own:

    namespace bio_window_test {
    namespace {
    ...
    }  // namespace
    }  // namespace bio_window_test

with `using namespace bio_window_test;` at the top of each of its functions outside that use them.

    unity_check.py SOURCE_DIR BUILD_DIR [STAMP]

exits 1 and names each such file and the words it meets; else writes STAMP.
"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import cxx_scan  # noqa: E402

# Words no file owns: the standard integer types and the standard namespace.
NOBODYS = set('int8_t int16_t int32_t int64_t uint8_t uint16_t uint32_t uint64_t size_t intptr_t '
              'uintptr_t std'.split())


def resolve(named, where, known):
  """The namespace a using-directive in `where` names: looked up from there outward."""
  for k in range(len(where), -1, -1):
    if where[:k] + named in known:
      return where[:k] + named
  return named


class Unit:
  """What the check needs of one file of a unit. index: the names the headers declare, by
  namespace, for the using-directives that show them."""

  def __init__(self, path, index):
    self.path = path
    scan = cxx_scan.FileScan(pathlib.Path(path).read_text(errors='replace'))
    # the words it looks up unqualified (a::b, x.b and x->b look b up in their own places)
    toks = scan.tokens
    self.words = {t.text for k, t in enumerate(toks) if cxx_scan.IDENT.match(t.text) and
                  (k == 0 or toks[k - 1].text not in ('::', '.', '->'))} - cxx_scan.KEYWORDS - NOBODYS
    known = set(index) | set(scan.declared) | {p for ps in scan.own_names.values() for p in ps}
    usings = [(where, resolve(named, where, known)) for where, named in scan.usings]
    # the namespace paths whose names it sees: the global one, every namespace it opens and the
    # ones around them, and those its using-directives name
    self.sees = {()}
    for path, _ in scan.namespaces:
      parts = tuple(path.split('::'))
      for k in range(1, len(parts) + 1):
        self.sees.add(parts[:k])
    self.nominated = {named for _, named in usings}
    # the names it takes from a namespace by a using-declaration (using detail::FileFilter;)
    self.taken = {(resolve(named, where, known), name) for where, named, name in scan.using_declarations}
    # the names it shows to later files: name -> (the namespace path a later file must see, the
    # namespace the name belongs to), () for every later file
    self.shown = {}
    for name, paths in scan.own_names.items():
      for p in paths:
        self.shown.setdefault(name, set()).add((p, p))
        for where, named in usings:
          if named == p:
            self.shown[name].add((where, p))
    for name, _ in scan.macros:
      self.shown.setdefault(name, set()).add(((), ('#define',)))
    # a using-directive shows the names of the namespace it names where it stands
    for where, named in usings:
      for name in index.get(named, set()) | scan.declared.get(named, set()):
        self.shown.setdefault(name, set()).add((where, named))

  def meets(self, earlier, word):
    """Whether this file, after `earlier` in a unit, meets the earlier file's word: it sees where
    the earlier file shows it, and does not take the namespace it belongs to for its own."""
    return any(where in self.sees and (origin == where or origin not in self.nominated and
                                       origin not in self.sees and (origin, word) not in self.taken)
               for where, origin in earlier.shown.get(word, ()))


def header_index(source):
  """The names the headers of the tree declare at namespace scope, by namespace path."""
  index = {}
  for header in sorted(source.rglob('*.h')):
    if any(part.startswith('build') for part in header.relative_to(source).parts):
      continue
    for path, names in cxx_scan.FileScan(header.read_text(errors='replace')).declared.items():
      index.setdefault(path, set()).update(names)
  return index


def meetings(files, index, scanned=None):
  """{file: (other file, [words])} of one program: every file after every other in one unit."""
  scanned = {} if scanned is None else scanned
  units = []
  for f in dict.fromkeys(files):
    if f not in scanned:
      scanned[f] = Unit(f, index)
    units.append(scanned[f])
  units.sort(key=lambda u: u.path)
  bad = {}
  for later in units:
    met = {}
    for earlier in units:
      if earlier.path == later.path:
        continue
      for word in later.words & earlier.shown.keys():
        if later.meets(earlier, word):
          met.setdefault(word, earlier.path)
    if met:
      words = sorted(met)
      bad[later.path] = (met[words[0]], words[:6])
  return bad


def main(argv):
  source = pathlib.Path(argv[1]).resolve()
  build = pathlib.Path(argv[2])
  bad = {}
  # the units the build compiles: a unit left from an earlier configuration, with more units
  # than now, stays in its folder but is no longer built
  rules = ''.join(p.read_text(errors='replace') for p in
                  [build / 'build.ninja', *build.glob('**/build.make')] if p.exists())
  index = header_index(source)
  # the files of each program that the build compiles in units, by the program's folder
  programs = {}
  for unit in sorted(build.glob('**/Unity/unity_*.cxx')):
    if str(unit.relative_to(build)) not in rules:
      continue
    programs.setdefault(unit.parent, []).extend(re.findall(r'#include "([^"]+)"', unit.read_text()))
  scanned = {}
  for files in programs.values():
    bad.update(meetings(files, index, scanned))

  def shown(f):
    path = pathlib.Path(f).resolve()
    return str(path.relative_to(source)) if path.is_relative_to(source) else f
  for f, (earlier, names) in sorted(bad.items()):
    print(f"{shown(f)}: meets {', '.join(names)} of {shown(earlier)}")
  if bad:
    print("unity build: put the earlier file's own names in a namespace of its own, named after "
          "it", file=sys.stderr)
    return 1
  if len(argv) > 3:
    pathlib.Path(argv[3]).write_text("checked\n")
  return 0


if __name__ == '__main__':
  sys.exit(main(sys.argv))
