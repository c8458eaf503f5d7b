#!/usr/bin/env python3
"""tools/unwrap_file_namespaces.py on a small tree of input and expected files: a file's own
namespace around its anonymous namespace goes, with its directives and its `<file>::` before a
helper; inside a namespace of the platform's the file's namespace goes and the platform's stays; a
namespace that a header declares names in stays, its names taken by using-declarations; a file
without the scheme, a namespace two files open, and the tests' files stay as they are. A second
run changes nothing, and --check says whether a run would change a file.

    unwrap_file_namespaces_test.py tools/unwrap_file_namespaces.py
"""
import contextlib
import io
import pathlib
import subprocess
import sys
import tempfile

# (file, input, expected)
CASES = [
    # a file whose name begins like a build folder's is a file of the game all the same
    ('model/building.cpp', '''#include "model/building.h"

namespace building {
namespace {
constexpr int kRows = 3;  // the rows of a page
int Height(int rows) { return rows * 14; }
}  // namespace
}  // namespace building

int BuildingHeight() {
  using namespace building;
  return Height(kRows);
}
int BuildingRows() { return building::kRows; }
''', '''#include "model/building.h"

namespace {
constexpr int kRows = 3;  // the rows of a page
int Height(int rows) { return rows * 14; }
}  // namespace

int BuildingHeight() {
  return Height(kRows);
}
int BuildingRows() { return kRows; }
'''),
    ('platform/av/sound.cpp', '''namespace av {
namespace sound_cpp {
namespace {
int g_volume = 0;  // No reset (scratch): a test
}  // namespace
}  // namespace sound_cpp

void SetVolume(int v) {
  using namespace sound_cpp;
  g_volume = v;
}
}  // namespace av
''', '''namespace av {
namespace {
int g_volume = 0;  // No reset (scratch): a test
}  // namespace

void SetVolume(int v) {
  g_volume = v;
}
}  // namespace av
'''),
    # a file's namespace inside a shared one, named from outside it; a member named as the helper
    ('info/unit_list_window.cpp', '''namespace unit_list {
namespace unit_list_window {
namespace {
struct State { int rows; };
constexpr int kMinWidth = 200;
}  // namespace
}  // namespace unit_list_window
}  // namespace unit_list

struct Hooks {
  using State = unit_list::unit_list_window::State;
  static constexpr int kMinWidth = unit_list::unit_list_window::kMinWidth;
};
int Rows() {
  using namespace unit_list;
  using namespace unit_list::unit_list_window;
  return State{3}.rows;
}
''', '''namespace unit_list {
namespace {
struct State { int rows; };
constexpr int kMinWidth = 200;
}  // namespace
}  // namespace unit_list

struct Hooks {
  using State = unit_list::State;
  static constexpr int kMinWidth = unit_list::kMinWidth;
};
int Rows() {
  using namespace unit_list;
  return State{3}.rows;
}
'''),
    ('info/unit_list_state.h', 'namespace unit_list {\nint Count();\n}  // namespace unit_list\n', None),
    ('info/country_windows.h', '''namespace country_windows {
constexpr int kCloseX = 432, kCloseY = 0;
int FundsColor(int funds);
}  // namespace country_windows
''', None),
    ('info/country_windows.cpp', '''#include "info/country_windows.h"

namespace country_windows {
namespace {
int Clicked(int x, int y) { return x == kCloseX && y == kCloseY; }
}  // namespace
}  // namespace country_windows

int OnClick(int x, int y) {
  using namespace country_windows;
  return Clicked(x, y) ? kCloseX : FundsColor(-1);
}

namespace country_windows {
int FundsColor(int funds) { return funds < 0 ? 2 : 0; }
}  // namespace country_windows
''', '''#include "info/country_windows.h"

using country_windows::FundsColor;
using country_windows::kCloseX;
using country_windows::kCloseY;

namespace {
int Clicked(int x, int y) { return x == kCloseX && y == kCloseY; }
}  // namespace

int OnClick(int x, int y) {
  return Clicked(x, y) ? kCloseX : FundsColor(-1);
}

namespace country_windows {
int FundsColor(int funds) { return funds < 0 ? 2 : 0; }
}  // namespace country_windows
'''),
    # no file namespace: a shared one, and a using-directive of the platform's
    ('map/plain.cpp', '''namespace {
int Width() { return 6; }
}  // namespace
int PlainWidth() {
  using namespace win;
  return Width();
}
''', None),
    # a namespace two files open is no file's own
    ('rules/kept_ranges.cpp', '''namespace kept_ranges {
namespace {
int copies = 0;
}  // namespace
}  // namespace kept_ranges
int Copies() {
  using namespace kept_ranges;
  return copies;
}
''', None),
    ('rules/kept_ranges_probe.cpp', 'namespace kept_ranges {\nint Probe() { return 1; }\n}  // namespace kept_ranges\n',
     None),
    # the test programs are compiled in units and keep their namespaces
    ('tests/map/bio_window_test.cpp', '''namespace bio_window_test {
namespace {
int Rows() { return 3; }
}  // namespace
}  // namespace bio_window_test
int TestRows() {
  using namespace bio_window_test;
  return Rows();
}
''', None),
]


def main():
  script = sys.argv[1]
  failures = []
  with tempfile.TemporaryDirectory() as work:
    root = pathlib.Path(work)
    for name, text, _ in CASES:
      (root / name).parent.mkdir(parents=True, exist_ok=True)
      (root / name).write_text(text)

    def run(*args):
      done = subprocess.run([sys.executable, script, *args, str(root)], capture_output=True, text=True)
      return done.returncode, done.stdout + done.stderr

    code, said = run('--check')
    if code != 1:
      failures.append(f'--check before the run exits {code}: {said}')
    if any((root / name).read_text() != text for name, text, _ in CASES):
      failures.append('--check changed a file')
    code, said = run()
    if code != 0:
      failures.append(f'the run exits {code}: {said}')
    for name, text, expected in CASES:
      got = (root / name).read_text()
      want = text if expected is None else expected
      if got != want:
        failures.append(f'{name}:\n--- expected\n{want}--- got\n{got}')
    after = {name: (root / name).read_text() for name, _, _ in CASES}
    code, said = run()
    if code != 0 or any((root / name).read_text() != after[name] for name, _, _ in CASES):
      failures.append(f'a second run changes files: {said}')
    code, said = run('--check')
    if code != 0:
      failures.append(f'--check after the run exits {code}: {said}')
  for failure in failures:
    print(failure)
  if failures:
    return 1
  print('the file namespaces are taken out, and only they')
  return 0


if __name__ == '__main__':
  sys.exit(main())
