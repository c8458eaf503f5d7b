#!/usr/bin/env python3
"""Checks that the state the game's files keep can be put back: a source file that keeps a variable
that can change (at namespace scope, as a static data member defined in it, or as a static inside a
function) makes a registration of its own in the registry of resets (core/state_resets.h), so that
whichever program links the state resets it too. A registration in another file does not count: a
program can link the one file without the other. A header's state is its module's, registered in
the module's own source file (core/seam.h's in core/seam.cpp).

A variable no reset can matter to is marked instead, by a comment line above it or beside it:

    // No reset (constant): the neighbours of every hex, worked out once from the grid's shape.

A mark above a variable also covers the variables that follow it line by line, up to a blank line
or a line of anything else.
with one of the reasons below and a sentence saying why. A mark that stands by no such variable
is refused too, so that the marks stay true as the code changes.

    state_check.py SOURCE_DIR [--stamp FILE] [--summary] FOLDER...

checks the .cpp and .h files under each FOLDER of SOURCE_DIR; exits 1 and names each file that
fails and why, else writes FILE. --summary prints the figures: the files that keep state, those
with their own registration, the function statics, and the marks by reason.
"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import cxx_scan  # noqa: E402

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


def registered(tokens):
  """Whether the file defines a registration: StateReset name(...) or StateReset name{...}."""
  for i in range(len(tokens) - 2):
    if (tokens[i].text == 'StateReset' and cxx_scan.IDENT.match(tokens[i + 1].text)
        and tokens[i + 1].text not in cxx_scan.KEYWORDS and tokens[i + 2].text in ('(', '{')
        and (i == 0 or tokens[i - 1].text not in ('::', 'class', 'struct'))):
      return True
  return False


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
  for n in range(variable.first_line, variable.last_line + 1):
    if n in marks:
      return n
  n = variable.first_line - 1
  while n >= 1 and lines[n - 1].strip().startswith('//'):
    if n in marks:
      return n
    n -= 1
  if above is not None and n == above.last_line:
    return above.mark
  return None


def check_file(path, shown):
  """(faults, figures) of one file."""
  text = path.read_text(errors='replace')
  lines = text.split('\n')
  scan = cxx_scan.FileScan(text)
  marks = marks_of(lines)
  faults = [f'{shown}:{n}: {why}' for n, (reason, why) in sorted(marks.items()) if reason is None]
  used = set()
  unmarked = []
  kept = [v for v in scan.variables if not v.const]
  by_last_line = {}
  for v in sorted(scan.variables, key=lambda v: v.first_line):
    v.mark = None
    n = mark_for(v, lines, marks, by_last_line.get(v.first_line - 1))
    # a mark beside a variable is its own; one above covers the variables that follow it line by
    # line, constants among them
    if n is not None and marks[n][0] is not None and not (v.first_line <= n <= v.last_line):
      v.mark = n
    by_last_line[v.last_line] = v
    if v.const:
      continue
    if n is not None and marks[n][0] is not None:
      used.add(n)
    else:
      unmarked.append(v)
  for n, (reason, _) in sorted(marks.items()):
    if reason is not None and n not in used:
      faults.append(f'{shown}:{n}: the mark stands by no variable that can change')
  has_registration = own_registration = registered(scan.tokens)
  # a header's state (a variable template, an inline variable) is its module's: the registration
  # is made in the module's own source file, which every program that uses the state links
  sibling = path.with_suffix('.cpp')
  if not has_registration and path.suffix == '.h' and sibling.is_file():
    has_registration = registered(cxx_scan.FileScan(sibling.read_text(errors='replace')).tokens)
  if unmarked and not has_registration:
    for v in unmarked:
      where = 'a static inside a function' if v.in_function else 'state at file scope'
      faults.append(f'{shown}:{v.first_line}: {", ".join(v.names)}: {where} with no reset registered '
                    'in this file')
  figures = {
    'state': bool(kept),
    'registered': own_registration,
    'covered': bool(kept) and has_registration,
    'statics': sum(1 for v in kept if v.in_function),
    'variables': len(kept),
    'reasons': [marks[n][0] for n in used],
  }
  return faults, figures


def main(argv):
  args = argv[1:]
  stamp = None
  summary = False
  if '--stamp' in args:
    k = args.index('--stamp')
    stamp = args[k + 1]
    del args[k:k + 2]
  if '--summary' in args:
    args.remove('--summary')
    summary = True
  source = pathlib.Path(args[0]).resolve()
  files = []
  for folder in args[1:]:
    base = source / folder
    files += sorted(p for p in base.rglob('*') if p.suffix in ('.cpp', '.h') and p.is_file())
  faults = []
  totals = {'files': 0, 'state': 0, 'registered': 0, 'registered_with_state': 0, 'statics': 0,
            'variables': 0, 'reasons': {}}
  for path in files:
    shown = str(path.relative_to(source))
    found, figures = check_file(path, shown)
    faults += found
    totals['files'] += 1
    totals['state'] += figures['state']
    totals['registered'] += figures['registered']
    totals['registered_with_state'] += figures['covered']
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
    print('state check: register a reset in the file that keeps the state (core/state_resets.h), '
          'or mark the variable "// No reset (reason): why." with one of the reasons: '
          + '; '.join(f'{k}, {v}' for k, v in REASONS.items()), file=sys.stderr)
    return 1
  if stamp:
    pathlib.Path(stamp).write_text('checked\n')
  return 0


if __name__ == '__main__':
  sys.exit(main(sys.argv))
