#!/usr/bin/env python3
"""Checks that the state the game's files keep can be put back, variable by variable: each variable
that can change (at namespace scope, as a static data member defined in a file, as a static inside
a function, as a variable template) is put back by the reset its own file registers in the
registry of resets (core/state_resets.h), so that whichever program links the state resets it
too. The reset puts a variable back when its function (the lambda or the function handed to the
registration) names the variable, itself or through a function of the same file it calls; a
static inside a function is put back when the reset calls the function that holds it (the
function hands it out). A registration in another file does not count: a program can link the one
file without the other. A header's state is its module's, put back by the reset its module's own
source file registers (core/seam.h's in core/seam.cpp). A reset handed to a function of the file
(a lambda that names the variable) puts it back only where that function keeps what it is handed
(stores it or passes it on, not only calls it) in a variable the registered reset reaches too:
core/seam.h hands each kind's reset to core/seam.cpp's list, which its registered reset runs.

What can change is read from clang's own types (cmake/clang_index.py): a variable that is not
const, a const pointer or reference to data that is not const, a const object of a class with a
`mutable` member, and a const variable that a `const_cast` hands out for writing.

A variable no reset can matter to is marked instead, by a comment line above it or beside it:

    // No reset (constant): the neighbours of every hex, worked out once from the grid's shape.

A mark above a variable also covers the variables that follow it line by line, up to a blank line
or a line of anything else. A mark gives one of four reasons (constant, cache, scratch or
lifetime) and a sentence saying why. A mark that stands by no such variable
is refused too, so that the marks stay true as the code changes.

    state_check.py SOURCE_DIR [--build BUILD_DIR] [--stamp FILE] [--summary] FOLDER...

checks the .cpp and .h files under each FOLDER of SOURCE_DIR, each read with the flags the compile
database of BUILD_DIR gives it; exits 1 and names each variable that fails (its file and line) and
why, else writes FILE. --summary prints the figures: the files that keep state, those with their
own registration, the function statics, and the marks by reason.
"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import clang_index  # noqa: E402
from clang_index import CursorKind, TypeKind  # noqa: E402

REASONS = {
  'constant': 'filled once, the same in every game: a table worked out on first use',
  'cache': 'kept results checked against what they came from, or worked out again whenever '
           'asked: a reset cannot change what they give',
  'scratch': 'working memory or a text handed out, written by every call before it is read',
  'lifetime': 'held for the whole run by design (the game blocks, the registry itself): the '
              'registry must not give it back while the game still runs',
}
MARK = re.compile(r'//\s*No reset\b(.*)$')
MARK_FORM = re.compile(r'//\s*No reset \(([a-z]+)\): *(\S.*)$')


def marks_of(lines):
  """The marks of a file by line: (reason, why), or (None, the fault) for one not in the form."""
  marks = {}
  for n, line in enumerate(lines, 1):
    m = MARK.search(line)
    if not m:
      continue
    form = MARK_FORM.search(line)
    if not form:
      marks[n] = (None, 'a mark is written "// No reset (reason): why."')
    elif form.group(1) not in REASONS:
      marks[n] = (None, f'"{form.group(1)}" is no reason of the check\'s (' + ', '.join(REASONS) + ')')
    else:
      marks[n] = (form.group(1), form.group(2))
  return marks


def mark_for(variable, lines, marks, above):
  """The line of the mark that stands by a variable: beside it (on one of its lines), in the
  comment lines right above it, or above the variables it follows line by line (above: the
  variable that ends on the line before this one's first, if any)."""
  for n in range(variable['first_line'], variable['last_line'] + 1):
    if n in marks:
      return n
  n = variable['first_line'] - 1
  while n >= 1 and lines[n - 1].strip().startswith('//'):
    if n in marks:
      return n
    n -= 1
  if above is not None and n == above['last_line']:
    return above['mark']
  return None


FILE_SCOPES = {CursorKind.TRANSLATION_UNIT, CursorKind.NAMESPACE, CursorKind.CLASS_DECL,
               CursorKind.STRUCT_DECL, CursorKind.UNION_DECL, CursorKind.CLASS_TEMPLATE,
               CursorKind.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION, CursorKind.UNEXPOSED_DECL,
               CursorKind.LINKAGE_SPEC}
FUNCTIONS = {CursorKind.FUNCTION_DECL, CursorKind.CXX_METHOD, CursorKind.CONSTRUCTOR,
             CursorKind.DESTRUCTOR, CursorKind.CONVERSION_FUNCTION, CursorKind.FUNCTION_TEMPLATE}
ARRAYS = {TypeKind.CONSTANTARRAY, TypeKind.INCOMPLETEARRAY, TypeKind.VARIABLEARRAY,
          TypeKind.DEPENDENTSIZEDARRAY}
REFERENCES = {TypeKind.LVALUEREFERENCE, TypeKind.RVALUEREFERENCE}
FUNCTION_TYPES = {TypeKind.FUNCTIONPROTO, TypeKind.FUNCTIONNOPROTO}

# A window's own state, made anew when the window goes (platform/win/window_calls.h): the
# window's destruction puts it back, not the registry.
WINDOW_RESET = 'ResetAfterWindowCalls'

# Set by main before the files are read (the reading processes are forked from it).
_source = None
_folders = ()


def _checked(file):
  """The file as the check names it (from the source folder on), if it is one it checks."""
  if not file or not file.startswith(_source + '/'):
    return None
  shown = file[len(_source) + 1:]
  return shown if shown.split('/')[0] in _folders else None


def _has_mutable(t, seen):
  """Whether an object of the type has a `mutable` member, in itself, its bases or its members."""
  decl = t.get_canonical().get_declaration()
  usr = decl.get_usr()
  if decl.kind == CursorKind.NO_DECL_FOUND or usr in seen:
    return False
  seen.add(usr)
  for c in decl.get_children():
    if c.kind == CursorKind.FIELD_DECL:
      if c.is_mutable_field():
        return True
      field = c.type.get_canonical()
      while field.kind in ARRAYS:
        field = field.get_array_element_type().get_canonical()
      if field.kind == TypeKind.RECORD and _has_mutable(field, seen):
        return True
    elif c.kind == CursorKind.CXX_BASE_SPECIFIER and _has_mutable(c.type, seen):
      return True
  return False


def changeable(t):
  """Why a variable of the type can change, or None: not const, a const pointer or reference to
  data that can change, a const object with a mutable member."""
  t = t.get_canonical()
  # clang keeps the const of an array's elements on the array itself
  const = False
  while t.kind in ARRAYS:
    const |= t.is_const_qualified()
    t = t.get_array_element_type().get_canonical()
  const |= t.is_const_qualified()
  if t.kind in REFERENCES:
    pointee = t.get_pointee().get_canonical()
    if pointee.kind in FUNCTION_TYPES or not changeable(pointee):
      return None
    return 'a reference to data that can change'
  if not const:
    return 'not const'
  if t.kind in (TypeKind.POINTER, TypeKind.MEMBERPOINTER):
    pointee = t.get_pointee().get_canonical()
    if pointee.kind in FUNCTION_TYPES or not changeable(pointee):
      return None
    return 'a const pointer to data that can change'
  if t.kind == TypeKind.RECORD and _has_mutable(t, set()):
    return 'a const object with a mutable member'
  return None


def _holder(cursor):
  """The function a static inside a function stands in."""
  p = cursor.semantic_parent
  while p is not None and p.kind not in FUNCTIONS and p.kind != CursorKind.TRANSLATION_UNIT:
    p = p.semantic_parent
  return clang_index.key_of(p) if p is not None and p.kind in FUNCTIONS else None


def _hands_out(cursor):
  """Whether the function a static stands in hands out a reference or pointer to data that can
  change (the static, for a reset to set)."""
  p = cursor.semantic_parent
  while p is not None and p.kind not in FUNCTIONS and p.kind != CursorKind.TRANSLATION_UNIT:
    p = p.semantic_parent
  return p is not None and p.kind in FUNCTIONS and _writable(p.result_type)


def _variable(cursor, shown, facts):
  kind = cursor.kind
  parent = cursor.semantic_parent
  in_function = parent is not None and parent.kind not in FILE_SCOPES
  if kind == CursorKind.VAR_DECL:
    if not cursor.is_definition():
      return
    if in_function and cursor.storage_class != clang_index.cindex.StorageClass.STATIC:
      return
    why = changeable(cursor.type)
  else:
    # a variable template: clang shows the template, not its variable's type
    words = [t.spelling for t in cursor.get_tokens()]
    if not words or words[0] != 'template' or cursor.spelling not in words:
      return
    before = words[:words.index(cursor.spelling)]
    if '(' in words[words.index(cursor.spelling):][:1]:
      return
    why = None if ('const' in before or 'constexpr' in before) else 'not const'
  key = clang_index.key_of(cursor)
  extent = cursor.extent
  facts['variables'][key] = {
    'file': shown, 'line': cursor.location.line, 'first_line': extent.start.line,
    'last_line': extent.end.line, 'name': cursor.spelling, 'why': why, 'in_function': in_function,
    'holder': _holder(cursor) if in_function else None,
    'hands_out': in_function and _hands_out(cursor)}


# How an expression uses a variable it names: 'set' (assigned, cleared or filled: written whole or
# in part without reading what it held), 'update' (++, --, +=: written from what it held) or
# 'read'. A variable handed to a function that takes it by a reference or pointer to data that
# can change, its address taken, a member function that is not const called on it, a reference
# that is not const bound to it, or a range-for walking it by such a reference, is set.
# The statements that choose whether what follows their condition runs (a loop's bound only says
# how far it runs).
CONDITIONS = {CursorKind.IF_STMT, CursorKind.SWITCH_STMT, CursorKind.CONDITIONAL_OPERATOR}
UNEVALUATED = {CursorKind.CXX_UNARY_EXPR}


def _writable(t):
  """Whether a parameter or binding of this type lets its callee write what it is handed."""
  t = t.get_canonical()
  if t.kind in REFERENCES or t.kind == TypeKind.POINTER:
    pointee = t.get_pointee()
    return not pointee.is_const_qualified() and pointee.kind not in FUNCTION_TYPES
  return False


def _operator(cursor, kids):
  """The operator of a unary or binary expression, from its words."""
  words = [w.spelling for w in cursor.get_tokens()]
  if not words:
    return ''
  if cursor.kind == CursorKind.UNARY_OPERATOR:
    if words[0] in ('++', '--', '&', '*', '!', '-', '+', '~'):
      return words[0]
    return words[-1]
  lhs = len(list(kids[0].get_tokens())) if kids else 0
  return words[lhs] if lhs < len(words) else ''


def _span(cursor):
  e = cursor.extent
  return (e.start.offset, e.end.offset)


def _use(node, stack):
  """How the expression at node (a reference to a variable, or a call) uses what it names, with
  its ancestors in stack (nearest last)."""
  child = node
  for parent in reversed(stack):
    k = parent.kind
    kids = list(parent.get_children())
    first = bool(kids) and kids[0] == child
    if k == CursorKind.PAREN_EXPR:
      pass
    elif k == CursorKind.UNEXPOSED_EXPR:
      if parent.type.is_const_qualified():
        return 'read'
    elif k == CursorKind.ARRAY_SUBSCRIPT_EXPR:
      if not first:
        return 'read'
    elif k == CursorKind.MEMBER_REF_EXPR:
      ref = parent.referenced
      if ref is not None and ref.kind in FUNCTIONS:
        return 'read' if ref.kind == CursorKind.CXX_METHOD and ref.is_const_method() else 'set'
    elif k == CursorKind.UNARY_OPERATOR:
      op = _operator(parent, kids)
      if op in ('++', '--'):
        return 'update'
      if op == '&':
        return 'set'
      if op != '*':
        return 'read'
    elif k == CursorKind.BINARY_OPERATOR:
      return 'set' if first and _operator(parent, kids) == '=' else 'read'
    elif k == CursorKind.COMPOUND_ASSIGNMENT_OPERATOR:
      return 'update' if first else 'read'
    elif k == CursorKind.CALL_EXPR:
      ref = parent.referenced
      if ref is None:
        return 'set'  # a call clang leaves to a template's use: taken as writing
      if ref.kind == CursorKind.CXX_METHOD and first and parent.spelling.startswith('operator'):
        if parent.spelling in ('operator++', 'operator--') or (
            parent.spelling.endswith('=') and parent.spelling not in ('operator=', 'operator==',
                                                                       'operator!=', 'operator<=',
                                                                       'operator>=')):
          return 'update'
        return 'read' if ref.is_const_method() else 'set'
      arguments = list(parent.get_arguments())
      place = _span(child)
      index = next((i for i, a in enumerate(arguments) if _span(a) == place), None)
      params = list(ref.get_arguments())
      if index is None or index >= len(params):
        return 'read'
      return 'set' if _writable(params[index].type) else 'read'
    elif k == CursorKind.CONDITIONAL_OPERATOR:
      if first:
        return 'read'
    elif k == CursorKind.CXX_FOR_RANGE_STMT:
      loop = next((c for c in kids if c.kind == CursorKind.VAR_DECL), None)
      return 'set' if loop is not None and loop != child and _writable(loop.type) else 'read'
    elif k == CursorKind.VAR_DECL:
      return 'set' if _writable(parent.type) else 'read'
    elif k == CursorKind.RETURN_STMT:
      # handed out by a reference or pointer: what its callers do with it is theirs
      holder = next((s for s in reversed(stack) if s.kind in FUNCTIONS or
                     s.kind == CursorKind.LAMBDA_EXPR), None)
      if holder is not None and holder.kind in FUNCTIONS and _writable(holder.result_type):
        return 'handed'
      return 'read'
    else:
      return 'read'
    child = parent
  return 'read'


def _kept_across_calls(variable):
  """Whether a variable outlives a call: at file scope, a static member or a static inside a
  function."""
  parent = variable.semantic_parent
  return parent is None or parent.kind in FILE_SCOPES or \
    variable.storage_class == clang_index.cindex.StorageClass.STATIC


def _function_uses(function, facts):
  """How a function uses each variable kept across calls: the first use in the order of the
  source, and the variables read by the conditions its writes stand under."""
  key = clang_index.key_of(function)
  found = {}

  def on_use(name, use, guards, c):
    if c.referenced.kind in FUNCTIONS:
      return
    first, written, read, handed = found.get(name, (use, frozenset(), None, False))
    if use in ('set', 'update'):
      written = written | guards
    if use in ('read', 'update'):
      read = guards if read is None else read & guards
    found[name] = (first, written, read, handed or use == 'handed')

  _walk_uses(function, on_use)
  for name, use in found.items():
    facts['uses'].setdefault(name, {})[key] = use


def _variables_named(cursor):
  found = set()
  for c in cursor.walk_preorder():
    if c.kind in (CursorKind.DECL_REF_EXPR, CursorKind.MEMBER_REF_EXPR) and \
        c.referenced is not None and c.referenced.kind == CursorKind.VAR_DECL:
      found.add(clang_index.key_of(c.referenced))
  return found


def _variables_compared(cursor):
  """The variables an expression reads itself: not those it hands to a function (a troop's
  strength looked up from a list is the game's state, not a stamp the list is kept under)."""
  found = set()

  def walk(c):
    try:
      kind = c.kind
    except ValueError:
      return
    if kind in (CursorKind.DECL_REF_EXPR, CursorKind.MEMBER_REF_EXPR) and \
        c.referenced is not None and c.referenced.kind == CursorKind.VAR_DECL:
      found.add(clang_index.key_of(c.referenced))
    if kind == CursorKind.CALL_EXPR and c.referenced is not None and \
        c.referenced.kind == CursorKind.FUNCTION_DECL and not c.spelling.startswith('operator'):
      return
    for k in c.get_children():
      walk(k)

  walk(cursor)
  return found


def _walk_uses(start, on_use):
  """Calls on_use(key, use, guards, cursor) for every variable start names, in the order of the
  source: key the variable's, use as _use gives it, guards the variables read by the conditions
  the use stands under (a local read there counts as the variables its initialiser reads). And
  on_use(key, use, guards, cursor) for every call of a function (key the function's)."""
  initialised = {}

  def walk(c, stack, guards):
    try:
      kind = c.kind
    except ValueError:
      return
    if kind in UNEVALUATED:
      return
    if kind in (CursorKind.DECL_REF_EXPR, CursorKind.MEMBER_REF_EXPR) and c.referenced is not None:
      r = c.referenced
      if r.kind == CursorKind.VAR_DECL and _kept_across_calls(r):
        on_use(clang_index.key_of(r), _use(c, stack), guards, c)
      elif r.kind in FUNCTIONS:
        on_use(clang_index.key_of(r), 'named', guards, c)
    elif kind == CursorKind.CALL_EXPR and c.referenced is not None and c.referenced.kind in FUNCTIONS:
      on_use(clang_index.key_of(c.referenced), _use(c, stack), guards, c)
    kids = list(c.get_children())
    if kind == CursorKind.VAR_DECL and kids:
      initialised[clang_index.key_of(c)] = _variables_compared(c)
    held = guards
    stack.append(c)
    for n, k in enumerate(kids):
      walk(k, stack, held)
      # what follows a control statement's condition (its first expression) runs under it
      if kind in CONDITIONS and held is guards and k.kind.is_expression():
        read = set()
        for key in _variables_compared(k):
          read.add(key)
          read |= initialised.get(key, set())
        held = guards | frozenset(read)
    stack.pop()

  walk(start, [], frozenset())


def _reached(start, file, facts_of_reset, seen):
  """The variables and functions a reset names, through the functions of its file it calls; of
  the variables, those it sets (puts back, not only reads or steps on) apart, and the functions
  whose results it sets (what a function hands out: a static inside it)."""
  facts_of_reset.setdefault('set', set())
  facts_of_reset.setdefault('set_through', set())
  calls = []

  def on_use(key, use, guards, c):
    if c.referenced.kind in FUNCTIONS:
      facts_of_reset['functions'].add(key)
      if use == 'set':
        facts_of_reset['set_through'].add(key)
      calls.append(c.referenced)
    else:
      facts_of_reset['variables'].add(key)
      if use == 'set':
        facts_of_reset['set'].add(key)

  _walk_uses(start, on_use)
  for r in calls:
    key = clang_index.key_of(r)
    body = r.get_definition()
    if key not in seen and body is not None and body.location.file and \
        body.location.file.name == file:
      seen.add(key)
      _reached(body, file, facts_of_reset, seen)


def _takes_a_function(t):
  """Whether a parameter of this type takes a function: a pointer to one, or a callable object."""
  t = t.get_canonical()
  if t.kind == TypeKind.POINTER:
    return t.get_pointee().kind in (TypeKind.FUNCTIONPROTO, TypeKind.FUNCTIONNOPROTO)
  return 'function<' in t.spelling


def _keeps_a_function(function):
  """Whether a function hands on a function it takes (stores it, passes it on) rather than only
  calling it."""
  taken = {clang_index.key_of(a) for a in function.get_arguments() if _takes_a_function(a.type)}
  if not taken:
    return False
  named, called = {}, {}
  for c in function.walk_preorder():
    if c.kind in (CursorKind.DECL_REF_EXPR, CursorKind.CALL_EXPR) and c.referenced is not None and \
        c.referenced.kind == CursorKind.PARM_DECL:
      key = clang_index.key_of(c.referenced)
      if key in taken:
        counts = named if c.kind == CursorKind.DECL_REF_EXPR else called
        counts[key] = counts.get(key, 0) + 1
  return any(named.get(k, 0) > called.get(k, 0) for k in taken)


def _registration(cursor, file, shown, facts):
  decl = cursor.type.get_canonical().get_declaration()
  if decl.spelling != 'StateReset' or not cursor.is_definition():
    return False
  reset = {'file': shown, 'line': cursor.location.line, 'variables': set(), 'functions': set()}
  for child in cursor.get_children():
    _reached(child, file, reset, set())
  facts['registrations'].append(reset)
  return True


def read_unit(tu, main_file):
  """What one translation unit shows of the checked files' state, resets and const_casts."""
  facts = {'variables': {}, 'registrations': [], 'cast': set(), 'handed': {}, 'defined': {},
           'keeps': {}, 'window': set(), 'uses': {}}

  def visit(cursor, parent_kind):
    file = cursor.location.file.name if cursor.location.file else None
    shown = _checked(file)
    try:
      kind = cursor.kind
    except ValueError:  # a kind newer than the bindings
      return
    if kind != CursorKind.TRANSLATION_UNIT and shown is None:
      return
    if parent_kind in (CursorKind.TRANSLATION_UNIT, CursorKind.NAMESPACE):
      scopes.append(cursor)
    if cursor.kind == CursorKind.VAR_DECL:
      if _registration(cursor, file, shown, facts):
        return
      _variable(cursor, shown, facts)
    elif cursor.kind == CursorKind.UNEXPOSED_DECL and cursor.spelling:
      _variable(cursor, shown, facts)
      templates.append(cursor)
    elif cursor.kind in FUNCTIONS and cursor.is_definition():
      key = clang_index.key_of(cursor)
      facts['defined'][key] = shown
      _function_uses(cursor, facts)
      # what a function that takes a function keeps it in (the seam's kinds hand their resets to
      # one that the registered reset runs)
      if _keeps_a_function(cursor):
        kept = {'variables': set(), 'functions': set()}
        _reached(cursor, file, kept, set())
        facts['keeps'][key] = kept['variables']
    elif cursor.kind == CursorKind.CALL_EXPR and cursor.referenced is not None and \
        cursor.referenced.kind in FUNCTIONS:
      if cursor.referenced.spelling == WINDOW_RESET:
        for argument in cursor.get_arguments():
          for c in argument.walk_preorder():
            if c.kind == CursorKind.DECL_REF_EXPR and c.referenced is not None and \
                c.referenced.kind == CursorKind.VAR_DECL:
              facts['window'].add(clang_index.key_of(c.referenced))
      # a reset handed to a function of another file (core/seam.h hands one per kind to
      # core/seam.cpp, whose registration runs them)
      for argument in cursor.get_arguments():
        for c in argument.walk_preorder():
          if c.kind == CursorKind.LAMBDA_EXPR:
            reset = {'variables': set(), 'functions': set()}
            _reached(c, file, reset, set())
            facts['handed'].setdefault(clang_index.key_of(cursor.referenced), set()).update(
              reset['set'])
    elif cursor.kind == CursorKind.CXX_CONST_CAST_EXPR:
      for c in cursor.walk_preorder():
        if c.kind == CursorKind.DECL_REF_EXPR and c.referenced is not None and \
            c.referenced.kind == CursorKind.VAR_DECL:
          facts['cast'].add(clang_index.key_of(c.referenced))
    for child in cursor.get_children():
      visit(child, kind)

  templates, scopes = [], []
  visit(tu.cursor, None)
  # clang 14 shows nothing inside a variable template: its words name what it hands over
  # (core/seam.h's kResetAdded hands each kind's reset of in_force to AddSeamReset)
  names = {}
  for c in scopes:
    if c.kind in FUNCTIONS or c.kind == CursorKind.UNEXPOSED_DECL:
      names.setdefault(c.spelling, []).append(c)
  for t in templates:
    words = [w.spelling for w in t.get_tokens()]
    for k in range(len(words) - 2):
      if words[k + 1] == '(' and '[' in words[k + 2:k + 3]:
        called = [c for c in names.get(words[k], []) if c.kind in FUNCTIONS]
        named = {clang_index.key_of(c) for w in words[k + 2:] for c in names.get(w, [])
                 if c.kind == CursorKind.UNEXPOSED_DECL}
        for c in called[:1]:
          facts['handed'].setdefault(clang_index.key_of(c), set()).update(named)
  return facts


def _scratch_faults(shown, variables, resets, uses):
  """A variable marked scratch is working memory that every call writes before it reads it. The
  check holds a scratch mark to two rules it can see: some function that uses the variable sets
  it before any read of it (its first use in that function, in the order of the source, is a
  write that does not read what it held), and no write of it stands under a condition that reads
  state kept between calls (a variable of the file the reset puts back or marked cache, or a local
  worked out from one): a variable written only when a stamp says it is out of date is kept
  between calls, not scratch."""
  faults = []
  put_back = set()
  for r in resets:
    put_back |= r.get('set', set())
  stamps = {v['key'] for v in variables if v['key'] in put_back or v.get('reason') == 'cache'}
  for v in variables:
    if v.get('reason') != 'scratch':
      continue
    by_function = uses.get(v['key'], {})
    # handed out by a reference or pointer, it is used where the check does not follow it
    if not by_function or any(handed for _, _, _, handed in by_function.values()):
      continue
    if not any(first == 'set' for first, _, _, _ in by_function.values()):
      faults.append(f'{shown}:{v["line"]}: {v["name"]}: marked scratch, but no function that uses '
                    'it writes it before it reads it: what it holds is kept between calls')
      continue
    # a stamp that guards a write but not every read: the read may meet what an earlier call
    # wrote
    guards = set()
    read_under = None
    for _, written, read, _ in by_function.values():
      guards |= written & stamps
      if read is not None:
        read_under = set(read) if read_under is None else read_under & read
    guards -= read_under if read_under is not None else guards
    guards.discard(v['key'])
    if guards:
      names = ', '.join(sorted(w['name'] for w in variables if w['key'] in guards))
      faults.append(f'{shown}:{v["line"]}: {v["name"]}: marked scratch, but written under a '
                    f'condition on {names}, kept between calls: what it holds is kept too')
  return faults


def check_file(shown, text, variables, resets, uses=None):
  """(faults, figures) of one file: variables are its variables (each a dict as read_unit gives),
  resets the registrations that count for it (its own; a header's, its source file's), uses how
  each function uses each variable (as _function_uses gives them)."""
  lines = text.split('\n')
  marks = marks_of(lines)
  faults = [f'{shown}:{n}: {why}' for n, (reason, why) in sorted(marks.items()) if reason is None]
  used = set()
  unmarked = []
  kept = [v for v in variables if v['why']]
  by_last_line = {}
  for v in sorted(variables, key=lambda v: (v['first_line'], v['line'])):
    v['mark'] = None
    n = mark_for(v, lines, marks, by_last_line.get(v['first_line'] - 1))
    # a mark beside a variable is its own; one above covers the variables that follow it line by
    # line, constants among them
    if n is not None and marks[n][0] is not None and not (v['first_line'] <= n <= v['last_line']):
      v['mark'] = n
    by_last_line[v['last_line']] = v
    if not v['why']:
      continue
    if n is not None and marks[n][0] is not None:
      used.add(n)
      v['reason'] = marks[n][0]
    else:
      unmarked.append(v)
  for n, (reason, _) in sorted(marks.items()):
    if reason is not None and n not in used:
      faults.append(f'{shown}:{n}: the mark stands by no variable that can change')
  for v in unmarked:
    where = 'a static inside a function' if v['in_function'] else 'state at file scope'
    if v['why'] != 'not const':
      where += f' ({v["why"]})'
    # a reset puts a variable back when it sets it (itself or through a function of the file), not
    # when it only reads it or steps it on; a static inside a function, when the function hands
    # it out (a reference or pointer to it) and the reset sets what the call hands out: a reset
    # that only calls the function steps the static on like any other call
    if v['in_function']:
      put_back = any(v['holder'] in r['set_through'] for r in resets) and v['hands_out']
    else:
      put_back = any(v['key'] in r['set'] for r in resets)
    if not resets:
      faults.append(f'{shown}:{v["line"]}: {v["name"]}: {where} with no reset registered in this '
                    'file')
    elif not put_back:
      lines_of = ', '.join(f'{r["file"]}:{r["line"]}' for r in resets)
      faults.append(f'{shown}:{v["line"]}: {v["name"]}: {where} that the reset registered in '
                    f'this file ({lines_of}) does not put back')
  faults += _scratch_faults(shown, kept, resets, uses or {})
  figures = {
    'state': bool(kept),
    'statics': sum(1 for v in kept if v['in_function']),
    'variables': len(kept),
    'reasons': [marks[n][0] for n in used],
  }
  return faults, figures


def main(argv):
  global _source, _folders
  args = argv[1:]
  stamp = build = None
  summary = False
  if '--stamp' in args:
    k = args.index('--stamp')
    stamp = args[k + 1]
    del args[k:k + 2]
  if '--build' in args:
    k = args.index('--build')
    build = args[k + 1]
    del args[k:k + 2]
  if '--summary' in args:
    args.remove('--summary')
    summary = True
  source = pathlib.Path(args[0]).resolve()
  _source, _folders = str(source), tuple(args[1:])
  files = []
  for folder in args[1:]:
    base = source / folder
    files += sorted(p for p in base.rglob('*') if p.suffix in ('.cpp', '.h') and p.is_file())
  sources = [p for p in files if p.suffix == '.cpp']
  results = clang_index.read(sources, source, build, read_unit)
  included = set()
  for r in results:
    included |= r[3]
  # a header no source file of the check includes is read on its own
  alone = [p for p in files if p.suffix == '.h' and str(p) not in included]
  if alone:
    results += clang_index.read(alone, source, build, read_unit)
  faults = []
  variables, registrations, cast, handed, defined, keeps, window = {}, {}, set(), {}, {}, {}, set()
  uses = {}
  for file, facts, errors, _ in results:
    faults += [f'{e}: clang cannot read it so, and the check cannot judge it' for e in errors]
    if facts is None:
      continue
    variables.update(facts['variables'])
    for r in facts['registrations']:
      registrations.setdefault((r['file'], r['line']), r)
    cast |= facts['cast']
    for name, by_function in facts['uses'].items():
      uses.setdefault(name, {}).update(by_function)
    window |= facts['window']
    defined.update(facts['defined'])
    keeps.update(facts['keeps'])
    for function, named in facts['handed'].items():
      handed.setdefault(function, set()).update(named)
  by_file = {}
  for key, v in variables.items():
    v['key'] = key
    if key in window:
      v['why'] = None
    if not v['why'] and key in cast:
      v['why'] = 'a constant written through a const_cast'
    by_file.setdefault(v['file'], []).append(v)
  resets_of = {}
  for r in registrations.values():
    resets_of.setdefault(r['file'], []).append(r)
  # what is handed to a function of a file that registers a reset is put back by that reset when
  # the function keeps it where the reset runs it: the function and the reset reach one variable
  # (the list of kept resets); a function that only calls what it is handed, or keeps it
  # elsewhere, puts nothing back
  for function, named in handed.items():
    for r in resets_of.get(defined.get(function), []):
      if keeps.get(function, set()) & r['variables']:
        r['set'] |= named
        break
  totals = {'files': 0, 'state': 0, 'registered': 0, 'registered_with_state': 0, 'statics': 0,
            'variables': 0, 'reasons': {}}
  for path in files:
    shown = str(path.relative_to(source))
    resets = resets_of.get(shown, [])
    # a header's state (a variable template, an inline variable) is its module's: the reset is
    # registered in the module's own source file, which every program that uses the state links
    if path.suffix == '.h' and not resets:
      resets = resets_of.get(str(path.with_suffix('.cpp').relative_to(source)), [])
    found, figures = check_file(shown, path.read_text(errors='replace'), by_file.get(shown, []),
                                resets, uses)
    faults += found
    totals['files'] += 1
    totals['state'] += figures['state']
    totals['registered'] += bool(resets_of.get(shown))
    totals['registered_with_state'] += figures['state'] and bool(resets)
    totals['statics'] += figures['statics']
    totals['variables'] += figures['variables']
    for reason in figures['reasons']:
      totals['reasons'][reason] = totals['reasons'].get(reason, 0) + 1
  for fault in faults:
    print(fault)
  if summary:
    print(f"{totals['files']} files read; {totals['state']} keep variables that can change "
          f"({totals['variables']}, {totals['statics']} of them statics inside functions); "
          f"{totals['registered']} register a reset; {totals['registered_with_state']} of the files "
          "that keep such variables have one of their own (a header: its source file's)")
    for reason in REASONS:
      print(f"  marked {reason}: {totals['reasons'].get(reason, 0)}")
  if faults:
    print('state check: put the variable back in the reset its file registers '
          '(core/state_resets.h), or mark it "// No reset (reason): why." with one of the reasons: '
          + '; '.join(f'{k}, {v}' for k, v in REASONS.items()), file=sys.stderr)
    return 1
  if stamp:
    pathlib.Path(stamp).write_text('checked\n')
  return 0


if __name__ == '__main__':
  sys.exit(main(sys.argv))
