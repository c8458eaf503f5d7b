#!/usr/bin/env python3
"""The state check (cmake/state_check.py) on small trees, a row each: state that can change and has
no reset registered in its own file is refused (at file scope, as a static inside a function, as a
static member, a pointer to a function, a table of pointers that can change, a variable template),
and so is a registration made for it in another file; a constant, a marked variable (and the
variables that follow it line by line), a file with its own registration and a header whose own
source file registers pass; a mark in the wrong form, with
a reason the check does not know, or by nothing that can change is refused. A reset puts a
variable back only by writing it (not by reading it or stepping it on), and a static inside a
function only through what the function hands out; a variable marked scratch must be written
before it is read by some function that uses it, and not only under a condition on state kept
between calls (a stamp).

    state_check_test.py cmake/state_check.py
"""
import contextlib
import importlib.util
import io
import pathlib
import sys
import tempfile

# The registry's interface as the game's files see it (core/state_resets.h), for the rows to
# include: the check reads the rows with clang, as it reads the game.
REGISTRY = """#pragma once
enum class ResetStage { kShell, kAreas, kMedia, kCore };
class StateReset {
 public:
  StateReset(ResetStage stage, void (*reset)());
};
"""
R = '#include "game/registry.h"\n'

ROWS = [
  ('unregistered', 'REFUSED', 'a.cpp:3: g_choice: state at file scope with no reset registered in this file', {
    'a.cpp': '''#include "game/a.h"
namespace {
int g_choice = 0;
}  // namespace
void Choose(int c) { g_choice = c; }''', 'a.h': '#pragma once\nvoid Choose(int c);'}),
  ('own_registration', 'PASSES', '', {
    'a.cpp': R + '''namespace {
int g_choice = 0;
const StateReset kStateReset(ResetStage::kAreas, [] { g_choice = 0; });
}  // namespace'''}),
  ('new_variable_beside_a_reset', 'REFUSED',
   'a.cpp:4: g_turn: state at file scope that the reset registered in this file (game/a.cpp:5) does not put back', {
    'a.cpp': R + '''namespace {
int g_choice = 0;
int g_turn = 0;
const StateReset kStateReset(ResetStage::kAreas, [] { g_choice = 0; });
}  // namespace
int NextTurn() { return ++g_turn + g_choice; }'''}),
  ('reset_through_a_function_of_the_file', 'PASSES', '', {
    'a.cpp': R + '''#include <vector>
namespace {
std::vector<int> g_moves;
int g_turn = 0;
void ClearMoves() { g_moves.clear(); }
void ResetTurn() { ClearMoves(); g_turn = 0; }
const StateReset kStateReset(ResetStage::kAreas, ResetTurn);
}  // namespace'''}),
  ('registered_elsewhere', 'REFUSED', 'a.cpp:2: g_choice: state at file scope with no reset registered in this file', {
    'a.cpp': '''namespace a {
int g_choice = 0;
}  // namespace a
void ResetChoice() { a::g_choice = 0; }''',
    'b.cpp': R + '''void ResetChoice();
namespace {
const StateReset kStateReset(ResetStage::kAreas, ResetChoice);
}  // namespace'''}),
  ('function_static', 'REFUSED', 'a.cpp:3: name: a static inside a function with no reset', {
    'a.cpp': '''const char* CorpsName(int corps) {
  const int limit = 12;
  static char name[16];
  static const char kEmpty[] = "";
  static constexpr int kRows = 3;
  return corps < limit ? name : kEmpty;
}'''}),
  ('function_static_beside_a_reset', 'REFUSED',
   'a.cpp:5: name: a static inside a function that the reset registered in this file', {
    'a.cpp': R + '''namespace {
int g_corps = 0;
const char* CorpsName() {
  static char name[16];
  return g_corps ? name : "";
}
const StateReset kStateReset(ResetStage::kAreas, [] { g_corps = 0; });
}  // namespace
const char* Name() { return CorpsName(); }'''}),
  ('function_static_its_function_hands_out', 'PASSES', '', {
    'a.cpp': R + '''#include <vector>
namespace {
std::vector<int>& Moves() {
  static std::vector<int> moves;
  return moves;
}
const StateReset kStateReset(ResetStage::kAreas, [] { Moves().clear(); });
}  // namespace'''}),
  ('function_static_the_reset_only_calls', 'REFUSED',
   'a.cpp:5: serial: a static inside a function that the reset registered in this file', {
    'a.cpp': R + '''namespace {
int g_orders = 0;
int NextSerial() {
  static int serial = 0;
  return ++serial;
}
const StateReset kStateReset(ResetStage::kAreas, [] { g_orders = NextSerial() * 0; });
}  // namespace
int Order() { return g_orders += NextSerial(); }'''}),
  ('function_static_handed_out_but_only_read', 'REFUSED',
   'a.cpp:6: moves: a static inside a function that the reset registered in this file', {
    'a.cpp': R + '''#include <vector>
#include <cstdio>
namespace {
std::vector<int>& Moves() {
  static std::vector<int> moves;
  return moves;
}
const StateReset kStateReset(ResetStage::kAreas, [] { std::printf("%zu", Moves().size()); });
}  // namespace
void Move(int m) { Moves().push_back(m); }'''}),
  ('reset_only_reads', 'REFUSED',
   'a.cpp:5: g_turn: state at file scope that the reset registered in this file (game/a.cpp:7) does not put back', {
    'a.cpp': R + '''#include <cstdio>
namespace {
int g_choice = 0;
int g_turn = 0;
void Show(const int& turn) { std::printf("%d", turn); }
const StateReset kStateReset(ResetStage::kAreas, [] { g_choice = 0; if (g_turn > 0) Show(g_turn); });
}  // namespace
int NextTurn() { return ++g_turn + g_choice; }'''}),
  ('reset_only_steps_on', 'REFUSED', 'a.cpp:3: g_serial: state at file scope that the reset', {
    'a.cpp': R + '''namespace {
int g_serial = 0;
const StateReset kStateReset(ResetStage::kAreas, [] { ++g_serial; });
}  // namespace
int Serial() { return g_serial; }'''}),
  ('reset_sets_in_every_form', 'PASSES', '', {
    'a.cpp': R + '''#include <cstring>
#include <vector>
#include <utility>
namespace {
struct Kept { int a; void Clear() { a = 0; } };
int g_a = 0;
Kept g_b;
std::vector<int> g_c;
int g_d[4];
int g_e[4];
Kept g_f;
int g_g = 0;
std::vector<int> g_h;
void Zero(int* p) { *p = 0; }
void Forget(Kept& k) { k.a = 0; }
const StateReset kStateReset(ResetStage::kAreas, [] {
  g_a = 0;
  g_b.Clear();
  g_c.clear();
  std::memset(g_d, 0, sizeof g_d);
  for (int& e : g_e) e = 0;
  Forget(g_f);
  Zero(&g_g);
  std::vector<int>().swap(g_h);
});
}  // namespace'''}),
  ('scratch_kept_under_a_stamp', 'REFUSED',
   'a.cpp:6: g_seen_count: marked scratch, but written under a condition on g_stamp', {
    'a.cpp': R + '''namespace {
int g_stamp = 0;
// No reset (scratch): the seen list, filled by every pass before it is read.
int g_seen[8];
int g_seen_count = 0;
const StateReset kStateReset(ResetStage::kAreas, [] { g_stamp = 0; });
}  // namespace
int Pass(int stamp) {
  const bool same = stamp == g_stamp;
  if (!same) {
    g_seen_count = 0;
    for (int i = 0; i < 8; ++i) g_seen[g_seen_count++] = i;
    g_stamp = stamp;
  }
  int sum = 0;
  for (int i = 0; i < g_seen_count; ++i) sum += g_seen[i];
  return sum;
}'''}),
  ('scratch_read_before_it_is_written', 'REFUSED',
   'a.cpp:2: g_total: marked scratch, but no function that uses it writes it before it reads it', {
    'a.cpp': '''// No reset (scratch): the running total, worked out by every call.
int g_total = 0;
int Add(int x) {
  g_total += x;
  return g_total;
}'''}),
  ('scratch_written_before_it_is_read', 'PASSES', '', {
    'a.cpp': R + '''#include <cstdio>
// No reset (scratch): the text handed out, written by every call before it is read.
char g_text[16];
const char* Name(int n) {
  std::snprintf(g_text, sizeof g_text, "%d", n);
  return g_text;
}
namespace {
int g_kept = 0;
const StateReset kStateReset(ResetStage::kAreas, [] { g_kept = 0; });
}  // namespace
int Check(int v) {
  // No reset (scratch): worked out before it is compared.
  static int fresh;
  if (g_kept != 0) {
    fresh = v * 2;
    return fresh == g_kept;
  }
  g_kept = v * 2;
  return 1;
}'''}),
  ('lambda_static', 'REFUSED', 'a.cpp:2: seen: a static inside a function', {
    'a.cpp': '''const auto kCount = [] {
  static int seen = 0;
  return ++seen;
};'''}),
  ('static_member', 'REFUSED', 'a.cpp:2: count: state at file scope', {
    'a.cpp': '''struct Troop { static int count; static int Count(); };
int Troop::count = 0;
int Troop::Count() { return count; }'''}),
  ('inline_static_member', 'REFUSED', 'a.h:3: seen: state at file scope', {
    'a.h': '''#pragma once
struct Cache {
  static inline int seen = 0;
  static int Seen();
  static constexpr int kMost = 4;
};'''}),
  ('variable_template', 'REFUSED', 'a.h:4: in_force: state at file scope', {
    'a.h': '''#pragma once
template <class Calls> constexpr bool kIsTable = sizeof(Calls) > 0;
template <class Calls>
inline Calls in_force{};
template <class Calls> const Calls& InForce() { return in_force<Calls>; }''',
    'b.cpp': R + '''#include "game/a.h"
namespace {
const StateReset kStateReset(ResetStage::kCore, [] {});
}  // namespace'''}),
  ('header_of_its_source', 'PASSES', '', {
    'a.h': '''#pragma once
inline int g_seen = 0;''',
    'a.cpp': '#include "game/a.h"\n' + R + '''namespace {
const StateReset kStateReset(ResetStage::kCore, [] { g_seen = 0; });
}  // namespace'''}),
  ('header_of_its_source_not_put_back', 'REFUSED', 'a.h:3: g_kept: state at file scope that the reset', {
    'a.h': '''#pragma once
inline int g_seen = 0;
inline int g_kept = 0;''',
    'a.cpp': '#include "game/a.h"\n' + R + '''namespace {
const StateReset kStateReset(ResetStage::kCore, [] { g_seen = 0; });
}  // namespace'''}),
  # A reset handed to a function of the file counts as put back only where that function keeps it
  # for the file's registered reset to run (as the seam's kinds hand theirs over).
  ('reset_handed_to_the_registered_reset', 'PASSES', '', {
    'a.h': '''#pragma once
bool KeepReset(void (*reset)());
inline int g_in_force = 0;
inline const bool kKept = KeepReset([] { g_in_force = 0; });''',
    'a.cpp': '#include "game/a.h"\n#include <vector>\n' + R + '''namespace {
std::vector<void (*)()>& Kept() {
  // No reset (lifetime): the resets handed over, run by the registered reset.
  static std::vector<void (*)()> kept;
  return kept;
}
const StateReset kStateReset(ResetStage::kCore, [] { for (auto r : Kept()) r(); });
}  // namespace
bool KeepReset(void (*reset)()) { Kept().push_back(reset); return true; }'''}),
  ('reset_handed_to_a_function_that_keeps_nothing', 'REFUSED',
   'a.h:3: g_in_force: state at file scope that the reset registered in this file', {
    'a.h': '''#pragma once
bool RunOnce(void (*reset)());
inline int g_in_force = 0;
inline const bool kRun = RunOnce([] { g_in_force = 0; });''',
    'a.cpp': '#include "game/a.h"\n' + R + '''namespace {
int g_runs = 0;
const StateReset kStateReset(ResetStage::kCore, [] { g_runs = 0; });
}  // namespace
bool RunOnce(void (*reset)()) { ++g_runs; reset(); return true; }'''}),
  ('hook', 'REFUSED', 'a.cpp:1: g_hook: state at file scope', {
    'a.cpp': '''static void (*g_hook)(int) = nullptr;
void SetHook(void (*hook)(int)) { g_hook = hook; }'''}),
  ('pointer_table', 'REFUSED', 'a.cpp:1: kNames: state at file scope', {
    'a.cpp': 'const char* kNames[] = {"blue", "red"};'}),
  ('const_pointer_to_a_container', 'REFUSED',
   'a.cpp:3: kMoves: state at file scope (a const pointer to data that can change) with no reset', {
    'a.cpp': '''#include <vector>
namespace {
std::vector<int>* const kMoves = new std::vector<int>;
}  // namespace
void Move(int hex) { kMoves->push_back(hex); }'''}),
  ('reference_to_a_container', 'REFUSED',
   'a.cpp:4: kTurns: state at file scope (a reference to data that can change) with no reset', {
    'a.cpp': '''#include <vector>
namespace {
std::vector<int> Made();
std::vector<int>& kTurns = *new std::vector<int>(Made());
}  // namespace'''}),
  ('mutable_member', 'REFUSED',
   'a.cpp:5: kTally: state at file scope (a const object with a mutable member) with no reset', {
    'a.cpp': '''namespace {
struct Tally { mutable int seen = 0; };
struct Tallies { Tally first; };
}  // namespace
const Tallies kTally{};
int Seen() { return ++kTally.first.seen; }'''}),
  ('const_cast', 'REFUSED',
   'a.cpp:2: kLimit: state at file scope (a constant written through a const_cast) with no reset', {
    'a.cpp': '''namespace {
const int kLimit = 3;
}  // namespace
void Raise() { const_cast<int&>(kLimit) = 4; }'''}),
  ('constants', 'PASSES', '', {
    'a.cpp': '''#include <string>
#include <cstdint>
namespace {
constexpr int kRows = 3;
const char* const kNames[] = {"blue", "red"};
const std::string kTitle = "title";
const int kSizes[2][2] = {{1, 2}, {3, 4}};
const int* const kFirst = &kSizes[0][0];
void (*const kHook)(int) = nullptr;
struct Shape { int w, h; };
enum class Mode { kPlain, kBold };
int Width(int columns);
int Height(const Shape& s, int rows) { return s.h * rows; }
using Table = int[4];
int32_t (*Positions())[6];
}  // namespace
extern int g_elsewhere;
int Width(int columns) { static_assert(sizeof(int) == 4); return columns * kRows; }'''}),
  ('marked', 'PASSES', '', {
    'a.cpp': '''namespace {
// The neighbours of every hex.
// No reset (constant): worked out once from the grid's shape, the same in every game.
int g_neighbours[6] = {};
char g_text[32];  // No reset (scratch): the text handed out, written by every call first.
}  // namespace
const char* Text(int n) {
  // No reset (scratch): the digits of the last call, written before they are read.
  static char digits[8];
  digits[0] = static_cast<char>('0' + n % 10);
  digits[1] = 0;
  g_text[0] = 0;
  return n ? digits : g_text;
}'''}),
  ('marked_block', 'PASSES', '', {
    'a.cpp': '''#include <cstdint>
namespace {
// The planner's tables.
// No reset (scratch): filled by every planning pass before they are read.
uint16_t g_enemies[40];
constexpr int kMost = 40;
int g_enemy_count = 0;
int g_open_per_enemy[40],
    g_open_per_attacker[40];
}  // namespace'''}),
  ('mark_of_a_block_ends', 'REFUSED', 'a.cpp:6: g_count: state at file scope', {
    'a.cpp': '''#include <cstdint>
// No reset (scratch): filled by every planning pass before they are read.
uint16_t g_enemies[40];
int Count();
// The count.
int g_count = 0;'''}),
  ('mark_of_a_blank_line', 'REFUSED', 'a.cpp:1: g_text: state at file scope', {
    'a.cpp': '''char g_text[32];
// No reset (scratch): the text handed out, written by every call first.

char g_more[32];'''}),
  ('unknown_reason', 'REFUSED', 'a.cpp:1: "handy" is no reason of the check\'s', {
    'a.cpp': '''// No reset (handy): nobody looks.
int g_count = 0;'''}),
  ('mark_form', 'REFUSED', 'a.cpp:1: a mark is written', {
    'a.cpp': '''// No reset: nobody looks.
int g_count = 0;'''}),
  ('mark_of_a_constant', 'REFUSED', 'a.cpp:1: the mark stands by no variable that can change', {
    'a.cpp': '''// No reset (constant): three rows.
constexpr int kRows = 3;'''}),
]


def main():
  spec = importlib.util.spec_from_file_location('state_check', sys.argv[1])
  check = importlib.util.module_from_spec(spec)
  spec.loader.exec_module(check)
  failures = 0
  with tempfile.TemporaryDirectory() as work:
    for name, expect, words, files in ROWS:
      tree = pathlib.Path(work) / name
      (tree / 'game').mkdir(parents=True)
      (tree / 'game' / 'registry.h').write_text(REGISTRY)
      for file, text in files.items():
        (tree / 'game' / file).write_text(text + '\n')
      stamp = tree / 'stamp'
      said = io.StringIO()
      with contextlib.redirect_stdout(said), contextlib.redirect_stderr(io.StringIO()):
        code = check.main(['state_check.py', str(tree), '--stamp', str(stamp), 'game'])
      said = said.getvalue()
      if expect == 'PASSES' and (code != 0 or not stamp.exists()):
        print(f'{name}: a sound tree was refused: {said}')
      elif expect == 'REFUSED' and code == 0:
        print(f'{name}: the check let it through')
      elif expect == 'REFUSED' and words not in said:
        print(f'{name}: refused, but not with "{words}": {said}')
      elif expect == 'REFUSED' and stamp.exists():
        print(f'{name}: refused, and the stamp written all the same')
      else:
        continue
      failures += 1
  if failures:
    return 1
  print('the state check refuses unreset state and takes constants, marks and own registrations')
  return 0


if __name__ == '__main__':
  sys.exit(main())
