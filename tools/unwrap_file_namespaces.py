#!/usr/bin/env python3
"""Takes the game's files out of the namespaces named after them.

While the game's libraries are compiled in units of several files, a file's own helpers stand in a
namespace named after the file, with the anonymous namespace inside it, and every function that uses
them begins with `using namespace <file>;`. Once the libraries are compiled file by file, a plain
anonymous namespace keeps a file's names to itself, and this script takes the scheme out (it goes
with that change of the build: in units, the names would meet). For every source file with such a
namespace it

  - removes the file's namespace around its anonymous namespaces (the anonymous namespace stays),
  - removes each `using namespace <file>;`,
  - drops `<file>::` before the names of the helpers it took out,
  - where a header declares names in the file's namespace too (layout constants the tests read,
    a probe's functions), keeps that namespace and writes `<file>::` before those names in the
    functions whose directive it removed.

A namespace of the file's that holds more than its anonymous namespace stays, and so do its
directives; they are named in the report, with every other file that names the namespace.

A file's namespace is one that exactly one source file opens and no header opens, or one named
after its source file (the stem, or the stem and `_cpp`) that headers open too. The script changes
nothing else, leaves a file without such a namespace as it is, and changes nothing on a second run.

    unwrap_file_namespaces.py [--check] SOURCE_DIR [FOLDER...]

FOLDERs (relative to SOURCE_DIR) are the ones whose files are changed; by default every folder of
the tree but tests/ (the test programs are compiled in units and keep their own namespaces) and the
build folders. Every file of the tree is read to find who opens a namespace. --check changes no
file and exits 1 when a file would change.
"""
import collections
import pathlib
import re
import sys

TOKEN = re.compile(r'''
   (?P<ws>[ \t\r\f\v]+|\n)
  |(?P<comment>//[^\n]*|/\*.*?\*/)
  |(?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\(.*?\)(?P=delim)")
  |(?P<str>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  |(?P<chr>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*')
  |(?P<num>\.?\d(?:[eEpP][+-]|[\w.'])*)
  |(?P<id>[A-Za-z_]\w*)
  |(?P<op>::|->|[^\s])
''', re.S | re.X)

Tok = collections.namedtuple('Tok', 'kind text start end')


def tokens(text):
  """The code's tokens (no comments, blanks or preprocessor lines), with their places."""
  out = []
  pos, line_start = 0, True
  while pos < len(text):
    if line_start:
      m = re.match(r'[ \t]*#', text[pos:pos + 200])
      if m:
        # a preprocessor line, with its continuations
        end = pos
        while True:
          nl = text.find('\n', end)
          if nl < 0:
            end = len(text)
            break
          if text[nl - 1] == '\\':
            end = nl + 1
            continue
          end = nl
          break
        pos = end
        continue
    m = TOKEN.match(text, pos)
    if not m:
      raise ValueError(f'cannot read the code at offset {pos}')
    kind = m.lastgroup if m.lastgroup != 'delim' else 'raw'
    if kind == 'ws':
      line_start = line_start or m.group() == '\n'
    elif kind != 'comment':
      line_start = False
      out.append(Tok(kind, m.group(), m.start(), m.end()))
    pos = m.end()
  return out


def matching(toks, i):
  """The index of the brace that closes the one at i."""
  depth = 0
  for k in range(i, len(toks)):
    if toks[k].text in '{' and toks[k].kind == 'op':
      depth += 1
    elif toks[k].text == '}' and toks[k].kind == 'op':
      depth -= 1
      if depth == 0:
        return k
  raise ValueError('a brace is not closed')


def namespace_blocks(toks, name=None):
  """(index of `namespace`, index of `{`, index of `}`, name) of each named namespace opened."""
  blocks = []
  for k in range(len(toks) - 2):
    if toks[k].text != 'namespace' or toks[k + 1].kind != 'id':
      continue
    j = k + 1
    names = [toks[j].text]
    while j + 2 < len(toks) and toks[j + 1].text == '::' and toks[j + 2].kind == 'id':
      j += 2
      names.append(toks[j].text)
    if toks[j + 1].text != '{':
      continue
    if name is None or (len(names) == 1 and names[0] == name):
      blocks.append((k, j + 1, matching(toks, j + 1), names))
  return blocks


def declared_names(toks, lo, hi):
  """The names declared at the top level of toks[lo:hi] (a namespace's body): constants,
  variables, functions, types, aliases, and the names of the anonymous namespaces inside it."""
  names = set()
  k = lo
  paren = 0
  while k < hi:
    t = toks[k]
    if t.text == 'namespace' and k + 1 < hi and toks[k + 1].text == '{':
      close = matching(toks, k + 1)
      names |= declared_names(toks, k + 2, close)
      k = close + 1
      continue
    if t.text in ('(', '['):
      paren += 1
    elif t.text in (')', ']'):
      paren -= 1
    elif t.text == '{':
      before = toks[k - 1] if k > lo else None
      if paren == 0 and before is not None and before.kind == 'id' and before.text not in KEYWORDS:
        names.add(before.text)  # constexpr Rect kArea{...}; struct Sheet {...}
      # enumerators of an unscoped or scoped enum are reached through the enum's name
      k = matching(toks, k) + 1
      continue
    if paren == 0 and t.kind == 'id' and t.text not in KEYWORDS and k + 1 < hi:
      after = toks[k + 1].text
      before = toks[k - 1].text if k > lo else ''
      if before in ('::', '.', '->'):
        pass
      elif after in ('=', '(', ';', ',', '[') or before in ('struct', 'class', 'enum', 'union') or (
          before == 'using' and after == '='):
        if not (after == '(' and before in ('return', 'operator')):
          names.add(t.text)
    k += 1
  return names


KEYWORDS = set('''alignas alignof and asm auto bool break case catch char char8_t char16_t char32_t class
  concept const consteval constexpr constinit const_cast continue co_await co_return co_yield
  decltype default delete do double dynamic_cast else enum explicit export extern false float for
  friend goto if inline int long mutable namespace new noexcept not nullptr operator or private
  protected public register reinterpret_cast requires return short signed sizeof static
  static_assert static_cast struct switch template this thread_local throw true try typedef typeid
  typename union unsigned using virtual void volatile wchar_t while override final'''.split())


class Tree:
  """Who opens, names and nominates which namespace, over every file of the tree."""

  def __init__(self, source):
    self.source = source
    # the build folders stand at the top of the tree (build, build-asan ...)
    self.files = [p for p in sorted(source.rglob('*')) if p.suffix in ('.cpp', '.h') and
                  not p.relative_to(source).parts[0].startswith('build') and
                  not any(part.startswith('.') for part in p.relative_to(source).parts)]
    self.openers = collections.defaultdict(set)
    self.header_names = collections.defaultdict(set)
    self.text = {}
    self.toks = {}
    # the files that write n:: or using namespace n;
    self.namers = collections.defaultdict(set)
    for f in self.files:
      text = f.read_text(encoding='utf-8', errors='surrogateescape')
      self.text[f] = text
      toks = tokens(text)
      self.toks[f] = toks
      for k in range(1, len(toks) - 1):
        if toks[k].text == '::' and toks[k - 1].kind == 'id' and (k < 2 or toks[k - 2].text != '::'):
          self.namers[toks[k - 1].text].add(f)
        elif toks[k].text == 'namespace' and toks[k - 1].text == 'using':
          self.namers[toks[k + 1].text].add(f)
      for _, brace, close, names in namespace_blocks(toks):
        for n in names:
          self.openers[n].add(f)
        if f.suffix == '.h' and len(names) == 1:
          self.header_names[names[0]] |= declared_names(toks, brace + 1, close)

  def file_namespaces(self, f):
    """The namespaces that are f's own."""
    own = []
    for n in sorted({names[0] for _, _, _, names in namespace_blocks(self.toks[f]) if len(names) == 1}):
      sources = {g for g in self.openers[n] if g.suffix == '.cpp'}
      headers = {g for g in self.openers[n] if g.suffix == '.h'}
      if sources != {f}:
        continue
      if not headers or n in (f.stem, f.stem + '_cpp'):
        own.append(n)
    return own


class Edit:
  """Spans of a file's text to replace, applied from the end."""

  def __init__(self, text):
    self.text = text
    self.spans = []

  def remove_line_or_span(self, start, end):
    """Removes text[start:end]; the whole line when nothing but blanks and a comment is left."""
    line_start = self.text.rfind('\n', 0, start) + 1
    line_end = self.text.find('\n', end)
    line_end = len(self.text) if line_end < 0 else line_end
    before = self.text[line_start:start]
    after = self.text[end:line_end]
    if not before.strip() and (not after.strip() or after.strip().startswith('//')):
      self.spans.append((line_start, min(line_end + 1, len(self.text)), ''))
    else:
      # keep the line, drop the text and the blanks after it
      while end < line_end and self.text[end] in ' \t':
        end += 1
      self.spans.append((start, end, ''))

  def replace(self, start, end, new):
    self.spans.append((start, end, new))

  def result(self):
    out = self.text
    for start, end, new in sorted(self.spans, reverse=True):
      out = out[:start] + new + out[end:]
    return out


def scope_end(toks, k):
  """The index of the brace that closes the block the token at k stands in (len(toks) at file
  scope)."""
  depth = 0
  for j in range(k, len(toks)):
    if toks[j].text == '{':
      depth += 1
    elif toks[j].text == '}':
      if depth == 0:
        return j
      depth -= 1
  return len(toks)


def outer_of(toks, at):
  """The named namespaces around the text at offset `at`, outermost first."""
  path = []
  for kw, brace, close, names in namespace_blocks(toks):
    if toks[brace].start < at < toks[close].start:
      path.append((toks[brace].start, names))
  return [n for _, names in sorted(path) for n in names]


def unwrap(tree, f, report):
  """f's text with its own namespaces taken out (as it is when it has none)."""
  text = tree.text[f]
  toks = tree.toks[f]
  edit = Edit(text)
  shown = f.relative_to(tree.source)
  for n in tree.file_namespaces(f):
    blocks = namespace_blocks(toks, n)
    helpers = set()
    kept = set()
    unwrapped = []
    for kw, brace, close, _ in blocks:
      # only anonymous namespaces inside?
      k = brace + 1
      only_anonymous = k < close
      while k < close:
        if toks[k].text == 'namespace' and toks[k + 1].text == '{':
          k = matching(toks, k + 1) + 1
        elif toks[k].text == ';':
          k += 1
        else:
          only_anonymous = False
          break
      line_end = text.find('\n', toks[close].end)
      line_end = len(text) if line_end < 0 else line_end
      rest = text[toks[close].end:line_end]
      if rest.strip() and not re.fullmatch(r'\s*//\s*namespace\s+' + re.escape(n) + r'\b.*', rest):
        only_anonymous = False
      if not only_anonymous:
        # names the file defines in its namespace for others (a probe's functions)
        kept |= declared_names(toks, brace + 1, close)
        continue
      helpers |= declared_names(toks, brace + 1, close)
      unwrapped.append((brace + 1, close))
      edit.remove_line_or_span(toks[kw].start, toks[brace].end)
      edit.remove_line_or_span(toks[close].start, line_end)
    has_header = any(g.suffix == '.h' for g in tree.openers[n])
    # the names that stay in the namespace: a header's, and those of blocks that stay
    staying = (tree.header_names.get(n, set()) | kept) - helpers
    still_open = has_header or bool(kept)
    used = set()
    if still_open:
      # the names that stay in n which the helpers took by standing in it
      for lo, hi in unwrapped:
        used |= {u.text for j, u in enumerate(toks[lo:hi], lo)
                 if u.kind == 'id' and u.text in staying and toks[j - 1].text not in ('::', '.', '->')}
    k = 0
    while k < len(toks):
      t = toks[k]
      # using namespace n;
      # using namespace n; (or outer::n, as a file's namespace inside a shared one is written)
      if t.text == 'using' and k + 3 < len(toks) and toks[k + 1].text == 'namespace':
        j = k + 2
        while j + 2 < len(toks) and toks[j].kind == 'id' and toks[j + 1].text == '::':
          j += 2
        if toks[j].text == n and j + 1 < len(toks) and toks[j + 1].text == ';':
          edit.remove_line_or_span(t.start, toks[j + 1].end)
          if still_open:
            # the names that stay in n which the rest of the block took through the directive
            end = scope_end(toks, j + 2)
            used |= {u.text for i, u in enumerate(toks[j + 2:end], j + 2)
                     if u.kind == 'id' and u.text in staying and toks[i - 1].text not in ('::', '.', '->')}
          k = j + 2
          continue
      # n::Name (or outer::n::Name) where Name was one of the helpers
      if (t.text == n and k + 2 < len(toks) and toks[k + 1].text == '::' and
          toks[k - 1].text not in ('.', '->') and
          (not still_open or toks[k + 2].text in helpers)):
        name = toks[k + 2].text
        if toks[k - 1].text != '::' and k >= 2 and toks[k - 1].text == '=' and toks[k - 2].text == name:
          # using State = n::State; in a class: a plain State there would name the member itself
          outer = [o for o in outer_of(toks, t.start) if o != n]
          edit.replace(t.start, toks[k + 1].end, '::' + ''.join(o + '::' for o in outer))
        else:
          edit.replace(t.start, toks[k + 1].end, '')
      k += 1
    if used:
      # one using-declaration a name, after the includes, so that the functions read as before
      first = toks[0].start if toks else len(text)
      includes = list(re.finditer(r'^[ \t]*#[ \t]*include[^\n]*\n', text[:first], re.M))
      at = includes[-1].end() if includes else 0
      lines = ''.join(f'using {n}::{name};\n' for name in sorted(used))
      edit.replace(at, at, ('\n' if includes else '') + lines)
      report.append(f'{shown}: takes {len(used)} names that stay in namespace {n} by using-declarations')
    for g in sorted(tree.namers[n] - {f}):
      if not still_open:
        report.append(f'{g.relative_to(tree.source)}: names namespace {n} of {shown}')
  return edit.result()


def main(argv):
  check = '--check' in argv
  args = [a for a in argv[1:] if a != '--check']
  if not args:
    print(__doc__, file=sys.stderr)
    return 2
  source = pathlib.Path(args[0]).resolve()
  tree = Tree(source)
  if len(args) > 1:
    folders = [source / a for a in args[1:]]
  else:
    folders = [p for p in source.iterdir() if p.is_dir() and p.name != 'tests' and
               not p.name.startswith('build') and not p.name.startswith('.')]
  report = []
  changed = []
  for f in tree.files:
    if f.suffix != '.cpp' or not any(f.is_relative_to(d) for d in folders):
      continue
    new = unwrap(tree, f, report)
    if new != tree.text[f]:
      changed.append(f)
      if not check:
        f.write_text(new, encoding='utf-8', errors='surrogateescape')
  for line in report:
    print(line)
  verb = 'would change' if check else 'changed'
  print(f'{verb} {len(changed)} files')
  return 1 if check and changed else 0


if __name__ == '__main__':
  sys.exit(main(sys.argv))
