#!/usr/bin/env python3
"""Lists the functions that nothing calls.

Reads every C++ source of the project (the game, the platform, the sample-data generator, the
tests, the benchmarks and the fuzz targets) as clang reads it (cmake/clang_index.py), with the
flags of the build's compile database, and finds each function declared or defined there: free
functions, member functions, inline functions in headers, function templates, each overload on
its own. A function is called when clang sees a reference to it anywhere but in its own body: a
call, its address taken (a window procedure handed to its class, a timer, reset or dialog
procedure, a callback stored in a table through which the platform or another area calls it),
or a macro's use that expands to either.

    uncalled_check.py SOURCE_DIR [--build BUILD_DIR] [--list] [STAMP]

Exits 1 and names (its file, line, class or namespace and name):
- each function nothing calls;
- each function of a test probe (`*_probe.h`) that the game or the generator calls: a program
  that needs it has it from the module's own header;
- each function declared in a header of the game that only the tests, benchmarks and fuzz
  targets call, unless the list of the test surface the game still has names it
  (cmake/TestOnlyFunctions.txt): such a function belongs in a probe. A function of that list
  that the game calls now, or that is gone, is named too, so that the list only shrinks.
Else writes STAMP. --list prints every function found with the files that call it, and passes.

What clang sees decides, with these rules:
- a call of a function template's or a class template's member is a call of the template's;
- a call inside a template that clang cannot resolve before the template is used (a member of
  a type that depends on the template's parameters, an unresolved overload) calls every
  function of that name of that kind (a member, or a free function);
- an override (`override`, `final`) is called through its base class's virtual function, which
  is checked in its place; constructors, destructors, operators, deleted and defaulted functions,
  and the functions that a library calls by their names (`main`, the fuzz engine's entry points
  and the coverage hook its instrumentation calls, GoogleTest's suite set-up and PrintTo) are
  not checked.
"""
import pathlib
import re
import sys
from collections import defaultdict

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import clang_index  # noqa: E402
from clang_index import CursorKind, cindex  # noqa: E402

# The folders of the test side: what only they call is test surface.
TEST_FOLDERS = ('tests', 'bench', 'fuzz')
# The test backend's own interface (scripted input, the virtual clock, screenshots): a header
# for the tests by what it is, like a probe.
TEST_HEADERS = re.compile(r'(_probe\.h|^platform/headless/.*\.h)$')
# Called by their names from outside the project: the C runtime, the fuzz engine, GoogleTest.
LIBRARY_CALLS = {'main', 'LLVMFuzzerTestOneInput', 'LLVMFuzzerInitialize', '__sanitizer_cov_trace_pc',
                 'SetUpTestSuite', 'TearDownTestSuite', 'PrintTo'}
TEST_ONLY_LIST = 'cmake/TestOnlyFunctions.txt'

FUNCTIONS = {CursorKind.FUNCTION_DECL, CursorKind.CXX_METHOD, CursorKind.FUNCTION_TEMPLATE}
NOT_CHECKED = {CursorKind.CONSTRUCTOR, CursorKind.DESTRUCTOR, CursorKind.CONVERSION_FUNCTION}
CLASSES = {CursorKind.CLASS_DECL, CursorKind.STRUCT_DECL, CursorKind.UNION_DECL,
           CursorKind.CLASS_TEMPLATE, CursorKind.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION}
REFERENCES = {CursorKind.DECL_REF_EXPR, CursorKind.MEMBER_REF_EXPR, CursorKind.CALL_EXPR,
              CursorKind.OVERLOADED_DECL_REF, CursorKind.MEMBER_REF}

_root = None
_template_of = None


def template_of(cursor):
  """The template a specialization was made from (a function template's, a class template's
  member), or the cursor itself."""
  global _template_of
  if _template_of is None:
    _template_of = cindex.conf.lib.clang_getSpecializedCursorTemplate
    _template_of.argtypes = [cindex.Cursor]
    _template_of.restype = cindex.Cursor
  t = _template_of(cursor)
  if t is None or t.kind == CursorKind.INVALID_FILE:
    return cursor
  t._tu = cursor._tu
  return t


def key_of(cursor):
  seen = 0
  while seen < 4:
    t = template_of(cursor)
    if t == cursor or not t.get_usr():
      break
    cursor, seen = t, seen + 1
  c = cursor.canonical
  return c.get_usr() or clang_index.key_of(c)


def shown_file(cursor):
  f = cursor.location.file
  if not f or not f.name.startswith(_root + '/'):
    return None
  rel = f.name[len(_root) + 1:]
  return None if rel.startswith(('build', '.')) else rel


def describe(cursor):
  """(kind, the name the list of test surface writes) of a function."""
  parent = cursor.semantic_parent
  if parent is not None and parent.kind in CLASSES:
    return 'member', f'{parent.spelling}::{cursor.spelling}'
  path, local = [], cursor.storage_class == cindex.StorageClass.STATIC
  while parent is not None and parent.kind == CursorKind.NAMESPACE:
    if parent.spelling:
      path.append(parent.spelling)
    else:
      local = True
    parent = parent.semantic_parent
  if local:
    return 'local', cursor.spelling
  return 'free', '::'.join(list(reversed(path)) + [cursor.spelling])


def skipped(cursor):
  name = cursor.spelling
  if name.startswith('operator') or name in LIBRARY_CALLS:
    return True
  if cursor.kind == CursorKind.CXX_METHOD and cursor.is_default_method():
    return True
  words = [t.spelling for t in cursor.get_tokens()][-3:]
  return words[-2:] == ['=', 'delete'] or words[-3:-1] == ['=', 'delete'] or \
    words[-2:] == ['=', 'default'] or words[-3:-1] == ['=', 'default']


def overrides(cursor):
  return any(c.kind in (CursorKind.CXX_OVERRIDE_ATTR, CursorKind.CXX_FINAL_ATTR)
             for c in cursor.get_children())


def read_unit(tu, main_file):
  """The functions one translation unit declares in the project's files, and what it calls."""
  declared = {}
  calls = []  # (key, the calling file, the key of the function whose body calls)
  by_name = []  # (name, 'member' or 'free', the calling file, own key): unresolved in a template

  def visit(cursor, own):
    try:
      kind = cursor.kind
    except ValueError:  # a kind newer than the bindings
      return
    file = shown_file(cursor) if kind != CursorKind.TRANSLATION_UNIT else ''
    if file is None:
      return
    if kind in FUNCTIONS or kind in NOT_CHECKED:
      key = key_of(cursor)
      if kind in FUNCTIONS and cursor.spelling:
        d = declared.setdefault(key, {'places': set(), 'override': False, 'skip': False})
        d['kind'], d['name'] = describe(cursor)
        d['places'].add((file, cursor.location.line))
        d['override'] |= overrides(cursor)
        d['skip'] |= skipped(cursor)
        d['class'] = cursor.semantic_parent.kind in CLASSES
      if cursor.is_definition():
        own = key
    elif kind in REFERENCES:
      r = cursor.referenced
      if r is not None and r.kind in FUNCTIONS:
        calls.append((key_of(r), file, own))
      elif r is None and kind in (CursorKind.MEMBER_REF_EXPR, CursorKind.OVERLOADED_DECL_REF):
        words = [t.spelling for t in cursor.get_tokens()]
        name = cursor.spelling or next((w for w in reversed(words) if re.match(r'[A-Za-z_]\w*$', w)), '')
        if name:
          by_name.append((name, 'member' if kind == CursorKind.MEMBER_REF_EXPR else 'any', file, own))
      elif r is not None and r.kind == CursorKind.OVERLOADED_DECL_REF:
        by_name.append((cursor.spelling, 'any', file, own))
    for child in cursor.get_children():
      visit(child, own)

  visit(tu.cursor, None)
  return {'declared': declared, 'calls': calls, 'by_name': by_name}


def sources(root):
  for path in sorted(root.rglob('*')):
    rel = path.relative_to(root)
    if rel.parts[0].startswith(('build', '.')):
      continue
    if path.suffix in ('.cpp', '.h', '.cc', '.hpp') and path.is_file():
      yield path


def read(root, build):
  global _root
  _root = str(root)
  files = list(sources(root))
  units = [p for p in files if p.suffix in ('.cpp', '.cc')]
  results = clang_index.read(units, root, build, read_unit)
  included = set()
  for r in results:
    included |= r[3]
  alone = [p for p in files if p.suffix in ('.h', '.hpp') and str(p) not in included]
  if alone:
    results += clang_index.read(alone, root, build, read_unit)
  functions, callers, named, errors = {}, defaultdict(set), defaultdict(set), []
  for file, facts, found, _ in results:
    errors += found
    if facts is None:
      continue
    for key, d in facts['declared'].items():
      f = functions.setdefault(key, {'places': set(), 'override': False, 'skip': False})
      f['kind'], f['name'], f['class'] = d['kind'], d['name'], d['class']
      f['places'] |= d['places']
      f['override'] |= d['override']
      f['skip'] |= d['skip']
    for key, caller, own in facts['calls']:
      if key != own:
        callers[key].add(caller)
    for name, form, caller, own in facts['by_name']:
      named[(name, form)].add((caller, own))
  for key, f in functions.items():
    short = f['name'].split('::')[-1]
    for form in (('member', 'any') if f['class'] else ('any',)):
      for caller, own in named.get((short, form), ()):
        if own != key:
          callers[key].add(caller)
  return functions, callers, errors


def is_test_side(file):
  return file.split('/')[0] in TEST_FOLDERS


def shown(f):
  file, line = min(f['places'])
  return f'{file}:{line}: {f["name"]}'


def main():
  args = sys.argv[1:]
  listing = '--list' in args
  args = [a for a in args if a != '--list']
  build = None
  if '--build' in args:
    k = args.index('--build')
    build = args[k + 1]
    del args[k:k + 2]
  root = pathlib.Path(args[0]).resolve()
  functions, callers, errors = read(root, build)
  listed_path = root / TEST_ONLY_LIST
  listed = set()
  if listed_path.exists():
    for line in listed_path.read_text().splitlines():
      line = line.split('#')[0].strip()
      if line:
        listed.add(line)
  faults = [f'{e}: clang cannot read it so, and the check cannot judge it' for e in errors]
  test_only = set()
  for key in sorted(functions, key=lambda k: shown(functions[k])):
    f = functions[key]
    if f['override'] or f['skip']:
      continue
    files = callers.get(key, set())
    declared = sorted(set(file for file, _ in f['places']))
    if listing:
      print(f"{shown(f)}: called from {', '.join(sorted(files)) or 'nowhere'}")
      continue
    name = f['name']
    game_callers = sorted(c for c in files if not is_test_side(c))
    if not files:
      faults.append(f'{shown(f)}: nothing calls it')
    elif (game_callers and all(TEST_HEADERS.search(d) for d in declared if d.endswith('.h')) and
          any(d.endswith('_probe.h') for d in declared)):
      faults.append(f"{shown(f)}: a test probe's, yet {', '.join(game_callers)} call it: "
                    "declare it in the module's own header")
    elif (not game_callers and
          any(not is_test_side(d) and d.endswith('.h') and not TEST_HEADERS.search(d)
              for d in declared)):
      test_only.add(name)
      if name not in listed:
        faults.append(f"{shown(f)}: only {', '.join(sorted(files))} call it: declare it in a "
                      "test probe (*_probe.h)")
  if listing:
    return 0
  for name in sorted(listed - test_only):
    faults.append(f'{TEST_ONLY_LIST}: {name} is no longer test surface of the game: '
                  'take it off the list')
  for line in faults:
    print(line)
  if faults:
    print('a function nothing calls is called where the game needs it, or deleted; what only the '
          'tests call is declared in a probe; what a program needs is in its module\'s own header',
          file=sys.stderr)
    return 1
  if args[1:]:
    pathlib.Path(args[1]).write_text('checked\n')
  return 0


if __name__ == '__main__':
  sys.exit(main())
