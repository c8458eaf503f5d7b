#!/usr/bin/env python3
"""The test programs' unity check (cmake/unity_check.py) on units of small files. A unit of three: the
third uses a constant that the first declares for itself (as the comment window's text size once
met the battle preview's), and the second only words of its own; each kind of a file's own name
(a macro, a struct, an enumerator, a function) is met the same way; a unit that a stale
configuration left behind is not read. The verdict does not hang on where the units are cut: the
file that uses the word is named when it comes first, or in another unit of the same program, and
not when it is in another program. Then where the first file's names stand: in a namespace of
its own nobody meets them, unless a using-directive at global scope shows them; inside a namespace
that other files open too (the platform's win), those files meet them and no others; a header's
namespace that a using-directive shows is met by a later file's own name, and not by a file that
takes the same namespace or the same name for itself.

    unity_check_test.py cmake/unity_check.py
"""
import contextlib
import importlib.util
import io
import pathlib
import sys
import tempfile

PREVIEW = '''#define PREVIEW_ROWS 3
namespace {
constexpr int kTextSize = 14, kRows = PREVIEW_ROWS;
struct Sheet { int w; };
enum class Mode { kPlain, kBold };
int Height(int rows) { return rows * kTextSize; }
}  // namespace
int PreviewHeight() { return Height(kRows); }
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
}  // namespace
int CommentTyped() { return Typed(); }
'''
OWN = '''#define OWN_ROWS 3
namespace preview {
namespace {
constexpr int kTextSize = 14;
int Height(int rows) { return rows * kTextSize; }
}  // namespace
}  // namespace preview
int PreviewHeight() {
  using namespace preview;
  return Height(4);
}
#undef OWN_ROWS
'''
MENU = '''namespace win {
namespace {
int Locate(int id) { return id; }
}  // namespace
int MenuItem(int id) { return Locate(id); }
}  // namespace win
'''
WINDOW = 'namespace win {\nint Find(int id) { return Locate(id); }\n}  // namespace win\n'
BACKEND = 'namespace sdl {\nint Locate(int id) { return id + 1; }\n}  // namespace sdl\n'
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
    # the units the build compiles: two of the program lib, one of the program other
    (self.root / 'build/build.ninja').write_text(
        'build lib.dir/Unity/unity_0_cxx.cxx.o\nbuild lib.dir/Unity/unity_1_cxx.cxx.o\n'
        'build other.dir/Unity/unity_0_cxx.cxx.o\n')

  def write(self, name, text):
    (self.root / 'src' / name).write_text(text)

  def run(self, *names, unit='unity_0_cxx.cxx', stamp=None):
    """The check on one unit of the files named: (exit code, what it said)."""
    return self.run_units({f'lib.dir/Unity/{unit}': names}, stamp)

  def run_units(self, units, stamp=None):
    """The check on the units given ({unit's path in the build: files}): (exit code, what it said)."""
    for old in (self.root / 'build').glob('*.dir/Unity/*.cxx'):
      old.unlink()
    for unit, names in units.items():
      (self.root / 'build' / unit).parent.mkdir(parents=True, exist_ok=True)
      (self.root / 'build' / unit).write_text(
          ''.join(f'#include "{self.root / "src" / n}"\n' for n in names))
    said = io.StringIO()
    argv = ['unity_check.py', str(self.root / 'src'), str(self.root / 'build')] + ([stamp] if stamp else [])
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
                       ('own.cpp', OWN), ('menu.cpp', MENU), ('window.cpp', WINDOW),
                       ('backend.cpp', BACKEND), ('art.h', ART_H), ('boxes.cpp', BOXES),
                       ('tiles.cpp', TILES), ('menus.cpp', MENUS), ('talks.cpp', TALKS)]:
      t.write(name, text)
    code, said = t.run('preview.cpp', 'quiet.cpp', 'comment.cpp')
    expect(f'the last file meets the first one\'s kTextSize: {said}',
           code == 1 and 'comment.cpp: meets kTextSize of preview.cpp' in said)
    expect(f'quiet.cpp meets nothing: {said}', 'quiet.cpp' not in said)
    # each kind of a file's own name: a macro, a struct, an enumerator, a function
    for word in ('PREVIEW_ROWS', 'Sheet', 'kPlain', 'Height'):
      t.write('user.cpp', f'int Use() {{ return {word}; }}\n')
      expect(f'{word} is met', t.run('preview.cpp', 'user.cpp')[0] == 1)
    # the first file's names in a namespace of its own, its macro taken back: nobody meets them
    t.write('rows.cpp', 'int Rows() { return OWN_ROWS; }\n')
    code, said = t.run('own.cpp', 'quiet.cpp', 'comment.cpp', 'rows.cpp')
    expect(f'names in a namespace of their own are met: {said}', 'of own.cpp' not in said)
    # ... unless a using-directive at global scope shows them to the files after it
    t.write('own.cpp', OWN + 'using namespace preview;\n')
    code, said = t.run('own.cpp', 'quiet.cpp', 'comment.cpp')
    expect(f'a using-directive shows the names: {said}', 'comment.cpp: meets kTextSize of own.cpp' in said)
    # an anonymous namespace inside win: met by a later file in win, not by one outside it
    code, said = t.run('menu.cpp', 'backend.cpp', 'window.cpp')
    expect(f'win\'s names are met in win: {said}', 'window.cpp: meets Locate of menu.cpp' in said)
    expect(f'win\'s names are not met in sdl: {said}', 'backend.cpp' not in said)
    # a header's namespace shown by a using-directive: met by a later file's own Write, not by a
    # file that takes the same namespace, or the same name, for itself
    code, said = t.run('boxes.cpp', 'tiles.cpp')
    expect(f'a header name a using-directive shows is met: {said}', 'tiles.cpp: meets Write of boxes.cpp' in said)
    code, said = t.run('boxes.cpp', 'menus.cpp', 'talks.cpp')
    expect(f'the same namespace or name taken again is not met: {said}', code == 0)
    # where the cuts fall does not matter: the file that uses the word is named when it comes
    # first in the unit, and when the two files fall in different units of one program, as a file
    # added before them would cut them; not when they are in different programs
    code, said = t.run('comment.cpp', 'quiet.cpp', 'preview.cpp')
    expect(f'the file before the one it meets is named: {said}',
           code == 1 and 'comment.cpp: meets kTextSize of preview.cpp' in said)
    code, said = t.run_units({'lib.dir/Unity/unity_0_cxx.cxx': ['preview.cpp', 'quiet.cpp'],
                              'lib.dir/Unity/unity_1_cxx.cxx': ['comment.cpp']})
    expect(f'a file of another unit of the program is met: {said}',
           code == 1 and 'comment.cpp: meets kTextSize of preview.cpp' in said)
    code, said = t.run_units({'lib.dir/Unity/unity_0_cxx.cxx': ['preview.cpp', 'quiet.cpp'],
                              'other.dir/Unity/unity_0_cxx.cxx': ['comment.cpp']})
    expect(f'a file of another program is not met: {said}', code == 0)
    # a unit of a stale configuration only: passes, and writes the stamp
    stamp = str(pathlib.Path(work) / 'stamp')
    code, said = t.run('preview.cpp', 'quiet.cpp', 'comment.cpp', unit='unity_7_cxx.cxx', stamp=stamp)
    expect(f'a stale unit is read: {said}', code == 0 and pathlib.Path(stamp).exists())
  for failure in failures:
    print(failure)
  if failures:
    return 1
  print("the unity check names the file that meets another's names where it sees them, and only it")
  return 0


if __name__ == '__main__':
  sys.exit(main())
