#!/usr/bin/env python3
"""Lists the functions that nothing calls.

Reads every C++ source and header of the project (the game, the platform, the sample-data
generator, the tests, the benchmarks and the fuzz targets) and finds each function declared or
defined there: free functions, member functions, inline functions in headers, function templates.
A function is called when its name is used anywhere but in its own declarations and its own body:
a call, its address taken (a window procedure handed to its class, a timer, reset or dialog
procedure, a callback stored in a table through which the platform or another area calls it), or
a macro's text that uses it.

    uncalled_check.py SOURCE_DIR [--list] [STAMP]

Exits 1 and names:
- each function nothing calls;
- each function of a test probe (`*_probe.h`) that the game or the generator calls: a program
  that needs it has it from the module's own header;
- each function declared in a header of the game that only the tests, benchmarks and fuzz
  targets call, unless the list of the test surface the game still has names it
  (cmake/TestOnlyFunctions.txt): such a function belongs in a probe. A function of that list
  that the game calls now, or that is gone, is named too, so that the list only shrinks.
Else writes STAMP. --list prints every function found with the files that call it, and passes.

How the names are matched, since the check reads words, not types:
- a member function is called by `.Name` or `->Name` anywhere, by `Class::Name` of its class or
  of a class derived from it, and by a bare `Name` inside its class or a class derived from it
  (their members' bodies and initialisers, and the bodies of the test cases of a fixture);
- a free function is called by a bare `Name` outside its own body, or a qualified one whose
  qualifier is its namespace (or a name the check does not know as a namespace or class);
- a function file-local to a source (anonymous namespace, static) is called from its file, or
  from a header's template; one file-local to a header, as a free function is;
- a bare name inside a class finds the class's member functions and its bases' before a free
  function of that name, and a bare name in a source with a file-local function of that name
  finds that one;
- an override (`override`, `final`) is called through its base class's virtual function, which
  is checked in its place; constructors, destructors, operators, deleted and defaulted functions,
  and the functions that a library calls by their names (`main`, the fuzz engine's entry points
  and the coverage hook its instrumentation calls, GoogleTest's suite set-up and PrintTo) are
  not checked;
- overloads of one name in one scope are one function: the name is called when any of them is.
"""
import pathlib
import re
import sys
from collections import defaultdict

# The folders of the test side: what only they call is test surface.
TEST_FOLDERS = ('tests', 'bench', 'fuzz')
# The test backend's own interface (scripted input, the virtual clock, screenshots): a header
# for the tests by what it is, like a probe.
TEST_HEADERS = re.compile(r'(_probe\.h|^platform/headless/.*\.h)$')
# Called by their names from outside the project: the C runtime, the fuzz engine, GoogleTest.
LIBRARY_CALLS = {'main', 'LLVMFuzzerTestOneInput', 'LLVMFuzzerInitialize', '__sanitizer_cov_trace_pc',
                 'SetUpTestSuite', 'TearDownTestSuite', 'PrintTo'}
TEST_ONLY_LIST = 'cmake/TestOnlyFunctions.txt'

KEYWORDS = set('''alignas alignof and asm auto bool break case catch char char8_t char16_t char32_t
class co_await co_return co_yield concept const consteval constexpr constinit const_cast continue
decltype default delete do double dynamic_cast else enum explicit export extern false float for
friend goto if inline int long mutable namespace new noexcept not nullptr operator or private
protected public register reinterpret_cast requires return short signed sizeof static
static_assert static_cast struct switch template this thread_local throw true try typedef typeid
typename union unsigned using virtual void volatile wchar_t while override final
__attribute__ __restrict__ __restrict int8_t int16_t int32_t int64_t uint8_t uint16_t uint32_t
uint64_t size_t ptrdiff_t intptr_t uintptr_t std'''.split())
CLASS_KEYS = ('class', 'struct', 'union')
# The words whose parentheses come before a declarator's name.
PREFIX_CALLS = ('decltype', 'alignas', '__attribute__', 'noexcept', 'alignof', 'sizeof')

# Comments and literals (blanked), and the words and numbers read whole so that neither is taken
# for the start of a literal (u8"..", 10'000).
LEXEME = re.compile(r'''//[^\n]*|/\*.*?\*/|\bR"([^(\s"]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|'''
                    r''''(?:\\.|[^'\\\n])*'|[A-Za-z_]\w*|\d[\w.']*''', re.S)
TOKEN = re.compile(r'[A-Za-z_]\w*|\d[\w.\']*|::|->|##|""|\S')
IDENT = re.compile(r'[A-Za-z_]\w*$')
MACRO_CASE = re.compile(r'[A-Z0-9_]+$')


def strip(text):
  """Blanks comments and the insides of string and character literals, keeping the lines."""
  def blank(m):
    s = m.group(0)
    if s[0] in '"R' and s.endswith('"') and (s[0] == '"' or s.startswith('R"')):
      return '""' + '\n' * s.count('\n')
    if s[0] == "'":
      return '""'
    if s.startswith('//'):
      return ' '
    if s.startswith('/*'):
      return ' ' + '\n' * s.count('\n')
    return s
  return LEXEME.sub(blank, text)


class Tokens:
  """A file's tokens with their lines, and for each opening bracket the index past its closing
  one; the words of its macros' texts apart."""

  def __init__(self, text):
    self.words, self.lines, self.macro_words, self.macros = [], [], [], set()
    source = text.split('\n')
    k = 0
    while k < len(source):
      line, number = source[k], k + 1
      if line.lstrip().startswith('#'):
        while line.endswith('\\') and k + 1 < len(source):
          k += 1
          line = line[:-1] + ' ' + source[k]
        m = re.match(r'\s*#\s*define\s+([A-Za-z_]\w*)(\([^)]*\))?(.*)', line)
        if m:
          self.macros.add(m.group(1))
          body = TOKEN.findall(m.group(3))
          for t, u in enumerate(body):
            pasted = (t > 0 and body[t - 1] == '##') or (t + 1 < len(body) and body[t + 1] == '##')
            self.macro_words.append('#' if pasted else u)
      else:
        for u in TOKEN.findall(line):
          self.words.append(u)
          self.lines.append(number)
      k += 1
    self.close = [0] * len(self.words)
    # for each word in the arguments of a macro's use (innermost), the macro's name
    self.macro_call = [None] * len(self.words)
    stack = []
    calls = []
    pairs = {')': '(', ']': '[', '}': '{'}
    for i, t in enumerate(self.words):
      if calls:
        self.macro_call[i] = calls[-1]
      if t in ('(', '[', '{'):
        stack.append(i)
        before = self.words[i - 1] if i else ''
        if t == '(':
          calls.append(before if MACRO_CASE.match(before) and IDENT.match(before) else None)
      elif t in pairs:
        while stack and self.words[stack[-1]] != pairs[t]:
          self.close[stack.pop()] = i  # an unbalanced bracket (a branch of a conditional)
        if stack:
          self.close[stack.pop()] = i + 1
        if t == ')' and calls:
          calls.pop()
    for i in stack:
      self.close[i] = len(self.words)


class Declaration:
  """One place where a function is declared or defined, before the classes are all known."""

  def __init__(self, file, line, name, qualifiers, enclosing, namespace, local, override):
    self.file, self.line, self.name = file, line, name
    self.qualifiers, self.enclosing, self.namespace = qualifiers, enclosing, namespace
    self.local, self.override = local, override
    self.key = None


class Function:
  def __init__(self, kind, scope, name):
    self.kind = kind    # 'member', 'free' or 'local' (file-local)
    self.scope = scope  # its class, its namespace's path, or its file
    self.name = name
    self.places = []    # (file, line)
    self.override = False

  def full_name(self):
    """The name with its class or namespace, as the list of test surface writes it."""
    return f"{self.scope + '::' if self.scope and self.kind != 'local' else ''}{self.name}"

  def shown(self):
    return f'{self.places[0][0]}:{self.places[0][1]}: {self.full_name()}'


class Project:
  def __init__(self):
    self.declarations = []
    self.classes = defaultdict(set)  # class name -> the names of its bases
    self.namespaces = set()
    self.macros = set()
    # name -> [(form, qualifier or enclosing class, file, declaration of the body it is in)]
    self.uses = defaultdict(list)
    self.functions = {}
    self.members = defaultdict(set)  # class name -> the names of its member functions
    self.inherited = {}  # class name -> the names of its and its bases' member functions

  def resolve(self):
    """Makes a function of each declaration, now that every class is known."""
    for d in self.declarations:
      q = d.qualifiers
      if q and (q[-1] in self.classes or not all(n in self.namespaces for n in q)):
        kind, scope = 'member', q[-1]
      elif q:
        kind, scope = 'free', '::'.join(([d.namespace] if d.namespace else []) + q)
      elif d.enclosing:
        kind, scope = 'member', d.enclosing
      elif d.local:
        kind, scope = 'local', d.file
      else:
        kind, scope = 'free', d.namespace
      d.key = (kind, scope, d.name)
      if kind == 'member':
        self.members[scope].add(d.name)
      f = self.functions.setdefault(d.key, Function(kind, scope, d.name))
      f.places.append((d.file, d.line))
      f.override |= d.override


class Reader:
  """Reads one file scope by scope: namespaces and classes hold declarations, everything else
  (bodies, initialisers, parameters) holds uses."""

  def __init__(self, project, file, tokens):
    self.p, self.file, self.t = project, file, tokens
    self.w = tokens.words
    self.macro_call = tokens.macro_call
    project.macros |= tokens.macros

  def uses_in(self, start, end, context, own):
    w, use = self.w, self.p.uses
    for i in range(start, end):
      t = w[i]
      if t[0] not in '_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ' or t in KEYWORDS:
        continue
      before = w[i - 1] if i > 0 else ''
      if before == '.' or before == '->':
        use[t].append(('member', None, self.file, own))
      elif before == '::' and i > 1 and IDENT.match(w[i - 2]):
        use[t].append(('qualified', w[i - 2], self.file, own))
      elif before == '::':
        # ::Name: the global one, whatever the class it is written in holds
        use[t].append(('bare', '', self.file, own))
      elif self.macro_call and self.macro_call[i]:
        # a macro's argument may stand anywhere in its text (&Class::name)
        use[t].append(('macro', (self.macro_call[i], context), self.file, own))
      else:
        use[t].append(('bare', context, self.file, own))

  def scope(self, i, end, frames):
    w = self.w
    start = i
    while i < end:
      t = w[i]
      if t == ';':
        self.statement(start, i, frames)
        i += 1
        start = i
      elif t in ('public', 'private', 'protected') and i + 1 < end and w[i + 1] == ':':
        i += 2
        start = i
      elif t == '(' or t == '[':
        i = self.t.close[i]
      elif t == '{':
        i = self.block(start, i, frames)
        start = i
      elif t == '}':
        i += 1
        start = i
      else:
        i += 1
    if start < end:
      self.uses_in(start, end, context_of(frames), None)

  def declarator(self, start, end):
    """The index of a declared function's name in w[start:end] (before its parameters), or
    None when the statement declares no function."""
    w = self.w
    angle = 0
    i = start
    while i < end:
      t = w[i]
      if t == '<' and i > start and (IDENT.match(w[i - 1]) or w[i - 1] == '::'):
        angle += 1
      elif t == '>' and angle:
        angle -= 1
      elif angle:
        pass
      elif t == '=' or t == 'operator':
        return None
      elif t == '[':
        i = self.t.close[i]
        continue
      elif t == '(':
        name = w[i - 1] if i > start else ''
        if name in PREFIX_CALLS:
          i = self.t.close[i]
          continue
        # `Result (*name)(...)`: a pointer to a function (a seam's entry), a variable
        if w[i + 1] == '*' and self.t.close[i] == i + 4 and IDENT.match(w[i + 2]):
          return None
        if not IDENT.match(name) or name in KEYWORDS:
          return None
        return i - 1
      i += 1
    return None

  def declare(self, start, end, frames, has_body):
    """Records the function that w[start:end] declares, if any. Returns (its declaration or
    None, the class its body's bare words belong to, the index of its parameters' parenthesis or
    None when the statement is no function at all)."""
    w = self.w
    enclosing = context_of(frames)
    at = self.declarator(start, end)
    if at is None:
      return None, enclosing, None
    name, paren = w[at], at + 1
    qualifiers = []
    destructor = at > start and w[at - 1] == '~'
    j = at - 2 if destructor else at - 1
    while j - 1 >= start and w[j] == '::' and IDENT.match(w[j - 1]):
      qualifiers.insert(0, w[j - 1])
      j -= 2
    words = w[start:end]
    tail = w[self.t.close[paren]:end]
    cls = qualifiers[-1] if qualifiers else enclosing
    if MACRO_CASE.match(name):
      # a macro's use (TEST_F(Fixture, Case) { ... }): the body's bare words belong to the
      # fixture named first (TEST's suite name is no class and holds no member)
      first = w[paren + 1] if paren + 1 < end else ''
      return None, (first if has_body and IDENT.match(first) else enclosing), paren
    special = (destructor or name == cls or
               words[0] in ('typedef', 'using', 'static_assert') or
               (words[0] == 'friend' and not has_body) or
               any(t in ('delete', 'default') and u == '=' for u, t in zip(tail, tail[1:])) or
               name in LIBRARY_CALLS)
    if special:
      return None, cls, paren
    # A variable made by a constructor call (a reset's registration, a kept object) is no
    # function: its parentheses hold values, not parameters.
    if not has_body and holds_values(w[paren + 1:self.t.close[paren] - 1]):
      return None, enclosing, None
    local = any(kind == 'namespace' and n == '' for kind, n in frames) or (
        'static' in w[start:at] and not enclosing)
    d = Declaration(self.file, self.t.lines[at], name, qualifiers, enclosing,
                    namespace_of(frames), local, 'override' in tail or 'final' in tail)
    self.p.declarations.append(d)
    return d, cls, paren

  def block(self, start, brace, frames):
    """A brace at namespace or class scope after w[start:brace]: a namespace, a class, an
    enumeration, a function's body or an initialiser. Returns the index past its end."""
    w = self.w
    words = w[start:brace]
    close = self.t.close[brace]
    context = context_of(frames)
    if 'namespace' in words and '=' not in words:
      name = ''.join(words[words.index('namespace') + 1:])
      parts = name.split('::') if name else ['']
      self.p.namespaces.update(n for n in parts if n)
      self.scope(brace + 1, close - 1, frames + [('namespace', n) for n in parts])
      return close
    if words == ['extern', '""']:
      self.scope(brace + 1, close - 1, frames)
      return close
    head = class_head(words)
    if head:
      name, bases = head
      self.p.classes[name] |= set(bases)
      self.uses_in(start, brace, context, None)
      self.scope(brace + 1, close - 1, frames + [('class', name)])
      return close
    if 'enum' in words:
      self.uses_in(start, close, context, None)
      return close
    own, cls, paren = self.declare(start, brace, frames, True)
    if paren is None:  # an initialiser
      self.uses_in(start, close, context, None)
      return close
    # A function's body, after a constructor's initialisers if it has them.
    body = brace
    k = self.t.close[paren]
    while k < brace and w[k] != ':':
      k += 1
    if k < brace:
      body = self.initialisers(k + 1)
      close = self.t.close[body] if body < len(w) else body
    self.uses_in(start, paren - 1 if own is not None else paren, cls, own)
    self.uses_in(paren, close, cls, own)
    return close

  def initialisers(self, k):
    """The index of a constructor's body, after its member initialisers from k."""
    w = self.w
    while k < len(w):
      t = w[k]
      if t == '(':
        k = self.t.close[k]
      elif t == '{':
        if IDENT.match(w[k - 1]) or w[k - 1] == '>':
          k = self.t.close[k]
        else:
          return k
      else:
        k += 1
    return k

  def statement(self, start, end, frames):
    """A declaration that ends with ';' at namespace or class scope."""
    if start >= end:
      return
    words = self.w[start:end]
    m = re.fullmatch(r'using (\w+) = (?:typename )?(?:\w+ :: )*(\w+)(?: <.*)?', ' '.join(words))
    if m:
      # an alias of a class is that class under another name (a fixture's, a table's)
      self.p.classes[m.group(1)].add(m.group(2))
    own, cls, paren = self.declare(start, end, frames, False)
    context = context_of(frames)
    if own is not None:
      # its parameters' words (types, default arguments) are uses; its name is not
      self.uses_in(start, paren - 1, context, own)
      self.uses_in(paren, end, context, own)
    else:
      self.uses_in(start, end, context, None)


def context_of(frames):
  for kind, name in reversed(frames):
    if kind == 'class':
      return name
  return ''


def namespace_of(frames):
  return '::'.join(n for kind, n in frames if kind == 'namespace' and n)


def holds_values(words):
  """Whether a parenthesised list holds values (literals, addresses, names of constants)
  rather than parameters."""
  items, item, depth = [], [], 0
  for t in words + [',']:
    if t in ('(', '[', '{', '<'):
      depth += 1
    elif t in (')', ']', '}', '>'):
      depth -= 1
    if depth == 0 and t == ',':
      if item:
        items.append(item)
      item = []
    else:
      item.append(t)
  for item in items:
    first = item[0]
    if (first in ('""', '&', '-', '!', 'nullptr', 'true', 'false', '[', 'this') or first[0].isdigit()
        or (len(item) == 1 and IDENT.match(first) and first not in KEYWORDS and first[0].islower())
        or (len(item) >= 3 and item[-2] == '::' and re.match(r'k[A-Z]', item[-1]))):
      return True
  return False


def class_head(words):
  """(name, bases) when words open a class's body."""
  if words[:1] == ['template']:
    depth, k = 0, 1
    while k < len(words):
      depth += (words[k] == '<') - (words[k] == '>')
      k += 1
      if depth == 0:
        break
    words = words[k:]
  keys = [k for k, t in enumerate(words) if t in CLASS_KEYS]
  if not keys or '(' in words[:keys[0]] or '=' in words:
    return None
  at = keys[0]
  if at > 0 and words[at - 1] == 'enum':
    return None
  rest = words[at + 1:]
  name, k = '', 0
  while k < len(rest) and (IDENT.match(rest[k]) or rest[k] == '::') and rest[k] != 'final':
    if rest[k] != '::':
      name = rest[k]
    k += 1
  if k < len(rest) and rest[k] == '<':  # a specialisation's arguments
    depth = 0
    while k < len(rest):
      depth += (rest[k] == '<') - (rest[k] == '>')
      k += 1
      if depth == 0:
        break
  if k < len(rest) and rest[k] == 'final':
    k += 1
  if k < len(rest) and rest[k] != ':':
    return None  # a variable of a class type with a braced initialiser
  bases = [t for t in rest[k + 1:] if IDENT.match(t) and t not in KEYWORDS]
  return name, bases


def sources(root):
  for path in sorted(root.rglob('*')):
    rel = path.relative_to(root)
    if rel.parts[0].startswith(('build', '.')):
      continue
    if path.suffix in ('.cpp', '.h', '.cc', '.hpp') and path.is_file():
      yield path, rel.as_posix()


def read(root):
  project = Project()
  for path, rel in sources(root):
    tokens = Tokens(strip(path.read_text(errors='replace')))
    reader = Reader(project, rel, tokens)
    reader.scope(0, len(tokens.words), [])
    reader.w = tokens.macro_words
    reader.macro_call = None
    reader.uses_in(0, len(reader.w), '', None)
  project.resolve()
  return project


def families(project):
  """Each class with every class derived from it, directly or not."""
  derived = defaultdict(set)
  for cls, bases in project.classes.items():
    for b in bases:
      derived[b].add(cls)
  result = {}
  for cls in project.classes:
    seen, todo = {cls}, [cls]
    while todo:
      for d in derived[todo.pop()]:
        if d not in seen:
          seen.add(d)
          todo.append(d)
    result[cls] = seen
  return result


def ancestors(project, cls, seen=None):
  """A class with its bases, directly or not."""
  seen = set() if seen is None else seen
  if cls not in seen:
    seen.add(cls)
    for b in project.classes.get(cls, ()):
      ancestors(project, b, seen)
  return seen


def hidden(project, name, context):
  """Whether a bare name inside class `context` finds a member function of the class or of a
  base before any free function (as the language's lookup does)."""
  if not context:
    return False
  if context not in project.inherited:
    project.inherited[context] = set().union(*(project.members.get(c, set())
                                               for c in ancestors(project, context)))
  return name in project.inherited[context]


def callers(project, f, family):
  """The files that call f."""
  found = set()
  known = project.classes.keys() | project.namespaces
  own_family = family.get(f.scope, {f.scope})
  for form, context, file, own in project.uses.get(f.name, ()):
    if own is not None and own.key == (f.kind, f.scope, f.name):
      continue
    if form == 'macro':
      macro, context = context
      if macro in project.macros:
        found.add(file)
        continue
      form = 'bare'
    if f.kind == 'member':
      called = (form == 'member' or
                form == 'qualified' and (context in own_family or context not in known) or
                form == 'bare' and context in own_family)
    elif f.kind == 'local' and not f.scope.endswith('.h'):
      called = (form != 'member' and (file == f.scope or file.endswith('.h')) and
                not (form == 'bare' and hidden(project, f.name, context)))
    else:
      # a bare name in a file with a file-local function of that name means that one
      called = (form == 'bare' and not hidden(project, f.name, context) and
                ('local', file, f.name) not in project.functions or
                form == 'qualified' and (context == f.scope.split('::')[-1] or context not in known))
    if called:
      found.add(file)
  return found


def is_test_side(file):
  return file.split('/')[0] in TEST_FOLDERS


def main():
  args = sys.argv[1:]
  listing = '--list' in args
  args = [a for a in args if a != '--list']
  root = pathlib.Path(args[0]).resolve()
  project = read(root)
  family = families(project)
  listed_path = root / TEST_ONLY_LIST
  listed = set()
  if listed_path.exists():
    for line in listed_path.read_text().splitlines():
      line = line.split('#')[0].strip()
      if line:
        listed.add(line)
  faults, test_only = [], set()
  for key in sorted(project.functions):
    f = project.functions[key]
    if f.override:
      continue
    files = callers(project, f, family)
    declared = sorted(set(file for file, _ in f.places))
    if listing:
      print(f"{f.shown()}: called from {', '.join(sorted(files)) or 'nowhere'}")
      continue
    name = f.full_name()
    game_callers = sorted(c for c in files if not is_test_side(c))
    if not files:
      faults.append(f'{f.shown()}: nothing calls it')
    elif (game_callers and f.name not in project.classes and
          all(TEST_HEADERS.search(d) for d in declared if d.endswith('.h')) and
          any(d.endswith('_probe.h') for d in declared)):
      faults.append(f"{f.shown()}: a test probe's, yet {', '.join(game_callers)} call it: "
                    "declare it in the module's own header")
    elif (not game_callers and
          any(not is_test_side(d) and d.endswith('.h') and not TEST_HEADERS.search(d)
              for d in declared)):
      test_only.add(name)
      if name not in listed:
        faults.append(f"{f.shown()}: only {', '.join(sorted(files))} call it: declare it in a "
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
