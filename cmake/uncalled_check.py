#!/usr/bin/env python3
"""Lists the functions that nothing calls.

Reads every C++ file of the project (the game, the platform, the sample-data generator, the
tests, the benchmarks and the fuzz targets) as clang reads it (cmake/clang_index.py): each
translation unit of the build's compile database once and whole, as the build compiles it, then
each source no unit holds and each header nothing includes on its own. It finds each function
declared or defined there: free functions, member functions, inline functions in headers,
function templates, each overload on its own. A function is called when clang sees a reference to
that very declaration anywhere but in its own body: a call, its address taken (a window procedure
handed to its class, a timer, reset or dialog procedure, a reset handed to its registration, a
callback stored in a table through which the platform or another area calls it), or a macro's
use that expands to either.

    uncalled_check.py SOURCE_DIR [--build BUILD_DIR] [-j JOBS] [--list] [STAMP]

Without BUILD_DIR (or without its compile_commands.json) each source is read on its own with the
project's folder on the include path. JOBS processes parse (one per core by default).

Exits 1 and names (its file, line, class or namespace and name):
- each function nothing calls;
- each function of a test probe (`*_probe.h`) that the game or the generator calls: a program
  that needs it has it from the module's own header;
- each function declared in a header of the game that only the tests, benchmarks and fuzz
  targets call, unless the list of the test surface the game still has names it
  (cmake/TestOnlyFunctions.txt): such a function belongs in a probe. A function of that list
  that the game calls now, or that is gone, is named too, so that the list only shrinks.
- each place clang cannot read, since the check cannot judge what it does not see.
Else writes STAMP. --list prints every function found with the files that call it, and passes.

What clang sees decides, with these rules:
- a call of a function template's or a class template's member is a call of the template's;
- a call inside a template that clang leaves to the template's use counts by name: a member
  named through a type of the template's parameters (`Hooks::Create`, `s->Draw()`) calls every
  member function of that name, and an unqualified call that depends on its arguments (a
  screen's functions found beside its state's type) calls every free function of that name;
- an override is called through its base class's virtual function, which is checked in its
  place (clang's overriding; the words `override` and `final` where the base depends on a
  template's parameters); constructors (and constructor templates), destructors, conversions,
  operators, deleted and defaulted functions, and the functions that a library calls by their
  names (`main`, the fuzz engine's entry points and the coverage hook its instrumentation calls,
  GoogleTest's suite set-up and PrintTo) are not checked.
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
# The cursors that hold declarations of their own (a namespace, a class, a linkage block): each
# of their children is a declaration, read from its own file.
SCOPES = {CursorKind.TRANSLATION_UNIT, CursorKind.NAMESPACE, CursorKind.LINKAGE_SPEC,
          CursorKind.UNEXPOSED_DECL} | CLASSES
# Kinds compared by their numbers, as the visit is the check's hot loop.
FUNCTION_IDS = {k.value for k in FUNCTIONS}
DECLARED_IDS = {k.value for k in FUNCTIONS | NOT_CHECKED}
NOT_CHECKED_IDS = {k.value for k in NOT_CHECKED}
METHOD = CursorKind.CXX_METHOD.value
SCOPE_IDS = {k.value for k in SCOPES}
REFERENCE_IDS = {k.value for k in (CursorKind.DECL_REF_EXPR, CursorKind.MEMBER_REF_EXPR,
                                   CursorKind.CALL_EXPR, CursorKind.OVERLOADED_DECL_REF,
                                   CursorKind.MEMBER_REF)}
OVERLOADED = CursorKind.OVERLOADED_DECL_REF.value
USING = CursorKind.USING_DECLARATION.value
# A name left to the template's use: `x.Name` or `T::Name` on a type of the template's parameters.
DEPENDENT_IDS = {CursorKind.MEMBER_REF_EXPR.value, CursorKind.DECL_REF_EXPR.value}
CONTINUE, RECURSE = 1, 2
IDENT = re.compile(r'[A-Za-z_]\w*$')
DELETED = re.compile(r'=\s*(delete|default)\s*$')

_root = None
_lib = None
# A header with conditional code may read otherwise in another unit: it is walked in each.
CONDITIONAL = re.compile(rb'^[ \t]*#[ \t]*(if|ifdef|ifndef|elif)\b', re.M)
# What one reading process has seen already, kept between the units it reads: the project's
# headers it has walked (each reads the same in every unit), and the identity of each function it
# has resolved.
_walked = set()
_keys = {}
_texts = {}


def lib():
  global _lib
  if _lib is None:
    _lib = cindex.conf.lib
  return _lib


def template_of(cursor):
  """The template a specialization was made from (a function template's, a class template's
  member), or the cursor itself."""
  t = lib().clang_getSpecializedCursorTemplate(cursor)
  if t is None or t == cursor:
    return cursor
  return t


def key_of(cursor):
  """A function's identity across the units: clang's USR of the template it comes from. A function
  of one file (static, or in an anonymous namespace) has a USR named after its file's base name
  only, so its key adds the file's whole path."""
  usr = cursor.get_usr()
  key = _keys.get(usr)
  if key is not None:
    return key
  seen = 0
  while seen < 4:
    t = template_of(cursor)
    if t == cursor or not t.get_usr():
      break
    cursor, seen = t, seen + 1
  key = cursor.get_usr() or clang_index.key_of(cursor.canonical)
  if key.startswith('c:@') and '@aN@' not in key:
    _keys[usr] = key
    return key
  f = cursor.location.file
  return f'{f.name if f else ""}:{key}'


def shown_file(cursor):
  f = cursor.location.file
  if not f:
    return None
  name = f.name
  if not name.startswith(_root + '/'):
    return None
  rel = name[len(_root) + 1:]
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


def text_of(file):
  if file not in _texts:
    _texts[file] = pathlib.Path(file).read_bytes()
  return _texts[file]


def skipped(cursor):
  """Whether the function is one the check leaves alone: an operator, a function a library calls
  by its name, a deleted or defaulted one."""
  name = cursor.spelling
  if name.startswith('operator') or name in LIBRARY_CALLS:
    return True
  if cursor.kind == CursorKind.CXX_METHOD and cursor.is_default_method():
    return True
  if (cursor.kind == CursorKind.FUNCTION_TEMPLATE and
      lib().clang_getTemplateCursorKind(cursor) in NOT_CHECKED_IDS):
    return True  # a constructor template
  end = cursor.extent.end
  if not end.file:
    return False
  tail = text_of(end.file.name)[max(0, end.offset - 40):end.offset]
  return bool(DELETED.search(tail.decode('utf-8', 'replace')))


def overrides(cursor):
  """Whether the function overrides a virtual function of a base: written `override` or `final`,
  or found so by clang (a base that depends on a template's parameters is known only when the
  template is used: there the word decides)."""
  if cursor.kind != CursorKind.CXX_METHOD:
    return False
  if cursor.is_virtual_method() and _overridden(cursor):
    return True
  return any(c.kind in (CursorKind.CXX_OVERRIDE_ATTR, CursorKind.CXX_FINAL_ATTR)
             for c in cursor.get_children())


def _overridden(cursor):
  found = cindex.POINTER(cindex.Cursor)()
  count = cindex.c_uint()
  lib().clang_getOverriddenCursors(cursor, cindex.byref(found), cindex.byref(count))
  n = count.value
  if n:
    lib().clang_disposeOverriddenCursors(found)
  return n > 0


def dependent_name(cursor):
  """The name a reference that clang leaves to the template's use names (`x.Name`, `T::Name`)."""
  if cursor.spelling:
    return cursor.spelling
  words = []
  for t in cursor.get_tokens():
    w = t.spelling
    if w == '<':
      break
    words.append(w)
  return next((w for w in reversed(words) if IDENT.match(w) and w != 'template'), '')


def read_unit(tu, main_file):
  """The functions one translation unit declares in the project's files, and what calls them:
  [(key, the calling file, the key of the function whose body calls)] as clang resolves each
  reference, and [(name, calling file, own key)] for the references inside templates that clang
  leaves to the template's use. A project header another unit of this process has read already is
  not read again."""
  declared = {}
  calls = []
  by_name = []
  errors = []
  walked_now = set()
  visit_children = lib().clang_visitChildren
  visitor_type = cindex.callbacks['cursor_visit']
  main_shown = main_file[len(_root) + 1:] if main_file.startswith(_root + '/') else None

  def record(cursor, file):
    key = key_of(cursor)
    if cursor._kind_id in FUNCTION_IDS and cursor.spelling:
      d = declared.get(key)
      if d is None:
        d = declared[key] = {'places': set(), 'override': False, 'skip': False}
        d['kind'], d['name'] = describe(cursor)
        d['class'] = cursor.semantic_parent.kind in CLASSES
      d['places'].add((file, cursor.location.line))
      d['override'] |= overrides(cursor)
      d['skip'] |= skipped(cursor)
    return key

  def reference(cursor, file, own):
    kind = cursor._kind_id
    if kind == OVERLOADED:
      # the candidates of a call clang resolves only when the template is used
      members = False
      for k in range(lib().clang_getNumOverloadedDecls(cursor)):
        d = lib().clang_getOverloadedDecl(cursor, k)
        if d is not None and d._kind_id == USING:
          d = d.referenced
        if d is not None and d._kind_id in FUNCTION_IDS:
          calls.append((key_of(d), file, own))
          members |= d._kind_id == METHOD or (
            d.semantic_parent is not None and d.semantic_parent.kind in CLASSES)
      if not members:
        # a free function's name: the template's use may find one by its arguments' namespaces
        # (a screen's functions beside its state's type), which clang cannot see before it
        name = dependent_name(cursor)
        if name:
          by_name.append((name, 'free', file, own))
      return
    r = lib().clang_getCursorReferenced(cursor)
    if r is not None:
      if r._kind_id in FUNCTION_IDS:
        calls.append((key_of(r), file, own))
    elif kind in DEPENDENT_IDS:
      name = dependent_name(cursor)
      if name:
        by_name.append((name, 'member', file, own))

  def body(cursor, file, own):
    """Every reference under a declaration, each counted for the function whose body holds it."""
    def visit(child, parent, _):
      try:
        child._tu = tu
        kind = child._kind_id
        if kind in REFERENCE_IDS:
          reference(child, file, own)
        elif kind in DECLARED_IDS:
          # a member of a class inside a function
          key = record(child, file)
          body(child, file, key if child.is_definition() else own)
          return CONTINUE
        return RECURSE
      except Exception as e:  # noqa: BLE001 - an exception must not end clang's visit unseen
        errors.append(f'{file}: the check failed reading it: {e!r}')
        return CONTINUE
    visit_children(cursor, visitor_type(visit), None)

  def scope(cursor):
    def visit(child, parent, _):
      try:
        child._tu = tu
        file = shown_file(child)
        if file is None or (file in _walked and file != main_shown):
          return CONTINUE
        if file.endswith(('.h', '.hpp')) and file not in walked_now and not CONDITIONAL.search(
            text_of(_root + '/' + file)):
          walked_now.add(file)
        kind = child._kind_id
        if kind in SCOPE_IDS:
          scope(child)
        elif kind in DECLARED_IDS:
          key = record(child, file)
          body(child, file, key if child.is_definition() else None)
        else:
          body(child, file, None)
        return CONTINUE
      except Exception as e:  # noqa: BLE001
        errors.append(f'{main_file}: the check failed reading it: {e!r}')
        return CONTINUE
    visit_children(cursor, visitor_type(visit), None)

  scope(tu.cursor)
  _walked.update(walked_now)
  return {'declared': declared, 'calls': calls, 'by_name': by_name, 'errors': errors}


def sources(root):
  for path in sorted(root.rglob('*')):
    rel = path.relative_to(root)
    if rel.parts[0].startswith(('build', '.')):
      continue
    if path.suffix in ('.cpp', '.h', '.cc', '.hpp') and path.is_file():
      yield path


def read(root, build, jobs=None):
  global _root
  _root = str(root)
  files = list(sources(root))
  results = clang_index.read_units(files, root, build, read_unit, jobs)
  functions, callers, named, errors = {}, defaultdict(set), defaultdict(set), []
  for file, facts, found, _ in results:
    errors += found
    if facts is None:
      continue
    errors += facts['errors']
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
    form = 'member' if f['class'] else 'free'
    for caller, own in named.get((f['name'].split('::')[-1], form), ()):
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
  build = jobs = None
  if '--build' in args:
    k = args.index('--build')
    build = args[k + 1]
    del args[k:k + 2]
  if '-j' in args:
    k = args.index('-j')
    jobs = int(args[k + 1])
    del args[k:k + 2]
  root = pathlib.Path(args[0]).resolve()
  functions, callers, errors = read(root, build, jobs)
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
