#!/usr/bin/env python3
"""Checks the test programs' units (tests/CMakeLists.txt, TZ2_UNITY_TESTS) as clang reads them: a
file that names a word which another file of its program declares for itself, where the first
file's lookup would find it, may compile in a unit and mean something else there, without an
error: its own lookup finds the other file's name first or beside its own (a constant of its
layout table shadowed by another file's constant of the same name, an overload of a helper taken
instead of its own). Such a file is named here.

Which files share a unit, and in what order, depends on where CMake cuts a program's files into
units of eight: a file added to a folder moves every cut after it. So the check does not read the
cuts: it takes every file of a program as if it came before every other file of that program in
one unit, and names each file that meets another's names that way. Its verdict is the same
wherever the cuts fall. Only the units of the build's compile database are read (a unit left in
its folder from an earlier configuration is not built, and not read).

clang parses each unit whole (cmake/clang_index.py, with the flags the build compiles it with)
and the check takes from each of its files:
- the file's own names: what it declares at namespace scope in an anonymous namespace or with
  internal linkage (a static, a const variable), the enumerators of its own unscoped enums, and
  the namespace each stands in; its macros (read from its lines, less those it takes back with
  #undef);
- its using-directives and using-declarations at namespace scope, which show another
  namespace's names (a header's `win`, or the file's own namespace) where they stand;
- every name it writes unqualified (not after `::`, `.` or `->`; a name a macro's expansion
  brings in but the file does not write is not counted), with the namespaces around it, the
  namespaces its using-directives name there, and the declaration clang found for it.

A name the file writes meets another file's name when that name stands in a namespace the file
looks in there (a namespace around it, or one a using-directive of the file names) and no farther
out than the declaration the file's own lookup found: a local, a parameter or a member is nearer
than any namespace; two names found in one namespace are an overload or a clash. A name clang
could not resolve (in a template, left to its use) meets every such name. A name shown through a
using-directive or using-declaration is not met by a file that finds it in that same namespace
itself. Any identifier the file writes meets another file's macro.

Limits: a using-directive inside a function is taken to hold for the whole function, also above
it; the names another file declares in a class or a function are never met (they are found only
from inside).

The cure is to put the other file's names in a namespace of its own:

    namespace bio_window_test {
    namespace {
    ...
    }  // namespace
    }  // namespace bio_window_test

with `using namespace bio_window_test;` at the top of each of its functions outside that use them.

    unity_check.py SOURCE_DIR BUILD_DIR [-j JOBS]

exits 1 and names each such file and the words it meets, and each place clang could not read.
"""
import ctypes
import os
import pathlib
import re
import sys
import types

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import clang_index  # noqa: E402
from clang_index import CursorKind, cindex  # noqa: E402

# Nearer than any namespace: a local, a parameter, a member, a template's parameter.
NEAR = 1 << 20

NAMESPACE_SCOPES = {CursorKind.NAMESPACE, CursorKind.TRANSLATION_UNIT, CursorKind.LINKAGE_SPEC}
DECLARATIONS = {CursorKind.FUNCTION_DECL, CursorKind.VAR_DECL, CursorKind.STRUCT_DECL,
                CursorKind.CLASS_DECL, CursorKind.UNION_DECL, CursorKind.ENUM_DECL,
                CursorKind.TYPEDEF_DECL, CursorKind.TYPE_ALIAS_DECL, CursorKind.FUNCTION_TEMPLATE,
                CursorKind.CLASS_TEMPLATE, CursorKind.TYPE_ALIAS_TEMPLATE_DECL}
INTERNAL = {cindex.LinkageKind.INTERNAL, cindex.LinkageKind.UNIQUE_EXTERNAL}
REFERENCES = {CursorKind.DECL_REF_EXPR, CursorKind.TYPE_REF, CursorKind.TEMPLATE_REF,
              CursorKind.OVERLOADED_DECL_REF}
# A name a file declares and a name it writes: an identifier, in its lines.
IDENT = re.compile(rb'[A-Za-z_]\w*')
DEFINE = re.compile(rb'^[ \t]*#[ \t]*define[ \t]+([A-Za-z_]\w*)', re.M)
UNDEF = re.compile(rb'^[ \t]*#[ \t]*undef[ \t]+([A-Za-z_]\w*)', re.M)

_spelling_location = None


def spelled_at(cursor):
  """(file, offset) where the cursor's name is written: in a macro's argument, where the argument
  is written; in a macro's own text, in the file that defines the macro."""
  global _spelling_location
  if _spelling_location is None:
    _spelling_location = cindex.conf.lib.clang_getSpellingLocation
    _spelling_location.argtypes = [cindex.SourceLocation, ctypes.POINTER(cindex.c_object_p),
                                   ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint),
                                   ctypes.POINTER(ctypes.c_uint)]
  f, line, column, offset = cindex.c_object_p(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
  _spelling_location(cursor.location, ctypes.byref(f), ctypes.byref(line), ctypes.byref(column),
                     ctypes.byref(offset))
  if not f:
    return None, 0
  return cindex.File(f).name, offset.value


def namespace_path(cursor):
  """The named namespaces a declaration's scope stands in, outermost first (an anonymous or a
  linkage block adds none); None when the scope is not a namespace."""
  path = []
  while cursor is not None and cursor.kind != CursorKind.TRANSLATION_UNIT:
    if cursor.kind == CursorKind.NAMESPACE:
      if cursor.spelling:
        path.append(cursor.spelling)
    elif cursor.kind != CursorKind.LINKAGE_SPEC:
      return None
    cursor = cursor.semantic_parent
  return tuple(reversed(path))


def scope_of(declaration):
  """The namespace path whose lookup finds a declaration, or None for a nearer scope (an
  enumerator of an unscoped enum stands in the enum's scope)."""
  parent = declaration.semantic_parent
  if parent is None:
    return None
  if declaration.kind == CursorKind.ENUM_CONSTANT_DECL:
    if parent.is_scoped_enum():
      return None
    parent = parent.semantic_parent
  return namespace_path(parent) if parent is not None else None


def common(a, b):
  k = 0
  while k < len(a) and k < len(b) and a[k] == b[k]:
    k += 1
  return k


def prefix(p, path):
  return path[:len(p)] == p


class FileFacts:
  """What the check takes of one file of a unit."""

  def __init__(self, path, text):
    self.path = path
    self.text = text
    # name -> {namespace path}: its own names, with the namespaces they stand in
    self.own = {}
    self.directives = []  # (where, namespace named) at namespace scope
    self.taken = []  # (where, namespace, name): using-declarations at namespace scope
    # (name, around, namespaces named there, depth of the declaration found, its namespaces)
    self.uses = set()
    defined = {m.group(1).decode() for m in DEFINE.finditer(text)}
    taken_back = {m.group(1).decode() for m in UNDEF.finditer(text)}
    self.macros = defined - taken_back
    self.words = {w.decode() for w in IDENT.findall(_code_only(text))}


def _code_only(text):
  """The file's text without its comments and literals, for the words it writes."""
  return re.sub(rb'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', b' ', text,
                flags=re.S)


def read_unit(tu, unit_file):
  """{file: FileFacts} of each file of the unit, as clang reads the unit whole."""
  members = [os.path.normpath(f) for f in clang_index.unit_files(unit_file)[1:]]
  facts = {f: FileFacts(f, pathlib.Path(f).read_bytes()) for f in members}
  wanted = {}  # a namespace some file's directive names -> the names headers declare in it

  def written(cursor, f, name):
    """Whether the file writes the name itself, unqualified, where clang saw it."""
    where, offset = spelled_at(cursor)
    if where is None or os.path.normpath(where) != f.path:
      return False
    text = f.text
    if text[offset:offset + len(name)] != name.encode() or not name:
      return False
    before = text[max(0, offset - 64):offset].rstrip()
    return not before.endswith((b'::', b'.', b'->'))

  def resolved(declaration, around, local_taken, taken_here):
    """(depth, namespaces) of a declaration clang found for a name written in `around`."""
    scope = scope_of(declaration)
    if scope is None:
      return NEAR, frozenset()
    name = declaration.spelling
    if prefix(scope, around):
      return len(scope), frozenset([scope])
    if name in local_taken:
      return NEAR, frozenset([scope])
    for where, _, taken_name in taken_here:
      if taken_name == name and prefix(where, around):
        return len(where), frozenset([scope])
    return common(around, scope), frozenset([scope])

  def uses_under(cursor, f, around, named_here, local_named, local_taken):
    for c in cursor.walk_preorder():
      kind = c.kind
      if kind not in REFERENCES:
        continue
      if kind == CursorKind.OVERLOADED_DECL_REF:
        name = c.spelling
        candidates = [cindex.conf.lib.clang_getOverloadedDecl(c, k)
                      for k in range(cindex.conf.lib.clang_getNumOverloadedDecls(c))]
        candidates = [d.referenced if d.kind == CursorKind.USING_DECLARATION else d
                      for d in candidates if d is not None]
      else:
        r = c.referenced
        name = r.spelling if r is not None else c.spelling
        candidates = [r] if r is not None else []
      if name not in f.words or not written(c, f, name):
        continue
      if candidates:
        found = [resolved(d, around, local_taken, f.taken) for d in candidates]
        depth = max(d for d, _ in found)
        scopes = frozenset().union(*(s for _, s in found))
      else:
        depth, scopes = None, frozenset()
      f.uses.add((name, around, named_here | local_named, depth, scopes))

  def local_lookups(cursor):
    """The namespaces the using-directives inside a declaration name, and the names its
    using-declarations take."""
    named, taken = set(), set()
    for c in cursor.walk_preorder():
      if c.kind == CursorKind.USING_DIRECTIVE:
        target = _nominated(c)
        if target is not None:
          named.add(target)
      elif c.kind == CursorKind.USING_DECLARATION and c.semantic_parent is not None and \
          c.semantic_parent.kind not in NAMESPACE_SCOPES:
        taken.add(c.spelling)
    return frozenset(named), frozenset(taken)

  def scope(cursors, f, around, anonymous):
    for c in cursors:
      where = c.location.file
      if where is None or os.path.normpath(where.name) != f.path:
        continue
      kind = c.kind
      if kind == CursorKind.NAMESPACE:
        if c.spelling:
          scope(c.get_children(), f, around + (c.spelling,), anonymous)
        else:
          scope(c.get_children(), f, around, True)
        continue
      if kind == CursorKind.LINKAGE_SPEC:
        scope(c.get_children(), f, around, anonymous)
        continue
      if kind == CursorKind.USING_DIRECTIVE:
        target = _nominated(c)
        if target is not None:
          f.directives.append((around, target))
          wanted.setdefault(target, set())
        continue
      if kind == CursorKind.USING_DECLARATION:
        target = c.referenced
        spot = scope_of(target) if target is not None else None
        if spot is not None:
          f.taken.append((around, spot, c.spelling))
        continue
      if kind in DECLARATIONS and c.spelling and namespace_path(c.semantic_parent) == around:
        if anonymous or c.linkage in INTERNAL:
          f.own.setdefault(c.spelling, set()).add(around)
          if kind == CursorKind.ENUM_DECL and not c.is_scoped_enum():
            for e in c.get_children():
              if e.kind == CursorKind.ENUM_CONSTANT_DECL:
                f.own.setdefault(e.spelling, set()).add(around)
      named_here = frozenset(t for w, t in f.directives if prefix(w, around))
      local_named, local_taken = local_lookups(c)
      uses_under(c, f, around, named_here, local_named, local_taken)

  tops = list(tu.cursor.get_children())
  for c in tops:
    where = c.location.file
    if where is None:
      continue
    f = facts.get(os.path.normpath(where.name))
    if f is not None:
      scope([c], f, (), False)
  # the names the headers declare in each namespace a directive names
  if wanted:
    _names_in(tops, (), wanted, set(facts))
  # plain values, to cross from the parsing process
  for f in facts.values():
    f.text = None
  return {'files': {path: vars(f) for path, f in facts.items()}, 'shown': wanted}


def _nominated(directive):
  """The namespace path a using-directive names (its last namespace reference: `a::b` names b)."""
  target = None
  for child in directive.get_children():
    if child.kind == CursorKind.NAMESPACE_REF:
      target = child.referenced
  if target is None or target.kind != CursorKind.NAMESPACE:
    return None
  return namespace_path(target)


def _names_in(cursors, around, wanted, members):
  """Adds to wanted[namespace] the names declared in it outside the unit's own files."""
  for c in cursors:
    if c.kind == CursorKind.NAMESPACE and c.spelling:
      path = around + (c.spelling,)
      if not any(prefix(path, w) for w in wanted):
        continue
      where = c.location.file
      if path in wanted and (where is None or os.path.normpath(where.name) not in members):
        for d in c.get_children():
          if d.spelling and d.kind in DECLARATIONS:
            wanted[path].add(d.spelling)
            if d.kind == CursorKind.ENUM_DECL and not d.is_scoped_enum():
              wanted[path].update(e.spelling for e in d.get_children())
      _names_in(c.get_children(), path, wanted, members)
    elif c.kind == CursorKind.LINKAGE_SPEC:
      _names_in(c.get_children(), around, wanted, members)


def shown_by(f, headers):
  """{name: [(where it is seen, the namespace it comes from or None for the file's own)]}."""
  shown = {}
  for name, spots in f.own.items():
    for p in spots:
      shown.setdefault(name, []).append((p, None))
  for where, target in f.directives:
    for name, spots in f.own.items():
      if target in spots:
        shown.setdefault(name, []).append((where, None))
    for name in headers.get(target, ()):
      shown.setdefault(name, []).append((where, target))
  for where, spot, name in f.taken:
    shown.setdefault(name, []).append((where, spot))
  return shown


def meets(use, where, origin):
  """Whether a name the later file writes meets another file's name seen in `where`."""
  _, around, named, depth, scopes = use
  seen = len(where) if prefix(where, around) else None
  if where in named:
    seen = max(-1 if seen is None else seen, common(around, where))
  if seen is None:
    return False
  if depth is None:
    return True
  if depth == NEAR or seen < depth:
    return False
  return origin is None or origin not in scopes


def meetings(program):
  """{file: (other file, [words])} of one program ({file: (FileFacts, headers' names)}): every file
  before every other in one unit."""
  shown = {path: shown_by(f, headers) for path, (f, headers) in program.items()}
  bad = {}
  for path, (later, _) in sorted(program.items()):
    by_name = {}
    for use in later.uses:
      by_name.setdefault(use[0], []).append(use)
    met = {}
    for other, (earlier, _) in sorted(program.items()):
      if other == path:
        continue
      for word in sorted(earlier.macros & later.words):
        met.setdefault(word, other)
      for word in by_name.keys() & shown[other].keys():
        if any(meets(use, where, origin) for use in by_name[word]
               for where, origin in shown[other][word]):
          met.setdefault(word, other)
    if met:
      words = sorted(met)
      bad[path] = (met[words[0]], words[:6])
  return bad


def main(argv):
  args = list(argv[1:])
  jobs = None
  if '-j' in args:
    k = args.index('-j')
    jobs = int(args[k + 1])
    del args[k:k + 2]
  source = pathlib.Path(args[0]).resolve()
  build = pathlib.Path(args[1])
  units = [(f, flags) for f, flags in clang_index.units_of(build) if '/Unity/' in f]
  results = clang_index.read_these(units, read_unit, jobs)
  programs, errors = {}, []
  for unit, facts, found, _ in results:
    errors += found
    if facts is None:
      continue
    program = programs.setdefault(str(pathlib.Path(unit).parent), {})
    for path, f in facts['files'].items():
      program[path] = (types.SimpleNamespace(**f), facts['shown'])
  bad = {}
  for program in programs.values():
    bad.update(meetings(program))

  def shown(f):
    path = pathlib.Path(f).resolve()
    return str(path.relative_to(source)) if path.is_relative_to(source) else f
  for error in sorted(set(errors)):
    print(f'clang could not read: {error}')
  for f, (earlier, names) in sorted(bad.items()):
    print(f"{shown(f)}: meets {', '.join(names)} of {shown(earlier)}")
  if bad:
    print("unity build: put the other file's own names in a namespace of its own, named after "
          "it", file=sys.stderr)
  return 1 if bad or errors else 0


if __name__ == '__main__':
  sys.exit(main(sys.argv))
