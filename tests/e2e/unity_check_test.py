#!/usr/bin/env python3
"""The test programs' unity check (cmake/unity_check.py) on units of small files, read by clang with
the flags of a compile database. A file that writes a constant another file of its program
declares for itself (as the comment window's text size once met the battle preview's) is named,
and a file that writes only its own words is not; each kind of a file's own name (a macro, a
struct, an enumerator, a function) is met the same way, also through a macro's argument; a unit
that the compile database does not name is not read. The verdict does not hang on where the units
are cut: the file is named whether it comes before or after the other in one unit, or in another
unit of the same program, and not when it is in another program. What clang sees decides: a name
written qualified, a member's name after `.`, and a parameter or local of the same name are not
met. Then where the first file's names stand: in a namespace of its own nobody meets them,
unless a using-directive at global scope shows them; inside a namespace that other files open too
(the platform's win), those files meet them and no others; a header's namespace that a
using-directive shows is met by a later file's own name, and not by a file that takes the same
namespace or the same name for itself.

    unity_check_test.py cmake/unity_check.py
"""
import contextlib
import importlib.util
import io
import json
import pathlib
import sys
import tempfile

PREVIEW = '''#define PREVIEW_ROWS 3
namespace {
constexpr int kTextSize = 14, kRows = PREVIEW_ROWS;
struct Sheet { int w; };
enum Mode { kPlain, kBold };
int Height(int rows) { return rows * kTextSize; }
}  // namespace
int PreviewHeight() { return Height(kRows) + kPlain + static_cast<int>(sizeof(Sheet)); }
'''
QUIET = '''namespace {
int Width(int columns) { return columns * 6; }
}  // namespace
int QuietWidth() { return Width(42); }
'''
COMMENT = '''namespace layout { constexpr int kTextSize = 12; }
namespace {
using namespace layout;
// a comment naming Height and a text "kBold" do not count
int Typed() { return kTextSize; }
const char* Said() { return "kBold Height"; }
}  // namespace
int CommentTyped() { return Typed() + (Said() != nullptr); }
'''
# a name of PREVIEW's written qualified, as a member's, and as a parameter's and a local's: the
# names clang finds nearer or elsewhere
NEARER = '''namespace sizes { constexpr int kTextSize = 11; }
struct Box { int Height(int rows) const { return rows; } int kRows = 2; };
int Nearer(int kTextSize) {
  Box box;
  int Sheet = box.Height(kTextSize) + box.kRows;
  return Sheet + sizes::kTextSize;
}
'''
# PREVIEW's constant written inside a macro's argument
ARGUMENT = '''#define TWICE(x) ((x) * 2)
namespace {
constexpr int kRows = 5;
}  // namespace
int Twice() { return TWICE(kRows); }
'''
OWN = '''#define OWN_ROWS 3
namespace preview {
namespace {
constexpr int kTextSize = 14;
int Height(int rows) { return rows * kTextSize; }
}  // namespace
}  // namespace preview
int OwnHeight() {
  using namespace preview;
  return Height(OWN_ROWS);
}
#undef OWN_ROWS
'''
ROWS = '''namespace {
constexpr int OWN_ROWS = 2;
}  // namespace
int Rows() { return OWN_ROWS; }
'''
MENU = '''namespace win {
namespace {
int Locate(int id) { return id; }
}  // namespace
int MenuItem(int id) { return Locate(id); }
}  // namespace win
'''
WINDOW = '''namespace win {
namespace {
int Locate(int id) { return -id; }
}  // namespace
int Find(int id) { return Locate(id); }
}  // namespace win
'''
BACKEND = 'namespace sdl {\nint Locate(int id) { return id + 1; }\nint Placed() { return Locate(2); }\n}  // namespace sdl\n'
ART_H = 'namespace art {\nbool Write(const char* name);\nint Grey(int level);\n}  // namespace art\n'
BOXES = '#include "art.h"\nusing namespace art;\nbool Boxes() { return Write("boxes"); }\n'
TILES = '''namespace tiles {
namespace {
bool Write(const char* name) { return name != nullptr; }
}  // namespace
}  // namespace tiles
bool Tiles() {
  using namespace tiles;
  return Write("tiles");
}
'''
MENUS = '#include "art.h"\nusing namespace art;\nbool Menus() { return Write("menus") && Grey(2); }\n'
TALKS = '#include "art.h"\nusing art::Write;\nbool Talks() { return Write("talks") && art::Grey(1); }\n'


class Tree:
  def __init__(self, root, check):
    self.root = pathlib.Path(root)
    self.check = check
    (self.root / 'src').mkdir()
    (self.root / 'build').mkdir()

  def write(self, name, text):
    (self.root / 'src' / name).write_text(text)

  def run(self, *names, together=False):
    """The check on the files named, of one program: each a unit of its own, or all in one unit
    in the order given. (exit code, what it said)."""
    if together:
      return self.run_units({'lib.dir/Unity/unity_0_cxx.cxx': names})
    return self.run_units({f'lib.dir/Unity/unity_{k}_cxx.cxx': [n] for k, n in enumerate(names)})

  def run_units(self, units, stale=()):
    """The check on the units given ({unit's path in the build: files}); the stale units are left
    in their folders but not in the compile database. (exit code, what it said)."""
    build = self.root / 'build'
    for old in build.glob('*.dir/Unity/*.cxx'):
      old.unlink()
    database = []
    for unit, names in {**units, **dict(stale)}.items():
      (build / unit).parent.mkdir(parents=True, exist_ok=True)
      (build / unit).write_text(''.join(f'#include "{self.root / "src" / n}"\n' for n in names))
      if unit in units:
        database.append({'directory': str(build), 'file': str(build / unit),
                         'command': f'c++ -std=c++20 -I{self.root / "src"} -c {build / unit}'})
    (build / 'compile_commands.json').write_text(json.dumps(database))
    said = io.StringIO()
    argv = ['unity_check.py', str(self.root / 'src'), str(build), '-j', '2']
    with contextlib.redirect_stdout(said), contextlib.redirect_stderr(io.StringIO()):
      code = self.check.main(argv)
    return code, said.getvalue()


def main():
  spec = importlib.util.spec_from_file_location('unity_check', sys.argv[1])
  check = importlib.util.module_from_spec(spec)
  spec.loader.exec_module(check)
  failures = []

  def expect(what, ok):
    if not ok:
      failures.append(what)

  with tempfile.TemporaryDirectory() as work:
    t = Tree(work, check)
    for name, text in [('preview.cpp', PREVIEW), ('quiet.cpp', QUIET), ('comment.cpp', COMMENT),
                       ('nearer.cpp', NEARER), ('argument.cpp', ARGUMENT), ('own.cpp', OWN),
                       ('rows.cpp', ROWS), ('menu.cpp', MENU), ('window.cpp', WINDOW),
                       ('backend.cpp', BACKEND), ('art.h', ART_H), ('boxes.cpp', BOXES),
                       ('tiles.cpp', TILES), ('menus.cpp', MENUS), ('talks.cpp', TALKS)]:
      t.write(name, text)
    # each file a unit of its own: clang reads each without an error, and the check still finds
    # where they would meet in one unit
    code, said = t.run('preview.cpp', 'quiet.cpp', 'comment.cpp')
    expect(f'the last file meets the first one\'s kTextSize: {said}',
           code == 1 and 'comment.cpp: meets kTextSize of preview.cpp' in said and
           'clang could not read' not in said)
    expect(f'quiet.cpp meets nothing: {said}', 'quiet.cpp:' not in said)
    expect(f'a comment and a text do not count: {said}', 'Height' not in said and 'kBold' not in said)
    # each kind of a file's own name, met by a later file's own name of that kind
    for word, own in [('PREVIEW_ROWS', 'constexpr int PREVIEW_ROWS = 2;'),
                      ('Sheet', 'struct Sheet { int h; };'), ('kPlain', 'enum { kPlain = 7 };'),
                      ('Height', 'int Height(int rows) { return rows; }')]:
      use = f'Height({word})' if word != 'Height' else 'Height(1)'
      if word == 'Sheet':
        use = 'static_cast<int>(sizeof(Sheet))'
      t.write('user.cpp', f'namespace {{\n{own}\nint Height(int rows) {{ return rows; }}\n}}  // namespace\n'
              f'int Use() {{ return {use}; }}\n'.replace('int Height(int rows) { return rows; }\n'
                                                      'int Height(int rows) { return rows; }\n',
                                                      'int Height(int rows) { return rows; }\n'))
      code, said = t.run('preview.cpp', 'user.cpp')
      expect(f'{word} is met: {said}', code == 1 and f'user.cpp: meets' in said and word in said)
    code, said = t.run('preview.cpp', 'argument.cpp')
    expect(f'a name in a macro\'s argument is met: {said}', 'argument.cpp: meets kRows of preview.cpp' in said)
    # what clang finds nearer or elsewhere: a qualified name, a member, a parameter, a local
    code, said = t.run('preview.cpp', 'nearer.cpp')
    expect(f'names found nearer or elsewhere are not met: {said}', code == 0)
    # the first file's names in a namespace of its own, its macro taken back: nobody meets them
    code, said = t.run('own.cpp', 'quiet.cpp', 'comment.cpp', 'rows.cpp')
    expect(f'names in a namespace of their own are not met: {said}', 'of own.cpp' not in said)
    # ... unless a using-directive at global scope shows them to the other files
    t.write('own.cpp', OWN + 'using namespace preview;\n')
    code, said = t.run('own.cpp', 'quiet.cpp', 'comment.cpp')
    expect(f'a using-directive shows the names: {said}', 'comment.cpp: meets kTextSize of own.cpp' in said)
    t.write('own.cpp', OWN)
    # an anonymous namespace inside win: met by another file in win, not by one outside it
    code, said = t.run('menu.cpp', 'backend.cpp', 'window.cpp')
    expect(f'win\'s names are met in win: {said}', 'window.cpp: meets Locate of menu.cpp' in said)
    expect(f'win\'s names are not met in sdl: {said}', 'backend.cpp:' not in said)
    # a header's namespace shown by a using-directive: met by another file's own Write, not by a
    # file that takes the same namespace, or the same name, for itself
    code, said = t.run('boxes.cpp', 'tiles.cpp')
    expect(f'a header name a using-directive shows is met: {said}', 'tiles.cpp: meets Write of boxes.cpp' in said)
    code, said = t.run('boxes.cpp', 'menus.cpp', 'talks.cpp')
    expect(f'the same namespace or name taken again is not met: {said}', code == 0)
    # where the cuts fall does not matter: the file is named in one unit with the other, before or
    # after it, and when the two fall in different units of one program; not in another program
    for order in (('preview.cpp', 'quiet.cpp', 'comment.cpp'), ('comment.cpp', 'quiet.cpp', 'preview.cpp')):
      code, said = t.run(*order, together=True)
      expect(f'in one unit, {order}: {said}', code == 1 and 'comment.cpp: meets kTextSize of preview.cpp' in said)
    code, said = t.run_units({'lib.dir/Unity/unity_0_cxx.cxx': ['preview.cpp', 'quiet.cpp'],
                              'lib.dir/Unity/unity_1_cxx.cxx': ['comment.cpp']})
    expect(f'a file of another unit of the program is met: {said}',
           code == 1 and 'comment.cpp: meets kTextSize of preview.cpp' in said)
    code, said = t.run_units({'lib.dir/Unity/unity_0_cxx.cxx': ['preview.cpp', 'quiet.cpp'],
                              'other.dir/Unity/unity_0_cxx.cxx': ['comment.cpp']})
    expect(f'a file of another program is not met: {said}', code == 0)
    # a unit the compile database does not name is not read
    code, said = t.run_units({'lib.dir/Unity/unity_0_cxx.cxx': ['preview.cpp', 'quiet.cpp']},
                             stale={'lib.dir/Unity/unity_7_cxx.cxx': ['comment.cpp']})
    expect(f'a stale unit is not read: {said}', code == 0)
    # a file clang cannot read fails the check
    t.write('broken.cpp', 'int Broken() { return kNowhere; }\n')
    code, said = t.run('quiet.cpp', 'broken.cpp')
    expect(f'a file clang cannot read fails: {said}', code == 1 and 'clang could not read' in said)
  for failure in failures:
    print(failure)
  if failures:
    return 1
  print("the unity check names the file that meets another's names where it sees them, and only it")
  return 0


if __name__ == '__main__':
  sys.exit(main())
