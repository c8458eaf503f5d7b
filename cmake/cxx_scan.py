"""A reader of the game's C++ sources just deep enough for the build's own checks
(cmake/state_check.py, cmake/unity_check.py): it cuts a file into tokens and walks its scopes,
and reports the variables a file keeps (at namespace scope and as statics inside functions), the
names it declares for itself, and its namespaces. It knows the code's own style, not the whole
language: what it cannot place it leaves alone.
"""
import re

IDENT = re.compile(r'[A-Za-z_]\w*$')
KEYWORDS = set('''alignas alignof and asm auto bool break case catch char char8_t char16_t char32_t
class const consteval constexpr constinit const_cast continue co_await co_return co_yield decltype
default delete do double dynamic_cast else enum explicit export extern false float for friend goto if
inline int long mutable namespace new noexcept not nullptr operator or private protected public
register reinterpret_cast requires return short signed sizeof static static_assert static_cast struct
switch template this thread_local throw true try typedef typeid typename union unsigned using virtual
void volatile wchar_t while override final'''.split())
TYPE_WORDS = set('bool char char8_t char16_t char32_t double float int long short signed unsigned '
                 'void wchar_t auto'.split())
CLASS_KEYS = ('class', 'struct', 'union', 'enum')
# Groups of a declaration that belong to no declarator: decltype(x), alignas(8), [[nodiscard]].
SKIPPED_GROUPS = ('decltype', 'alignas', '__attribute__', 'noexcept', 'sizeof', 'alignof')


def _split_at_commas(words):
  """The words split at the commas outside any brackets: a declaration's items, a call's
  arguments."""
  parts = [[]]
  depth = 0
  for w in words:
    if w in ('(', '[', '{', '<'):
      depth += 1
    elif w in (')', ']', '}', '>'):
      depth -= 1
    if w == ',' and depth == 0:
      parts.append([])
    else:
      parts[-1].append(w)
  return parts


class Token:
  __slots__ = ('text', 'line')

  def __init__(self, text, line):
    self.text = text
    self.line = line

  def __repr__(self):
    return f'{self.text}@{self.line}'


def lex(text):
  """The tokens of a file with their lines, and the macros it defines and does not take back with
  #undef: comments, the insides of literals and preprocessor lines are left out."""
  tokens = []
  macros = []
  i = 0
  n = len(text)
  line = 1
  at_line_start = True
  while i < n:
    c = text[i]
    if c == '\n':
      line += 1
      i += 1
      at_line_start = True
      continue
    if c in ' \t\r\f\v':
      i += 1
      continue
    if c == '#' and at_line_start:
      j = i
      while j < n and not (text[j] == '\n' and text[j - 1] != '\\'):
        j += 1
      directive = text[i:j]
      m = re.match(r'#\s*define\s+([A-Za-z_]\w*)', directive)
      if m:
        macros.append((m.group(1), line))
      m = re.match(r'#\s*undef\s+([A-Za-z_]\w*)', directive)
      if m:  # a macro the file takes back is no longer its own
        macros = [(name, at) for name, at in macros if name != m.group(1)]
      line += directive.count('\n')
      i = j
      continue
    at_line_start = False
    if text.startswith('//', i):
      j = text.find('\n', i)
      i = n if j < 0 else j
      continue
    if text.startswith('/*', i):
      j = text.find('*/', i + 2)
      j = n if j < 0 else j + 2
      line += text.count('\n', i, j)
      i = j
      continue
    m = re.match(r'(?:u8|u|U|L)?R"([^(\s]{0,16})\(', text[i:i + 24])
    if m:
      end = text.find(')' + m.group(1) + '"', i + m.end())
      end = n if end < 0 else end + len(m.group(1)) + 2
      tokens.append(Token('""', line))
      line += text.count('\n', i, end)
      i = end
      continue
    if c == '"' or c == "'" or (c in 'uUL' and re.match(r'(?:u8|u|U|L)["\']', text[i:i + 3])):
      j = i
      while text[j] not in '"\'':
        j += 1
      quote = text[j]
      j += 1
      while j < n and text[j] != quote and text[j] != '\n':
        j += 2 if text[j] == '\\' else 1
      tokens.append(Token(quote * 2, line))
      i = j + 1
      continue
    if c.isalpha() or c == '_':
      m = re.compile(r'[A-Za-z_]\w*').match(text, i)
      tokens.append(Token(m.group(0), line))
      i = m.end()
      continue
    if c.isdigit() or (c == '.' and i + 1 < n and text[i + 1].isdigit()):
      # a number with its digit separators (1'000) and exponents
      m = re.compile(r"\.?[0-9](?:[eEpP][+-]|'[0-9A-Za-z_]|[0-9A-Za-z_.])*").match(text, i)
      tokens.append(Token(m.group(0), line))
      i = m.end()
      continue
    for p in ('::', '->', '...'):
      if text.startswith(p, i):
        tokens.append(Token(p, line))
        i += len(p)
        break
    else:
      tokens.append(Token(c, line))
      i += 1
  return tokens, macros


class Variable:
  """A variable the file keeps: at namespace scope, as a static member of a class defined in the
  file, or as a static inside a function."""
  __slots__ = ('names', 'first_line', 'last_line', 'in_function', 'const', 'mark')

  def __init__(self, names, first_line, last_line, in_function, const):
    self.names = names
    self.first_line = first_line
    self.last_line = last_line
    self.in_function = in_function
    self.const = const
    self.mark = None  # the line of the mark that covers it (the state check's)


class Scope:
  __slots__ = ('kind', 'name', 'start')

  def __init__(self, kind, name=None, start=0):
    self.kind = kind  # 'ns', 'anon', 'linkage', 'class', 'enum', 'func', 'init'
    self.name = name
    self.start = start


class FileScan:
  """What one walk over a file finds.

  variables: every Variable, const or not.
  local_names: the names the file declares for itself, where any later file of a unity unit
    would see them: in an anonymous namespace outside any named one, as static at global scope,
    and its macros.
  own_names: every name the file declares for itself, with the paths of the named namespaces
    around the anonymous namespace it is declared in (() at global scope).
  anon_blocks: (path, index of its '{', index of its '}') of each anonymous namespace.
  namespaces: (name path, first line) of each named namespace the file opens, outermost first
    ('a::b' for namespace a { namespace b {).
  definitions: (namespace path, first token index, body start index, body end index) of each
    function defined at namespace scope; the path lists (kind, name) of the namespaces around it
    ('ns' with its name, 'anon' without).
  tokens, macros: as lex() gives them.
  """

  def __init__(self, text):
    self.tokens, self.macros = lex(text)
    self.variables = []
    self.local_names = set(name for name, _ in self.macros)
    self.own_names = {}
    self.anon_blocks = []  # (path of the named namespaces around it, '{' index, '}' index)
    self.namespaces = []
    self.definitions = []
    self.global_usings = []  # (namespace name, line) of each using-directive at global scope
    # (path of the named namespaces it stands in, the namespace it names) of each using-directive
    # at namespace scope; an anonymous namespace around it is no bar
    self.usings = []
    # the names declared at namespace scope outside anonymous namespaces, by namespace path
    self.declared = {}
    # (path it stands in, the namespace it names, the name) of each using-declaration (using a::b;)
    self.using_declarations = []
    self._walk()

  # The walk: statements at namespace and class scope are collected token by token and judged
  # when they end; inside a function only the statics are looked at.
  def _walk(self):
    toks = self.tokens
    scopes = []
    outer = []  # the statements a class body interrupted, with their parenthesis depths
    stmt = []  # token indexes of the statement in hand at namespace or class scope
    paren = 0
    i = 0
    while i < len(toks):
      t = toks[i].text
      in_func = any(s.kind in ('func', 'lambda') for s in scopes)
      top = scopes[-1].kind if scopes else 'ns'
      if in_func:
        if t == '{':
          scopes.append(Scope('block', start=i))
        elif t == '}':
          closed = scopes.pop()
          if not any(s.kind in ('func', 'lambda') for s in scopes):
            if closed.kind == 'func':
              self._end_function(scopes, stmt, closed, i)
              stmt = []
              paren = 0
            else:
              stmt.append(i)
        elif t in ('static', 'thread_local') and self._starts_statement(i):
          self._function_static(i)
        i += 1
        continue
      if top == 'init':
        if t == '{':
          scopes.append(Scope('lambda' if self._lambda_body(i) else 'init', start=i))
        elif t == '}':
          scopes.pop()
        stmt.append(i)
        i += 1
        continue
      # namespace, linkage or class scope
      if t in ('(', '['):
        paren += 1
        stmt.append(i)
      elif t in (')', ']'):
        paren -= 1
        stmt.append(i)
      elif t == '{' and paren > 0:
        scopes.append(Scope('lambda' if self._lambda_body(i) else 'init', start=i))
        stmt.append(i)
      elif t == '{':
        kind, name = self._brace_kind(stmt, i)
        local = self._local_path(scopes, stmt)
        scopes.append(Scope(kind, name, start=i))
        if kind == 'ns':
          self.namespaces.append(('::'.join(s.name for s in scopes if s.kind == 'ns'), toks[i].line))
          stmt = []
        elif kind in ('anon', 'linkage'):
          if kind == 'anon':
            path = tuple(part for x in scopes[:-1] if x.kind == 'ns' for part in x.name.split('::'))
            self.anon_blocks.append((path, i, self._matching(i)))
          stmt = []
        elif kind == 'class':
          if local is not None:
            self._class_name(stmt, local)
          else:
            self._class_name(stmt, None, scopes[:-1])
          outer.append((stmt + [i], paren))
          stmt = []
          paren = 0
        elif kind == 'enum':
          if local is not None:
            self._class_name(stmt, local)
            self._enumerators(i, local)
          else:
            self._class_name(stmt, None, scopes[:-1])
            if 'class' not in [toks[k].text for k in stmt] and 'struct' not in [toks[k].text for k in stmt]:
              self._enumerators(i, None, scopes[:-1])
          j = self._matching(i)
          scopes.pop()
          stmt.extend([i, j])
          i = j
        elif kind in ('init', 'lambda'):
          stmt.append(i)
      elif t == '}':
        closed = scopes.pop() if scopes else Scope('ns')
        if closed.kind == 'class':
          stmt, paren = outer.pop()
          stmt.append(i)
        elif closed.kind == 'init':
          stmt.append(i)
        else:
          stmt = []
          paren = 0
      elif t == ';' and paren == 0:
        if stmt:
          self._statement(scopes, stmt, i)
        stmt = []
      elif t == ':' and top == 'class' and stmt and toks[stmt[-1]].text in ('public', 'private', 'protected'):
        stmt = []
      else:
        stmt.append(i)
      i += 1

  def _matching(self, i):
    depth = 0
    for j in range(i, len(self.tokens)):
      u = self.tokens[j].text
      if u == '{':
        depth += 1
      elif u == '}':
        depth -= 1
        if depth == 0:
          return j
    return len(self.tokens) - 1

  def _starts_statement(self, i):
    return i == 0 or self.tokens[i - 1].text in (';', '{', '}')

  def _lambda_body(self, i):
    """Whether the brace at i opens a lambda's body: after its captures or its parameters."""
    toks = self.tokens
    j = i - 1
    while j >= 0 and toks[j].text in ('mutable', 'constexpr', 'noexcept'):
      j -= 1
    if j >= 0 and toks[j].text in (')', ']'):
      return True
    # [](int a) -> int {
    for k in range(i - 1, max(i - 8, -1), -1):
      if toks[k].text == '->':
        return k > 0 and toks[k - 1].text == ')'
      if toks[k].text in (';', '{', '}', '='):
        break
    return False

  def _brace_kind(self, stmt, i):
    toks = self.tokens
    words = [toks[k].text for k in stmt]
    if words[:1] == ['namespace'] or words[:2] == ['inline', 'namespace']:
      names = [w for w in words if w not in ('namespace', 'inline', '::')]
      if not names:
        return 'anon', None
      return 'ns', '::'.join(names)
    if words == ['extern', '""']:
      return 'linkage', None
    if self._function_head(stmt):
      return 'func', None
    if self._lambda_body(i):
      return 'lambda', None
    if words and words[-1] == '=':
      return 'init', None
    depth = 0
    for w in words:
      if w in ('(', '[', '<'):
        depth += 1
      elif w in (')', ']', '>'):
        depth -= 1
      elif w == '=' and depth == 0:
        return 'init', None
      elif w in CLASS_KEYS and depth == 0:
        return ('enum' if w == 'enum' else 'class'), None
    return 'init', None

  def _function_head(self, stmt):
    toks = self.tokens
    words = [toks[k].text for k in stmt]
    if '(' not in words:
      return False
    depth = 0
    closed_at = None
    for k, w in enumerate(words):
      if w in ('(', '['):
        depth += 1
      elif w in (')', ']'):
        depth -= 1
        if depth == 0 and w == ')' and closed_at is None:
          closed_at = k
      elif w == '=' and depth == 0 and closed_at is None:
        return False  # an initializer: int x = F() ...
    if closed_at is None:
      return False
    last = words[-1]
    if last in (')', 'const', 'noexcept', 'override', 'final', '&', 'try'):
      return True
    tail = words[closed_at + 1:]
    if '->' in tail:
      return True
    if ':' in tail and last in ('}', ')'):
      return True  # a constructor's member initializers
    return False

  def _local_path(self, scopes, stmt):
    """Where a declaration at this place is a name of the file's own: the named namespaces around
    the anonymous one it is in (() for one at global scope, or for a static at global scope), or
    None for a name that is not the file's own."""
    if any(s.kind not in ('ns', 'anon', 'linkage') for s in scopes):
      return None
    path = []
    for s in scopes:
      if s.kind == 'anon':
        return tuple(path)
      if s.kind == 'ns':
        path.extend(s.name.split('::'))  # namespace a::b { is two
    if stmt and self.tokens[stmt[0]].text == 'static':
      return tuple(path)
    return None

  def _ns_path(self, scopes):
    return tuple(part for x in scopes if x.kind == 'ns' for part in x.name.split('::'))

  def _declare(self, scopes, names):
    """Names declared at namespace scope, outside every anonymous namespace."""
    if all(s.kind in ('ns', 'linkage') for s in scopes):
      self.declared.setdefault(self._ns_path(scopes), set()).update(names)

  def _own(self, names, path):
    for name in names:
      self.own_names.setdefault(name, set()).add(path)
      if path == ():
        self.local_names.add(name)

  def _class_name(self, stmt, path, scopes=None):
    words = [self.tokens[k].text for k in stmt]
    depth = 0
    for k, w in enumerate(words):
      if w == '<':
        depth += 1
      elif w == '>':
        depth -= 1
      elif depth == 0 and w in CLASS_KEYS:
        rest = [x for x in words[k + 1:] if IDENT.match(x) and x not in KEYWORDS]
        if rest and path is not None:
          self._own([rest[0]], path)
        elif rest and scopes is not None:
          self._declare(scopes, [rest[0]])
        return

  def _enumerators(self, i, path, scopes=None):
    toks = self.tokens
    j = i + 1
    expect = True
    depth = 0
    while j < len(toks) and not (toks[j].text == '}' and depth == 0):
      u = toks[j].text
      if u in ('(', '{', '['):
        depth += 1
      elif u in (')', '}', ']'):
        depth -= 1
      elif u == ',' and depth == 0:
        expect = True
        j += 1
        continue
      if expect and IDENT.match(u):
        if path is not None:
          self._own([u], path)
        elif scopes is not None:
          self._declare(scopes, [u])
        expect = False
      j += 1

  def _end_function(self, scopes, stmt, closed, end):
    if not stmt:
      return
    if all(s.kind in ('ns', 'anon', 'linkage') for s in scopes):
      path = tuple((s.kind, s.name) for s in scopes if s.kind != 'linkage')
      self.definitions.append((path, stmt[0], closed.start, end))
    local = self._local_path(scopes, stmt)
    if local is not None:
      self._own(self._declarator_names(stmt, function=True), local)
    else:
      self._declare(scopes, self._declarator_names(stmt, function=True))

  def _statement(self, scopes, stmt, end):
    """A statement at namespace or class scope has ended: a variable, or something else."""
    toks = self.tokens
    words = [toks[k].text for k in stmt]
    top = scopes[-1].kind if scopes else 'ns'
    if words[:2] == ['using', 'namespace'] and all(s.kind in ('ns', 'anon', 'linkage') for s in scopes):
      named = tuple(w for w in words[2:] if w != '::')
      self.usings.append((self._ns_path(scopes), named))
      if not scopes:
        self.global_usings.append(('::'.join(named), toks[stmt[0]].line))
      return
    if words[0] == 'template' and words[1:2] == ['<']:
      # a template's parameters: what follows is judged as it stands (a variable template is
      # state like any variable; a class or function template is not)
      depth = 0
      for k, w in enumerate(words[1:], 1):
        depth += w.count('<') - w.count('>') if set(w) <= set('<>') else 0
        if depth == 0:
          if k + 1 < len(words):
            self._statement(scopes, stmt[k + 1:], end)
          return
      return
    if words[0] in ('using', 'typedef', 'static_assert', 'friend', 'namespace', 'template',
                    'return', 'public', 'private', 'protected', 'concept', 'export', 'asm'):
      local = self._local_path(scopes, stmt)
      if local is not None and words[0] in ('using', 'typedef'):
        self._alias_name(words, local)
      elif words[0] in ('using', 'typedef') and words[1:2] != ['namespace']:
        self._alias_name(words, None, scopes)
      if words[0] == 'using' and '=' not in words and '::' in words and words[1:2] != ['namespace']:
        parts = [w for w in words[1:] if w != '::' and w != 'typename']
        if len(parts) >= 2:
          self.using_declarations.append((self._ns_path(scopes), tuple(parts[:-1]), parts[-1]))
      return
    if words[0] == 'extern' and '=' not in words:
      return
    if top == 'class':
      # only a static data member defined here (inline) is the file's state; a declared one is
      # defined at namespace scope, where it is found
      if 'static' not in words or 'inline' not in words:
        return
      if self._is_function(stmt):
        return
      names = self._declarator_names(stmt)
      self._add_variable(scopes, stmt, end, names, self._const_object(stmt), in_function=False)
      return
    # a class or enum defined here, with or without declarators after its body
    body_end = None
    depth = 0
    for k, w in enumerate(words):
      if w == '{':
        depth += 1
      elif w == '}':
        depth -= 1
        if depth == 0:
          body_end = k
          break
    class_def = False
    if body_end is not None and '{' in words:
      before = words[:words.index('{')]
      if any(w in CLASS_KEYS for w in before) and '=' not in before and '(' not in before:
        class_def = True
    if class_def:
      declared = stmt[body_end + 1:]
      prefix_const = 'const' in words[:words.index('{')] or 'constexpr' in words
      if not declared:
        return
      names = self._declarator_names(declared)
      if names:
        self._add_variable(scopes, stmt, end, names, prefix_const, in_function=False)
      return
    if top == 'enum':
      return
    if any(w in CLASS_KEYS for w in words[:1]) and len(words) <= 3:
      return  # class X; enum class E : int;
    if self._is_function(stmt):
      local = self._local_path(scopes, stmt)
      if local is not None:
        self._own(self._declarator_names(stmt, function=True), local)
      else:
        self._declare(scopes, self._declarator_names(stmt, function=True))
      return
    names = self._declarator_names(stmt)
    if not names:
      return
    self._add_variable(scopes, stmt, end, names, self._const_object(stmt), in_function=False)

  def _alias_name(self, words, path, scopes=None):
    """An alias's name (using A = B, typedef B A) or a using-declaration's (using a::b): the
    file's own when path is given, else declared in the namespaces of scopes."""
    idents = [w for w in words if IDENT.match(w) and w not in KEYWORDS]
    if words[0] == 'using' and '=' in words:
      names = [words[1]]
    else:
      names = idents[-1:]
    if path is not None:
      self._own(names, path)
    elif scopes is not None:
      self._declare(scopes, names)

  def _add_variable(self, scopes, stmt, end, names, const, in_function):
    toks = self.tokens
    self.variables.append(Variable(names, toks[stmt[0]].line, toks[end].line, in_function, const))
    local = self._local_path(scopes, stmt)
    if not in_function and local is not None:
      self._own(names, local)
    elif not in_function:
      self._declare(scopes, names)

  def _function_static(self, i):
    """A static inside a function: its declaration runs from i to the ';' that ends it."""
    toks = self.tokens
    j = i
    depth = 0
    idx = []
    while j < len(toks):
      u = toks[j].text
      if u in ('(', '{', '['):
        depth += 1
      elif u in (')', '}', ']'):
        depth -= 1
        if depth < 0:
          return
      elif u == ';' and depth == 0:
        break
      idx.append(j)
      j += 1
    if j >= len(toks) or self._is_function(idx):
      return
    names = self._declarator_names(idx)
    if names:
      self.variables.append(Variable(names, toks[i].line, toks[j].line, True, self._const_object(idx)))

  def _items(self, stmt):
    """The declaration's words, its groups that belong to no declarator (decltype(x), [[..]])
    dropped, cut at its top-level commas into items, each item as (words, initializer words)."""
    toks = self.tokens
    words = []
    k = 0
    while k < len(stmt):
      w = toks[stmt[k]].text
      if w in SKIPPED_GROUPS and k + 1 < len(stmt) and toks[stmt[k + 1]].text == '(':
        k = self._skip_group(stmt, k + 1)
        continue
      if w == '[' and k + 1 < len(stmt) and toks[stmt[k + 1]].text == '[':
        k = self._skip_group(stmt, k)
        continue
      words.append(w)
      k += 1
    return [it for it in _split_at_commas(words) if it]

  def _skip_group(self, stmt, k):
    toks = self.tokens
    depth = 0
    while k < len(stmt):
      w = toks[stmt[k]].text
      if w in ('(', '['):
        depth += 1
      elif w in (')', ']'):
        depth -= 1
        if depth == 0:
          return k + 1
      k += 1
    return k

  @staticmethod
  def _declarator(item):
    """(index of the declarator's name, its name) in an item's words, or (None, None): the last
    word before the first = { [ ( at the item's top level that is not the type's, or the name
    inside (* name) of a pointer to a function."""
    depth = 0
    last = None
    for k, w in enumerate(item):
      if w == '<':
        depth += 1
        continue
      if w == '>':
        depth -= 1
        continue
      if depth:
        continue
      if w == '(' and k + 1 < len(item) and item[k + 1] in ('*', '&'):
        for m in range(k + 1, len(item)):
          if IDENT.match(item[m]) and item[m] not in KEYWORDS:
            return m, item[m]
          if item[m] == ')':
            break
      if w in ('=', '{', '[', '(', ';', ':'):
        break
      if w == 'operator':
        return k, 'operator'
      if IDENT.match(w) and w not in KEYWORDS:
        last = k
    return (last, item[last]) if last is not None else (None, None)

  def _declarator_names(self, stmt, function=False):
    names = []
    items = self._items(stmt)
    if function:
      items = items[:1]
    for item in items:
      k, name = self._declarator(item)
      if name is None or name == 'operator':
        continue
      # a qualified name (Class::member) keeps its last part
      names.append(name)
    return names

  def _is_function(self, stmt):
    items = self._items(stmt)
    if not items:
      return False
    item = items[0]
    k, name = self._declarator(item)
    if name is None:
      return False
    if name == 'operator':
      return True
    if k > 1 and item[k - 1] in ('*', '&') and item[k - 2] == '(':
      # (*name)(...) is a pointer to a function; (*name(...))[6] a function returning a pointer
      return k + 1 < len(item) and item[k + 1] == '('
    rest = item[k + 1:]
    if not rest or rest[0] != '(':
      return False
    # the parentheses hold parameters, or an initializer: F(int a, const char* b) or x(1, kName)
    depth = 0
    inside = []
    for w in rest:
      if w == '(':
        depth += 1
        if depth == 1:
          continue
      elif w == ')':
        depth -= 1
        if depth == 0:
          break
      inside.append(w)
    if not inside:
      return True
    return all(self._parameter_like(p) for p in _split_at_commas(inside))

  @staticmethod
  def _parameter_like(words):
    if not words:
      return False
    if words == ['...'] or words[0] in TYPE_WORDS or words[0] in ('const', 'volatile', 'struct',
                                                                     'class', 'enum', 'typename'):
      return True
    if words[0] in ('""', "''") or re.match(r'[0-9.]', words[0]) or words[0] in ('[', '&', '-', '!',
                                                                                  '~', '+', '*', '{'):
      return False
    if words[0] in ('true', 'false', 'nullptr', 'this', 'sizeof', 'new', 'static_cast',
                    'reinterpret_cast', 'const_cast'):
      return False
    plain = [w for w in words if w != '::']
    # a type followed by a name, a pointer or a reference: two words not joined by ::
    idents = 0
    joined = False
    for w in words:
      if w == '::':
        joined = True
      elif IDENT.match(w):
        if not joined:
          idents += 1
        joined = False
      elif w in ('*', '&', '<'):
        return True
      elif w in ('(', '='):
        break
    return idents >= 2 and len(plain) >= 2

  def _const_object(self, stmt):
    """Whether the declared object itself cannot change: constexpr, or const with no pointer or
    reference after the const (const char* names[] is a table of pointers that can change)."""
    items = self._items(stmt)
    if not items:
      return False
    words = [self.tokens[k].text for k in stmt]
    if 'constexpr' in words:
      return True
    item = items[0]
    k, _ = self._declarator(item)
    if k is None:
      return False
    prefix = item[:k]
    depth = 0
    last_ptr = -1
    consts = []
    for m, w in enumerate(prefix):
      if w == '<':
        depth += 1
      elif w == '>':
        depth -= 1
      elif depth == 0 and w in ('*', '&'):
        last_ptr = m
      elif depth == 0 and w == 'const':
        consts.append(m)
    if last_ptr < 0:
      return bool(consts)
    return any(m > last_ptr for m in consts)


def mutable_variables(scan):
  return [v for v in scan.variables if not v.const]
